#include "bench/WindowTiming.h"

#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "link/Connection.h"
#include "tests/support/WaitFor.h"
#include "ui/window/WindowProbe.h"

namespace ambrel::bench {

using namespace std::chrono_literals;

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double timeConnect(MainWindow& window) {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(WindowProbe(window).button(Command::Connect), Qt::LeftButton);
    auto* readFlash = WindowProbe(window).button(Command::ReadFlash);
    if (!test::waitFor([&] { return readFlash->isEnabled(); }, 10s)) return -1;
    return msSince(clock);
}

double timeChain(MainWindow& window, test::RecordingBoxes& boxes, Command command,
                 const QString& done) {
    boxes.clear();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(WindowProbe(window).button(command), Qt::LeftButton);
    if (!test::waitFor([&] { return boxes.count() > 0; }, 10s) ||
        boxes.boxes().front().text != done)
        return -1;
    return msSince(clock);
}

double reopenMs(MainWindow& window) {
    constexpr int kReopens = 20;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kReopens; ++i)
        if (!WindowProbe(window).connection().port().reopen().isEmpty()) return -1;
    return msSince(clock) / kReopens;
}

void printChain(const ChainFloor& chain, std::vector<double> runs, double reopen) {
    const Spread spread = spreadOf(std::move(runs));
    const double protocol = chain.steps * (kRequestPauseMs + kChunkEndMs) + chain.steps * reopen;
    const double wire = chain.wireBytes * kBitsPerByte * 1000.0 / kLineSpeed;
    std::printf(
        "%-12s best %7.1f ms  median %7.1f ms  worst %7.1f ms | floor on this pty %7.1f ms "
        "(%d x (%d ms pause + %d ms chunk end + %.2f ms reopen)); on a 9600 bit/s line %7.1f ms "
        "(+ %d bytes, %.1f ms)\n",
        chain.name, spread.best, spread.median, spread.worst, protocol, chain.steps,
        kRequestPauseMs, kChunkEndMs, reopen, protocol + wire, chain.wireBytes, wire);
}

Spread spreadOf(std::vector<double> runs) {
    if (runs.empty()) return {-1, -1, -1};
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2], runs.back()};
}

}  // namespace ambrel::bench
