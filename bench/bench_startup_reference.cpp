// The plain Qt reference window of bench_startup, in a program that links Qt Widgets and nothing
// of Ambrel's: one start, its figures printed as bench_startup reads them.
//
//   bench_startup_reference <start ns> <census file>

#include <QApplication>
#include <QByteArray>
#include <cstdio>

#include "bench/StartupChild.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_startup_reference START_NS CENSUS_FILE\n");
        return 2;
    }
    const qint64 startNs = QByteArray(argv[1]).toLongLong();
    const QStringList census = ambrel::bench::readCensus(QString::fromLocal8Bit(argv[2]));
    int appArgc = 1;
    QApplication app(appArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Reference"));
    const std::unique_ptr<QMainWindow> window = ambrel::bench::buildReference(census);
    return ambrel::bench::runStart(app, startNs, *window, [] { return true; });
}
