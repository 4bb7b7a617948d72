// The history's records in both stores: what goes in comes back, in order, once; typed text
// stays text; the lists a technician searches; the values "before" of a bike; migration.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTimeZone>

#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "tests/history/StoreBackends.h"

namespace ambrel::test {
namespace {

using namespace history;

// The offset written in the ISO text, such as +01:00, stays in the QDateTime, and the later offset
// checks rely on it.
QDateTime at(const QString& iso) { return QDateTime::fromString(iso, Qt::ISODate); }

// Apart from the uid, reference, start and model, every visit made here carries the same identity,
// host, technician, port, speed and program.
VisitStart visitOf(const QString& uid, const QString& reference, const QString& start,
                   const QString& model = QStringLiteral("M001")) {
    VisitStart visit;
    visit.uid = uid;
    visit.reference = reference;
    visit.identity = {QStringLiteral("ABCD"), model,
                      QStringLiteral("HW2"),  QStringLiteral("FW7"),
                      QStringLiteral("48"),   QStringLiteral("25")};
    visit.start = at(start);
    visit.host = QStringLiteral("bench-1");
    visit.technician = QStringLiteral("Kim");
    visit.port = QStringLiteral("/dev/ttyUSB0");
    visit.speed = 9600;
    visit.program = QStringLiteral("Ambrel");
    return visit;
}

// Event times start at 10:00 +01:00 and add one second per sequence, so each event's time is
// distinct and follows its sequence.
Event readOf(int sequence, QList<FieldRecord> fields,
             const QString& what = QStringLiteral("Read Flash")) {
    Event event;
    event.sequence = sequence;
    event.kind = EventKind::Read;
    event.at = at(QStringLiteral("2026-12-01T10:00:00+01:00")).addSecs(sequence);
    event.what = what;
    event.fields = std::move(fields);
    return event;
}

// A write is built as a read of the "Basic" page, then given the Write kind and the controller's
// answer text.
Event writeOf(int sequence, const QString& answer, QList<FieldRecord> fields) {
    Event event = readOf(sequence, std::move(fields), QStringLiteral("Basic"));
    event.kind = EventKind::Write;
    event.answer = answer;
    return event;
}

// This makes a Basic-page field whose two trailing members are empty.
FieldRecord value(const QString& key, const QString& text) {
    return {QStringLiteral("Basic"), key, text, {}, std::nullopt};
}

// m_fresh is declared before m_store, so it is built first and destroyed last: the store closes
// before its fresh location is torn down.
class HistoryStoreTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_fresh.error().isEmpty()) << m_fresh.error().toStdString();
        m_store = openOrFail(m_fresh.location());
        ASSERT_TRUE(m_store);
    }

    // GetParam() is read when the fixture is constructed, which gives each instance a store of its
    // own backend.
    FreshStore m_fresh{GetParam()};
    std::unique_ptr<HistoryStore> m_store;
};

TEST_P(HistoryStoreTest, visitReadsBackWithEveryKindOfEventInOrder) {
    VisitStart start = visitOf(QStringLiteral("u1"), QStringLiteral("WBK 1234"),
                               QStringLiteral("2026-12-01T10:00:00+01:00"));
    ASSERT_TRUE(m_store->startVisit(start).ok());
    Event report;
    report.sequence = 4;
    report.kind = EventKind::Report;
    report.at = at(QStringLiteral("2026-12-01T10:20:00+01:00"));
    report.file = QStringLiteral("/home/kim/report.pdf");
    // 64 characters, the length of a SHA-256 digest written in hex.
    report.sha256 = QString(64, QLatin1Char('a'));
    Event torque;
    torque.sequence = 5;
    torque.kind = EventKind::TorqueRecording;
    torque.at = report.at;
    torque.file = QStringLiteral("/home/kim/torque.csv");
    // Fractional and negative values check that the recording's numbers come back exactly.
    torque.spanSeconds = 61.5;
    torque.minimum = -2;
    torque.maximum = 80.25;
    torque.mean = 33.125;
    Event note;
    note.sequence = 6;
    note.kind = EventKind::Note;
    note.at = report.at;
    // The note contains a newline, which must survive the round trip.
    note.text = QStringLiteral("Rattle at the rear\nchecked");
    // The list holds sequences 1 to 6 in order, and the events read back must equal it.
    const QList<Event> events{
        readOf(1, {value(QStringLiteral("LC"), QStringLiteral("20")),
                   {QStringLiteral("Torque"),
                    QStringLiteral("ALC0"),
                    QStringLiteral("40"),
                    {},
                    std::nullopt}}),
        writeOf(2, QStringLiteral("refused LC"),
                {{QStringLiteral("Basic"), QStringLiteral("LC"), QStringLiteral("99"),
                  QStringLiteral("20"), std::nullopt}}),
        writeOf(3, QStringLiteral("accepted"),
                {{QStringLiteral("Basic"), QStringLiteral("LC"), QStringLiteral("22"),
                  QStringLiteral("20"), QStringLiteral("22")}}),
        report,
        torque,
        note};
    // Sent out of order, as a queue drained after a later event could be: read back in order.
    for (int i : {1, 0, 2, 5, 3, 4}) ASSERT_TRUE(m_store->addEvent(start.uid, events[i]).ok());
    // The end time is given with +01:00, which the end's offset check below expects to survive.
    ASSERT_TRUE(m_store->endVisit(start.uid, at(QStringLiteral("2026-12-01T11:00:00+01:00"))).ok());

    const auto detail = m_store->visit(start.uid);
    ASSERT_TRUE(detail.ok()) << detail.error.toStdString();
    ASSERT_TRUE(detail.value.has_value());
    // The loop sent sequences 2, 1, 3, 6, 4, 5, yet the events come back in sequence order.
    EXPECT_EQ(detail.value->events, events);
    const VisitSummary& visit = detail.value->visit;
    EXPECT_EQ(visit.reference, start.reference);
    EXPECT_EQ(visit.identity, start.identity);
    EXPECT_EQ(visit.start, start.start);
    // 3600 seconds is the +01:00 of the start text, so the store keeps the offset and not only the
    // UTC instant.
    EXPECT_EQ(visit.start.offsetFromUtc(), 3600);
    ASSERT_TRUE(visit.end.has_value());
    EXPECT_EQ(visit.end->offsetFromUtc(), 3600);
    EXPECT_EQ(std::tuple(visit.host, visit.technician, visit.port, visit.speed, visit.program),
              std::tuple(start.host, start.technician, start.port, start.speed, start.program));
    // Only events of kind Read and Write are counted, so the report, the recording and the note
    // count as neither.
    EXPECT_EQ(std::pair(visit.reads, visit.writes), std::pair(1, 2));
    // An unknown uid gives no visit.
    EXPECT_FALSE(m_store->visit(QStringLiteral("no such")).value.has_value());
}

TEST_P(HistoryStoreTest, visitAndEventSentTwiceAreStoredOnce) {
    const VisitStart start =
        visitOf(QStringLiteral("u1"), QStringLiteral("B1"), QStringLiteral("2026-12-01T10:00:00Z"));
    const Event read = readOf(1, {value(QStringLiteral("LC"), QStringLiteral("20"))});
    // The start and the event are both sent twice, the way a retry can repeat them.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_store->startVisit(start).ok());
        ASSERT_TRUE(m_store->addEvent(start.uid, read).ok());
    }
    const auto visits = m_store->visits(QStringLiteral("B1"));
    ASSERT_EQ(visits.value.size(), 1);
    EXPECT_EQ(m_store->visit(start.uid).value->events, QList<Event>{read});
    // An event for a visit the store does not know is refused.
    EXPECT_FALSE(m_store->addEvent(QStringLiteral("unknown"), read).ok());
}

// Text that would change a statement if it were pasted into one.
const QStringList kHostileTexts{
    QStringLiteral("O'Brien's bike"),
    QStringLiteral("'); DROP TABLE visits; --"),
    QStringLiteral("\"; DELETE FROM bikes; \""),
    QStringLiteral("a;b;c"),
    QStringLiteral("100% _done_ \\ back"),
    QStringLiteral("$1 ? :name"),
    QStringLiteral("Grüße, Straße 5 – ½"),
};

TEST_P(HistoryStoreTest, typedTextReachesTheStoreAsTyped) {
    for (int i = 0; i < kHostileTexts.size(); ++i) {
        const QString& hostile = kHostileTexts[i];
        // Each hostile text becomes the reference, model, technician and port of its own visit, u0
        // to u6, and fills the note and every text of its field.
        VisitStart start = visitOf(QStringLiteral("u%1").arg(i), hostile,
                                   QStringLiteral("2026-12-01T10:00:00Z"), hostile);
        start.technician = hostile;
        start.port = hostile;
        ASSERT_TRUE(m_store->startVisit(start).ok()) << hostile.toStdString();
        Event note;
        note.sequence = 1;
        note.at = start.start;
        note.text = hostile;
        note.fields << FieldRecord{hostile, hostile, hostile, {}, std::nullopt};
        ASSERT_TRUE(m_store->addEvent(start.uid, note).ok());
    }
    for (int i = 0; i < kHostileTexts.size(); ++i) {
        const QString& hostile = kHostileTexts[i];
        // Each hostile reference is distinct, so searching by it must find exactly its own visit.
        const auto visits = m_store->visits(hostile);
        ASSERT_EQ(visits.value.size(), 1) << hostile.toStdString();
        EXPECT_EQ(visits.value[0].technician, hostile);
        EXPECT_EQ(visits.value[0].identity.model, hostile);
        const auto detail = m_store->visit(visits.value[0].id);
        EXPECT_EQ(detail.value->events.at(0).text, hostile);
        EXPECT_EQ(detail.value->events.at(0).fields.at(0),
                  (FieldRecord{hostile, hostile, hostile, {}, std::nullopt}));
    }
    // A search's "%" and "_" are the characters themselves.
    const auto found = m_store->bikes(QStringLiteral("100% _done"));
    ASSERT_EQ(found.value.size(), 1);
    EXPECT_EQ(found.value[0].reference, kHostileTexts[4]);
    // There are seven bikes, one for each hostile reference.
    EXPECT_EQ(m_store->bikes().value.size(), kHostileTexts.size());
}

TEST_P(HistoryStoreTest, bikesListEachBikeWithItsLastVisitAndFilter) {
    ASSERT_TRUE(m_store
                    ->startVisit(visitOf(QStringLiteral("a1"), QStringLiteral("Frame A-100"),
                                         QStringLiteral("2026-10-05T09:00:00Z")))
                    .ok());
    ASSERT_TRUE(m_store
                    ->startVisit(visitOf(QStringLiteral("a2"), QStringLiteral("Frame A-100"),
                                         QStringLiteral("2026-12-02T09:00:00Z")))
                    .ok());
    ASSERT_TRUE(
        m_store
            ->startVisit(visitOf(QStringLiteral("b1"), QStringLiteral("Job 77"),
                                 QStringLiteral("2026-11-20T09:00:00Z"), QStringLiteral("CargoX")))
            .ok());
    // Without a reference: one row per model, until the visit is given one.
    ASSERT_TRUE(
        m_store
            ->startVisit(visitOf(QStringLiteral("n1"), {}, QStringLiteral("2026-09-01T09:00:00Z")))
            .ok());
    ASSERT_TRUE(
        m_store
            ->startVisit(visitOf(QStringLiteral("n2"), {}, QStringLiteral("2026-09-02T09:00:00Z")))
            .ok());

    const auto all = m_store->bikes();
    ASSERT_TRUE(all.ok()) << all.error.toStdString();
    // The expected order follows each row's latest visit, newest first: a2 on 12-02, b1 on 11-20,
    // n2 on 09-02. n1 and n2 share a row because both lack a reference and have the same model.
    ASSERT_EQ(all.value.size(), 3);
    EXPECT_EQ(all.value[0].reference, QStringLiteral("Frame A-100"));
    EXPECT_EQ(all.value[0].last.uid, QStringLiteral("a2"));
    EXPECT_EQ(all.value[0].visits, 2);
    EXPECT_EQ(all.value[1].reference, QStringLiteral("Job 77"));
    EXPECT_EQ(all.value[2].reference, QString());
    EXPECT_EQ(all.value[2].last.uid, QStringLiteral("n2"));
    EXPECT_EQ(all.value[2].visits, 2);

    // Each search matches without regard to case: by reference ("frame a"), by model ("cargo"
    // against CargoX) or by date text ("2026-11" against b1's start). A since date drops rows
    // whose latest visit is earlier, here the row without a reference.
    const struct {
        QString search;
        QDate since;
        QStringList references;
    } cases[] = {
        {QStringLiteral("frame a"), {}, {QStringLiteral("Frame A-100")}},
        {QStringLiteral("cargo"), {}, {QStringLiteral("Job 77")}},
        {QStringLiteral("2026-11"), {}, {QStringLiteral("Job 77")}},
        {{}, QDate(2026, 11, 1), {QStringLiteral("Frame A-100"), QStringLiteral("Job 77")}},
        {QStringLiteral("nothing like it"), {}, {}},
    };
    for (const auto& row : cases) {
        QStringList references;
        const auto bikes = m_store->bikes(row.search, row.since);
        for (const BikeSummary& bike : bikes.value) references << bike.reference;
        EXPECT_EQ(references, row.references) << row.search.toStdString();
    }
    // With since set to 1 November, only a2 of Frame A-100's two visits is listed.
    EXPECT_EQ(m_store->visits(QStringLiteral("Frame A-100"), QDate(2026, 11, 1)).value.size(), 1);

    // Giving n1 the reference "Job 77" moves it onto that bike, which now has two visits.
    ASSERT_TRUE(m_store->setReference(QStringLiteral("n1"), QStringLiteral("Job 77")).ok());
    EXPECT_EQ(m_store->visits(QStringLiteral("Job 77")).value.size(), 2);
    // The row without a reference does not appear among the recent references.
    EXPECT_EQ(m_store->recentReferences(5).value,
              (QStringList{QStringLiteral("Frame A-100"), QStringLiteral("Job 77")}));
}

TEST_P(HistoryStoreTest, lastValuesAreWhatTheControllerReportedOrAccepted) {
    ASSERT_TRUE(m_store
                    ->startVisit(visitOf(QStringLiteral("old"), QStringLiteral("B1"),
                                         QStringLiteral("2026-10-01T09:00:00Z")))
                    .ok());
    ASSERT_TRUE(m_store
                    ->addEvent(QStringLiteral("old"),
                               readOf(1, {value(QStringLiteral("LC"), QStringLiteral("10"))}))
                    .ok());
    ASSERT_TRUE(m_store
                    ->startVisit(visitOf(QStringLiteral("new"), QStringLiteral("B1"),
                                         QStringLiteral("2026-12-01T09:00:00Z")))
                    .ok());
    ASSERT_TRUE(m_store
                    ->addEvent(QStringLiteral("new"),
                               readOf(1, {value(QStringLiteral("LC"), QStringLiteral("20")),
                                          value(QStringLiteral("MV"), QStringLiteral("36"))}))
                    .ok());
    // This write's answer is "accepted", so its 22 replaces the 20 read earlier as LC's last
    // value.
    ASSERT_TRUE(
        m_store
            ->addEvent(QStringLiteral("new"),
                       writeOf(2, QStringLiteral("accepted"),
                               {{QStringLiteral("Basic"), QStringLiteral("LC"),
                                 QStringLiteral("22"), QStringLiteral("20"), std::nullopt}}))
            .ok());
    // This write's answer is "refused MV", so MV keeps the 36 that was read.
    ASSERT_TRUE(
        m_store
            ->addEvent(QStringLiteral("new"),
                       writeOf(3, QStringLiteral("refused MV"),
                               {{QStringLiteral("Basic"), QStringLiteral("MV"),
                                 QStringLiteral("99"), QStringLiteral("36"), std::nullopt}}))
            .ok());
    // A visit without any read does not hide the one before it.
    ASSERT_TRUE(m_store
                    ->startVisit(visitOf(QStringLiteral("empty"), QStringLiteral("B1"),
                                         QStringLiteral("2026-12-05T09:00:00Z")))
                    .ok());

    const auto values = m_store->lastValues(QStringLiteral("B1"));
    ASSERT_TRUE(values.ok());
    ASSERT_TRUE(values.value.has_value());
    // The values come from the "new" visit: LC 22 from the accepted write and MV 36 from the read;
    // the older visit's LC 10 is not used.
    EXPECT_EQ(*values.value,
              (QList<FieldRecord>{value(QStringLiteral("LC"), QStringLiteral("22")),
                                  value(QStringLiteral("MV"), QStringLiteral("36"))}));
    // A bike with no visits gives no values.
    EXPECT_FALSE(m_store->lastValues(QStringLiteral("B2")).value.has_value());
}

// A store of the first version, with a visit written by that version's program.
TEST_P(HistoryStoreTest, firstVersionStoreMigratesKeepingItsVisits) {
    // This is a separate fresh store, apart from the fixture's, built at the old version.
    FreshStore old(GetParam());
    {
        // openAtVersion creates the schema at version 1, so the raw inserts below use that
        // version's columns.
        auto opened = HistoryStore::openAtVersion(old.location(), 1);
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        EXPECT_EQ(opened.store->schemaVersion(), 1);
        QSqlQuery query(opened.store->database());
        ASSERT_TRUE(query.exec(
            QStringLiteral("INSERT INTO bikes (reference, created) VALUES ('B1', '2026')")));
        // The visit row is written without a uid, as that version's program wrote it.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO visits (bike_id, manufacturer, model, hardware, firmware, voltage, "
            "max_current, started, started_utc, host, technician, port, speed, program, imported) "
            "VALUES ((SELECT id FROM bikes), 'ABCD', 'M001', '', '', '', '', "
            "'2026-01-02T03:04:05.000Z', '2026-01-02T03:04:05.000Z', 'h', 't', 'p', 9600, "
            "'Ambrel', 0)")));
    }
    auto store = openOrFail(old.location());
    ASSERT_TRUE(store);
    // A normal open migrates the store to kSchemaVersion and leaves it writable.
    EXPECT_EQ(store->schemaVersion(), kSchemaVersion);
    EXPECT_FALSE(store->readOnly());
    const auto visits = store->visits(QStringLiteral("B1"));
    ASSERT_EQ(visits.value.size(), 1);
    // After migration the old visit has a uid, and an event can be added under it.
    ASSERT_FALSE(visits.value[0].uid.isEmpty());
    EXPECT_TRUE(store
                    ->addEvent(visits.value[0].uid,
                               readOf(1, {value(QStringLiteral("LC"), QStringLiteral("20"))}))
                    .ok());
    // Opening again changes nothing.
    store.reset();
    // A second open finds the migrated store and still shows its single read.
    EXPECT_EQ(openOrFail(old.location())->visits(QStringLiteral("B1")).value.at(0).reads, 1);
}

TEST_P(HistoryStoreTest, newerStoreOpensReadOnlyWithAMessage) {
    {
        QSqlQuery query(m_store->database());
        ASSERT_TRUE(query.exec(GetParam() == Backend::SQLite
                                   ? QStringLiteral("PRAGMA user_version = 99")
                                   : QStringLiteral("UPDATE schema_version SET version = 99")));
    }
    // The fixture's store is closed before the same location is opened again.
    m_store.reset();
    auto store = openOrFail(m_fresh.location());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->schemaVersion(), 99);
    EXPECT_TRUE(store->readOnlyReason().contains(m_fresh.location().describe()));
    EXPECT_TRUE(store->readOnlyReason().contains(QStringLiteral("read-only")));
    const Status status = store->startVisit(
        visitOf(QStringLiteral("u"), QStringLiteral("B"), QStringLiteral("2026-12-01T10:00:00Z")));
    // A write is refused with exactly the read-only reason, while reads such as bikes() still
    // succeed.
    EXPECT_EQ(status.error, store->readOnlyReason());
    EXPECT_TRUE(store->bikes().ok());
}

// Both backends run every test of the fixture.
INSTANTIATE_TEST_SUITE_P(Stores, HistoryStoreTest,
                         testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

}  // namespace
}  // namespace ambrel::test
