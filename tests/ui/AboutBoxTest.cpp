/*
 * Tests the about box TForm3: its two labels, a larger second-label font and no buttons. It checks
 * that showInFront makes a single non-modal box the active window every time it is called, even
 * after the parent is reactivated. It also checks that closing only hides the box, so it can be
 * shown again. Activation goes through the window system, so each change is awaited with
 * QTest::qWaitFor for up to five seconds.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "TForm3.h"

namespace ambrel {
namespace {

// Each visible TForm3 among the top-level widgets adds the bool's 0 or 1 to the count.
int visibleAboutBoxes() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<TForm3*>(widget) != nullptr && widget->isVisible();
    return count;
}

TEST(AboutBox, showsAnEmptyFirstLabelAboveTheCompanyName) {
    TForm3 about;
    EXPECT_EQ(about.windowTitle(), "About");
    const auto* label1 = about.findChild<QLabel*>("Label1");
    const auto* label2 = about.findChild<QLabel*>("Label2");
    ASSERT_NE(label1, nullptr);
    ASSERT_NE(label2, nullptr);
    EXPECT_TRUE(label1->text().isEmpty());
    EXPECT_EQ(label2->text(), "Kelvor Motor");
    EXPECT_GT(label2->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_TRUE(about.findChildren<QAbstractButton*>().isEmpty());
}

TEST(AboutBox, helpTwiceGivesOneBoxInFrontOfTheMainWindow) {
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mainWindow; }, 5000));

    TForm3 about(&mainWindow);
    EXPECT_TRUE(about.isHidden());
    about.showInFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }, 5000));

    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mainWindow; }, 5000));
    about.showInFront();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }, 5000));
    EXPECT_EQ(visibleAboutBoxes(), 1);
    EXPECT_FALSE(about.isModal());
}

TEST(AboutBox, closingOnlyHidesAndHelpShowsItAgain) {
    // The QPointer becomes null if the widget is deleted, so a non-null pointer after close()
    // shows the box survived. The test deletes the box itself at the end.
    QPointer<TForm3> about = new TForm3;
    about->showInFront();
    ASSERT_TRUE(about->close());
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isHidden());
    about->showInFront();
    EXPECT_TRUE(about->isVisible());
    delete about;
}

}  // namespace
}  // namespace ambrel
