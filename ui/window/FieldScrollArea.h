#pragma once

#include <QScrollArea>

namespace ambrel {

// Holds a page's fields above the page's command buttons. Where the window has room it asks for
// the fields' whole size and shows them as they are; where it has not (a short screen, a large
// font, the find bar open), the fields scroll up and down inside it while the buttons below it
// stay in sight. The fields never scroll sideways: while its scroll bar shows, it asks for the
// bar's width beside them and says so (verticalBarShown), so that the page can widen for it.
class FieldScrollArea final : public QScrollArea {
    Q_OBJECT

public:
    explicit FieldScrollArea(QWidget* fields, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void verticalBarShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ambrel
