// Start-up of the Ambrel window next to a plain Qt window of the same size: the time from process
// start to the window mapped, to its first paint and to its being ready for use, the processor
// time the process used until then, and the peak memory, each the median (and the best) of several
// starts. Every start is a fresh process (this program run again with --child for the Ambrel
// window, bench_startup_reference for the other, a program that links Qt Widgets alone), the two
// kinds alternating, so that neither inherits warm caches or a grown heap from the other.
//
// The reference window is a QMainWindow with as many menus and menu entries and, tab by tab and in
// the panel beside the tabs, as many entries, lists (editable or not, with as many items), buttons,
// labels and group boxes as the Ambrel window has; those counts are taken from a built Ambrel
// window at the start of the run, never written down here.
//
// Runs under X: on $DISPLAY when set, else on a virtual display of xvfb-run when it is installed,
// else on Qt's offscreen platform (printed with the figures). --offscreen chooses the latter.
//
//   bench_startup [--starts N] [--offscreen]

#include <time.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "bench/StartupChild.h"
#include "protocol/Profiles.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;

namespace {

constexpr int kDefaultStarts = 15;
constexpr double kGoalRatio = 1.0;
constexpr double kGoalExtraMiB = 4.0;
constexpr char kUnderXvfb[] = "AMBREL_BENCH_UNDER_XVFB";

// The menu bar's items with the number of entries under each (0 for an item without a menu), then
// the tab titles with their census, then the panel's, one per line: "menu<TAB>title<TAB>entries",
// "tab<TAB>title<TAB>counts", "panel<TAB>-<TAB>counts".
int printCensus() {
    MainWindow window(ambrelProfile());
    for (const QAction* item : window.menuBar()->actions())
        std::printf("menu\t%s\t%lld\n", qPrintable(item->text()),
                    item->menu() ? static_cast<long long>(item->menu()->actions().size()) : 0LL);
    const auto* notebook = window.findChild<QTabWidget*>();
    if (!notebook) return 1;
    for (int i = 0; i < notebook->count(); ++i)
        std::printf("tab\t%s\t%s\n", qPrintable(notebook->tabText(i)),
                    qPrintable(bench::countControls(notebook->widget(i), {}).toText()));
    std::printf("panel\t-\t%s\n",
                qPrintable(bench::countControls(window.centralWidget(), {notebook}).toText()));
    return 0;
}

// The Ambrel window's start; ready once its port list is filled, which it leaves until after
// the first paint.
int runAmbrelStart(int argc, char* argv[], qint64 startNs) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    MainWindow window(ambrelProfile());
    return bench::runStart(app, startNs, window,
                           [&window] { return WindowProbe(window).portsListed(); });
}

struct Start {
    double mappedMs = 0;
    double paintedMs = 0;
    double readyMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    QString platform;
};

QString childPlatform(bool offscreen) {
    if (offscreen) return QStringLiteral("offscreen");
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen")
                                                  : QStringLiteral("xcb");
}

std::optional<Start> startOnce(const QString& program, const QString& kind, const QString& platform,
                               const QString& censusFile) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(env);
    const qint64 startNs = bench::monotonicNs();
    // The reference is a program of its own that links Qt Widgets and nothing else, so that
    // every library the Ambrel window loads counts against it.
    if (kind == QLatin1String("ambrel"))
        child.start(program, {QStringLiteral("--child"), QString::number(startNs)});
    else
        child.start(QStringLiteral(AMBREL_BENCH_REFERENCE), {QString::number(startNs), censusFile});
    // What a start says on its error channel is shown only when it fails.
    if (!child.waitForFinished(60'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fputs(child.readAllStandardError().constData(), stderr);
        return std::nullopt;
    }
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 7 && f[0] == "result")
            return Start{f[1].toDouble(), f[2].toDouble(), f[3].toDouble(),
                         f[4].toDouble(), f[5].toLong(),   QString::fromLatin1(f[6])};
    }
    return std::nullopt;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int argc, char* argv[], int starts, bool offscreen) {
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const QString platform = childPlatform(offscreen);

    QProcess census;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    census.setProcessEnvironment(env);
    census.start(program, {QStringLiteral("--census")});
    if (!census.waitForFinished(60'000) || census.exitStatus() != QProcess::NormalExit ||
        census.exitCode() != 0) {
        std::fputs(census.readAllStandardError().constData(), stderr);
        std::fprintf(stderr, "bench_startup: could not count the Ambrel window's controls\n");
        return 1;
    }
    const QByteArray censusText = census.readAllStandardOutput();
    const QString censusFile =
        QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
        QStringLiteral("/bench_startup_census_%1.txt").arg(QCoreApplication::applicationPid());
    {
        QFile out(censusFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(censusText) != censusText.size()) {
            std::fprintf(stderr, "bench_startup: cannot write %s\n", qPrintable(censusFile));
            return 1;
        }
    }

    std::map<QString, std::vector<Start>> results;
    const QString kinds[] = {QStringLiteral("ambrel"), QStringLiteral("reference")};
    for (int round = 0; round < starts; ++round) {
        // Alternating which kind goes first, so that neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const QString& kind = kinds[(round + k) % 2];
            const std::optional<Start> start = startOnce(program, kind, platform, censusFile);
            if (!start) {
                std::fprintf(stderr, "bench_startup: a start of the %s window failed\n",
                             qPrintable(kind));
                QFile::remove(censusFile);
                return 1;
            }
            results[kind].push_back(*start);
        }
    }
    QFile::remove(censusFile);

    auto medianOf = [&](const QString& kind, auto member) {
        std::vector<double> values;
        for (const Start& s : results[kind]) values.push_back(double(s.*member));
        return median(values);
    };
    const QString shownPlatform = results[kinds[0]].front().platform;
    const bool underXvfb = qEnvironmentVariableIsSet(kUnderXvfb);
    std::printf(
        "bench_startup: %d starts of each window, alternating, each in a fresh process, on the %s "
        "platform%s\n",
        starts, qPrintable(shownPlatform),
        underXvfb                                     ? " (a virtual display of xvfb-run)"
        : shownPlatform == QLatin1String("offscreen") ? " (no X display: Qt's offscreen platform)"
                                                      : "");
    std::printf("reference: a QMainWindow with as many menus and, per tab and panel:\n");
    for (const QByteArray& line : censusText.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 3 || f[0] == "menu") continue;
        const bench::Census c = bench::Census::fromText(QString::fromLatin1(f[2]));
        std::printf(
            "  %-16s %3d entries, %2d lists (%d editable, %3d items), %2d buttons, %3d labels, "
            "%d group boxes\n",
            f[0] == "tab" ? f[1].constData() : "(panel)", c.entries, c.lists, c.editableLists,
            c.listItems, c.buttons, c.labels, c.groups);
    }
    auto bestOf = [&](const QString& kind, auto member) {
        double best = double(results[kind].front().*member);
        for (const Start& s : results[kind]) best = std::min(best, double(s.*member));
        return best;
    };
    std::printf("%-10s %20s %20s %10s %20s %10s\n", "", "mapped (ms)", "first paint (ms)",
                "ready (ms)", "CPU to ready (ms)", "VmHWM");
    std::printf("%-10s %9s %10s %9s %10s %10s %9s %10s %10s\n", "", "median", "best", "median",
                "best", "median", "median", "best", "(MiB)");
    for (const QString& kind : kinds)
        std::printf("%-10s %9.1f %10.1f %9.1f %10.1f %10.1f %9.1f %10.1f %10.1f\n",
                    qPrintable(kind), medianOf(kind, &Start::mappedMs),
                    bestOf(kind, &Start::mappedMs), medianOf(kind, &Start::paintedMs),
                    bestOf(kind, &Start::paintedMs), medianOf(kind, &Start::readyMs),
                    medianOf(kind, &Start::cpuMs), bestOf(kind, &Start::cpuMs),
                    medianOf(kind, &Start::peakKiB) / 1024.0);

    auto ratio = [&](auto of, auto member) { return of(kinds[0], member) / of(kinds[1], member); };
    const double extraMiB =
        (medianOf(kinds[0], &Start::peakKiB) - medianOf(kinds[1], &Start::peakKiB)) / 1024.0;
    std::printf(
        "Ambrel / reference, medians: mapped %.2fx, first paint %.2fx, ready %.2fx, CPU %.2fx "
        "(best starts: %.2fx, %.2fx, CPU %.2fx); goal %.1fx or less\n",
        ratio(medianOf, &Start::mappedMs), ratio(medianOf, &Start::paintedMs),
        ratio(medianOf, &Start::readyMs), ratio(medianOf, &Start::cpuMs),
        ratio(bestOf, &Start::mappedMs), ratio(bestOf, &Start::paintedMs),
        ratio(bestOf, &Start::cpuMs), kGoalRatio);
    std::printf("Ambrel - reference, peak memory: %+.1f MiB; goal at most %.0f MiB more\n",
                extraMiB, kGoalExtraMiB);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const qint64 startNs = QByteArray(argv[2]).toLongLong();
        int childArgc = 1;
        return runAmbrelStart(childArgc, argv, startNs);
    }
    if (argc >= 2 && QByteArray(argv[1]) == "--census") {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        return printCensus();
    }

    int starts = kDefaultStarts;
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--starts" && i + 1 < argc)
            starts = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--offscreen")
            offscreen = true;
        else {
            std::fprintf(stderr, "usage: bench_startup [--starts N] [--offscreen]\n");
            return 2;
        }
    }

    // No display of our own: the whole run moves to one virtual display, started once, so that
    // no start pays for starting a display server.
    if (!offscreen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        !qEnvironmentVariableIsSet(kUnderXvfb)) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (!xvfbRun.isEmpty()) {
            qputenv(kUnderXvfb, "1");
            QStringList args{QStringLiteral("-a"), QStringLiteral("-s"),
                             QStringLiteral("-screen 0 1280x1024x24")};
            for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
            args[3] = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(xvfbRun, args);
            if (run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit)
                return run.exitCode();
            std::fprintf(stderr, "bench_startup: xvfb-run failed; on the offscreen platform\n");
            qunsetenv(kUnderXvfb);
        }
    }
    return runParent(argc, argv, starts, offscreen);
}
