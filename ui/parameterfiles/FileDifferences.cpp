/*
 * Builds the file's side of a comparison with the pages, and the status note shown after ticked
 * file values have been applied.
 */
#include "ui/parameterfiles/FileDifferences.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ambrel {

std::vector<FieldDifference> fileDifferences(const ParameterSet& pages, const FieldUpdates& file,
                                             std::span<const Page> pagesShown) {
    // Starts from a copy of the pages, so a field that `file` does not list keeps the pages' value
    // and shows no difference. differences() then compares the two sets over the pages shown.
    ParameterSet fileValues = pages;
    for (const auto& [field, value] : file) fileValues[*field] = value;
    return differences(pages, fileValues, pagesShown);
}

QString appliedValuesNote(const QString& filePath, std::size_t count) {
    // A count of 1 gives "one value"; a count of 3 gives "3 values".
    const QString values =
        count == 1 ? QCoreApplication::translate("FileDifferences", "one value")
                   : QCoreApplication::translate("FileDifferences", "%1 values").arg(count);
    return QCoreApplication::translate("FileDifferences", "Applied %1 of %2; nothing was sent.")
        .arg(values, QFileInfo(filePath).fileName());
}

}  // namespace ambrel
