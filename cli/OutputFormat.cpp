/*
 * Builds the text each command prints on standard output, as plain tab-separated lines or as JSON.
 * Each function returns one whole string. JSON arrays put a comma before every element after the
 * first and close with "]\n", so an empty list gives "[]\n" and an empty plain text. Controller
 * texts pass through asShown, and every JSON string passes through jsonString.
 */
#include "cli/OutputFormat.h"

#include <QString>
#include <array>
#include <string_view>

#include "protocol/ControllerInfoLabels.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/TorqueSampleFields.h"

namespace ambrel::cli {

namespace {

// JSON keys of the torque readings, in the order of kTorqueSampleFields.
constexpr std::array<std::string_view, 5> kTorqueSampleKeys{"speed_signal_acc",
                                                            "speed_signal_level", "level_high_time",
                                                            "level_low_time", "torque_voltage"};
// Keeps the key table as long as the sample-field table, so monitorJsonLine's index never runs
// past either.
static_assert(kTorqueSampleKeys.size() == std::size(kTorqueSampleFields));

// What diff shows for a value the file lacks.
constexpr char kMissingValue[] = "(missing)";

// Stripped from the nominal-voltage label for JSON, so "Nominal Voltage: 48V" is given as "48V".
constexpr std::string_view kNominalVoltagePrefix = "Nominal Voltage: ";

// The controller's texts as the window shows them: read as UTF-8, a byte that is none shown as
// the replacement character. This also keeps the JSON output valid UTF-8.
std::string asShown(const std::string& text) { return QString::fromStdString(text).toStdString(); }

// The value as the page shows it: an entry's text, a list's item text ("(none)" without one).
std::string shownValue(const ParameterField& field, const FieldValue& value) {
    // Entries and text-valued fields show their text even when it is empty. A list with no chosen
    // item (position below 0) shows "(none)".
    if (field.kind == FieldKind::Entry || field.valueIsText) return value.text;
    return value.position < 0 ? "(none)" : value.text;
}

std::string withoutPrefix(const std::string& text, std::string_view prefix) {
    // Text without the prefix is returned unchanged.
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

}  // namespace

std::string identityText(const ControllerInfo& info, bool json) {
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    if (!json)
        return asShown(labels.manufacturer) + "\n" + asShown(labels.model) + "\n" +
               asShown(labels.hardwareVersion) + "\n" + asShown(labels.firmwareVersion) + "\n" +
               labels.nominalVoltage + "\n" + labels.maxCurrent + "\n";
    // JSON takes the raw info texts rather than the labelled ones, and gives max_current as an
    // unquoted number.
    return "{\"manufacturer\":" + jsonString(asShown(info.manufacturer)) +
           ",\"model\":" + jsonString(asShown(info.model)) +
           ",\"hardware_version\":" + jsonString(asShown(info.hardwareVersion)) +
           ",\"firmware_version\":" + jsonString(asShown(info.firmwareVersion)) +
           ",\"nominal_voltage\":" +
           jsonString(withoutPrefix(labels.nominalVoltage, kNominalVoltagePrefix)) +
           ",\"max_current\":" + std::to_string(info.maxCurrent) + "}\n";
}

std::string portsText(const std::vector<PortLine>& ports, bool json) {
    std::string out = json ? "[" : "";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const PortLine& port = ports[i];
        if (json)
            out += std::string(i ? "," : "") + "{\"device\":" + jsonString(port.device) +
                   ",\"by_id\":" + jsonString(port.stableName) +
                   ",\"description\":" + jsonString(port.description) + "}";
        else
            out += port.device + "\t" + port.stableName + "\t" + port.description + "\n";
    }
    return json ? out + "]\n" : out;
}

std::string differencesText(const std::vector<FieldDifference>& differences, bool json) {
    std::string out = json ? "[" : "";
    for (std::size_t i = 0; i < differences.size(); ++i) {
        const FieldDifference& difference = differences[i];
        // Each difference must carry a non-null field.
        const ParameterField& field = *difference.field;
        const std::string controller = shownValue(field, difference.left);
        // A key the file lacks becomes null in JSON and "(missing)" in plain text.
        const std::optional<std::string> file =
            difference.rightMissing ? std::nullopt
                                    : std::optional(shownValue(field, difference.right));
        const std::string page(pageTitle(field.page));
        const std::string label = accessibleName(field);
        if (json)
            out += std::string(i ? "," : "") + "{\"page\":" + jsonString(page) +
                   ",\"label\":" + jsonString(label) +
                   ",\"key\":" + jsonString(std::string(field.key)) +
                   ",\"controller\":" + jsonString(controller) +
                   ",\"file\":" + (file ? jsonString(*file) : "null") +
                   ",\"unit\":" + jsonString(std::string(field.unitWords)) + "}";
        else
            out += page + "\t" + label + "\t" + valueWithUnit(field, controller) + "\t" +
                   (file ? valueWithUnit(field, *file) : kMissingValue) + "\n";
    }
    return json ? out + "]\n" : out;
}

std::string monitorJsonLine(const std::string& isoTime, const TorqueSample& sample) {
    std::string line = "{\"time\":" + jsonString(isoTime);
    // Each sample field entry holds a pointer to a TorqueSample member. sample.* reads that member
    // and prints it as a number under the key at the same index.
    for (std::size_t i = 0; i < std::size(kTorqueSampleFields); ++i)
        line += ",\"" + std::string(kTorqueSampleKeys[i]) +
                "\":" + std::to_string(sample.*kTorqueSampleFields[i].value);
    return line + "}\n";
}

}  // namespace ambrel::cli
