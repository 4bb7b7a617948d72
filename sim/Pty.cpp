#include "sim/Pty.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ambrel::sim {

namespace {

std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

int bitsPerSecond(unsigned speedCode) {
    static constexpr std::pair<unsigned, int> kSpeeds[] = {
        {B50, 50},           {B75, 75},           {B110, 110},         {B134, 134},
        {B150, 150},         {B200, 200},         {B300, 300},         {B600, 600},
        {B1200, 1200},       {B1800, 1800},       {B2400, 2400},       {B4800, 4800},
        {B9600, 9600},       {B19200, 19200},     {B38400, 38400},     {B57600, 57600},
        {B115200, 115200},   {B230400, 230400},
    // Linux's codes beyond those that macOS and the BSDs share.
#ifdef B4000000
        {B460800, 460800},   {B500000, 500000},   {B576000, 576000},   {B921600, 921600},
        {B1000000, 1000000}, {B1152000, 1152000}, {B1500000, 1500000}, {B2000000, 2000000},
        {B2500000, 2500000}, {B3000000, 3000000}, {B3500000, 3500000}, {B4000000, 4000000},
#endif
    };
    for (const auto& [code, bps] : kSpeeds)
        if (code == speedCode) return bps;
    return 0;
}

Pty::~Pty() { close(); }

std::string Pty::open() {
    close();
    // Close-on-exec: a program started meanwhile (a tool under test) must not hold the
    // controller's end, or closing it would never hang the line up.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) return failure("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        const std::string error = failure("grantpt/unlockpt");
        close();
        return error;
    }
    const char* name = ::ptsname(m_master);
    if (!name) {
        const std::string error = failure("ptsname");
        close();
        return error;
    }
    m_devicePath = name;
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slaveHold < 0) {
        const std::string error = failure("open slave");
        close();
        return error;
    }
    // Raw from the start: no echo of the controller's answers back to it, no line editing.
    termios settings{};
    if (::tcgetattr(m_slaveHold, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_slaveHold, TCSANOW, &settings);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return {};
}

void Pty::close() {
    if (m_slaveHold >= 0) ::close(m_slaveHold);
    if (m_master >= 0) ::close(m_master);
    m_slaveHold = -1;
    m_master = -1;
}

void Pty::hangUp() {
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
}

int Pty::lineSpeed() const {
    termios settings{};
    if (m_slaveHold < 0 || ::tcgetattr(m_slaveHold, &settings) != 0) return 0;
    return bitsPerSecond(::cfgetospeed(&settings));
}

}  // namespace ambrel::sim
