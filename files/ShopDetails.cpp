/*
 * Loads and stores the shop's name and address in the same QSettings scope RecentFiles uses, under
 * a "serviceReport" group.
 */
#include "files/ShopDetails.h"

#include <QSettings>

namespace ambrel {

namespace {

constexpr char kOrganization[] = "Ambrel";
constexpr char kNameKey[] = "serviceReport/shopName";
constexpr char kAddressKey[] = "serviceReport/shopAddress";

}  // namespace

ShopDetails loadShopDetails(const QString& program) {
    const QSettings settings(QString::fromLatin1(kOrganization), program);
    // A key that was never saved gives an empty string.
    return {settings.value(QLatin1String(kNameKey)).toString(),
            settings.value(QLatin1String(kAddressKey)).toString()};
}

void saveShopDetails(const QString& program, const ShopDetails& details) {
    // Both values are written on every save, even if only one changed.
    QSettings settings(QString::fromLatin1(kOrganization), program);
    settings.setValue(QLatin1String(kNameKey), details.name);
    settings.setValue(QLatin1String(kAddressKey), details.address);
}

}  // namespace ambrel
