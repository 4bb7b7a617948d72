#include "ui/window/OutOfRangeMarks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "protocol/EntryChecks.h"
#include "protocol/FieldCatalogue.h"
#include "ui/common/Contrast.h"
#include "ui/common/QtText.h"

namespace ambrel {

namespace {

constexpr int kFrameWidth = 2;

// Draws the field as it is, then a frame in the error colour inside its edge: nothing of the
// field's own look is touched, and it takes no room.
class ErrorFrame final : public QGraphicsEffect {
public:
    explicit ErrorFrame(QWidget* widget) : QGraphicsEffect(widget), m_widget(widget) {}

protected:
    void draw(QPainter* painter) override {
        drawSource(painter);
        QPen pen(errorColourOn(m_widget->palette().color(QPalette::Active, QPalette::Base)),
                 kFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->save();
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const qreal inset = kFrameWidth / 2.0;
        painter->drawRect(QRectF(m_widget->rect()).adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }

private:
    QWidget* m_widget;
};

// The part of the field that shows its text: an editable list's line, the widget otherwise.
QWidget* textPart(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit())
        return list->lineEdit();
    return widget;
}

QString translated(const char* text) {
    return QCoreApplication::translate("OutOfRangeMarks", text);
}

}  // namespace

OutOfRangeMarks::OutOfRangeMarks(ParameterModel& model, WidgetOf widgetOf, QObject* parent)
    : QObject(parent), m_model(model), m_widgetOf(std::move(widgetOf)) {
    m_model.addListener(*this);
}

OutOfRangeMarks::~OutOfRangeMarks() { m_model.removeListener(*this); }

void OutOfRangeMarks::fieldsChanged(std::span<const ParameterField* const> fields) {
    for (const ParameterField* field : fields) judge(*field);
}

void OutOfRangeMarks::judge(const ParameterField& field) {
    // A list that only offers its items shows nothing typed.
    if (field.kind == FieldKind::FixedList || !m_model.holds(field) || !m_widgetOf(field)) return;
    const bool marked = refusedForRange(field, m_model.shown(field).text, m_maxCurrent);
    if (marked == isMarked(field)) return;
    show(field, marked);
}

void OutOfRangeMarks::setMaxCurrent(std::optional<int> maxCurrent) {
    if (maxCurrent == m_maxCurrent) return;
    m_maxCurrent = maxCurrent;
    for (const ParameterField& field : parameterMap())
        if (field.range.boundedByMaxCurrent) judge(field);
}

bool OutOfRangeMarks::isMarked(const ParameterField& field) const {
    return m_marked.test(fieldIndex(field));
}

QString OutOfRangeMarks::problemText(const ParameterField& field) const {
    if (!isMarked(field)) return {};
    return translated("Out of range: accepted %1.").arg(toQString(rangeText(field, m_maxCurrent)));
}

QString OutOfRangeMarks::noteText(const ParameterField& field) const {
    return translated("%1 (%2) is out of range: accepted %3; Write refuses it.")
        .arg(catalogueText(field.name), catalogueText(pageTitle(field.page)),
             toQString(rangeText(field, m_maxCurrent)));
}

void OutOfRangeMarks::show(const ParameterField& field, bool marked) {
    m_marked.set(fieldIndex(field), marked);
    if (QWidget* widget = m_widgetOf(field)) {
        QWidget* target = textPart(widget);
        // The widget owns its effect and deletes the one it replaces.
        target->setGraphicsEffect(marked ? new ErrorFrame(target) : nullptr);
    }
    emit markChanged(field, marked);
}

}  // namespace ambrel
