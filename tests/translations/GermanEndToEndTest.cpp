// Ambrel in German against the virtual controller: Connect, Read Flash, an entry refused before
// anything goes out, a field the controller refuses and a write. The boxes and labels speak
// German; the bytes on the wire are the very bytes of the same session in English.
#include <QLabel>

#include "tests/support/EndToEnd.h"
#include "tests/translations/InstalledLanguage.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

struct Session {
    QStringList boxes;
    QString manufacturer;
    QString status;           // the status line's note on the refused entry
    std::vector<Bytes> wire;  // every request the controller heard, in order
};

Session runSession(const QString& language) {
    const InstalledLanguage installed(language);
    Session session;
    if (!language.isEmpty() && !installed.loaded()) {
        ADD_FAILURE() << "no translation " << language.toStdString();
        return session;
    }
    sim::SimOptions options;
    options.identity = {"ABCD", "M001", "12", "1003", 2, 25};
    EndToEnd e(ambrelProfile(), options);
    if (!e.start().empty() || !e.connect()) {
        ADD_FAILURE() << "no connection";
        return session;
    }
    session.manufacturer = e.h.probe().rightPanel()->infoLabel(RightPanel::Manufacturer)->text();
    e.click(Command::ReadFlash);
    e.nextBox();
    // Above the controller's maximum current: refused before anything goes out.
    e.type(Page::Basic, "LC", "99");
    e.click(Command::WriteBasic);
    e.nextBox();
    if (auto* status = e.h.named<QLabel>(NamedWidget::LinkStatusLine))
        session.status = status->text();
    e.type(Page::Basic, "LC", "20");
    // The controller refuses the Start Current.
    e.sim->injectFault({sim::Fault::RefuseField, 3});
    e.click(Command::WritePedalAssist);
    e.nextBox();
    e.click(Command::WriteBasic);
    e.nextBox();
    session.boxes = e.h.boxes().texts();
    for (const auto& heard : e.sim->requests()) session.wire.push_back(heard.request.frame);
    return session;
}

TEST(GermanEndToEnd, boxesSpeakGermanAndTheWireCarriesTheSameBytesAsInEnglish) {
    const Session english = runSession({});
    const Session german = runSession(QStringLiteral("de"));

    EXPECT_EQ(english.boxes, QStringList({"Read Flash successfully.",
                                          "The Limited Current is out of range,Please input again.",
                                          "The Start Current setting error,Please reset.",
                                          "Basic Set successfully."}));
    EXPECT_EQ(german.boxes,
              QStringList({"Flash erfolgreich gelesen.",
                           "Strombegrenzung liegt außerhalb des Bereichs, bitte neu eingeben.",
                           "Einstellungsfehler bei Anlaufstrom, bitte neu einstellen.",
                           "Basis erfolgreich eingestellt."}));
    EXPECT_EQ(english.manufacturer, "Manufacturer:ABCD");
    EXPECT_EQ(german.manufacturer, "Hersteller:ABCD");
    EXPECT_EQ(english.status, "Basic page, Limited Current(A): accepts at most 25");
    EXPECT_EQ(german.status, "Seite Basis, Strombegrenzung(A): zulässig höchstens 25");

    ASSERT_FALSE(english.wire.empty());
    EXPECT_EQ(german.wire, english.wire);
}

}  // namespace
}  // namespace ambrel::test
