/*
 * Maps bike classes to their legal km/h limits and to their option names, and scans a write's "SL"
 * fields for list values above the limit. bikeClassFromOptionName walks kBikeClasses, so it
 * inverts bikeClassOptionName for every class listed there. speedsOverLimit finds each page's
 * field by key and turns its list position into km/h with the field's offset. overLimitText turns
 * one result into a sentence for the technician.
 */
#include "protocol/SpeedLimit.h"

namespace ambrel {

namespace {

constexpr std::string_view kSpeedLimitKey = "SL";

}  // namespace

std::optional<int> speedLimitKmh(BikeClass bikeClass) {
    switch (bikeClass) {
        case BikeClass::NotSet:
            return std::nullopt;
        case BikeClass::EuPedelec:
            return 25;
        case BikeClass::SPedelec:
        case BikeClass::UsClass3:
            return 45;
        case BikeClass::UsClass1:
        case BikeClass::UsClass2:
            return 32;
    }
    // Reached only by a value outside the enumerators, which then counts as no class.
    return std::nullopt;
}

std::string_view bikeClassOptionName(BikeClass bikeClass) {
    switch (bikeClass) {
        case BikeClass::NotSet:
            return "none";
        case BikeClass::EuPedelec:
            return "eu-pedelec";
        case BikeClass::SPedelec:
            return "s-pedelec";
        case BikeClass::UsClass1:
            return "us-class-1";
        case BikeClass::UsClass2:
            return "us-class-2";
        case BikeClass::UsClass3:
            return "us-class-3";
    }
    return "none";
}

std::optional<BikeClass> bikeClassFromOptionName(std::string_view name) {
    for (BikeClass bikeClass : kBikeClasses)
        if (bikeClassOptionName(bikeClass) == name) return bikeClass;
    return std::nullopt;
}

std::vector<SpeedOverLimit> speedsOverLimit(const ParameterSet& values, std::span<const Page> pages,
                                            BikeClass bikeClass) {
    std::vector<SpeedOverLimit> found;
    const auto limit = speedLimitKmh(bikeClass);
    // With no class set there is no limit, so the result is empty before any page is looked at.
    if (!limit) return found;
    for (Page page : pages) {
        const ParameterField* field = findField(page, kSpeedLimitKey);
        // A page without the field, or whose field is not a list driven by the display, is
        // skipped.
        if (!field || field->rule != WireRule::ListByDisplay) continue;
        const int position = values[*field].position;
        // Position 0 leaves the limit to the display; a position off the list is not sent.
        if (position < 1 || position >= static_cast<int>(field->items.size())) continue;
        // The km/h is the list position plus the field's offset: position 10 with offset 20 gives
        // 30 km/h, which is above the EU pedelec's 25 and is reported.
        const int kmh = position + field->listOffset;
        if (kmh > *limit) found.push_back({field, kmh, *limit});
    }
    return found;
}

std::string overLimitText(const SpeedOverLimit& over, BikeClass bikeClass) {
    std::string label(over.field->label);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return std::string(pageTitle(over.field->page)) + ": " + label + " " +
           std::to_string(over.kmh) + " km/h is above the " + std::to_string(over.limitKmh) +
           " km/h of the bike class (" + std::string(bikeClassOptionName(bikeClass)) + ")";
}

}  // namespace ambrel
