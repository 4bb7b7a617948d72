#pragma once

// One request and its response, with the time-out and the single retry of a damaged response.
// It sends and waits for nothing itself: the caller sends the request whenever the phase asks for
// it, hands over received bytes, and reports the passing of time. Times are milliseconds on any
// steady clock.

#include <cstdint>
#include <span>

#include "protocol/ResponseReader.h"

namespace ambrel {

class ResponseExchange {
public:
    enum class Phase {
        SendRequest,    // the request must go out (again); then requestSent()
        AwaitResponse,  // bytes and time are awaited
        Answered,       // response() is complete
        Silent,         // nothing came within the time-out
        Damaged,        // the response was damaged on every attempt; response() is the last one
    };
    // A damaged response is asked for once more; a silent controller is not.
    static constexpr int kAttempts = 2;

    ResponseExchange(ExpectedResponse expected, bool verifyChecksum, int timeoutMs);

    // The request has left: the response is awaited until now + the time-out.
    void requestSent(std::int64_t nowMs);
    // Bytes off the line. Ignored unless a response is awaited: bytes that come while the request
    // is still to be sent belong to no response the caller asked for.
    void bytesReceived(std::span<const std::uint8_t> bytes);
    // The clock has moved on; at or after the deadline, the wait ends.
    void timePassed(std::int64_t nowMs);

    Phase phase() const { return m_phase; }
    bool finished() const;
    // When the wait ends; meaningful while a response is awaited.
    std::int64_t deadline() const { return m_deadline; }
    // Requests sent so far.
    int attempts() const { return m_attempts; }
    const ResponseReader& response() const { return m_reader; }

private:
    void settle();

    ExpectedResponse m_expected;
    bool m_verifyChecksum;
    int m_timeoutMs;
    Phase m_phase = Phase::SendRequest;
    ResponseReader m_reader;
    std::int64_t m_deadline = 0;
    int m_attempts = 0;
};

}  // namespace ambrel
