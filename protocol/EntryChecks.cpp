#include "EntryChecks.h"

#include <span>
#include <string_view>

#include "BlockCodec.h"

namespace ambrel {

namespace {

// The entry's text as a signed 32-bit integer within inclusive bounds. The upper bound is
// compared first; both failures show the same message.
struct EntryCheck {
    Page page;
    std::string_view key;
    std::optional<int> lowest;   // none: no lower bound
    std::optional<int> highest;  // none: the connected controller's maximum current
    std::string_view message;
};

constexpr EntryCheck kLimitedCurrent{Page::Basic, "LC", std::nullopt, std::nullopt,
                                     "The Limited Current is out of range,Please input again."};
constexpr EntryCheck kSpdMeterSignal{Page::Basic, "SMS", 1, 36,
                                     "The SpdMeter Signal is out of range,Please input again."};
constexpr EntryCheck kPedalStartCurrent{Page::PedalAssist, "SC", 1, 100,
                                        "The Start Current is out of range,Please input again."};
constexpr EntryCheck kStartupDegree{Page::PedalAssist, "SDN", 1, 20,
                                    "The Startup Dgree is out of range,Please input again."};
constexpr EntryCheck kTimeOfStop{Page::PedalAssist, "TS", 0, 255,
                                 "The Time of stop is out of range,Please input again."};
constexpr EntryCheck kCurrentDecay{Page::PedalAssist, "CD", 1, 8,
                                   "The Current Decay is out of range,Please input again."};
constexpr EntryCheck kStopDecay{Page::PedalAssist, "SD", 0, 255,
                                "The Stop Decay is out of range,Please input again."};
constexpr EntryCheck kKeepCurrent{Page::PedalAssist, "KC", 1, 100,
                                  "The Keep Current is out of range,Please input again."};
constexpr EntryCheck kStartVoltage{Page::ThrottleHandle, "SV", 0, 50,
                                   "The Start Voltage is out of range,Please input again."};
constexpr EntryCheck kEndVoltage{Page::ThrottleHandle, "EV", 0, 50,
                                 "The End Voltage is out of range,Please input again."};
constexpr EntryCheck kThrottleStartCurrent{Page::ThrottleHandle, "SC", 1, 100,
                                           "The Start Current is out of range,Please input again."};
constexpr EntryCheck kBaseVoltage{Page::Torque, "BV", 0, 5000,
                                  "The BaseVoltage of  is out of range,Please input again."};
constexpr EntryCheck kErrorVoltageMin{
    Page::Torque, "EV0", 0, 5000, "The ErrorVoltage of Min is out of range,Please input again."};

constexpr EntryCheck kBasicChecks[] = {kLimitedCurrent, kSpdMeterSignal};
constexpr EntryCheck kPedalAssistChecks[] = {kPedalStartCurrent, kStartupDegree, kTimeOfStop,
                                             kCurrentDecay,      kStopDecay,     kKeepCurrent};
constexpr EntryCheck kThrottleHandleChecks[] = {kStartVoltage, kEndVoltage, kThrottleStartCurrent};
constexpr EntryCheck kTorqueChecks[] = {kBaseVoltage, kErrorVoltageMin};
// Nothing on the Torque page, and Keep Current after the Throttle Handle checks.
constexpr EntryCheck kWriteFlashChecks[] = {
    kLimitedCurrent, kSpdMeterSignal,       kPedalStartCurrent, kStartupDegree,
    kTimeOfStop,     kCurrentDecay,         kStopDecay,         kStartVoltage,
    kEndVoltage,     kThrottleStartCurrent, kKeepCurrent};

std::span<const EntryCheck> checksOf(EntryCheckList list) {
    switch (list) {
        case EntryCheckList::Basic:
            return kBasicChecks;
        case EntryCheckList::PedalAssist:
            return kPedalAssistChecks;
        case EntryCheckList::ThrottleHandle:
            return kThrottleHandleChecks;
        case EntryCheckList::Torque:
            return kTorqueChecks;
        case EntryCheckList::WriteFlash:
            break;
    }
    return kWriteFlashChecks;
}

std::optional<EntryCheckFailure> runCheck(const EntryCheck& check, const ParameterSet& values,
                                          int maxCurrent) {
    const ParameterField* field = findField(check.page, check.key);
    const int highest = check.highest.value_or(maxCurrent);
    const std::string& text = values[*field].text;
    const std::optional<int> value = toInt32(text);
    if (!value)
        return EntryCheckFailure{EntryCheckFailure::Kind::NotAnInteger, notAnIntegerMessage(text),
                                 field, check.lowest, highest};
    if (*value > highest || (check.lowest && *value < *check.lowest))
        return EntryCheckFailure{EntryCheckFailure::Kind::OutOfRange, std::string(check.message),
                                 field, check.lowest, highest};
    return std::nullopt;
}

}  // namespace

std::optional<EntryCheckFailure> checkEntries(EntryCheckList list, const ParameterSet& values,
                                              int maxCurrent) {
    for (const EntryCheck& check : checksOf(list))
        if (auto failure = runCheck(check, values, maxCurrent)) return failure;
    return std::nullopt;
}

std::vector<EntryCheckFailure> entryCheckFailures(EntryCheckList list, const ParameterSet& values,
                                                  int maxCurrent) {
    std::vector<EntryCheckFailure> failures;
    for (const EntryCheck& check : checksOf(list))
        if (auto failure = runCheck(check, values, maxCurrent)) failures.push_back(*failure);
    return failures;
}

EntryCheckList entryCheckListFor(Page page) {
    switch (page) {
        case Page::Basic:
            return EntryCheckList::Basic;
        case Page::PedalAssist:
            return EntryCheckList::PedalAssist;
        case Page::ThrottleHandle:
            return EntryCheckList::ThrottleHandle;
        case Page::Torque:
            break;
    }
    return EntryCheckList::Torque;
}

}  // namespace ambrel
