/*
 * Turns the history's records into QJsonObject trees, and reads the stored kinds back. A visit's
 * start, its identity and its events go both ways, while summaries, a visit with its events and a
 * bike summary are only written. Nested records reuse the same helpers, so an identity is written
 * the same way inside a visit start, a summary and a bike summary. Writers leave out empty or
 * unused members of an event, and readers fill anything missing with empty text, zero, false or an
 * invalid time, so a reader copes with the gaps the writers leave.
 */
#include "history/RecordJson.h"

#include <QJsonArray>

namespace ambrel::history {

namespace {

// Re-expresses the time at its own offset from UTC, which keeps the instant, and writes ISO 8601
// text with milliseconds; timeFrom reads that same format.
QString timeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// A missing or unparsable value gives empty text and so an invalid QDateTime, which the caller
// gets as the time rather than as an error.
QDateTime timeFrom(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// "before" is written only for a write event's fields, since reads carry no prior value;
// "readBack" is written only when one was made, so its absence and an empty read-back stay
// distinct.
QJsonObject toJson(const FieldRecord& field, bool write) {
    QJsonObject object{{QStringLiteral("page"), field.page},
                       {QStringLiteral("key"), field.key},
                       {QStringLiteral("value"), field.value}};
    if (write) object.insert(QStringLiteral("before"), field.before);
    if (field.readBack) object.insert(QStringLiteral("readBack"), *field.readBack);
    return object;
}

}  // namespace

QJsonObject toJson(const BikeIdentity& identity) {
    return {{QStringLiteral("manufacturer"), identity.manufacturer},
            {QStringLiteral("model"), identity.model},
            {QStringLiteral("hardware"), identity.hardware},
            {QStringLiteral("firmware"), identity.firmware},
            {QStringLiteral("voltage"), identity.voltage},
            {QStringLiteral("maxCurrent"), identity.maxCurrent}};
}

BikeIdentity identityFromJson(const QJsonObject& object) {
    return {object.value(QStringLiteral("manufacturer")).toString(),
            object.value(QStringLiteral("model")).toString(),
            object.value(QStringLiteral("hardware")).toString(),
            object.value(QStringLiteral("firmware")).toString(),
            object.value(QStringLiteral("voltage")).toString(),
            object.value(QStringLiteral("maxCurrent")).toString()};
}

QJsonObject toJson(const VisitStart& visit) {
    return {{QStringLiteral("uid"), visit.uid},
            {QStringLiteral("reference"), visit.reference},
            {QStringLiteral("identity"), toJson(visit.identity)},
            {QStringLiteral("start"), timeText(visit.start)},
            {QStringLiteral("host"), visit.host},
            {QStringLiteral("technician"), visit.technician},
            {QStringLiteral("port"), visit.port},
            {QStringLiteral("speed"), visit.speed},
            {QStringLiteral("program"), visit.program},
            {QStringLiteral("imported"), visit.imported}};
}

VisitStart visitStartFromJson(const QJsonObject& object) {
    VisitStart visit;
    visit.uid = object.value(QStringLiteral("uid")).toString();
    visit.reference = object.value(QStringLiteral("reference")).toString();
    visit.identity = identityFromJson(object.value(QStringLiteral("identity")).toObject());
    visit.start = timeFrom(object.value(QStringLiteral("start")));
    visit.host = object.value(QStringLiteral("host")).toString();
    visit.technician = object.value(QStringLiteral("technician")).toString();
    visit.port = object.value(QStringLiteral("port")).toString();
    visit.speed = object.value(QStringLiteral("speed")).toInt();
    visit.program = object.value(QStringLiteral("program")).toString();
    visit.imported = object.value(QStringLiteral("imported")).toBool();
    return visit;
}

// Only non-empty text members are written, the four torque statistics only for a torque recording,
// and "fields" only when there are any, which keeps each event to the keys its kind uses.
QJsonObject toJson(const Event& event) {
    QJsonObject object{{QStringLiteral("sequence"), event.sequence},
                       {QStringLiteral("kind"), eventKindName(event.kind)},
                       {QStringLiteral("at"), timeText(event.at)}};
    const auto put = [&](const char* name, const QString& text) {
        if (!text.isEmpty()) object.insert(QLatin1String(name), text);
    };
    put("what", event.what);
    put("answer", event.answer);
    put("file", event.file);
    put("sha256", event.sha256);
    put("text", event.text);
    if (event.kind == EventKind::TorqueRecording) {
        object.insert(QStringLiteral("spanSeconds"), event.spanSeconds);
        object.insert(QStringLiteral("minimum"), event.minimum);
        object.insert(QStringLiteral("maximum"), event.maximum);
        object.insert(QStringLiteral("mean"), event.mean);
    }
    if (!event.fields.isEmpty()) {
        QJsonArray fields;
        for (const FieldRecord& field : event.fields)
            fields.append(toJson(field, event.kind == EventKind::Write));
        object.insert(QStringLiteral("fields"), fields);
    }
    return object;
}

Event eventFromJson(const QJsonObject& object) {
    Event event;
    event.sequence = object.value(QStringLiteral("sequence")).toInt();
    // A kind name this program does not know is read as a note rather than rejected, so the event
    // still loads.
    event.kind = eventKindFromName(object.value(QStringLiteral("kind")).toString())
                     .value_or(EventKind::Note);
    event.at = timeFrom(object.value(QStringLiteral("at")));
    event.what = object.value(QStringLiteral("what")).toString();
    event.answer = object.value(QStringLiteral("answer")).toString();
    event.file = object.value(QStringLiteral("file")).toString();
    event.sha256 = object.value(QStringLiteral("sha256")).toString();
    event.text = object.value(QStringLiteral("text")).toString();
    // Absent statistics read as 0, as they do for every event kind other than a torque recording.
    event.spanSeconds = object.value(QStringLiteral("spanSeconds")).toDouble();
    event.minimum = object.value(QStringLiteral("minimum")).toDouble();
    event.maximum = object.value(QStringLiteral("maximum")).toDouble();
    event.mean = object.value(QStringLiteral("mean")).toDouble();
    for (const QJsonValue& value : object.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject field = value.toObject();
        // A missing "before" becomes empty text; readBack starts empty and is set only when the
        // key is present, matching what toJson(FieldRecord) writes.
        FieldRecord record{field.value(QStringLiteral("page")).toString(),
                           field.value(QStringLiteral("key")).toString(),
                           field.value(QStringLiteral("value")).toString(),
                           field.value(QStringLiteral("before")).toString(), std::nullopt};
        if (field.contains(QStringLiteral("readBack")))
            record.readBack = field.value(QStringLiteral("readBack")).toString();
        event.fields << record;
    }
    return event;
}

QJsonObject toJson(const VisitSummary& visit) {
    QJsonObject object{{QStringLiteral("id"), visit.id},
                       {QStringLiteral("uid"), visit.uid},
                       {QStringLiteral("reference"), visit.reference},
                       {QStringLiteral("identity"), toJson(visit.identity)},
                       {QStringLiteral("start"), timeText(visit.start)},
                       {QStringLiteral("host"), visit.host},
                       {QStringLiteral("technician"), visit.technician},
                       {QStringLiteral("port"), visit.port},
                       {QStringLiteral("speed"), visit.speed},
                       {QStringLiteral("program"), visit.program},
                       {QStringLiteral("imported"), visit.imported},
                       {QStringLiteral("reads"), visit.reads},
                       {QStringLiteral("writes"), visit.writes}};
    // An open visit has no end; the key is still written, as JSON null, so readers always find it.
    object.insert(QStringLiteral("end"),
                  visit.end ? QJsonValue(timeText(*visit.end)) : QJsonValue());
    return object;
}

QJsonObject toJson(const VisitDetail& detail) {
    // The detail is its summary's object with an "events" array added, in the order the list holds
    // the events.
    QJsonObject object = toJson(detail.visit);
    QJsonArray events;
    for (const Event& event : detail.events) events.append(toJson(event));
    object.insert(QStringLiteral("events"), events);
    return object;
}

// "last" goes through whichever toJson overload matches that member's type.
QJsonObject toJson(const BikeSummary& bike) {
    return {{QStringLiteral("reference"), bike.reference},
            {QStringLiteral("identity"), toJson(bike.identity)},
            {QStringLiteral("visits"), bike.visits},
            {QStringLiteral("last"), toJson(bike.last)}};
}

}  // namespace ambrel::history
