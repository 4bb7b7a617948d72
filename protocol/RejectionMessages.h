#pragma once

// The texts of the response handling, as data: the field a write acknowledgement refused, the
// checksum messages and the confirmations.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/ParameterMap.h"
#include "protocol/Texts.h"

namespace ambrel {

// A refused payload byte: the message that names it and the entry that shows it.
struct Rejection {
    std::string message;
    const ParameterField* field;  // the entry that receives the focus
};

// The refusal of payload byte `status` of the page's block; nullopt when the status is not a
// payload position (it is the block length or above).
std::optional<Rejection> rejectionFor(Page page, int status);

// "Read The Basic Info CheckSum Error" and its kin, for the codes 0x51 to 0x56; empty otherwise.
std::string_view readChecksumMessage(std::uint8_t code);
// "Write The Basic Info CheckSum Error" and its kin.
std::string_view writeChecksumMessage(Page page);
// "Basic Set successfully." and its kin: a single write accepted.
std::string setSuccessfullyMessage(Page page);

inline constexpr std::string_view kReadFlashSuccessfully =
    AMBREL_TEXT("Messages", "Read Flash successfully.");
inline constexpr std::string_view kWriteFlashSuccessfully =
    AMBREL_TEXT("Messages", "Write Flash successfully.");

}  // namespace ambrel
