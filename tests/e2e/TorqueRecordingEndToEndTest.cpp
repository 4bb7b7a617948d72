// The torque chart's log and recorder fed by the Ambrel window against the virtual controller:
// every sample the window shows reaches the log, and a recording holds exactly what the
// controller sent.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "protocol/ControllerResponses.h"
#include "tests/support/EndToEnd.h"
#include "ui/torque/TorqueChartDialog.h"
#include "ui/torque/TorqueLog.h"
#include "ui/torque/TorqueTools.h"

namespace ambrel::test {
namespace {

class TorqueRecordingEndToEnd : public ::testing::Test {
protected:
    // The Ambrel profile with default simulator options.
    TorqueRecordingEndToEnd() : e(ambrelProfile(), {}) {}

    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
        // The torque tools exist once connected; every helper below dereferences them.
        ASSERT_NE(tools(), nullptr);
    }

    TorqueTools* tools() { return e.h.probe().torqueTools(); }
    TorqueLog& log() { return tools()->log(); }

    // Opens the chart window from the menu; "Record…" then records into `path`.
    TorqueChartDialog& openChart(const QString& path) {
        tools()->chartAction()->trigger();
        TorqueChartDialog* dialog = tools()->chartDialog();
        // The file chooser is replaced, so "Record…" writes to path without a dialog; the file
        // kind is ignored.
        dialog->setFileChooser([path](TorqueChartDialog::FileKind) { return path; });
        return *dialog;
    }

    // The torque samples the controller delivered, in order.
    std::vector<TorqueValues> samplesSent() {
        std::vector<TorqueValues> samples;
        for (const sim::Transmission& sent : e.sim->transmissions())
            if (sent.delivered && sent.bytes.size() == 12 && sent.bytes[0] == BlockTorqueMonitor)
                samples.push_back(
                    torqueValues(decodeTorqueSample(std::span(sent.bytes).subspan(2, 9))));
        return samples;
    }

    std::vector<TorqueValues> samplesLogged() {
        std::vector<TorqueValues> samples;
        for (const TimedTorqueSample& entry : log().history().samples())
            samples.push_back(torqueValues(entry.sample));
        return samples;
    }

    // The "About Tq" labels as the window shows them, top to bottom.
    QStringList monitorLabels() {
        QStringList labels;
        const auto all = e.h.window().findChildren<QLabel*>();
        // This order of readings is the order in which the recorder's columns are expected after
        // "time".
        for (TorqueReading reading : {TorqueReading::SpeedSignalAcc,
                                      TorqueReading::SpeedSignalLevel, TorqueReading::LevelHighTime,
                                      TorqueReading::LevelLowTime, TorqueReading::TorqueVoltage})
            for (QLabel* label : all)
                if (label->buddy() == e.h.reading(reading)) labels << label->text();
        return labels;
    }

    EndToEnd e;
    QTemporaryDir m_folder;
};

TEST_F(TorqueRecordingEndToEnd, getAndReadFlashEachAddTheSampleTheyShow) {
    e.click(Command::GetTorque);
    // Get Torque adds one sample, and Read Flash adds a second one of its own.
    AMBREL_ASSERT_WITHIN(log().history().samples().size() == 1, 5s);
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    AMBREL_ASSERT_WITHIN(log().history().samples().size() == 2, 5s);
    EXPECT_EQ(samplesLogged(), samplesSent());
    // The torque voltage field shows the last logged sample.
    EXPECT_EQ(e.h.reading(TorqueReading::TorqueVoltage)->text(),
              QString::number(log().history().samples().back().sample.torqueVoltage));
}

TEST_F(TorqueRecordingEndToEnd, continuousGetWhileRecordingWritesEverySampleTheControllerSent) {
    const QString path = m_folder.filePath("torque.csv");
    TorqueChartDialog& chart = openChart(path);
    QTest::mouseClick(chart.recordButton(), Qt::LeftButton);
    ASSERT_TRUE(log().isRecording()) << chart.recordingStatus()->text().toStdString();

    // Two seconds of polling at 500 ms.
    e.click(Command::ContinuousGet);
    // At least four samples are recorded before polling stops.
    AMBREL_ASSERT_WITHIN(log().recordedSamples() >= 4, 5s);
    e.click(Command::ContinuousGet);
    // An answer still on its way is recorded too.
    AMBREL_EXPECT_WITHIN(static_cast<std::size_t>(log().recordedSamples()) == samplesSent().size(),
                         2s);
    QTest::mouseClick(chart.stopButton(), Qt::LeftButton);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    ASSERT_GE(lines.size(), 5);
    // The header is "time" followed by the monitor labels in window order.
    EXPECT_EQ(lines.front(), "time," + monitorLabels().join(','));
    EXPECT_EQ(lines.back(), "") << "the last line is ended";

    const std::vector<TorqueValues> sent = samplesSent();
    // split('\n') gives the header, one line per sample and an empty piece after the last newline;
    // e.g. 5 samples give 7 pieces.
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), sent.size() + 2);
    QDateTime previous;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const QStringList cells = lines[static_cast<qsizetype>(i + 1)].split(',');
        ASSERT_EQ(cells.size(), 6) << cells.join(',').toStdString();
        const QDateTime time = QDateTime::fromString(cells[0], Qt::ISODateWithMs);
        EXPECT_TRUE(time.isValid()) << cells[0].toStdString();
        // Times are written in local time with its offset.
        EXPECT_EQ(time.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc())
            << cells[0].toStdString();
        // The length allows for milliseconds and the offset, five characters fewer when the offset
        // is zero.
        EXPECT_EQ(cells[0].size(), QStringLiteral("2026-12-15T10:24:00.123+01:00").size() -
                                       (time.offsetFromUtc() == 0 ? 5 : 0))
            << "milliseconds and the offset from UTC: " << cells[0].toStdString();
        if (previous.isValid()) {
            // Sample times strictly increase.
            EXPECT_GT(time, previous);
        }
        previous = time;
        // Column value + 1 holds the decimal form of the sent sample's value at that index.
        for (std::size_t value = 0; value < sent[i].size(); ++value)
            EXPECT_EQ(cells[static_cast<qsizetype>(value + 1)], QString::number(sent[i][value]))
                << "line " << i + 1 << ", value " << value;
    }
    EXPECT_EQ(chart.recordingStatus()->text(),
              QString("Recorded %1 samples to torque.csv.").arg(sent.size()));
    // A recording opens no message box.
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
}

TEST_F(TorqueRecordingEndToEnd, aFileThatCannotBeWrittenIsSaidWhilePollingGoesOn) {
    // Writing to /dev/full fails with "No space left on device", and the status names the file as
    // "full".
    TorqueChartDialog& chart = openChart("/dev/full");
    e.click(Command::ContinuousGet);
    AMBREL_ASSERT_WITHIN(!log().history().empty(), 5s);

    QTest::mouseClick(chart.recordButton(), Qt::LeftButton);
    EXPECT_EQ(chart.recordingStatus()->text(),
              "Could not write full: No space left on device. Recording stopped; the file holds 0 "
              "samples.");
    // The failure stops recording, while the polling goes on.
    EXPECT_FALSE(log().isRecording());

    const std::size_t before = samplesSent().size();
    AMBREL_EXPECT_WITHIN(samplesSent().size() >= before + 2, 5s);
    AMBREL_EXPECT_WITHIN(samplesLogged() == samplesSent(), 2s);
    // The monitor timer keeps running and the log keeps matching what was sent; Get Torque stays
    // disabled while continuous polling is on.
    EXPECT_TRUE(e.h.probe().monitorTimer().isActive());
    EXPECT_TRUE(e.h.button(Command::ContinuousGet)->isEnabled());
    EXPECT_FALSE(e.h.button(Command::GetTorque)->isEnabled());
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
    // A second click stops polling.
    e.click(Command::ContinuousGet);
}

}  // namespace
}  // namespace ambrel::test
