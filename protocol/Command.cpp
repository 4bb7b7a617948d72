/*
 * Maps each Command enumerator to its own spelling for logs and diagnostics, through one switch
 * with a case per enumerator.
 */
#include "protocol/Command.h"

namespace ambrel {

std::string_view commandName(Command command) {
    switch (command) {
        case Command::Connect:
            return "Connect";
        case Command::Close:
            return "Close";
        case Command::ReadFlash:
            return "ReadFlash";
        case Command::WriteFlash:
            return "WriteFlash";
        case Command::ReadBasic:
            return "ReadBasic";
        case Command::WriteBasic:
            return "WriteBasic";
        case Command::ReadPedalAssist:
            return "ReadPedalAssist";
        case Command::WritePedalAssist:
            return "WritePedalAssist";
        case Command::ReadThrottleHandle:
            return "ReadThrottleHandle";
        case Command::WriteThrottleHandle:
            return "WriteThrottleHandle";
        case Command::GetTorque:
            return "GetTorque";
        case Command::ContinuousGet:
            return "ContinuousGet";
        case Command::ReadTorque:
            return "ReadTorque";
        case Command::WriteTorque:
            return "WriteTorque";
    }
    // Reached only by a value that names no enumerator, such as an integer cast to Command.
    // Callers then get an empty view instead of a name.
    return {};
}

}  // namespace ambrel
