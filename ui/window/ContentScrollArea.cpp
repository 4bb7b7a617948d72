#include "ui/window/ContentScrollArea.h"

#include <QScrollBar>

namespace ambrel {

namespace {

// The smallest room left for the content, in lines of text: enough to see that it scrolls.
constexpr int kMinimumLines = 6;

}  // namespace

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize ContentScrollArea::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    const QMargins frame = contentsMargins();
    QSize whole =
        widget()->sizeHint() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (verticalScrollBar()->isVisible()) whole.rwidth() += verticalScrollBar()->sizeHint().width();
    return whole;
}

QSize ContentScrollArea::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {kMinimumLines * line + verticalScrollBar()->sizeHint().width(),
            kMinimumLines * line + horizontalScrollBar()->sizeHint().height()};
}

}  // namespace ambrel
