/*
 * Builds the About box as a dialog of its parent: two enlarged, centred labels, the first empty
 * and the second the company name, with object names from the shared name table and a translatable
 * title. Escape without modifiers hides it.
 */
#include "ui/about/AboutDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/ObjectNames.h"
#include "ui/common/ShowInFront.h"

namespace ambrel {

namespace {

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    // 1.6 times the label's own point size, e.g. 10 points becomes 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(ambrel::objectName(NamedWidget::AboutDialog));
    setWindowTitle(tr("About"));

    m_blankLabel = makeLabel(ambrel::objectName(NamedWidget::AboutBlankLabel), QString(), this);
    m_companyLabel = makeLabel(ambrel::objectName(NamedWidget::AboutCompanyLabel),
                               QString::fromLatin1(kCompanyName), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(12);
    layout->addWidget(m_blankLabel);
    layout->addWidget(m_companyLabel);
    setMinimumSize(320, 160);
}

void AboutDialog::showInFront() { ambrel::showInFront(*this); }

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    // Other keys, and Escape with a modifier, go to QWidget's handler rather than QDialog's, so
    // QDialog's own key handling is skipped.
    QWidget::keyPressEvent(event);
}

}  // namespace ambrel
