#include "files/ParameterFile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "files/IniFile.h"
#include "protocol/BlockCodec.h"
#include "protocol/FieldWrites.h"

namespace ambrel {

namespace {

// Entries, and the Low Battery Protect list whose text is its value, are stored as numbers;
// the other lists as their position.
bool storesNumber(const ParameterField& field) {
    return field.kind == FieldKind::Entry || field.valueIsText;
}

}  // namespace

ParameterFileResult writeParameterFile(const QString& path, const ParameterSet& values,
                                       const BuildProfile& profile) {
    // Everything is converted before the file is touched, so a bad entry leaves it as it was.
    std::vector<std::pair<const ParameterField*, int>> stored;
    for (const ParameterField& field : parameterMap()) {
        if (!profile.hasPage(field.page)) continue;
        const FieldValue& value = values[field];
        if (!storesNumber(field)) {
            stored.emplace_back(&field, value.position);
            continue;
        }
        const std::optional<int> number = toInt32(value.text);
        if (!number) return ParameterFileResult{notAnIntegerMessage(value.text), &field};
        stored.emplace_back(&field, *number);
    }

    IniFile file(path);
    for (const auto& [field, number] : stored)
        file.writeInteger(pageTitle(field->page), field->key, number);
    if (!file.save()) return ParameterFileResult{file.errorText(), nullptr};
    return ParameterFileResult{};
}

FieldUpdates readParameterFile(const QString& path, const BuildProfile& profile) {
    const IniFile file(path);
    FieldUpdates updates;
    for (const ParameterField& field : parameterMap()) {
        if (!profile.hasPage(field.page)) continue;
        const int fallback = profile.useLegacyFileDefaults ? field.legacyDefault : 0;
        const int number = file.readInteger(pageTitle(field.page), field.key, fallback);
        updates.emplace_back(&field, storesNumber(field)
                                         ? FieldValue{std::to_string(number), -1}
                                         : writtenValue(field, FieldValue{"", number}));
    }
    return updates;
}

void readParameterFile(const QString& path, const BuildProfile& profile, ParameterSet& values) {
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
    for (Page page : profile.pages)
        if (!file.hasSection(pageTitle(page))) gaps.missingSections.push_back(page);
    for (const ParameterField& field : parameterMap())
        if (profile.hasPage(field.page) && !file.value(pageTitle(field.page), field.key))
            gaps.missingKeys.push_back(&field);
    return gaps;
}

}  // namespace ambrel
