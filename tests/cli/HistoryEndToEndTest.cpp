// ambrel-cli and the service history, as real processes against the virtual controller: what
// read, write and report record, the history command, --before-backup by bike, and a history
// that cannot be used or lives on a PostgreSQL server.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include "files/ParameterFile.h"
#include "protocol/Profiles.h"
#include "sim/Fault.h"
#include "tests/cli/CliProcess.h"
#include "tests/history/ThrowawayPostgres.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

class HistoryEndToEnd : public ::testing::Test {
protected:
    // Every test gets its own owner-only runtime folder and a freshly started simulator at its
    // default settings.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(path("run")));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_sim = std::make_unique<SimOnPty>();
        ASSERT_EQ(m_sim->start(), "");
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Data, config and runtime folders all lie inside the test's temporary folder, so the default
    // history file and settings start empty for each test. When m_history is empty, AMBREL_HISTORY
    // is removed so that a value from the outer environment cannot redirect the history. Every
    // command is given the simulator's port.
    CliResult run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (m_history.isEmpty())
            environment.remove(QStringLiteral("AMBREL_HISTORY"));
        else
            environment.insert(QStringLiteral("AMBREL_HISTORY"), m_history);
        return runCli(QStringList{"--port", m_sim->devicePath()} + arguments, 30s, environment);
    }

    // Expects exit code 0. If the output does not parse, a null document is returned, whose
    // array() and object() are empty, so the callers' size checks fail instead of crashing.
    QJsonDocument json(const QStringList& arguments) {
        const CliResult result = run(QStringList{"--json"} + arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out);
    }

    // The controller's file with Limited Current changed.
    QString editedFile(const QString& limitedCurrent) {
        const CliResult read = run({"--no-history", "read", path("bike.el")});
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        ParameterSet values;
        readParameterFile(path("bike.el"), ambrelProfile(), values);
        values.at(Page::Basic, "LC").text = limitedCurrent.toStdString();
        EXPECT_TRUE(writeParameterFile(path("edited.el"), values, ambrelProfile()).ok());
        return path("edited.el");
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SimOnPty> m_sim;
    QString m_history;  // AMBREL_HISTORY; empty: the data folder's file
};

// Searches the event's fields array for the given key. If none matches, it returns an empty
// object, so value(...).toString() gives "" rather than failing.
QJsonObject fieldOf(const QJsonObject& event, const QString& key) {
    for (const QJsonValue& field : event.value("fields").toArray())
        if (field.toObject().value("key").toString() == key) return field.toObject();
    return {};
}

TEST_F(HistoryEndToEnd, readWriteAndReportRecordAVisitEachUnderTheBike) {
    const QString edited = editedFile("22");
    ASSERT_EQ(run({"--bike", "Frame 7/2026", "read", path("a.el")}).exitCode, 0);
    ASSERT_EQ(
        run({"write", edited, "--page", "basic", "--verify", "--bike", "Frame 7/2026"}).exitCode,
        0);
    // From here the controller refuses a field. The next write therefore ends with exit code 5 and
    // is still recorded as a visit, making four visits in all.
    m_sim->controller().injectFault({sim::Fault::RefuseField, 1});
    EXPECT_EQ(
        run({"write", editedFile("23"), "--page", "basic", "--bike", "Frame 7/2026"}).exitCode, 5);
    ASSERT_EQ(run({"report", path("r.html"), "--bike=Frame 7/2026"}).exitCode, 0);

    const QJsonArray bikes = json({"history"}).array();
    ASSERT_EQ(bikes.size(), 1);
    EXPECT_EQ(bikes[0].toObject().value("reference").toString(), "Frame 7/2026");
    EXPECT_EQ(bikes[0].toObject().value("visits").toInt(), 4);

    const QJsonArray visits = json({"history", "--bike", "Frame 7/2026"}).array();
    ASSERT_EQ(visits.size(), 4);
    const auto show = [&](int i) {
        return json({"history", "show", QString::number(visits[i].toObject().value("id").toInt())})
            .object();
    };
    const QJsonObject readVisit = show(0);
    EXPECT_EQ(readVisit.value("identity").toObject().value("model").toString(), "SIM1");
    EXPECT_EQ(readVisit.value("program").toString(), "ambrel-cli");
    const QJsonObject read = readVisit.value("events").toArray().at(0).toObject();
    EXPECT_EQ(read.value("kind").toString(), "read");
    EXPECT_EQ(read.value("fields").toArray().size(), static_cast<qsizetype>(kParameterCount));
    const QString heldBefore = fieldOf(read, "LC").value("value").toString();
    // If the controller already held 22, the before and after checks below could not tell the read
    // value from the sent one.
    ASSERT_NE(heldBefore, "22");

    // Before: as last read; after: as sent; the answer and the read-back.
    const QJsonObject write = show(1).value("events").toArray().at(0).toObject();
    EXPECT_EQ(write.value("kind").toString(), "write");
    EXPECT_EQ(write.value("what").toString(), "Basic");
    EXPECT_EQ(write.value("answer").toString(), "accepted");
    const QJsonObject limited = fieldOf(write, "LC");
    EXPECT_EQ(limited.value("before").toString(), heldBefore);
    EXPECT_EQ(limited.value("value").toString(), "22");
    EXPECT_EQ(limited.value("readBack").toString(), "22");

    const QJsonObject refused = show(2).value("events").toArray().at(0).toObject();
    EXPECT_EQ(refused.value("answer").toString(), "refused LC");
    // The refused write's before value is 22, the value the accepted write left, and not the value
    // from the first read.
    EXPECT_EQ(fieldOf(refused, "LC").value("before").toString(), "22");

    const QJsonArray reportEvents = show(3).value("events").toArray();
    // The report visit holds two events, and the report is the second of them; the first is not
    // checked here.
    ASSERT_EQ(reportEvents.size(), 2);
    const QJsonObject report = reportEvents[1].toObject();
    EXPECT_EQ(report.value("kind").toString(), "report");
    EXPECT_EQ(report.value("file").toString(), path("r.html"));
    QFile made(path("r.html"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    // The recorded digest must be the SHA-256 of the file as written, as lowercase hex, so a
    // report changed after it was recorded would no longer match.
    EXPECT_EQ(report.value("sha256").toString(),
              QCryptographicHash::hash(made.readAll(), QCryptographicHash::Sha256).toHex());

    // The text forms: the visit's changed field by its name; the export one line per field.
    const CliResult text =
        run({"history", "show", QString::number(visits[1].toObject().value("id").toInt())});
    EXPECT_TRUE(
        text.out.contains("Limited Current " + heldBefore.toUtf8() + " -> 22, read back 22"))
        << text.out.toStdString();
    ASSERT_EQ(run({"history", "export", path("h.csv")}).exitCode, 0);
    QFile csv(path("h.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    EXPECT_TRUE(lines[0].startsWith("visit,reference,manufacturer,model,start"));
    // Exactly one exported line may show an accepted write of LC as 22 on the Basic page; the
    // refused write of 23 must not add a second one.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QByteArray& line) {
                                return line.contains(",write,") && line.contains(",Basic,LC,22,");
                            }),
              1);
}

// A bike's first write: the history has seen none of its values, so there is no "before" to
// record; the window's start-up values (0 for Limited Current) are not the controller's.
TEST_F(HistoryEndToEnd, aFirstWriteRecordsNoBeforeAndCountsInWords) {
    const QString edited = editedFile("22");
    ASSERT_EQ(run({"write", edited, "--page", "basic", "--bike", "NEW-1"}).exitCode, 0);

    const QJsonArray visits = json({"history", "--bike", "NEW-1"}).array();
    ASSERT_EQ(visits.size(), 1);
    const QString id = QString::number(visits[0].toObject().value("id").toInt());
    const QJsonObject write =
        json({"history", "show", id}).object().value("events").toArray().at(0).toObject();
    // An empty before value is the marker for nothing known, and the text form below then leaves
    // out the before side of the arrow.
    EXPECT_EQ(fieldOf(write, "LC").value("before").toString(), "");
    EXPECT_EQ(fieldOf(write, "LC").value("value").toString(), "22");

    const CliResult text = run({"history", "show", id});
    EXPECT_TRUE(text.out.contains("\t\tLimited Current -> 22\n")) << text.out.toStdString();
    const CliResult list = run({"history", "--bike", "NEW-1"});
    // Counts are written in words with singular and plural, so 1 write and 0 reads.
    EXPECT_TRUE(list.out.contains("\t0 reads, 1 write\n")) << list.out.toStdString();
}

TEST_F(HistoryEndToEnd, noHistoryBeforeOrAfterTheCommandRecordsNothing) {
    ASSERT_EQ(run({"--no-history", "read", path("a.el")}).exitCode, 0);
    // --no-history works after the command as well as before it.
    ASSERT_EQ(run({"read", path("b.el"), "--no-history"}).exitCode, 0);
    EXPECT_TRUE(json({"history"}).array().isEmpty());
    // Showing a visit id that does not exist fails with 6.
    EXPECT_EQ(run({"history", "show", "1"}).exitCode, 6);

    // An unknown bike is not an error: exit 0 and nothing on standard output, with the explanation
    // on standard error only.
    const CliResult unknown = run({"history", "--bike", "NO-SUCH-BIKE"});
    EXPECT_EQ(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.out.isEmpty()) << unknown.out.toStdString();
    EXPECT_TRUE(unknown.err.contains("no visits of bike NO-SUCH-BIKE in the history"))
        << unknown.err.toStdString();
}

TEST_F(HistoryEndToEnd, beforeBackupNeedsTheBikeWhenTheModelHasSeveral) {
    ASSERT_EQ(run({"--bike", "A-1", "read", path("a.el")}).exitCode, 0);
    // The B-2 write reads first with --no-history, so the history holds one A-1 read and one B-2
    // write, both of the same model SIM1.
    ASSERT_EQ(run({"write", editedFile("21"), "--page", "basic", "--bike", "B-2"}).exitCode, 0);
    const CliResult ambiguous = run({"report", path("r.html"), "--before-backup"});
    // With two bikes of the model and no --bike, the choice is refused with 6 and the message
    // names the option. No report file is created.
    EXPECT_EQ(ambiguous.exitCode, 6);
    EXPECT_TRUE(ambiguous.err.contains("--bike")) << ambiguous.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("r.html")));

    // A-1's last visit read the controller before B-2's write: the report lists that one change.
    const CliResult report = run({"report", path("r.html"), "--before-backup", "--bike", "A-1"});
    ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
    QFile page(path("r.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("Before: the last visit of A-1, on ")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>Basic</td><td>Limited Current(A):</td><td>"))
        << html.toStdString();
    // A bike with no visits gives exit code 6 as well.
    EXPECT_EQ(run({"report", path("s.html"), "--before-backup", "--bike", "C-3"}).exitCode, 6);
}

TEST_F(HistoryEndToEnd, unusableHistoryCostsAWarningNotTheCommand) {
    // A plain file named plain means plain/history.sqlite can never be created, which makes the
    // history unusable.
    QFile blocker(path("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    m_history = path("plain/history.sqlite");
    const CliResult result = run({"--bike", "A-1", "read", path("a.el")});
    // The read still succeeds and writes its file; only a warning naming the history path goes to
    // standard error. The history command itself then fails with 6.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains(m_history)) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(path("a.el")));
    EXPECT_EQ(run({"history"}).exitCode, 6);
}

TEST_F(HistoryEndToEnd, recordsIntoAShopServerNamedByItsUri) {
    ThrowawayPostgres server;
    // An empty error() means the server started; otherwise the test stops and shows why.
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    server.createDatabase("shop");
    // The server's URI for the new database goes into AMBREL_HISTORY, so the same read records on
    // the server instead of in a file.
    m_history = server.uri("shop");
    ASSERT_EQ(run({"--bike", "Job 12", "read", path("a.el")}).exitCode, 0);
    const QJsonArray bikes = json({"history"}).array();
    ASSERT_EQ(bikes.size(), 1);
    EXPECT_EQ(bikes[0].toObject().value("reference").toString(), "Job 12");
}

}  // namespace
}  // namespace ambrel::test
