// The receive chunker fed directly, without a port: where a chunk ends (silence, size, finish),
// that it is never handed over from inside append(), and the order of the chunks.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "link/ReceiveChunker.h"
#include "tests/support/WaitFor.h"

namespace ambrel::test {
namespace {

using namespace std::chrono_literals;

// Bytes that differ from position to position, so that a chunk cut or joined in the wrong place
// shows in the concatenation.
QByteArray pattern(qsizetype count, int first = 0) {
    QByteArray bytes(count, '\0');
    for (qsizetype i = 0; i < count; ++i) bytes[i] = static_cast<char>((first + i * 7) & 0xFF);
    return bytes;
}

// Runs the hand-overs already queued, and no timer.
void runQueuedHandOvers() { QCoreApplication::sendPostedEvents(); }

// Keeps the line quiet without running the event loop, so the silence timer cannot fire in the
// gap however long the machine stalls: a chunk can then only be ended by what the test does next.
void quietWithoutEventLoop(std::chrono::milliseconds gap) { std::this_thread::sleep_for(gap); }

class ReceiveChunkerTest : public ::testing::Test {
protected:
    ReceiveChunkerTest() {
        QObject::connect(&chunker, &ReceiveChunker::chunkReady,
                         [this](const QByteArray& chunk) { chunks.push_back(chunk); });
    }

    QByteArray joined() const {
        QByteArray all;
        for (const QByteArray& chunk : chunks) all += chunk;
        return all;
    }

    ReceiveChunker chunker;
    std::vector<QByteArray> chunks;
};

TEST_F(ReceiveChunkerTest, chunkEndsAfterSilenceAndNotBefore) {
    QElapsedTimer sinceLastByte;
    chunker.append(pattern(3));
    sinceLastByte.start();

    AMBREL_ASSERT_WITHIN(!chunks.empty(), 2s);
    EXPECT_GE(sinceLastByte.elapsed(), ReceiveChunker::kSilenceMs);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], pattern(3));
}

TEST_F(ReceiveChunkerTest, byteWithinSilenceRestartsItAndJoinsTheSameChunk) {
    chunker.append(pattern(2));
    quietWithoutEventLoop(60ms);
    QElapsedTimer sinceLastByte;
    chunker.append(pattern(2, 2));
    sinceLastByte.start();

    // Without the restart the chunk would end 40 ms after the second piece.
    AMBREL_ASSERT_WITHIN(!chunks.empty(), 2s);
    EXPECT_GE(sinceLastByte.elapsed(), ReceiveChunker::kSilenceMs);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], pattern(2) + pattern(2, 2));
}

TEST_F(ReceiveChunkerTest, silenceEndsOnlyTheChunkBeingCollected) {
    chunker.append(pattern(5));
    chunker.silenceElapsed();
    chunker.append(pattern(4, 5));
    chunker.silenceElapsed();
    chunker.silenceElapsed();  // nothing collected: no empty chunk

    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], pattern(5));
    EXPECT_EQ(chunks[1], pattern(4, 5));
}

// Pieces as they come off the line, and the chunks they make when the line then falls silent.
struct SizeCase {
    const char* name;
    std::vector<qsizetype> pieces;
    std::vector<qsizetype> chunksBySize;  // ended at kMaxChunk, before any silence
    qsizetype rest;                       // ended by the silence; 0 for none
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class ReceiveChunkerSizeTest : public ReceiveChunkerTest,
                               public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ReceiveChunkerSizeTest, chunkEndsAt1024BytesWithoutWaitingForSilence) {
    const SizeCase& c = GetParam();
    QByteArray sent;
    for (qsizetype piece : c.pieces) {
        const QByteArray bytes = pattern(piece, static_cast<int>(sent.size()));
        chunker.append(bytes);
        sent += bytes;
        // Never from inside append(): the port does not report new bytes while its slot runs.
        EXPECT_TRUE(chunks.empty());
    }

    runQueuedHandOvers();
    std::vector<qsizetype> sizes;
    for (const QByteArray& chunk : chunks) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, c.chunksBySize);

    chunker.silenceElapsed();
    sizes.clear();
    for (const QByteArray& chunk : chunks) sizes.push_back(chunk.size());
    std::vector<qsizetype> expected = c.chunksBySize;
    if (c.rest > 0) expected.push_back(c.rest);
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(joined(), sent);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReceiveChunkerSizeTest,
    ::testing::Values(SizeCase{"oneByteShort", {1023}, {}, 1023},
                      SizeCase{"exactlyFull", {1024}, {1024}, 0},
                      SizeCase{"fullInTwoPieces", {1023, 1}, {1024}, 0},
                      SizeCase{"oneByteOver", {1025}, {1024}, 1},
                      SizeCase{"twoFullAndARest", {2053}, {1024, 1024}, 5},
                      SizeCase{"piecesAcrossTheLimit", {1000, 1000}, {1024}, 976},
                      SizeCase{"manySmallPieces", std::vector<qsizetype>(103, 10), {1024}, 6}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(ReceiveChunkerTest, silenceBeforeTheQueuedHandOverKeepsArrivalOrder) {
    chunker.append(pattern(1030));
    // The silence falls due before the event that would hand over the full chunk has run.
    chunker.silenceElapsed();

    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].size(), ReceiveChunker::kMaxChunk);
    EXPECT_EQ(chunks[1].size(), 6);
    runQueuedHandOvers();
    EXPECT_EQ(chunks.size(), 2u);
    EXPECT_EQ(joined(), pattern(1030));
}

// The receive handler opens modal boxes, whose nested event loop hands over the later chunks
// while the first one's handler has not returned; they still come in arrival order, each once.
TEST_F(ReceiveChunkerTest, laterChunksArriveInOrderWhileTheFirstHandlerRunsANestedLoop) {
    std::vector<QByteArray> handled;
    bool othersSeenInsideFirst = false;
    QObject::connect(&chunker, &ReceiveChunker::chunkReady, [&](const QByteArray& chunk) {
        handled.push_back(chunk);
        if (handled.size() == 1)
            othersSeenInsideFirst = waitFor([&] { return handled.size() == 3; }, 2s);
    });

    chunker.append(pattern(2 * ReceiveChunker::kMaxChunk + 10));

    AMBREL_ASSERT_WITHIN(handled.size() == 3, 3s);
    EXPECT_TRUE(othersSeenInsideFirst);
    EXPECT_EQ(handled, chunks);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0], pattern(1024));
    EXPECT_EQ(chunks[1], pattern(1024, 1024 * 7));
    EXPECT_EQ(chunks[2].size(), 10);
    EXPECT_EQ(joined(), pattern(2 * ReceiveChunker::kMaxChunk + 10));
}

TEST_F(ReceiveChunkerTest, finishEndsTheChunkNowAndHandsItOverFromTheEventLoop) {
    chunker.append(pattern(7));
    chunker.finish();
    EXPECT_TRUE(chunks.empty());

    runQueuedHandOvers();
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], pattern(7));
}

TEST_F(ReceiveChunkerTest, discardDropsOnlyTheChunkBeingCollected) {
    chunker.append(pattern(1030));
    chunker.discard();
    chunker.append(pattern(3, 99));

    runQueuedHandOvers();
    chunker.silenceElapsed();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], pattern(1024));
    EXPECT_EQ(chunks[1], pattern(3, 99));
}

}  // namespace
}  // namespace ambrel::test
