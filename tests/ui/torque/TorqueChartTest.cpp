// The torque chart window over a log whose clock the tests drive: what reaches the chart and the
// figures (and a screen reader), the sliding minute, the axes' ticks, lines broken at gaps, a
// larger font, recording with the window open and closed, and files that cannot be written.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest/QTest>
#include <vector>

#include "tests/support/FixedTimeZone.h"
#include "tests/support/Palettes.h"
#include "ui/common/Contrast.h"
#include "ui/torque/IntegerAxisTicks.h"
#include "ui/torque/TorqueChart.h"
#include "ui/torque/TorqueChartDialog.h"
#include "ui/torque/TorqueFigures.h"
#include "ui/torque/TorqueLog.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;
using Column = TorqueFigures::Column;
using FileKind = TorqueChartDialog::FileKind;
using Points = std::vector<std::pair<qint64, int>>;

// Every sample time is an offset from this start. Under the fixed zone it is 09:00 at UTC+1, which
// is the +01:00 written in the recording.
const QDateTime kStart(QDate(2026, 3, 5), QTime(9, 0));

// Returns an empty string when the file cannot be opened, so a missing file never equals expected
// text.
std::string readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class TorqueChartTest : public ::testing::Test {
protected:
    // The log's clock returns m_now, so addAt decides each sample's time exactly. The chooser
    // answers with the path for the asked kind, and an empty path acts as a cancelled dialog.
    TorqueChartTest() {
        m_log.setClock([this] { return m_now; });
        // 500 ms is the interval the gap test counts in: a line breaks after more than two of
        // them.
        m_log.setSampleInterval(500ms);
        m_dialog.setFileChooser([this](FileKind kind) {
            // Recordings and images use separate paths, so a test can change or clear one without
            // touching the other.
            return kind == FileKind::Recording ? m_recordingPath : m_imagePath;
        });
    }

    // A sample arriving `ms` milliseconds after kStart.
    void addAt(qint64 ms, const TorqueSample& sample) {
        // The clock is set before adding, so the log stamps the sample with this time.
        m_now = kStart.addMSecs(ms);
        m_log.add(sample);
    }

    // Points as (ms after kStart, value).
    static Points relative(const QList<QPointF>& points) {
        Points shown;
        for (const QPointF& p : points)
            shown.emplace_back(static_cast<qint64>(p.x()) - kStart.toMSecsSinceEpoch(),
                               static_cast<int>(p.y()));
        return shown;
    }
    Points pointsOf(int value) const { return relative(m_dialog.chart()->points(value)); }

    // The time axis must span exactly the minute that ends at the newest sample.
    void expectTimeAxisEndsAt(qint64 ms) const {
        const QDateTimeAxis* axis = m_dialog.chart()->timeAxis();
        EXPECT_EQ(axis->max(), kStart.addMSecs(ms));
        EXPECT_EQ(axis->min(), kStart.addMSecs(ms - 60'000));
    }

    QString figure(int value, Column column) const {
        return m_dialog.figures()->text(value, column);
    }

    FixedTimeZone m_zone;  // UTC+1 in March
    QDateTime m_now = kStart;
    TorqueLog m_log;
    // Declared after m_log, which it reads; members are initialised in declaration order.
    TorqueChartDialog m_dialog{m_log};
    QTemporaryDir m_folder;
    // Relies on m_folder being declared, and so built, above it.
    QString m_recordingPath = m_folder.filePath("torque.csv");
    QString m_imagePath = m_folder.filePath("chart.png");
};

TEST_F(TorqueChartTest, samplesReachTheSeriesAndTheFigures) {
    m_dialog.showInFront();
    ASSERT_TRUE(m_dialog.isVisible());
    // A sample's fields are SpeedSignalACC, SpeedSigLevel, LevelHTime, LevelLTime and TqVoltate in
    // that order, as the recording's header shows.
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
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(pointsOf(row.value), row.points);
        EXPECT_EQ(figure(row.value, Column::Current), row.now);
        EXPECT_EQ(figure(row.value, Column::Minimum), row.min);
        EXPECT_EQ(figure(row.value, Column::Maximum), row.max);
        EXPECT_EQ(figure(row.value, Column::Mean), row.mean);
    }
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
        EXPECT_LT(axis->max() - axis->min(), 2 * (scale.high - scale.low) + 10)
            << axis->titleText().toStdString();
    }
}

TEST_F(TorqueChartTest, theShownMinuteSlidesWithTheNewestSample) {
    m_dialog.showInFront();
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
    // The sample at 0 is exactly 60 s old at 60 000 and stays. At 60 001 it drops out, so the
    // minimum becomes 2000 and the count stays 3. At 150 000 every older sample is past the minute
    // and one remains.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        addAt(step.at, {0, 0, 0, 0, step.voltage});
        EXPECT_EQ(pointsOf(kTorqueVoltageIndex), step.shown);
        EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Minimum), step.min);
        EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Current), QString::number(step.voltage));
        EXPECT_EQ(m_dialog.figures()->countText(), step.count);
        expectTimeAxisEndsAt(step.at);
    }
}

TEST_F(TorqueChartTest, samplesThatCameWhileClosedAreShownWhenItOpens) {
    // Without any sample the current figure shows a dash.
    EXPECT_EQ(figure(0, Column::Current), "–");
    addAt(0, {1, 0, 0, 0, 100});
    addAt(500, {2, 0, 0, 0, 200});
    m_dialog.showInFront();
    // The two samples added while the window was never shown appear once it opens.
    EXPECT_EQ(pointsOf(0), (std::vector<std::pair<qint64, int>>{{0, 1}, {500, 2}}));
    EXPECT_EQ(figure(kTorqueVoltageIndex, Column::Mean), "150.0");

    m_dialog.close();
    // A sample added after closing is drawn on reopening, and the axis moves to its time.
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

    QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
    ASSERT_TRUE(m_log.isRecording());
    EXPECT_FALSE(m_dialog.recordButton()->isEnabled());
    EXPECT_TRUE(m_dialog.stopButton()->isEnabled());
    addAt(500, {300, 1, 20, 25, 1500});
    // Only samples since the record click are counted.
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recording to torque.csv: 1 sample.");

    m_dialog.close();
    // Closing the window does not stop the recording; both samples are counted.
    addAt(1000, {301, 0, 21, 24, 1510});
    addAt(1500, {302, 1, 22, 23, 1520});
    m_dialog.showInFront();
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recording to torque.csv: 3 samples.");

    QTest::mouseClick(m_dialog.stopButton(), Qt::LeftButton);
    // A sample after Stop is neither counted nor written.
    addAt(2000, {303, 0, 23, 22, 1530});
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Recorded 3 samples to torque.csv.");
    EXPECT_TRUE(m_dialog.recordButton()->isEnabled());
    // The rows start with the 500 ms sample, since the one at 0 came before recording. Times carry
    // the fixed zone's +01:00 offset and millisecond precision.
    EXPECT_EQ(readAll(m_recordingPath),
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,"
              "TqVoltate(mV):\n"
              "2026-03-05T09:00:00.500+01:00,300,1,20,25,1500\n"
              "2026-03-05T09:00:01.000+01:00,301,0,21,24,1510\n"
              "2026-03-05T09:00:01.500+01:00,302,1,22,23,1520\n");
}

TEST_F(TorqueChartTest, aCancelledFileDialogStartsNothing) {
    // Empty paths stand for cancelled choosers, so neither button starts anything or sets a
    // status.
    m_recordingPath.clear();
    m_imagePath.clear();
    QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
    QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
    EXPECT_FALSE(m_log.isRecording());
    EXPECT_EQ(m_dialog.recordingStatus()->text(), "Not recording.");
    EXPECT_EQ(m_dialog.imageStatus()->text(), "");
}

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

        // Samples still reach the figures after a failed start, and the failure text stays in
        // place.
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
    // The saved image has the chart widget's grabbed size.
    EXPECT_EQ(image.size(), m_dialog.chart()->grab().size());

    m_imagePath = m_folder.filePath("missing/chart.png");
    QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
    EXPECT_TRUE(m_dialog.imageStatus()->text().startsWith("Could not save chart.png: "))
        << m_dialog.imageStatus()->text().toStdString();
    EXPECT_FALSE(QFile::exists(m_imagePath));
}

// The accessible names and descriptions under a widget, as a screen reader finds them.
void collectAccessibleTexts(QAccessibleInterface* node, QStringList& names,
                            QStringList& descriptions) {
    // Walks the accessible tree depth first, parent before children, and keeps every node's name
    // and description, empty ones included.
    names << node->text(QAccessible::Name);
    descriptions << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessibleTexts(node->child(i), names, descriptions);
}

TEST_F(TorqueChartTest, aScreenReaderHearsEachFigureAndTheChartWithTheirValues) {
    m_dialog.showInFront();
    // Queried afresh on each call, so it reflects the latest samples.
    const auto heard = [this] {
        QStringList names, descriptions;
        collectAccessibleTexts(QAccessible::queryAccessibleInterface(&m_dialog), names,
                               descriptions);
        return std::pair(names, descriptions);
    };
    // Before any sample the figure is read as none, and the chart says there are no samples.
    EXPECT_TRUE(heard().first.contains("TqVoltate(mV) now: none"));
    EXPECT_TRUE(heard().second.contains("No samples in the last 60 s."));

    addAt(0, {300, 1, 20, 25, 1500});
    addAt(500, {310, 0, 22, 24, 1501});
    {
        const auto [names, descriptions] = heard();
        for (const char* name :
             {"TqVoltate(mV) now: 1501", "TqVoltate(mV) min: 1500", "TqVoltate(mV) max: 1501",
              "TqVoltate(mV) mean: 1500.5", "SpeedSignalACC now: 310", "SpeedSigLevel min: 0",
              "LevelHTime(ms) max: 22", "LevelLTime(ms) mean: 24.5", "2 samples in the last 60 s",
              "Torque chart"})
            EXPECT_TRUE(names.contains(name)) << name;
        // The chart's description gives the count, the time span and each value's range in the
        // legend's order.
        EXPECT_TRUE(descriptions.contains(
            "2 samples in the last 60 s, from 09:00:00 to 09:00:00; SpeedSignalACC 300 to 310; "
            "SpeedSigLevel 0 to 1; LevelHTime(ms) 20 to 22; LevelLTime(ms) 24 to 25; "
            "TqVoltate(mV) 1500 to 1501."))
            << descriptions.join("\n").toStdString();
    }

    addAt(1000, {320, 1, 22, 24, 1490});
    const QStringList names = heard().first;
    EXPECT_TRUE(names.contains("TqVoltate(mV) now: 1490"));
    EXPECT_TRUE(names.contains("TqVoltate(mV) min: 1490"));
    // The old current name is replaced, not kept beside the new one.
    EXPECT_FALSE(names.contains("TqVoltate(mV) now: 1501"));
}

TEST(IntegerAxisTicks, areRoundWholeNumbersThatTakeInTheValues) {
    const struct {
        int low, high;
        IntegerAxisTicks ticks;
    } cases[] = {
        {1500, 1502, {1499, 1, 5}},    // a narrow range: no tick twice
        {1500, 1500, {1498, 1, 5}},    // all samples equal: the minimum span around them
        {0, 0, {0, 1, 5}},             // and never below 0 for values that are not
        {1, 1, {0, 1, 5}},             //
        {290, 310, {290, 5, 5}},       //
        {0, 26, {0, 5, 7}},            //
        {1200, 1800, {1200, 100, 7}},  //
        {1234, 1873, {1200, 100, 8}},  //
        {0, 5000, {0, 1000, 6}},       //
        {0, 65535, {0, 10000, 8}},     //
    };
    // The table pins exact results; the loops below check general rules on every ordered pair of
    // values.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        EXPECT_EQ(integerAxisTicks(c.low, c.high), c.ticks);
    }

    // For each pair with low at or below high, the ticks must start at or below low, end at or
    // above high, stay at zero or above and span at least the minimum. Their count must lie
    // between 3 and the most intervals plus one, the first tick must be a multiple of the step,
    // and the step must be 1, 2 or 5 times a power of ten.
    const int values[] = {0,   1,   2,    3,    7,    9,    10,   11,   99,    100,   101,
                          255, 999, 1001, 1499, 1500, 1502, 4999, 5003, 12345, 65534, 65535};
    for (int low : values) {
        for (int high : values) {
            if (high < low) continue;
            SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high));
            const IntegerAxisTicks ticks = integerAxisTicks(low, high);
            EXPECT_LE(ticks.first, low);
            EXPECT_GE(ticks.last(), high);
            EXPECT_GE(ticks.first, 0);
            EXPECT_GE(ticks.last() - ticks.first, IntegerAxisTicks::kMinimumSpan);
            EXPECT_GE(ticks.count, 3);
            EXPECT_LE(ticks.count, IntegerAxisTicks::kMostIntervals + 1);
            EXPECT_EQ(ticks.first % ticks.step, 0);
            // Strips trailing zeros, so 1000 becomes 1, 20 becomes 2 and 5 stays 5.
            int mantissa = ticks.step;
            while (mantissa % 10 == 0) mantissa /= 10;
            EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << ticks.step;
        }
    }
}

TEST_F(TorqueChartTest, eachValueAxisLabelsDistinctWholeNumbers) {
    m_dialog.showInFront();
    // Voltages one apart, speed signals all equal, the levels over a wide range.
    addAt(0, {300, 0, 20, 25, 1500});
    addAt(500, {300, 1, 900, 25, 1501});
    addAt(1000, {300, 0, 20, 25, 1502});
    for (int value : {kTorqueVoltageIndex, 0, 2}) {
        const QValueAxis* axis = m_dialog.chart()->valueAxis(value);
        SCOPED_TRACE(axis->titleText().toStdString());
        ASSERT_EQ(axis->tickType(), QValueAxis::TicksFixed);
        ASSERT_GE(axis->tickCount(), 3);
        QStringList labels;
        // Fixed ticks are evenly spaced from min to max, so each sits at min plus the tick's
        // number times this step. Each position must be whole, and the labels printed with the
        // axis's own format must all differ.
        const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
        for (int tick = 0; tick < axis->tickCount(); ++tick) {
            const double at = axis->min() + tick * step;
            EXPECT_DOUBLE_EQ(at, std::round(at));
            labels << QString::asprintf(axis->labelFormat().toLatin1().constData(),
                                        static_cast<int>(std::lround(at)));
        }
        labels.removeDuplicates();
        EXPECT_EQ(labels.size(), axis->tickCount()) << labels.join(", ").toStdString();
    }
    // Value 0 is 300 in every sample, yet its axis spans 298 to 302. That is the same minimum span
    // the ticks table gives for 1500 alone.
    EXPECT_EQ(m_dialog.chart()->valueAxis(0)->min(), 298);
    EXPECT_EQ(m_dialog.chart()->valueAxis(0)->max(), 302);
}

TEST_F(TorqueChartTest, aLineBreaksWhereSamplesAreMissingForMoreThanTwoIntervals) {
    m_dialog.showInFront();
    // One sample missing (1500) keeps the line; 2001 to 3002 is more than two intervals, and
    // polling stopped for 45 s after 3502.
    for (qint64 at : {0, 500, 1000, 2000, 3001, 3501, 48501}) addAt(at, {1, 1, 1, 1, 1});
    QApplication::processEvents();
    const TorqueChart& chart = *m_dialog.chart();
    for (int value = 0; value < kTorqueValueCount; ++value) {
        SCOPED_TRACE(value);
        std::vector<Points> lines;
        for (const QList<QPointF>& line : chart.lines(value)) lines.push_back(relative(line));
        // 1000 to 2000 is exactly two intervals and keeps the line. 2000 to 3001 is 1001 ms, just
        // over two, and breaks it, as does 3501 to 48501. That gives three lines.
        EXPECT_EQ(lines, (std::vector<Points>{{{0, 1}, {500, 1}, {1000, 1}, {2000, 1}},
                                              {{3001, 1}, {3501, 1}},
                                              {{48501, 1}}}));
    }
    // The two breaks are counted as gaps at the end of the chart's description.
    EXPECT_TRUE(chart.accessibleDescription().endsWith("; 2 gaps."))
        << chart.accessibleDescription().toStdString();

    // One entry a value in the legend, in the colour of every piece of its line.
    QStringList legend;
    // A value's broken line is drawn as several series under the same name. Only visible markers
    // are counted, giving one per value, and every piece must share its marker's colour.
    for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
        if (!marker->isVisible()) continue;
        legend << marker->label();
        for (QAbstractSeries* piece : chart.chart()->series()) {
            if (piece->name() != marker->label()) continue;
            EXPECT_EQ(static_cast<QLineSeries*>(piece)->color(), marker->brush().color())
                << marker->label().toStdString();
        }
    }
    EXPECT_EQ(legend, (QStringList{"SpeedSignalACC", "SpeedSigLevel", "LevelHTime(ms)",
                                   "LevelLTime(ms)", "TqVoltate(mV)"}));

    // Once the gaps have left the shown minute, one line again.
    addAt(108600, {1, 1, 1, 1, 1000});
    addAt(109100, {1, 1, 1, 1, 1000});
    EXPECT_EQ(chart.lines(kTorqueVoltageIndex).size(), 1);
    EXPECT_EQ(pointsOf(kTorqueVoltageIndex), (Points{{108600, 1000}, {109100, 1000}}));
}

// The application's font, larger for as long as it lives; widgets made meanwhile take it.
class LargerApplicationFont {
public:
    // m_saved is initialised before the body runs, so it holds the font in force before the
    // change, and the destructor restores it.
    explicit LargerApplicationFont(double factor) {
        QFont larger = m_saved;
        larger.setPointSizeF(m_saved.pointSizeF() * factor);
        QApplication::setFont(larger);
    }
    ~LargerApplicationFont() { QApplication::setFont(m_saved); }

private:
    const QFont m_saved = QApplication::font();
};

// The texts the chart draws, with where they stand; hidden ones left out.
std::vector<std::pair<QString, QRectF>> drawnTexts(const QGraphicsItem& under) {
    // Recurses into child items, so texts nested in groups are found. A hidden item is skipped
    // together with everything under it.
    std::vector<std::pair<QString, QRectF>> texts;
    for (const QGraphicsItem* item : under.childItems()) {
        if (!item->isVisible()) continue;
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts.emplace_back(text->toPlainText(), text->sceneBoundingRect());
        for (auto& below : drawnTexts(*item)) texts.push_back(std::move(below));
    }
    return texts;
}

TEST_F(TorqueChartTest, withALargerFontTimeLabelsStandApartAndLegendEntriesAreWhole) {
    // Matches the time axis labels, such as 09:00:00, and not the other drawn texts.
    const QRegularExpression timeLabel("^\\d\\d:\\d\\d:\\d\\d$");
    for (const double factor : {1.0, 1.5, 2.0}) {
        for (const bool smallest : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "font x" << factor << (smallest ? ", smallest" : ""));
            const LargerApplicationFont font(factor);
            TorqueChartDialog dialog(m_log);
            // Also checked at the smallest size the layout allows, where the labels have the least
            // room.
            if (smallest) dialog.resize(dialog.minimumSizeHint());
            dialog.showInFront();
            addAt(0, {300, 1, 20, 25, 1500});
            QApplication::processEvents();
            const QChart& chart = *dialog.chart()->chart();

            std::vector<QRectF> times;
            for (const auto& [text, at] : drawnTexts(chart))
                if (timeLabel.match(text).hasMatch()) times.push_back(at);
            ASSERT_GE(times.size(), 2u);
            // Sorted left to right, each label must end before the next starts, so none overlap.
            std::sort(times.begin(), times.end(),
                      [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            for (std::size_t i = 1; i < times.size(); ++i)
                EXPECT_LT(times[i - 1].right(), times[i].left()) << "labels " << i - 1 << ", " << i;

            QStringList legend;
            for (const auto& entry : drawnTexts(*chart.legend())) legend << entry.first;
            EXPECT_EQ(legend, (QStringList{"SpeedSignalACC", "SpeedSigLevel", "LevelHTime(ms)",
                                           "LevelLTime(ms)", "TqVoltate(mV)"}));

            // Opened at its own size, the window shows the figures beside the chart whole.
            if (!smallest) {
                const QWidget* figures = dialog.figures();
                // The visible region has the full size only when nothing clips the panel.
                EXPECT_EQ(figures->visibleRegion().boundingRect().size(), figures->size());
            }
        }
    }
}

TEST_F(TorqueChartTest, theSidePanelWidensWithTheFontWhileTheWindowIsOpen) {
    m_dialog.showInFront();
    addAt(0, {300, 1, 20, 25, 1500});
    QApplication::processEvents();
    const QWidget* figures = m_dialog.figures();
    const int before = figures->width();
    const LargerApplicationFont font(1.5);
    // Events are processed twice so that both the font change and the relayout after it have run
    // before measuring.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(figures->width(), before);
    EXPECT_EQ(figures->visibleRegion().boundingRect().size(), figures->size());
    // Every figure has room for the widest it can show.
    const int widest = figures->fontMetrics().horizontalAdvance(QStringLiteral("65535.0"));
    for (const QLabel* label : figures->findChildren<QLabel*>()) {
        // The labels showing the voltage 1500 stand for every figure column.
        if (label->text() == "1500") {
            EXPECT_GE(label->width(), widest);
        }
    }
}

// The colour most of an image's pixels have.
QColor mostCommonColour(const QImage& image) {
    // Counts every pixel of the image; as in shownColours, a tie keeps whichever colour the hash
    // yields first.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int count = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > count) count = it.value(), most = it.key();
    return QColor(most);
}

TEST_F(TorqueChartTest, theChartTakesTheDesktopsColoursWithReadableTextsAndLines) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // A fresh dialog is built for each palette while that palette is in force.
        const ApplicationPalette palette(dark);
        TorqueChartDialog dialog(m_log);
        dialog.showInFront();
        addAt(0, {300, 1, 20, 25, 1500});
        QApplication::processEvents();
        const QChart& chart = *dialog.chart()->chart();
        const QColor background = chart.backgroundBrush().color();
        // The grabbed chart's most common colour is its background as actually drawn, checked
        // beside the brush the chart reports.
        EXPECT_EQ(isDark(mostCommonColour(dialog.chart()->grab().toImage())), dark);
        EXPECT_EQ(isDark(background), dark);
        EXPECT_GE(contrastRatio(chart.legend()->labelColor(), background), kLeastContrast);
        for (const QAbstractAxis* axis : chart.axes()) {
            SCOPED_TRACE(axis->titleText().toStdString());
            EXPECT_GE(contrastRatio(axis->labelsColor(), background), kLeastContrast);
            EXPECT_GE(contrastRatio(axis->titleBrush().color(), background), kLeastContrast);
        }
        for (const QAbstractSeries* series : chart.series()) {
            SCOPED_TRACE(series->name().toStdString());
            // Every series must be a line series, or the cast gives null and the assert stops the
            // case.
            const auto* line = qobject_cast<const QLineSeries*>(series);
            ASSERT_NE(line, nullptr);
            EXPECT_GE(contrastRatio(line->pen().color(), background), kLeastContrast);
        }
    }
}

TEST_F(TorqueChartTest, aFileNameWithoutExtensionGetsTheKindsOne) {
    m_dialog.showInFront();
    const struct {
        const char* typed;
        const char* written;
    } recordings[] = {
        {"torque1", "torque1.csv"}, {"torque2.", "torque2.csv"}, {"ride.CSV", "ride.CSV"},
        {"ride.txt", "ride.txt"},   {"notes", "notes"},  // a file that is there already, chosen to
                                                         // be replaced
    };
    // Creates the existing file that the last recording case overwrites under its bare name.
    QFile notes(m_folder.filePath("notes"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    for (const auto& r : recordings) {
        SCOPED_TRACE(r.typed);
        m_recordingPath = m_folder.filePath(r.typed);
        QTest::mouseClick(m_dialog.recordButton(), Qt::LeftButton);
        EXPECT_EQ(m_log.recordingPath(), m_folder.filePath(r.written));
        EXPECT_TRUE(QFile::exists(m_folder.filePath(r.written)));
        // Stopped so that the next record click starts a new file.
        QTest::mouseClick(m_dialog.stopButton(), Qt::LeftButton);
    }
    const struct {
        const char* typed;
        const char* written;
    } images[] = {{"chart1", "chart1.png"}, {"chart2.PNG", "chart2.PNG"}};
    for (const auto& i : images) {
        SCOPED_TRACE(i.typed);
        m_imagePath = m_folder.filePath(i.typed);
        QTest::mouseClick(m_dialog.saveImageButton(), Qt::LeftButton);
        EXPECT_EQ(m_dialog.imageStatus()->text(), QString("Saved %1.").arg(i.written));
        EXPECT_TRUE(QImage(m_folder.filePath(i.written), "PNG").width() > 0);
    }
    // No file is left under a bare typed name that was given an extension.
    EXPECT_FALSE(QFile::exists(m_folder.filePath("torque1")));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("notes.csv")));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("chart1")));
}

}  // namespace
}  // namespace ambrel::test
