#pragma once

// The checks of the connection check, each a small function from what was read of the system (or
// of the port and the controller) to one report line. Nothing here reads the system itself.

#include <QList>
#include <QString>

#include "diagnostics/CheckLine.h"
#include "diagnostics/SystemSnapshot.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerResponses.h"

namespace ambrel {

// The names the report gives its checks, in the report's order.
namespace checks {
inline constexpr char kDevice[] = "device";
inline constexpr char kDriver[] = "driver";
inline constexpr char kPermission[] = "permission";
inline constexpr char kBrltty[] = "brltty";
inline constexpr char kModemManager[] = "modemmanager";
inline constexpr char kInUse[] = "in-use";
inline constexpr char kOpen[] = "open";
inline constexpr char kController[] = "controller";
}  // namespace checks

CheckLine deviceCheck(const SystemSnapshot& system);
CheckLine driverCheck(const SystemSnapshot& system);
CheckLine permissionCheck(const SystemSnapshot& system);
CheckLine brlttyCheck(const SystemSnapshot& system);
CheckLine modemManagerCheck(const SystemSnapshot& system);
CheckLine inUseCheck(const SystemSnapshot& system);
// "process 4242 (minicom)", "processes 4242 (minicom), 4300 (Ambrel)": the processes that hold
// the port (otherEnd false) or its pseudo-terminal's other end (true); empty when there are none.
QString holdersText(const QList<ProcessFacts>& processes, bool otherEnd);

// "The serial ports there are: /dev/ttyUSB1, /dev/pts/3.", or that there is none: for a device
// that does not exist.
QString existingPortsText(const QStringList& ports);

// The six checks above, in order.
QList<CheckLine> systemChecks(const SystemSnapshot& system);

// Opening the port: error is empty when it opened, else the open failure's text.
CheckLine openCheck(const QString& error, qint32 speed);
// The open and the scan were not tried, and why.
CheckLine notTried(const char* check, const QString& reason, const QString& fix = {});
// The open and the scan when the program's main window holds the port: answeredAt is the speed
// of the window's link once the controller answered it, 0 while none has.
QList<CheckLine> heldPortLines(qint32 answeredAt);
// The scan: the controller answered the request sent at speed.
CheckLine controllerFound(const ControllerInfo& info, qint32 speed, const BuildProfile& profile);
// The scan went its two cycles without an answer.
CheckLine controllerSilent(const BuildProfile& profile);

// Whether a line speaks of the port itself (as opposed to the controller behind it): a PROBLEM in
// one of these means the port is not usable.
bool isPortCheck(const CheckLine& line);

}  // namespace ambrel
