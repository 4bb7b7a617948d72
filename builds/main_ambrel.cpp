/*
 * Starts the Ambrel build: one main window on the Ambrel profile, run until the event loop
 * returns.
 */
#include <QApplication>

#include "protocol/Profiles.h"
#include "ui/window/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    ambrel::MainWindow window(ambrel::ambrelProfile());
    window.show();
    return app.exec();
}
