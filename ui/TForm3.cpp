/*
 * Builds the About window: a separate top-level window holding two centred labels in enlarged
 * type, the first empty and the second the company name; showInFront hands the window to the
 * shared helper.
 */
#include "TForm3.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ShowInFront.h"

namespace ambrel {

namespace {

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    // The label's own point size times 1.6, so a 9-point default becomes 14.4 points.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About"));

    m_label1 = makeLabel(QStringLiteral("Label1"), QString(), this);
    m_label2 = makeLabel(QStringLiteral("Label2"), QString::fromLatin1(kCompanyName), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(12);
    layout->addWidget(m_label1);
    layout->addWidget(m_label2);
    setMinimumSize(320, 160);
}

void TForm3::showInFront() { ambrel::showInFront(*this); }

}  // namespace ambrel
