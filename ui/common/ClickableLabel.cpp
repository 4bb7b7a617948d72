/*
 * Emits clicked only when the left button is released inside the label, so dragging off it cancels
 * the click.
 */
#include "ui/common/ClickableLabel.h"

#include <QMouseEvent>

namespace ambrel {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace ambrel
