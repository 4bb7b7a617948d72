// The question before a write that would set "Speed Limited: " above the bike class's limit, on
// each way the window writes: a page's "Write", "Write Flash" and "Write Selected". At the limit,
// one above it, with no class, and with "By Display's Command".
#include <QAction>
#include <QPushButton>

#include "history/HistoryStore.h"
#include "history/StoreLocation.h"
#include "sensorcheck/CheckSettings.h"
#include "tests/support/EndToEnd.h"
#include "ui/history/HistoryTools.h"
#include "ui/review/ReviewDialog.h"
#include "ui/review/ReviewTools.h"

namespace ambrel::test {
namespace {

// "Speed Limited: " positions: 0 "By Display's Command", then 15 to 40 km/h.
constexpr int kByDisplay = 0;
// Counting positions from 15 km/h at position 1, position 11 is 25 km/h and position 12 is 26
// km/h.
constexpr int k25 = 11;
constexpr int k26 = 12;

// The program name that the bike class is saved under; TearDown resets it so that one case's class
// does not reach the next.
const QString kProgram = QStringLiteral("Ambrel");

enum class Path { PedalAssistWrite, ThrottleHandleWrite, WriteFlash, WriteSelected };

// asks means exactly one question box is expected, and sends means that at least one write request
// is heard.
struct LimitCase {
    const char* name;
    Path path;
    BikeClass bikeClass;
    int position;
    bool answerYes;
    bool asks;
    bool sends;
};

class SpeedLimitWindow : public ::testing::TestWithParam<LimitCase> {
protected:
    // Read Flash first, so that every page holds the controller's values before SL is changed.
    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect());
        e.click(Command::ReadFlash);
        ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    }
    void TearDown() override { saveBikeClass(kProgram, BikeClass::NotSet); }

    // WriteFlash and WriteSelected are checked through the Pedal Assist list.
    Page pageOf(Path path) {
        return path == Path::ThrottleHandleWrite ? Page::ThrottleHandle : Page::PedalAssist;
    }
    std::size_t writesHeard() {
        std::size_t writes = 0;
        for (const auto& heard : e.sim->requests())
            if (heard.request.kind == sim::Request::Kind::Write) ++writes;
        return writes;
    }
    std::size_t questions() {
        std::size_t count = 0;
        for (const auto& box : e.h.boxes().boxes())
            if (box.kind == RecordingBoxes::Kind::Question) ++count;
        return count;
    }
    // Page writes and Write Flash return at once and the test waits afterwards; Write Selected
    // waits here until the run has ended.
    void write(Path path) {
        switch (path) {
            case Path::PedalAssistWrite:
                return e.click(Command::WritePedalAssist);
            case Path::ThrottleHandleWrite:
                return e.click(Command::WriteThrottleHandle);
            case Path::WriteFlash:
                return e.click(Command::WriteFlash);
            case Path::WriteSelected: {
                ReviewTools& tools = *e.h.probe().reviewTools();
                tools.reviewAction()->trigger();
                QTest::mouseClick(tools.dialog()->writeButton(), Qt::LeftButton);
                waitFor([&] { return !tools.running(); }, 10s);
                return;
            }
        }
    }

    EndToEnd e{ambrelProfile(), {}};
};

TEST_P(SpeedLimitWindow, asksOnceAboveTheLimitAndSendsOnlyOnYes) {
    const LimitCase& row = GetParam();
    saveBikeClass(kProgram, row.bikeClass);
    // The answer is set before the write, because the question is asked during it.
    e.h.boxes().answerQuestionsWith(row.answerYes);
    const Page page = pageOf(row.path);
    e.h.list(page, "SL")->setCurrentIndex(row.position);
    // Write Selected needs a change: the speed itself, unless it is the controller's already.
    if (row.path == Path::WriteSelected && e.h.list(page, "SL")->currentIndex() == k25 &&
        row.position == k25)
        e.type(Page::PedalAssist, "SDN", QStringLiteral("5"));
    e.sim->clearLogs();
    // Boxes are cleared so that questions() counts only this write's questions.
    e.h.boxes().clear();
    write(row.path);

    // Only rows at position 12 under EU pedelec expect the question; its text names 26 and 25
    // km/h, the page's title, and ends with the prompt.
    EXPECT_EQ(questions(), row.asks ? 1u : 0u) << e.h.boxes().texts().join('|').toStdString();
    if (row.asks) {
        const QString text = e.h.boxes().boxes().front().text;
        EXPECT_TRUE(
            text.contains(QStringLiteral("\"Speed Limited:\": 26 km/h is above the 25 km/h "
                                         "that the bike class EU pedelec (25 km/h) "
                                         "allows.")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(toQString(pageTitle(page))));
        EXPECT_TRUE(text.endsWith(QStringLiteral("Write all the same?")));
    }
    // Sending rows wait up to 10 s for a write; the others wait 300 ms so that a wrong write would
    // have time to show.
    if (row.sends)
        AMBREL_EXPECT_WITHIN(writesHeard() > 0, 10s);
    else
        runEventLoopFor(300ms);
    EXPECT_EQ(writesHeard() > 0, row.sends);

    // Only a write confirmed above the limit is marked so in the visit.
    HistoryTools& history = *e.h.probe().historyTools();
    // The visit's id is taken, then the log is flushed so that the store file holds its events
    // before it is opened apart from the window.
    const QString uid = history.log().visitUid();
    history.flush();
    history::StoreLocation location;
    location.file = history::defaultHistoryFile();
    auto store = std::move(history::HistoryStore::open(location).store);
    ASSERT_TRUE(store);
    const auto detail = store->visit(uid);
    ASSERT_TRUE(detail.ok() && detail.value) << detail.error.toStdString();
    QStringList marks;
    for (const history::Event& event : detail.value->events)
        if (event.kind == history::EventKind::Note && event.text.startsWith("Written above"))
            marks << event.text;
    // A "Written above" note is expected only when the question was asked and answered yes.
    ASSERT_EQ(marks.size(), row.asks && row.sends ? 1 : 0) << marks.join('|').toStdString();
    if (!marks.isEmpty()) {
        EXPECT_TRUE(marks[0].contains("26 km/h is above the 25 km/h")) << marks[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SpeedLimitWindow,
    ::testing::Values(LimitCase{"PageWriteNoClass", Path::PedalAssistWrite, BikeClass::NotSet, k26,
                                false, false, true},
                      LimitCase{"PageWriteAtTheLimit", Path::PedalAssistWrite, BikeClass::EuPedelec,
                                k25, false, false, true},
                      LimitCase{"PageWriteOneAboveNo", Path::PedalAssistWrite, BikeClass::EuPedelec,
                                k26, false, true, false},
                      LimitCase{"PageWriteOneAboveYes", Path::PedalAssistWrite,
                                BikeClass::EuPedelec, k26, true, true, true},
                      LimitCase{"PageWriteByDisplay", Path::PedalAssistWrite, BikeClass::EuPedelec,
                                kByDisplay, false, false, true},
                      LimitCase{"ThrottleWriteOneAboveNo", Path::ThrottleHandleWrite,
                                BikeClass::EuPedelec, k26, false, true, false},
                      LimitCase{"ThrottleWriteAtTheLimit", Path::ThrottleHandleWrite,
                                BikeClass::EuPedelec, k25, false, false, true},
                      LimitCase{"WriteFlashOneAboveNo", Path::WriteFlash, BikeClass::EuPedelec, k26,
                                false, true, false},
                      LimitCase{"WriteFlashNoClass", Path::WriteFlash, BikeClass::NotSet, k26,
                                false, false, true},
                      LimitCase{"WriteSelectedOneAboveNo", Path::WriteSelected,
                                BikeClass::EuPedelec, k26, false, true, false},
                      LimitCase{"WriteSelectedOneAboveYes", Path::WriteSelected,
                                BikeClass::EuPedelec, k26, true, true, true},
                      LimitCase{"WriteSelectedAtTheLimit", Path::WriteSelected,
                                BikeClass::EuPedelec, k25, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
