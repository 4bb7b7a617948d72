#pragma once

// What a service report holds, as plain data: the header the technician typed, the controller's
// identity and the line it was reached on, every page's values, the values before the service,
// and the torque samples. The window and ambrel-cli fill it; ReportHtml and ReportDocument turn
// it into HTML and pages.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "files/TorqueHistory.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"
#include "protocol/ValueMeaning.h"
#include "sensorcheck/SensorCheck.h"

namespace ambrel {

// What the technician types; any text, shown as typed (line breaks kept, never as markup).
struct ReportHeader {
    QString shopName;
    QString shopAddress;
    QString technician;
    QString reference;  // the job or the bike
    QString notes;
};

struct ServiceReport {
    ReportHeader header;
    QDateTime created;  // local time; shown with its offset from UTC
    QString program;    // "Ambrel 2.0.0"
    // None: the report is made without a controller (from a file, or a window not connected).
    std::optional<ControllerInfo> controller;
    QString port;             // the port's text, empty without a controller
    int speed = 0;            // bit/s, 0 without a controller
    std::vector<Page> pages;  // the program's pages, in order
    // What the controller holds (without a controller: what the report is made of), and where
    // these values come from, as a sentence.
    ParameterSet values;
    QString valuesSource;
    // What the window's pages show: differs from values in the fields changed but not written.
    ParameterSet shown;
    // The values before the service, and where they come from; none when nothing to compare with.
    std::optional<ParameterSet> before;
    QString beforeSource;
    TorqueHistory::Samples torque;  // oldest first; empty when the log holds none
    // The torque-sensor check's steps measured in this service, in step order; empty when none
    // was.
    std::vector<StepResult> sensorCheck;
};

// The fields whose value differs in meaning between before and values, in page order; empty
// without before.
std::vector<FieldDifference> changedFields(const ServiceReport& report);
// The fields the pages show otherwise than the controller holds them, in page order.
std::vector<FieldDifference> unwrittenFields(const ServiceReport& report);

// A field's value as the page shows it: an entry's text, a list's item, "(none)" for a list with
// nothing chosen.
QString shownValueText(const ParameterField& field, const FieldValue& value);
// The nominal voltage the identity's code stands for, as the window shows it: "48 V", "24-48 V".
QString nominalVoltageText(const ControllerInfo& info);
// The line at the top of every page: "ABCD M001, hardware V1.2, firmware V1.0.0.3", or what the
// report is made of without a controller.
QString identityLine(const ServiceReport& report);
// "2026-12-15 09:30:12 UTC+01:00".
QString timeWithOffset(const QDateTime& time);

}  // namespace ambrel
