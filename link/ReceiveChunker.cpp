#include "link/ReceiveChunker.h"

#include <utility>

namespace ambrel {

ReceiveChunker::ReceiveChunker(QObject* parent) : QObject(parent) {
    m_silence.setSingleShot(true);
    m_silence.setTimerType(Qt::PreciseTimer);
    m_silence.setInterval(kSilenceMs);
    connect(&m_silence, &QTimer::timeout, this, &ReceiveChunker::silenceElapsed);
}

void ReceiveChunker::append(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    m_collecting.append(bytes);
    while (m_collecting.size() >= kMaxChunk) {
        complete(m_collecting.left(kMaxChunk));
        m_collecting.remove(0, kMaxChunk);
    }
    if (m_collecting.isEmpty())
        m_silence.stop();
    else
        m_silence.start();
}

void ReceiveChunker::finish() {
    m_silence.stop();
    if (!m_collecting.isEmpty()) complete(std::exchange(m_collecting, {}));
}

void ReceiveChunker::silenceElapsed() {
    m_silence.stop();
    if (!m_collecting.isEmpty()) m_finished.push_back(std::exchange(m_collecting, {}));
    // Handed over at once rather than queued: a timer that falls due in the same pass (the scan's
    // next step) must already see what this chunk's handler did (the end of the scan).
    deliverAll();
}

void ReceiveChunker::discard() {
    m_silence.stop();
    m_collecting.clear();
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
