// Peak memory of the Ambrel window with the torque chart open over ten minutes of samples, next
// to the window alone; the time to open the chart and to take in one more sample, next to the
// 500 ms between two samples of "Continuous Get".
//
// The samples are made up here (the virtual controller's shapes) and handed to the window's own
// signal, with a clock that advances 500 ms per sample, so ten minutes take no ten minutes.

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/PeakMemory.h"
#include "files/TorqueHistory.h"
#include "protocol/Profiles.h"
#include "ui/torque/TorqueChartDialog.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;

namespace {

constexpr int kPollingIntervalMs = 500;
constexpr int kTenMinutes = 600 * 1000 / kPollingIntervalMs;  // 1200 samples
constexpr int kTimedSamples = 240;

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The n-th sample of a pedal pushed harder and softer.
TorqueSample sampleAt(int n) {
    const double seconds = n * kPollingIntervalMs / 1000.0;
    return {(n * 37) & 0xFFFF, n & 1, 20 + n % 7, 25 + n % 5,
            1500 + static_cast<int>(400.0 * std::sin(seconds))};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    MainWindow window(ambrelProfile(), std::make_unique<test::RecordingBoxes>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "bench_torque_chart: the window was not shown\n");
        return 1;
    }
    QTest::qWait(200);
    const long windowAlone = ambrel::bench::peakResidentKiB();

    TorqueTools* tools = WindowProbe(window).torqueTools();
    QDateTime now = QDateTime::currentDateTime();
    tools->log().setClock([&now] { return now; });
    int n = 0;
    auto receive = [&] {
        now = now.addMSecs(kPollingIntervalMs);
        emit window.torqueSampleReceived(sampleAt(n++));
    };
    for (int i = 0; i < kTenMinutes; ++i) receive();
    QTest::qWait(50);
    const long withLog = ambrel::bench::peakResidentKiB();
    const std::size_t kept = tools->log().history().samples().size();

    QElapsedTimer openClock;
    openClock.start();
    tools->openChart();
    TorqueChartDialog* chart = tools->chartDialog();
    if (!QTest::qWaitForWindowExposed(chart)) {
        std::fprintf(stderr, "bench_torque_chart: the chart was not shown\n");
        return 1;
    }
    chart->repaint();
    const double openMs = msSince(openClock);
    QTest::qWait(200);
    const long withChart = ambrel::bench::peakResidentKiB();

    // One sample at a time, each drawn before the next.
    std::vector<double> perSample;
    for (int i = 0; i < kTimedSamples; ++i) {
        QElapsedTimer clock;
        clock.start();
        receive();
        chart->repaint();
        perSample.push_back(msSince(clock));
    }
    std::sort(perSample.begin(), perSample.end());
    const long afterMore = ambrel::bench::peakResidentKiB();

    std::printf(
        "bench_torque_chart: the Ambrel window and its torque chart, offscreen platform, %d "
        "samples = %d min of \"Continuous Get\"\n",
        kTenMinutes, kTenMinutes * kPollingIntervalMs / 60000);
    std::printf("%-26s %7ld KiB peak resident (reference)\n", "window, no chart", windowAlone);
    std::printf("%-26s %7ld KiB peak resident (+%ld KiB; %zu samples kept)\n",
                "+ 10 min in the log", withLog, withLog - windowAlone, kept);
    std::printf("%-26s %7ld KiB peak resident (+%ld KiB over the window alone)\n", "+ chart open",
                withChart, withChart - windowAlone);
    std::printf("%-26s %7ld KiB peak resident (+%ld KiB; after %d more samples drawn)\n",
                "+ chart following", afterMore, afterMore - windowAlone, kTimedSamples);
    std::printf("%-26s %7.1f ms (menu to the chart drawn over 10 min in the log)\n", "open chart",
                openMs);
    std::printf(
        "%-26s median %.2f ms, worst %.2f ms per sample (log, figures, chart drawn) | "
        "%d ms between samples\n",
        "one more sample", perSample[perSample.size() / 2], perSample.back(), kPollingIntervalMs);
    return 0;
}
