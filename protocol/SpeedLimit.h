#pragma once

// The speed limit the law gives a class of bike, and the "Speed Limited: " values a write would
// send above it. With no class set nothing is above any limit; "By Display's Command" never is.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

enum class BikeClass { NotSet, EuPedelec, SPedelec, UsClass1, UsClass2, UsClass3 };

inline constexpr BikeClass kBikeClasses[] = {BikeClass::NotSet,   BikeClass::EuPedelec,
                                             BikeClass::SPedelec, BikeClass::UsClass1,
                                             BikeClass::UsClass2, BikeClass::UsClass3};

// km/h: 25 (EU pedelec), 45 (S-pedelec), 32 (US classes 1 and 2: 20 mph), 45 (US class 3:
// 28 mph); nullopt when not set.
std::optional<int> speedLimitKmh(BikeClass bikeClass);
// "eu-pedelec", "s-pedelec", "us-class-1", "us-class-2", "us-class-3", "none": options and
// settings.
std::string_view bikeClassOptionName(BikeClass bikeClass);
std::optional<BikeClass> bikeClassFromOptionName(std::string_view name);

// A "Speed Limited: " value a write would send above the class's limit.
struct SpeedOverLimit {
    const ParameterField* field;
    int kmh;
    int limitKmh;
};

// The fields of these pages whose value goes out above the limit, in page order; empty with no
// class set. A value the write would refuse anyway (nothing selected) is none of them.
std::vector<SpeedOverLimit> speedsOverLimit(const ParameterSet& values, std::span<const Page> pages,
                                            BikeClass bikeClass);

// "Pedal Assist: Speed Limited: 30 km/h is above the 25 km/h of the bike class (eu-pedelec)".
std::string overLimitText(const SpeedOverLimit& over, BikeClass bikeClass);

}  // namespace ambrel
