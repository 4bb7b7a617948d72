/*
 * Tests TorqueCsvRecorder. start writes a header and returns an empty string or a failure reason,
 * and each record call appends one line at once. Each line carries a local timestamp with the
 * offset in force at that moment. stop, a failed start or a failed write ends the recording, after
 * which record writes nothing and returns an empty string. A FileSizeLimit helper makes a write
 * fail partway through a recording. Every test runs under FixedTimeZone, so offsets do not depend
 * on the machine.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <string>

#include "files/TorqueCsvRecorder.h"
#include "tests/files/TempFolder.h"
#include "tests/support/FixedTimeZone.h"

namespace ambrel::test {
namespace {

using test::TempFolder;

// A local time on 5 March, when the fixed zone is at +01:00.
QDateTime at(int hour, int minute, int second, int ms) {
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute, second, ms));
}

class TorqueCsvRecorderTest : public ::testing::Test {
protected:
    FixedTimeZone m_zone;  // UTC+1, in summer UTC+2
    TempFolder m_folder;
    // Declared after m_zone, so the zone is in place for the recorder's whole lifetime.
    TorqueCsvRecorder m_recorder;
    QString m_file = m_folder.path("torque.csv");
};

TEST_F(TorqueCsvRecorderTest, writesTheHeaderThenOneLinePerSampleEachInTheFileAtOnce) {
    // An empty string means the start succeeded.
    ASSERT_EQ(m_recorder.start(m_file), "");
    EXPECT_EQ(TempFolder::take(m_file),
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,"
              "TqVoltate(mV):\n");

    const TimedTorqueSample samples[] = {
        {at(9, 7, 4, 5), {300, 1, 20, 25, 1500}},
        {at(9, 7, 4, 505), {65535, 255, 0, 65535, 0}},
        // A time in UTC, on a summer evening: written as the local time of that day.
        {QDateTime(QDate(2026, 7, 1), QTime(21, 59, 59, 999), Qt::UTC), {1, 0, 2, 3, 4}},
    };
    std::string expected = TempFolder::take(m_file);
    for (const TimedTorqueSample& sample : samples) {
        ASSERT_EQ(m_recorder.record(sample), "");
        // Read while the recording still runs: nothing waits in a buffer.
        expected += TorqueCsvRecorder::line(sample).toStdString() + "\n";
        EXPECT_EQ(TempFolder::take(m_file), expected);
    }
    // Milliseconds are padded to three digits, 65535 is written as is, and the UTC time
    // 21:59:59.999 on 1 July becomes 23:59:59.999 at +02:00.
    EXPECT_EQ(TempFolder::take(m_file),
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,"
              "TqVoltate(mV):\n"
              "2026-03-05T09:07:04.005+01:00,300,1,20,25,1500\n"
              "2026-03-05T09:07:04.505+01:00,65535,255,0,65535,0\n"
              "2026-07-01T23:59:59.999+02:00,1,0,2,3,4\n");
    EXPECT_EQ(m_recorder.samplesWritten(), 3);

    m_recorder.stop();
    EXPECT_FALSE(m_recorder.isRecording());
    // Recording after stop returns no error but adds nothing.
    EXPECT_EQ(m_recorder.record(samples[0]), "");
    EXPECT_EQ(m_recorder.samplesWritten(), 3) << "nothing is written after the stop";
    EXPECT_EQ(m_recorder.path(), m_file);
}

// Each moment carries the offset in force at that moment, on both sides of a clock change.
TEST_F(TorqueCsvRecorderTest, timeAroundAClockChangeCarriesItsOwnOffset) {
    // In March the local hour from 02:00 to 03:00 is skipped, so one millisecond separates
    // 01:59:59.999+01:00 from 03:00+02:00. In October 02:00 to 03:00 happens twice, and only the
    // offset tells the two apart.
    const struct {
        QDateTime utc;
        const char* shown;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 29), QTime(0, 59, 59, 999), Qt::UTC),
         "2026-03-29T01:59:59.999+01:00"},
        {QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC), "2026-03-29T03:00:00.000+02:00"},
        {QDateTime(QDate(2026, 10, 25), QTime(0, 59, 59, 999), Qt::UTC),
         "2026-10-25T02:59:59.999+02:00"},
        {QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC), "2026-10-25T02:00:00.000+01:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TorqueCsvRecorder::timeText(c.utc), c.shown);
        EXPECT_EQ(TorqueCsvRecorder::line({c.utc, {1, 0, 2, 3, 4}}),
                  QString::fromLatin1(c.shown) + ",1,0,2,3,4");
    }
}

TEST_F(TorqueCsvRecorderTest, aNewRecordingReplacesTheFileAndCountsFromZero) {
    TempFolder::put(m_file, "older content that is no CSV\n");
    ASSERT_EQ(m_recorder.start(m_file), "");
    ASSERT_EQ(m_recorder.record({at(10, 0, 0, 0), {1, 1, 1, 1, 1}}), "");
    // A second start on the same file truncates it, dropping the first recording's line, and
    // resets the count.
    ASSERT_EQ(m_recorder.start(m_file), "");
    ASSERT_EQ(m_recorder.record({at(10, 0, 1, 0), {2, 2, 2, 2, 2}}), "");
    EXPECT_EQ(TempFolder::take(m_file),
              "time,SpeedSignalACC:,SpeedSigLevel:,LevelHTime(ms):,LevelLTime(ms):,"
              "TqVoltate(mV):\n"
              "2026-03-05T10:00:01.000+01:00,2,2,2,2,2\n");
    EXPECT_EQ(m_recorder.samplesWritten(), 1);
}

struct Unwritable {
    const char* name;
    QString path;  // relative paths are inside the test's folder
    const char* reason;
    friend void PrintTo(const Unwritable& u, std::ostream* out) { *out << u.name; }
};

class UnwritableRecording : public TorqueCsvRecorderTest,
                            public ::testing::WithParamInterface<Unwritable> {};

// absoluteFilePath keeps "/dev/full" as given and resolves relative paths inside the test folder.
// The "folder" directory exists so that the aFolder case names a directory.
TEST_P(UnwritableRecording, startSaysWhyAndRecordsNothing) {
    QDir(m_folder.folder()).mkdir("folder");
    const QString path = QDir(m_folder.folder()).absoluteFilePath(GetParam().path);
    EXPECT_EQ(m_recorder.start(path).toStdString(), GetParam().reason);
    EXPECT_FALSE(m_recorder.isRecording());
    EXPECT_EQ(m_recorder.record({at(10, 0, 0, 0), {1, 1, 1, 1, 1}}), "");
    EXPECT_EQ(m_recorder.samplesWritten(), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableRecording,
                         ::testing::Values(Unwritable{"fullDevice", "/dev/full",
                                                      "No space left on device"},
                                           Unwritable{"missingFolder", "missing/torque.csv",
                                                      "No such file or directory"},
                                           Unwritable{"aFolder", "folder", "Is a directory"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file-size limit stands in for a disk that fills up during the recording.
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit and keeps the hard one, remembering the old limit and
    // the old SIGXFSZ handler. The destructor restores both, so later tests run without the limit.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_before.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    sighandler_t m_signal;
    bool m_set = false;
};

TEST_F(TorqueCsvRecorderTest, aLineThatCannotBeWrittenEndsTheRecordingAndKeepsTheLinesBefore) {
    const TimedTorqueSample sample{at(9, 7, 4, 5), {300, 1, 20, 25, 1500}};
    // The +1 counts each line's "\n". With the 82-character header and a 46-character sample line,
    // header is 83 and line is 47.
    const qint64 header = TorqueCsvRecorder::header().size() + 1;
    const qint64 line = TorqueCsvRecorder::line(sample).size() + 1;
    ASSERT_EQ(m_recorder.start(m_file), "");
    {
        // The limit is 83 + 2 × 47 + 23 = 200 bytes: two sample lines fit, and the third would
        // cross the limit.
        FileSizeLimit limit(static_cast<rlim_t>(header + 2 * line + line / 2));
        ASSERT_TRUE(limit.set());
        EXPECT_EQ(m_recorder.record(sample), "");
        EXPECT_EQ(m_recorder.record(sample), "");
        // The third write crosses the limit, and record returns the system's error text.
        EXPECT_EQ(m_recorder.record(sample), "File too large");
    }
    // A failed write ends the recording, keeping the two lines already counted.
    EXPECT_FALSE(m_recorder.isRecording());
    EXPECT_EQ(m_recorder.samplesWritten(), 2);
    EXPECT_EQ(m_recorder.record(sample), "");
    EXPECT_EQ(m_recorder.samplesWritten(), 2);
    const std::string text = TempFolder::take(m_file);
    // Only the prefix is compared, since part of the third line may have been written up to the
    // limit.
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(header + 2 * line)),
              (TorqueCsvRecorder::header() + "\n" + TorqueCsvRecorder::line(sample) + "\n" +
               TorqueCsvRecorder::line(sample) + "\n")
                  .toStdString());
}

}  // namespace
}  // namespace ambrel::test
