/*
 * Checks the about dialog's two labels and its lack of buttons, and that showing it again with the
 * main window active brings the one box back to the front without making it modal. Escape or close
 * only hides it: the object survives and can be shown again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "ui/about/AboutDialog.h"
#include "ui/common/ObjectNames.h"

namespace ambrel::test {
namespace {

// Counts the visible top-level AboutDialogs; each bool adds 0 or 1.
int visibleAboutBoxes() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<AboutDialog*>(widget) != nullptr && widget->isVisible();
    return count;
}

TEST(AboutBox, showsAnEmptyFirstLabelAboveTheCompanyName) {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About");
    const auto* blank = about.findChild<QLabel*>(objectName(NamedWidget::AboutBlankLabel));
    const auto* company = about.findChild<QLabel*>(objectName(NamedWidget::AboutCompanyLabel));
    ASSERT_NE(blank, nullptr);
    ASSERT_NE(company, nullptr);
    EXPECT_TRUE(blank->text().isEmpty());
    EXPECT_EQ(company->text(), "Kelvor Motor");
    EXPECT_GT(company->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_TRUE(about.findChildren<QAbstractButton*>().isEmpty());
}

TEST(AboutBox, helpTwiceGivesOneBoxInFrontOfTheMainWindow) {
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    // Activation goes through the platform asynchronously, so each change of active window is
    // awaited for up to 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mainWindow; }, 5000));

    // Declared after mainWindow, so it is destroyed first and its parent does not delete it a
    // second time.
    AboutDialog about(&mainWindow);
    EXPECT_TRUE(about.isHidden());
    about.showInFront();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }, 5000));

    // Activating the main window first makes the second showInFront bring the box back to the
    // front, rather than find it active already.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mainWindow; }, 5000));
    about.showInFront();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }, 5000));
    EXPECT_EQ(visibleAboutBoxes(), 1);
    EXPECT_FALSE(about.isModal());
}

TEST(AboutBox, escapeHidesTheBox) {
    AboutDialog about;
    about.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutBox, closingOnlyHidesAndHelpShowsItAgain) {
    // The QPointer would become null if closing deleted the dialog, so isNull shows that close
    // only hid it.
    QPointer<AboutDialog> about = new AboutDialog;
    about->showInFront();
    ASSERT_TRUE(about->close());
    ASSERT_FALSE(about.isNull());
    EXPECT_TRUE(about->isHidden());
    about->showInFront();
    EXPECT_TRUE(about->isVisible());
    // It has no parent, so it is deleted here by hand.
    delete about;
}

}  // namespace
}  // namespace ambrel::test
