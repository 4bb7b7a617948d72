#include <QApplication>

#include "MainWindow.h"
#include "Profiles.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    ambrel::MainWindow window(ambrel::ambrelProfile());
    window.show();
    return app.exec();
}
