#include "link/PortHandle.h"

namespace ambrel {

// Qt SerialPort reports a removed device as a resource error; without a way to ask the device,
// a read error alone is taken for a passing one.
bool portHandleHungUp(qintptr) { return false; }

// Qt SerialPort's waitForBytesWritten is all the draining there is.
void drainPortHandle(qintptr) {}

}  // namespace ambrel
