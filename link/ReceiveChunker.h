#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <deque>

#include "protocol/ChunkCutter.h"

namespace ambrel {

// Cuts the received byte stream into chunks by protocol/ChunkCutter's rule: a chunk ends after
// 100 ms without a byte or at 1024 bytes. A chunk is never handed over from inside append() (the
// serial port does not report new bytes while its readyRead slot is still running, and the receive
// handler opens modal boxes): one ended by silence goes out from the chunker's own timer, one ended
// by size or by finish() from a queued event of its own.
class ReceiveChunker : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxChunk = static_cast<int>(ChunkCutter::kMaxChunk);
    static constexpr int kSilenceMs = ChunkCutter::kSilenceMs;

    explicit ReceiveChunker(QObject* parent = nullptr);

    // Bytes as they came off the line.
    void append(const QByteArray& bytes);
    // Ends the chunk being collected now; it is handed over like any other.
    void finish();
    // Drops the bytes of the chunk being collected. Chunks already finished are still handed over.
    void discard();
    // Ends the chunk being collected as kSilenceMs without a byte do, and hands over every
    // finished chunk at once, in order. The silence timer calls it; a test drives it to end a
    // chunk at a moment of its choosing.
    void silenceElapsed();

signals:
    // Once per chunk, in arrival order.
    void chunkReady(const QByteArray& chunk);

private:
    void complete(QByteArray chunk);
    void deliverNext();
    void deliverAll();

    ChunkCutter m_cutter;
    QTimer m_silence;
    std::deque<QByteArray> m_finished;
};

}  // namespace ambrel
