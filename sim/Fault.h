#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrel::sim {

// Ways the controller misbehaves, each once, on the next answer it can apply to.
enum class Fault {
    BadChecksum,    // the last byte of the answer is off by one
    SplitResponse,  // the answer leaves in two parts 150 ms apart
    TwoResponses,   // the answer leaves twice in one burst
    NoAnswer,       // the answer is not sent
    GarbageBefore,  // three stray bytes lead the answer in the same burst
    RefuseField,    // the next write acknowledgement carries a given status
};

struct FaultRequest {
    Fault fault;
    int status = 0;  // RefuseField only
};

// "bad-checksum", "split", "double", "no-answer", "garbage", "refuse=N".
std::optional<FaultRequest> parseFault(std::string_view text);
// The names parseFault() takes, for help texts.
std::string_view faultNames();

}  // namespace ambrel::sim
