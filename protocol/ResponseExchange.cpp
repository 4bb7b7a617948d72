/*
 * Carries one request through its phases by giving each attempt a fresh ResponseReader.
 * requestSent opens the wait and sets the deadline. bytesReceived and timePassed feed that reader,
 * and settle turns the reader's state into the next phase. A damaged response sends the phase back
 * to SendRequest until kAttempts requests have gone out.
 */
#include "protocol/ResponseExchange.h"

namespace ambrel {

ResponseExchange::ResponseExchange(ExpectedResponse expected, bool verifyChecksum, int timeoutMs)
    : m_expected(expected),
      m_verifyChecksum(verifyChecksum),
      m_timeoutMs(timeoutMs),
      m_reader(expected, verifyChecksum) {}

bool ResponseExchange::finished() const {
    return m_phase == Phase::Answered || m_phase == Phase::Silent || m_phase == Phase::Damaged;
}

void ResponseExchange::requestSent(std::int64_t nowMs) {
    if (m_phase != Phase::SendRequest) return;
    ++m_attempts;
    // A retry starts from an empty reader, so bytes of the damaged attempt never count toward the
    // new one.
    m_reader = ResponseReader(m_expected, m_verifyChecksum);
    m_deadline = nowMs + m_timeoutMs;
    m_phase = Phase::AwaitResponse;
}

void ResponseExchange::bytesReceived(std::span<const std::uint8_t> bytes) {
    if (m_phase != Phase::AwaitResponse) return;
    m_reader.append(bytes);
    settle();
}

void ResponseExchange::timePassed(std::int64_t nowMs) {
    if (m_phase != Phase::AwaitResponse || nowMs < m_deadline) return;
    // Only a response with no bytes at all is Silent; expire makes a partial one Damaged, and
    // settle may then ask for it again.
    if (m_reader.expire() == ResponseReader::State::Empty) {
        m_phase = Phase::Silent;
        return;
    }
    settle();
}

void ResponseExchange::settle() {
    switch (m_reader.state()) {
        case ResponseReader::State::Empty:
        case ResponseReader::State::Partial:
            return;
        case ResponseReader::State::Complete:
            m_phase = Phase::Answered;
            return;
        case ResponseReader::State::Damaged:
            // With kAttempts 2, the first damage (attempts 1) asks once more and the second
            // (attempts 2) ends as Damaged.
            m_phase = m_attempts < kAttempts ? Phase::SendRequest : Phase::Damaged;
            return;
    }
}

}  // namespace ambrel
