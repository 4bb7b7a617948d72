// The window's flash chains against the virtual controller, next to the floor that the protocol
// itself sets; the time from start to the window shown; the peak memory.
//
// Floor of a chain: the 50 ms pause before each request, the 100 ms of silence that ends each
// received chunk, the bytes on the wire at 9600 bit/s (10 bits a byte) and one reopen of the port
// per step. A pseudo-terminal moves bytes without line timing, so the wire time is printed apart.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/PeakMemory.h"
#include "bench/WindowTiming.h"
#include "link/Connection.h"
#include "protocol/Profiles.h"
#include "ui/window/MainWindow.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;
using namespace ambrel::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 5;

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each Read Flash leaves a backup in the user's data folder: one of the run's own here, so
    // that the figures include writing it and the real home never fills up.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);

    const BenchWindow shown = showWindow("bench_window", sinceStart);
    if (!shown.window) return 1;
    MainWindow& window = *shown.window;
    test::RecordingBoxes& boxes = *shown.boxes;
    const double shownMs = shown.shownMs;

    test::SimOnPty sim;
    if (const std::string error = sim.start(); !error.empty()) {
        std::fprintf(stderr, "bench_window: virtual controller: %s\n", error.c_str());
        return 1;
    }
    choosePort(window, sim.devicePath());
    const double connectMs = timeConnect(window);
    if (connectMs < 0) {
        std::fprintf(stderr, "bench_window: no identity from the virtual controller\n");
        return 1;
    }
    test::runEventLoopFor(300ms);

    std::vector<double> reads, writes;
    for (int run = 0; run < kRuns; ++run) {
        reads.push_back(timeChain(window, boxes, Command::ReadFlash,
                                  QStringLiteral("Read Flash successfully.")));
        writes.push_back(timeChain(window, boxes, Command::WriteFlash,
                                   QStringLiteral("Write Flash successfully.")));
        if (reads.back() < 0 || writes.back() < 0) {
            std::fprintf(stderr, "bench_window: a chain did not finish: %s\n",
                         qPrintable(boxes.texts().join(QStringLiteral(" | "))));
            return 1;
        }
    }
    const double reopen = reopenMs(window);

    const long peakKiB = peakResidentKiB();

    std::printf(
        "bench_window: the Ambrel window against the virtual controller on a pseudo-terminal, %d "
        "runs\n",
        kRuns);
    std::printf("%-12s %7.1f ms (process start to window exposed, offscreen platform)\n", "shown",
                shownMs);
    std::printf(
        "%-12s %7.1f ms (Connect to identity; the controller listens at 9600, the second "
        "candidate)\n",
        "connect", connectMs);
    printChain(kReadFlash, reads, reopen);
    printChain(kWriteFlash, writes, reopen);
    std::printf("%-12s %7.2f ms per reopen of the port\n", "reopen", reopen);
    std::printf(
        "%-12s %7ld KiB peak resident (ru_maxrss; the virtual controller runs in this process)\n",
        "memory", peakKiB);
    return 0;
}
