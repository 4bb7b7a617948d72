#pragma once

// The history's records as JSON objects: what waits in the local store for a server, and what
// `ambrel-cli history --json` prints. Names are fixed; they never change with the language.

#include <QJsonObject>

#include "history/HistoryRecords.h"

namespace ambrel::history {

QJsonObject toJson(const BikeIdentity& identity);
QJsonObject toJson(const VisitStart& visit);
QJsonObject toJson(const Event& event);
QJsonObject toJson(const VisitSummary& visit);
QJsonObject toJson(const VisitDetail& detail);
QJsonObject toJson(const BikeSummary& bike);

BikeIdentity identityFromJson(const QJsonObject& object);
VisitStart visitStartFromJson(const QJsonObject& object);
Event eventFromJson(const QJsonObject& object);

}  // namespace ambrel::history
