#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ambrel {

// The system's serial ports as the port field offers them, in the order the system enumerates
// them: not sorted, duplicates kept. Empty when there are none. Virtual ports announced in the
// serial-port map folder come first, by their full path; a device that has a stable name under
// /dev/serial/by-id is offered by that name's full path instead of its kernel name.
QStringList availablePorts();

// Name of the serial-port map folder inside the user's runtime folder. A virtual serial port (a
// pseudo-terminal standing in for a controller) announces itself there with a symbolic link to
// its device; the folder and the link must belong to the user, and the folder must be writable by
// no one else, since what it lists is offered to the user and preselected.
inline constexpr char kSerialPortMapFolderName[] = "ambrel-serialcomm";

// Where the system keeps stable names of serial devices: links named after the adapter (maker,
// model, serial number) that lead to the kernel's device, which may change from plug to plug.
inline constexpr char kStableNameFolder[] = "/dev/serial/by-id";

// The serial-port map folder of the user running the program: the user's runtime folder
// ($XDG_RUNTIME_DIR, else Qt's private fallback under the temporary folder) followed by
// kSerialPortMapFolderName. Empty when the user has no usable runtime folder.
QString serialPortMapFolder();

// One port as the system enumerates it.
struct EnumeratedPort {
    QString portName;     // "ttyUSB0"
    QString device;       // "/dev/ttyUSB0"
    QString description;  // the system's description of the adapter, often empty
};

// Where availablePorts looks. An empty folder name means "no such folder".
struct PortListSources {
    QString mapFolder;
    QString stableNameFolder;
    QList<EnumeratedPort> enumerated;
};

PortListSources systemPortListSources();
QStringList listPorts(const PortListSources& sources);

// One entry of listPorts() with what is known about it.
struct PortDescription {
    QString device;       // "/dev/ttyUSB0"; a map-folder port by its link's full path
    QString stableName;   // its name under kStableNameFolder; empty when it has none
    QString description;  // the system's description ("virtual port" for the map folder's)
};
// The ports of listPorts(), in its order, described.
QList<PortDescription> describePorts(const PortListSources& sources);

// The device name handed to the serial port for a port text. With lookUpUnderDev a text that is not
// a full path names a device under /dev ("ttyUSB0" -> "/dev/ttyUSB0") and a full path is used as
// it is; without it the text is handed over unchanged.
QString deviceNameFor(const QString& portText, bool lookUpUnderDev);

}  // namespace ambrel
