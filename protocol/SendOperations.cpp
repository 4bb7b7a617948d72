#include "SendOperations.h"

#include "Frames.h"

namespace ambrel {

namespace {

void sendFrame(ControllerWindow& window, const Bytes& frame) {
    window.pause(kRequestPauseMs);
    if (!window.send(frame)) window.plainBox("Error sending!");
}

}  // namespace

void SendReadRequest(ControllerWindow& window, std::uint8_t code) {
    sendFrame(window, ReadRequest(code));
}

void SendWriteRequest(ControllerWindow& window, std::uint8_t code,
                      std::span<const std::uint8_t> payload) {
    sendFrame(window, WriteRequest(code, payload));
}

std::optional<FieldError> SendBlock(ControllerWindow& window, Page page) {
    EncodeResult encoded = encodeBlock(page, window.parameters());
    if (!encoded.ok()) return encoded.error;
    SendWriteRequest(window, static_cast<std::uint8_t>(blockCode(page)), encoded.payload);
    return std::nullopt;
}

std::optional<FieldError> SendBasicBlock(ControllerWindow& window) {
    return SendBlock(window, Page::Basic);
}

std::optional<FieldError> SendPedalAssistBlock(ControllerWindow& window) {
    return SendBlock(window, Page::PedalAssist);
}

std::optional<FieldError> SendThrottleHandleBlock(ControllerWindow& window) {
    return SendBlock(window, Page::ThrottleHandle);
}

std::optional<FieldError> SendTorqueBlock(ControllerWindow& window) {
    return SendBlock(window, Page::Torque);
}

void showFieldError(ControllerWindow& window, const FieldError& error) {
    if (error.kind == FieldError::Kind::NotAnInteger) {
        window.errorBox(error.message);
        return;
    }
    window.prompt(error.message);
    window.showPageAndFocus(error.field->page, error.field->control);
}

}  // namespace ambrel
