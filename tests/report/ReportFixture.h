#pragma once

// A service report with a value of its own in every field, so that a test can tell each field's
// row apart, and a torque log.

#include <QTimeZone>
#include <string>

#include "report/ServiceReport.h"

namespace ambrel::test {

// Entries hold 100 + the field's index; lists their last item.
inline ParameterSet distinctValues() {
    ParameterSet values;
    for (const ParameterField& field : parameterMap()) {
        FieldValue& value = values[field];
        if (field.kind == FieldKind::Entry || field.items.empty()) {
            value = {std::to_string(100 + fieldIndex(field)), -1};
        } else {
            const int last = static_cast<int>(field.items.size()) - 1;
            value = {std::string(field.items[static_cast<std::size_t>(last)]), last};
        }
    }
    return values;
}

inline ServiceReport sampleReport(int torqueSamples = 0) {
    ServiceReport report;
    report.header = {"Velo & Co", "Main Street 1\n1000 Town", "Kim", "Bike 12", "Chain oiled"};
    report.created = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 12), Qt::OffsetFromUTC, 3600);
    report.program = QStringLiteral("Ambrel 2.0.0");
    report.controller = ControllerInfo{"ABCD", "M001", "1.2", "1.0.0.3", 2, 25};
    report.port = QStringLiteral("/dev/ttyUSB0");
    report.speed = 9600;
    report.pages = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};
    report.values = distinctValues();
    report.valuesSource = QStringLiteral("Read from the controller.");
    report.shown = report.values;
    const QDateTime start(QDate(2026, 12, 15), QTime(9, 0), Qt::OffsetFromUTC, 3600);
    for (int i = 0; i < torqueSamples; ++i)
        report.torque.push_back({start.addMSecs(500LL * i), {i % 7, i % 2, 10 + i % 5, 20, i}});
    return report;
}

}  // namespace ambrel::test
