// The service report's window on its own: the header fields, the preview, saving.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QtTest/QTest>
#include <functional>

#include "tests/report/ReportFixture.h"
#include "tests/support/Palettes.h"
#include "tests/support/RecordingBoxes.h"
#include "ui/common/Contrast.h"
#include "ui/common/ObjectNames.h"
#include "ui/report/ReportDialog.h"

namespace ambrel::test {
namespace {

// Each dialog() builds a fresh report window over the same program name, a sample report and the
// recording boxes. Its save-file chooser is replaced by a lambda that records the suggested name
// and answers with m_chosen, so an empty m_chosen behaves like a cancelled chooser.
class ServiceReportDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<ReportDialog> dialog() {
        auto made = std::make_unique<ReportDialog>(
            QStringLiteral("Ambrel-report-test"), [] { return sampleReport(20); }, m_boxes);
        // The chooser's first and third arguments are ignored; only the suggested name matters to
        // the tests.
        made->setSaveFileChooser([this](const QString&, const QString& suggested, const QString&) {
            m_suggested = suggested;
            return m_chosen;
        });
        return made;
    }

    // Looks buttons up by the shared object names, so the test does not depend on how the dialog
    // lays them out.
    QPushButton* button(ReportDialog& dialog, NamedWidget name) {
        return dialog.findChild<QPushButton*>(objectName(name));
    }

    // Takes the message boxes the dialog would show, so tests count them and read their kind and
    // text instead of waiting on a modal window.
    RecordingBoxes m_boxes;
    // Folder for the saved files; QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir m_folder;
    QString m_chosen;
    QString m_suggested;
};

TEST_F(ServiceReportDialogTest, keepsTheShopAndShowsTypedTextAsText) {
    {
        // This dialog is destroyed at the closing brace. The next one can only show the shop's
        // name and address if they were stored in the settings.
        auto first = dialog();
        first->shopName()->setText(QStringLiteral("Velo & Co"));
        first->shopAddress()->setPlainText(QStringLiteral("Main Street 1\n1000 Town"));
    }
    auto next = dialog();
    EXPECT_EQ(next->shopName()->text(), "Velo & Co") << "kept in the program's settings";
    EXPECT_EQ(next->shopAddress()->toPlainText(), "Main Street 1\n1000 Town");

    next->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next.get()));
    // Markup typed into the notes must reach the preview as literal characters, not be parsed as
    // HTML.
    QTest::keyClicks(next->notes(), QStringLiteral("<script>x</script> & co"));
    next->technician()->setText(QStringLiteral("Kim"));
    // The preview follows the typing after a short pause.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return next->preview()->toPlainText().contains("<script>x</script> & co"); }, 5000));
    // Only the escaped form may appear in the generated HTML, so no script element is ever built
    // from the notes.
    EXPECT_FALSE(next->preview()->toHtml().contains("<script>"));
    // M001 comes from the sample report, showing the report's body is still rendered beside the
    // typed header.
    EXPECT_TRUE(next->preview()->toPlainText().contains("M001"));
    EXPECT_EQ(next->report().header.technician, "Kim");
}

// A screen reader reads the preview as plain text: no separator of the document's own, a line
// at a time, with the document's offsets.
TEST_F(ServiceReportDialogTest, aScreenReaderReadsThePreviewAsPlainText) {
    auto shown = dialog();
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    shown->shopName()->setText(QStringLiteral("Velo & Co"));
    shown->shopAddress()->setPlainText(QStringLiteral("Main Street 1\n1000 Town"));
    // Rebuilds the preview at once instead of waiting for the pause after typing.
    shown->refreshPreview();
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(shown->preview());
    ASSERT_NE(preview, nullptr);
    QAccessibleTextInterface* text = preview->textInterface();
    ASSERT_NE(text, nullptr);
    // Reading the full reported range and comparing its size checks that the character count and
    // the returned text agree.
    const QString all = text->text(0, text->characterCount());
    EXPECT_EQ(all.size(), text->characterCount());
    // Qt's rich text keeps frame starts and ends, line breaks and paragraph breaks as these
    // characters internally. None of them may leak into what the screen reader reads.
    for (const char16_t separator : {u'\uFDD0', u'\uFDD1', u'\u2028', u'\u2029'})
        EXPECT_FALSE(all.contains(QChar(separator))) << int(separator);
    EXPECT_EQ(all, shown->preview()->toPlainText());
    EXPECT_EQ(preview->text(QAccessible::Name), "Report preview");

    // "Main Street 1" stands on a line of its own, below the shop's name.
    const int street = static_cast<int>(all.indexOf("Main Street 1"));
    ASSERT_GE(street, 0);
    int start = 0;
    int end = 0;
    // An offset three characters into the street line must return that whole line with its
    // newline, and the line must start exactly at the street's offset.
    EXPECT_EQ(text->textAtOffset(street + 3, QAccessible::LineBoundary, &start, &end),
              "Main Street 1\n");
    EXPECT_EQ(start, street);
    // The line before the street's start is the shop's name, so the address is laid out under it.
    EXPECT_EQ(text->textBeforeOffset(street, QAccessible::LineBoundary, &start, &end),
              "Velo & Co\n");
    EXPECT_EQ(text->textAtOffset(street, QAccessible::WordBoundary, &start, &end), "Main");
    // A selection made through the accessible interface must move the preview's own cursor. Here
    // four characters from the street's start select Main.
    text->setSelection(0, street, street + 4);
    EXPECT_EQ(shown->preview()->textCursor().selectedText(), "Main");
}

TEST_F(ServiceReportDialogTest, everyControlIsNamedReachableByTabAndTheWindowFitsASmallScreen) {
    auto shown = dialog();
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    // The frame must fit a 1366 by 720 screen, with 40 pixels to spare in height.
    EXPECT_LE(shown->frameGeometry().width(), 1366);
    EXPECT_LE(shown->frameGeometry().height(), 720 - 40);

    const QList<QWidget*> controls = {shown->shopName(),
                                      shown->shopAddress(),
                                      shown->technician(),
                                      shown->reference(),
                                      shown->notes(),
                                      shown->preview(),
                                      button(*shown, NamedWidget::SavePdfButton),
                                      button(*shown, NamedWidget::SaveHtmlButton),
                                      button(*shown, NamedWidget::PrintReportButton)};
    QSet<QWidget*> reached;
    shown->shopName()->setFocus();
    // Tabbing at most 20 times collects every widget that focus passes through. The loop stops
    // early if focus leaves the application, so it cannot run forever or dereference a null
    // widget.
    for (int step = 0; step < 20 && QApplication::focusWidget(); ++step) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : controls) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
        // Each control must also carry a non-empty accessible name for a screen reader.
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
}

// How a block of the preview is shown on the screen: the colour it stands on (the one most of its
// pixels have) and its text's contrast with it (the pixel that stands out most).
struct ShownColours {
    QColor background;
    double contrast = 0;
};

// Scrolls the block near the top of the viewport, grabs the viewport and counts the pixel colours
// inside the block's rectangle. The most frequent colour is taken as the background. The largest
// contrast any counted colour has with it is taken as the text's contrast.
ShownColours shownColours(QTextBrowser& preview, const QTextBlock& block) {
    const QRectF inDocument = preview.document()->documentLayout()->blockBoundingRect(block);
    // Scrolling to 20 pixels above the block keeps it on screen. processEvents lets the scroll
    // repaint before the grab.
    preview.verticalScrollBar()->setValue(static_cast<int>(inDocument.top()) - 20);
    QApplication::processEvents();
    const QImage shot = preview.viewport()->grab().toImage();
    // Document coordinates minus the scroll offsets give viewport coordinates. The result is
    // clipped to the grabbed image so pixel() is never read outside it.
    const QRect shown = inDocument
                            .translated(-preview.horizontalScrollBar()->value(),
                                        -preview.verticalScrollBar()->value())
                            .toAlignedRect() &
                        shot.rect();
    QHash<QRgb, int> counts;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x) ++counts[shot.pixel(x, y)];
    ShownColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), colours.background = QColor(it.key());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.contrast =
            std::max(colours.contrast, contrastRatio(QColor(it.key()), colours.background));
    return colours;
}

TEST_F(ServiceReportDialogTest, inADarkDesktopThePreviewIsWhitePaperWithDarkTextInEveryPart) {
    // The dark palette object is held to the end of the test; the preview must still come out as
    // light paper with dark text.
    const ApplicationPalette dark(true);
    auto shown = dialog();
    shown->resize(1000, 650);
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    QTextBrowser* preview = shown->preview();
    // Waits until the report's body is in the preview before searching its blocks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->toPlainText().contains("M001"); }, 5000));

    // A table's heading, a table's cell and a page's title.
    const auto isHeading = [](const QTextBlock& block) {
        // A heading and a cell both sit inside a table. The title is recognised by its text and by
        // sitting outside one, so each lambda tells its part by text and table together.
        return block.text() == "Label" && QTextCursor(block).currentTable();
    };
    const auto isCell = [](const QTextBlock& block) {
        return block.text() == "M001" && QTextCursor(block).currentTable();
    };
    const auto isTitle = [](const QTextBlock& block) {
        return block.text() == "Basic" && !QTextCursor(block).currentTable();
    };
    const std::pair<const char*, std::function<bool(const QTextBlock&)>> parts[] = {
        {"heading", isHeading}, {"cell", isCell}, {"title", isTitle}};
    for (const auto& [what, isPart] : parts) {
        SCOPED_TRACE(what);
        QTextBlock block = preview->document()->begin();
        while (block.isValid() && !isPart(block)) block = block.next();
        ASSERT_TRUE(block.isValid());
        const ShownColours colours = shownColours(*preview, block);
        EXPECT_FALSE(isDark(colours.background)) << colours.background.name().toStdString();
        EXPECT_GE(colours.contrast, kLeastContrast);
    }
}

TEST_F(ServiceReportDialogTest, savesThePdfAndTheHtmlAndReportsAFileNotWritten) {
    auto shown = dialog();
    shown->notes()->setPlainText(QStringLiteral("A & B"));

    // The chooser lambda returns m_chosen, so this save writes to this path.
    m_chosen = m_folder.filePath(QStringLiteral("bike.pdf"));
    button(*shown, NamedWidget::SavePdfButton)->click();
    // Only the end of the suggestion is compared, since a folder may come before the name built
    // from the report.
    EXPECT_TRUE(m_suggested.endsWith("service-report-ABCD-M001-20261215.pdf"))
        << m_suggested.toStdString();
    QFile pdf(m_chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes.
    EXPECT_EQ(pdf.read(5), "%PDF-");

    m_chosen = m_folder.filePath(QStringLiteral("bike.html"));
    button(*shown, NamedWidget::SaveHtmlButton)->click();
    QFile html(m_chosen);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The ampersand typed into the notes is escaped in the saved HTML.
    EXPECT_TRUE(html.readAll().contains("A &amp; B"));
    // Both saves succeeded without showing any box.
    EXPECT_EQ(m_boxes.count(), 0u);

    // The folder does not exist, so the write fails and is reported as one error box naming the
    // chosen path.
    m_chosen = m_folder.filePath(QStringLiteral("gone/bike.pdf"));
    button(*shown, NamedWidget::SavePdfButton)->click();
    ASSERT_EQ(m_boxes.count(), 1u);
    EXPECT_EQ(m_boxes.boxes()[0].kind, RecordingBoxes::Kind::Error);
    EXPECT_TRUE(m_boxes.boxes()[0].text.startsWith("Cannot write " + m_chosen + ": "));

    m_chosen.clear();  // cancelled: nothing written, nothing said
    button(*shown, NamedWidget::SaveHtmlButton)->click();
    EXPECT_EQ(m_boxes.count(), 1u);
}

}  // namespace
}  // namespace ambrel::test
