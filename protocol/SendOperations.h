#pragma once

// The send operations: each builds one request, pauses 50 ms on the calling thread and hands the
// frame to the link. A frame the link refuses is reported with "Error sending!" in the plain box
// and is lost; nothing is retried. The caller stores PendingOp before it calls any of them.

#include <cstdint>
#include <optional>
#include <span>

#include "BlockCodec.h"
#include "ControllerWindow.h"
#include "ParameterMap.h"

namespace ambrel {

inline constexpr int kRequestPauseMs = 50;

// 0x11, code.
void SendReadRequest(ControllerWindow& window, std::uint8_t code);
// 0x16, code, length, payload, checksum.
void SendWriteRequest(ControllerWindow& window, std::uint8_t code,
                      std::span<const std::uint8_t> payload);

// Block senders. They read window.parameters() at the moment of sending and encode the page.
// When a field stops the encoding, they return its FieldError and do nothing else: no frame, no
// pause, no send, no box. Showing the error is the caller's job (showFieldError does it the
// standard way). A refused send is not a FieldError: it shows "Error sending!" and returns
// nullopt like a good send.
std::optional<FieldError> SendBlock(ControllerWindow& window, Page page);
std::optional<FieldError> SendBasicBlock(ControllerWindow& window);
std::optional<FieldError> SendPedalAssistBlock(ControllerWindow& window);
std::optional<FieldError> SendThrottleHandleBlock(ControllerWindow& window);
std::optional<FieldError> SendTorqueBlock(ControllerWindow& window);

// The standard presentation of a stopped encoding: a text that is not an integer goes to the
// application's error box; a value that does not fit its wire field, or a list with nothing
// selected, goes to the prompt box, after which the field's page comes to the front with the
// focus in the field.
void showFieldError(ControllerWindow& window, const FieldError& error);

}  // namespace ambrel
