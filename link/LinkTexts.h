#pragma once

// Texts of the serial link that a person sees. The error box appends a full stop unless the text
// ends in a blank, so the trailing blank of kNotACommHandle is part of the text.

// "Error sending!" is the protocol layer's kErrorSending, shown for any refused frame.
#include "protocol/SendOperations.h"

namespace ambrel {

inline constexpr const char* kErrorOpeningPort = "Error opening serial port";
inline constexpr const char* kNotACommHandle = "File handle is not a comm handle ";

}  // namespace ambrel
