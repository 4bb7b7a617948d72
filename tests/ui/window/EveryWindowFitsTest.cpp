// Every window of both programs fits a 1366x720 screen (a 1366x768 screen less a desktop panel),
// with the desktop's font and with a larger one. The tests run on an offscreen screen of that size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>

#include "tests/support/MenuWalk.h"
#include "tests/support/ScaledApplicationFont.h"
#include "tests/support/WindowHarness.h"
#include "ui/parameterfiles/DifferencesDialog.h"

namespace ambrel::test {
namespace {

constexpr QSize kUsableScreen(1366, 720);
// What a window's frame takes of the screen's height.
constexpr int kTitleBar = 40;

// The smallest size the window's layout lets it have.
QSize minimumOf(QWidget& window) {
    if (window.layout()) window.layout()->activate();
    return window.minimumSizeHint().expandedTo(window.minimumSize());
}

void expectFits(QWidget& window) {
    const QSize minimum = minimumOf(window);
    EXPECT_LE(minimum.width(), kUsableScreen.width());
    EXPECT_LE(minimum.height(), kUsableScreen.height() - kTitleBar);
}

struct Program {
    const BuildProfile& profile;
    // The windows the menus open, by objectName.
    std::vector<NamedWidget> windows;
};

TEST(EveryWindow, fitsA1366x720ScreenWithTheDesktopsFontAndLargerOnes) {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry().size(), kUsableScreen)
        << "run with the screen of screen-1366x720.json";
    const std::vector<NamedWidget> shared{
        NamedWidget::MainWindow,          NamedWidget::AboutDialog,
        NamedWidget::SaveDialog,          NamedWidget::LoadDialog,
        NamedWidget::RestoreBackupDialog, NamedWidget::ConnectionCheckDialog,
        NamedWidget::FieldHelpDock,
    };
    std::vector<NamedWidget> withChart = shared;
    withChart.push_back(NamedWidget::TorqueChartDialog);
    const Program programs[] = {{ambrelProfile(), withChart}, {legacyProfile(), shared}};

    for (const double factor : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "font x" << factor);
        const ScaledApplicationFont font(factor);
        for (const Program& program : programs) {
            SCOPED_TRACE(std::string(program.profile.programName));
            WindowHarness h(program.profile);
            triggerEveryItem(h.window().menuBar()->actions());
            QApplication::processEvents();
            for (const NamedWidget name : program.windows) {
                const QString objectName = ambrel::objectName(name);
                SCOPED_TRACE(objectName.toStdString());
                QWidget* window = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->objectName() == objectName)
                        window = top;
                    else if (!window)
                        window = top->findChild<QWidget*>(objectName);
                }
                ASSERT_NE(window, nullptr);
                if (auto* dock = qobject_cast<QDockWidget*>(window)) dock->setFloating(true);
                expectFits(*window);
            }
        }
        SCOPED_TRACE("Differences");
        DifferencesDialog differences;
        differences.show();
        expectFits(differences);
    }
}

}  // namespace
}  // namespace ambrel::test
