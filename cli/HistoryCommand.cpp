/*
 * Carries out `history`. It opens the visit store for the profile, then does one of four things:
 * exports every visit as CSV, shows one visit with its events, lists one bike's visits, or, by
 * default, lists the bikes with their last visit. Each answer is printed once and whole, either as
 * tab-separated text or as indented JSON made by the record converters. Errors from the store or
 * from the file go through fail, which prints them and returns FileOrCheck; a requested visit that
 * is missing ends the same way. The --since date limits both the lists and the export.
 */
#include "cli/HistoryCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <cstdio>

#include "cli/HistoryRecording.h"
#include "cli/Plural.h"
#include "history/RecordJson.h"
#include "protocol/ParameterMap.h"
#include "protocol/Profiles.h"

namespace ambrel::cli {

namespace {

using namespace history;

// Writes UTF-8 and flushes at once, so the text is out before the call returns.
void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// An invalid time, such as one never set, prints as nothing. The trailing t in the format adds the
// time zone's abbreviation.
QString timeText(const QDateTime& time) {
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")) : QString();
}

QString bikeName(const VisitSummary& visit) {
    return visit.reference.isEmpty() ? QStringLiteral("(no reference)") : visit.reference;
}

// "Limited Current" for ("Basic", "LC"); the key itself for a field this program does not know.
QString fieldName(const FieldRecord& field) {
    // The record holds the page by its title, so each title is compared as text and the key is
    // looked up on the matching page. A page or key this catalogue does not know falls back to the
    // key.
    for (Page page : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque}) {
        const std::string_view title = pageTitle(page);
        if (field.page != QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())))
            continue;
        if (const ParameterField* found = findField(page, field.key.toStdString()))
            return QString::fromUtf8(found->name.data(),
                                     static_cast<qsizetype>(found->name.size()));
    }
    return field.key;
}

QString visitLine(const VisitSummary& visit) {
    // Formats a count with its singular or plural word through counted, as in "1 read" or "3
    // writes".
    const auto count = [](int n, const char* one, const char* many) {
        return QString::fromStdString(counted(static_cast<std::size_t>(n), one, many));
    };
    // QString::arg given several strings fills the lowest remaining placeholders in order. After
    // %1 takes the id, the next call fills %2 to %9, and the last call fills %10 and %11; an
    // imported visit gets ", imported" at the end.
    return QStringLiteral("%1\t%2\t%3\t%4 %5\t%6\t%7\t%8\t%9, %10%11\n")
        .arg(visit.id)
        .arg(timeText(visit.start), visit.end ? timeText(*visit.end) : QStringLiteral("-"),
             visit.identity.manufacturer, visit.identity.model,
             visit.technician.isEmpty() ? QStringLiteral("-") : visit.technician, visit.host,
             visit.program, count(visit.reads, "read", "reads"))
        .arg(count(visit.writes, "write", "writes"),
             visit.imported ? QStringLiteral(", imported") : QString());
}

QString eventLine(const Event& event) {
    QString line = QStringLiteral("%1\t%2\t%3")
                       .arg(event.sequence)
                       .arg(timeText(event.at), eventKindName(event.kind));
    switch (event.kind) {
        case EventKind::Read:
            line += QStringLiteral("\t%1: %2 values").arg(event.what).arg(event.fields.size());
            if (!event.file.isEmpty()) line += QStringLiteral(" from ") + event.file;
            line += QLatin1Char('\n');
            break;
        case EventKind::Write: {
            line += QStringLiteral("\t%1: %2\n").arg(event.what, event.answer);
            for (const FieldRecord& field : event.fields) {
                // Lists only fields the write changed, or whose read-back differs from the value
                // sent. An unchanged value that was read back the same is left out.
                const bool changed = field.before != field.value;
                const bool notTaken = field.readBack && *field.readBack != field.value;
                if (!changed && !notTaken) continue;
                // A value written without a known one before it: no before to show.
                line += field.before.isEmpty()
                            ? QStringLiteral("\t\t%1 -> %2").arg(fieldName(field), field.value)
                            : QStringLiteral("\t\t%1 %2 -> %3")
                                  .arg(fieldName(field), field.before, field.value);
                // When there was a read-back, it follows the change, as in "Limited Current 15 ->
                // 18, read back 15".
                if (field.readBack) line += QStringLiteral(", read back %1").arg(*field.readBack);
                line += QLatin1Char('\n');
            }
            break;
        }
        case EventKind::Report:
            line += QStringLiteral("\t%1 (SHA-256 %2)\n").arg(event.file, event.sha256);
            break;
        case EventKind::TorqueRecording:
            line += QStringLiteral("\t%1: %2 s, min %3, max %4, mean %5\n")
                        .arg(event.file)
                        .arg(event.spanSeconds)
                        .arg(event.minimum)
                        .arg(event.maximum)
                        .arg(event.mean);
            break;
        case EventKind::Note:
            line += QStringLiteral("\t%1\n").arg(event.text);
            break;
    }
    return line;
}

// A cell is quoted only when it holds a comma, a quote or a line break. Inner quotes are doubled,
// so a"b becomes "a""b".
QString csvCell(QString text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString csvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& cell : cells) quoted << csvCell(cell);
    // Every row, the header included, ends in CR LF.
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

ExitCode fail(const Messages& messages, const QString& message) {
    messages.error(message.toStdString());
    return ExitCode::FileOrCheck;
}

// Writes one row per field of each event, each row repeating the visit's and the event's cells. An
// event without fields gets a single row with its five field cells left empty.
ExitCode exportCsv(HistoryStore& store, const CommandLine& line, const Messages& messages) {
    const QString path = QString::fromStdString(line.file);
    const auto visits =
        store.allVisits(QDate::fromString(QString::fromStdString(line.history.since), Qt::ISODate));
    if (!visits.ok()) return fail(messages, visits.error);
    // QSaveFile replaces the file at path only on commit, so every early return below leaves any
    // existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(messages, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.write(
        csvLine(
            {QStringLiteral("visit"),  QStringLiteral("reference"), QStringLiteral("manufacturer"),
             QStringLiteral("model"),  QStringLiteral("start"),     QStringLiteral("technician"),
             QStringLiteral("host"),   QStringLiteral("program"),   QStringLiteral("event"),
             QStringLiteral("kind"),   QStringLiteral("at"),        QStringLiteral("what"),
             QStringLiteral("answer"), QStringLiteral("page"),      QStringLiteral("key"),
             QStringLiteral("value"),  QStringLiteral("before"),    QStringLiteral("read_back"),
             QStringLiteral("file"),   QStringLiteral("sha256"),    QStringLiteral("note")})
            .toUtf8());
    // Converts to a fixed offset equal to the time's own, which keeps the same instant, so the ISO
    // text ends with that offset, such as +02:00.
    const auto iso = [](const QDateTime& time) {
        return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
    };
    // Counts the data rows for the progress message; the header line is not counted.
    qint64 lines = 0;
    for (const VisitSummary& summary : visits.value) {
        // Each visit's events are fetched one visit at a time. A failure partway through stops the
        // export, and the partial file is discarded.
        const auto detail = store.visit(summary.id);
        if (!detail.ok()) return fail(messages, detail.error);
        const QStringList visitCells{QString::number(summary.id),
                                     summary.reference,
                                     summary.identity.manufacturer,
                                     summary.identity.model,
                                     iso(summary.start),
                                     summary.technician,
                                     summary.host,
                                     summary.program};
        for (const Event& event : detail.value->events) {
            const QStringList eventCells{QString::number(event.sequence), eventKindName(event.kind),
                                         iso(event.at), event.what, event.answer};
            // The file, checksum and note cells close every row of the event.
            const QStringList tail{event.file, event.sha256, event.text};
            if (event.fields.isEmpty()) {
                file.write(csvLine(visitCells + eventCells + QStringList{{}, {}, {}, {}, {}} + tail)
                               .toUtf8());
                ++lines;
            }
            for (const FieldRecord& field : event.fields) {
                file.write(
                    csvLine(visitCells + eventCells +
                            QStringList{field.page, field.key, field.value,
                                        event.kind == EventKind::Write ? field.before : QString(),
                                        field.readBack.value_or(QString())} +
                            tail)
                        .toUtf8());
                ++lines;
            }
        }
    }
    // Errors from the earlier writes surface here too: commit fails if any write or the final
    // replacement failed, and then the old file stays as it was.
    if (!file.commit())
        return fail(messages, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    messages.progress("written: " + path.toStdString() + ", " + std::to_string(lines) + " lines");
    return ExitCode::Success;
}

}  // namespace

ExitCode runHistory(const CommandLine& line, const Messages& messages) {
    const BuildProfile& profile = line.legacy ? legacyProfile() : ambrelProfile();
    OpenedHistory opened = openHistory(profile, messages);
    if (!opened.store) return fail(messages, opened.error);
    HistoryStore& store = *opened.store;
    // An empty or malformed --since gives an invalid QDate, which is passed on to the store as it
    // is.
    const QDate since = QDate::fromString(QString::fromStdString(line.history.since), Qt::ISODate);
    const QString bike = QString::fromStdString(line.bike);

    switch (line.history.action) {
        case HistoryAction::Export:
            return exportCsv(store, line, messages);
        case HistoryAction::Show: {
            // The visit id is parsed with toLongLong. Text that is not a number gives 0, which is
            // then looked up like any other id.
            const auto detail =
                store.visit(QString::fromStdString(line.history.visit).toLongLong());
            if (!detail.ok()) return fail(messages, detail.error);
            // A lookup that worked but found nothing also fails with FileOrCheck, and the message
            // names the store's location.
            if (!detail.value)
                return fail(messages, QStringLiteral("no visit %1 in the history %2")
                                          .arg(QString::fromStdString(line.history.visit),
                                               store.location().describe()));
            if (line.json) {
                print(QString::fromUtf8(
                    QJsonDocument(toJson(*detail.value)).toJson(QJsonDocument::Indented)));
                return ExitCode::Success;
            }
            const VisitSummary& visit = detail.value->visit;
            // First the header lines with the identity, times, port and speed, then one block per
            // event from eventLine.
            QString text =
                QStringLiteral("Visit %1 of %2: %3 %4, hardware %5, firmware %6, %7, %8\n")
                    .arg(visit.id)
                    .arg(bikeName(visit), visit.identity.manufacturer, visit.identity.model,
                         visit.identity.hardware, visit.identity.firmware, visit.identity.voltage,
                         visit.identity.maxCurrent);
            text += QStringLiteral("From %1 to %2, %3 on %4 with %5, port %6 at %7 bit/s\n")
                        .arg(timeText(visit.start),
                             visit.end ? timeText(*visit.end) : QStringLiteral("-"),
                             visit.technician.isEmpty() ? QStringLiteral("-") : visit.technician,
                             visit.host, visit.program,
                             visit.port.isEmpty() ? QStringLiteral("-") : visit.port)
                        .arg(visit.speed);
            for (const Event& event : detail.value->events) text += eventLine(event);
            print(text);
            return ExitCode::Success;
        }
        // List falls through to the listing below, which covers either one bike or all bikes.
        case HistoryAction::List:
            break;
    }
    // With --bike, the visits of that reference are listed, each as one tab-separated line from
    // visitLine.
    if (!bike.isEmpty()) {
        const auto visits = store.visits(bike, since);
        if (!visits.ok()) return fail(messages, visits.error);
        // An empty list is an answer, but a mistyped reference should not look like one.
        if (visits.value.empty())
            messages.warning(QCoreApplication::translate("HistoryCommand",
                                                         "no visits of bike %1 in the history %2")
                                 .arg(bike, store.location().describe())
                                 .toStdString());
        if (line.json) {
            QJsonArray array;
            for (const VisitSummary& visit : visits.value) array.append(toJson(visit));
            print(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
            return ExitCode::Success;
        }
        QString text;
        for (const VisitSummary& visit : visits.value) text += visitLine(visit);
        print(text);
        return ExitCode::Success;
    }
    // Without --bike, each bike the store returns for the date is summed up with its visit count
    // and its last visit.
    const auto bikes = store.bikes({}, since);
    if (!bikes.ok()) return fail(messages, bikes.error);
    if (line.json) {
        QJsonArray array;
        for (const BikeSummary& summary : bikes.value) array.append(toJson(summary));
        print(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
        return ExitCode::Success;
    }
    QString text;
    // Each line holds the reference, the make and model, the visit count, and the last visit's id,
    // start and technician.
    for (const BikeSummary& summary : bikes.value)
        text +=
            QStringLiteral("%1\t%2 %3\tvisits: %4\tlast: visit %5, %6, %7\n")
                .arg(bikeName(summary.last), summary.identity.manufacturer, summary.identity.model)
                .arg(summary.visits)
                .arg(summary.last.id)
                .arg(timeText(summary.last.start), summary.last.technician.isEmpty()
                                                       ? QStringLiteral("-")
                                                       : summary.last.technician);
    print(text);
    return ExitCode::Success;
}

}  // namespace ambrel::cli
