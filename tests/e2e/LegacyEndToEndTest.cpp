// The earlier program's window against the virtual controller: one speed (1200 bit/s), no
// response checksums, and chains that end at the Throttle Handle block.
#include <QLabel>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "link/Connection.h"
#include "protocol/BlockCodec.h"
#include "protocol/CommandButtons.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/EndToEnd.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

constexpr std::size_t kSwitchRequestSize = 5;
const Bytes kLegacySwitchRequest{0x11, 0x51, 0x04, 0xB0, 0x05};

// "11 52 (2)": lead and code of a request, and its size.
std::string describe(const Bytes& frame) {
    // Two hex bytes, the size and the fixed text fit easily in 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%02X %02X (%zu)", frame.at(0), frame.at(1), frame.size());
    return text;
}

// The last answer the controller put on the line that begins with the code.
std::optional<Bytes> lastSent(SimOnPty& sim, std::uint8_t code) {
    // Stays empty when no delivered, non-empty transmission starts with code. Otherwise a later
    // match replaces an earlier one.
    std::optional<Bytes> last;
    for (const sim::Transmission& sent : sim->transmissions())
        if (sent.delivered && !sent.bytes.empty() && sent.bytes[0] == code) last = sent.bytes;
    return last;
}

bool checksumHolds(const Bytes& frame) {
    // Treats the last byte as the checksum over all the bytes before it, so the frame must hold at
    // least one byte.
    return Checksum8(std::span(frame).first(frame.size() - 1)) == frame.back();
}

class LegacyEndToEnd : public ::testing::Test {
protected:
    // The controller can be made to listen at another speed, so a subclass can start it out of
    // step with the program's fixed 1200 bit/s.
    explicit LegacyEndToEnd(int listeningSpeed = 1200)
        : e(legacyProfile(), listeningAt(listeningSpeed)) {}

    void SetUp() override { ASSERT_EQ(e.start(), ""); }

    // The eight command buttons, "Close" aside.
    bool commandsEnabled(bool enabled) {
        // Returns false at the first command, other than Close, whose button is not in the wanted
        // state.
        for (Command command : closeDisableOrder(legacyProfile()))
            if (command != Command::Close && e.h.button(command)->isEnabled() != enabled)
                return false;
        return true;
    }

    // When each baud-switch request began to arrive, in milliseconds since the controller started.
    std::vector<double> switchRequestTimes() {
        std::vector<double> times;
        std::size_t bytes = 0;
        // Counts bytes across receptions, and every fifth byte (0, 5, 10, ...) starts a request.
        // Example: 3 bytes at 0 ms and then 7 bytes at 80 ms give byte 0 at 0 ms and byte 5 at 80
        // ms, so the times are {0, 80}. The count assumes every byte heard belongs to a 5-byte
        // request.
        for (const sim::Reception& reception : e.sim->receptions()) {
            for (std::size_t i = 0; i < reception.bytes.size(); ++i, ++bytes)
                if (bytes % kSwitchRequestSize == 0) times.push_back(reception.atMs);
        }
        return times;
    }

    EndToEnd e;
};

TEST_F(LegacyEndToEnd, flashChainsPutThreeReadsAndThreeWritesOnTheLineAt1200) {
    ASSERT_TRUE(e.connect()) << "no identity";
    EXPECT_EQ(e.h.speedList()->currentText(), "1200");
    // Clearing the logs after the identity exchange leaves only the two chains' requests to be
    // counted below.
    e.sim->clearLogs();

    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    const ParameterSet shown = e.h.probe().fields().values();
    for (Page page : legacyProfile().pages)
        for (const auto& [field, value] :
             decodeBlock(page, e.sim->block(static_cast<std::uint8_t>(blockCode(page)))))
            EXPECT_EQ(shown[*field].text, value.text) << field->key;

    e.type(Page::ThrottleHandle, "SV", "7");
    e.click(Command::WriteFlash);
    ASSERT_EQ(e.nextBox(), "Write Flash successfully.");
    // The value typed for SV arrives as byte 0 of the stored throttle block.
    EXPECT_EQ(e.sim->block(BlockThrottle)[0], 7);
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);

    // Nothing follows the end of either chain.
    runEventLoopFor(300ms);
    std::vector<std::string> heard;
    for (const auto& request : e.sim->requests()) {
        EXPECT_EQ(request.lineSpeed, 1200);
        heard.push_back(describe(request.request.frame));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"11 52 (2)", "11 53 (2)", "11 54 (2)", "16 52 (28)",
                                               "16 53 (15)", "16 54 (10)"}));
    // The two boxes are the two success messages.
    EXPECT_EQ(e.h.boxes().count(), 2u) << e.h.boxes().texts().join(" | ").toStdString();
}

TEST_F(LegacyEndToEnd, responsesWithBadChecksumsStillConnectAndFillThePage) {
    // Injected before connecting, so the identity answer is the one that carries the bad checksum.
    e.sim->injectFault({sim::Fault::BadChecksum});
    ASSERT_TRUE(e.connect()) << "no identity";
    const std::optional<Bytes> identity = lastSent(e.sim, BlockInfo);
    ASSERT_TRUE(identity.has_value());
    EXPECT_FALSE(checksumHolds(*identity));
    EXPECT_TRUE(commandsEnabled(true));
    EXPECT_EQ(e.h.probe().rightPanel()->infoLabel(RightPanel::Manufacturer)->text(),
              "Manufacturer:" + QString::fromStdString(e.sim->identity().manufacturer));

    // Injected again, so the Basic answer is corrupted as well.
    e.sim->injectFault({sim::Fault::BadChecksum});
    e.click(Command::ReadBasic);
    // The read shows no box, so the test waits for the dispatcher to go idle instead.
    ASSERT_TRUE(waitFor(
        [&] { return e.h.probe().dispatcher().pendingOperation() == PendingOperation::Idle; }, 5s));
    const std::optional<Bytes> basic = lastSent(e.sim, BlockBasic);
    ASSERT_TRUE(basic.has_value());
    EXPECT_FALSE(checksumHolds(*basic));
    const ParameterSet shown = e.h.probe().fields().values();
    for (const auto& [field, value] : decodeBlock(Page::Basic, e.sim->block(BlockBasic)))
        EXPECT_EQ(shown[*field].text, value.text) << field->key;
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
}

// A controller that has not come round to 1200 bit/s hears only noise: the request repeats, at
// 1200 bit/s, until Close, and after Connect again until the controller listens at 1200.
class LegacyAgainstA9600Controller : public LegacyEndToEnd {
protected:
    LegacyAgainstA9600Controller() : LegacyEndToEnd(9600) {}
};

TEST_F(LegacyAgainstA9600Controller, requestRepeatsAt1200UntilCloseOrTheAnswer) {
    e.click(Command::Connect);
    // At least four frames gives at least three gaps to check below.
    AMBREL_ASSERT_WITHIN(e.sim.framesOf(kSwitchRequestSize).size() >= 4, 10s);
    for (const auto& frame : e.sim.framesOf(kSwitchRequestSize)) {
        EXPECT_EQ(frame.lineSpeed, 1200);
        EXPECT_EQ(frame.bytes, kLegacySwitchRequest);
    }
    // 80 ms + 80 ms + 500 ms apart; the upper end depends on the machine's load.
    const std::vector<double> times = switchRequestTimes();
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 620.0) << "request " << i;
    // The controller hears the requests at the wrong speed, so it decodes none of them.
    EXPECT_TRUE(e.sim->requests().empty());
    EXPECT_TRUE(commandsEnabled(false));
    EXPECT_TRUE(e.h.button(Command::Close)->isEnabled());
    EXPECT_EQ(e.h.speedList()->currentText(), "1200");
    EXPECT_EQ(e.h.probe().connection().port().baudRate(), 1200);

    e.click(Command::Close);
    EXPECT_FALSE(e.h.button(Command::Close)->isEnabled());
    const std::size_t heardAtClose = e.sim.bytesHeard();
    // A second without any new byte shows that Close stopped the repeating.
    runEventLoopFor(1s);
    EXPECT_EQ(e.sim.bytesHeard(), heardAtClose);

    // The controller now listens at the program's speed, so the next Connect gets the identity.
    e.sim->setListeningSpeed(1200);
    ASSERT_TRUE(e.connect()) << "no identity at 1200 bit/s";
    EXPECT_EQ(e.h.speedList()->currentText(), "1200");
    const std::size_t heardAtAnswer = e.sim.bytesHeard();
    // 1.5 s covers more than two 660 ms repeat periods.
    runEventLoopFor(1500ms);
    EXPECT_EQ(e.sim.bytesHeard(), heardAtAnswer) << "the request goes on after the answer";
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace ambrel::test
