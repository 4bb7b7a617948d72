#pragma once

#include <QApplication>
#include <QFont>

namespace ambrel::test {

// The application's font, scaled for as long as it lives; windows made meanwhile take it.
class ScaledApplicationFont {
public:
    explicit ScaledApplicationFont(double factor) {
        QFont scaled = m_saved;
        scaled.setPointSizeF(m_saved.pointSizeF() * factor);
        QApplication::setFont(scaled);
    }
    ~ScaledApplicationFont() { QApplication::setFont(m_saved); }
    ScaledApplicationFont(const ScaledApplicationFont&) = delete;
    ScaledApplicationFont& operator=(const ScaledApplicationFont&) = delete;

private:
    const QFont m_saved = QApplication::font();
};

}  // namespace ambrel::test
