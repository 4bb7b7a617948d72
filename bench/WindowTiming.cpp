/*
 * Times the Ambrel window's own work against the virtual controller. showWindow builds a
 * MainWindow that owns a RecordingBoxes, keeps a raw pointer to it, and waits until the window is
 * exposed and its port list is filled. The timing helpers then click buttons or reopen the port
 * and wait through waitUntil, which runs a local event loop. spreadOf reduces a set of runs to
 * their best, median and worst. printChain sets the median beside a floor computed from the
 * chain's step and byte counts.
 */
#include "bench/WindowTiming.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "link/Connection.h"
#include "protocol/Profiles.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

namespace ambrel::bench {

using namespace std::chrono_literals;

double msSince(const QElapsedTimer& clock) {
    // Nanoseconds become fractional milliseconds: 1,500,000 ns gives 1.5.
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    // A condition that already holds returns at once, without running a loop.
    if (condition()) return true;
    QEventLoop loop;
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &loop, &QEventLoop::quit);
    // aboutToBlock fires whenever the dispatcher has handled what was due and is about to wait, so
    // the condition is checked at exactly those points.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&] {
                         if (condition()) loop.quit();
                     });
    late.start(deadline);
    loop.exec();
    // The final result is the condition itself, so a condition that came true at the deadline
    // still counts.
    return condition();
}

BenchWindow showWindow(const char* bench, const QElapsedTimer& sinceStart) {
    auto recorder = std::make_unique<test::RecordingBoxes>();
    BenchWindow shown;
    // The window takes ownership of the recorder; this pointer stays valid only as long as the
    // window lives.
    shown.boxes = recorder.get();
    shown.window = std::make_unique<MainWindow>(ambrelProfile(), std::move(recorder));
    shown.window->show();
    if (!QTest::qWaitForWindowExposed(shown.window.get())) {
        std::fprintf(stderr, "%s: the window was not shown\n", bench);
        // Failure returns a default BenchWindow, whose window is null.
        return {};
    }
    // shownMs is taken at exposure, before the wait for the port list.
    shown.shownMs = msSince(sinceStart);
    const WindowProbe probe(*shown.window);
    if (!waitUntil([&] { return probe.portsListed(); }, 10s)) {
        std::fprintf(stderr, "%s: the port list was not filled\n", bench);
        return {};
    }
    return shown;
}

void choosePort(MainWindow& window, const QString& device) {
    WindowProbe(window).rightPanel()->portList()->setEditText(device);
}

double timeConnect(MainWindow& window) {
    QElapsedTimer clock;
    clock.start();
    // Connect is taken as finished when the Read Flash button turns enabled.
    QTest::mouseClick(WindowProbe(window).button(Command::Connect), Qt::LeftButton);
    auto* readFlash = WindowProbe(window).button(Command::ReadFlash);
    if (!waitUntil([&] { return readFlash->isEnabled(); }, 10s)) return -1;
    return msSince(clock);
}

double timeChain(MainWindow& window, test::RecordingBoxes& boxes, Command command,
                 const QString& done) {
    // Clearing first ensures only boxes from this chain are seen. The first of them must carry the
    // done text, or the run counts as -1.
    boxes.clear();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(WindowProbe(window).button(command), Qt::LeftButton);
    if (!waitUntil([&] { return boxes.count() > 0; }, 10s) || boxes.boxes().front().text != done)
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
    const int answerMs = sim::SimOptions{}.answerDelayMs;
    const double floor = chain.steps * (kRequestPauseMs + answerMs + kChunkEndMs + reopen);
    // For kReadFlash: 146 bytes at 10 bits each is 1460 bits, which at 9600 bit/s takes about
    // 152.1 ms.
    const double wire = chain.wireBytes * kBitsPerByte * 1000.0 / kLineSpeed;
    std::printf(
        "%-12s best %7.1f ms  median %7.1f ms  worst %7.1f ms | floor on this pty %7.1f ms "
        "(%d x (%d ms pause + %d ms answer + %d ms chunk end + %.2f ms reopen)), median %.3fx; "
        "on a 9600 bit/s line %7.1f ms (+ %d bytes, %.1f ms)\n",
        chain.name, spread.best, spread.median, spread.worst, floor, chain.steps, kRequestPauseMs,
        answerMs, kChunkEndMs, reopen, spread.median / floor, floor + wire, chain.wireBytes, wire);
}

Spread spreadOf(std::vector<double> runs) {
    // No runs gives -1 for all three figures.
    if (runs.empty()) return {-1, -1, -1};
    std::sort(runs.begin(), runs.end());
    // With an even count the upper of the two middle runs is taken: with 4 runs, index 2.
    return {runs.front(), runs[runs.size() / 2], runs.back()};
}

}  // namespace ambrel::bench
