#pragma once

#include <QtGlobal>

namespace ambrel {

// What the serial port asks of the system about its open device, by the handle Qt SerialPort
// gives out. PortHandle_posix.cpp on POSIX systems; PortHandle_generic.cpp elsewhere, where Qt
// SerialPort's own reports are all there is.

// The device has gone away (hang-up or error condition) rather than failed one read; a handle
// that is no longer valid counts as gone.
bool portHandleHungUp(qintptr handle);

// Returns once the driver has put every byte written so far on the line.
void drainPortHandle(qintptr handle);

}  // namespace ambrel
