#pragma once

// How ambrel-cli prints its data on standard output: plain lines, or JSON with --json.

#include <optional>
#include <string>
#include <vector>

#include "cli/JsonText.h"
#include "protocol/BlockCodec.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterMap.h"
#include "protocol/ValueMeaning.h"

namespace ambrel::cli {

// identify: the "Controller Info" panel's texts, one a line; or one JSON object.
std::string identityText(const ControllerInfo& info, bool json);

struct PortLine {
    std::string device;
    std::string stableName;
    std::string description;
};
// ports: device, stable name and description separated by tabs, one port a line; or a JSON array.
std::string portsText(const std::vector<PortLine>& ports, bool json);

// diff: page, label, controller's value (left) and file's value (right; "(missing)" for a key the
// file lacks) separated by tabs, one field a line, each as the page shows it with its unit
// ("20 A"); or a JSON array, where a missing value is null, the values are without unit and "unit"
// has the unit in words.
std::string differencesText(const std::vector<FieldDifference>& differences, bool json);

// monitor with JSON: one object a sample, with its ISO 8601 time. (The CSV lines are the torque
// recorder's, files/TorqueCsvRecorder.)
std::string monitorJsonLine(const std::string& isoTime, const TorqueSample& sample);

}  // namespace ambrel::cli
