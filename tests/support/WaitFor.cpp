/*
 * Waits on Qt's event loop in short slices: a 5 ms timer quits a local loop so that the condition
 * is checked again between batches of events. A single-shot timer bounds a plain wait, and CPU
 * time comes from the process clock.
 */
#include "tests/support/WaitFor.h"

#include <time.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace ambrel::test {

namespace {

constexpr int kCheckIntervalMs = 5;

}  // namespace

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(kCheckIntervalMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start();
    while (!condition()) {
        // The condition is checked once more at the deadline, so one that became true during the
        // last slice still counts.
        if (clock.elapsed() >= deadline.count()) return condition();
        loop.exec();
    }
    return true;
}

void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

std::chrono::microseconds processCpuTime() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) +
           std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::nanoseconds(used.tv_nsec));
}

}  // namespace ambrel::test
