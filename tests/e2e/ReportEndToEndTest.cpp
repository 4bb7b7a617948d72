// The service report of the Ambrel window against the virtual controller: a change written to the
// controller is "Changed in this service", a change left in the window is "not written", and the
// values before are those of the connection's first Read Flash.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "report/ReportHtml.h"
#include "tests/report/ReportHtmlParts.h"
#include "tests/support/EndToEnd.h"
#include "ui/report/ReportDialog.h"
#include "ui/report/ReportTools.h"

namespace ambrel::test {
namespace {

class ReportEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
    }

    ReportDialog& openReport() {
        // The dialog belongs to the tools; openReport must come before dialog() so that there is
        // one to return.
        ReportTools& tools = *e.h.probe().reportTools();
        tools.openReport();
        return *tools.dialog();
    }

    QString text(Page page, std::string_view key) { return e.h.edit(page, key)->text(); }

    EndToEnd e{ambrelProfile(), {}};
};

TEST_F(ReportEndToEnd, aWrittenChangeIsChangedInThisServiceAndAnUnwrittenOneIsNotWritten) {
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    const QString currentBefore = text(Page::Basic, "LC");
    const QString voltageBefore = text(Page::Torque, "BV");
    // Picks a value unlike the one read, so each field really changes.
    const QString current = currentBefore == "12" ? "13" : "12";
    const QString voltage = voltageBefore == "1500" ? "1501" : "1500";
    e.type(Page::Basic, "LC", current);
    e.type(Page::Torque, "BV", voltage);
    // Only Basic is written. The Base Voltage change stays in the window.
    e.click(Command::WriteBasic);
    ASSERT_EQ(e.nextBox(), "Basic Set successfully.");
    // A later Read Flash of the same connection leaves the values before as they were.
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    // The second Read Flash put the controller's value back into BV, so it is typed again to leave
    // an unwritten change.
    e.type(Page::Torque, "BV", voltage);

    ReportDialog& dialog = openReport();
    // The angle brackets and ampersand check that the notes are escaped in the HTML.
    dialog.notes()->setPlainText(QStringLiteral("Limited current <changed> & checked"));
    const QString html = serviceReportHtml(dialog.report());
    const QString changed = section(html, "<h2>Changed in this service</h2>");
    // The not-written section is looked up inside the changed section, so it is a part of it.
    const QString notWritten = section(changed, "<h3>Changed, not written to the controller</h3>");
    EXPECT_TRUE(
        changed.contains(cells({"Basic", "Limited Current(A):", currentBefore, current, "A"})));
    EXPECT_FALSE(notWritten.contains("Limited Current(A):"));
    EXPECT_TRUE(
        notWritten.contains(cells({"Torque", "Base Voltage:", voltageBefore, voltage, "mV"})))
        << notWritten.toStdString();
    // Two rows: Limited Current, which was written, and Base Voltage, which was not.
    EXPECT_EQ(changed.count("<tr><td>"), 2) << "one changed, one not written";
    EXPECT_TRUE(html.contains("VCTL SIM1, hardware V1.2, firmware V1.0.0.3"));
    EXPECT_TRUE(html.contains("Limited current &lt;changed&gt; &amp; checked"));

    // The PDF says the same, as text a viewer can search.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    ASSERT_TRUE(dialog.savePdf(pdf));
    QProcess extract;
    // "-layout" keeps the page order of the text, and "-" sends it to standard output.
    extract.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(extract.waitForFinished(30000)) << "pdftotext (poppler-utils) missing?";
    const QString pages = QString::fromUtf8(extract.readAllStandardOutput());
    const qsizetype changedAt = pages.indexOf("Changed in this service");
    const qsizetype notWrittenAt = pages.indexOf("Changed, not written to the controller");
    ASSERT_GE(changedAt, 0);
    ASSERT_GT(notWrittenAt, changedAt);
    // Searching from each heading checks that Limited Current lies between the two headings and
    // Base Voltage lies after the second.
    const qsizetype limitedAt = pages.indexOf("Limited Current(A):", changedAt);
    EXPECT_GT(limitedAt, changedAt);
    EXPECT_LT(limitedAt, notWrittenAt);
    EXPECT_GT(pages.indexOf("Base Voltage:", notWrittenAt), notWrittenAt);
}

TEST_F(ReportEndToEnd, aNewConnectionForgetsTheValuesBefore) {
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    e.type(Page::Basic, "LC", text(Page::Basic, "LC") == "12" ? "13" : "12");
    e.click(Command::WriteBasic);
    ASSERT_EQ(e.nextBox(), "Basic Set successfully.");

    e.click(Command::Close);
    ASSERT_TRUE(e.connect());
    ReportDialog& dialog = openReport();
    EXPECT_TRUE(
        serviceReportHtml(dialog.report()).contains("no Read Flash in this connection yet"));
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    // The new first Read Flash already holds the written current, so nothing differs.
    EXPECT_TRUE(serviceReportHtml(dialog.report()).contains("No field changed."));
}

// The header's job fields belong to one controller's service; the shop's stay for the next.
TEST_F(ReportEndToEnd, aNewConnectionStartsANewJobAndKeepsTheShop) {
    ReportDialog& dialog = openReport();
    dialog.shopName()->setText(QStringLiteral("Velo & Co"));
    dialog.shopAddress()->setPlainText(QStringLiteral("Main Street 1"));
    dialog.technician()->setText(QStringLiteral("Kim"));
    dialog.reference()->setText(QStringLiteral("Job 41"));
    dialog.notes()->setPlainText(QStringLiteral("Throttle replaced"));

    e.click(Command::Close);
    // Close alone keeps the job fields. Only the next connection clears them.
    EXPECT_EQ(dialog.report().header.technician, "Kim") << "Close alone ends no job";
    ASSERT_TRUE(e.connect());
    // The shop name and address stay, while technician, reference and notes start empty.
    const ReportHeader header = dialog.report().header;
    EXPECT_EQ(header.shopName, "Velo & Co");
    EXPECT_EQ(header.shopAddress, "Main Street 1");
    EXPECT_EQ(header.technician, "");
    EXPECT_EQ(header.reference, "");
    EXPECT_EQ(header.notes, "");
}

}  // namespace
}  // namespace ambrel::test
