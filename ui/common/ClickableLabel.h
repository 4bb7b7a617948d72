#pragma once

#include <QLabel>

namespace ambrel {

// A label that reports a click of the left mouse button (the web-address label).
class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ambrel
