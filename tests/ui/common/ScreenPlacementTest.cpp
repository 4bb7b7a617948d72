// Where the windows open on a laptop's screen: the main window and every dialog wholly on the
// screen's free area with room for a title bar, and the field help beside the pages rather than
// over their command buttons. The tests run on offscreen screens of 1366x768, of 1366x720 (less a
// desktop panel) and of 1366x768 at 1.5 times the scale; an offscreen window has no frame, so
// the room for one is counted here.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>

#include "tests/support/MenuWalk.h"
#include "tests/support/ScaledApplicationFont.h"
#include "tests/support/WindowHarness.h"
#include "ui/common/WindowPlacement.h"
#include "ui/window/PageBuilder.h"

namespace ambrel::test {
namespace {

// The least room a window manager's frame takes: a title bar and thin borders.
constexpr QMargins kLeastFrame(1, 24, 1, 1);

QRect freeArea() { return QApplication::primaryScreen()->availableGeometry(); }

void settle(QWidget& window) {
    QApplication::processEvents();
    if (window.layout()) window.layout()->activate();
    QApplication::processEvents();
}

// The window with the least frame it can have: inside the screen's free area.
void expectFramedOnScreen(const QWidget& window) {
    const QRect framed = window.geometry() + kLeastFrame;
    EXPECT_TRUE(freeArea().contains(framed))
        << "window " << window.x() << "," << window.y() << " " << window.width() << "x"
        << window.height() << " on a free area of " << freeArea().width() << "x"
        << freeArea().height();
}

TEST(WindowPlacement, aWindowAndItsFrameGoInsideTheFreeArea) {
    const struct {
        const char* what;
        QRect available;
        QSize wanted;
        QMargins frame;
        QRect placed;
    } cases[] = {
        {"too tall", {0, 0, 1366, 768}, {798, 767}, {1, 20, 1, 1}, {284, 20, 798, 747}},
        {"below a top panel", {0, 48, 1366, 720}, {798, 767}, {4, 40, 4, 4}, {284, 88, 798, 676}},
        {"with room to spare", {0, 0, 1366, 768}, {600, 400}, {4, 40, 4, 4}, {383, 202, 600, 400}},
        {"wider than the screen", {0, 0, 800, 600}, {1000, 500}, {4, 40, 4, 4}, {4, 68, 792, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = placedWithin(c.available, c.wanted, c.frame);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.available.contains(placed + c.frame));
    }
}

TEST(WindowPlacement, theFrameAllowanceHasRoomForATitleBarAndGrowsWithTheFont) {
    QWidget window;
    const QMargins normal = frameMarginsOf(window);
    EXPECT_GE(normal.top(), kLeastFrame.top());
    QFont large = window.font();
    large.setPointSizeF(large.pointSizeF() * 3);
    window.setFont(large);
    EXPECT_GT(frameMarginsOf(window).top(), normal.top());
}

TEST(MainWindowPlacement, theWholeWindowWithItsTitleBarIsOnTheScreenAndThePagesOnlyScrollDown) {
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        SCOPED_TRACE(std::string(profile->programName));
        WindowHarness h(*profile);
        MainWindow& w = h.window();
        settle(w);
        expectFramedOnScreen(w);
        auto* pages = h.named<QScrollArea>(NamedWidget::PageScrollArea);
        ASSERT_NE(pages, nullptr);
        // Where the screen is high enough, the window shows the whole pages; where it is not,
        // the window takes all the height the screen has but a title bar's.
        EXPECT_GE(w.height(), std::min(w.sizeHint().height(), freeArea().height() - 64));
        if (freeArea().width() >= 1366) {
            EXPECT_FALSE(pages->horizontalScrollBar()->isVisible());
        }
    }
}

// Wholly in sight: nothing of the button is cut off by the window or a scroll area around it.
void expectWhollyShown(QWidget* button) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
        << button->objectName().toStdString() << " shows "
        << button->visibleRegion().boundingRect().height() << " of " << button->height()
        << " pixels";
}

TEST(MainWindowPlacement, everyPagesCommandButtonsStayInSightWithTheFindFieldOpenOrNot) {
    for (const BuildProfile* profile : {&ambrelProfile(), &legacyProfile()}) {
        SCOPED_TRACE(std::string(profile->programName));
        WindowHarness h(*profile);
        MainWindow& w = h.window();
        settle(w);
        auto* notebook = h.named<QTabWidget>(NamedWidget::Notebook);
        ASSERT_NE(notebook, nullptr);
        const auto expectButtonsShown = [&] {
            for (int tab = 0; tab < notebook->count(); ++tab) {
                notebook->setCurrentIndex(tab);
                settle(w);
                const Page page = profile->pages[std::size_t(tab)];
                SCOPED_TRACE(std::string(pageTitle(page)));
                expectWhollyShown(h.button(pageCommands(page).read));
                expectWhollyShown(h.button(pageCommands(page).write));
                if (page == Page::Torque) {
                    expectWhollyShown(h.button(Command::GetTorque));
                    expectWhollyShown(h.button(Command::ContinuousGet));
                }
                expectWhollyShown(h.button(Command::ReadFlash));
                expectWhollyShown(h.button(Command::WriteFlash));
            }
        };
        expectButtonsShown();

        // The search field takes no height from the pages.
        const int pagesHeight = w.centralWidget()->height();
        h.named<QAction>(NamedWidget::FindFieldAction)->trigger();
        settle(w);
        ASSERT_TRUE(h.named<QWidget>(NamedWidget::FindFieldEntry)->isVisible());
        EXPECT_EQ(w.centralWidget()->height(), pagesHeight);
        expectButtonsShown();
    }
}

// The buttons that must stay in sight: their whole width inside the pages' visible part.
void expectInSight(QScrollArea& pages, QWidget* button) {
    ASSERT_NE(button, nullptr);
    const QPoint left = button->mapTo(pages.viewport(), QPoint(0, 0));
    EXPECT_GE(left.x(), 0) << button->objectName().toStdString();
    EXPECT_LE(left.x() + button->width(), pages.viewport()->width())
        << button->objectName().toStdString();
}

TEST(FieldHelpPlacement, theWindowWidensForTheDockAndTheCommandButtonsStayInSight) {
    if (freeArea().width() < 1366) GTEST_SKIP() << "needs a screen 1366 pixels wide";
    WindowHarness h;
    MainWindow& w = h.window();
    settle(w);
    const int width = w.width();
    auto* pages = h.named<QScrollArea>(NamedWidget::PageScrollArea);
    auto* help = h.named<QAction>(NamedWidget::FieldHelpAction);
    ASSERT_NE(help, nullptr);

    help->trigger();
    settle(w);
    auto* dock = h.named<QDockWidget>(NamedWidget::FieldHelpDock);
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isVisible());
    EXPECT_GE(w.width(), width + dock->width());
    expectFramedOnScreen(w);
    EXPECT_FALSE(pages->horizontalScrollBar()->isVisible());
    for (const Command command : {Command::Connect, Command::ReadFlash, Command::WriteFlash,
                                  Command::ReadBasic, Command::WriteBasic})
        expectInSight(*pages, h.button(command));

    // F1 again closes the dock, and the window takes back its width.
    help->trigger();
    settle(w);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(w.width(), width);
}

TEST(FieldHelpPlacement, withoutRoomBesideThePagesTheHelpFloatsAtTheScreensEdge) {
    WindowHarness h;
    MainWindow& w = h.window();
    h.named<QTabWidget>(NamedWidget::Notebook)->setCurrentIndex(0);
    settle(w);
    const int width = w.width();
    h.named<QAction>(NamedWidget::FieldHelpAction)->trigger();
    settle(w);
    auto* dock = h.named<QDockWidget>(NamedWidget::FieldHelpDock);
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->isVisible());
    // Beside the pages where the screen has room for both, else over the window's right part.
    EXPECT_EQ(dock->isFloating(), freeArea().width() < 1366);
    if (dock->isFloating()) {
        EXPECT_EQ(w.width(), width);
        EXPECT_TRUE(freeArea().contains(dock->geometry() + kLeastFrame));
    }
    expectFramedOnScreen(w);
    EXPECT_FALSE(
        h.named<QScrollArea>(NamedWidget::PageScrollArea)->horizontalScrollBar()->isVisible());
    for (const Command command : {Command::Connect, Command::ReadFlash, Command::WriteFlash,
                                  Command::ReadBasic, Command::WriteBasic})
        expectWhollyShown(h.button(command));
}

TEST(DialogPlacement, everyDialogTheMenusOpenFitsTheScreenWithItsFrame) {
    QStandardPaths::setTestModeEnabled(true);
    for (const double factor : {1.0, 1.5}) {
        SCOPED_TRACE(::testing::Message() << "font x" << factor);
        const ScaledApplicationFont font(factor);
        WindowHarness h;
        triggerEveryItem(h.window().menuBar()->actions());
        QApplication::processEvents();
        QStringList seen;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible()) continue;
            SCOPED_TRACE(dialog->objectName().toStdString());
            seen << dialog->objectName();
            settle(*dialog);
            const QSize least(kLeastFrame.left() + kLeastFrame.right(),
                              kLeastFrame.top() + kLeastFrame.bottom());
            EXPECT_LE(dialog->width() + least.width(), freeArea().width());
            EXPECT_LE(dialog->height() + least.height(), freeArea().height());
        }
        EXPECT_TRUE(seen.contains(objectName(NamedWidget::ServiceReportDialog)))
            << seen.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace ambrel::test
