#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ambrel {

// The system's serial ports as the port field offers them, in the order the system enumerates
// them: not sorted, duplicates kept. Empty when there are none. Virtual ports announced in the
// serial-port map folder come first, by their full path; a device that has a stable name in the
// system's stable-name folder (DeviceFiles.h) is offered by that name's full path instead of its
// kernel name.
QStringList availablePorts();

// Name of the serial-port map folder inside the user's runtime folder. A virtual serial port (a
// pseudo-terminal standing in for a controller) announces itself there with a symbolic link to
// its device; the folder and the link must belong to the user, and the folder must be writable by
// no one else, since what it lists is offered to the user and preselected.
inline constexpr char kSerialPortMapFolderName[] = "ambrel-serialcomm";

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
    QString stableName;   // its name in the stable-name folder; empty when it has none
    QString description;  // the system's description ("virtual port" for the map folder's)
};
// The ports of listPorts(), in its order, described.
QList<PortDescription> describePorts(const PortListSources& sources);

// The device name handed to the serial port for a port text: with lookUpDevice the path the text
// names (devicePath in DeviceFiles.h), without it the text unchanged; the serial port opens the
// path its device name names by the same rule.
QString deviceNameFor(const QString& portText, bool lookUpDevice);

}  // namespace ambrel
