#pragma once

#include <QString>
#include <optional>

namespace ambrel {

// A USB serial adapter chip that technicians meet often, with the kernel driver that serves it.
struct UsbAdapterChip {
    const char* vendorId;  // four lower-case hex digits, as sysfs writes them
    const char* productId;
    const char* maker;
    const char* chip;
    const char* driver;
};

std::optional<UsbAdapterChip> knownUsbAdapter(const QString& vendorId, const QString& productId);

// The driver of USB CDC-ACM devices, which serves any maker's adapter of that class.
inline constexpr char kCdcAcmDriver[] = "cdc_acm";

}  // namespace ambrel
