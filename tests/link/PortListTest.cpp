// The port list: virtual ports from the user's private map folder first, then the enumerated
// ports in their order, each by its stable name where the system has one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "link/DeviceFiles.h"
#include "link/PortList.h"

namespace ambrel::test {
namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

bool makeLink(const QString& target, const QString& link) { return QFile::link(target, link); }

// A map folder with two good links (to /dev/null and /dev/zero), a stale link and a plain file.
class MapFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        folder = root.filePath(QString::fromLatin1(kSerialPortMapFolderName));
        ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
        ASSERT_TRUE(makeLink("/dev/zero", path("b-controller")));
        ASSERT_TRUE(makeLink("/dev/null", path("a-controller")));
        ASSERT_TRUE(makeLink(root.filePath("gone"), path("c-stopped")));
        QFile plain(path("d-plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }

    QString path(const char* name) const { return folder + u'/' + QLatin1String(name); }

    QStringList list(const QString& mapFolder) const {
        return listPorts({mapFolder, {}, {{"ttyS0", "/nonexistent/ttyS0", {}}}});
    }

    QTemporaryDir root;
    QString folder;
};

TEST_F(MapFolder, linksToDevicesComeFirstInNameOrderThenTheEnumeratedPorts) {
    EXPECT_EQ(list(folder), QStringList({path("a-controller"), path("b-controller"), "ttyS0"}));
}

TEST_F(MapFolder, missingOrUnnamedFolderGivesTheEnumeratedPortsOnly) {
    EXPECT_EQ(list(root.filePath("absent")), QStringList{"ttyS0"});
    EXPECT_EQ(list({}), QStringList{"ttyS0"});
}

struct FolderModeRow {
    const char* name;
    mode_t mode;
    bool listed;
};

class MapFolderMode : public MapFolder, public ::testing::WithParamInterface<FolderModeRow> {};

// Whoever may write to the folder may plant the port that is offered and preselected.
TEST_P(MapFolderMode, folderWritableByOthersIsIgnored) {
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), GetParam().mode), 0);
    const QStringList ports = list(folder);
    EXPECT_EQ(ports.contains(path("a-controller")), GetParam().listed)
        << ports.join(' ').toStdString();
    EXPECT_EQ(ports.last(), "ttyS0");
}

INSTANTIATE_TEST_SUITE_P(Modes, MapFolderMode,
                         ::testing::Values(FolderModeRow{"private", 0700, true},
                                           FolderModeRow{"readableByAll", 0755, true},
                                           FolderModeRow{"writableByGroup", 0770, false},
                                           FolderModeRow{"writableByOthers", 0707, false},
                                           FolderModeRow{"writableByAll", 0777, false},
                                           FolderModeRow{"sharedLikeTmp", 01777, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFolder, folderReachedThroughALinkIsIgnored) {
    const QString alias = root.filePath("alias");
    ASSERT_TRUE(makeLink(folder, alias));
    EXPECT_EQ(list(alias), QStringList{"ttyS0"});
}

TEST_F(MapFolder, folderOrEntryOfAnotherUserIsIgnored) {
    if (::geteuid() != 0) GTEST_SKIP() << "changing owners needs root";
    ASSERT_EQ(::lchown(QFile::encodeName(path("a-controller")).constData(), kOtherUser, -1), 0);
    EXPECT_EQ(list(folder), QStringList({path("b-controller"), "ttyS0"}));

    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherUser, -1), 0);
    EXPECT_EQ(list(folder), QStringList{"ttyS0"});
}

// The enumerated ports stand in for adapters: /dev/null and /dev/zero are character devices like
// any tty, and a fake by-id folder names one of them.
TEST(StableNames, replaceTheKernelNameOfTheSameDeviceAndKeepTheOrder) {
    QTemporaryDir byId;
    ASSERT_TRUE(byId.isValid());
    const QString adapter = byId.filePath("usb-Maker_Serial_Adapter_A1B2-if00-port0");
    ASSERT_TRUE(makeLink("/dev/zero", adapter));
    ASSERT_TRUE(makeLink("/dev/zero", byId.filePath("usb-Zeta_Second_Name-if00-port0")));
    ASSERT_TRUE(makeLink("/dev/full", byId.filePath("usb-Not_Enumerated-if00-port0")));
    ASSERT_TRUE(makeLink(byId.filePath("gone"), byId.filePath("usb-Unplugged-if00-port0")));

    const QList<EnumeratedPort> enumerated{{"ttyUSB1", "/dev/null", {}},
                                           {"ttyUSB0", "/dev/zero", {}},
                                           {"ttyS4", "/nonexistent/ttyS4", {}}};
    EXPECT_EQ(listPorts({{}, byId.path(), enumerated}), QStringList({"ttyUSB1", adapter, "ttyS4"}));
    EXPECT_EQ(listPorts({{}, byId.filePath("absent"), enumerated}),
              QStringList({"ttyUSB1", "ttyUSB0", "ttyS4"}));
}

TEST(SerialPortMapFolder, livesInTheUsersRuntimeFolder) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool hadSaved = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString folder = serialPortMapFolder();
    if (hadSaved)
        qputenv("XDG_RUNTIME_DIR", saved);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(folder, runtime.path() + "/ambrel-serialcomm");
}

// A port text, the device names the two programs hand to the serial port, and the path both then
// open: one rule, so that a text typed in either program or given to the command-line tool opens
// the same device.
struct PortTextRow {
    const char* name;
    QString text;
    QString ambrelDeviceName;
    QString legacyDeviceName;
    QString openedPath;
};

void PrintTo(const PortTextRow& row, std::ostream* out) { *out << row.name; }

class PortText : public testing::TestWithParam<PortTextRow> {};

TEST_P(PortText, namesOneDeviceInBothPrograms) {
    const PortTextRow& row = GetParam();
    EXPECT_EQ(deviceNameFor(row.text, true), row.ambrelDeviceName);
    EXPECT_EQ(deviceNameFor(row.text, false), row.legacyDeviceName);
    EXPECT_EQ(devicePath(row.ambrelDeviceName), row.openedPath);
    EXPECT_EQ(devicePath(row.legacyDeviceName), row.openedPath);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceNames, PortText,
    testing::Values(
        PortTextRow{"kernelName", "ttyUSB0", "/dev/ttyUSB0", "ttyUSB0", "/dev/ttyUSB0"},
        PortTextRow{"nameInADeviceSubfolder", "pts/3", "/dev/pts/3", "pts/3", "/dev/pts/3"},
        PortTextRow{"windowsName", "COM10", "/dev/COM10", "COM10", "/dev/COM10"},
        PortTextRow{"absolutePath", "/dev/serial/by-id/usb-Maker_A1-if00",
                    "/dev/serial/by-id/usb-Maker_A1-if00", "/dev/serial/by-id/usb-Maker_A1-if00",
                    "/dev/serial/by-id/usb-Maker_A1-if00"},
        PortTextRow{"relativeToWorkingFolder", "./pty", "./pty", "./pty", "./pty"},
        PortTextRow{"relativeToParentFolder", "../sim/pty", "../sim/pty", "../sim/pty",
                    "../sim/pty"},
        PortTextRow{"empty", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
