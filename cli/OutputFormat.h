#pragma once

// How ambrel-cli prints its data on standard output: plain lines, or JSON with --json.

#include <string>
#include <vector>

#include "BlockCodec.h"
#include "ControllerResponses.h"
#include "ParameterMap.h"

namespace ambrel::cli {

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

// identify: the "Controller Info" panel's texts, one a line; or one JSON object.
std::string identityText(const ControllerInfo& info, bool json);

struct PortLine {
    std::string device;
    std::string stableName;
    std::string description;
};
// ports: device, stable name and description separated by tabs, one port a line; or a JSON array.
std::string portsText(const std::vector<PortLine>& ports, bool json);

// One field whose value differs between the controller and a file.
struct FieldDifference {
    const ParameterField* field;
    std::string controller;  // the value as the page shows it
    std::string file;
};
// diff: page, label, controller's value and file's value separated by tabs, one field a line; or
// a JSON array.
std::string differencesText(const std::vector<FieldDifference>& differences, bool json);

// monitor: the CSV header (time and the "About Tq" labels as the group shows them), and one sample
// a line with its ISO 8601 time; with JSON no header and one object a line.
std::string monitorHeader();
std::string monitorLine(const std::string& isoTime, const TorqueSample& sample, bool json);

}  // namespace ambrel::cli
