// The earlier program's window against the virtual controller at 1200 bit/s: its chains end at
// the Throttle Handle block.
#include "BlockCodec.h"
#include "EndToEnd.h"
#include "ResponseDispatcher.h"

namespace ambrel::test {
namespace {

class LegacyEndToEnd : public ::testing::Test {
protected:
    static sim::SimOptions options() {
        sim::SimOptions o;
        o.baud = 1200;
        return o;
    }
    LegacyEndToEnd() : e(legacyProfile(), options()) {}

    void SetUp() override {
        ASSERT_EQ(e.start(), "");
        ASSERT_TRUE(e.connect()) << "no identity";
    }

    EndToEnd e;
};

TEST_F(LegacyEndToEnd, flashChainsCoverThreeBlocksAt1200) {
    EXPECT_EQ(e.h.list("ComboBox2")->currentText(), "1200");

    e.click("BitBtn2");
    ASSERT_EQ(e.nextBox(), "Read Flash successfully.");
    const ParameterSet shown = e.h.window().fields().values();
    for (Page page : legacyProfile().pages)
        for (const auto& [field, value] : decodeBlock(page, e.sim->block(static_cast<std::uint8_t>(blockCode(page)))))
            EXPECT_EQ(shown[*field].text, value.text) << field->control;

    e.type("Edit28", "7");
    e.click("BitBtn3");
    ASSERT_EQ(e.nextBox(), "Write Flash successfully.");
    EXPECT_EQ(e.sim->block(BlockThrottle)[0], 7);
    EXPECT_EQ(e.h.window().dispatcher().pendingOp(), OpIdle);

    for (const auto& heard : e.sim->requests()) {
        EXPECT_EQ(heard.lineSpeed, 1200);
        EXPECT_LT(heard.request.code, BlockTorque);
    }
    EXPECT_EQ(e.h.boxes().count(), 2u) << e.h.boxes().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace ambrel::test
