// The main window's "Tools" menu and the torque chart it opens: present only where the program has
// the torque monitor; one non-modal dialog of the main window; fed by every sample the window
// shows, from the start.
#include <gtest/gtest.h>

#include <QLineSeries>
#include <QMenuBar>
#include <QWindow>
#include <QtTest/QTest>

#include "TorqueChart.h"
#include "TorqueChartDialog.h"
#include "TorqueFigures.h"
#include "TorqueLog.h"
#include "TorqueTools.h"
#include "WindowHarness.h"

namespace ambrel::test {
namespace {

// Removes '&', so an entry with a mnemonic marker, such as "&Tools", compares as "Tools".
QStringList menuBarTexts(MainWindow& window) {
    QStringList texts;
    // As shown: without the mnemonic markers.
    for (QAction* action : window.menuBar()->actions())
        texts << QString(action->text()).remove('&');
    return texts;
}

// A window built from a profile with the torque monitor has Tools between File and Help and a
// non-null torqueTools; the legacy profile has neither.
TEST(WindowTorqueTools, onlyAProgramWithTheTorqueMonitorHasTheToolsMenu) {
    const struct {
        const BuildProfile& profile;
        QStringList menuBar;
    } programs[] = {
        {ambrelProfile(), {"File", "Tools", "Help"}},
        {legacyProfile(), {"File", "Help"}},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(std::string(program.profile.programName));
        WindowHarness h(program.profile);
        EXPECT_EQ(menuBarTexts(h.window()), program.menuBar);
        EXPECT_EQ(h.window().torqueTools() != nullptr, program.profile.hasTorqueMonitor);
    }
    // The harness uses the default profile, which has the Tools menu; that menu holds exactly one
    // action.
    WindowHarness h;
    const QList<QAction*> tools = h.window().torqueTools()->menu()->actions();
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(QString(tools.front()->text()).remove('&'), "Torque Chart…");
}

// The dialog is built on first use, owned by the main window and kept in front of it as its
// transient child; closing only hides it, and every later trigger shows that same object.
TEST(WindowTorqueTools, theChartIsOneNonModalDialogOfTheMainWindowBroughtToTheFront) {
    WindowHarness h;
    TorqueTools& tools = *h.window().torqueTools();
    EXPECT_EQ(tools.chartDialog(), nullptr) << "built when first opened";
    tools.chartAction()->trigger();
    TorqueChartDialog* chart = tools.chartDialog();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    EXPECT_EQ(chart->windowTitle(), "Torque Chart");
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->parentWidget(), &h.window());
    EXPECT_EQ(chart->windowHandle()->transientParent(), h.window().windowHandle());
    EXPECT_TRUE(h.window().isEnabled()) << "the main window stays usable";

    chart->close();
    EXPECT_FALSE(chart->isVisible());
    tools.chartAction()->trigger();
    EXPECT_EQ(tools.chartDialog(), chart) << "the same window again";
    EXPECT_TRUE(chart->isVisible());
    tools.chartAction()->trigger();
    // Counting children by type also catches a second dialog that chartDialog() would not return.
    EXPECT_EQ(h.window().findChildren<TorqueChartDialog*>().size(), 1);
}

// Samples the window emits before the chart exists go into the tools' log, so a chart opened later
// shows them: the first field's maximum of 300 and 337 is 337.
TEST(WindowTorqueTools, samplesShownBeforeTheChartFirstOpensAreInIt) {
    WindowHarness h;
    emit h.window().torqueSampleReceived({300, 1, 20, 25, 1500});
    emit h.window().torqueSampleReceived({337, 0, 21, 26, 1600});
    TorqueTools& tools = *h.window().torqueTools();
    EXPECT_EQ(tools.log().history().samples().size(), 2u);

    tools.openChart();
    const TorqueChartDialog& chart = *tools.chartDialog();
    EXPECT_EQ(chart.chart()->series(kTorqueVoltageIndex)->count(), 2);
    EXPECT_EQ(chart.figures()->text(kTorqueVoltageIndex, TorqueFigures::Current), "1600");
    EXPECT_EQ(chart.figures()->text(0, TorqueFigures::Maximum), "337");

    // The open chart is fed live: the fifth fields 1500, 1600 and 1700 give three points and a
    // mean of 1600.0.
    emit h.window().torqueSampleReceived({374, 1, 22, 27, 1700});
    EXPECT_EQ(chart.chart()->series(kTorqueVoltageIndex)->count(), 3);
    EXPECT_EQ(chart.figures()->text(kTorqueVoltageIndex, TorqueFigures::Mean), "1600.0");
}

}  // namespace
}  // namespace ambrel::test
