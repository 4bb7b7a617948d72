#include <poll.h>
#include <termios.h>

#include "link/PortHandle.h"

namespace ambrel {

bool portHandleHungUp(qintptr handle) {
    const int fd = static_cast<int>(handle);
    if (fd < 0) return true;
    // A hung-up terminal keeps reporting readable with nothing to read; a passing read failure
    // does not come with a hang-up or error condition on the descriptor.
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, 0) < 0) return false;
    return (poller.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void drainPortHandle(qintptr handle) { ::tcdrain(static_cast<int>(handle)); }

}  // namespace ambrel
