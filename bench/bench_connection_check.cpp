// The connection check's reading of the running system and its six system checks, without the
// scan, for a port that exists (a pseudo-terminal of the virtual controller) and one that does
// not, next to the ceiling of one second that a technician waits for them at most.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "bench/BenchSupport.h"
#include "diagnostics/ConnectionChecks.h"

using namespace ambrel;

namespace {

constexpr int kRuns = 10;
constexpr double kCeilingMs = 1000;

// The slowest of kRuns, in milliseconds.
double slowestCheck(const QString& device) {
    double slowest = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QList<CheckLine> lines = systemChecks(readSystem(QStringLiteral("/"), device));
        slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (lines.size() != 6) return -1;
    }
    return slowest;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    test::SimOnPty sim;
    if (!sim.start().empty()) return 1;
    std::printf("system checks without the scan, slowest of %d runs (ceiling %.0f ms)\n", kRuns,
                kCeilingMs);
    std::printf("  pseudo-terminal   %8.1f ms\n", slowestCheck(sim.devicePath()));
    std::printf("  missing device    %8.1f ms\n", slowestCheck(QStringLiteral("/dev/ttyNoSuch")));
    return 0;
}
