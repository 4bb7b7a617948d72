// The virtual controller as the tool sees it, through the serial port over a pseudo-terminal:
// what it answers, what it refuses, how it misbehaves on request, and ambrel-sim as a program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "files/ParameterFile.h"
#include "link/Connection.h"
#include "link/SerialPort.h"
#include "protocol/Frames.h"
#include "protocol/Profiles.h"
#include "sim/ParameterFileBlocks.h"
#include "tests/support/PortOnSim.h"
#include "tests/support/SimProcess.h"

namespace ambrel::test {
namespace {

// Fixture whose tests talk to the simulated controller through the fixture's serial port and read
// the answers from the chunks the recorder has collected; ask() turns one request into the chunk
// that answers it, and writeOf() builds a write request for a block from its payload.
class ControllerAt9600 : public PortOnSim {
protected:
    // Sends a request and waits for the one chunk that answers it.
    QByteArray ask(const Bytes& request) {
        // The count is taken before writing, so a chunk recorded earlier is never mistaken for the
        // answer.
        const std::size_t before = recorder.chunks.size();
        EXPECT_TRUE(port.write(request));
        // On a two-second timeout the result is an empty array, so the caller's size or equality
        // check fails instead of reading an old chunk; if several chunks came in, the newest is
        // returned.
        if (!waitFor([&] { return recorder.chunks.size() > before; }, 2s)) return {};
        return recorder.chunks.back();
    }

    Bytes writeOf(std::uint8_t code, Bytes payload) { return WriteRequest(code, payload); }
};

// A frame is good when its last byte equals Checksum8 of all the bytes before it; a frame shorter
// than two bytes has no body to check and counts as bad.
bool checksumHolds(const QByteArray& frame) {
    if (frame.size() < 2) return false;
    const Bytes bytes(frame.begin(), frame.end() - 1);
    return Checksum8(bytes) == static_cast<std::uint8_t>(frame.back());
}

// Each answer is code, length byte, payload and checksum, so its size is the payload length plus
// 3: Basic's 24 bytes give 27, Torque's 71 give 74.
TEST_F(ControllerAt9600, readsAnswerCodeLengthPayloadAndChecksum) {
    for (const auto& [code, length] : {std::pair{BlockBasic, 24},
                                       {BlockPedal, 11},
                                       {BlockThrottle, 6},
                                       {BlockTorque, 71},
                                       {BlockTorqueMonitor, 9}}) {
        const QByteArray answer = ask(ReadRequest(code));
        ASSERT_EQ(answer.size(), length + 3) << std::hex << int(code);
        EXPECT_EQ(static_cast<std::uint8_t>(answer[0]), code);
        EXPECT_EQ(answer[1], length);
        EXPECT_TRUE(checksumHolds(answer));
    }
}

// The monitor answer is 12 bytes (3 + 9); mid(2, 9) compares only the payload, not the code,
// length or checksum.
TEST_F(ControllerAt9600, torqueSampleChangesFromOneReadToTheNext) {
    const QByteArray first = ask(ReadRequest(BlockTorqueMonitor));
    const QByteArray second = ask(ReadRequest(BlockTorqueMonitor));
    ASSERT_EQ(first.size(), 12);
    EXPECT_NE(first.mid(2, 9), second.mid(2, 9));
}

// An accepted write's acknowledgement carries the payload length (0x0B, 11 for Pedal Assist) where
// a refusal carries the index of the refused byte.
TEST_F(ControllerAt9600, acceptedWriteIsKeptAndReadBack) {
    Bytes pedal = sim->block(BlockPedal);
    pedal[3] = 55;  // start current
    EXPECT_EQ(ask(writeOf(BlockPedal, pedal)), toByteArray({0x53, 0x0B, 0x5E}));
    // mid(2, 11) strips code and length and leaves out the checksum, so the read-back payload is
    // compared alone.
    EXPECT_EQ(ask(ReadRequest(BlockPedal)).mid(2, 11), toByteArray(pedal));
}

// One refused write: the block, the payload index changed, and the value put there, starting from
// the sim's current block.
struct Refusal {
    const char* name;
    std::uint8_t code;
    std::size_t byte;
    std::uint8_t value;
};

void PrintTo(const Refusal& row, std::ostream* out) { *out << row.name; }

class RefusedWrite : public ControllerAt9600, public ::testing::WithParamInterface<Refusal> {};

// The acknowledgement must be exactly 3 bytes and name the refused index, and the sim's block must
// still equal the copy taken before the write.
TEST_P(RefusedWrite, answersTheFirstRefusedByteAndKeepsTheOldBlock) {
    const Refusal& row = GetParam();
    const Bytes before = sim->block(row.code);
    Bytes payload = before;
    payload[row.byte] = row.value;
    const QByteArray ack = ask(writeOf(row.code, payload));
    ASSERT_EQ(ack.size(), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(ack[0]), row.code);
    EXPECT_EQ(static_cast<std::size_t>(ack[1]), row.byte);
    EXPECT_TRUE(checksumHolds(ack));
    EXPECT_EQ(sim->block(row.code), before);
}

INSTANTIATE_TEST_SUITE_P(VirtualController, RefusedWrite,
                         ::testing::Values(Refusal{"limitedCurrentAboveMaximum", BlockBasic, 1, 26},
                                           Refusal{"noSpeedSignals", BlockBasic, 23, 0xC0},
                                           Refusal{"startCurrentZero", BlockPedal, 3, 0},
                                           Refusal{"currentDecayNine", BlockPedal, 8, 9},
                                           Refusal{"endVoltageAbove50", BlockThrottle, 1, 51},
                                           Refusal{"baseVoltageAbove5000", BlockTorque, 0, 0x17}),
                         [](const auto& info) { return std::string(info.param.name); });

// Flipping every bit of the last byte spoils the checksum. The sim still logs one request, which
// shows the write reached it and was dropped rather than lost on the line.
TEST_F(ControllerAt9600, writeWithBadChecksumIsNotAnswered) {
    Bytes request = writeOf(BlockThrottle, sim->block(BlockThrottle));
    request.back() ^= 0xFF;
    ASSERT_TRUE(port.write(request));
    runEventLoopFor(400ms);
    EXPECT_TRUE(recorder.chunks.empty());
    EXPECT_EQ(sim->requests().size(), 1u);
}

// Each case builds its expected chunks from the good answer of that run, so no fixed frame bytes
// are needed.
struct FaultCase {
    const char* name;
    sim::FaultRequest fault;
    // What the tool receives for a Pedal Assist read, from the good answer.
    std::function<std::vector<QByteArray>(const QByteArray& good)> expected;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class InjectedFault : public ControllerAt9600, public ::testing::WithParamInterface<FaultCase> {};

// A fixed 500 ms wait is used instead of waitFor because some cases expect no chunk and others
// expect two; the final read equal to the good answer shows the fault was used up by one answer.
TEST_P(InjectedFault, changesTheNextAnswerOnly) {
    const QByteArray good = ask(ReadRequest(BlockPedal));
    // 14 bytes: 11 bytes of Pedal Assist payload plus code, length and checksum.
    ASSERT_EQ(good.size(), 14);
    recorder.chunks.clear();
    sim->injectFault(GetParam().fault);
    ASSERT_TRUE(port.write(ReadRequest(BlockPedal)));
    runEventLoopFor(500ms);
    EXPECT_EQ(recorder.chunks, GetParam().expected(good));
    recorder.chunks.clear();
    EXPECT_EQ(ask(ReadRequest(BlockPedal)), good);
}

INSTANTIATE_TEST_SUITE_P(
    VirtualController, InjectedFault,
    ::testing::Values(FaultCase{"badChecksum",
                                {sim::Fault::BadChecksum},
                                [](const QByteArray& good) {
                                    QByteArray bad = good;
                                    // The expected bad answer is the good one with its checksum
                                    // byte raised by one, wrapping within the char.
                                    bad.back() = static_cast<char>(bad.back() + 1);
                                    return std::vector{bad};
                                }},
                      FaultCase{"split",
                                {sim::Fault::SplitResponse},
                                [](const QByteArray& good) {
                                    // The tool receives two chunks: the first 7 bytes of the
                                    // 14-byte answer, then the other 7.
                                    return std::vector{good.left(7), good.mid(7)};
                                }},
                      FaultCase{"twoInOneBurst",
                                {sim::Fault::TwoResponses},
                                [](const QByteArray& good) { return std::vector{good + good}; }},
                      FaultCase{"noAnswer",
                                {sim::Fault::NoAnswer},
                                [](const QByteArray&) { return std::vector<QByteArray>{}; }},
                      FaultCase{"garbageBefore",
                                {sim::Fault::GarbageBefore},
                                [](const QByteArray& good) {
                                    // The three stray bytes arrive in the same chunk as the
                                    // answer, ahead of it.
                                    return std::vector{QByteArray("\xA5\x00\xFF", 3) + good};
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// RefuseField 5 survives the read and refuses the first write at index 5 although the payload is
// unchanged. The second write gets 6, Throttle's payload length, which is the accepted form.
TEST_F(ControllerAt9600, forcedRefusalAppliesToTheNextWrite) {
    sim->injectFault({sim::Fault::RefuseField, 5});
    // 9 bytes: Throttle's 6-byte payload plus 3.
    EXPECT_EQ(ask(ReadRequest(BlockThrottle)).size(), 9);  // a read does not use it up
    const QByteArray ack = ask(writeOf(BlockThrottle, sim->block(BlockThrottle)));
    EXPECT_EQ(ack, toByteArray(sim::writeAck(BlockThrottle, 5)));
    EXPECT_EQ(ask(writeOf(BlockThrottle, sim->block(BlockThrottle))),
              toByteArray(sim::writeAck(BlockThrottle, 6)));
}

// Every entry or text field is set to "7" and every choice field to its first item, then two
// fields get distinct values. The file written from them, loaded into a sim, must give each block
// exactly the payload encodeBlock makes from the same values.
TEST(ControllerMemory, parameterFileFillsTheBlocksAsTheToolWouldEncodeThem) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("controller.el"));
    ParameterSet values;
    for (Page page : ambrelProfile().pages)
        for (const ParameterField& field : pageFields(page))
            if (field.kind == FieldKind::Entry || field.valueIsText)
                values[field].text = "7";
            else
                values[field] = {std::string(field.items.front()), 0};
    values.at(Page::PedalAssist, "SC").text = "77";
    values.at(Page::Torque, "BV").text = "3300";
    const auto written = writeParameterFile(path, values, ambrelProfile());
    ASSERT_TRUE(written.ok()) << written.error;

    SimOnPty sim;
    EXPECT_EQ(sim::loadParameterFile(sim.controller(), path), "");
    for (Page page : ambrelProfile().pages) {
        const auto code = static_cast<std::uint8_t>(blockCode(page));
        EXPECT_EQ(sim->block(code), encodeBlock(page, values).payload) << pageTitle(page);
    }
    // SC's 77 lands at Pedal Assist byte 3, the same byte the accepted-write test changes.
    EXPECT_EQ(sim->block(BlockPedal)[3], 77);
    // 3300 is 0x0CE4, so byte 0 holds the high byte of the base voltage.
    EXPECT_EQ(sim->block(BlockTorque)[0], 0x0C);
    // A missing file gives a non-empty error text.
    EXPECT_NE(sim::loadParameterFile(sim.controller(), folder.filePath("missing.el")), "");
}

// A tool reopens its port by name after a hang-up and must find its device gone, not a pseudo-
// terminal another controller (or another program) opened meanwhile under the freed name.
TEST(ControllerHangUp, keepsItsDeviceNameFromLaterPseudoTerminalsUntilItStops) {
    // `gone` stays alive to the end of the test, so the three later controllers start while it
    // still holds its name.
    sim::VirtualController gone;
    ASSERT_EQ(gone.start(), "");
    const std::string path = gone.devicePath();
    gone.hangUp();
    ASSERT_TRUE(gone.isHungUp());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));

    std::vector<std::unique_ptr<sim::VirtualController>> later;
    for (int i = 0; i < 3; ++i) {
        later.push_back(std::make_unique<sim::VirtualController>());
        ASSERT_EQ(later.back()->start(), "");
        EXPECT_NE(later.back()->devicePath(), path);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

// ambrel-sim as the end-to-end tests start it: a program, a link, commands on standard input.
TEST(SimProgram, scanFindsItThroughItsLinkAndItsHangUpClosesThePort) {
    // The process id in the link's name keeps concurrent test runs from sharing one link.
    const QString link =
        QStringLiteral("/tmp/ambrel-sim-test-%1").arg(QCoreApplication::applicationPid());
    SimProcess program({"--baud", "38400", "--link", link, "--log"});
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(program.devicePath().startsWith(QStringLiteral("/dev/pts/")));

    Connection connection(ambrelProfile());
    bool identified = false;
    // The scan is stopped by the first chunk whose first byte is the BlockInfo code, which marks
    // the controller as identified.
    QObject::connect(&connection.port(), &SerialPort::chunkReceived, [&](const QByteArray& chunk) {
        if (!chunk.isEmpty() && static_cast<std::uint8_t>(chunk[0]) == BlockInfo) {
            connection.stopScan();
            identified = true;
        }
    });
    connection.connectToController(link);
    AMBREL_ASSERT_WITHIN(identified, 10s);
    // With --log the program prints each received request with its baud rate; the line shows the
    // scan's request arrived at 38400.
    EXPECT_TRUE(program.waitForLine(QStringLiteral("rx 38400 11 51 25 80 f6")));

    // After the program's hang-up the connection's port closes by itself and a send fails;
    // stopping the program removes its link.
    program.command(QStringLiteral("hangup"));
    ASSERT_TRUE(program.waitForLine(QStringLiteral("ok hangup")));
    AMBREL_EXPECT_WITHIN(!connection.port().isOpen(), 2s);
    EXPECT_FALSE(connection.send(ReadRequest(BlockBasic)));
    program.stop();
    EXPECT_FALSE(QFileInfo::exists(link));
}

// A value the controller could not send, or a sensor fault it cannot play, is refused before the
// port opens, with what is wanted.
TEST(SimProgram, refusesAnOptionsBadValueWithWhatItTakes) {
    // Each bad option must end the program with exit code 2, nothing on standard output and the
    // message on standard error. The check is contains(), so the last row's message is matched as
    // a prefix.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--max-current", "abc"}, "--max-current needs a whole number from 0 to 255, not 'abc'"},
        {{"--voltage-code", "256"}, "--voltage-code needs a whole number from 0 to 255, not '256'"},
        {{"--switch-answer-delay", "-5"},
         "--switch-answer-delay needs a whole number from 0 to 60000, not '-5'"},
        {{"--sensor-fault", "noisy=3"}, "sensor fault 'noisy' takes no value"},
        {{"--sensor-fault", "stuck=abc"},
         "sensor fault 'stuck' needs whole millivolts after '=', not 'abc'"},
        {{"--sensor-fault", "wobbly"}, "unknown sensor fault 'wobbly' (stuck[=MV], noisy"},
    };
    for (const auto& row : cases) {
        QProcess program;
        program.start(SimProcess::programPath(), row.arguments);
        // Ten seconds for the program to exit.
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 2) << row.message;
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty()) << row.message;
        EXPECT_TRUE(program.readAllStandardError().contains(row.message)) << row.message;
    }
}

}  // namespace
}  // namespace ambrel::test
