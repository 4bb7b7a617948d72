// The service report in the language chosen in its window, whatever the program speaks: the
// preview and the saved HTML in that language, the file keys and the values as they are.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "tests/report/ReportFixture.h"
#include "tests/support/RecordingBoxes.h"
#include "tests/translations/InstalledLanguage.h"
#include "ui/report/ReportDialog.h"

namespace ambrel::test {
namespace {

QString savedHtml(ReportDialog& dialog, const QString& path) {
    if (!dialog.saveHtml(path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ReportLanguage, isTheOneChosenInTheReportWindowWhateverTheProgramSpeaks) {
    const InstalledLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RecordingBoxes boxes;
    ReportDialog dialog(
        QStringLiteral("Ambrel-report-language-test"), [] { return sampleReport(); }, boxes);
    QComboBox* language = dialog.language();
    ASSERT_EQ(language->itemText(0), "Die Sprache des Programms");

    struct Case {
        const char* choice;
        const char* heading;
        const char* valueHeading;
    };
    const Case cases[] = {
        {"Die Sprache des Programms", "<h1>Servicebericht</h1>", "<th align=\"left\">Wert</th>"},
        {"English", "<h1>Service report</h1>", "<th align=\"left\">Value</th>"},
        {"Deutsch", "<h1>Servicebericht</h1>", "<th align=\"left\">Wert</th>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        language->setCurrentIndex(language->findText(QString::fromUtf8(c.choice)));
        dialog.refreshPreview();
        const QString html = savedHtml(dialog, folder.filePath(QStringLiteral("report.html")));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.heading))) << html.left(600).toStdString();
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.valueHeading)));
        // File keys stay what the parameter file has.
        EXPECT_TRUE(html.contains("<td>LC</td>"));
        EXPECT_TRUE(dialog.preview()->toPlainText().contains(
            QString::fromUtf8(c.heading).remove("<h1>").remove("</h1>")));
    }
    // The program goes on in its own language.
    EXPECT_EQ(QCoreApplication::translate("Catalogue", "Basic"), "Basis");
}

}  // namespace
}  // namespace ambrel::test
