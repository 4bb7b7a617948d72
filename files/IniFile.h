#pragma once

// An INI text file on disk: loaded once, read and written as protocol/IniText (the
// private-profile rules: CR LF lines, names without regard to case, the first of a name counts,
// writes in place), saved once.
//
// - Reading never fails: a missing, unreadable or non-regular file, and one larger than
//   kMaxFileSize, has no content, so every lookup gives its default. Such a file (other than a
//   missing one) is never written over, since its content could not be kept.
// - save() replaces the file in one step (a temporary file in the same folder, given the old
//   file's mode and flushed to disk, then renamed over it), so a failure at any point leaves the
//   old file whole, and the file keeps its mode.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/IniText.h"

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
    // The content's entries, as read and written so far.
    IniText& text() { return *m_text; }
    const IniText& text() const { return *m_text; }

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
    QString m_path;
    std::unique_ptr<IniText> m_text;
    bool m_keepable = true;  // false when an existing file could not be read whole
    std::string m_error;
};

}  // namespace ambrel
