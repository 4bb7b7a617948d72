#include "PageValues.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "EntryChecks.h"
#include "ParameterFile.h"

namespace ambrel::cli {

namespace {

std::string rangeText(const EntryCheckFailure& failure) {
    if (!failure.lowest) return "accepted up to " + std::to_string(failure.highest);
    return "accepted " + std::to_string(*failure.lowest) + " to " + std::to_string(failure.highest);
}

// What the parameter file stores for a field: a number (entries and the Low Battery Protect
// list), or a list position.
bool sameStoredValue(const ParameterField& field, const FieldValue& a, const FieldValue& b) {
    if (field.kind == FieldKind::Entry || field.valueIsText) return a.text == b.text;
    return a.position == b.position;
}

}  // namespace

// "Basic, Limited Current(A): " before a message about the field.
std::string fieldPrefix(const ParameterField& field) {
    const std::string label = accessibleName(field);
    return std::string(pageTitle(field.page)) + ", " + label + (label.ends_with(':') ? " " : ": ");
}

std::optional<Failure> loadParameterFile(const QString& path, const BuildProfile& profile,
                                         ParameterSet& values) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Failure{ExitCode::FileOrCheck, "cannot read " + path.toStdString()};
    file.close();
    readParameterFile(path, profile, values);
    return std::nullopt;
}

std::optional<Failure> saveParameterFile(const QString& path, const ParameterSet& values,
                                         const BuildProfile& profile) {
    if (!path.isEmpty() && path != QStringLiteral("-")) {
        const ParameterFileResult result = writeParameterFile(path, values, profile);
        if (!result.ok()) return Failure{ExitCode::FileOrCheck, result.error};
        return std::nullopt;
    }
    // The same bytes as a saved file: written as one, then copied out.
    QTemporaryDir folder;
    if (!folder.isValid()) return Failure{ExitCode::FileOrCheck, "cannot make a temporary folder"};
    const QString scratch = folder.filePath(QStringLiteral("pages.el"));
    const ParameterFileResult result = writeParameterFile(scratch, values, profile);
    if (!result.ok()) return Failure{ExitCode::FileOrCheck, result.error};
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{ExitCode::FileOrCheck, "cannot read " + scratch.toStdString()};
    const QByteArray bytes = file.readAll();
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        return Failure{ExitCode::FileOrCheck, "cannot write to standard output"};
    return std::nullopt;
}

std::optional<Failure> checkAndEncode(const std::vector<Page>& pages, const ParameterSet& values,
                                      int maxCurrent, std::vector<Bytes>& payloads) {
    for (Page page : pages) {
        if (const auto failure = checkEntries(entryCheckListFor(page), values, maxCurrent))
            return Failure{ExitCode::FileOrCheck, fieldPrefix(*failure->field) + failure->message +
                                                      " (" + rangeText(*failure) + ")"};
    }
    payloads.clear();
    for (Page page : pages) {
        EncodeResult encoded = encodeBlock(page, values);
        if (!encoded.ok())
            return Failure{ExitCode::FileOrCheck,
                           std::string(pageTitle(page)) + ": " + encoded.error->message};
        payloads.push_back(std::move(encoded.payload));
    }
    return std::nullopt;
}

std::string shownValue(const ParameterField& field, const FieldValue& value) {
    if (field.kind == FieldKind::Entry || field.valueIsText) return value.text;
    return value.position < 0 ? "(none)" : value.text;
}

std::vector<FieldDifference> differences(const std::vector<Page>& pages,
                                         const ParameterSet& controller, const ParameterSet& file) {
    std::vector<FieldDifference> found;
    for (Page page : pages)
        for (const ParameterField& field : pageFields(page))
            if (!sameStoredValue(field, controller[field], file[field]))
                found.push_back(
                    {&field, shownValue(field, controller[field]), shownValue(field, file[field])});
    return found;
}

}  // namespace ambrel::cli
