/*
 * Looks up a vendor and product id pair in a fixed table of adapter chips, comparing both ids
 * without regard to case so that upper-case ids still match the lower-case entries. An id pair
 * that is not in the table gives nullopt.
 */
#include "diagnostics/UsbAdapters.h"

#include <algorithm>
#include <iterator>

namespace ambrel {

namespace {

constexpr UsbAdapterChip kChips[] = {
    {"0403", "6001", "FTDI", "FT232R", "ftdi_sio"},
    {"0403", "6015", "FTDI", "FT231X", "ftdi_sio"},
    {"0403", "6014", "FTDI", "FT232H", "ftdi_sio"},
    {"0403", "6010", "FTDI", "FT2232", "ftdi_sio"},
    {"1a86", "7523", "WCH", "CH340", "ch341"},
    {"1a86", "5523", "WCH", "CH341", "ch341"},
    {"067b", "2303", "Prolific", "PL2303", "pl2303"},
    {"067b", "23a3", "Prolific", "PL2303GC", "pl2303"},
    {"10c4", "ea60", "Silicon Labs", "CP210x", "cp210x"},
    {"10c4", "ea70", "Silicon Labs", "CP2105", "cp210x"},
    {"10c4", "ea71", "Silicon Labs", "CP2108", "cp210x"},
};

}  // namespace

std::optional<UsbAdapterChip> knownUsbAdapter(const QString& vendorId, const QString& productId) {
    // A linear search in table order; the first row whose ids both match is returned by value, and
    // its strings point into static storage.
    const auto found = std::find_if(std::begin(kChips), std::end(kChips), [&](const auto& chip) {
        return vendorId.compare(QLatin1String(chip.vendorId), Qt::CaseInsensitive) == 0 &&
               productId.compare(QLatin1String(chip.productId), Qt::CaseInsensitive) == 0;
    });
    if (found == std::end(kChips)) return std::nullopt;
    return *found;
}

}  // namespace ambrel
