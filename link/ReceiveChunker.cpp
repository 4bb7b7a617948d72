#include "link/ReceiveChunker.h"

#include <span>
#include <utility>

namespace ambrel {

namespace {

QByteArray toByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

}  // namespace

ReceiveChunker::ReceiveChunker(QObject* parent) : QObject(parent) {
    m_silence.setSingleShot(true);
    m_silence.setTimerType(Qt::PreciseTimer);
    m_silence.setInterval(kSilenceMs);
    connect(&m_silence, &QTimer::timeout, this, &ReceiveChunker::silenceElapsed);
}

void ReceiveChunker::append(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const std::span<const std::uint8_t> received(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    for (const Bytes& chunk : m_cutter.append(received)) complete(toByteArray(chunk));
    if (m_cutter.collecting())
        m_silence.start();
    else
        m_silence.stop();
}

void ReceiveChunker::finish() {
    m_silence.stop();
    if (m_cutter.collecting()) complete(toByteArray(m_cutter.silenceElapsed()));
}

void ReceiveChunker::silenceElapsed() {
    m_silence.stop();
    if (m_cutter.collecting()) m_finished.push_back(toByteArray(m_cutter.silenceElapsed()));
    // Handed over at once rather than queued: a timer that falls due in the same pass (the scan's
    // next step) must already see what this chunk's handler did (the end of the scan).
    deliverAll();
}

void ReceiveChunker::discard() {
    m_silence.stop();
    m_cutter.discard();
}

void ReceiveChunker::complete(QByteArray chunk) {
    m_finished.push_back(std::move(chunk));
    QMetaObject::invokeMethod(this, &ReceiveChunker::deliverNext, Qt::QueuedConnection);
}

void ReceiveChunker::deliverAll() {
    // A handler may run a nested event loop that delivers later chunks itself; the queue keeps
    // the order either way.
    while (!m_finished.empty()) deliverNext();
}

void ReceiveChunker::deliverNext() {
    if (m_finished.empty()) return;
    const QByteArray chunk = std::move(m_finished.front());
    m_finished.pop_front();
    emit chunkReady(chunk);
}

}  // namespace ambrel
