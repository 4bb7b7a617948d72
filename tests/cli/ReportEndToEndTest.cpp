// ambrel-cli report as a real process: against the virtual controller on a pseudo-terminal, and
// from a parameter file without one.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "files/BackupStore.h"
#include "files/ParameterFile.h"
#include "protocol/BlockCodec.h"
#include "protocol/FieldWrites.h"
#include "protocol/Profiles.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

class ReportEndToEnd : public ::testing::Test {
protected:
    // The simulator is not started here; a test that never calls startSim runs the command with no
    // --port.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(path("run")));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void startSim() {
        m_sim = std::make_unique<SimOnPty>();
        ASSERT_EQ(m_sim->start(), "");
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // No display and no platform named: the report command must choose one that needs none.
    CliResult run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        const QStringList port = m_sim ? QStringList{"--port", m_sim->devicePath()} : QStringList{};
        return runCli(port + arguments, 30s, environment);
    }

    // Returns an empty string for a file that cannot be opened, so the contains checks fail
    // instead of the test crashing.
    QString text(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    // Decodes each page of the profile straight from the simulator's stored block, giving the
    // values the command should read without going over the serial line.
    ParameterSet controllerPages() {
        ParameterSet values;
        for (Page page : ambrelProfile().pages)
            writeValues(values, decodeBlock(page, m_sim->controller().block(
                                                      static_cast<std::uint8_t>(blockCode(page)))));
        return values;
    }

    // The controller's pages with the Limited Current at 17.
    ParameterSet earlierValues() {
        ParameterSet values = controllerPages();
        values.at(Page::Basic, "LC").text = "17";
        return values;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SimOnPty> m_sim;
};

TEST_F(ReportEndToEnd, reportsTheControllerAndWhatDiffersFromTheFileBefore) {
    startSim();
    const QString before = path("before.el");
    // The before file differs from the controller only in Limited Current, which is 17, so exactly
    // one row should show a difference.
    ASSERT_TRUE(writeParameterFile(before, earlierValues(), ambrelProfile()).ok());
    const QString current = QString::fromStdString(controllerPages().at(Page::Basic, "LC").text);

    const CliResult html = run({"report", path("r.html"), "--before", before, "--technician", "Kim",
                                "--note", "<script>x</script> & more"});
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    const QString page = text(path("r.html"));
    EXPECT_TRUE(
        page.contains("<title>Service report: VCTL SIM1, hardware V1.2, firmware "
                      "V1.0.0.3</title>"));
    // The row holds page, label, the before value 17, the current value read from the simulator,
    // and the unit.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Basic</td><td>Limited Current(A):</td><td>17</"
                                             "td><td>%1</td><td>A</td>")
                                  .arg(current)));
    // The note is HTML-escaped, so the script tag and the ampersand show as text.
    EXPECT_TRUE(page.contains("&lt;script&gt;x&lt;/script&gt; &amp; more"));
    EXPECT_FALSE(page.contains("not written"));

    // The shop the window keeps, unless --shop names one.
    QSettings window(path("config/Ambrel/Ambrel.conf"), QSettings::IniFormat);
    window.setValue("serviceReport/shopName", "Velo <Repairs>");
    window.setValue("serviceReport/shopAddress", "Main Street 1");
    window.sync();
    ASSERT_EQ(run({"report", path("kept.html")}).exitCode, 0);
    EXPECT_TRUE(text(path("kept.html")).contains("Velo &lt;Repairs&gt;</b><br>Main Street 1"));
    ASSERT_EQ(run({"report", path("given.html"), "--shop", "Other shop"}).exitCode, 0);
    // A shop given with --shop replaces both the kept name and the kept address, so the address
    // after the line break is empty.
    EXPECT_TRUE(text(path("given.html")).contains("<b>Other shop</b><br></p>"));
    // An empty --shop is an empty shop; only a missing one falls back to the kept one.
    ASSERT_EQ(run({"report", path("none.html"), "--shop", ""}).exitCode, 0);
    EXPECT_FALSE(text(path("none.html")).contains("Velo")) << text(path("none.html")).toStdString();
    EXPECT_FALSE(text(path("none.html")).contains("Main Street"));

    // With --json: the file written, its size and its pages (none for an HTML page).
    for (const QString& name : {QStringLiteral("r.pdf"), QStringLiteral("r.html")}) {
        const CliResult made = run({"--json", "report", path(name)});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        const QJsonObject written = QJsonDocument::fromJson(made.out).object();
        EXPECT_EQ(written.keys(), (QStringList{"file", "pages", "size"})) << made.out.toStdString();
        EXPECT_EQ(written["file"].toString(), path(name));
        EXPECT_EQ(written["size"].toInteger(), QFileInfo(path(name)).size());
        EXPECT_GT(written["size"].toInteger(), 0);
        if (name.endsWith(".pdf"))
            EXPECT_GE(written["pages"].toInt(), 1);
        else
            EXPECT_TRUE(written["pages"].isNull());
    }
    QFile file(path("r.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Checks for the header that every PDF file starts with.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(ReportEndToEnd, beforeBackupTakesTheNewestBackupOfTheSameController) {
    startSim();
    const CliResult none = run({"report", path("r.html"), "--before-backup"});
    // With no backup at all, the command fails with 6, names the backups folder, and writes no
    // report.
    EXPECT_EQ(none.exitCode, 6);
    EXPECT_TRUE(none.err.contains("no backup of VCTL SIM1 in " + path("data/Ambrel/backups")))
        << none.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("r.html")));

    const BackupStore store(path("data/Ambrel/backups"));
    ASSERT_TRUE(store.save("VCTL", "SIM1", earlierValues(), ambrelProfile()).ok());
    // A backup of the same model from another manufacturer is saved too; only the one whose
    // manufacturer matches the simulator's is used, and it carries the LC value 17.
    ASSERT_TRUE(store.save("OTHR", "SIM1", controllerPages(), ambrelProfile()).ok());
    const CliResult found = run({"report", path("r.html"), "--before-backup"});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    const QString page = text(path("r.html"));
    EXPECT_TRUE(page.contains("Before: the backup " + path("data/Ambrel/backups/VCTL-SIM1-")));
    EXPECT_TRUE(page.contains("<td>Basic</td><td>Limited Current(A):</td><td>17</td>"));
}

TEST_F(ReportEndToEnd, fromAFileNeedsNoControllerAndFailuresAreFileFailures) {
    const QString file = path("bike.el");
    // The simulator is started only to get realistic page values and is then shut down, so the
    // report run below is given no port.
    startSim();
    ParameterSet values = controllerPages();
    m_sim.reset();
    // A distinctive value shows that the page was built from the file.
    values.at(Page::Torque, "BV").text = "1234";
    ASSERT_TRUE(writeParameterFile(file, values, ambrelProfile()).ok());

    const CliResult made = run({"report", "--from", file, path("r.html")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QString page = text(path("r.html"));
    EXPECT_TRUE(page.contains("no controller was read"));
    EXPECT_TRUE(page.contains("<td>1234</td>"));

    // A missing input file and an output folder that does not exist both end with 6. The second
    // also names the path it could not write.
    EXPECT_EQ(run({"report", "--from", path("missing.el"), path("r.pdf")}).exitCode, 6);
    const CliResult unwritable = run({"report", "--from", file, path("no/such/folder/r.pdf")});
    EXPECT_EQ(unwritable.exitCode, 6);
    EXPECT_TRUE(unwritable.err.contains("Cannot write " + path("no/such/folder/r.pdf")))
        << unwritable.err.toStdString();
}

}  // namespace
}  // namespace ambrel::test
