#pragma once

// The text of an INI file with the semantics of the private-profile functions that the parameter
// file format was built on, held in memory: read and write entries, then take the text. The file
// on disk is files/IniFile's; the browser edition reads and writes this text directly.
//
// - Lines end with CR LF (a text that uses LF alone is kept as it is; new lines get CR LF).
// - Sections ("[name]") and keys ("key=value") are found without regard to ASCII letter case;
//   blanks around a key and around its value do not count, and a value in matching quotes
//   reads without them. Where a section or a key occurs twice, the first one counts.
// - Writing an existing key replaces its value in place, keeping the key as the text spells it;
//   a missing key becomes the last line of its section (after its last non-blank line); a
//   missing section is appended at the end. Every other byte stays as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ambrel {

class IniText {
public:
    explicit IniText(std::string content = {});
    // The lookup indexes view into the content.
    IniText(const IniText&) = delete;
    IniText& operator=(const IniText&) = delete;

    // The value as written (blanks and quotes removed), nullopt for a missing section or key.
    // Entries written since count.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Whether the section's line is in the content, or an entry has been written into it since.
    bool hasSection(std::string_view section) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A decimal value, or a hexadecimal one after "0x" / "0X"; defaultValue for a missing entry
    // and for any text that is no signed 32-bit integer.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // Take effect in the text that content() gives.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);

    // The text with every entry written so far.
    std::string content() const;
    // Makes content() the text read from now on, as after saving it.
    void commit();

private:
    // Names compare without regard to ASCII letter case.
    struct NameHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct NameEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // The keys of one section with their values, views into m_content; the first of a key wins.
    using KeyIndex = std::unordered_map<std::string_view, std::string_view, NameHash, NameEqual>;

    struct PendingEntry {
        std::string key;
        std::string value;
    };
    struct PendingSection {
        std::string name;
        std::vector<PendingEntry> entries;
    };

    const PendingSection* findPending(std::string_view section) const;
    // Built on the first lookup in a section, so that each lookup costs no scan of the text.
    const KeyIndex& sectionIndex(std::string_view section) const;

    std::string m_content;
    std::vector<PendingSection> m_pending;
    mutable std::vector<std::pair<std::string, KeyIndex>> m_indexes;
};

}  // namespace ambrel
