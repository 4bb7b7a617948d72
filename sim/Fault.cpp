/*
 * Turns a fault name typed by the user into a FaultRequest, and faultNames() lists the spellings
 * it accepts for help texts.
 */
#include "sim/Fault.h"

#include <charconv>

namespace ambrel::sim {

std::optional<FaultRequest> parseFault(std::string_view text) {
    if (text == "bad-checksum") return FaultRequest{Fault::BadChecksum};
    if (text == "split") return FaultRequest{Fault::SplitResponse};
    if (text == "double") return FaultRequest{Fault::TwoResponses};
    if (text == "no-answer") return FaultRequest{Fault::NoAnswer};
    if (text == "garbage") return FaultRequest{Fault::GarbageBefore};
    constexpr std::string_view kRefuse = "refuse=";
    // refuse=N needs a whole number 0..255 with nothing after it: "refuse=3" gives status 3, while
    // "refuse=", "refuse=3x" and "refuse=300" give nullopt.
    if (text.starts_with(kRefuse)) {
        int status = -1;
        const auto digits = text.substr(kRefuse.size());
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), status);
        if (error == std::errc{} && end == digits.data() + digits.size() && status >= 0 &&
            status <= 255)
            return FaultRequest{Fault::RefuseField, status};
    }
    return std::nullopt;
}

std::string_view faultNames() {
    return "bad-checksum, split, double, no-answer, garbage, refuse=N";
}

}  // namespace ambrel::sim
