/*
 * Opens the service history for reading and records one visit for each command through a
 * HistoryRecorder. openHistory finds the configured location, opens the store, and imports the
 * default backups folder before handing the store back. VisitRecording::begin creates the recorder
 * and starts a visit under a new uid. read, write, note and report each build an event and pass it
 * to add, which numbers and time-stamps it. The destructor ends the visit. Every history status
 * goes through check, which warns at most once, so a history that fails never stops the command.
 */
#include "cli/HistoryRecording.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>
#include <QUuid>

#include "files/BackupStore.h"
#include "history/BackupImport.h"
#include "history/ValueRecords.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/ParameterMap.h"

namespace ambrel::cli {

namespace {

// "Nominal Voltage: 48V" -> "48V".
QString labelValue(const std::string& label) {
    // Keeps the text after the first colon, trimmed; text without a colon is returned whole and
    // trimmed, so "48V" stays "48V".
    const QString text = QString::fromStdString(label);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return (colon < 0 ? text : text.mid(colon + 1)).trimmed();
}

}  // namespace

// Copies exactly size() bytes from data(), so programName does not need a terminating null.
QString settingsProgram(const BuildProfile& profile) {
    return QString::fromUtf8(profile.programName.data(),
                             static_cast<qsizetype>(profile.programName.size()));
}

// The steps run in order, and each failure returns the error before the next step. A read-only
// store is still returned, with a warning. A failed import only warns and does not withhold the
// store.
OpenedHistory openHistory(const BuildProfile& profile, const Messages& messages) {
    const history::ParsedLocation location = history::configuredLocation(settingsProgram(profile));
    if (!location.ok()) return {nullptr, location.error};
    history::HistoryStore::Opened opened = history::HistoryStore::open(location.location);
    if (!opened.store) return {nullptr, opened.error};
    if (opened.store->readOnly()) messages.warning(opened.store->readOnlyReason().toStdString());
    const history::ImportResult imported = history::importBackupsOnce(
        *opened.store, settingsProgram(profile), BackupStore::defaultFolder(), profile);
    if (!imported.error.isEmpty())
        messages.warning("the backups were not all imported into the history: " +
                         imported.error.toStdString());
    return {std::move(opened.store), {}};
}

VisitRecording::VisitRecording(const CommandLine& line, const BuildProfile& profile,
                               const Messages& messages)
    : m_line(line), m_profile(profile), m_messages(messages) {}

VisitRecording::~VisitRecording() {
    if (m_recorder && !m_uid.isEmpty())
        check(m_recorder->endVisit(m_uid, QDateTime::currentDateTime()));
}

// On success the recorder's status line may still carry a remark, which is warned like an error.
// m_warned limits the warnings to the first non-empty line of this recording. Callers reach this
// only once m_recorder exists.
void VisitRecording::check(const history::Status& status) {
    const QString line = status.ok() ? m_recorder->statusLine() : status.error;
    if (line.isEmpty() || m_warned) return;
    m_warned = true;
    m_messages.warning("history: " + line.toStdString());
}

void VisitRecording::begin(const ControllerInfo& info, const QString& device, int speed,
                           const QString& technician) {
    // With no history, m_recorder stays null, so add, the destructor and lastSeen all do nothing.
    if (m_line.noHistory) return;
    const QString program = settingsProgram(m_profile);
    const history::ParsedLocation location = history::configuredLocation(program);
    // This warning bypasses check, so it does not set m_warned.
    if (!location.ok()) {
        m_messages.warning("history: " + location.error.toStdString());
        return;
    }
    // The recorder exists even if startVisit then fails. m_uid stays empty in that case, so add
    // and the destructor skip it, but lastSeen can still read the store.
    m_recorder = std::make_unique<history::HistoryRecorder>(location.location);
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    history::VisitStart visit;
    visit.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    visit.reference = QString::fromStdString(m_line.bike);
    visit.identity = {QString::fromStdString(info.manufacturer),
                      QString::fromStdString(info.model),
                      QString::fromStdString(info.hardwareVersion),
                      QString::fromStdString(info.firmwareVersion),
                      labelValue(labels.nominalVoltage),
                      labelValue(labels.maxCurrent)};
    visit.start = QDateTime::currentDateTime();
    visit.host = QSysInfo::machineHostName();
    // An empty technician argument falls back to the one in the history settings.
    visit.technician =
        technician.isEmpty() ? history::loadHistorySettings(program).technician : technician;
    visit.port = device;
    visit.speed = speed;
    visit.program = QStringLiteral("ambrel-cli");
    const history::Status status = m_recorder->startVisit(visit);
    check(status);
    // The uid is kept only for a visit that actually started. That uid is what later events and
    // the destructor's endVisit refer to.
    if (status.ok()) m_uid = visit.uid;
}

void VisitRecording::add(history::Event event) {
    if (!m_recorder || m_uid.isEmpty()) return;
    // Events are numbered 1, 2, 3… in the order they reach the recorder. An event dropped before a
    // visit starts uses no number.
    event.sequence = ++m_sequence;
    event.at = QDateTime::currentDateTime();
    check(m_recorder->addEvent(m_uid, event));
}

void VisitRecording::read(const ParameterSet& values, const std::vector<Page>& pages,
                          const QString& what) {
    history::Event event;
    event.kind = history::EventKind::Read;
    event.what = what;
    event.fields = history::readRecords(values, pages);
    add(std::move(event));
}

void VisitRecording::write(Page page, const ParameterSet& before, const ParameterSet& after,
                           const QString& answer, const ParameterSet* readBack) {
    history::Event event;
    event.kind = history::EventKind::Write;
    const std::string_view title = pageTitle(page);
    event.what = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    event.answer = answer;
    // readBack may be null when nothing was read back after the write.
    event.fields = history::writeRecords(page, before, after, readBack);
    add(std::move(event));
}

void VisitRecording::note(const QString& text) {
    history::Event event;
    event.kind = history::EventKind::Note;
    event.text = text;
    add(std::move(event));
}

void VisitRecording::report(const QString& file) {
    history::Event event;
    event.kind = history::EventKind::Report;
    event.file = file;
    // The digest is taken from the file as it is at report time. A file that cannot be opened is
    // still recorded, without sha256.
    QFile written(file);
    if (written.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&written);
        // A SHA-256 result is 32 bytes, which toHex turns into 64 hex characters.
        event.sha256 = QString::fromLatin1(hash.result().toHex());
    }
    add(std::move(event));
}

ParameterSet VisitRecording::lastSeen() const {
    ParameterSet values;
    // Every field of the four pages starts as an empty value. Any field the history lacks stays
    // empty rather than defaulted.
    for (Page page : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque})
        for (const ParameterField& field : pageFields(page)) values[field] = FieldValue{};
    if (m_line.noHistory || m_line.bike.empty() || !m_recorder) return values;
    history::HistoryStore* store = m_recorder->store();
    if (!store) return values;
    const auto last = store->lastValues(QString::fromStdString(m_line.bike));
    // Only the fields the history has are overwritten. A failed lookup or a bike with no record
    // leaves every field empty.
    if (last.ok() && last.value) history::applyRecords(last.value->values, values);
    return values;
}

}  // namespace ambrel::cli
