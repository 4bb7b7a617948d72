// The visit log: what the window sees of the controller becomes the visit's records, in order;
// only what the controller reported or accepted is recorded as its value.
#include <gtest/gtest.h>

#include "history/VisitLog.h"
#include "protocol/Profiles.h"

namespace ambrel::history {
namespace {

// Records every call VisitLog makes on its sink so the tests can read back starts, events, ends
// and references; addEvent also checks that each event goes to the uid of the latest start.
struct Kept final : VisitSink {
    void startVisit(const VisitStart& visit) override { starts << visit; }
    void addEvent(const QString& uid, const Event& event) override {
        EXPECT_EQ(uid, starts.back().uid);
        events << event;
    }
    void endVisit(const QString& uid, const QDateTime&) override { ends << uid; }
    void setReference(const QString&, const QString& reference) override {
        references << reference;
    }
    QList<VisitStart> starts;
    QList<Event> events;
    QStringList ends;
    QStringList references;
};

const ParameterField& field(Page page, std::string_view key) { return *findField(page, key); }

// Builds one update per field of the page, each with its initial text and position, except the
// field named key, which gets value: pageValues(Page::Basic, "LC", "20") is Basic at its defaults
// with LC as "20".
FieldUpdates pageValues(Page page, std::string_view key, const char* value) {
    FieldUpdates values;
    for (const ParameterField& f : pageFields(page))
        values.emplace_back(
            &f, FieldValue{f.key == key ? value : std::string(f.initialText), f.initialPosition});
    return values;
}

// Returns nullptr when the event holds no record for key; the tests dereference it only for keys
// the page has.
const FieldRecord* recordOf(const Event& event, const char* key) {
    for (const FieldRecord& record : event.fields)
        if (record.key == QLatin1String(key)) return &record;
    return nullptr;
}

class VisitLogTest : public ::testing::Test {
protected:
    // Every test therefore runs inside an open visit, and kept.starts already holds this one
    // start.
    void SetUp() override {
        VisitStart start;
        start.reference = QStringLiteral("WB-1");
        log.begin(start);
    }
    Kept kept;
    VisitLog log{kept};
};

TEST_F(VisitLogTest, aReadFlashIsOneReadOfEveryPageAndAPageReadIsItsOwn) {
    // Reads flagged true belong to a Read Flash chain and are held back; readFlashCompleted turns
    // them into one event with every parameter, while a read flagged false is an event at once.
    for (Page page : ambrelProfile().pages) log.pageRead(pageValues(page, "LC", "20"), true);
    EXPECT_TRUE(kept.events.isEmpty()) << "kept until the chain ends";
    log.readFlashCompleted();
    log.pageRead(pageValues(Page::Basic, "LC", "21"), false);
    ASSERT_EQ(kept.events.size(), 2);
    EXPECT_EQ(kept.events[0].what, "Read Flash");
    EXPECT_EQ(kept.events[0].fields.size(), qsizetype(kParameterCount));
    EXPECT_EQ(kept.events[1].what, "Basic");
    EXPECT_EQ(recordOf(kept.events[1], "LC")->value, "21");
    EXPECT_EQ(kept.events[0].sequence, 1);
    EXPECT_EQ(kept.events[1].sequence, 2);
}

TEST_F(VisitLogTest, aWriteKeepsTheValuesBeforeAsLastReadAndTheAnswer) {
    log.pageRead(pageValues(Page::Basic, "LC", "20"), false);
    ParameterSet shown;
    shown[field(Page::Basic, "LC")].text = "22";
    shown[field(Page::PedalAssist, "SC")].text = "9";  // changed on another page: not written
    const Page basic = Page::Basic;
    // Only the page passed in counts as written, so SC typed on Pedal Assist stays out; the
    // accepted values then take their before from the last read, "20".
    log.writeSent(std::span(&basic, 1), shown);
    log.writeAccepted(pageValues(Page::Basic, "LC", "22"));

    struct Case {
        const char* what;
        std::function<void()> answer;
        const char* recorded;
    };
    // Each case sends LC as 30 again and ends it differently; closing the visit while a write
    // waits is recorded like no answer.
    const Case cases[] = {
        {"refused", [&] { log.writeRefused(Page::Basic, QStringLiteral("Limited Current")); },
         "refused Limited Current"},
        {"no answer", [&] { log.writesUnanswered(); }, "no answer"},
        {"closed while waiting", [&] { log.end(); }, "no answer"},
    };
    for (const Case& c : cases) {
        shown[field(Page::Basic, "LC")].text = "30";
        log.writeSent(std::span(&basic, 1), shown);
        c.answer();
    }
    // The read, the accepted write and the three unaccepted writes give five events.
    ASSERT_EQ(kept.events.size(), 5);
    const Event& accepted = kept.events[1];
    EXPECT_EQ(accepted.kind, EventKind::Write);
    EXPECT_EQ(accepted.what, "Basic");
    EXPECT_EQ(accepted.answer, "accepted");
    EXPECT_EQ(accepted.fields.size(), qsizetype(pageFields(Page::Basic).size()));
    EXPECT_EQ(recordOf(accepted, "LC")->before, "20");
    EXPECT_EQ(recordOf(accepted, "LC")->value, "22");
    for (int i = 0; i < 3; ++i) {
        const Event& unaccepted = kept.events[2 + i];
        EXPECT_EQ(unaccepted.answer, cases[i].recorded) << cases[i].what;
        // What was sent, against what the controller holds: the accepted 22, never the 30.
        EXPECT_EQ(recordOf(unaccepted, "LC")->before, "22") << cases[i].what;
        EXPECT_EQ(recordOf(unaccepted, "LC")->value, "30") << cases[i].what;
    }
    // Only the last case calls end, so one visit is closed.
    EXPECT_EQ(kept.ends.size(), 1);
}

TEST_F(VisitLogTest, aWriteThatNeverWentOutAndAWriteFlashRefusedHalfwayRecordWhatHappened) {
    ParameterSet shown;
    const Page basic = Page::Basic;
    log.writeSent(std::span(&basic, 1), shown);
    // A write withdrawn before it went out leaves nothing waiting, so writesUnanswered has nothing
    // to record.
    log.writeNotSent();  // an entry check stopped it
    log.writesUnanswered();
    EXPECT_TRUE(kept.events.isEmpty());

    const std::vector<Page>& pages = ambrelProfile().pages;
    // All pages are announced, but only Basic is accepted and Pedal Assist refused; end adds no
    // no-answer event for the pages after the refusal.
    log.writeSent(pages, shown);
    log.writeAccepted(pageValues(Page::Basic, "LC", "0"));
    log.writeRefused(Page::PedalAssist, QStringLiteral("Start Current"));
    log.end();
    ASSERT_EQ(kept.events.size(), 2) << "the pages after the refused one were never sent";
    EXPECT_EQ(kept.events[0].answer, "accepted");
    EXPECT_TRUE(recordOf(kept.events[0], "LC")->before.isEmpty()) << "nothing read before";
    EXPECT_EQ(kept.events[1].what, "Pedal Assist");
    EXPECT_EQ(kept.events[1].answer, "refused Start Current");
}

TEST_F(VisitLogTest, nothingIsRecordedOutsideAVisitAndANewIdentityStartsTheNextOne) {
    // Once the visit has ended, reads and notes are dropped until the next begin.
    log.end();
    log.pageRead(pageValues(Page::Basic, "LC", "20"), false);
    log.note(QStringLiteral("after Close"));
    EXPECT_TRUE(kept.events.isEmpty());
    // Each begin closes a visit still open: starts are SetUp's plus these two, ends are SetUp's
    // visit and the first of these. An empty VisitStart still gets a new uid and a valid start
    // time.
    log.begin({});
    log.begin({});  // a second identity without Close
    EXPECT_EQ(kept.starts.size(), 3);
    EXPECT_EQ(kept.ends.size(), 2);
    EXPECT_NE(kept.starts[1].uid, kept.starts[2].uid);
    EXPECT_TRUE(kept.starts[2].start.isValid());
}

}  // namespace
}  // namespace ambrel::history
