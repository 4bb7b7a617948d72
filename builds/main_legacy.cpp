#include <QApplication>

#include "protocol/Profiles.h"
#include "ui/window/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel-legacy"));
    ambrel::MainWindow window(ambrel::legacyProfile());
    window.show();
    return app.exec();
}
