#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "report/ReportDocument.h"
#include "tests/report/ReportFixture.h"

namespace ambrel::test {
namespace {

// What a poppler tool prints for the file; fails the test when the tool is missing.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, as pdftotext lays it out.
QStringList pageTexts(const QString& pdf) {
    QStringList pages = popplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The first page that has a line with the texts in this order, blanks between them; -1 for none.
int pageWithLine(const QStringList& pages, const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts) quoted << QRegularExpression::escape(text);
    const QRegularExpression line(QStringLiteral("(^|\\n)\\s*") + quoted.join("\\s+") + "(\\s|$)");
    for (int i = 0; i < pages.size(); ++i)
        if (line.match(pages[i]).hasMatch()) return i;
    return -1;
}

class ReportPdfTest : public ::testing::Test {
protected:
    QString write(const ServiceReport& report, QPageSize::PageSizeId paper, int& pages) {
        const QString path = m_folder.filePath(QStringLiteral("report-%1.pdf").arg(paper));
        const ReportFileResult result = writeServiceReportPdf(report, path, paper);
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        pages = result.pages;
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(ReportPdfTest, everyPageNamesTheControllerAndItsNumber) {
    const struct {
        QPageSize::PageSizeId paper;
        const char* pdfinfoSize;
    } papers[] = {{QPageSize::A4, "595 x 842 pts (A4)"},
                  {QPageSize::Letter, "612 x 792 pts (letter)"}};
    for (const auto& paper : papers) {
        int pages = 0;
        const QString path = write(sampleReport(1200), paper.paper, pages);
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(pages)))
            << info.toStdString();
        EXPECT_TRUE(info.contains(paper.pdfinfoSize)) << info.toStdString();
        const QStringList texts = pageTexts(path);
        ASSERT_EQ(texts.size(), pages);
        // The header, the changes, the chart and 102 rows: more than two pages, not many more.
        EXPECT_GE(pages, 3);
        EXPECT_LE(pages, 7);
        for (int i = 0; i < pages; ++i) {
            EXPECT_TRUE(texts[i].contains("ABCD M001, hardware V1.2, firmware V1.0.0.3"))
                << "page " << i + 1;
            EXPECT_TRUE(texts[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages)));
        }
    }
}

TEST_F(ReportPdfTest, rowsStandWithTheirValueAndUnitInPageOrder) {
    int pages = 0;
    const ServiceReport report = sampleReport();
    const QStringList texts = pageTexts(write(report, QPageSize::A4, pages));
    ASSERT_EQ(texts.size(), pages);
    EXPECT_EQ(pageWithLine(texts, {"Manufacturer", "ABCD"}), 0);
    EXPECT_EQ(pageWithLine(texts, {"Maximum current", "25 A"}), 0);
    // A field of each page and the Torque page's last: each on a page no earlier than the one
    // before it, the last on the last page.
    int previous = 0;
    for (const auto& [page, key] : {std::pair{Page::Basic, "LC"},
                                    {Page::PedalAssist, "PT"},
                                    {Page::ThrottleHandle, nullptr},
                                    {Page::Torque, nullptr}}) {
        const ParameterField& field = key ? *findField(page, key) : pageFields(page).back();
        QStringList line = {QString::fromStdString(accessibleName(field)),
                            QString::fromStdString(report.values[field].text)};
        if (!field.unitSymbol.empty())
            line << QString::fromUtf8(field.unitSymbol.data(),
                                      static_cast<qsizetype>(field.unitSymbol.size()));
        line << QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()));
        const int found = pageWithLine(texts, line);
        EXPECT_GE(found, previous) << line.join(' ').toStdString();
        previous = found;
    }
    EXPECT_EQ(previous, pages - 1);
}

// However far down the notes push it, the torque section (heading, chart, table) stands on one
// page: where it would run across a page's end it starts on the next.
TEST_F(ReportPdfTest, theTorqueSectionIsNeverSplitAcrossPages) {
    for (int noteLines = 0; noteLines <= 50; noteLines += 10) {
        SCOPED_TRACE(noteLines);
        ServiceReport report = sampleReport(121);
        for (int i = 0; i < noteLines; ++i)
            report.header.notes += QStringLiteral("Note line %1\n").arg(i);
        int pages = 0;
        const QStringList texts = pageTexts(write(report, QPageSize::A4, pages));
        const int heading = pageWithLine(texts, {"Torque", "sensor"});
        ASSERT_GE(heading, 0);
        EXPECT_EQ(pageWithLine(texts, {"TqVoltate(mV):"}), heading);
    }
}

TEST_F(ReportPdfTest, anUnwritableFileIsReportedAndNothingIsLeft) {
    const QString path = m_folder.filePath(QStringLiteral("missing/report.pdf"));
    const ReportFileResult result = writeServiceReportPdf(sampleReport(), path, QPageSize::A4);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.startsWith("Cannot write " + path + ": "))
        << result.error.toStdString();
}

TEST(ReportPaperTest, letterWhereTheLocaleMeasuresInInches) {
    EXPECT_EQ(localePageSize(QLocale(QLocale::English, QLocale::UnitedStates)), QPageSize::Letter);
    EXPECT_EQ(localePageSize(QLocale(QLocale::German, QLocale::Germany)), QPageSize::A4);
    EXPECT_EQ(localePageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)), QPageSize::A4);
}

}  // namespace
}  // namespace ambrel::test
