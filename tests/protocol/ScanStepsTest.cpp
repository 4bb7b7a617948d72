/*
 * Checks the scan's step sequences against a link that only records them: runBaudSwitch and
 * runScanTick call the ScanStepLink methods in order, and each call becomes one text line, so a
 * test compares the whole ordered list. The link starts at 1200 and keeps the last request it
 * accepted, so a test can also compare the sent bytes with a freshly built request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "protocol/ScanSteps.h"

using namespace ambrel;

namespace {

// Writes every step down as one line; a send is refused when told to.
class RecordingScanLink : public ScanStepLink {
public:
    // One entry per call, in call order; a send records the candidate speed it was given, not the
    // link's current speed.
    std::vector<std::string> steps;
    Bytes sent;
    // When set, sendScanRequest still records its line but returns false and leaves sent as it
    // was, so the refused case can see the run stop right after the send.
    bool refuseSend = false;
    // Read back by scanLineSpeed; setScanLineSpeed overwrites it as well as recording a line.
    int lineSpeed = 1200;

    void scanPause(int milliseconds) override {
        steps.push_back("pause " + std::to_string(milliseconds));
    }
    bool sendScanRequest(std::span<const std::uint8_t> request, int candidate) override {
        steps.push_back("send at " + std::to_string(candidate));
        if (refuseSend) return false;
        sent.assign(request.begin(), request.end());
        return true;
    }
    int scanLineSpeed() const override { return lineSpeed; }
    void setScanLineSpeed(int speed) override {
        lineSpeed = speed;
        steps.push_back("speed " + std::to_string(speed));
    }
    void selectScanPosition(int position) override {
        steps.push_back("select " + std::to_string(position));
    }
    void startScanTimer(int milliseconds) override {
        steps.push_back("timer " + std::to_string(milliseconds));
    }
    void stopScanTimer() override { steps.push_back("stop timer"); }
};

using Steps = std::vector<std::string>;

}  // namespace

// With the Ambrel profile the request goes out at 1200 and asks for 9600; only after the second
// pause does the link move to 9600 and arm a 200 ms timer.
TEST(ScanSteps, baudSwitchPausesSendsPausesSwitchesAndListens) {
    RecordingScanLink link;
    EXPECT_TRUE(runBaudSwitch(ambrelProfile(), link));
    EXPECT_EQ(link.steps,
              (Steps{"pause 80", "send at 1200", "pause 80", "speed 9600", "timer 200"}));
    EXPECT_EQ(link.sent, BaudSwitchRequest(9600));
}

// A false send ends the switch at once: no second pause, no speed change and no timer.
TEST(ScanSteps, aRefusedRequestEndsTheSteps) {
    RecordingScanLink link;
    link.refuseSend = true;
    EXPECT_FALSE(runBaudSwitch(ambrelProfile(), link));
    EXPECT_EQ(link.steps, (Steps{"pause 80", "send at 1200"}));
}

// Position 1 selects 2 and sets 19200 before the timer stops; from position 4 the tick wraps to 0
// at 1200. The legacy profile selects nothing, stays at 1200 and arms 500 ms.
TEST(ScanSteps, aTickMovesToTheNextCandidateBeforeTheRequest) {
    struct Case {
        const BuildProfile& profile;
        int position;
        Steps steps;
    };
    const Case cases[] = {
        {ambrelProfile(),
         1,
         {"select 2", "speed 19200", "stop timer", "pause 80", "send at 19200", "pause 80",
          "speed 9600", "timer 200"}},
        // After the last speed the first again.
        {ambrelProfile(),
         4,
         {"select 0", "speed 1200", "stop timer", "pause 80", "send at 1200", "pause 80",
          "speed 9600", "timer 200"}},
        // The legacy scan stays at its one speed.
        {legacyProfile(),
         0,
         {"stop timer", "pause 80", "send at 1200", "pause 80", "speed 1200", "timer 500"}},
    };
    // A fresh link per case, so one case's steps never carry into the next.
    for (const Case& c : cases) {
        RecordingScanLink link;
        EXPECT_TRUE(runScanTick(c.profile, c.position, link));
        EXPECT_EQ(link.steps, c.steps) << "from position " << c.position;
    }
}
