// "Write Selected" of one changed field through the window against the virtual controller: the
// Pedal Assist block written and read back, next to the floor the protocol sets for those two
// requests (see bench_window.cpp for what the floor holds).

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/WindowTiming.h"
#include "protocol/Profiles.h"
#include "ui/review/ReviewDialog.h"
#include "ui/review/ReviewTools.h"
#include "ui/window/MainWindow.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;
using namespace ambrel::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kRuns = 5;
// The Pedal Assist write (15 bytes) and its acknowledgement (3), the read (2) and its answer (14).
constexpr ChainFloor kWriteSelected{"Write Sel.", 2, 15 + 3 + 2 + 14};

// Milliseconds from "Write Selected" to the run's end; -1 when it did not end verified.
double timeWriteSelected(ReviewTools& tools) {
    ReviewDialog& dialog = *tools.dialog();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog.writeButton(), Qt::LeftButton);
    if (!waitUntil([&] { return !tools.running(); }, 10s)) return -1;
    const double ms = msSince(clock);
    return dialog.lines().value(dialog.lines().size() - 1) == "1 change written and verified" ? ms
                                                                                              : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);

    QElapsedTimer sinceStart;
    sinceStart.start();
    const BenchWindow shown = showWindow("bench_review", sinceStart);
    if (!shown.window) return 1;
    MainWindow& window = *shown.window;
    test::RecordingBoxes& boxes = *shown.boxes;
    const WindowProbe probe(window);
    test::SimOnPty sim;
    if (const std::string error = sim.start(); !error.empty()) {
        std::fprintf(stderr, "bench_review: virtual controller: %s\n", error.c_str());
        return 1;
    }
    choosePort(window, sim.devicePath());
    if (timeConnect(window) < 0 || timeChain(window, boxes, Command::ReadFlash,
                                             QStringLiteral("Read Flash successfully.")) < 0) {
        std::fprintf(stderr, "bench_review: no identity or no Read Flash\n");
        return 1;
    }

    ReviewTools& tools = *probe.reviewTools();
    auto* startCurrent = qobject_cast<QLineEdit*>(probe.fields().widget(Page::PedalAssist, "SC"));
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        // A change every time: away from what the previous run wrote.
        startCurrent->setText(startCurrent->text() == QStringLiteral("40") ? QStringLiteral("50")
                                                                           : QStringLiteral("40"));
        tools.reviewAction()->trigger();
        runs.push_back(timeWriteSelected(tools));
        if (runs.back() < 0) {
            std::fprintf(stderr, "bench_review: Write Selected did not end verified: %s\n",
                         qPrintable(tools.dialog()->lines().join(QStringLiteral(" | "))));
            return 1;
        }
    }
    const double reopen = reopenMs(window);

    std::printf(
        "bench_review: Write Selected of one Pedal Assist change, written and read back, against "
        "the virtual controller on a pseudo-terminal, %d runs\n",
        kRuns);
    printChain(kWriteSelected, runs, reopen);
    return 0;
}
