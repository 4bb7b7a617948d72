#pragma once

#include <QString>
#include <QStringList>

namespace ambrel {

// The system's serial ports as the port field offers them (e.g. "ttyUSB0"), in the order the
// system enumerates them: not sorted, duplicates kept. Empty when there are none. Virtual ports
// announced in the serial-port map folder come first, by their full path.
QStringList Searchcomm();

// Where a virtual serial port (a pseudo-terminal standing in for a controller) announces itself
// with a symbolic link to its device. Only links that lead to a character device are listed.
inline constexpr char kSerialPortMapFolder[] = "/tmp/ambrel-serialcomm";

// The device name handed to the serial port for a port text. With lookUpUnderDev a text that is not
// a full path names a device under /dev ("ttyUSB0" -> "/dev/ttyUSB0") and a full path is used as
// it is; without it the text is handed over unchanged.
QString deviceNameFor(const QString& portText, bool lookUpUnderDev);

}  // namespace ambrel
