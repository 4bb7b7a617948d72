// A shop server that is away: the records wait on this computer and arrive later, in order, once,
// also when the program was closed in between.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "history/HistoryRecorder.h"
#include "tests/history/StoreBackends.h"

namespace ambrel::test {
namespace {

using namespace history;

// Every visit made here has the reference "Frame 7" and the model M001, so v1 and v2 belong to the
// same bike.
VisitStart visitOf(const QString& uid) {
    VisitStart visit;
    visit.uid = uid;
    visit.reference = QStringLiteral("Frame 7");
    visit.identity.manufacturer = QStringLiteral("ABCD");
    visit.identity.model = QStringLiteral("M001");
    visit.start = QDateTime::fromString(QStringLiteral("2026-12-01T10:00:00+02:00"), Qt::ISODate);
    visit.program = QStringLiteral("Ambrel");
    return visit;
}

// The notes differ only in their sequence and in the text that carries it.
Event noteOf(int sequence) {
    Event event;
    event.sequence = sequence;
    event.at = QDateTime::fromString(QStringLiteral("2026-12-01T10:05:00+02:00"), Qt::ISODate);
    event.text = QStringLiteral("note %1").arg(sequence);
    return event;
}

// This collects the event sequences in the order the store returns them.
QList<int> sequences(HistoryStore& store, const QString& uid) {
    QList<int> found;
    const auto visit = store.visit(uid);
    for (const Event& event : visit.value->events) found << event.sequence;
    return found;
}

TEST(HistoryRecorder, recordsHeldWhileTheServerIsAwayArriveOnceInOrder) {
    // The shared server is stopped and restarted in the middle of the test.
    ThrowawayPostgres& server = sharedServer();
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    const FreshStore shop(Backend::PostgreSQL);
    QTemporaryDir folder;
    const QString localFile = folder.filePath(QStringLiteral("history.sqlite"));
    {
        // The recorder writes to the shop store and keeps in localFile whatever it cannot send;
        // the block destroys it before the restart, as closing the program would.
        HistoryRecorder recorder(shop.location(), localFile, 0);
        ASSERT_TRUE(recorder.startVisit(visitOf(QStringLiteral("v1"))).ok());
        ASSERT_TRUE(recorder.addEvent(QStringLiteral("v1"), noteOf(1)).ok());
        // While the server is up, records go straight through: nothing is held and the status line
        // is empty.
        EXPECT_EQ(recorder.heldCount(), 0);
        EXPECT_TRUE(recorder.statusLine().isEmpty());

        ASSERT_TRUE(server.stop());
        // The work goes on: nothing fails, the status line says where the records are.
        EXPECT_TRUE(recorder.addEvent(QStringLiteral("v1"), noteOf(2)).ok());
        EXPECT_TRUE(recorder.addEvent(QStringLiteral("v1"), noteOf(3)).ok());
        EXPECT_TRUE(recorder.endVisit(QStringLiteral("v1"), QDateTime::currentDateTime()).ok());
        EXPECT_TRUE(recorder.startVisit(visitOf(QStringLiteral("v2"))).ok());
        // Four records are held: notes 2 and 3, the end of v1 and the start of v2.
        EXPECT_EQ(recorder.heldCount(), 4);
        EXPECT_TRUE(
            recorder.statusLine().contains(QStringLiteral("4 records held on this computer")))
            << recorder.statusLine().toStdString();
    }
    ASSERT_TRUE(server.start());
    // A later run of the program sends what the first one held, before its own records.
    HistoryRecorder recorder(shop.location(), localFile, 0);
    // The new recorder learns of the four held records from localFile as soon as it is
    // constructed.
    EXPECT_EQ(recorder.heldCount(), 4);
    ASSERT_TRUE(recorder.addEvent(QStringLiteral("v2"), noteOf(1)).ok());
    // Adding this event sends the four held records first and then itself, leaving nothing held.
    EXPECT_EQ(recorder.heldCount(), 0);
    EXPECT_TRUE(recorder.statusLine().isEmpty());
    // sendHeld reports success once nothing is left to send.
    EXPECT_TRUE(recorder.sendHeld());

    auto store = openOrFail(shop.location());
    ASSERT_TRUE(store);
    // v1 has its three notes once each, in order, and has an end.
    EXPECT_EQ(sequences(*store, QStringLiteral("v1")), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(store->visit(QStringLiteral("v1")).value->visit.end.has_value());
    EXPECT_EQ(sequences(*store, QStringLiteral("v2")), (QList<int>{1}));
    // Both visits, one sent late and one sent live, are listed under "Frame 7".
    EXPECT_EQ(store->visits(QStringLiteral("Frame 7")).value.size(), 2);
}

TEST(HistoryRecorder, unusableFileCostsAStatusLineNotTheWork) {
    QTemporaryDir folder;
    // A plain file at "plain" means "plain/history.sqlite" cannot be created.
    const QString blocker = folder.filePath(QStringLiteral("plain"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    StoreLocation location;
    location.file = blocker + QStringLiteral("/history.sqlite");
    // The same unusable path is given both as the shop location and as the file for held records.
    HistoryRecorder recorder(location, location.file, 0);
    const Status status = recorder.startVisit(visitOf(QStringLiteral("v1")));
    // The start is refused, and the status line names the file the recorder could not use.
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(recorder.statusLine().contains(location.file))
        << recorder.statusLine().toStdString();
}

}  // namespace
}  // namespace ambrel::test
