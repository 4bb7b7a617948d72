// The system's checks, each adapter chip and each trap a system tree of its own: what the report
// says of the device, its driver, the user's access, brltty, ModemManager and other programs.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "diagnostics/ConnectionChecks.h"
#include "tests/diagnostics/SystemFixture.h"

namespace ambrel::test {
namespace {

using Adapter = SystemFixture::UsbAdapter;

// One expected report line: the check's name, its status, a fragment of its message, and a
// fragment of its fix.
struct Expected {
    const char* check;
    CheckStatus status;
    const char* says;      // a part of the message
    const char* fix = "";  // a part of the fix; "" when the line must have none
};

// One system tree: a build step that fills the fixture, the device path given to readSystem, and
// the lines this case cares about. Lines not listed are checked only for their presence and order.
struct Case {
    const char* name;
    std::function<void(SystemFixture&)> build;
    const char* device;
    std::vector<Expected> lines;
};

// GoogleTest prints a failing parameter through this function, so only the case name appears
// instead of the whole structure.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The fields are the USB vendor and product ids, the driver, the tty, the manufacturer, the
// product and the by-id stable name. The report quotes manufacturer and product together, as in
// "FTDI FT232R USB UART".
const Adapter kFt232r{"0403",
                      "6001",
                      "ftdi_sio",
                      "ttyUSB0",
                      "FTDI",
                      "FT232R USB UART",
                      "usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0"};
// With no manufacturer, only the product is quoted ("USB Serial"). With no stable name, the device
// line names none.
const Adapter kCh340{"1a86", "7523", "ch341", "ttyUSB0", "", "USB Serial", ""};

// Keeps the USB ids but gives the adapter no serial port. Passing "usbfs" as the driver models a
// take-over, and passing "" models no driver bound.
Adapter withoutPort(Adapter adapter, const QString& driver) {
    adapter.driver = driver;
    adapter.tty.clear();
    adapter.stableName.clear();
    return adapter;
}

void plug(SystemFixture& system, const Adapter& adapter) { system.usbAdapter(adapter); }

// The static vector is built once, and the reference stays valid for ValuesIn.
const std::vector<Case>& cases() {
    using S = CheckStatus;
    static const std::vector<Case> all = {
        {"FtdiFt232r",
         [](auto& s) { plug(s, kFt232r); },
         "/dev/ttyUSB0",
         {{"device", S::Ok,
           "/dev/ttyUSB0 is a USB serial adapter: FTDI FT232R (USB id 0403:6001), calling itself "
           "\"FTDI FT232R USB UART\". Its stable name: "
           "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0."},
          {"driver", S::Ok, "The driver ftdi_sio serves it."},
          {"permission", S::Ok,
           "owner root, group dialout, mode rw-rw----. This login is in the "
           "group dialout."},
          {"brltty", S::Ok, "not installed"},
          {"modemmanager", S::Ok, "ModemManager is not running."},
          {"in-use", S::Ok, "No other program has the port open."}}},
        {"FtdiFt231x",
         [](auto& s) {
             // Product id 6015 is reported as FT231X.
             plug(s, {"0403", "6015", "ftdi_sio", "ttyUSB0", "FTDI", "FT231X USB UART", ""});
         },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "FTDI FT231X (USB id 0403:6015)"}}},
        {"FtdiFt232h",
         [](auto& s) {
             // The product string here is "C232HM", yet the chip is named FT232H. The name comes
             // from the USB id, not from what the adapter calls itself.
             plug(s, {"0403", "6014", "ftdi_sio", "ttyUSB0", "FTDI", "C232HM", ""});
         },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "FTDI FT232H (USB id 0403:6014)"}}},
        {"WchCh340",
         [](auto& s) { plug(s, kCh340); },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "WCH CH340 (USB id 1a86:7523), calling itself \"USB Serial\"."},
          {"driver", S::Ok, "The driver ch341 serves it."}}},
        {"WchCh341",
         [](auto& s) {
             // With both strings empty, the device message ends right after the USB id, with no
             // "calling itself" part.
             plug(s, {"1a86", "5523", "ch341", "ttyUSB0", "", "", ""});
         },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "WCH CH341 (USB id 1a86:5523)."}}},
        {"ProlificPl2303",
         [](auto& s) {
             plug(s, {"067b", "2303", "pl2303", "ttyUSB0", "Prolific Technology Inc.",
                      "USB-Serial Controller", ""});
         },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "Prolific PL2303 (USB id 067b:2303)"},
          {"driver", S::Ok, "The driver pl2303 serves it."}}},
        {"SiliconLabsCp210x",
         [](auto& s) {
             plug(s, {"10c4", "ea60", "cp210x", "ttyUSB0", "Silicon Labs",
                      "CP2102 USB to UART Bridge Controller", ""});
         },
         "/dev/ttyUSB0",
         {{"device", S::Ok, "Silicon Labs CP210x (USB id 10c4:ea60)"},
          {"driver", S::Ok, "The driver cp210x serves it."}}},
        {"CdcAcm",
         [](auto& s) {
             // A CDC-ACM device is named by its class, not by a chip, and it appears as ttyACM0.
             plug(s, {"2341", "0043", "cdc_acm", "ttyACM0", "Arduino", "Uno", ""});
         },
         "/dev/ttyACM0",
         {{"device", S::Ok,
           "a USB CDC-ACM device (USB id 2341:0043), calling itself \"Arduino Uno\"."},
          {"driver", S::Ok, "The driver cdc_acm serves it."}}},
        {"UnexpectedDriverForTheChip",
         [](auto& s) {
             // A CH340 id served by another driver is only a warning, which names ch341 as the
             // usual driver.
             plug(s, {"1a86", "7523", "usbserial_generic", "ttyUSB0", "", "", ""});
         },
         "/dev/ttyUSB0",
         {{"driver", S::Warning,
           "The driver usbserial_generic serves it. The usual driver of this "
           "chip is ch341."}}},
        {"BuiltInUart",
         [](auto& s) { s.builtInUart("ttyS0", true); },
         "/dev/ttyS0",
         {{"device", S::Ok,
           "/dev/ttyS0 is a serial port of the computer itself (a built-in UART)."},
          {"driver", S::Ok, "The driver serial8250 serves it."},
          {"brltty", S::Ok, "Not concerned"}}},
        {"BuiltInPortNameWithoutUart",
         [](auto& s) { s.builtInUart("ttyS3", false); },
         "/dev/ttyS3",
         {{"device", S::Warning, "The system lists no UART behind it", "adapter"}}},
        {"PseudoTerminal",
         [](auto& s) { s.pseudoTerminal("pts/3"); },
         "/dev/pts/3",
         {{"device", S::Ok, "/dev/pts/3 is a pseudo-terminal"},
          {"driver", S::Ok, "No adapter driver is involved"}}},
        {"Bluetooth",
         [](auto& s) { s.bluetooth("rfcomm0"); },
         "/dev/rfcomm0",
         {{"device", S::Ok, "/dev/rfcomm0 is a Bluetooth serial link (rfcomm)."}}},
        {"StableNameGivenAsThePort",
         [](auto& s) { plug(s, kFt232r); },
         "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0",
         {{"device", S::Ok,
           "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0 (/dev/ttyUSB0) is a "
           "USB serial adapter: FTDI FT232R"}}},
        {"MissingDevice",
         [](auto&) {},
         "/dev/ttyUSB0",
         {{"device", S::Problem, "/dev/ttyUSB0 does not exist.", "Plug the adapter in"},
          {"driver", S::Warning, "No USB serial adapter of a known kind is plugged in"},
          {"permission", S::Warning, "Not checked: the device does not exist."},
          {"in-use", S::Warning, "Not checked: the device does not exist."}}},

        // The traps.
        {"NotInTheGroup",
         [](auto& s) {
             // In neither the group list nor this login: the fix adds the user to the group.
             plug(s, kFt232r);
             s.membership(false, false);
         },
         "/dev/ttyUSB0",
         {{"permission", S::Problem, "You are not in the group dialout.",
           "sudo usermod -aG dialout $USER  then log out and in again"}}},
        {"InTheGroupButNotInThisLogin",
         [](auto& s) {
             // Listed in the group but not in this login's groups: only logging out and in again
             // is needed.
             plug(s, kFt232r);
             s.membership(true, false);
         },
         "/dev/ttyUSB0",
         {{"permission", S::Problem, "You were added to the group dialout after this login began",
           "Log out and in again."}}},
        {"BrlttyClaimsTheAdapter",
         [](auto& s) {
             // The rule names the adapter in ENV{PRODUCT} form.
             plug(s, kCh340);
             s.file("/usr/lib/udev/rules.d/85-brltty.rules",
                    "# Braille displays\n"
                    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
                    "GOTO=\"brltty_usb_run\"\n");
             // brltty is installed and running, but the adapter still has its port, so this is a
             // warning with a removal fix.
             s.file("/usr/bin/brltty", "");
             s.process(512, "brltty");
         },
         "/dev/ttyUSB0",
         {{"brltty", S::Warning,
           "its udev rules (/usr/lib/udev/rules.d/85-brltty.rules) name the USB id 1a86:7523: "
           "when the adapter is plugged in, brltty may take it over and its serial port "
           "disappears. brltty is running now.",
           "sudo apt remove brltty"}}},
        {"BrlttyTookTheAdapterOver",
         [](auto& s) {
             // The adapter lost its port to usbfs. The device, driver and brltty lines chain to
             // one another, and the rule in ATTRS form is recognised too.
             plug(s, withoutPort(kCh340, "usbfs"));
             s.file("/etc/udev/rules.d/85-brltty.rules",
                    "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", RUN+=\"brltty\"\n");
         },
         "/dev/ttyUSB0",
         {{"device", S::Problem, "/dev/ttyUSB0 does not exist.", "See the driver line"},
          {"driver", S::Problem,
           "WCH CH340 (USB id 1a86:7523) is plugged in, but a program has taken it over through "
           "usbfs",
           "See the brltty line"},
          {"brltty", S::Problem, "name the USB id 1a86:7523",
           "sudo systemctl mask brltty-udev.service"}}},
        {"BrlttyInstalledWithoutClaimingTheAdapter",
         [](auto& s) {
             plug(s, kFt232r);
             // The only brltty rule names another USB id. The line is Ok and still says brltty is
             // installed, with no brltty binary in the tree.
             s.file("/usr/lib/udev/rules.d/85-brltty.rules",
                    "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"brltty_usb_run\"\n");
         },
         "/dev/ttyUSB0",
         {{"brltty", S::Ok,
           "brltty is installed, but none of its udev rules names the USB id "
           "0403:6001."}}},
        {"NoDriverBound",
         [](auto& s) { plug(s, withoutPort(kCh340, "")); },
         "/dev/ttyUSB0",
         {{"driver", S::Problem,
           "WCH CH340 (USB id 1a86:7523) is plugged in, but no driver is bound to it, so it has "
           "no serial port.",
           "sudo modprobe ch341"}}},
        {"ModemManagerRunning",
         [](auto& s) {
             plug(s, kFt232r);
             // A running ModemManager with no rule to ignore the adapter is a warning. The fix
             // writes such a rule for the adapter's ids.
             s.process(600, "ModemManager");
         },
         "/dev/ttyUSB0",
         {{"modemmanager", S::Warning, "probes it with modem commands",
           "echo 'ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
           "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee"}}},
        {"ModemManagerToldToLeaveTheAdapterAlone",
         [](auto& s) {
             plug(s, kFt232r);
             s.process(600, "ModemManager");
             // The rule with ID_MM_DEVICE_IGNORE for 0403:6001 turns the same running ModemManager
             // into Ok.
             s.file("/etc/udev/rules.d/99-no-modem.rules",
                    "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
                    "ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n");
         },
         "/dev/ttyUSB0",
         {{"modemmanager", S::Ok, "a udev rule tells it to leave the USB id 0403:6001 alone."}}},
        {"HeldByAnotherProgram",
         [](auto& s) {
             plug(s, kFt232r);
             s.process(4242, "minicom", {"/dev/ttyUSB0"});
             // bash holds a different device and is not counted.
             s.process(4300, "bash", {"/dev/pts/1"});
             // The program's own handle on the port is not counted either, so only minicom is
             // named.
             s.ownOpenFiles({"/dev/ttyUSB0"});
         },
         "/dev/ttyUSB0",
         {{"in-use", S::Problem, "Another program has the port open: process 4242 (minicom).",
           "kill 4242"}}},
        {"HeldByTwoPrograms",
         [](auto& s) {
             plug(s, kFt232r);
             s.process(4242, "minicom", {"/dev/ttyUSB0"});
             // Both holders go into one message and one kill command, as 4242 then 4300.
             s.process(4300, "Ambrel", {"/dev/ttyUSB0"});
         },
         "/dev/ttyUSB0",
         {{"in-use", S::Problem,
           "Another program has the port open: processes 4242 (minicom), 4300 (Ambrel).",
           "Close those programs, or end them: kill 4242 4300"}}},
        // A pseudo-terminal is open at its other end by the program that serves it; anyone else
        // holds it as a second window or tool would.
        {"PseudoTerminalServedAtItsOtherEnd",
         [](auto& s) {
             s.pseudoTerminal("pts/3");
             // The server holding the master side of pts/3 is its other end, so the port counts as
             // free.
             s.pseudoTerminalServer(900, "ambrel-sim", "pts/3");
         },
         "/dev/pts/3",
         {{"in-use", S::Ok, "Open at its other end in process 900 (ambrel-sim)"}}},
        {"PseudoTerminalHeldByAnotherProgram",
         [](auto& s) {
             s.pseudoTerminal("pts/3");
             s.pseudoTerminalServer(900, "ambrel-sim", "pts/3");
             // The master of another terminal is not this one's other end.
             s.process(901, "ambrel-sim", {"/dev/ptmx", "/dev/pts/3"});
             // This fdinfo gives tty-index 4, so process 901's /dev/ptmx is the master of another
             // terminal. Its open /dev/pts/3 then counts as a holder.
             s.file("/proc/901/fdinfo/3", "flags:\t02\ntty-index:\t4\n");
             s.process(32182, "Ambrel", {"/dev/pts/3"});
         },
         "/dev/pts/3",
         {{"in-use", S::Problem,
           "Another program has the port open: processes 901 (ambrel-sim), 32182 (Ambrel).",
           "kill 901 32182"}}},
        {"PseudoTerminalMasterThatNamesNoTerminal",
         [](auto& s) {
             s.pseudoTerminal("pts/3");
             // A master that names no terminal index is still taken as this terminal's other end.
             s.pseudoTerminalServer(900, "ambrel-sim", "pts/3", false);
         },
         "/dev/pts/3",
         {{"in-use", S::Ok, "Open at its other end in process 900 (ambrel-sim)"}}},
        {"OnlyThisProgramHoldsThePort",
         [](auto& s) {
             plug(s, kFt232r);
             s.ownOpenFiles({"/dev/ttyUSB0"});
         },
         "/dev/ttyUSB0",
         {{"in-use", S::Ok, "No other program has the port open."}}},
        {"AccountUnreadable",
         [](auto& s) {
             plug(s, kFt232r);
             // With /proc/777/status gone from the tree, the report says it could not read
             // /proc/self/status. Only the permission check degrades, and the driver line stays
             // Ok.
             QFile::remove(s.root() + "/proc/777/status");
         },
         "/dev/ttyUSB0",
         {{"permission", S::Warning, "Not checked. Could not read /proc/self/status."},
          {"driver", S::Ok, "The driver ftdi_sio serves it."}}},
    };
    return all;
}

class SystemChecks : public ::testing::TestWithParam<Case> {};

// The tree is built, read from its root for the case's device, and turned into report lines.
TEST_P(SystemChecks, reportLinesFollowTheSystemTree) {
    const Case& c = GetParam();
    SystemFixture system;
    c.build(system);
    const QList<CheckLine> lines = systemChecks(readSystem(system.root(), c.device));

    QStringList names;
    for (const CheckLine& line : lines) names.append(line.check);
    // Every case, a missing device included, yields all six checks in this fixed order.
    EXPECT_EQ(names.join(u','), "device,driver,permission,brltty,modemmanager,in-use");
    for (const Expected& expected : c.lines) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const CheckLine& line) {
            return line.check == QLatin1String(expected.check);
        });
        ASSERT_NE(found, lines.end()) << expected.check;
        // Any failure below also prints the whole report line.
        SCOPED_TRACE(lineText(*found).toStdString());
        EXPECT_EQ(found->status, expected.status);
        EXPECT_TRUE(found->message.contains(QString::fromUtf8(expected.says)));
        // An empty expected fix means the line must carry no fix at all.
        if (*expected.fix)
            EXPECT_TRUE(found->fix.contains(QString::fromUtf8(expected.fix)));
        else
            EXPECT_EQ(found->fix, "");
    }
}

// Each case runs as its own test, named after the case.
INSTANTIATE_TEST_SUITE_P(AdaptersAndTraps, SystemChecks, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ambrel::test
