#include "SendOperations.h"

#include "Frames.h"

namespace ambrel {

namespace {

void sendFrame(ControllerView& view, ControllerLink& link, const Bytes& frame) {
    link.pause(kRequestPauseMs);
    if (!link.send(frame)) view.plainBox(kErrorSending);
}

}  // namespace

void sendReadRequest(ControllerView& view, ControllerLink& link, std::uint8_t code) {
    sendFrame(view, link, ReadRequest(code));
}

void sendWriteRequest(ControllerView& view, ControllerLink& link, std::uint8_t code,
                      std::span<const std::uint8_t> payload) {
    sendFrame(view, link, WriteRequest(code, payload));
}

std::optional<FieldError> sendBlock(ControllerView& view, ControllerLink& link, Page page) {
    EncodeResult encoded = encodeBlock(page, view.parameters());
    if (!encoded.ok()) return encoded.error;
    sendWriteRequest(view, link, static_cast<std::uint8_t>(blockCode(page)), encoded.payload);
    return std::nullopt;
}

void showFieldError(ControllerView& view, const FieldError& error) {
    if (error.kind == FieldError::Kind::NotAnInteger) {
        view.errorBox(error.message);
        return;
    }
    view.prompt(error.message);
    view.showPageAndFocus(error.field->page, error.field->key);
}

}  // namespace ambrel
