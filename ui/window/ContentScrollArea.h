#pragma once

#include <QScrollArea>

namespace ambrel {

// Holds the window's pages and panel. It asks for the whole content's size (and room for the
// vertical scroll bar while the content scrolls up and down), so that a window with room shows
// everything without a scroll bar, and it may be made smaller than that, down to a few
// lines, so that the window fits any screen; the content then scrolls and keeps its layout.
class ContentScrollArea final : public QScrollArea {
    Q_OBJECT

public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace ambrel
