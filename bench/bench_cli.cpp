// ambrel-cli against the virtual controller on a pseudo-terminal: identify, read and
// write --verify as whole processes, each next to the floor its protocol steps set and to the
// window's time for the same work.
//
// Floor of a command: the scan steps before the controller's speed (80 ms + 80 ms of pauses and
// the 200 ms of listening each), the 160 ms of pauses of the step that finds it, and the 50 ms
// pause before each request. A response ends when its length is complete, so there is no chunk
// end to wait for. The controller listens at 9600 bit/s, the second candidate. The window's
// figure for the same work: Connect, then Read Flash (read), or Write Flash and Read Flash
// (write --verify, which writes and reads back every page).

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/WindowTiming.h"
#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "ui/window/MainWindow.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;
using namespace ambrel::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 5;
constexpr int kSpeedSwitchPausesMs = 80 + 80;
constexpr int kScanListenMs = 200;
constexpr int kStepsBeforeController = 1;  // 1200 bit/s, then 9600
constexpr int kScanFloorMs =
    kStepsBeforeController * (kSpeedSwitchPausesMs + kScanListenMs) + kSpeedSwitchPausesMs;

// Milliseconds from start to end of one ambrel-cli run; -1 when it failed.
double timeCli(const QStringList& arguments) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(AMBREL_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "bench_cli: %s failed: %s\n", qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
        return -1;
    }
    return msSince(clock);
}

std::vector<double> timeCliRuns(const QStringList& arguments) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        const double ms = timeCli(arguments);
        if (ms < 0) return {};
        runs.push_back(ms);
    }
    return runs;
}

void printRow(const char* what, const std::vector<double>& cli, int floorMs, const char* floorText,
              const std::vector<double>& window, const char* windowText) {
    const Spread c = spreadOf(cli);
    std::printf("%-17s best %7.1f  median %7.1f  worst %7.1f ms | floor %4d ms (%s)", what, c.best,
                c.median, c.worst, floorMs, floorText);
    if (window.empty())
        std::printf("\n");
    else
        std::printf(" | window median %7.1f ms (%s)\n", spreadOf(window).median, windowText);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    test::SimOnPty sim;
    if (const std::string error = sim.start(); !error.empty()) {
        std::fprintf(stderr, "bench_cli: virtual controller: %s\n", error.c_str());
        return 1;
    }
    const QString device = sim.devicePath();

    // The window first, each run from Connect; then Close, which frees the port.
    std::vector<double> windowIdentify, windowRead, windowWrite;
    {
        QElapsedTimer sinceStart;
        sinceStart.start();
        const BenchWindow shown = showWindow("bench_cli", sinceStart);
        if (!shown.window) return 1;
        MainWindow& window = *shown.window;
        test::RecordingBoxes& boxes = *shown.boxes;
        const WindowProbe probe(window);
        choosePort(window, device);
        QPushButton* close = probe.button(Command::Close);
        for (int run = 0; run < kRuns; ++run) {
            const double connect = timeConnect(window);
            const double read = timeChain(window, boxes, Command::ReadFlash,
                                          QStringLiteral("Read Flash successfully."));
            const double write = timeChain(window, boxes, Command::WriteFlash,
                                           QStringLiteral("Write Flash successfully."));
            const double readBack = timeChain(window, boxes, Command::ReadFlash,
                                              QStringLiteral("Read Flash successfully."));
            QTest::mouseClick(close, Qt::LeftButton);
            if (connect < 0 || read < 0 || write < 0 || readBack < 0) {
                std::fprintf(stderr, "bench_cli: the window's run did not finish\n");
                return 1;
            }
            windowIdentify.push_back(connect);
            windowRead.push_back(connect + read);
            windowWrite.push_back(connect + write + readBack);
        }
    }

    QTemporaryDir folder;
    const QString readFile = folder.filePath(QStringLiteral("read.el"));
    const QStringList port{QStringLiteral("--port"), device};
    const std::vector<double> start = timeCliRuns({QStringLiteral("--version")});
    const std::vector<double> identify = timeCliRuns(port + QStringList{"identify"});
    const std::vector<double> read = timeCliRuns(port + QStringList{"read", readFile});
    const std::vector<double> write =
        timeCliRuns(port + QStringList{"write", readFile, "--verify"});
    if (start.empty() || identify.empty() || read.empty() || write.empty()) return 1;

    std::printf(
        "bench_cli: ambrel-cli as a process against the virtual controller on a pseudo-terminal "
        "(listening at 9600 bit/s), %d runs; the window's time for the same work beside it\n",
        kRuns);
    printRow("start (--version)", start, 0, "no protocol step", {}, "-");
    printRow("identify", identify, kScanFloorMs, "1 scan step of 360 + 160 of pauses",
             windowIdentify, "Connect to identity");
    printRow("read", read, kScanFloorMs + 4 * kRequestPauseMs, "scan 520 + 4 x 50 before reads",
             windowRead, "Connect + Read Flash, which also reads the monitor");
    printRow("write --verify", write, kScanFloorMs + 8 * kRequestPauseMs,
             "scan 520 + 8 x 50 before writes and reads", windowWrite,
             "Connect + Write Flash + Read Flash");
    std::printf(
        "above the floor: process start, the controller's answer time (120 ms after the speed "
        "switch, 5 ms otherwise) and the bytes on the pseudo-terminal\n");
    return 0;
}
