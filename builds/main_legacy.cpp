#include <QApplication>

#include "MainWindow.h"
#include "Profiles.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel-legacy"));
    ambrel::MainWindow window(ambrel::legacyProfile());
    window.show();
    return app.exec();
}
