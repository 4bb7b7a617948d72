// The receive events cut from the byte stream: at 1024 bytes, or by the silence after a burst.
#include <gtest/gtest.h>

#include <vector>

#include "protocol/ChunkCutter.h"

namespace ambrel::test {
namespace {

// Builds a counting run so chunk boundaries show in the content: run(2, 3) gives {3, 4}, which
// continues run(3) = {0, 1, 2}, and the uint8_t cast wraps values past 255.
Bytes run(std::size_t size, std::uint8_t first = 0) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

TEST(ChunkCutter, aBurstIsOneChunkEndedBySilence) {
    ChunkCutter cutter;
    EXPECT_TRUE(cutter.append(run(3)).empty());
    EXPECT_TRUE(cutter.append(run(2, 3)).empty());
    EXPECT_TRUE(cutter.collecting());
    // The silence returns the whole burst, joined across both appends as {0, 1, 2, 3, 4}, and ends
    // collecting, so a second silence has nothing to return.
    EXPECT_EQ(cutter.silenceElapsed(), run(5));
    EXPECT_FALSE(cutter.collecting());
    EXPECT_TRUE(cutter.silenceElapsed().empty());
}

TEST(ChunkCutter, chunksEndAt1024BytesInArrivalOrder) {
    struct Case {
        std::size_t size;
        std::size_t fullChunks;
        std::size_t left;
    };
    // The cases sit around the limit: 2055 bytes gives two full chunks of 1024, and only the
    // silence returns the 7 left over.
    for (const Case& c :
         {Case{1023, 0, 1023}, Case{1024, 1, 0}, Case{1025, 1, 1}, Case{2048 + 7, 2, 7}}) {
        ChunkCutter cutter;
        const Bytes bytes = run(c.size);
        const std::vector<Bytes> chunks = cutter.append(bytes);
        ASSERT_EQ(chunks.size(), c.fullChunks) << c.size;
        for (std::size_t n = 0; n < chunks.size(); ++n)
            EXPECT_EQ(chunks[n], Bytes(bytes.begin() + n * 1024, bytes.begin() + (n + 1) * 1024));
        EXPECT_EQ(cutter.silenceElapsed().size(), c.left) << c.size;
    }
}

TEST(ChunkCutter, discardDropsOnlyWhatIsCollecting) {
    ChunkCutter cutter;
    // 1030 bytes return one full chunk at once; discard then drops only the 6 bytes still
    // collecting.
    const std::vector<Bytes> done = cutter.append(run(1030));
    cutter.discard();
    EXPECT_EQ(done.size(), 1u);
    EXPECT_FALSE(cutter.collecting());
    EXPECT_TRUE(cutter.silenceElapsed().empty());
}

}  // namespace
}  // namespace ambrel::test
