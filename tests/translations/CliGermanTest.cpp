// ambrel-cli under LANGUAGE=de against the virtual controller: its messages speak German, and
// what it writes to standard output (read's parameter file, diff's JSON) is byte for byte what
// it writes in English.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/cli/CliProcess.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

class CliInGerman : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // Each run gets a runtime folder of the test's own, readable only by its owner.
        ASSERT_TRUE(QDir().mkpath(m_folder.filePath(QStringLiteral("run"))));
        QFile::setPermissions(m_folder.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // One simulator serves all the CLI runs of the test.
        m_sim = std::make_unique<SimOnPty>(sim::SimOptions{});
        ASSERT_EQ(m_sim->start(), "");
    }

    // English is the C locale; German comes from LANGUAGE, as a shell would set it.
    CliResult run(const QStringList& arguments, bool german) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Every locale variable is removed first so that the machine's own settings cannot pick
        // the language; LANG=C.UTF-8 then gives English, and LANGUAGE=de is added only for German.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (german) environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.filePath("run"));
        // The history path points into the temporary folder, so the runs never touch the user's
        // history.
        environment.insert(QStringLiteral("AMBREL_HISTORY"), m_folder.filePath("history.sqlite"));
        // Each run names the simulator's pseudo-terminal with --port and has 20 s to finish.
        return runCli(QStringList{QStringLiteral("--port"), m_sim->devicePath()} + arguments, 20s,
                      environment);
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    std::unique_ptr<SimOnPty> m_sim;
};

TEST_F(CliInGerman, speaksGermanOnStandardErrorAndWritesTheSameDataAsInEnglish) {
    const CliResult englishRead = run({"read", "-"}, false);
    const CliResult germanRead = run({"read", "-"}, true);
    ASSERT_EQ(englishRead.exitCode, 0) << englishRead.err.toStdString();
    ASSERT_EQ(germanRead.exitCode, 0) << germanRead.err.toStdString();
    EXPECT_FALSE(englishRead.out.isEmpty());
    // Standard output must be the same bytes in both languages; translation may change only the
    // messages on standard error.
    EXPECT_EQ(germanRead.out, englishRead.out);

    // A file that differs from the controller in its Limited Current.
    const QString edited = path(QStringLiteral("edited.el"));
    QFile file(edited);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Replacing "\nLC=" with "\nLC=1\nX=" sets LC to 1 and moves the old value onto a line of its
    // own under key X, so a line "LC=20" becomes "LC=1" followed by "X=20".
    file.write(QByteArray(englishRead.out).replace("\nLC=", "\nLC=1\nX="));
    file.close();
    const CliResult englishDiff = run({"--json", "diff", edited}, false);
    const CliResult germanDiff = run({"--json", "diff", edited}, true);
    // With a difference found, diff exits with 1, and the German run must give the same exit code.
    EXPECT_EQ(englishDiff.exitCode, 1) << englishDiff.err.toStdString();
    EXPECT_EQ(germanDiff.exitCode, englishDiff.exitCode);
    EXPECT_TRUE(
        englishDiff.out.startsWith("[{\"page\":\"Basic\",\"label\":\"Limited Current(A):\""))
        << englishDiff.out.toStdString();
    EXPECT_EQ(germanDiff.out, englishDiff.out);

    // The file's Limited Current of 99 fails its check against the controller's maximum.
    QByteArray tooHigh = englishRead.out;
    // The position is just past the four characters of "\nLC=", and the replacement runs up to the
    // next newline, so any value of any length becomes 99, for example "LC=20" becomes "LC=99".
    const qsizetype at = tooHigh.indexOf("\nLC=") + 4;
    tooHigh.replace(at, tooHigh.indexOf('\n', at) - at, "99");
    const QString high = path(QStringLiteral("high.el"));
    QFile out(high);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(tooHigh);
    out.close();
    const CliResult english = run({"write", high}, false);
    const CliResult german = run({"write", high}, true);
    EXPECT_NE(english.exitCode, 0);
    EXPECT_EQ(german.exitCode, english.exitCode);
    EXPECT_TRUE(english.err.contains(
        "Basic, Limited Current(A): The Limited Current is out of range,Please input again."))
        << english.err.toStdString();
    // Beyond the translated wording, the German message is expected to carry the limit of 25 and
    // the file's 99 A.
    EXPECT_TRUE(german.err.contains(
        "Basis, Strombegrenzung(A): Strombegrenzung liegt außerhalb "
        "des Bereichs, bitte neu eingeben. (zulässig bis 25); die Datei enthält 99 A"))
        << german.err.toStdString();
}

}  // namespace
}  // namespace ambrel::test
