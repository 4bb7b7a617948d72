#pragma once

// The shop's name and address for the service report, entered once and kept in the user's
// settings of the program.

#include <QString>

namespace ambrel {

struct ShopDetails {
    QString name;
    QString address;  // may hold line breaks

    bool operator==(const ShopDetails&) const = default;
};

// The settings of one program ("Ambrel", "Ambrel-legacy"), as RecentFiles keeps them.
ShopDetails loadShopDetails(const QString& program);
void saveShopDetails(const QString& program, const ShopDetails& details);

}  // namespace ambrel
