/*
 * Tests the helpers that send a read request or a page's block through a recording window that
 * serves as both port and display. Every send has a 50 ms pause before it; a refused port shows
 * one plain message, while a field that cannot be encoded returns a FieldError before anything is
 * paused or sent, and showFieldError turns that error into boxes by its kind.
 */
#include <gtest/gtest.h>

#include "protocol/Frames.h"
#include "protocol/SendOperations.h"
#include "tests/protocol/CodecFixtures.h"
#include "tests/protocol/RecordingWindow.h"

namespace ambrel::test {
namespace {

using Events = std::vector<std::string>;

class SendOperations : public testing::Test {
protected:
    test::RecordingWindow window;
    // Every case starts from values the codec accepts, so only the field a case edits can fail.
    void SetUp() override { window.values = test::sendableParameters(); }
};

TEST_F(SendOperations, readRequestPausesThenSends) {
    sendReadRequest(window, window, BlockPedal);
    EXPECT_EQ(window.events, (Events{"pause 50", "send 11 53"}));
}

TEST_F(SendOperations, throttleHandleBlockGoesOutAsTheWorkedExample) {
    window.values.at(Page::ThrottleHandle, "SV").text = "10";
    window.values.at(Page::ThrottleHandle, "EV").text = "40";
    window.values.at(Page::ThrottleHandle, "SC").text = "50";
    // No field error; the whole frame is compared byte for byte, and its third byte, 06, is the
    // frame size 10 less 4.
    EXPECT_FALSE(sendBlock(window, window, Page::ThrottleHandle));
    EXPECT_EQ(window.events, (Events{"pause 50", "send 16 54 06 0A 28 00 FF FF 32 BC"}));
}

TEST_F(SendOperations, everyBlockSenderWritesOneFullFrameAfterThePause) {
    struct Case {
        Page page;
        std::uint8_t code;
        std::size_t frameSize;
    };
    // Each length byte is the frame size less 4: 24, 11, 6 and 71.
    const Case cases[] = {{Page::Basic, 0x52, 28},
                          {Page::PedalAssist, 0x53, 15},
                          {Page::ThrottleHandle, 0x54, 10},
                          {Page::Torque, 0x55, 75}};
    for (const Case& c : cases) {
        window.events.clear();
        window.sent.clear();
        EXPECT_FALSE(sendBlock(window, window, c.page));
        ASSERT_EQ(window.sent.size(), 1u);
        const Bytes& frame = window.sent.front();
        EXPECT_EQ(frame.size(), c.frameSize);
        EXPECT_EQ(frame[0], WriteLead);
        EXPECT_EQ(frame[1], c.code);
        EXPECT_EQ(frame[2], c.frameSize - 4);
        EXPECT_EQ(window.events.front(), "pause 50");
        // Exactly the pause and the send, nothing shown.
        EXPECT_EQ(window.events.size(), 2u);
    }
}

// The block is encoded from the window's values at each call, so LC 12 and then 13 each reach byte
// 4 of their frame.
TEST_F(SendOperations, sendsThePageAsItStandsWhenSending) {
    window.values.at(Page::Basic, "LC").text = "12";
    sendBlock(window, window, Page::Basic);
    window.values.at(Page::Basic, "LC").text = "13";
    sendBlock(window, window, Page::Basic);
    ASSERT_EQ(window.sent.size(), 2u);
    EXPECT_EQ(window.sent[0][4], 12);
    EXPECT_EQ(window.sent[1][4], 13);
}

// A refused send still returns no field error, and the message is shown once per send.
TEST_F(SendOperations, refusedSendShowsErrorSendingOnce) {
    window.sendSucceeds = false;
    sendReadRequest(window, window, BlockTorqueMonitor);
    EXPECT_EQ(window.events, (Events{"pause 50", "send 11 56", "plain Error sending!"}));

    window.events.clear();
    EXPECT_FALSE(
        sendBlock(window, window, Page::PedalAssist));  // a refused port is not a field error
    ASSERT_EQ(window.events.size(), 3u);
    EXPECT_EQ(window.events[0], "pause 50");
    EXPECT_EQ(window.events[2], "plain Error sending!");
}

// A field that stops the encoding: nothing framed, no pause, nothing sent, nothing shown.
TEST_F(SendOperations, stoppedEncodingSendsNothing) {
    // LC 300 does not fit its byte, SMS 64 is refused, and empty texts fail both entry and list;
    // an empty SMM with position -1 has nothing selected. Each gets a fresh window so no events
    // carry over.
    const std::pair<std::string_view, FieldValue> bad[] = {
        {"LC", {"300", -1}}, {"SMS", {"64", -1}}, {"SMM", {"", -1}}, {"LC", {"", -1}}};
    for (const auto& [key, value] : bad) {
        test::RecordingWindow w;
        w.values = test::sendableParameters();
        w.values.at(Page::Basic, key) = value;
        const std::optional<FieldError> error = sendBlock(w, w, Page::Basic);
        ASSERT_TRUE(error) << key;
        EXPECT_EQ(error->field->key, key);
        EXPECT_TRUE(w.events.empty()) << key;
    }
    // A Torque entry of 70000 stops that block the same way.
    window.values.at(Page::Torque, "DV7").text = "70000";
    const auto error = sendBlock(window, window, Page::Torque);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field->page, Page::Torque);
    EXPECT_EQ(error->field->key, "DV7");
    EXPECT_TRUE(window.events.empty());
}

// An empty entry gives only an error box; a value outside 0 to 255 and an unselected list give a
// prompt and focus the field by page and key.
TEST_F(SendOperations, fieldErrorsAreShownByKind) {
    window.values.at(Page::PedalAssist, "SC").text = "";
    showFieldError(window, *sendBlock(window, window, Page::PedalAssist));
    EXPECT_EQ(window.events, (Events{"error '' is not a valid integer value"}));

    window.events.clear();
    window.values.at(Page::PedalAssist, "SC").text = "300";
    showFieldError(window, *sendBlock(window, window, Page::PedalAssist));
    EXPECT_EQ(window.events,
              (Events{"prompt Start Current(%): 300 is out of range; accepted 0 to 255.",
                      "focus Pedal Assist SC"}));

    window.events.clear();
    window.values.at(Page::Basic, "SMM") = {"", -1};
    showFieldError(window, *sendBlock(window, window, Page::Basic));
    EXPECT_EQ(window.events,
              (Events{"prompt Speed Meter Model: nothing is selected; choose one of its items.",
                      "focus Basic SMM"}));
}

}  // namespace
}  // namespace ambrel::test
