#pragma once

#include <QPushButton>
#include <QString>

namespace ambrel {

// A push button whose caption may come and go ("Continuous Get" blinks while the monitor polls)
// without the button or its neighbours moving: its size always is that of its steady caption, in
// the button's current style and font.
class SteadyCaptionButton final : public QPushButton {
    Q_OBJECT

public:
    explicit SteadyCaptionButton(const QString& steadyCaption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QString m_steadyCaption;
};

}  // namespace ambrel
