// One keystroke in a page entry: the time from the key event to the field's mark shown or gone,
// and how many field values are read out of the widgets for it and for one page "Write", and how
// many times that Write reads the page values from the ParameterModel.
//
// The entry has the keyboard focus (so the field help describes the fields, as it does for a
// technician typing) and the controller has reported its value, so every keystroke turns the
// mark on or off: a digit typed makes the field differ, Backspace makes it equal again.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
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
#include "ui/window/FieldMarks.h"
#include "ui/window/MainWindow.h"
#include "ui/window/PageFields.h"
#include "ui/window/RightPanel.h"
#include "ui/window/WindowProbe.h"

using namespace ambrel;
using namespace ambrel::bench;
using namespace std::chrono_literals;

namespace {

constexpr int kKeystrokes = 2000;

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);

    auto recorder = std::make_unique<test::RecordingBoxes>();
    test::RecordingBoxes& boxes = *recorder;
    MainWindow window(ambrelProfile(), std::move(recorder));
    const WindowProbe probe(window);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) ||
        !test::waitFor([&] { return probe.portsListed(); }, 10s)) {
        std::fprintf(stderr, "bench_keystroke: the window was not shown\n");
        return 1;
    }
    test::SimOnPty sim;
    if (const std::string error = sim.start(); !error.empty()) {
        std::fprintf(stderr, "bench_keystroke: virtual controller: %s\n", error.c_str());
        return 1;
    }
    probe.rightPanel()->portList()->setEditText(sim.devicePath());
    if (timeConnect(window) < 0 || timeChain(window, boxes, Command::ReadFlash,
                                             QStringLiteral("Read Flash successfully.")) < 0) {
        std::fprintf(stderr, "bench_keystroke: no identity or no Read Flash\n");
        return 1;
    }

    const ParameterField& field = *findField(Page::Basic, "LC");
    auto* entry = qobject_cast<QLineEdit*>(probe.fields().widget(field));
    probe.showPage(Page::Basic);
    entry->setFocus(Qt::OtherFocusReason);
    entry->end(false);
    test::runEventLoopFor(100ms);

    // The floor: the same keystrokes into a plain entry on the same page that nothing listens to,
    // which is what Qt itself takes for a key event and an edit.
    std::vector<double> floorRuns;
    {
        auto* plain = new QLineEdit(QStringLiteral("20"), entry->parentWidget());
        plain->show();
        plain->setFocus(Qt::OtherFocusReason);
        plain->end(false);
        test::runEventLoopFor(100ms);
        for (int i = 0; i < kKeystrokes; ++i) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(plain, i % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
            floorRuns.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e3);
        }
        delete plain;
        entry->setFocus(Qt::OtherFocusReason);
        entry->end(false);
        test::runEventLoopFor(100ms);
    }

    std::vector<double> runs;
    long reads = 0;
    int wrongMarks = 0;
    for (int i = 0; i < kKeystrokes; ++i) {
        const bool typing = i % 2 == 0;
        const long readsBefore = probe.fields().widgetReads();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(entry, typing ? Qt::Key_5 : Qt::Key_Backspace);
        const bool marked = probe.marks().isMarked(field);
        runs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e3);
        reads += probe.fields().widgetReads() - readsBefore;
        if (marked != typing) ++wrongMarks;
    }
    if (wrongMarks > 0) {
        std::fprintf(stderr, "bench_keystroke: %d keystrokes left the wrong mark\n", wrongMarks);
        return 1;
    }

    // The same field with its mark on all along: a digit typed and taken back again, so that no
    // mark changes and only the value's way through the model is left.
    QTest::keyClick(entry, Qt::Key_5);
    std::vector<double> steadyRuns;
    for (int i = 0; i < kKeystrokes; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(entry, i % 2 == 0 ? Qt::Key_7 : Qt::Key_Backspace);
        steadyRuns.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e3);
    }
    QTest::keyClick(entry, Qt::Key_Backspace);

    boxes.clear();
    const long readsBeforeWrite = probe.fields().widgetReads();
    const long setReadsBeforeWrite = probe.model().setReads();
    QTest::mouseClick(probe.button(Command::WriteBasic), Qt::LeftButton);
    const long writeReads = probe.fields().widgetReads() - readsBeforeWrite;
    const long writeSetReads = probe.model().setReads() - setReadsBeforeWrite;
    if (!test::waitFor([&] { return boxes.count() > 0; }, 10s)) {
        std::fprintf(stderr, "bench_keystroke: the page Write did not end\n");
        return 1;
    }

    const Spread spread = spreadOf(runs);
    double total = 0;
    for (double run : runs) total += run;
    std::printf(
        "bench_keystroke: %d keystrokes in \"Limited Current(A):\", each turning its mark on "
        "or off\n",
        kKeystrokes);
    std::printf("%-12s best %8.1f us  median %8.1f us  mean %8.1f us  worst %8.1f us\n",
                "keystroke", spread.best, spread.median, total / kKeystrokes, spread.worst);
    const Spread steady = spreadOf(steadyRuns);
    std::printf("%-12s best %8.1f us  median %8.1f us  (the mark stays as it is)\n", "steady",
                steady.best, steady.median);
    const Spread floor = spreadOf(floorRuns);
    std::printf("%-12s best %8.1f us  median %8.1f us  (a plain entry nothing listens to)\n",
                "floor", floor.best, floor.median);
    std::printf("%-12s %8.1f field values read from widgets per keystroke\n", "reads",
                static_cast<double>(reads) / kKeystrokes);
    std::printf("%-12s %8ld field values read from widgets for one page Write (\"%s\")\n",
                "write reads", writeReads, qPrintable(boxes.texts().join(QStringLiteral(" | "))));
    std::printf("%-12s %8ld reads of the page values from their owner for that Write\n",
                "value reads", writeSetReads);
    return 0;
}
