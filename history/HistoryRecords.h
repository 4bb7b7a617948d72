#pragma once

// What the service history holds, as plain values: a bike by the reference the technician typed,
// its visits (one connection, Connect to Close) and, inside a visit, its events in order. Values
// are kept by page title and field key ("Basic", "LC"), never by label, so that a later catalogue
// changes nothing stored.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace ambrel::history {

// The identity the controller reported at one visit.
struct BikeIdentity {
    QString manufacturer;
    QString model;
    QString hardware;
    QString firmware;
    QString voltage;     // nominal voltage as reported
    QString maxCurrent;  // maximum current as reported

    bool operator==(const BikeIdentity&) const = default;
};

struct VisitStart {
    QString uid;        // made by the recording program; a visit sent twice is stored once
    QString reference;  // the bike's; empty: kept under the identity until given one
    BikeIdentity identity;
    QDateTime start;  // with its offset from UTC
    QString host;
    QString technician;
    QString port;
    int speed = 0;
    QString program;        // "Ambrel", "Ambrel-legacy", "ambrel-cli"
    bool imported = false;  // made from a backup file, not from a connection
};

enum class EventKind { Read, Write, Report, TorqueRecording, Note };

// A field of a read (value) or of a write (before as last read, after as sent, and the value
// read back where a read-back was made).
struct FieldRecord {
    QString page;
    QString key;
    QString value;   // read: what the controller reported; write: what was sent
    QString before;  // write only
    std::optional<QString> readBack;

    bool operator==(const FieldRecord&) const = default;
};

struct Event {
    int sequence = 0;  // the event's place in its visit, from 1, set by the recording program
    EventKind kind = EventKind::Note;
    QDateTime at;
    // Read: what was read ("Read Flash" or a page's title); Write: the page written.
    QString what;
    // Write: "accepted", "refused FIELD" or "no answer".
    QString answer;
    QList<FieldRecord> fields;
    // Report and torque recording: the file; report: its SHA-256 in hexadecimal.
    QString file;
    QString sha256;
    // Torque recording: span in seconds, and the torque's minimum, maximum and mean.
    double spanSeconds = 0;
    double minimum = 0;
    double maximum = 0;
    double mean = 0;
    QString text;  // a note

    bool operator==(const Event&) const = default;
};

// One row of a list of visits.
struct VisitSummary {
    qint64 id = 0;
    QString uid;
    QString reference;
    BikeIdentity identity;
    QDateTime start;
    std::optional<QDateTime> end;
    QString host;
    QString technician;
    QString port;
    int speed = 0;
    QString program;
    bool imported = false;
    int reads = 0;
    int writes = 0;
};

struct VisitDetail {
    VisitSummary visit;
    QList<Event> events;  // in order
};

// One row of the list of bikes: the reference (empty for visits kept under the identity alone,
// one row per manufacturer and model) with its last visit.
struct BikeSummary {
    QString reference;
    BikeIdentity identity;  // as seen at the last visit
    int visits = 0;
    VisitSummary last;
};

QString eventKindName(EventKind kind);  // "read", "write", "report", "torque", "note"
std::optional<EventKind> eventKindFromName(const QString& name);

}  // namespace ambrel::history
