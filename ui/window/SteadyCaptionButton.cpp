#include "ui/window/SteadyCaptionButton.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace ambrel {

SteadyCaptionButton::SteadyCaptionButton(const QString& steadyCaption, QWidget* parent)
    : QPushButton(steadyCaption, parent), m_steadyCaption(steadyCaption) {}

QSize SteadyCaptionButton::sizeHint() const {
    ensurePolished();
    // What QPushButton asks for with the steady caption and no icon or menu.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_steadyCaption;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_steadyCaption);
    option.rect.setSize(text);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this);
}

QSize SteadyCaptionButton::minimumSizeHint() const { return sizeHint(); }

}  // namespace ambrel
