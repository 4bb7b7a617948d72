#include <QApplication>

#include "Profiles.h"
#include "TForm1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel-legacy"));
    ambrel::TForm1 window(ambrel::legacyProfile());
    window.show();
    return app.exec();
}
