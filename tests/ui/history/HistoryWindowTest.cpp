// The service history in the Ambrel window against the virtual controller, recording into the
// SQLite file of the run's own data folder: Read Flash, two fields changed, one page written,
// Close; the history holds that visit with its one write; a second visit of the same bike; the
// History window compares the two and Apply Selected puts the old value back into the page.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>

#include "history/HistoryStore.h"
#include "history/StoreLocation.h"
#include "protocol/RejectionMessages.h"
#include "tests/support/EndToEnd.h"
#include "ui/history/HistoryDialog.h"
#include "ui/history/HistoryTools.h"

namespace ambrel::test {
namespace {

class HistoryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(waitFor([&] { return !tools().statusLine().isNull() || started(); }, 5s));
    }
    bool started() {
        tools().flush();
        return true;
    }
    HistoryTools& tools() { return *e.h.probe().historyTools(); }
    QComboBox* bike() { return e.h.probe().rightPanel()->bikeList(); }

    // One visit: Connect, Read Flash, LC and SC typed, only Basic written, Close.
    void visit(const QString& limitedCurrent, const QString& startCurrent) {
        bike()->setEditText(m_reference);
        ASSERT_TRUE(e.connect());
        e.click(Command::ReadFlash);
        ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
        e.type(Page::Basic, "LC", limitedCurrent);
        e.type(Page::PedalAssist, "SC", startCurrent);
        e.click(Command::WriteBasic);
        ASSERT_EQ(e.nextBox(), QString::fromStdString(setSuccessfullyMessage(Page::Basic)));
        e.click(Command::Close);
        tools().flush();
    }

    std::unique_ptr<history::HistoryStore> store() {
        history::StoreLocation location;
        location.file = history::defaultHistoryFile();
        return std::move(history::HistoryStore::open(location).store);
    }

    EndToEnd e{ambrelProfile(), {}};
    // A bike of this test alone: other tests of the run record into the same file.
    const QString m_reference =
        QStringLiteral("WB '); DROP TABLE visits; -- ") + QUuid::createUuid().toString();
};

const history::FieldRecord* recordOf(const history::Event& event, const char* key) {
    for (const history::FieldRecord& record : event.fields)
        if (record.key == QLatin1String(key)) return &record;
    return nullptr;
}

TEST_F(HistoryWindow, aVisitHoldsItsReadAndItsOneWriteAndTwoVisitsCompareAndApply) {
    visit(QStringLiteral("21"), QStringLiteral("9"));

    auto kept = store();
    ASSERT_TRUE(kept);
    const auto visits = kept->visits(m_reference);
    ASSERT_TRUE(visits.ok()) << visits.error.toStdString();
    ASSERT_EQ(visits.value.size(), 1);
    const history::VisitSummary& first = visits.value[0];
    EXPECT_EQ(first.program, "Ambrel");
    EXPECT_EQ(first.port, e.h.portList()->currentText());
    EXPECT_EQ(first.speed, 9600);
    EXPECT_TRUE(first.end.has_value());
    EXPECT_EQ(first.reads, 1);
    EXPECT_EQ(first.writes, 1);
    const auto detail = kept->visit(first.id);
    ASSERT_TRUE(detail.ok() && detail.value);
    const QList<history::Event>& events = detail.value->events;
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].what, "Read Flash");
    const history::Event& write = events[1];
    EXPECT_EQ(write.what, "Basic");
    EXPECT_EQ(write.answer, "accepted");
    const history::FieldRecord* lc = recordOf(write, "LC");
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->before, recordOf(events[0], "LC")->value);
    EXPECT_EQ(lc->value, "21");
    EXPECT_EQ(recordOf(write, "SC"), nullptr) << "Pedal Assist was not written";

    visit(QStringLiteral("23"), QStringLiteral("8"));
    ASSERT_EQ(kept->visits(m_reference).value.size(), 2);

    // File > History…: the bike found by its reference, its two visits compared.
    tools().historyAction()->trigger();
    HistoryDialog& dialog = *tools().dialog();
    dialog.search()->setText(m_reference.left(12));
    ASSERT_EQ(dialog.bikes()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.bikes()->topLevelItem(0)->text(0), m_reference);
    ASSERT_EQ(dialog.visits()->topLevelItemCount(), 2);
    bool saysChange = false;
    for (int i = 0; i < dialog.detail()->topLevelItemCount(); ++i)
        for (int j = 0; j < dialog.detail()->topLevelItem(i)->childCount(); ++j)
            saysChange |= dialog.detail()->topLevelItem(i)->child(j)->text(1) ==
                          "Limited Current 21 A → 23 A, written";
    EXPECT_TRUE(saysChange);
    dialog.visits()->selectAll();
    QTest::mouseClick(dialog.compareButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.comparison()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.comparison()->topLevelItem(0)->text(0), "Basic: Limited Current");
    EXPECT_EQ(dialog.comparison()->topLevelItem(0)->text(1), "21 A");
    EXPECT_EQ(dialog.comparison()->topLevelItem(0)->text(2), "23 A");
    e.sim->clearLogs();
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    EXPECT_EQ(e.h.edit(Page::Basic, "LC")->text(), "21");
    EXPECT_TRUE(e.sim->requests().empty()) << "Apply Selected sends nothing";
}

}  // namespace
}  // namespace ambrel::test
