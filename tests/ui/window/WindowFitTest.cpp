// The window as a technician meets it: nothing in it moves while "Continuous Get" blinks or a
// mark appears, marks stay readable in a dark palette, texts too long for their room are cut
// short instead of clipped or widening the window, it fits a 1366x720 screen, the status line
// confirms what was done, and the keyboard reaches the menus and the dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>

#include "protocol/PageCommands.h"
#include "tests/support/WindowHarness.h"
#include "ui/about/AboutDialog.h"
#include "ui/common/ElidedLabel.h"
#include "ui/parameterfiles/ClassicLoadWindow.h"
#include "ui/parameterfiles/ClassicSaveWindow.h"
#include "ui/window/FieldMarks.h"
#include "ui/window/LinkStatusBar.h"

namespace ambrel::test {
namespace {

// Runs the test body under another application style and font, and restores both after.
class StyleAndFont {
public:
    // Keeps the current style's name and font so the destructor can put them back.
    StyleAndFont(const QString& style, int pointSize)
        : m_style(QApplication::style()->name()), m_font(QApplication::font()) {
        QApplication::setStyle(QStyleFactory::create(style));
        QFont font = m_font;
        // A size of 0 or less keeps the application's point size and changes only the style.
        if (pointSize > 0) font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    // A local in each loop pass, declared before the harness, so the window is destroyed before
    // the style and font are restored for the next pass.
    ~StyleAndFont() {
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setFont(m_font);
    }

private:
    // Only the name is kept; restoring builds a new style object from it.
    QString m_style;
    QFont m_font;
};

// The first pass handles pending events, activating the layout then places the widgets, and the
// second pass handles the events that placing them posted. Geometry read after this is final.
void settle(QWidget& window) {
    QApplication::processEvents();
    if (window.layout()) window.layout()->activate();
    QApplication::processEvents();
}

TEST(WindowGeometry, continuousGetAndItsGroupKeepTheirPlaceWhileTheCaptionBlinks) {
    for (const char* style : {"Fusion", "Windows"}) {
        // 0 keeps the default size; 16 pt is a larger font that gives the caption more to hold.
        for (int points : {0, 16}) {
            SCOPED_TRACE(std::string(style) + " " + std::to_string(points) + " pt");
            StyleAndFont look(QString::fromLatin1(style), points);
            WindowHarness h;
            h.probe().showPage(Page::Torque);
            QPushButton* button = h.button(Command::ContinuousGet);
            auto* group = h.named<QGroupBox>(NamedWidget::MonitorGroup);
            settle(h.window());
            const QRect buttonShown = button->geometry();
            const QRect groupShown = group->geometry();
            // With the caption emptied, as when it blinks off, the button and its group must keep
            // the geometry they had with the caption shown.
            button->setText(QString());
            settle(h.window());
            EXPECT_EQ(button->geometry(), buttonShown);
            EXPECT_EQ(group->geometry(), groupShown);
            // The kept width must still hold the full caption, so the place was not sized to an
            // empty text.
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance("Continuous Get"));
        }
    }
}

TEST(WindowGeometry, tabsKeepTheirWidthWhenAMarkAppears) {
    for (const char* style : {"Fusion", "Windows"}) {
        SCOPED_TRACE(style);
        StyleAndFont look(QString::fromLatin1(style), 0);
        WindowHarness h;
        QTabBar* tabs = h.probe().notebook()->tabBar();
        settle(h.window());
        QList<QRect> before;
        // Each tab's rectangle before the mark, compared by index afterward.
        for (int i = 0; i < tabs->count(); ++i) before << tabs->tabRect(i);
        // The controller holds another Start Current than the page shows: the tab gets its mark.
        const ParameterField* field = findField(Page::PedalAssist, "SC");
        // A controller value that differs from the page marks Start Current and gives its tab an
        // icon.
        h.probe().model().controllerReported(FieldUpdates{{field, FieldValue{"77"}}});
        // Checks that the icon is really there, so the comparison below is not made on an unmarked
        // tab.
        ASSERT_FALSE(h.probe().notebook()->tabIcon(h.probe().tabOf(Page::PedalAssist)).isNull());
        settle(h.window());
        for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabRect(i), before[i]) << i;
    }
}

// WCAG's contrast ratio of two colours.
double contrastRatio(const QColor& a, const QColor& b) {
    // Turns an 8-bit channel into linear light: very dark values are scaled straight down, and the
    // rest follow the power curve.
    auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, gives 1 to 21. White on black is 1.05
    // / 0.05 = 21. White on (30, 30, 30) is about 1.05 / 0.063, which is about 16.7.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    // Only these six roles are set. The tests read Text and Base from it.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

TEST(FieldMarkColours, readableInLightAndDarkPalettesAndTellAComparisonApart) {
    const QPalette original = QApplication::palette();
    // Restores the palette on every way out, an ASSERT's early return included.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The light pass uses the style's own standard palette.
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        WindowHarness h;
        const ParameterField* unwritten = findField(Page::PedalAssist, "SC");
        const ParameterField* compared = findField(Page::PedalAssist, "TS");
        // Start Current gets the mark for a controller value that differs, and Torque Start gets
        // the mark for a file value that differs.
        h.probe().model().controllerReported(FieldUpdates{{unwritten, FieldValue{"77"}}});
        h.probe().model().markFileDifferences(FieldUpdates{{compared, FieldValue{"25"}}});
        QWidget* a = h.control(Page::PedalAssist, "SC");
        QWidget* b = h.control(Page::PedalAssist, "TS");
        ASSERT_TRUE(h.probe().marks().isMarked(*unwritten));
        ASSERT_TRUE(h.probe().marks().isMarked(*compared));
        for (QWidget* w : {a, b}) {
            const QPalette p = w->palette();
            // Text must keep at least 4.5 to 1 against the background the mark gives each field.
            EXPECT_GE(contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)), 4.5)
                << w->objectName().toStdString();
        }
        // The two kinds of mark differ both in background and in italics, so neither is told apart
        // by colour alone.
        EXPECT_NE(a->palette().color(QPalette::Base), b->palette().color(QPalette::Base));
        EXPECT_NE(a->font().italic(), b->font().italic());
    }
}

TEST(WindowFit, aScreenOf1366x720ShowsTheWholeWindowWithScrollingPages) {
    WindowHarness h;
    MainWindow& w = h.window();
    // The larger of the layout's hint and any minimum set on the window is what a screen must
    // hold.
    const QSize minimum = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(minimum.width(), 1366);
    // 40 pixels of the screen's 720 are kept for the title bar.
    EXPECT_LE(minimum.height(), 720 - 40) << "a title bar must fit too";
    w.resize(1366, 680);
    settle(w);
    // The height stays at 680, so the layout forced no taller window.
    EXPECT_EQ(w.height(), 680);
    EXPECT_LE(w.statusBar()->geometry().bottom(), w.height());
    // The pages keep their own layout: the content is not squeezed below what it asks.
    QWidget* content = h.named(NamedWidget::Content);
    EXPECT_GE(content->height(), content->minimumSizeHint().height());
    EXPECT_GE(content->width(), content->minimumSizeHint().width());
}

TEST(WindowFit, longStatusTextsAndIdentitiesAreCutShortNeverClippedOrWidening) {
    WindowHarness h;
    MainWindow& w = h.window();
    settle(w);
    const QSize minimum = w.minimumSizeHint();
    const int width = w.width();
    LinkStatusBar* status = h.probe().linkStatus();
    // 300 characters, far wider than any status bar at this size.
    const QString advice = QString(300, QLatin1Char('x'));
    status->showNote(advice);
    settle(w);
    // Neither the window nor its minimum width grew to fit the text.
    EXPECT_EQ(w.width(), width);
    EXPECT_EQ(w.minimumSizeHint().width(), minimum.width());
    // The bar keeps the whole text even though its label draws only part of it.
    EXPECT_EQ(status->shownText(), advice);
    EXPECT_TRUE(status->shownLabel()->isElided());
    // Paints the label now, before its tooltip is read.
    status->shownLabel()->repaint();
    EXPECT_EQ(status->shownLabel()->toolTip(), advice);

    // The identity's labels have room for what they show in the window's font; a larger font
    // cuts them short with the whole text in the tooltip.
    auto* firmware =
        qobject_cast<ElidedLabel*>(h.probe().rightPanel()->infoLabel(RightPanel::FirmwareVersion));
    ASSERT_NE(firmware, nullptr);
    firmware->setText("Firmware Ver: V1.0.0.3");
    settle(w);
    EXPECT_FALSE(firmware->isElided());
    QFont large = firmware->font();
    // Doubling the point size makes the same text wider than the room the label was given.
    large.setPointSize(large.pointSize() * 2);
    firmware->setFont(large);
    settle(w);
    EXPECT_TRUE(firmware->isElided());
    firmware->repaint();
    EXPECT_EQ(firmware->toolTip(), "Firmware Ver: V1.0.0.3");
    // The label's text stays whole; only its drawing is cut short.
    EXPECT_EQ(firmware->text(), "Firmware Ver: V1.0.0.3");
}

TEST(StatusNotes, confirmALoadedFileAndAnEntryRefused) {
    QTemporaryDir folder;
    WindowHarness h;
    const QString path = folder.filePath("bike12.el");
    // Before a controller's identity the Low Battery Protect list has no text, which no file takes.
    h.list(Page::Basic, "LBP")->setEditText("20");
    ClassicSaveWindow* save = h.probe().saveWindow();
    save->show();
    auto* name = save->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry));
    ASSERT_NE(name, nullptr);
    save->changeDirectory(folder.path());
    name->setText("bike12.el");
    // Enter in the name entry presses "Save".
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(save->isVisible());
    // The note gives the file name without its folder, and the count of values written.
    EXPECT_EQ(h.probe().linkStatus()->shownText(), "Saved bike12.el: 102 values");

    h.probe().loadParameterFile(path);
    EXPECT_EQ(h.probe().linkStatus()->shownText(), "Loaded bike12.el: 102 values");

    // 101 is one above the 1 to 100 the field accepts, so the write is refused before anything is
    // sent.
    h.edit(Page::PedalAssist, "SC")->setText("101");
    h.probe().commands().run(Command::WritePedalAssist);
    EXPECT_EQ(h.probe().linkStatus()->shownText(),
              "Pedal Assist page, Start Current(%): accepts 1 to 100");
}

TEST(Keyboard, f10OpensTheFirstMenuAndEscapeHidesTheSecondaryWindows) {
    WindowHarness h;
    MainWindow& w = h.window();
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(w.menuBar()->activeAction(), h.probe().fileMenu()->menuAction());
    // Both Escapes are needed to leave the menu, so the dialogs below start with no menu open.
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    QTest::keyClick(h.probe().fileMenu(), Qt::Key_Escape);

    QDialog* windows[] = {h.probe().aboutDialog(), h.probe().saveWindow(), h.probe().loadWindow()};
    for (QDialog* dialog : windows) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Each dialog is shown on its own and must be hidden by a single Escape.
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(Keyboard, arrowsMoveThroughTheFilesAndEnterTakesTheNameAsADoubleClickDoes) {
    QTemporaryDir folder;
    for (const char* file : {"a.el", "b.el", "c.el"})
        QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
    WindowHarness h;
    ClassicLoadWindow* load = h.probe().loadWindow();
    load->changeDirectory(folder.path());
    load->show();
    auto* files = load->findChild<QListWidget*>(objectName(NamedWidget::FileList));
    auto* name = load->findChild<QLineEdit*>(objectName(NamedWidget::FileNameEntry));
    ASSERT_NE(files, nullptr);
    files->setFocus();
    // From the first row, two Downs reach the third row, which must be c.el.
    files->setCurrentRow(0);
    QTest::keyClick(files, Qt::Key_Down);
    QTest::keyClick(files, Qt::Key_Down);
    // Enter fills the name entry the way a double click does, and the window stays open.
    QTest::keyClick(files, Qt::Key_Return);
    EXPECT_EQ(name->text(), "c.el");
    EXPECT_TRUE(load->isVisible()) << "Enter on a file loads nothing";
}

}  // namespace
}  // namespace ambrel::test
