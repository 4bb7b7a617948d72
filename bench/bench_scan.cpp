// How long Connect takes to find the controller at each listening speed, next to the floor that
// the scan's own timing sets: each candidate before the right one costs 80 ms + 80 ms of pauses
// and 200 ms of listening.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/BenchSupport.h"
#include "link/Connection.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"

using namespace ambrel;

namespace {

constexpr int kRuns = 3;
constexpr int kPerCandidateMs = 80 + 80 + 200;

// Milliseconds from Connect to the identity chunk, or -1 when it did not come.
double timeToIdentity(int listeningSpeed) {
    sim::SimOptions options;
    options.baud = listeningSpeed;
    test::SimOnPty sim(options);
    if (!sim.start().empty()) return -1;
    Connection connection(ambrelProfile());
    bool identified = false;
    QElapsedTimer clock;
    double elapsed = -1;
    QObject::connect(&connection.port(), &SerialPort::chunkReceived, [&](const QByteArray& chunk) {
        if (chunk.isEmpty() || static_cast<std::uint8_t>(chunk[0]) != BlockInfo) return;
        connection.stopScan();
        elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        identified = true;
    });
    clock.start();
    connection.connectToController(sim.devicePath());
    test::waitFor([&] { return identified; }, std::chrono::seconds(10));
    connection.closeConnection();
    return elapsed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const BuildProfile& profile = ambrelProfile();
    std::printf("bench_scan: Connect to identity answer, best and worst of %d runs\n", kRuns);
    std::printf("%10s %10s %10s %10s %12s\n", "speed", "floor_ms", "best_ms", "worst_ms",
                "over_floor");
    for (std::size_t position = 0; position < profile.speedItems.size(); ++position) {
        const int speed = QString::fromLatin1(profile.speedItems[position]).toInt();
        const int floorMs = static_cast<int>(position) * kPerCandidateMs;
        double best = 1e9;
        double worst = -1;
        for (int run = 0; run < kRuns; ++run) {
            const double ms = timeToIdentity(speed);
            if (ms < 0) {
                worst = -1;
                break;
            }
            best = std::min(best, ms);
            worst = std::max(worst, ms);
        }
        if (worst < 0)
            std::printf("%10d %10d %10s %10s %12s\n", speed, floorMs, "none", "none", "-");
        else
            std::printf("%10d %10d %10.1f %10.1f %12.1f\n", speed, floorMs, best, worst,
                        best - floorMs);
    }
    std::printf(
        "over_floor: the answer's own part (80 ms pause, the controller's reply time, "
        "100 ms of silence that ends the chunk)\n");
    return 0;
}
