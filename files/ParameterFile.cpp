/*
 * Reads and writes parameter files and reports what they lack. Each function opens its own
 * IniFile, which loads the file once, and converts between its entries and field values through
 * the ParameterText functions. A write changes the loaded content in memory before save() replaces
 * the file in one step. parameterFileGaps checks the same file against the parameter map, limited
 * to the profile's pages.
 */
#include "files/ParameterFile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "files/IniFile.h"

namespace ambrel {

ParameterFileResult writeParameterFile(const QString& path, const ParameterSet& values,
                                       const BuildProfile& profile) {
    // Loading the existing content first is what keeps other sections, comments and lines when the
    // file is written back.
    IniFile file(path);
    // Every value is converted into the content in memory before save(), so a conversion error
    // returns here and the disk is never touched.
    if (ParameterFileResult converted = writeParameterText(file.text(), values, profile);
        !converted.ok())
        return converted;
    // The text from IniFile names the path; no field is attached to a file error.
    if (!file.save()) return ParameterFileResult{file.errorText(), nullptr};
    return ParameterFileResult{};
}

FieldUpdates readParameterFile(const QString& path, const BuildProfile& profile) {
    // The temporary IniFile is destroyed once the call returns, so the file content is not held
    // beyond this read.
    return readParameterText(IniFile(path).text(), profile);
}

void readParameterFile(const QString& path, const BuildProfile& profile, ParameterSet& values) {
    // Each update is stored under its field, so fields of pages the profile lacks keep their
    // current values.
    for (auto& [field, value] : readParameterFile(path, profile)) values[*field] = std::move(value);
}

FieldUpdates readStartupFile(const BuildProfile& profile) {
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("system.el"));
    return readParameterFile(path, profile);
}

bool ParameterFileGaps::lacksSection(Page page) const {
    return std::find(missingSections.begin(), missingSections.end(), page) != missingSections.end();
}

std::vector<const ParameterField*> ParameterFileGaps::missingKeysOf(Page page) const {
    std::vector<const ParameterField*> keys;
    for (const ParameterField* field : missingKeys)
        if (field->page == page) keys.push_back(field);
    return keys;
}

ParameterFileGaps parameterFileGaps(const QString& path, const BuildProfile& profile) {
    const IniFile file(path);
    ParameterFileGaps gaps;
    // Sections are judged on the content's lines, while keys are looked up one by one below.
    gaps.missingSections = missingSections(file.text(), profile);
    for (const ParameterField& field : parameterMap())
        if (profile.hasPage(field.page) && !file.value(pageTitle(field.page), field.key))
            gaps.missingKeys.push_back(&field);
    return gaps;
}

}  // namespace ambrel
