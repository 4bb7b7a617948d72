// The service report's PDF of every page with ten minutes of torque samples, built and written
// as "Save PDF…" and `ambrel-cli report` do, next to its limit of one second; the HTML page too.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "report/ReportDocument.h"
#include "report/ReportHtml.h"

using namespace ambrel;

namespace {

// Builds one made-up service report with every page's entry fields and ten minutes of torque
// samples, then times writing it as a PDF and as HTML. tenMinuteReport fills the report once, and
// both writers read that same report. timed runs a write kRuns times and sorts the durations to
// get the median and the worst. main prints the figures only after every write succeeded, adding
// the PDF's page count and both file sizes.
constexpr int kPollingIntervalMs = 500;
// One sample per polling interval: 600 s * 1000 / 500 ms = 1200.
constexpr int kTenMinutes = 600 * 1000 / kPollingIntervalMs;  // 1200 samples
constexpr int kRuns = 7;
constexpr double kLimitMs = 1000;

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

ServiceReport tenMinuteReport() {
    ServiceReport report;
    report.header = {"Velo & Co", "Main Street 1\n1000 Town", "Kim", "Bike 12",
                     "Chain oiled, torque sensor checked."};
    report.created = QDateTime::currentDateTime();
    report.program = QStringLiteral("bench_report");
    report.controller = ControllerInfo{"ABCD", "M001", "1.2", "1.0.0.3", 2, 25};
    report.port = QStringLiteral("/dev/ttyUSB0");
    report.speed = 9600;
    report.pages = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};
    for (const ParameterField& field : parameterMap())
        if (field.kind == FieldKind::Entry) report.values[field].text = "12";
    report.valuesSource = QStringLiteral("Read from the controller.");
    report.before = report.values;
    // before is a copy of values that differs only in Basic LC (20 against 12), and shown differs
    // only in Torque BV (900).
    report.before->at(Page::Basic, "LC").text = "20";
    report.beforeSource = QStringLiteral("Before: the first Read Flash.");
    report.shown = report.values;
    report.shown.at(Page::Torque, "BV").text = "900";
    const QDateTime start = report.created.addSecs(-600);
    for (int n = 0; n < kTenMinutes; ++n) {
        const double seconds = n * kPollingIntervalMs / 1000.0;
        // Sample n is stamped start + n * 500 ms, so the last (n = 1199) lands 599.5 s in; the
        // last field swings 1100 to 1900 around 1500.
        report.torque.push_back({start.addMSecs(static_cast<qint64>(n) * kPollingIntervalMs),
                                 {(n * 37) & 0xFFFF, n & 1, 20 + n % 7, 25 + n % 5,
                                  1500 + static_cast<int>(400.0 * std::sin(seconds))}});
    }
    return report;
}

struct Timing {
    double median;
    double worst;
};

template <typename Work>
Timing timed(Work work) {
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        runs.push_back(msSince(clock));
    }
    std::sort(runs.begin(), runs.end());
    // With 7 sorted runs, index 3 is the fourth, the true median; back() is the slowest.
    return {runs[runs.size() / 2], runs.back()};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const ServiceReport report = tenMinuteReport();
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const QString html = folder.filePath(QStringLiteral("report.html"));

    int pages = 0;
    bool written = true;
    // Every run overwrites the same file, so pages comes from the last run, while written stays
    // false once any run fails.
    const Timing pdfTime = timed([&] {
        const ReportFileResult result = writeServiceReportPdf(report, pdf, QPageSize::A4);
        pages = result.pages;
        written = written && result.ok();
    });
    const Timing htmlTime =
        timed([&] { written = written && writeServiceReportHtml(report, html).ok(); });
    if (!written) {
        std::fprintf(stderr, "bench_report: a report could not be written\n");
        return 1;
    }

    std::printf(
        "bench_report: the service report of all 4 pages (102 fields) with %d torque samples = "
        "10 min of \"Continuous Get\", offscreen platform, %d runs each\n",
        kTenMinutes, kRuns);
    // Sizes are read after the last run and cut down to whole KiB, so 1500 bytes prints as 1.
    std::printf("%-14s median %7.1f ms, worst %7.1f ms | limit %.0f ms (%d A4 pages, %lld KiB)\n",
                "PDF", pdfTime.median, pdfTime.worst, kLimitMs, pages,
                QFileInfo(pdf).size() / 1024);
    std::printf("%-14s median %7.1f ms, worst %7.1f ms | limit %.0f ms (%lld KiB)\n", "HTML",
                htmlTime.median, htmlTime.worst, kLimitMs, QFileInfo(html).size() / 1024);
    return 0;
}
