// The contrast of two colours as WCAG defines it, and a colour made readable on a background.
#include <gtest/gtest.h>

#include "ui/common/Contrast.h"

namespace ambrel::test {
namespace {

TEST(Contrast, ratiosMatchPublishedValues) {
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {Qt::white, QColor(0xe8, 0xe8, 0xe8), 1.23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
    }
}

TEST(Contrast, aFaintColourKeepsItsHueAndBecomesReadableOnLightAndDark) {
    const QColor green(0x99, 0xca, 0x53);
    for (const QColor background :
         {QColor(Qt::white), QColor(30, 30, 30), QColor(0x80, 0x80, 0x80)}) {
        SCOPED_TRACE(background.name().toStdString());
        const QColor readable = readableOn(green, background);
        EXPECT_GE(contrastRatio(readable, background), kLeastContrast);
        if (readable != QColor(Qt::black) && readable != QColor(Qt::white)) {
            EXPECT_NEAR(readable.hslHueF(), green.hslHueF(), 0.02);
        }
    }
    // One that is readable already stays as it is.
    EXPECT_EQ(readableOn(Qt::black, Qt::white), QColor(Qt::black));
}

}  // namespace
}  // namespace ambrel::test
