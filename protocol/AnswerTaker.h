#pragma once

// Takes the controller's answers to parameter-block requests in place of the window, while it is
// handed them by the dispatcher (ResponseDispatcher::handAnswersTo). The answers are routed, their
// checksums checked and the port reopened exactly as for the window's commands; what differs is
// where the outcome goes: to the taker rather than into the pages, a box or a focus change.

#include <string>

#include "protocol/BlockCodec.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

class AnswerTaker {
public:
    virtual ~AnswerTaker() = default;

    // A good read response of the page's block; the port has been reopened and the pending
    // operation is Idle. Nothing was written into the pages.
    virtual void blockRead(Page page, const FieldUpdates& values) = 0;
    // A good write acknowledgement: its status, the refused payload byte or, equal to the block's
    // length, the whole block accepted. The port has been reopened and the pending operation is
    // Idle.
    virtual void blockAcknowledged(Page page, int status) = 0;
    // An answer whose checksum does not hold: the window's checksum message ("Write The Basic
    // Info CheckSum Error"). Nothing else happened.
    virtual void answerDamaged(Page page, const std::string& message) = 0;
    // The port did not open again after a good answer: the open error.
    virtual void portNotReopened(const std::string& error) = 0;
};

}  // namespace ambrel
