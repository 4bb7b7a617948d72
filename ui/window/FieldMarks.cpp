#include "ui/window/FieldMarks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "protocol/ValueMeaning.h"
#include "ui/common/Contrast.h"
#include "ui/common/QtText.h"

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

FieldMarks::FieldMarks(const BuildProfile& profile, WidgetOf widgetOf, ValuesReader values,
                       QTabWidget* notebook, QObject* parent)
    : QObject(parent),
      m_profile(profile),
      m_widgetOf(std::move(widgetOf)),
      m_values(std::move(values)),
      m_notebook(notebook),
      m_markIcon(makeMarkIcon()) {
    // No taller than the tab's text, so that a tab with the icon keeps its height and the pages
    // keep theirs.
    m_notebook->setIconSize(QSize(kIconSize, kIconSize));
    for (const ParameterField& field : parameterMap()) {
        if (!m_profile.hasPage(field.page)) continue;
        if (QWidget* widget = m_widgetOf(field)) watch(field, widget);
    }
}

void FieldMarks::watch(const ParameterField& field, QWidget* widget) {
    const ParameterField* f = &field;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, f] { fieldChanged(*f); });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, f] { fieldChanged(*f); });
        connect(list, &QComboBox::editTextChanged, this, [this, f] { fieldChanged(*f); });
    }
}

void FieldMarks::controllerReported(const FieldUpdates& values) {
    for (const auto& [field, value] : values) {
        if (!field) continue;
        const std::size_t index = fieldIndex(*field);
        m_controller[*field] = value;
        m_reported.set(index);
        m_fileDifference[index].reset();
    }
    const ParameterSet shown = m_values();
    for (const auto& [field, value] : values)
        if (field) refresh(*field, shown);
    refreshTabs();
    emit changed();
}

void FieldMarks::markFileDifferences(const FieldUpdates& fileValues) {
    for (auto& difference : m_fileDifference) difference.reset();
    const ParameterSet shown = m_values();
    for (const auto& [field, value] : fileValues) {
        if (!field || !m_profile.hasPage(field->page)) continue;
        if (!sameMeaning(*field, shown[*field], value))
            m_fileDifference[fieldIndex(*field)] = value;
    }
    for (const ParameterField& field : parameterMap())
        if (m_profile.hasPage(field.page)) refresh(field, shown);
    refreshTabs();
    emit changed();
}

void FieldMarks::fieldChanged(const ParameterField& field) {
    if (m_updating) return;
    // What was compared with the file is no longer what the field shows.
    m_fileDifference[fieldIndex(field)].reset();
    refresh(field, m_values());
    refreshTabs();
    emit changed();
}

bool FieldMarks::isMarked(const ParameterField& field) const {
    return m_marked.test(fieldIndex(field));
}

bool FieldMarks::pageMarked(Page page) const {
    const auto fields = pageFields(page);
    return std::any_of(fields.begin(), fields.end(),
                       [this](const ParameterField& field) { return isMarked(field); });
}

std::optional<FieldValue> FieldMarks::controllerValue(const ParameterField& field) const {
    if (!m_reported.test(fieldIndex(field))) return std::nullopt;
    return m_controller[field];
}

ParameterSet FieldMarks::controllerValues(ParameterSet fallback) const {
    for (const ParameterField& field : parameterMap())
        if (m_reported.test(fieldIndex(field))) fallback[field] = m_controller[field];
    return fallback;
}

std::optional<FieldValue> FieldMarks::fileValue(const ParameterField& field) const {
    return m_fileDifference[fieldIndex(field)];
}

QString FieldMarks::controllerTip(const FieldValue& value) {
    return tr("Controller: %1").arg(toQString(value.text));
}

QString FieldMarks::fileTip(const FieldValue& value) {
    return tr("File: %1").arg(toQString(value.text));
}

void FieldMarks::refresh(const ParameterField& field, const ParameterSet& shown) {
    const std::size_t index = fieldIndex(field);
    QStringList tips;
    bool marked = false;
    if (m_reported.test(index) && !sameMeaning(field, shown[field], m_controller[field])) {
        marked = true;
        tips << controllerTip(m_controller[field]);
    }
    if (const auto& file = m_fileDifference[index]) {
        marked = true;
        tips << fileTip(*file);
    }
    m_marked.set(index, marked);
    const bool compared = m_fileDifference[index].has_value();
    if (QWidget* widget = m_widgetOf(field)) show(field, widget, marked, compared, tips.join('\n'));
}

void FieldMarks::show(const ParameterField& field, QWidget* widget, bool marked, bool compared,
                      const QString& tip) {
    const std::size_t index = fieldIndex(field);
    QWidget* target = lookTarget(widget);
    // Setting the look is no change of the value; the guard keeps a palette or font change from
    // coming back here through a list's signals.
    m_updating = true;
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
    m_updating = false;
}

void FieldMarks::refreshTabs() {
    for (Page page : m_profile.pages) {
        const int tab = m_profile.tabOf(page);
        if (tab < 0) continue;
        const bool marked = pageMarked(page);
        // Only a change touches the tab, so that an unmarked tab never holds an icon at all.
        if (marked == !m_notebook->tabIcon(tab).isNull()) continue;
        m_notebook->setTabIcon(tab, marked ? m_markIcon : QIcon());
    }
}

}  // namespace ambrel
