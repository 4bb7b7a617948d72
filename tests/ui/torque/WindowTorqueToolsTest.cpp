// The main window's "Tools" menu and the torque chart it opens: present only where the program has
// the torque monitor; one top-level window beside the main one, which the main window can come in
// front of; fed by every sample the window shows, from the start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineSeries>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <QtTest/QTest>

#include "tests/support/WindowHarness.h"
#include "ui/torque/TorqueChart.h"
#include "ui/torque/TorqueChartDialog.h"
#include "ui/torque/TorqueFigures.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"

namespace ambrel::test {
namespace {

QStringList menuBarTexts(MainWindow& window) {
    QStringList texts;
    // As shown: without the mnemonic markers.
    for (QAction* action : window.menuBar()->actions())
        texts << QString(action->text()).remove('&');
    return texts;
}

TEST(WindowTorqueTools, onlyAProgramWithTheTorqueMonitorHasTheTorqueChart) {
    const struct {
        const BuildProfile& profile;
        QStringList menuBar;
    } programs[] = {
        {ambrelProfile(), {"File", "Edit", "Tools", "Help"}},
        {legacyProfile(), {"File", "Edit", "Tools", "Help"}},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(std::string(program.profile.programName));
        WindowHarness h(program.profile);
        EXPECT_EQ(menuBarTexts(h.window()), program.menuBar);
        EXPECT_EQ(h.probe().torqueTools() != nullptr, program.profile.hasTorqueMonitor);
    }
    WindowHarness h;
    const QList<QAction*> tools = h.probe().torqueTools()->menu()->actions();
    ASSERT_EQ(tools.size(), 4);
    EXPECT_EQ(QString(tools.front()->text()).remove('&'), "Torque Chart…");
}

// The chart windows open in the application.
qsizetype openChartWindows() {
    qsizetype count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<TorqueChartDialog*>(window) != nullptr;
    return count;
}

TEST(WindowTorqueTools, theChartIsOneTopLevelWindowThatTheMainWindowCanComeInFrontOf) {
    QPointer<TorqueChartDialog> chart;
    {
        WindowHarness h;
        TorqueTools& tools = *h.probe().torqueTools();
        EXPECT_EQ(tools.chartDialog(), nullptr) << "built when first opened";
        tools.chartAction()->trigger();
        chart = tools.chartDialog();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        EXPECT_EQ(chart->windowTitle(), "Torque Chart");
        EXPECT_FALSE(chart->isModal());
        // Neither a dialog nor a child of the main window: the window manager keeps such windows
        // above their parent.
        EXPECT_EQ(chart->windowType(), Qt::Window);
        EXPECT_EQ(chart->parentWidget(), nullptr);
        EXPECT_EQ(chart->windowHandle()->transientParent(), nullptr);
        EXPECT_TRUE(h.window().isEnabled()) << "the main window stays usable";

        chart->close();
        EXPECT_FALSE(chart->isVisible());
        tools.chartAction()->trigger();
        EXPECT_EQ(tools.chartDialog(), chart) << "the same window again";
        EXPECT_TRUE(chart->isVisible());
        chart->showMinimized();
        tools.chartAction()->trigger();
        EXPECT_FALSE(chart->isMinimized()) << "reopening brings it back";
        EXPECT_EQ(openChartWindows(), 1);
    }
    EXPECT_TRUE(chart.isNull()) << "it ends with the main window";
    EXPECT_EQ(openChartWindows(), 0);
}

TEST(WindowTorqueTools, samplesShownBeforeTheChartFirstOpensAreInIt) {
    WindowHarness h;
    emit h.window().torqueSampleReceived({300, 1, 20, 25, 1500});
    emit h.window().torqueSampleReceived({337, 0, 21, 26, 1600});
    TorqueTools& tools = *h.probe().torqueTools();
    EXPECT_EQ(tools.log().history().samples().size(), 2u);

    tools.openChart();
    const TorqueChartDialog& chart = *tools.chartDialog();
    EXPECT_EQ(chart.chart()->points(kTorqueVoltageIndex).size(), 2);
    EXPECT_EQ(chart.figures()->text(kTorqueVoltageIndex, TorqueFigures::Current), "1600");
    EXPECT_EQ(chart.figures()->text(0, TorqueFigures::Maximum), "337");

    emit h.window().torqueSampleReceived({374, 1, 22, 27, 1700});
    EXPECT_EQ(chart.chart()->points(kTorqueVoltageIndex).size(), 3);
    EXPECT_EQ(chart.figures()->text(kTorqueVoltageIndex, TorqueFigures::Mean), "1600.0");
}

}  // namespace
}  // namespace ambrel::test
