#include "tests/support/SimOnPty.h"

#include <dirent.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ambrel::test {

SimOnPty::SimOnPty(sim::SimOptions options)
    : m_controller(std::make_unique<sim::VirtualController>(std::move(options))) {}

SimOnPty::~SimOnPty() { m_controller->stop(); }

std::string SimOnPty::start() { return m_controller->start(); }

QString SimOnPty::devicePath() const { return QString::fromStdString(m_controller->devicePath()); }

std::vector<SimOnPty::HeardFrame> SimOnPty::framesOf(std::size_t size) const {
    std::vector<HeardFrame> frames;
    for (const auto& [byte, speed] : m_controller->receivedBytes()) {
        if (frames.empty() || frames.back().bytes.size() == size) frames.push_back({{}, speed});
        frames.back().bytes.push_back(byte);
    }
    return frames;
}

std::size_t SimOnPty::bytesHeard() const { return m_controller->receivedBytes().size(); }

int SimOnPty::bytesUnreadByTool() const {
    const std::string device = m_controller->devicePath();
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return -1;
    int waiting = -1;
    while (dirent* entry = ::readdir(fds)) {
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[256];
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
        if (length <= 0 || std::string(target, static_cast<std::size_t>(length)) != device)
            continue;
        int count = 0;
        if (::ioctl(std::atoi(entry->d_name), FIONREAD, &count) == 0) waiting = count;
        break;
    }
    ::closedir(fds);
    return waiting;
}

}  // namespace ambrel::test
