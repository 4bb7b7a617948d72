// The torque chart window over a log whose clock the tests drive: what reaches the chart and the
// figures, the sliding minute, recording with the window open and closed, and files that cannot
// be written.
#include <gtest/gtest.h>

#include <QDateTimeAxis>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest/QTest>
#include <vector>

#include "FixedTimeZone.h"
#include "TorqueChart.h"
#include "TorqueChartDialog.h"
#include "TorqueFigures.h"
#include "TorqueLog.h"

namespace ambrel::test {
namespace {

using Column = TorqueFigures::Column;
using FileKind = TorqueChartDialog::FileKind;

// Every sample time in these tests is an offset in milliseconds from this instant; both the
// chart's x values and the timestamps written to the recording file are derived from it.
const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 0));

// Returns the whole file, or an empty string when it cannot be opened, so a recording file that
// was never created fails the comparison with the expected text rather than stopping the test.
std::string readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Each test gets a fresh log and dialog; the log reads its time from m_now and the dialog's file
// chooser answers with the fixture's paths, so no real clock or file dialog is involved.
class TorqueChartTest : public ::testing::Test {
protected:
    TorqueChartTest() {
        // The lambda reads m_now at each call, so moving m_now is enough to date the next sample.
        m_log.setClock([this] { return m_now; });
        // The chooser reads the path members when a button is clicked, not when it is installed,
        // so a test may change a path between clicks.
        m_dialog.setFileChooser([this](FileKind kind) {
            return kind == FileKind::Recording ? m_recordingPath : m_imagePath;
        });
    }

    // A sample arriving `ms` milliseconds after kStart.
    void addAt(qint64 ms, const TorqueSample& sample) {
        // The clock must be moved before add: the log stamps the sample when it is added, and the
        // reverse order would date it with the previous time.
        m_now = kStart.addMSecs(ms);
        m_log.add(sample);
    }

    // The series' points as (ms after kStart, value).
    std::vector<std::pair<qint64, int>> pointsOf(int value) const {
        // The x values are milliseconds since the epoch, so subtracting kStart gives the offset
        // back; for example, a sample added at 500 yields the pair (500, value).
        std::vector<std::pair<qint64, int>> points;
        for (const QPointF& p : m_dialog.chart()->series(value)->points())
            points.emplace_back(static_cast<qint64>(p.x()) - kStart.toMSecsSinceEpoch(),
                                static_cast<int>(p.y()));
        return points;
    }

    // The time axis always spans exactly the last 60 s up to the newest sample; for 1000 that runs
    // from 59 000 ms before kStart to 1000 ms after it.
    void expectTimeAxisEndsAt(qint64 ms) const {
        const QDateTimeAxis* axis = m_dialog.chart()->timeAxis();
        EXPECT_EQ(axis->max(), kStart.addMSecs(ms));
        EXPECT_EQ(axis->min(), kStart.addMSecs(ms - 60'000));
    }

    QString figure(int value, Column column) const {
        return m_dialog.figures()->text(value, column);
    }

    // Members are built in declaration order and destroyed in reverse, so this zone is in place
    // before the log and dialog are built and outlives them.
    FixedTimeZone m_zone;  // UTC+1 in March
    QDateTime m_now = kStart;
    TorqueLog m_log;
    // Declared after m_log, so the log already exists when the dialog is given it and is destroyed
    // after the dialog.
    TorqueChartDialog m_dialog{m_log};
    // Must stay above the two paths, whose initializers call its filePath; both files land in this
    // temporary folder, which goes away with the fixture.
    QTemporaryDir m_folder;
    QString m_recordingPath = m_folder.filePath("torque.csv");
    QString m_imagePath = m_folder.filePath("chart.png");
};

TEST_F(TorqueChartTest, samplesReachTheSeriesAndTheFigures) {
    m_dialog.showInFront();
    ASSERT_TRUE(m_dialog.isVisible());
    // Three samples half a second apart; each row below reads one of the five fields, by its
    // position in the sample.
    addAt(0, {300, 1, 20, 25, 1500});
    addAt(500, {310, 0, 22, 24, 1800});
    addAt(1000, {290, 1, 21, 26, 1200});

    const struct {
        int value;
        std::vector<std::pair<qint64, int>> points;
        const char* now;
        const char* min;
        const char* max;
        const char* mean;
    } rows[] = {
        {0, {{0, 300}, {500, 310}, {1000, 290}}, "290", "290", "310", "300.0"},
        {1, {{0, 1}, {500, 0}, {1000, 1}}, "1", "0", "1", "0.7"},
        {2, {{0, 20}, {500, 22}, {1000, 21}}, "21", "20", "22", "21.0"},
        {3, {{0, 25}, {500, 24}, {1000, 26}}, "26", "24", "26", "25.0"},
        {4, {{0, 1500}, {500, 1800}, {1000, 1200}}, "1200", "1200", "1800", "1500.0"},
    };
    // Current is the newest sample, not the first, and the mean has one decimal: the second
    // field's values 1, 0 and 1 average 2/3, shown as "0.7".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(pointsOf(row.value), row.points);
        EXPECT_EQ(figure(row.value, Column::Current), row.now);
        EXPECT_EQ(figure(row.value, Column::Minimum), row.min);
        EXPECT_EQ(figure(row.value, Column::Maximum), row.max);
        EXPECT_EQ(figure(row.value, Column::Mean), row.mean);
    }
    // All three samples lie within the last 60 s, so all of them are counted.
    EXPECT_EQ(m_dialog.figures()->countText(), "3 samples in the last 60 s");
    expectTimeAxisEndsAt(1000);

    // Each scale's axis takes in its values and is not stretched by the others'.
    const struct {
        std::vector<int> values;
        double low, high;
    } scales[] = {{{4}, 1200, 1800}, {{0}, 290, 310}, {{1, 2, 3}, 0, 26}};
    for (const auto& scale : scales) {
        const QValueAxis* axis = m_dialog.chart()->valueAxis(scale.values.front());
        for (int value : scale.values) EXPECT_EQ(m_dialog.chart()->valueAxis(value), axis);
        EXPECT_LE(axis->min(), scale.low) << axis->titleText().toStdString();
        EXPECT_GE(axis->max(), scale.high) << axis->titleText().toStdString();
        // An axis may pad its range but must stay under twice its own data span plus 10; for
        // example, the shared axis over 0..26 must be narrower than 62, which it could not be if
        // it were stretched to take in 1800.
        EXPECT_LT(axis->max() - axis->min(), 2 * (scale.high - scale.low) + 10)
            << axis->titleText().toStdString();
    }
}

TEST_F(TorqueChartTest, theShownMinuteSlidesWithTheNewestSample) {
    m_dialog.showInFront();
    // A sample exactly 60 s old is still shown, as at 60 000, where the sample at 0 remains; at 60
    // 001 it drops and the minimum rises to 2000; at 150 000 every earlier sample is too old, so
    // only one remains.
    const struct {
        qint64 at;
        int voltage;
        std::vector<std::pair<qint64, int>> shown;
        const char* min;
        const char* count;
    } steps[] = {
        {0, 1000, {{0, 1000}}, "1000", "1 sample in the last 60 s"},
        {30'000, 2000, {{0, 1000}, {30'000, 2000}}, "1000", "2 samples in the last 60 s"},
        {60'000,
         3000,
         {{0, 1000}, {30'000, 2000}, {60'000, 3000}},
         "1000",
         "3 samples in the last 60 s"},
        {60'001,
         4000,
         {{30'000, 2000}, {60'000, 3000}, {60'001, 4000}},
         "2000",
         "3 samples in the last 60 s"},
        {150'000, 5000, {{150'000, 5000}}, "5000", "1 sample in the last 60 s"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        // Only the fifth field varies; the others stay zero.
        addAt(step.at, {0, 0, 0, 0, step.voltage});
        EXPECT_EQ(pointsOf(kTorqueVoltageIndex), step.shown);
        EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Minimum), step.min);
        EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Current), QString::number(step.voltage));
        EXPECT_EQ(m_dialog.figures()->countText(), step.count);
        // The axis follows the newest sample even when every older point has dropped out.
        expectTimeAxisEndsAt(step.at);
    }
}

TEST_F(TorqueChartTest, samplesThatCameWhileClosedAreShownWhenItOpens) {
    // With no sample yet, the figure shows a dash instead of a number.
    EXPECT_EQ(figure(0, Column::Current), "–");
    addAt(0, {1, 0, 0, 0, 100});
    addAt(500, {2, 0, 0, 0, 200});
    // Opening the dialog after the samples arrived shows the log's existing history: the fifth
    // fields 100 and 200 give the mean 150.0.
    m_dialog.showInFront();
    EXPECT_EQ(pointsOf(0), (std::vector<std::pair<qint64, int>>{{0, 1}, {500, 2}}));
    EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Mean), "150.0");

    // Closing only hides the dialog; the sample that arrives while it is closed is among the three
    // points shown on reopening.
    m_dialog.close();
    addAt(1000, {3, 0, 0, 0, 300});
    m_dialog.showInFront();
    EXPECT_EQ(pointsOf(0).size(), 3u);
    EXPECT_EQ(figure(0, Column::Current), "3");
    expectTimeAxisEndsAt(1000);
}

TEST_F(TorqueChartTest, recordingGoesOnWhileTheChartIsClosedUntilStopped) {
    m_dialog.showInFront();
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Not recording.");
    EXPECT_FALSE(m_dialog.stopButton()->isEnabled());
    addAt(0, {9, 9, 9, 9, 9});  // before the recording: not in the file

    // Recording is started on the log, which is why it goes on while the dialog is closed.
    QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
    ASSERT_TRUE(m_log.isRecording());
    EXPECT_FALSE(m_dialog.recordButton()->isEnabled());
    EXPECT_TRUE(m_dialog.stopButton()->isEnabled());
    addAt(500, {300, 1, 20, 25, 1500});
    // The count starts with the recording: only the sample at 500 is counted, not the one at 0.
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recording to torque.csv: 1 sample.");

    m_dialog.close();
    addAt(1000, {301, 0, 21, 24, 1510});
    addAt(1500, {302, 1, 22, 23, 1520});
    m_dialog.showInFront();
    // The three are the samples at 500, 1000 and 1500; two of them arrived while the dialog was
    // closed.
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recording to torque.csv: 3 samples.");

    // After Stop, the sample at 2000 is neither counted in the status nor written to the file.
    QTest::mouseClick(m_dialog.stopButton(), Qt::LeftButton);
    addAt(2000, {303, 0, 23, 22, 1530});
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recorded 3 samples to torque.csv.");
    EXPECT_TRUE(m_dialog.recordButton()->isEnabled());
    // The file has a header line, then one line per recorded sample; each timestamp is kStart plus
    // the offset in local time, with milliseconds and the +01:00 offset that m_zone fixes.
    EXPECT_EQ(readAll(m_recordingPath),
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,"
              "TqVoltate(mV):\n"
              "2026-03-05T09:00:00.500+01:00,300,1,20,25,1500\n"
              "2026-03-05T09:00:01.000+01:00,301,0,21,24,1510\n"
              "2026-03-05T09:00:01.500+01:00,302,1,22,23,1520\n");
}

TEST_F(TorqueChartTest, aCancelledFileDialogStartsNothing) {
    // Cleared paths are what the chooser returns here for a cancelled dialog; neither click may
    // start recording or change a status.
    m_recordingPath.clear();
    m_imagePath.clear();
    QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
    QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
    EXPECT_FALSE(m_log.isRecording());
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Not recording.");
    EXPECT_EQ(m_dialog.imageStatus()->text(), "");
}

// On Linux, /dev/full opens but refuses every write with "No space left on device", while a path
// in a missing folder fails at open; either way the status names only the file name and the
// system's error.
TEST_F(TorqueChartTest, aFileThatCannotBeWrittenIsSaidAndSamplesStillArrive) {
    m_dialog.showInFront();
    const struct {
        QString path;
        const char* status;
    } cases[] = {
        {"/dev/full",
         "Could not write full: No space left on device. Recording stopped; the file holds 0 "
         "samples."},
        {m_folder.filePath("missing/torque.csv"),
         "Could not write torque.csv: No such file or directory. Recording stopped; the file "
         "holds 0 samples."},
    };
    qint64 at = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        m_recordingPath = c.path;
        QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
        EXPECT_EQ(m_dialog.recordingStatus()->text(), c.status);
        EXPECT_FALSE(m_log.isRecording());
        EXPECT_TRUE(m_dialog.recordButton()->isEnabled());
        EXPECT_FALSE(m_dialog.stopButton()->isEnabled());

        // Samples keep reaching the figures after the failure, and the failure message stays in
        // place rather than being replaced; the voltage rises by 500 in each case, so each case's
        // value is new.
        at += 500;
        addAt(at, {1, 1, 1, 1, static_cast<int>(at)});
        EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Current), QString::number(at));
        EXPECT_EQ(m_dialog.recordingStatus()->text(), c.status);
    }
}

TEST_F(TorqueChartTest, saveImageWritesThePngOrSaysWhyNot) {
    m_dialog.showInFront();
    addAt(0, {300, 1, 20, 25, 1500});
    QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
    EXPECT_EQ(m_dialog.imageStatus()->text(), "Saved chart.png.");
    QImage image;
    ASSERT_TRUE(image.load(m_imagePath, "PNG"));
    // The PNG has the size of the chart widget's own grab.
    EXPECT_EQ(image.size(), m_dialog.chart()->grab().size());

    m_imagePath = m_folder.filePath("missing/chart.png");
    QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dialog.imageStatus()->text().startsWith("Could not save chart.png: "))
        << m_dialog.imageStatus()->text().toStdString();
    // After a failed save, no file is left at the missing path.
    EXPECT_FALSE(QFile::exists(m_imagePath));
}

}  // namespace
}  // namespace ambrel::test
