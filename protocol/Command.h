#pragma once

// The commands a person can give the controller through the window's buttons. The protocol layer
// names a button only by its command; the window maps each command to its widget.

#include <string_view>

namespace ambrel {

enum class Command {
    Connect,
    Close,
    ReadFlash,
    WriteFlash,
    ReadBasic,
    WriteBasic,
    ReadPedalAssist,
    WritePedalAssist,
    ReadThrottleHandle,
    WriteThrottleHandle,
    GetTorque,
    ContinuousGet,
    ReadTorque,
    WriteTorque,
};

inline constexpr Command kAllCommands[] = {
    Command::Connect,
    Command::Close,
    Command::ReadFlash,
    Command::WriteFlash,
    Command::ReadBasic,
    Command::WriteBasic,
    Command::ReadPedalAssist,
    Command::WritePedalAssist,
    Command::ReadThrottleHandle,
    Command::WriteThrottleHandle,
    Command::GetTorque,
    Command::ContinuousGet,
    Command::ReadTorque,
    Command::WriteTorque,
};

// The enumerator's name ("ReadFlash"), for logs and diagnostics.
std::string_view commandName(Command command);

}  // namespace ambrel
