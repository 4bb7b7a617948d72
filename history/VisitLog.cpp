/*
 * Turns a connection's events into numbered history events sent to a VisitSink. begin opens a
 * visit and sets the uid that every later call passes to the sink; calls while no visit is open
 * are dropped. Read and accepted values are remembered per field, with a bit per field marking
 * which were seen in this visit, to give later writes their "before". Writes stay pending from
 * writeSent until they are accepted, refused or left unanswered. A Read Flash's pages are gathered
 * and recorded as one read, and end flushes both before closing the visit.
 */
#include "history/VisitLog.h"

#include <QUuid>
#include <algorithm>

#include "protocol/ControllerInfoLabels.h"

namespace ambrel::history {

namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr Page kPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

}  // namespace

QString pageName(Page page) { return qText(pageTitle(page)); }

// Searches the four known pages by title and returns the field's display name, or else the key
// unchanged.
QString fieldLabel(const QString& page, const QString& key) {
    for (Page known : kPages) {
        if (pageName(known) != page) continue;
        if (const ParameterField* field = findField(known, key.toStdString()))
            return qText(field->name);
    }
    return key;
}

BikeIdentity identityOf(const ControllerInfo& info) {
    // "Nominal Voltage: 48V" -> "48V".
    const auto labelValue = [](const std::string& label) {
        const QString text = QString::fromStdString(label);
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        return (colon < 0 ? text : text.mid(colon + 1)).trimmed();
    };
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    return {QString::fromStdString(info.manufacturer),
            QString::fromStdString(info.model),
            QString::fromStdString(info.hardwareVersion),
            QString::fromStdString(info.firmwareVersion),
            labelValue(labels.nominalVoltage),
            labelValue(labels.maxCurrent)};
}

QString VisitLog::begin(VisitStart visit) {
    // The open visit is ended first, so its pending writes and unfinished Read Flash go under its
    // own uid; then the per-visit state is reset, so the first event gets sequence 1.
    if (active()) end();
    if (visit.uid.isEmpty()) visit.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!visit.start.isValid()) visit.start = QDateTime::currentDateTime();
    m_uid = visit.uid;
    m_sequence = 0;
    // Only the bits are cleared; old values in m_known are never used without their bit set.
    m_isKnown.reset();
    m_flashRead.clear();
    m_pendingWrites.clear();
    m_sink.startVisit(visit);
    return m_uid;
}

void VisitLog::setReference(const QString& reference) {
    if (active()) m_sink.setReference(m_uid, reference);
}

Event VisitLog::nextEvent(EventKind kind) {
    Event event;
    event.kind = kind;
    event.at = QDateTime::currentDateTime();
    return event;
}

void VisitLog::record(Event event) {
    if (!active()) return;
    // Numbers run 1, 2, 3 within a visit; a dropped event uses no number.
    event.sequence = ++m_sequence;
    m_sink.addEvent(m_uid, event);
}

void VisitLog::remember(const FieldUpdates& values) {
    for (const auto& [field, value] : values) {
        m_known[*field] = value;
        m_isKnown.set(fieldIndex(*field));
    }
}

void VisitLog::pageRead(const FieldUpdates& values, bool inReadFlash) {
    if (!active() || values.empty()) return;
    // Values are remembered even inside a Read Flash, so a write made before the flash completes
    // still gets its before values.
    remember(values);
    if (inReadFlash) {
        m_flashRead.insert(m_flashRead.end(), values.begin(), values.end());
        return;
    }
    Event event = nextEvent(EventKind::Read);
    event.what = pageName(values.front().first->page);
    for (const auto& [field, value] : values)
        event.fields << FieldRecord{pageName(field->page),
                                    qText(field->key),
                                    QString::fromStdString(value.text),
                                    {},
                                    std::nullopt};
    record(event);
}

void VisitLog::readFlashCompleted() { recordFlashRead(QStringLiteral("Read Flash")); }

void VisitLog::recordFlashRead(const QString& what) {
    if (!active() || m_flashRead.empty()) return;
    Event event = nextEvent(EventKind::Read);
    event.what = what;
    for (const auto& [field, value] : m_flashRead)
        event.fields << FieldRecord{pageName(field->page),
                                    qText(field->key),
                                    QString::fromStdString(value.text),
                                    {},
                                    std::nullopt};
    m_flashRead.clear();
    record(event);
}

void VisitLog::writeSent(std::span<const Page> pages, const ParameterSet& shown) {
    if (!active()) return;
    writesUnanswered();
    // Any earlier unanswered write is recorded as such first; then each page gets its own pending
    // entry with a copy of all the values shown.
    for (Page page : pages) m_pendingWrites.push_back({page, shown});
}

QList<FieldRecord> VisitLog::writeFields(Page page, const ParameterSet& after) const {
    QList<FieldRecord> fields;
    for (const ParameterField& field : pageFields(page)) {
        FieldRecord record{pageName(page),
                           qText(field.key),
                           QString::fromStdString(after[field].text),
                           {},
                           std::nullopt};
        // Fields not read or accepted in this visit keep an empty "before".
        if (m_isKnown.test(fieldIndex(field)))
            record.before = QString::fromStdString(m_known[field].text);
        fields << record;
    }
    return fields;
}

void VisitLog::recordWrite(const PendingWrite& write, const QString& answer) {
    Event event = nextEvent(EventKind::Write);
    event.what = pageName(write.page);
    event.answer = answer;
    event.fields = writeFields(write.page, write.sent);
    record(event);
}

void VisitLog::writeAccepted(const FieldUpdates& values) {
    if (!active() || values.empty()) return;
    const Page page = values.front().first->page;
    ParameterSet after;
    // The first pending write of the same page supplies the sent values; without one, only the
    // accepted fields are set on a fresh set.
    const auto pending = std::find_if(m_pendingWrites.begin(), m_pendingWrites.end(),
                                      [page](const PendingWrite& w) { return w.page == page; });
    if (pending != m_pendingWrites.end()) {
        after = pending->sent;
        m_pendingWrites.erase(pending);
    }
    // What the controller accepted is what it holds: the accepted values are the "after".
    for (const auto& [field, value] : values) after[*field] = value;
    // Recording before remembering matters, because the write's "before" must come from the values
    // known prior to this answer.
    recordWrite({page, after}, QStringLiteral("accepted"));
    remember(values);
}

void VisitLog::writeRefused(Page page, const QString& field) {
    if (!active()) return;
    const auto pending = std::find_if(m_pendingWrites.begin(), m_pendingWrites.end(),
                                      [page](const PendingWrite& w) { return w.page == page; });
    // A refusal for a page with no pending write records nothing.
    if (pending == m_pendingWrites.end()) return;
    const PendingWrite write = *pending;
    m_pendingWrites.erase(pending);
    recordWrite(write, QStringLiteral("refused ") + field);
    // The rest of a Write Flash chain never went out.
    m_pendingWrites.clear();
}

void VisitLog::writesUnanswered() {
    if (m_pendingWrites.empty()) return;
    // A Write Flash sends its pages one after the other: only the first unanswered one went out.
    const PendingWrite write = m_pendingWrites.front();
    m_pendingWrites.clear();
    recordWrite(write, QStringLiteral("no answer"));
}

void VisitLog::reportMade(const QString& file, const QString& sha256) {
    Event event = nextEvent(EventKind::Report);
    event.file = file;
    event.sha256 = sha256;
    record(event);
}

void VisitLog::torqueRecorded(const QString& file, double spanSeconds, double minimum,
                              double maximum, double mean) {
    Event event = nextEvent(EventKind::TorqueRecording);
    event.file = file;
    event.spanSeconds = spanSeconds;
    event.minimum = minimum;
    event.maximum = maximum;
    event.mean = mean;
    record(event);
}

void VisitLog::note(const QString& text) {
    Event event = nextEvent(EventKind::Note);
    event.text = text;
    record(event);
}

void VisitLog::end(const QDateTime& at) {
    if (!active()) return;
    // Pending writes and the unfinished flash read are recorded before endVisit, so they are the
    // visit's last events.
    writesUnanswered();
    recordFlashRead(QStringLiteral("Read Flash (not finished)"));
    m_sink.endVisit(m_uid, at);
    m_uid.clear();
}

}  // namespace ambrel::history
