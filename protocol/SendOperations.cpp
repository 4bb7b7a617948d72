/*
 * Builds read and write request frames and hands them to the link after the fixed pause. The try
 * forms return the outcome; the others turn any failed send into the "Error sending!" plain box.
 * sendBlock encodes a page before it sends. showFieldError and entryRefusedNote present an
 * encoding that stopped.
 */
#include "protocol/SendOperations.h"

#include "protocol/Frames.h"
#include "protocol/LinkStatusText.h"

namespace ambrel {

namespace {

SendOutcome trySendFrame(ControllerLink& link, const Bytes& frame) {
    // The pause comes before every attempt, including one the link then refuses.
    link.pause(kRequestPauseMs);
    if (link.send(frame)) return SendOutcome::Sent;
    // A failed send counts as DeviceGone only when the link reports its device gone; otherwise it
    // counts as Refused.
    return link.deviceGone() ? SendOutcome::DeviceGone : SendOutcome::Refused;
}

void sendFrame(ControllerView& view, ControllerLink& link, const Bytes& frame) {
    if (trySendFrame(link, frame) != SendOutcome::Sent) view.plainBox(kErrorSending);
}

}  // namespace

std::string entryRefusedNote(const ParameterField& field, const FieldError& error) {
    std::optional<EntryRange> range;
    // A list with nothing selected has no range to name; any other error offers 0 to
    // error.highest, so highest 255 gives the range 0 to 255.
    if (error.kind != FieldError::Kind::NoSelection) range = EntryRange{0, error.highest};
    return entryRefusedText(std::string(pageTitle(field.page)), accessibleName(field), range);
}

SendOutcome trySendReadRequest(ControllerLink& link, std::uint8_t code) {
    return trySendFrame(link, ReadRequest(code));
}

SendOutcome trySendWriteRequest(ControllerLink& link, std::uint8_t code,
                                std::span<const std::uint8_t> payload) {
    return trySendFrame(link, WriteRequest(code, payload));
}

void sendReadRequest(ControllerView& view, ControllerLink& link, std::uint8_t code) {
    sendFrame(view, link, ReadRequest(code));
}

void sendWriteRequest(ControllerView& view, ControllerLink& link, std::uint8_t code,
                      std::span<const std::uint8_t> payload) {
    sendFrame(view, link, WriteRequest(code, payload));
}

std::optional<FieldError> sendBlock(ControllerView& view, ControllerLink& link, Page page) {
    return sendBlock(view, link, page, view.parameters());
}

std::optional<FieldError> sendBlock(ControllerView& view, ControllerLink& link, Page page,
                                    const ParameterSet& values) {
    EncodeResult encoded = encodeBlock(page, values);
    // An encoding error returns before any frame is built, so a stopped block costs no pause and
    // sends nothing.
    if (!encoded.ok()) return encoded.error;
    sendWriteRequest(view, link, static_cast<std::uint8_t>(blockCode(page)), encoded.payload);
    return std::nullopt;
}

void showFieldError(ControllerView& view, const FieldError& error) {
    view.entryRefused(entryRefusedNote(*error.field, error));
    // A text that is not an integer only gets the error box; every other kind prompts and then
    // brings the field's page forward with the focus in the field.
    if (error.kind == FieldError::Kind::NotAnInteger) {
        view.errorBox(error.message);
        return;
    }
    view.prompt(error.message);
    view.showPageAndFocus(error.field->page, error.field->key);
}

}  // namespace ambrel
