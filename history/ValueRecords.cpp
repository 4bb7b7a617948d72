/*
 * Converts between a ParameterSet and the history's field records. Reads produce one record per
 * field of the given pages, writes add the before value and an optional read-back, and
 * applyRecords puts stored records back into a set.
 */
#include "history/ValueRecords.h"

#include <algorithm>

namespace ambrel::history {

namespace {

QString pageName(Page page) {
    const std::string_view title = pageTitle(page);
    // The title is a string_view, so its size is passed rather than relying on a terminating null.
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString textOf(const FieldValue& value) { return QString::fromStdString(value.text); }

}  // namespace

QList<FieldRecord> readRecords(const ParameterSet& values, std::span<const Page> pages) {
    QList<FieldRecord> records;
    for (Page page : pages)
        for (const ParameterField& field : pageFields(page))
            records << FieldRecord{
                pageName(page),
                QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size())),
                textOf(values[field]),
                {},
                std::nullopt};
    return records;
}

QList<FieldRecord> writeRecords(Page page, const ParameterSet& before, const ParameterSet& after,
                                const ParameterSet* readBack) {
    QList<FieldRecord> records;
    for (const ParameterField& field : pageFields(page)) {
        FieldRecord record{
            pageName(page),
            QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size())),
            textOf(after[field]), textOf(before[field]), std::nullopt};
        if (readBack) record.readBack = textOf((*readBack)[field]);
        records << record;
    }
    return records;
}

void applyRecords(const QList<FieldRecord>& records, ParameterSet& values) {
    for (const FieldRecord& record : records) {
        // Records are matched to a page by its title and to a field by its key; anything unmatched
        // is skipped.
        for (Page page : {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque}) {
            if (pageName(page) != record.page) continue;
            const ParameterField* field = findField(page, record.key.toStdString());
            if (!field) continue;
            FieldValue& value = values[*field];
            value.text = record.value.toStdString();
            // Fields other than entries also get the position of the text among their items, or -1
            // when the stored text is not among them; an entry's position is left unchanged.
            if (field->kind != FieldKind::Entry) {
                const auto item = std::find(field->items.begin(), field->items.end(), value.text);
                value.position =
                    item == field->items.end() ? -1 : static_cast<int>(item - field->items.begin());
            }
        }
    }
}

}  // namespace ambrel::history
