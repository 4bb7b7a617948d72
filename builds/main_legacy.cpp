/*
 * Starts the legacy build: the start language is installed on the application before the window on
 * the legacy profile is built, then shown until the event loop returns.
 */
#include <QApplication>

#include "protocol/Profiles.h"
#include "translations/Language.h"
#include "ui/window/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel-legacy"));
    ambrel::installStartLanguage(app, true);
    ambrel::MainWindow window(ambrel::legacyProfile());
    window.show();
    return app.exec();
}
