/*
 * Turns a stored visit into the History window's words and values. valuesAtEnd folds the visit's
 * events in order into one value per field. eventHeadline and changeLines build translated texts
 * under the "ambrel::HistoryDialog" context. valueWithUnit finds the field by its stored page name
 * and key to add the unit.
 */
#include "ui/history/VisitTexts.h"

#include <QCoreApplication>

#include "history/VisitLog.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

namespace {

// A stored page name is matched against the names of the four known pages; a name that matches
// none gives null, and so no unit.
const ParameterField* fieldOf(const QString& page, const QString& key) {
    for (Page known : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque})
        if (history::pageName(known) == page) return findField(known, key.toStdString());
    return nullptr;
}

}  // namespace

VisitValues valuesAtEnd(const history::VisitDetail& visit) {
    VisitValues values;
    // Events are taken in order, so a later read or accepted write overwrites an earlier value of
    // the same field.
    for (const history::Event& event : visit.events) {
        const bool accepted =
            event.kind == history::EventKind::Write && event.answer == QLatin1String("accepted");
        // Refused or unanswered writes, reports, notes and torque recordings leave the values
        // untouched.
        if (event.kind != history::EventKind::Read && !accepted) continue;
        // The read-back value wins over the value sent: a write of 22 that is accepted but read
        // back as 20 ends as 20.
        for (const history::FieldRecord& field : event.fields)
            values[{field.page, field.key}] = field.readBack.value_or(field.value);
    }
    return values;
}

QString valueWithUnit(const QString& page, const QString& key, const QString& value) {
    const ParameterField* field = fieldOf(page, key);
    // No unit is added to an empty value, so an empty cell stays empty.
    if (!field || field->unitSymbol.empty() || value.isEmpty()) return value;
    return value + QLatin1Char(' ') +
           QString::fromUtf8(field->unitSymbol.data(), qsizetype(field->unitSymbol.size()));
}

QString eventHeadline(const history::Event& event) {
    switch (event.kind) {
        case history::EventKind::Read:
            // With no description and three fields this gives "Read: 3 values read".
            return QCoreApplication::translate("ambrel::HistoryDialog", "%1: %2 values read")
                .arg(event.what.isEmpty()
                         ? QCoreApplication::translate("ambrel::HistoryDialog", "Read")
                         : event.what)
                .arg(event.fields.size());
        case history::EventKind::Write: {
            // The fixed English answer tokens are translated, and any other answer is shown as
            // stored. The "refused " prefix is 8 characters long, so "refused X" becomes "refused
            // at X".
            QString answer = event.answer;
            if (answer == QLatin1String("accepted"))
                answer = QCoreApplication::translate("ambrel::HistoryDialog", "accepted");
            else if (answer == QLatin1String("no answer"))
                answer = QCoreApplication::translate("ambrel::HistoryDialog", "no answer");
            else if (answer.startsWith(QLatin1String("refused ")))
                answer = QCoreApplication::translate("ambrel::HistoryDialog", "refused at %1")
                             .arg(answer.mid(8));
            return QCoreApplication::translate("ambrel::HistoryDialog", "Write %1: %2")
                .arg(event.what, answer);
        }
        case history::EventKind::Report:
            return QCoreApplication::translate("ambrel::HistoryDialog", "Report %1")
                .arg(event.file);
        case history::EventKind::TorqueRecording:
            // The span and the mean are shown with one decimal; the minimum and maximum are shown
            // as stored.
            return QCoreApplication::translate("ambrel::HistoryDialog",
                                               "Torque recording %1: %2 s, min %3, max %4, mean %5")
                .arg(event.file)
                .arg(event.spanSeconds, 0, 'f', 1)
                .arg(event.minimum)
                .arg(event.maximum)
                .arg(event.mean, 0, 'f', 1);
        case history::EventKind::Note:
            return QCoreApplication::translate("ambrel::HistoryDialog", "Note: %1").arg(event.text);
    }
    // Reached only for a kind outside the listed cases.
    return {};
}

QStringList changeLines(const history::Event& event) {
    QStringList lines;
    if (event.kind != history::EventKind::Write) return lines;
    const bool accepted = event.answer == QLatin1String("accepted");
    for (const history::FieldRecord& field : event.fields) {
        // The read-back value exists but differs from the value sent.
        const bool notTaken = field.readBack && *field.readBack != field.value;
        // A field sent unchanged is skipped unless its read-back differs, so an unchanged resend
        // that did not take still shows.
        if (field.before == field.value && !notTaken) continue;
        QString outcome;
        // Without acceptance every field carries the write's answer. Otherwise: no read-back gives
        // "written", a different read-back gives, for example, "written, read back 21 A", and a
        // matching one gives "written and verified".
        if (!accepted)
            outcome = event.answer == QLatin1String("no answer")
                          ? QCoreApplication::translate("ambrel::HistoryDialog", "no answer")
                          : QCoreApplication::translate("ambrel::HistoryDialog", "refused");
        else if (!field.readBack)
            outcome = QCoreApplication::translate("ambrel::HistoryDialog", "written");
        else if (notTaken)
            outcome = QCoreApplication::translate("ambrel::HistoryDialog", "written, read back %1")
                          .arg(valueWithUnit(field.page, field.key, *field.readBack));
        else
            outcome = QCoreApplication::translate("ambrel::HistoryDialog", "written and verified");
        // An empty before value means the field was not read before the write.
        const QString before =
            field.before.isEmpty()
                ? QCoreApplication::translate("ambrel::HistoryDialog", "(not read)")
                : valueWithUnit(field.page, field.key, field.before);
        lines << QCoreApplication::translate("ambrel::HistoryDialog", "%1 %2 → %3, %4")
                     .arg(history::fieldLabel(field.page, field.key), before,
                          valueWithUnit(field.page, field.key, field.value), outcome);
    }
    return lines;
}

}  // namespace ambrel
