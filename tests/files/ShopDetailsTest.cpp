#include <gtest/gtest.h>

#include <QSettings>

#include "files/ShopDetails.h"
#include "tests/files/TempFolder.h"

namespace ambrel::test {
namespace {

// Shop details are stored per program name in settings redirected to a temporary folder; the name
// and address, including its line break, round-trip unchanged, and nothing saved under "Ambrel"
// appears under "Ambrel-legacy".
TEST(ShopDetailsTest, keptPerProgramWithTheAddressLineBreaks) {
    const TempFolder settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.folder());
    EXPECT_EQ(loadShopDetails(QStringLiteral("Ambrel")), ShopDetails{});

    const ShopDetails shop{"Velo & Co <Repairs>", "Main Street 1\n1000 Town"};
    saveShopDetails(QStringLiteral("Ambrel"), shop);
    EXPECT_EQ(loadShopDetails(QStringLiteral("Ambrel")), shop);
    EXPECT_EQ(loadShopDetails(QStringLiteral("Ambrel-legacy")), ShopDetails{});
}

}  // namespace
}  // namespace ambrel::test
