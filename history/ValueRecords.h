#pragma once

// The pages' values as the history keeps them: one record per field by page title and file key,
// a list by its shown text.

#include <QList>
#include <optional>
#include <span>

#include "history/HistoryRecords.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel::history {

// Every field of the pages, in map order.
QList<FieldRecord> readRecords(const ParameterSet& values, std::span<const Page> pages);
// A write of one page: before as last read, after as sent, and the read-back where one was made.
QList<FieldRecord> writeRecords(Page page, const ParameterSet& before, const ParameterSet& after,
                                const ParameterSet* readBack = nullptr);
// Puts the records into values; a page or key this program does not know is left out.
void applyRecords(const QList<FieldRecord>& records, ParameterSet& values);

}  // namespace ambrel::history
