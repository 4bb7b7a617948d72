// The Ambrel window against the virtual controller: connect, Read Flash, Write Flash, refusals,
// checksum errors and the continuous monitor, through the window's own buttons.
#include <QLabel>
#include <QTabWidget>

#include "protocol/BlockCodec.h"
#include "protocol/ResponseDispatcher.h"
#include "tests/support/EndToEnd.h"
#include "ui/window/FieldMarks.h"
#include "ui/window/PageBuilder.h"
#include "ui/window/RightPanel.h"

namespace ambrel::test {
namespace {

using Kind = RecordingBoxes::Kind;

class AmbrelEndToEnd : public ::testing::Test {
protected:
    // Options go to the simulator; subclasses pass their own.
    explicit AmbrelEndToEnd(sim::SimOptions options = {})
        : e(ambrelProfile(), std::move(options)) {}

    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
    }

    // The page fields hold exactly what the controller's block decodes to.
    void expectPageShowsBlock(Page page) {
        // The block is looked up by the page's code, and its length must match the page's block
        // length.
        const Bytes block = e.sim->block(static_cast<std::uint8_t>(blockCode(page)));
        ASSERT_EQ(block.size(), static_cast<std::size_t>(blockLength(page)));
        const ParameterSet shown = e.h.probe().fields().values();
        // Text is compared for every field; the list position is compared only for non-entry
        // fields whose value is not text.
        for (const auto& [field, value] : decodeBlock(page, block)) {
            const FieldValue& actual = shown[*field];
            EXPECT_EQ(actual.text, value.text) << field->key;
            if (field->kind != FieldKind::Entry && !field->valueIsText) {
                EXPECT_EQ(actual.position, value.position) << field->key;
            }
        }
    }

    // The monitor fields show the last sample the controller sent.
    void expectMonitorShowsLastSample() {
        std::optional<Bytes> last;
        // Keeps the last delivered frame that starts with the monitor block code.
        for (const sim::Transmission& sent : e.sim->transmissions())
            if (sent.delivered && !sent.bytes.empty() && sent.bytes[0] == BlockTorqueMonitor)
                last = sent.bytes;
        ASSERT_TRUE(last.has_value());
        const TorqueSample sample = decodeTorqueSample(std::span(*last).subspan(2, 9));
        // The five values are matched to kMonitorFields by index, so this order must follow that
        // list.
        const int values[] = {sample.speedSignalAcc, sample.speedSignalLevel, sample.levelHighTime,
                              sample.levelLowTime, sample.torqueVoltage};
        int i = 0;
        for (const MonitorField& field : kMonitorFields)
            EXPECT_EQ(e.h.reading(field.reading)->text(), QString::number(values[i++]))
                << field.sample.label;
    }

    EndToEnd e;
};

// The controller listens at 38400 bit/s: the scan has to walk the speed list to find it.
class AmbrelAtAnotherSpeed : public AmbrelEndToEnd {
protected:
    // At 38400 bit/s with this identity, the scan has to try speeds until the controller answers.
    static sim::SimOptions options() {
        sim::SimOptions o;
        o.baud = 38400;
        o.identity = {"ABCD", "M001", "12", "1003", 2, 25};
        return o;
    }
    AmbrelAtAnotherSpeed() : AmbrelEndToEnd(options()) {}
};

TEST_F(AmbrelAtAnotherSpeed, scanFindsTheControllerAndThePanelShowsItsIdentity) {
    RightPanel* panel = e.h.probe().rightPanel();
    EXPECT_EQ(panel->infoLabel(RightPanel::Manufacturer)->text(), "Manufacturer:ABCD");
    EXPECT_EQ(panel->infoLabel(RightPanel::Model)->text(), "Model:M001");
    EXPECT_EQ(panel->infoLabel(RightPanel::HardwareVersion)->text(), "Harware Ver: V1.2");
    EXPECT_EQ(panel->infoLabel(RightPanel::FirmwareVersion)->text(), "Firmware Ver: V1.0.0.3");
    EXPECT_EQ(panel->infoLabel(RightPanel::NominalVoltage)->text(), "Nominal Voltage: 48V");
    EXPECT_EQ(panel->infoLabel(RightPanel::MaxCurrent)->text(), "Max.Current: 25A");
    QComboBox* lowBattery = e.h.list(Page::Basic, "LBP");
    QStringList offered;
    for (int i = 0; i < lowBattery->count(); ++i) offered << lowBattery->itemText(i);
    // The Low Battery Protect choices offered for this controller's voltage.
    EXPECT_EQ(offered, QStringList({"38", "39", "40", "41", "42", "43"}));
    // The speed list is expected to show 9600 after the scan.
    EXPECT_EQ(e.h.speedList()->currentText(), "9600");
    EXPECT_EQ(e.h.probe().dispatcher().maxCurrent(), 25);

    // The switch request went out at each candidate until the one the controller understood.
    std::vector<int> speeds;
    for (const auto& heard : e.sim->requests()) speeds.push_back(heard.lineSpeed);
    ASSERT_FALSE(speeds.empty());
    // The last request heard went out at 38400.
    EXPECT_EQ(speeds.back(), 38400);
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
}

TEST_F(AmbrelEndToEnd, readFlashFillsEveryPageAndTheMonitor) {
    e.click(Command::ReadFlash);
    const auto box = e.nextBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, "Read Flash successfully.");
    // Read Flash opens exactly one box and leaves nothing pending.
    EXPECT_EQ(e.h.boxes().count(), 1u);
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);

    for (Page page : ambrelProfile().pages) expectPageShowsBlock(page);
    expectMonitorShowsLastSample();
    EXPECT_EQ(e.h.list(Page::Basic, "LBP")->currentText(), "40");
}

// A new connection refills the Low Battery Protect list for the controller's voltage; the text the
// field held, read or typed, offered or not, is still its value afterwards.
TEST_F(AmbrelEndToEnd, reconnectingKeepsTheLowBatteryTextAndWritesStillGoOut) {
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    QComboBox* lowBattery = e.h.list(Page::Basic, "LBP");
    const ParameterField& field = *findField(Page::Basic, "LBP");
    ASSERT_EQ(lowBattery->currentText(), "40");

    // Close must disable Read Flash before connecting again.
    const auto reconnect = [&] {
        e.click(Command::Close);
        ASSERT_FALSE(e.h.button(Command::ReadFlash)->isEnabled());
        ASSERT_TRUE(e.connect()) << "no identity after Close";
    };
    reconnect();
    EXPECT_EQ(lowBattery->currentText(), "40");
    EXPECT_EQ(lowBattery->currentIndex(), lowBattery->findText("40"));
    // The kept "40" is not marked as a change after reconnecting.
    EXPECT_FALSE(e.h.probe().marks().isMarked(field));
    e.click(Command::WriteBasic);
    EXPECT_EQ(e.nextBox(), "Basic Set successfully.");

    // "25" is not among a 48 V controller's choices; after reconnecting, the list is refilled, the
    // index is -1 and the text is kept.
    lowBattery->setEditText("25");  // not among a 48 V controller's choices
    reconnect();
    EXPECT_EQ(lowBattery->currentText(), "25");
    EXPECT_EQ(lowBattery->currentIndex(), -1);
    EXPECT_GT(lowBattery->count(), 0);
}

TEST_F(AmbrelEndToEnd, writeFlashLeavesTheControllerHoldingTheEditedPages) {
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");

    e.type(Page::Basic, "LC", "22");
    e.type(Page::Basic, "SMS", "12");
    e.h.list(Page::Basic, "WD")->setCurrentIndex(12);  // "700C"
    e.h.list(Page::Basic, "SMM")->setCurrentIndex(2);  // "By Motor Phase"
    e.type(Page::PedalAssist, "TS", "200");
    e.type(Page::ThrottleHandle, "EV", "45");
    e.type(Page::Torque, "BV", "3300");
    e.type(Page::Torque, "CS80", "9");  // "CurDecy:" under "Spd80"

    e.click(Command::WriteFlash);
    ASSERT_EQ(e.nextBox(), "Write Flash successfully.");
    runEventLoopFor(200ms);
    EXPECT_EQ(e.h.boxes().texts(),
              QStringList({"Read Flash successfully.", "Write Flash successfully."}));
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), PendingOperation::Idle);

    const ParameterSet shown = e.h.probe().fields().values();
    for (Page page : ambrelProfile().pages) {
        // Each page's shown values are re-encoded and compared with the block the controller now
        // holds.
        const EncodeResult encoded = encodeBlock(page, shown);
        ASSERT_TRUE(encoded.ok()) << encoded.error->message;
        EXPECT_EQ(e.sim->block(static_cast<std::uint8_t>(blockCode(page))), encoded.payload)
            << pageTitle(page);
    }
    const Bytes basic = e.sim->block(BlockBasic);
    // LC's 22 is at byte 1 of Basic.
    EXPECT_EQ(basic[1], 22);
    EXPECT_EQ(basic[22], 55);
    EXPECT_EQ(basic[23], 0xC0 + 12);
    EXPECT_EQ(e.sim->block(BlockPedal)[7], 200);
    EXPECT_EQ(e.sim->block(BlockThrottle)[1], 45);
    const Bytes torque = e.sim->block(BlockTorque);
    // BV 3300 is 0x0CE4, stored high byte first at bytes 0 and 1.
    EXPECT_EQ(torque[0], 0x0C);
    EXPECT_EQ(torque[1], 0xE4);
    EXPECT_EQ(torque[23 + 8 * 4 + 6], 9);

    // One write of each block, in chain order.
    ASSERT_EQ(e.framesHeard(BlockBasic).size(), 2u);  // the read and the write
    EXPECT_EQ(e.framesHeard(BlockBasic).back().size(), 28u);
    EXPECT_EQ(e.framesHeard(BlockTorque).back().size(), 75u);
}

// A refusal case: the status injected, the message expected, the page and field that get the
// focus, and the pending operation left afterwards.
struct Refusal {
    const char* name;
    Command write;
    int status;
    const char* message;
    Page page;
    std::string_view focusedKey;
    PendingOperation after;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedField : public AmbrelEndToEnd, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedField, isNamedItsPageComesToTheFrontAndItsEntryHasTheFocus) {
    const Refusal& r = GetParam();
    e.click(Command::ReadFlash);
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    e.h.probe().showPage(Page::Basic);

    e.sim->injectFault({sim::Fault::RefuseField, r.status});
    e.click(r.write);
    const auto box = e.nextBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(*box, r.message);
    // The refusal is a Prompt box.
    EXPECT_EQ(e.h.boxes().boxes().back().kind, Kind::Prompt);
    EXPECT_EQ(e.h.probe().notebook()->currentIndex(), e.h.probe().tabOf(r.page));
    EXPECT_EQ(e.h.window().focusWidget(), e.h.control(r.page, r.focusedKey));
    // Page writes of Pedal Assist and Basic go back to Idle, while the Torque write and the flash
    // chain stay in Write and FlashWrite.
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), r.after);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, RefusedField,
    ::testing::Values(Refusal{"pedalStartCurrent", Command::WritePedalAssist, 3,
                              "The Start Current setting error,Please reset.", Page::PedalAssist,
                              "SC", PendingOperation::Idle},
                      Refusal{"basicAssist2", Command::WriteBasic, 4,
                              "The Limit Current2 setting error,Please reset", Page::Basic, "ALC2",
                              PendingOperation::Idle},
                      Refusal{"torqueGridCell", Command::WriteTorque, 61,
                              "The CurDecayS20 setting error,Please reset.", Page::Torque, "CS80",
                              PendingOperation::Write},
                      Refusal{"flashChainAtBasic", Command::WriteFlash, 22,
                              "The SpdMT setting error,Please reset.", Page::Basic, "WD",
                              PendingOperation::FlashWrite}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

struct ChecksumStop {
    const char* name;
    Command command;
    const char* message;
    PendingOperation after;
};

void PrintTo(const ChecksumStop& c, std::ostream* os) { *os << c.name; }

class BadChecksum : public AmbrelEndToEnd, public ::testing::WithParamInterface<ChecksumStop> {};

TEST_P(BadChecksum, stopsTheChainWithItsMessage) {
    const ChecksumStop& c = GetParam();
    // Write Flash needs the controller's values first, so it reads them before the fault is
    // injected.
    if (c.command == Command::WriteFlash) {
        e.click(Command::ReadFlash);
        ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    }
    // The request count before the failing command.
    const std::size_t heardBefore = e.sim->requests().size();
    e.sim->injectFault({sim::Fault::BadChecksum});
    e.click(c.command);
    ASSERT_EQ(e.nextBox(), c.message);
    EXPECT_EQ(e.h.probe().dispatcher().pendingOperation(), c.after);

    // Nothing follows the stopped step.
    runEventLoopFor(600ms);
    // Exactly one more request: the first step, whose answer had the bad checksum.
    EXPECT_EQ(e.sim->requests().size(), heardBefore + 1);
    // No box follows the checksum message.
    EXPECT_EQ(e.h.boxes().boxes().back().text, c.message);
}

INSTANTIATE_TEST_SUITE_P(Chains, BadChecksum,
                         ::testing::Values(ChecksumStop{"readFlash", Command::ReadFlash,
                                                        "Read The Basic Info CheckSum Error",
                                                        PendingOperation::FlashRead},
                                           ChecksumStop{"writeFlash", Command::WriteFlash,
                                                        "Write The Basic Info CheckSum Error",
                                                        PendingOperation::FlashWrite}),
                         [](const ::testing::TestParamInfo<ChecksumStop>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AmbrelEndToEnd, continuousPollingKeepsTheMonitorFieldsCurrent) {
    e.click(Command::ContinuousGet);
    QStringList seen;
    // Waits until four distinct readings of SpeedSignalAcc have been seen.
    const bool changing = waitFor(
        [&] {
            const QString now = e.h.reading(TorqueReading::SpeedSignalAcc)->text();
            if (seen.isEmpty() || seen.back() != now) seen << now;
            return seen.size() >= 4;
        },
        5s);
    EXPECT_TRUE(changing) << seen.join(", ").toStdString();
    // A second click stops polling.
    e.click(Command::ContinuousGet);
    // Let an answer already on its way land before comparing with the last sample sent.
    runEventLoopFor(300ms);
    expectMonitorShowsLastSample();
    // Polling opens no message box.
    EXPECT_TRUE(e.h.boxes().boxes().empty()) << e.h.boxes().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace ambrel::test
