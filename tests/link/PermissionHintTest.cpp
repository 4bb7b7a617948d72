// The open failure tells a user who may not open the device which group holds it and how to join.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "link/LinkTexts.h"
#include "link/PermissionHint.h"
#include "link/SerialPort.h"
#include "tests/support/SimOnPty.h"

namespace ambrel::test {
namespace {

// Checks the hint added to a refused open. permissionHintText is fed fixed DeviceAccess values,
// each row pairing a name with the access facts and the exact text expected; in the table only the
// two rows where joining dialout would help name the group. On a root run a real pseudo-terminal
// is handed to root and the dialout group with mode 0660, so permissionHint and SerialPort::open
// are checked against a device of the system, the open running as nobody through AsNobody.
struct HintRow {
    const char* name;
    DeviceAccess access;
    const char* text;
};

class PermissionHintText : public ::testing::TestWithParam<HintRow> {};

TEST_P(PermissionHintText, namesTheGroupAndTheWayIn) {
    EXPECT_EQ(permissionHintText(GetParam().access), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Standing, PermissionHintText,
    ::testing::Values(
        HintRow{
            "notInTheGroup",
            {"/dev/ttyUSB0", "dialout", true, false, false},
            "/dev/ttyUSB0 belongs to the group dialout, which you are not in: run  sudo usermod "
            "-aG dialout $USER  then log out and in again"},
        HintRow{"joinedAfterLoggingIn",
                {"/dev/ttyUSB0", "dialout", true, true, false},
                "/dev/ttyUSB0 belongs to the group dialout, which you joined after logging in: log "
                "out and in again"},
        // Joining would not help: the group may not read and write, or the program has it already.
        HintRow{"groupMayNotReadAndWrite",
                {"/dev/ttyS0", "tty", false, false, false},
                "You have no permission to open /dev/ttyS0"},
        HintRow{"alreadyInTheGroup",
                {"/dev/ttyS0", "dialout", true, true, true},
                "You have no permission to open /dev/ttyS0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pseudo-terminal handed to root and a serial group with mode 0660, like an adapter's device.
class DeviceOfTheSerialGroup : public ::testing::Test {
protected:
    void SetUp() override {
        // Changing a device's owner and group needs root, and the group must exist on this system.
        if (::geteuid() != 0) GTEST_SKIP() << "handing a device to another group needs root";
        const group* serial = ::getgrnam("dialout");
        if (!serial) GTEST_SKIP() << "no dialout group";
        gid = serial->gr_gid;
        ASSERT_EQ(sim.start(), "");
        device = QFile::encodeName(sim.devicePath());
        // Owner root, group dialout and mode 0660 leave only the owner and the group able to read
        // and write, as with an adapter's device.
        ASSERT_EQ(::chown(device.constData(), 0, gid), 0);
        ASSERT_EQ(::chmod(device.constData(), 0660), 0);
    }

    QString expectedHint() const {
        return sim.devicePath() +
               " belongs to the group dialout, which you are not in: run  sudo usermod -aG dialout "
               "$USER  then log out and in again";
    }

    SimOnPty sim;
    QByteArray device;
    gid_t gid = 0;
};

TEST_F(DeviceOfTheSerialGroup, onlyARefusedPermissionGivesAHint) {
    // The first getgroups call only returns the count; the second fills the list, and max(0, ...)
    // turns a failed call into an empty list.
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    groups.resize(static_cast<std::size_t>(
        std::max(0, ::getgroups(static_cast<int>(groups.size()), groups.data()))));
    // The hint is only expected for a process outside the group, so the test cannot run from
    // inside it.
    if (::getegid() == gid || std::find(groups.begin(), groups.end(), gid) != groups.end())
        GTEST_SKIP() << "the test runs in the dialout group";
    EXPECT_EQ(permissionHint(EACCES, sim.devicePath()), expectedHint());
    EXPECT_EQ(permissionHint(EPERM, sim.devicePath()), expectedHint());
    // Every other errno, and 0, gives an empty hint.
    for (int other : {ENOENT, EBUSY, EIO, 0})
        EXPECT_EQ(permissionHint(other, sim.devicePath()), "") << other;
}

// Root opens anything; the open runs as nobody (no groups) and goes back to root afterwards.
class AsNobody {
public:
    AsNobody() {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) return;
        // The current supplementary groups are saved first, so the destructor can restore them.
        m_groups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        if (::getgroups(static_cast<int>(m_groups.size()), m_groups.data()) < 0) return;
        // setgroups and setegid need root, so they come before seteuid; the && chain leaves
        // m_active false at the first failing step.
        m_active = ::setgroups(0, nullptr) == 0 && ::setegid(nobody->pw_gid) == 0 &&
                   ::seteuid(nobody->pw_uid) == 0;
    }
    ~AsNobody() {
        // seteuid(0) comes first because only root may then change the group and the supplementary
        // groups back.
        [[maybe_unused]] const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0 &&
                                               ::setgroups(m_groups.size(), m_groups.data()) == 0;
    }
    bool active() const { return m_active; }

private:
    std::vector<gid_t> m_groups;
    bool m_active = false;
};

TEST_F(DeviceOfTheSerialGroup, openRefusedForLackOfTheGroupSaysHowToJoinIt) {
    SerialPort port;
    port.setDeviceName(sim.devicePath());
    QString error;
    {
        // The inner block restores root before the assertions, and a skip inside it still runs the
        // destructor.
        AsNobody nobody;
        if (!nobody.active()) GTEST_SKIP() << "cannot act as nobody";
        error = port.open();
    }
    ASSERT_EQ(::geteuid(), 0u);
    // The refused open gives kErrorOpeningPort, a ". " and then the group hint.
    EXPECT_EQ(error, QString::fromLatin1(kErrorOpeningPort) + ". " + expectedHint());
    EXPECT_FALSE(port.isOpen());
    // The same device opens for a user who may.
    EXPECT_EQ(port.open(), "");
}

}  // namespace
}  // namespace ambrel::test
