/*
 * Builds the help dock: a bold heading over a text label, both selectable plain text, at the top
 * of a frameless scroll area. Both show placeholder text until showEntry replaces them, and
 * heading() and text() read back what is shown.
 */
#include "ui/fieldhelp/FieldHelpDock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"

namespace ambrel {

namespace {

// The least width of the help's column, in pixels, so that wrapped lines keep a readable width.
constexpr int kTextWidth = 260;

QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Plain text, so catalogue text holding "<" or "&" shows as written and is never read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

FieldHelpDock::FieldHelpDock(QWidget* parent)
    : QDockWidget(QCoreApplication::translate("FieldHelpDock", "Field Help"), parent) {
    setObjectName(ambrel::objectName(NamedWidget::FieldHelpDock));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Without DockWidgetFloatable, the title bar offers close and move but no float button.
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_heading = wrappedLabel(page);
    m_heading->setObjectName(ambrel::objectName(NamedWidget::FieldHelpHeading));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_text = wrappedLabel(page);
    m_text->setObjectName(ambrel::objectName(NamedWidget::FieldHelpText));
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    // The stretch keeps both labels at the top when the scroll area is taller than the text.
    layout->addStretch(1);
    m_heading->setText(QCoreApplication::translate("FieldHelpDock", "No field chosen"));
    m_text->setText(QCoreApplication::translate("FieldHelpDock",
                                                "Put the cursor in a field to read what it sets."));

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    // The page takes the scroll area's width, so the labels wrap at it rather than widening the
    // page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(kTextWidth);
    setWidget(scroll);
}

void FieldHelpDock::showEntry(const QString& heading, const QStringList& lines) {
    m_heading->setText(heading);
    // One line of the label per entry line; an empty list leaves the text empty.
    m_text->setText(lines.join(QLatin1Char('\n')));
}

QString FieldHelpDock::heading() const { return m_heading->text(); }

QString FieldHelpDock::text() const { return m_text->text(); }

}  // namespace ambrel
