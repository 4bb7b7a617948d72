#include "ui/window/FieldMarks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/common/Contrast.h"
#include "ui/common/QtText.h"
#include "ui/fieldhelp/FieldHelpTexts.h"

namespace ambrel {

namespace {

const QColor kIconColor(214, 140, 0);
// The hues the marks blend into the field's own background: amber for a value the controller does
// not hold, blue for one that differs from the compared file.
const QColor kUnwrittenHue(255, 176, 0);
const QColor kComparedHue(40, 120, 255);
constexpr double kHueShare = 0.35;
QColor blend(const QColor& base, const QColor& hue, double share) {
    auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a * (1.0 - share) + b * share));
    };
    return QColor(mix(base.red(), hue.red()), mix(base.green(), hue.green()),
                  mix(base.blue(), hue.blue()));
}

// The field's own background with the mark's hue in it, and its own text colour unless that is
// too faint on it, in which case black or white, whichever stands out more.
void applyMarkColours(QPalette& palette, const QColor& hue) {
    for (auto [background, foreground] : {std::pair{QPalette::Base, QPalette::Text},
                                          std::pair{QPalette::Button, QPalette::ButtonText}}) {
        const QColor tint = blend(palette.color(QPalette::Active, background), hue, kHueShare);
        QColor text = palette.color(QPalette::Active, foreground);
        if (contrastRatio(text, tint) < kLeastContrast)
            text = contrastRatio(Qt::black, tint) >= contrastRatio(Qt::white, tint)
                       ? QColor(Qt::black)
                       : QColor(Qt::white);
        palette.setColor(background, tint);
        palette.setColor(foreground, text);
    }
}
constexpr int kIconSize = 10;

QIcon makeMarkIcon() {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kIconColor);
    painter.drawEllipse(1, 1, kIconSize - 2, kIconSize - 2);
    return QIcon(pixmap);
}

// Where the tint and the bold font go: the text part of an editable list, so that the list's
// size (which follows its own font) stays as it is; the widget itself otherwise.
QWidget* lookTarget(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget); list && list->lineEdit())
        return list->lineEdit();
    return widget;
}

}  // namespace

FieldMarks::FieldMarks(ParameterModel& model, WidgetOf widgetOf, QTabWidget* notebook,
                       QObject* parent)
    : QObject(parent),
      m_model(model),
      m_widgetOf(std::move(widgetOf)),
      m_notebook(notebook),
      m_markIcon(makeMarkIcon()) {
    // No taller than the tab's text, so that a tab with the icon keeps its height and the pages
    // keep theirs.
    m_notebook->setIconSize(QSize(kIconSize, kIconSize));
    m_model.addListener(*this);
}

FieldMarks::~FieldMarks() { m_model.removeListener(*this); }

void FieldMarks::fieldsChanged(std::span<const ParameterField* const> fields) {
    for (const ParameterField* field : fields)
        if (m_model.holds(*field)) refresh(*field);
    refreshTabs();
}

bool FieldMarks::isMarked(const ParameterField& field) const {
    return m_marked.test(fieldIndex(field));
}

bool FieldMarks::pageMarked(Page page) const {
    const auto fields = pageFields(page);
    return std::any_of(fields.begin(), fields.end(),
                       [this](const ParameterField& field) { return isMarked(field); });
}

void FieldMarks::refresh(const ParameterField& field) {
    // The tooltip shows the mark's lines; the field help makes them from the model as well.
    const QStringList lines = markLines(m_model, field);
    const bool marked = !lines.isEmpty();
    m_marked.set(fieldIndex(field), marked);
    if (QWidget* widget = m_widgetOf(field))
        show(field, widget, marked, m_model.fileValue(field).has_value(), lines.join('\n'));
}

void FieldMarks::show(const ParameterField& field, QWidget* widget, bool marked, bool compared,
                      const QString& tip) {
    const std::size_t index = fieldIndex(field);
    QWidget* target = lookTarget(widget);
    if (marked) {
        const bool markedBefore = m_plainLook[index].has_value();
        if (!markedBefore)
            m_plainLook[index] =
                Look{target->palette(), target->font(), widget->toolTip(), widget->maximumWidth()};
        QPalette palette = m_plainLook[index]->palette;
        applyMarkColours(palette, compared ? kComparedHue : kUnwrittenHue);
        QFont font = m_plainLook[index]->font;
        font.setBold(true);
        // Not by colour alone: a comparison's mark also slants.
        font.setItalic(compared);
        // A widget that sizes itself to its text in its own font would widen with the bold one;
        // held at the width it has (on a page not shown, the width its plain font asks for), it
        // takes no room from its neighbours.
        if (target == widget && !markedBefore) {
            const int held = widget->isVisible() ? widget->width() : widget->sizeHint().width();
            widget->setMaximumWidth(std::min(held, m_plainLook[index]->maximumWidth));
        }
        target->setPalette(palette);
        target->setFont(font);
        widget->setToolTip(tip);
    } else if (m_plainLook[index]) {
        target->setPalette(m_plainLook[index]->palette);
        target->setFont(m_plainLook[index]->font);
        widget->setToolTip(m_plainLook[index]->toolTip);
        widget->setMaximumWidth(m_plainLook[index]->maximumWidth);
        m_plainLook[index].reset();
    }
}

void FieldMarks::refreshTabs() {
    const BuildProfile& profile = m_model.profile();
    for (Page page : profile.pages) {
        const int tab = profile.tabOf(page);
        if (tab < 0) continue;
        const bool marked = pageMarked(page);
        // Only a change touches the tab, so that an unmarked tab never holds an icon at all.
        if (marked == !m_notebook->tabIcon(tab).isNull()) continue;
        m_notebook->setTabIcon(tab, marked ? m_markIcon : QIcon());
    }
}

}  // namespace ambrel
