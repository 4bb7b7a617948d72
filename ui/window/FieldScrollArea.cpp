#include "ui/window/FieldScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace ambrel {

namespace {

// The least height left for the fields, in lines of text: enough to see that they scroll.
constexpr int kMinimumLines = 4;

}  // namespace

FieldScrollArea::FieldScrollArea(QWidget* fields, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(fields);
    // The page's own background shows through, as it did with the fields straight on the page.
    viewport()->setAutoFillBackground(false);
    fields->setAutoFillBackground(false);
    verticalScrollBar()->installEventFilter(this);
}

QSize FieldScrollArea::sizeHint() const {
    QSize whole = widget()->sizeHint();
    if (verticalScrollBar()->isVisible()) whole.rwidth() += verticalScrollBar()->sizeHint().width();
    return whole;
}

QSize FieldScrollArea::minimumSizeHint() const {
    int width = widget()->minimumSizeHint().width();
    if (verticalScrollBar()->isVisible()) width += verticalScrollBar()->sizeHint().width();
    return {width, kMinimumLines * fontMetrics().height()};
}

bool FieldScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        updateGeometry();
        emit verticalBarShown(event->type() == QEvent::Show);
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace ambrel
