// fuzz_parameter_file: any bytes as a parameter file, loaded by both programs, saved and loaded
// again.
//
// Held, for each program: the load gives every field of its pages once, in file order, each
// with a value the field may hold (FieldChecks.h); a file without a single '=' gives every
// field its default; saving the loaded pages over a copy of the file succeeds, and loading that
// copy gives the same values. Saving the three pages of Ambrel-legacy over a file leaves what
// Ambrel reads from its Torque section as it was.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "files/ParameterFile.h"
#include "fuzz/FieldChecks.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFolder.h"
#include "protocol/Profiles.h"

namespace ambrel::fuzz {

namespace {

FieldValue defaultValue(const ParameterField& field, const BuildProfile& profile) {
    const int number = profile.useLegacyFileDefaults ? field.legacyDefault : 0;
    if (holdsNumber(field)) return FieldValue{std::to_string(number), -1};
    if (number < 0 || static_cast<std::size_t>(number) >= field.items.size())
        return FieldValue{"", -1};
    return FieldValue{std::string(field.items[static_cast<std::size_t>(number)]), number};
}

FieldUpdates torqueOnly(const FieldUpdates& updates) {
    FieldUpdates torque;
    std::copy_if(updates.begin(), updates.end(), std::back_inserter(torque),
                 [](const auto& update) { return update.first->page == Page::Torque; });
    return torque;
}

class FileRun {
public:
    FileRun(std::string_view content, Faults& faults) : m_content(content), m_faults(faults) {}

    void run(const BuildProfile& profile) {
        ScratchFolder& scratch = ScratchFolder::instance();
        const std::string name(profile.programName);
        const FieldUpdates loaded =
            readParameterFile(scratch.write("loaded.el", m_content), profile);
        checkLoad(loaded, profile);

        ParameterSet pages;
        for (const auto& [field, value] : loaded) pages[*field] = value;
        const QString saved = scratch.write("saved.el", m_content);
        const ParameterFileResult result = writeParameterFile(saved, pages, profile);
        if (!result.ok()) {
            fault(name + ": saving loaded pages failed: " + result.error);
            return;
        }
        const FieldUpdates reloaded = readParameterFile(saved, profile);
        if (reloaded != loaded) {
            for (std::size_t i = 0; i < std::min(loaded.size(), reloaded.size()); ++i) {
                if (loaded[i] != reloaded[i]) {
                    fault(name + ": " + std::string(loaded[i].first->key) + " loads as '" +
                          loaded[i].second.text + "' but as '" + reloaded[i].second.text +
                          "' once saved");
                    break;
                }
            }
            if (loaded.size() != reloaded.size())
                fault(name + ": a save changed the number of loaded fields");
        }
        if (!profile.pages.empty() && !profile.hasPage(Page::Torque)) {
            const FieldUpdates torqueBefore =
                torqueOnly(readParameterFile(scratch.path("loaded.el"), ambrelProfile()));
            const FieldUpdates torqueAfter = torqueOnly(readParameterFile(saved, ambrelProfile()));
            if (torqueBefore != torqueAfter)
                fault(name + ": saving its pages changed what the Torque section reads");
        }
    }

private:
    void fault(std::string text) { m_faults.push_back(std::move(text)); }

    void checkLoad(const FieldUpdates& loaded, const BuildProfile& profile) {
        const std::string name(profile.programName);
        std::vector<const ParameterField*> expected;
        for (const ParameterField& field : parameterMap()) {
            if (profile.hasPage(field.page)) expected.push_back(&field);
        }
        if (loaded.size() != expected.size()) {
            fault(name + ": " + std::to_string(loaded.size()) + " fields loaded, " +
                  std::to_string(expected.size()) + " expected");
            return;
        }
        const bool noEntries = m_content.find('=') == std::string_view::npos;
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            const auto& [field, value] = loaded[i];
            if (field != expected[i]) {
                fault(name + ": field " + std::to_string(i) + " loaded out of file order");
                return;
            }
            if (auto why = fieldValueFault(*field, value)) fault(name + ": loaded " + *why);
            if (noEntries && value != defaultValue(*field, profile))
                fault(name + ": " + std::string(field->key) +
                      " is not its default in a file without entries");
        }
    }

    std::string_view m_content;
    Faults& m_faults;
};

}  // namespace

Faults fuzzParameterFile(std::span<const std::uint8_t> data) {
    Faults faults;
    FileRun run(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), faults);
    run.run(ambrelProfile());
    run.run(legacyProfile());
    return faults;
}

}  // namespace ambrel::fuzz
