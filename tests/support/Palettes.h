/*
 * A fixed dark palette for tests, and a guard that sets the application's palette to either that
 * dark palette or the current style's standard one, then puts back the palette it captured when it
 * was made once it is destroyed.
 */
#pragma once

// A dark desktop palette, and the application's palette changed for as long as a guard lives.

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace ambrel::test {

inline QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

class ApplicationPalette {
public:
    explicit ApplicationPalette(bool dark) {
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }
    ~ApplicationPalette() { QApplication::setPalette(m_saved); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    // Initialised before the constructor body runs, so it holds the palette in effect before the
    // guard changed it, which is what the destructor restores.
    const QPalette m_saved = QApplication::palette();
};

}  // namespace ambrel::test
