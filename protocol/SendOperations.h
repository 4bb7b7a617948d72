#pragma once

// The send operations: each builds one request, pauses 50 ms on the calling thread and hands the
// frame to the link. A frame the link refuses is reported with "Error sending!" in the plain box
// and is lost; nothing is retried. The caller stores the pending operation before it calls any of
// them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "protocol/BlockCodec.h"
#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"
#include "protocol/ParameterMap.h"
#include "protocol/Texts.h"

namespace ambrel {

inline constexpr int kRequestPauseMs = 50;
// Around the baud switch the controller needs a quiet line: this pause before the request and
// again before the line moves to the switch speed.
inline constexpr int kBaudSwitchPauseMs = 80;
// The plain box's text for a frame the link refused.
inline constexpr const char* kErrorSending = AMBREL_TEXT("Messages", "Error sending!");

// What became of a request handed to the link.
enum class SendOutcome {
    Sent,
    Refused,     // the port refused the bytes
    DeviceGone,  // refused because the port's device went away: every later send fails too
};

// 0x11, code, without the box: the caller reports a refusal with kErrorSending.
SendOutcome trySendReadRequest(ControllerLink& link, std::uint8_t code);

// 0x16, code, length, payload, checksum, without the box.
SendOutcome trySendWriteRequest(ControllerLink& link, std::uint8_t code,
                                std::span<const std::uint8_t> payload);

// 0x11, code.
void sendReadRequest(ControllerView& view, ControllerLink& link, std::uint8_t code);
// 0x16, code, length, payload, checksum.
void sendWriteRequest(ControllerView& view, ControllerLink& link, std::uint8_t code,
                      std::span<const std::uint8_t> payload);

// Sends a page's block, encoded from values (the page values as read once for the command; the
// overload without them reads view.parameters() at the moment of sending).
// When a field stops the encoding, it returns its FieldError and does nothing else: no frame, no
// pause, no send, no box. Showing the error is the caller's job (showFieldError does it the
// standard way). A refused send is not a FieldError: it shows "Error sending!" and returns
// nullopt like a good send.
std::optional<FieldError> sendBlock(ControllerView& view, ControllerLink& link, Page page,
                                    const ParameterSet& values);
std::optional<FieldError> sendBlock(ControllerView& view, ControllerLink& link, Page page);

// The standard presentation of a stopped encoding: a text that is not an integer goes to the
// application's error box; a value that does not fit its wire field, or a list with nothing
// selected, goes to the prompt box, after which the field's page comes to the front with the
// focus in the field.
// The view's entryRefused note comes first.
void showFieldError(ControllerView& view, const FieldError& error);
// The status note of a stopped encoding: the field, its page and what its wire field carries.
std::string entryRefusedNote(const ParameterField& field, const FieldError& error);

}  // namespace ambrel
