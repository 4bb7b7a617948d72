// The window's flash chains against the virtual controller, next to the floor that the protocol
// itself sets; the time from start to the window shown; the peak memory.
//
// Floor of a chain: the 50 ms pause before each request, the 100 ms of silence that ends each
// received chunk, the bytes on the wire at 9600 bit/s (10 bits a byte) and one reopen of the port
// per step. A pseudo-terminal moves bytes without line timing, so the wire time is printed apart.

#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Connection.h"
#include "MainWindow.h"
#include "Profiles.h"
#include "RecordingBoxes.h"
#include "RightPanel.h"
#include "SimOnPty.h"
#include "WaitFor.h"

using namespace ambrel;
using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 5;
constexpr int kRequestPauseMs = 50;
constexpr int kChunkEndMs = 100;
constexpr double kBitsPerByte = 10.0;
constexpr double kLineSpeed = 9600.0;

struct ChainFloor {
    const char* name;
    int steps;      // requests, answers and reopens
    int wireBytes;  // requests and answers together
};
// Read Flash: reads of 0x52..0x56 (2 bytes each); answers of 27, 14, 9, 74 and 12 bytes.
constexpr ChainFloor kReadFlash{"Read Flash", 5, 5 * 2 + 27 + 14 + 9 + 74 + 12};
// Write Flash: writes of 28, 15, 10 and 75 bytes; four 3-byte acknowledgements.
constexpr ChainFloor kWriteFlash{"Write Flash", 4, 28 + 15 + 10 + 75 + 4 * 3};

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Milliseconds from the button to the chain's closing message; -1 when it did not come.
double timeChain(MainWindow& window, test::RecordingBoxes& boxes, Command command,
                 const QString& done) {
    boxes.clear();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.button(command), Qt::LeftButton);
    if (!testing::waitFor([&] { return boxes.count() > 0; }, 10s) ||
        boxes.boxes().front().text != done)
        return -1;
    return msSince(clock);
}

// One reopen of the connected port, averaged.
double reopenMs(MainWindow& window) {
    constexpr int kReopens = 20;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kReopens; ++i)
        if (!window.connection().port().reopen().isEmpty()) return -1;
    return msSince(clock) / kReopens;
}

void printChain(const ChainFloor& chain, std::vector<double> runs, double reopen) {
    std::sort(runs.begin(), runs.end());
    const double protocol = chain.steps * (kRequestPauseMs + kChunkEndMs) + chain.steps * reopen;
    const double wire = chain.wireBytes * kBitsPerByte * 1000.0 / kLineSpeed;
    std::printf(
        "%-12s best %7.1f ms  median %7.1f ms  worst %7.1f ms | floor on this pty %7.1f ms "
        "(%d x (%d ms pause + %d ms chunk end + %.2f ms reopen)); on a 9600 bit/s line %7.1f ms "
        "(+ %d bytes, %.1f ms)\n",
        chain.name, runs.front(), runs[runs.size() / 2], runs.back(), protocol, chain.steps,
        kRequestPauseMs, kChunkEndMs, reopen, protocol + wire, chain.wireBytes, wire);
}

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

    auto recorder = std::make_unique<test::RecordingBoxes>();
    test::RecordingBoxes& boxes = *recorder;
    MainWindow window(ambrelProfile(), std::move(recorder));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "bench_window: the window was not shown\n");
        return 1;
    }
    const double shownMs = msSince(sinceStart);

    testing::SimOnPty sim;
    if (const std::string error = sim.start(); !error.empty()) {
        std::fprintf(stderr, "bench_window: virtual controller: %s\n", error.c_str());
        return 1;
    }
    window.rightPanel()->portList()->setEditText(sim.devicePath());
    QElapsedTimer connectClock;
    connectClock.start();
    QTest::mouseClick(window.button(Command::Connect), Qt::LeftButton);
    auto* readFlash = window.button(Command::ReadFlash);
    if (!testing::waitFor([&] { return readFlash->isEnabled(); }, 10s)) {
        std::fprintf(stderr, "bench_window: no identity from the virtual controller\n");
        return 1;
    }
    const double connectMs = msSince(connectClock);
    testing::runEventLoopFor(300ms);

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

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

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
        "memory", usage.ru_maxrss);
    return 0;
}
