#pragma once

// An INI text file with the semantics of the private-profile functions that the parameter
// file format was built on, held in memory: load once, read and write entries, save once.
//
// - Lines end with CR LF (a file that uses LF alone is kept as it is; new lines get CR LF).
// - Sections ("[name]") and keys ("key=value") are found without regard to ASCII letter case;
//   blanks around a key and around its value do not count, and a value in matching quotes
//   reads without them. Where a section or a key occurs twice, the first one counts.
// - Writing an existing key replaces its value in place, keeping the key as the file spells it;
//   a missing key becomes the last line of its section (after its last non-blank line); a
//   missing section is appended at the end of the file. Every other byte stays as it was.
// - Reading never fails: a missing, unreadable or non-regular file, and one larger than
//   kMaxFileSize, has no content, so every lookup gives its default. Such a file (other than a
//   missing one) is never written over, since its content could not be kept.
// - save() replaces the file in one step (a temporary file in the same folder, given the old
//   file's mode and flushed to disk, then renamed over it), so a failure at any point leaves the
//   old file whole, and the file keeps its mode.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ambrel {

class IniFile {
public:
    // A parameter file holds about 2 KB; anything above this is no parameter file, and reading
    // it whole would cost memory and time for nothing.
    static constexpr std::int64_t kMaxFileSize = 1024 * 1024;

    // Loads the file's content once; later changes to the file are not seen.
    explicit IniFile(QString path);
    // The lookup indexes view into the content.
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return m_path; }

    // The value as written in the file (blanks and quotes removed), nullopt for a missing
    // section or key. Entries written since loading count.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Whether the section's line is in the content, or an entry has been written into it since.
    bool hasSection(std::string_view section) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A decimal value, or a hexadecimal one after "0x" / "0X"; defaultValue for a missing entry
    // and for any text that is no signed 32-bit integer.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // Takes effect in memory only, until save().
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);

    // Writes the content with every entry written so far. On failure the file on disk is as it
    // was and errorText() says "Unable to write to <path>".
    [[nodiscard]] bool save();
    const std::string& errorText() const { return m_error; }

    // The text save() would write.
    std::string content() const;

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
    // Built on the first lookup in a section, so that each lookup costs no scan of the file.
    const KeyIndex& sectionIndex(std::string_view section) const;

    QString m_path;
    std::string m_content;
    bool m_keepable = true;  // false when an existing file could not be read whole
    std::vector<PendingSection> m_pending;
    mutable std::vector<std::pair<std::string, KeyIndex>> m_indexes;
    std::string m_error;
};

}  // namespace ambrel
