#pragma once

// What the History window says of a visit: the lines of its events in plain words, and the values
// the controller held when it ended.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>

#include "history/HistoryRecords.h"

namespace ambrel {

// (page title, key) -> value
using VisitValues = QMap<std::pair<QString, QString>, QString>;

// The values the controller reported or accepted in the visit, the last one of each field.
VisitValues valuesAtEnd(const history::VisitDetail& visit);

// "Read Flash: 102 values", "Write Basic: accepted", "Report bike.pdf"…
QString eventHeadline(const history::Event& event);
// The fields a write changed: "Limited Current 20 A → 22 A, written and verified".
QStringList changeLines(const history::Event& event);
// A value with its unit: "22 A".
QString valueWithUnit(const QString& page, const QString& key, const QString& value);

}  // namespace ambrel
