#pragma once

// The pages compared with a parameter file, for Compare With File and Restore Backup, and the
// status note of the file values applied from either.

#include <QString>
#include <span>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/ValueMeaning.h"

namespace ambrel {

// The fields of the pages whose file value differs in meaning from the pages' (left: the pages'
// value, right: the file's), in parameter-map order. A key the file lacks is read as the file
// reader's default, as Load would.
std::vector<FieldDifference> fileDifferences(const ParameterSet& pages, const FieldUpdates& file,
                                             std::span<const Page> pagesShown);

// "Applied 2 values of bike.el; nothing was sent."
QString appliedValuesNote(const QString& filePath, std::size_t count);

}  // namespace ambrel
