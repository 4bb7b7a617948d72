// The serial port on a real pseudo-terminal: receive chunks, open failures, close, hang-up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>
#include <vector>

#include "link/LinkTexts.h"
#include "link/SerialPort.h"
#include "tests/support/PortOnSim.h"

namespace ambrel::test {
namespace {

using SerialPortOnPty = PortOnSim;

TEST_F(SerialPortOnPty, oneBurstIsOneChunk) {
    const Bytes burst = patternBytes(40);
    sim->sendRaw(burst);
    AMBREL_ASSERT_WITHIN(recorder.chunks.size() == 1, 2s);
    runEventLoopFor(250ms);
    ASSERT_EQ(recorder.chunks.size(), 1u);
    EXPECT_EQ(recorder.chunks[0], toByteArray(burst));
}

TEST_F(SerialPortOnPty, pauseLongerThanChunkTimeSplitsResponse) {
    const Bytes first{0x52, 0x18};
    const Bytes second{0x6A};
    sim->sendRaw(first);
    sim->sendRaw(second, 160);
    AMBREL_ASSERT_WITHIN(recorder.chunks.size() == 2, 2s);
    EXPECT_EQ(recorder.chunks[0], toByteArray(first));
    EXPECT_EQ(recorder.chunks[1], toByteArray(second));
}

TEST_F(SerialPortOnPty, longBurstIsCutAt1024Bytes) {
    const Bytes burst = patternBytes(1500);
    sim->sendRaw(burst);
    AMBREL_ASSERT_WITHIN(recorder.chunks.size() == 2, 2s);
    runEventLoopFor(200ms);
    ASSERT_EQ(recorder.chunks.size(), 2u);
    EXPECT_EQ(recorder.chunks[0].size(), 1024);
    EXPECT_EQ(recorder.chunks[1].size(), 476);
    EXPECT_EQ(recorder.chunks[0] + recorder.chunks[1], toByteArray(burst));
}

// The receive handler shows modal boxes, which run a nested event loop: later chunks must still
// arrive while the handler of an earlier one has not returned. A chunk of 1024 bytes is finished
// as its bytes come in, not by the silence timer, so this also holds for the port's own read
// notification (which is not raised again while its slot runs).
TEST_F(SerialPortOnPty, laterChunkArrivesWhileHandlerOfEarlierOneIsInModalLoop) {
    bool secondSeenInsideFirst = false;
    int handlersRunning = 0;
    QObject::connect(&port, &SerialPort::chunkReceived, [&](const QByteArray&) {
        ++handlersRunning;
        if (recorder.chunks.size() == 1) {
            secondSeenInsideFirst = waitFor([&] { return recorder.chunks.size() == 2; }, 2s);
        }
        --handlersRunning;
    });
    sim->sendRaw(patternBytes(ReceiveChunker::kMaxChunk));
    sim->sendRaw({0x54, 0x06, 0x5A}, 200);
    AMBREL_ASSERT_WITHIN(recorder.chunks.size() == 2 && handlersRunning == 0, 3s);
    EXPECT_TRUE(secondSeenInsideFirst);
    EXPECT_EQ(recorder.chunks[1], toByteArray({0x54, 0x06, 0x5A}));
}

TEST_F(SerialPortOnPty, ptyWithoutModemLinesOpensAndWrites) {
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(port.write(QByteArray("\x11\x53", 2)));
    AMBREL_EXPECT_WITHIN(sim.bytesHeard() == 2, 2s);
}

TEST_F(SerialPortOnPty, writeAfterCloseOrOfNothingFails) {
    EXPECT_FALSE(port.write(QByteArray()));
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write(QByteArray("\x11\x52", 2)));
    runEventLoopFor(100ms);
    EXPECT_EQ(sim.bytesHeard(), 0u);
}

TEST_F(SerialPortOnPty, reopenKeepsSpeedAndDropsUnreadInput) {
    port.setBaudRate(19200);
    sim->sendRaw({0x52, 0x18, 0x6A});
    // Wait on the controller's side only: the tool's event loop must not read the bytes first.
    ASSERT_TRUE(waitFor([&] { return !sim->transmissions().empty(); }, 2s));
    ASSERT_EQ(port.reopen(), "");
    runEventLoopFor(250ms);
    EXPECT_TRUE(recorder.chunks.empty());
    ASSERT_TRUE(port.write(QByteArray("\x11\x54", 2)));
    AMBREL_ASSERT_WITHIN(sim.bytesHeard() == 2, 2s);
    EXPECT_EQ(sim->receivedBytes().front().second, 19200);
}

TEST_F(SerialPortOnPty, sameDeviceCannotBeOpenedTwice) {
    SerialPort second;
    second.setDeviceName(sim.devicePath());
    EXPECT_EQ(second.open(), kErrorOpeningPort);
    EXPECT_FALSE(second.isOpen());
}

TEST_F(SerialPortOnPty, sameDeviceCannotBeOpenedTwiceThroughALink) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString link = folder.filePath("controller");
    ASSERT_TRUE(QFile::link(sim.devicePath(), link));
    SerialPort second;
    second.setDeviceName(link);
    EXPECT_EQ(second.open(), kErrorOpeningPort);
}

// Two controllers reached by the same relative text from two working folders are two devices.
TEST(SerialPortLinks, sameRelativeNameInTwoFoldersOpensBoth) {
    const QString before = QDir::currentPath();
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    std::vector<std::unique_ptr<SimOnPty>> sims;
    std::vector<std::unique_ptr<SerialPort>> ports;
    for (int i = 0; i < 2; ++i) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(folders.back()->isValid());
        sim::SimOptions options;
        options.linkPath = folders.back()->filePath("controller").toStdString();
        sims.push_back(std::make_unique<SimOnPty>(options));
        ASSERT_EQ(sims.back()->start(), "");
        ASSERT_TRUE(QDir::setCurrent(folders.back()->path()));
        ports.push_back(std::make_unique<SerialPort>());
        ports.back()->setDeviceName(QStringLiteral("./controller"));
        const QString error = ports.back()->open();
        QDir::setCurrent(before);
        EXPECT_EQ(error, "") << "controller " << i;
    }
}

// The far end going away must not leave a port that spins on read errors at full speed.
TEST_F(SerialPortOnPty, hangUpKeepsReceivedBytesClosesAndFailsNextWrite) {
    // A second descriptor of the device, held to the end, keeps its pseudo-terminal's number
    // from going to a device of another test in the meantime: the reopen below must find this
    // device gone. It is opened while the port is closed, which refuses others while open.
    port.close();
    const int keeper =
        ::open(sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(keeper, 0);
    const auto closeKeeper = qScopeGuard([keeper] { ::close(keeper); });
    ASSERT_EQ(port.open(), "");
    // What the receiver hears, in order: the chunk before the hang-up.
    std::vector<QByteArray> heard;
    bool hungUp = false;
    QObject::connect(&port, &SerialPort::chunkReceived,
                     [&](const QByteArray& chunk) { heard.push_back(chunk); });
    QObject::connect(&port, &SerialPort::hungUp, [&] {
        hungUp = true;
        heard.push_back("hung up");
    });
    qsizetype taken = 0;
    QObject::connect(&port, &SerialPort::bytesArrived,
                     [&](const QByteArray& bytes) { taken += bytes.size(); });
    sim->sendRaw({0x51, 0x10});
    // The port has read the bytes before the far end goes: the hang-up finds their chunk open (or,
    // on a slow machine, ended by silence); either way it is heard before the hang-up. The
    // device's own count of waiting bytes is no sign that they were read: bytes written to a
    // pseudo-terminal pass through the kernel before they are counted, and a hang-up drops them.
    AMBREL_ASSERT_WITHIN(taken == 2, 2s);
    sim->hangUp();
    AMBREL_ASSERT_WITHIN(hungUp, 2s);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write(QByteArray("\x11\x52", 2)));
    EXPECT_EQ(heard, (std::vector<QByteArray>{toByteArray({0x51, 0x10}), "hung up"}));

    const auto cpuBefore = processCpuTime();
    runEventLoopFor(1s);
    const auto cpuUsed = processCpuTime() - cpuBefore;
    EXPECT_LT(cpuUsed, 50ms) << "CPU time over the second after the hang-up";
    EXPECT_NE(port.reopen(), "");
}

struct OpenFailureCase {
    const char* name;
    QString device;  // "<file>" is replaced by a regular file
    const char* text;
};

void PrintTo(const OpenFailureCase& row, std::ostream* out) { *out << row.name; }

class OpenFailure : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailure, reportsItsTextAndStaysClosed) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    SerialPort port;
    port.setDeviceName(GetParam().device == "<file>" ? file.fileName() : GetParam().device);
    EXPECT_EQ(port.open(), GetParam().text);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write(QByteArray("\x11\x52", 2)));
}

INSTANTIATE_TEST_SUITE_P(
    SerialPort, OpenFailure,
    ::testing::Values(OpenFailureCase{"missingDevice", "/dev/ttyAMBRELMISSING0", kErrorOpeningPort},
                      OpenFailureCase{"missingUnderDev", "ttyAMBRELMISSING1", kErrorOpeningPort},
                      OpenFailureCase{"emptyName", "", kErrorOpeningPort},
                      OpenFailureCase{"regularFile", "<file>", kNotACommHandle},
                      OpenFailureCase{"directory", "/tmp", kNotACommHandle},
                      OpenFailureCase{"characterDeviceWithoutTerminal", "/dev/null",
                                      kNotACommHandle}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
