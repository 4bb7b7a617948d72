#pragma once

// What a window sees of the controller during one connection, turned into the visit's records in
// order: the identity at the start, every page read (a Read Flash as one read of every page), every
// write with the values before (as the controller last reported them in this visit), after (as
// sent) and the controller's answer, reports, torque recordings and notes. Only what the controller
// reported or accepted is recorded as its value; a refused write is recorded as refused. The
// records go to a sink, which keeps them (HistoryRecorder, on whatever thread it runs).

#include <QDateTime>
#include <QString>
#include <bitset>
#include <span>
#include <vector>

#include "history/HistoryRecords.h"
#include "protocol/BlockCodec.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel::history {

class VisitSink {
public:
    virtual ~VisitSink() = default;
    virtual void startVisit(const VisitStart& visit) = 0;
    virtual void addEvent(const QString& visitUid, const Event& event) = 0;
    virtual void endVisit(const QString& visitUid, const QDateTime& end) = 0;
    virtual void setReference(const QString& visitUid, const QString& reference) = 0;
};

class VisitLog {
public:
    explicit VisitLog(VisitSink& sink) : m_sink(sink) {}

    // A controller identified itself: a visit begins (one still open ends first). The uid and the
    // start are made here when the caller leaves them empty. Returns the visit's uid.
    QString begin(VisitStart visit);
    bool active() const { return !m_uid.isEmpty(); }
    const QString& visitUid() const { return m_uid; }
    // The bike's reference typed while the visit runs.
    void setReference(const QString& reference);

    // A page's read answer as the controller sent it; inside a Read Flash the pages are kept
    // until readFlashCompleted() and recorded as one read.
    void pageRead(const FieldUpdates& values, bool inReadFlash);
    void readFlashCompleted();

    // A write of these pages went out, with the values shown (as sent).
    void writeSent(std::span<const Page> pages, const ParameterSet& shown);
    // The controller accepted the write of these values (one page's).
    void writeAccepted(const FieldUpdates& values);
    // The controller refused the write of the page at this field (its label).
    void writeRefused(Page page, const QString& field);
    // The writes still awaiting an answer got none (another command, Close).
    void writesUnanswered();
    // An entry check stopped the write before anything went out: nothing to record.
    void writeNotSent() { m_pendingWrites.clear(); }
    bool writePending() const { return !m_pendingWrites.empty(); }

    void reportMade(const QString& file, const QString& sha256);
    void torqueRecorded(const QString& file, double spanSeconds, double minimum, double maximum,
                        double mean);
    void note(const QString& text);

    // Close, or the port gone: the visit ends (writes without answer recorded as such).
    void end(const QDateTime& at = QDateTime::currentDateTime());

    // The number of events recorded in this visit so far.
    int events() const { return m_sequence; }

private:
    struct PendingWrite {
        Page page;
        ParameterSet sent;
    };
    Event nextEvent(EventKind kind);
    void record(Event event);
    QList<FieldRecord> writeFields(Page page, const ParameterSet& after) const;
    void remember(const FieldUpdates& values);
    void recordWrite(const PendingWrite& write, const QString& answer);
    void recordFlashRead(const QString& what);

    VisitSink& m_sink;
    QString m_uid;
    int m_sequence = 0;
    ParameterSet m_known;
    std::bitset<kParameterCount> m_isKnown;
    FieldUpdates m_flashRead;
    std::vector<PendingWrite> m_pendingWrites;
};

// "Limited Current" for the field of (page title, key); the key itself for one this program does
// not know.
QString fieldLabel(const QString& page, const QString& key);
QString pageName(Page page);
// The identity as the "Controller Info" labels show it ("48V", "20A").
BikeIdentity identityOf(const ControllerInfo& info);

}  // namespace ambrel::history
