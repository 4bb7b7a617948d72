#pragma once

#include <QLabel>
#include <QString>

namespace ambrel {

// A one-line label that never clips its text: when the text is wider than the label, it shows
// the text cut short with "…" and offers the whole text as its tooltip. Its minimum width is that
// of a few characters, so a long text never widens the window; its size hint asks for the whole
// text, or for the reserved text when that is wider. text() and the accessible name stay whole.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    // A text the label makes room for in its size hint ("Firmware Ver: V8.8.8.8").
    void setReservedText(const QString& text);
    // Whether the text as it stands is wider than the label.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textRoom() const;
    void syncToolTip();

    QString m_reserved;
};

}  // namespace ambrel
