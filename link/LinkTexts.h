#pragma once

// Texts of the serial link that a person sees. The error box appends a full stop unless the text
// ends in a blank, so the trailing blank of kNotACommHandle is part of the text.

namespace ambrel {

inline constexpr const char* kErrorOpeningPort = "Error opening serial port";
inline constexpr const char* kNotACommHandle = "File handle is not a comm handle ";
inline constexpr const char* kErrorSending = "Error sending!";

}  // namespace ambrel
