/*
 * Checks the HTML that serviceReportHtml and standaloneServiceReportHtml build from a
 * ServiceReport. Each test starts from sampleReport, changes some of its fields, renders it and
 * cuts one section out by its heading with section(). It then looks in that section for rows built
 * by cells(), which escapes each text the way the report does. Since section() stops at the next
 * heading of the same level, a row found there proves it stands under that heading and not just
 * somewhere in the page.
 */
#include <gtest/gtest.h>

#include "protocol/FieldCatalogue.h"
#include "report/ReportHtml.h"
#include "sensorcheck/SensorCheck.h"
#include "tests/report/ReportFixture.h"
#include "tests/report/ReportHtmlParts.h"

namespace ambrel::test {
namespace {

// The size is passed explicitly because a string_view need not end in a NUL; this converts the
// catalogue's titles, units and keys.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ReportHtmlTest, holdsEveryFieldWithItsLabelValueUnitAndKey) {
    const ServiceReport report = sampleReport();
    const QString html = serviceReportHtml(report);
    int rows = 0;
    // Each page's rows are searched only inside that page's section, so a field printed under the
    // wrong page fails even though its row exists elsewhere.
    for (const Page page : report.pages) {
        const QString pageSection = section(html, "<h2>" + fromUtf8(pageTitle(page)) + "</h2>");
        for (const ParameterField& field : pageFields(page)) {
            const QString expected = cells({QString::fromStdString(accessibleName(field)),
                                            QString::fromStdString(report.values[field].text),
                                            fromUtf8(field.unitSymbol), fromUtf8(field.key)});
            EXPECT_TRUE(pageSection.contains(expected))
                << "page " << pageTitle(page) << ": " << expected.toStdString();
            ++rows;
        }
    }
    // The total over all pages pins the field count, so a page that gained or lost fields fails
    // even when every row it did look for matched.
    EXPECT_EQ(rows, 102);
}

TEST(ReportHtmlTest, namesTheControllerTheLineAndTheHeader) {
    const QString html = serviceReportHtml(sampleReport());
    const QString controller = section(html, "<h2>Controller</h2>");
    // The identity and connection values must lie in the Controller section, not merely anywhere
    // in the document.
    for (const char* text :
         {"ABCD", "M001", "V1.2", "V1.0.0.3", "48 V", "25 A", "/dev/ttyUSB0", "9600 bit/s"})
        EXPECT_TRUE(controller.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(
        html.contains("<title>Service report: ABCD M001, hardware V1.2, firmware "
                      "V1.0.0.3</title>"));
    EXPECT_TRUE(html.contains("2026-12-15 09:30:12 UTC+01:00"));
    EXPECT_TRUE(html.contains("Main Street 1<br>1000 Town")) << "line breaks kept";
}

TEST(ReportHtmlTest, listsChangedFieldsApartFromFieldsNotWritten) {
    ServiceReport report = sampleReport();
    const ParameterField& current = *findField(Page::Basic, "LC");
    const ParameterField& wheel = *findField(Page::Basic, "WD");
    const ParameterField& unwritten = *findField(Page::Torque, "BV");
    // before starts as a full copy of values, so only LC and WD, set on the next lines, differ
    // from it.
    report.before = report.values;
    (*report.before)[current].text = "20";
    (*report.before)[wheel] = {std::string(wheel.items[0]), 0};
    report.beforeSource =
        QStringLiteral("Before: the controller's values at the first Read Flash.");
    // shown now differs from values only at BV, making it the one changed but unwritten field.
    report.shown[unwritten].text = "7";
    report.values[current].text = "0025";
    report.shown[current].text = "25";  // the same as "0025": written

    const QString html = serviceReportHtml(report);
    const QString changed = section(html, "<h2>Changed in this service</h2>");
    // The h3 subsection is cut from inside the h2 section, so it ends at the next h3 or at the end
    // of the Changed section.
    const QString notWritten = section(changed, "<h3>Changed, not written to the controller</h3>");
    EXPECT_TRUE(changed.contains(cells({"Basic", "Limited Current(A):", "20", "0025", "A"})));
    EXPECT_TRUE(changed.contains(
        cells({"Basic", QString::fromStdString(accessibleName(wheel)), fromUtf8(wheel.items[0]),
               QString::fromStdString(report.values[wheel].text), fromUtf8(wheel.unitSymbol)})));
    // The count covers the whole h2 section, subsection included, because section() on an h2 runs
    // past h3 headings: LC and WD in the changed table plus BV below give 3.
    EXPECT_EQ(changed.count("<tr><td>"), 3) << "two changed, one not written";
    EXPECT_TRUE(
        notWritten.contains(cells({"Torque", QString::fromStdString(accessibleName(unwritten)),
                                   QString::fromStdString(report.values[unwritten].text), "7",
                                   fromUtf8(unwritten.unitSymbol)})));

    // Undoing both changes and making shown equal values leaves no difference of either kind, so
    // the section must fall back to its empty text and drop the subsection.
    report.values[current].text = "20";
    report.values[wheel] = (*report.before)[wheel];
    report.shown = report.values;
    const QString unchanged =
        section(serviceReportHtml(report), "<h2>Changed in this service</h2>");
    EXPECT_TRUE(unchanged.contains("No field changed."));
    EXPECT_FALSE(unchanged.contains("not written"));
}

TEST(ReportHtmlTest, escapesEverythingTyped) {
    ServiceReport report = sampleReport();
    report.header.notes = QStringLiteral("<script>alert(1)</script> & \"grease\"");
    report.header.shopName = QStringLiteral("<b>Bikes</b>");
    report.header.technician = QStringLiteral("A&B");
    const QString html = serviceReportHtml(report);
    // Both the raw markup's absence and its escaped form's presence are checked, so a report that
    // dropped the typed text entirely would also fail.
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_FALSE(html.contains("<b>Bikes</b>"));
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;grease&quot;"));
    EXPECT_TRUE(html.contains("&lt;b&gt;Bikes&lt;/b&gt;"));
    EXPECT_TRUE(html.contains("A&amp;B"));
}

// A log too short to show anything (a poll or a few, under two seconds) gets no section and no
// chart; from two seconds on it is summed up.
TEST(ReportHtmlTest, leavesOutATorqueLogThatSpansTooLittle) {
    // n samples 500 ms apart span (n-1) × 500 ms: 4 samples give 1.5 s, under the two-second
    // limit; 5 give 2.0 s, the first that is summed up.
    const struct {
        int samples;  // 500 ms apart
        const char* summary;
    } cases[] = {
        {0, nullptr},
        {1, nullptr},
        {4, nullptr},
        {5,
         "5 samples from 2026-12-15 09:00:00 UTC+01:00 to 2026-12-15 09:00:02 UTC+01:00 (2.0 s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        const QString html = standaloneServiceReportHtml(sampleReport(c.samples));
        // The section and the chart are both compared with whether a summary is expected, so they
        // must appear together or not at all.
        EXPECT_EQ(html.contains("<h2>Torque sensor</h2>"), c.summary != nullptr);
        EXPECT_EQ(html.contains("<img"), c.summary != nullptr);
        if (c.summary) {
            EXPECT_TRUE(html.contains(c.summary)) << html.toStdString();
        }
    }
}

TEST(ReportHtmlTest, sumsUpTheTorqueLogOnlyWhenItHoldsSamples) {
    // The default sample report holds no torque samples, so no torque section appears.
    EXPECT_FALSE(serviceReportHtml(sampleReport()).contains("Torque sensor"));

    // 121 samples, 500 ms apart: the voltage climbs 0 to 120.
    const QString html = standaloneServiceReportHtml(sampleReport(121));
    // 121 samples leave 120 gaps of 500 ms, which gives the 60.0 s span in the summary.
    const QString torque = section(html, "<h2>Torque sensor</h2>");
    EXPECT_TRUE(
        torque.contains("121 samples from 2026-12-15 09:00:00 UTC+01:00 to "
                        "2026-12-15 09:01:00 UTC+01:00 (60.0 s)"));
    EXPECT_TRUE(torque.contains(cells({"TqVoltate(mV):", "0", "120", "60.0", "mV"})));
    EXPECT_TRUE(torque.contains(cells({"LevelLTime(ms):", "20", "20", "20.0", "ms"})));
    // Only the start of an inline base64 PNG data URI is matched, which proves a chart image is
    // embedded without fixing its pixels.
    EXPECT_TRUE(torque.contains("<img src=\"data:image/png;base64,iVBOR")) << "the chart";
}

TEST(ReportHtmlTest, theTorqueSensorCheckHasItsSectionWithVerdictsReasonsAndTraces) {
    ServiceReport report = sampleReport();
    // With sensorCheck still empty, the report has no check section.
    EXPECT_FALSE(serviceReportHtml(report).contains("Torque sensor check"));
    const SensorSettings settings{3300, 200, 4800};
    const std::vector<CheckSample> rest{{0, TorqueSample{0, 0, 0, 0, 3412}},
                                        {500, TorqueSample{0, 0, 0, 0, 3412}}};
    report.sensorCheck.push_back(judgeRest(rest, settings, CheckTolerances{}));
    // judgeLoad is given no samples, which the section must show as "no samples" rather than a
    // verdict.
    report.sensorCheck.push_back(judgeLoad({}, 3412, settings, CheckTolerances{}));
    const QString check = section(serviceReportHtml(report), "<h2>Torque sensor check</h2>");
    EXPECT_TRUE(check.contains("<td>At rest</td><td>FAIL</td>")) << check.toStdString();
    // 3412 − 3300 = 112 mV, more than the 80 mV tolerance of the default CheckTolerances, so the
    // rest check fails.
    EXPECT_TRUE(
        check.contains("rest 3412 mV is 112 mV above Base Voltage 3300 mV; tolerance 80 mV"));
    EXPECT_TRUE(check.contains("<td>Under load</td><td>no samples</td>"));
    EXPECT_TRUE(check.contains("At rest, samples: 0 ms: 3412 mV, 0 pulses; 500 ms: 3412 mV"));
}

}  // namespace
}  // namespace ambrel::test
