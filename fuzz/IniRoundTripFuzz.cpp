// fuzz_ini_roundtrip: any file content, read, a few keys written, the result read again.
//
// Input: byte 0 gives the number of writes (% 9); each write takes three bytes that pick a
// section, a key and a value from the tables below (value byte bit 7: writeInteger, else
// writeString); every byte after the writes is the file's content.
//
// Held: with no writes the text comes out byte for byte; otherwise every line of the file
// survives unchanged and in order, except that the first line of a written key in the first
// section of its name gets the new value after its '=' (and a last line without a line end gets
// CR LF when something follows it), and the only new lines are the written keys and sections.
// Every written key reads back its value, every other entry reads as before, and writing the
// same entries into the result changes nothing.

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/IniFile.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/ScratchFolder.h"

namespace ambrel::fuzz {

namespace {

constexpr std::size_t kMaxWrites = 8;

// Names as the parameter files use them, other spellings of them, and names no file has.
constexpr std::array<std::string_view, 8> kSections{
    "Basic", "Pedal Assist", "Throttle Handle", "Torque", "basic", "PEDAL ASSIST", "Extra", "x"};
constexpr std::array<std::string_view, 16> kKeys{"LBP", "lbp",    "LC", "ALC0", "DA",    "SL",
                                                 "SC",  "SDS100", "WD", "MODE", "Key 2", "k",
                                                 "K",   "EV0",    "BV", "x"};
constexpr std::array<int, 16> kIntegers{
    0, 1, -1, 10, 12, 31, 255, 256, 65535, -65536, 2147483647, -2147483647 - 1, 7, 100, -10, 42};
// Texts a value may be, all without blanks, quotes or line ends (which no value of the format
// holds).
constexpr std::array<std::string_view, 16> kTexts{
    "",           "0",           "-1",         "12",  "0x1F", "0X",  "abc", "-",
    "2147483647", "-2147483648", "2147483648", "007", "+5",   "1e3", "x-y", "A;B"};

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// The writes as the file will hold them: the first spelling of a section or key names it, the
// last value counts.
struct Entry {
    std::string key;
    std::string value;
    std::optional<int> integer;
};
struct Section {
    std::string name;
    std::vector<Entry> entries;
};

struct Write {
    std::string_view section;
    std::string_view key;
    std::string value;
    std::optional<int> integer;
};

void writeAll(IniFile& file, const std::vector<Write>& writes) {
    for (const Write& write : writes) {
        if (write.integer)
            file.writeInteger(write.section, write.key, *write.integer);
        else
            file.writeString(write.section, write.key, write.value);
    }
}

std::vector<Section> expectedSections(const std::vector<Write>& writes) {
    std::vector<Section> sections;
    for (const Write& write : writes) {
        auto section = std::find_if(sections.begin(), sections.end(), [&](const Section& s) {
            return sameName(s.name, write.section);
        });
        if (section == sections.end())
            section = sections.insert(sections.end(), Section{std::string(write.section), {}});
        auto entry = std::find_if(section->entries.begin(), section->entries.end(),
                                  [&](const Entry& e) { return sameName(e.key, write.key); });
        if (entry == section->entries.end())
            section->entries.push_back(Entry{std::string(write.key), write.value, write.integer});
        else {
            entry->value = write.value;
            entry->integer = write.integer;
        }
    }
    return sections;
}

// Lines with their line ends; the last one may have none.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string_view lineEnd(std::string_view line) {
    if (line.ends_with("\r\n")) return line.substr(line.size() - 2);
    if (line.ends_with("\n")) return line.substr(line.size() - 1);
    return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

class RoundTrip {
public:
    RoundTrip(std::string_view content, std::vector<Write> writes, Faults& faults)
        : m_content(content),
          m_writes(std::move(writes)),
          m_sections(expectedSections(m_writes)),
          m_faults(faults) {}

    void run() {
        ScratchFolder& scratch = ScratchFolder::instance();
        const QString original = scratch.write("original.ini", m_content);
        const IniFile before(original);
        IniFile edited(original);
        writeAll(edited, m_writes);
        const std::string written = edited.content();

        if (m_writes.empty() && written != m_content)
            fault("a file with nothing written does not come out byte for byte");
        checkLines(written);

        const IniFile after(scratch.write("written.ini", written));
        for (const Section& section : m_sections) {
            for (const Entry& entry : section.entries) {
                checkReadsBack(edited, section.name, entry, "before saving");
                checkReadsBack(after, section.name, entry, "after saving");
            }
        }
        for (const auto& [section, key] : candidates()) {
            if (isWritten(section, key)) continue;
            if (before.value(section, key) != after.value(section, key))
                fault("[" + section + "] " + key +
                      " reads differently after other keys were written");
        }

        IniFile again(scratch.path("written.ini"));
        writeAll(again, m_writes);
        if (again.content() != written)
            fault("writing the same entries a second time changes the text");
    }

private:
    void fault(std::string text) { m_faults.push_back(std::move(text)); }

    const Entry* writtenEntry(std::string_view section, std::string_view key) const {
        for (const Section& s : m_sections) {
            if (!sameName(s.name, section)) continue;
            for (const Entry& e : s.entries) {
                if (sameName(e.key, key)) return &e;
            }
        }
        return nullptr;
    }

    bool isWritten(std::string_view section, std::string_view key) const {
        return writtenEntry(section, key);
    }

    void checkReadsBack(const IniFile& file, const std::string& section, const Entry& entry,
                        const char* when) {
        const std::optional<std::string> value = file.value(section, entry.key);
        if (value != entry.value)
            fault("[" + section + "] " + entry.key + " written as '" + entry.value + "' reads " +
                  (value ? "'" + *value + "'" : std::string("nothing")) + " " + when);
        if (entry.integer &&
            file.readInteger(section, entry.key, *entry.integer ^ 1) != *entry.integer)
            fault("[" + section + "] " + entry.key + " written as the number " + entry.value +
                  " does not read as that number " + when);
    }

    // A written key's line: its text up to the '=' as it was, the new value, its line end.
    bool isRewritten(std::string_view original, std::string_view line, bool lastOriginal) const {
        const std::size_t equals = original.find('=');
        if (equals == std::string_view::npos || !line.starts_with(original.substr(0, equals + 1)))
            return false;
        const std::string_view key = trimmed(original.substr(0, equals));
        std::string_view rest = line.substr(equals + 1);
        std::string_view end = lineEnd(original);
        if (!rest.ends_with(end)) return false;
        if (lastOriginal && end.empty() && rest.ends_with("\r\n")) end = "\r\n";
        rest.remove_suffix(end.size());
        for (const Section& section : m_sections) {
            for (const Entry& entry : section.entries) {
                if (sameName(entry.key, key) && rest == entry.value) return true;
            }
        }
        return false;
    }

    bool isAdded(std::string_view line) const {
        for (const Section& section : m_sections) {
            if (line == "[" + section.name + "]\r\n") return true;
            for (const Entry& entry : section.entries) {
                if (line == entry.key + "=" + entry.value + "\r\n") return true;
            }
        }
        return false;
    }

    void checkLines(std::string_view written) {
        const std::vector<std::string_view> was = linesOf(m_content);
        const std::vector<std::string_view> is = linesOf(written);
        std::size_t i = 0;
        for (std::size_t j = 0; j < is.size(); ++j) {
            const bool lastOriginal = i + 1 == was.size();
            if (i < was.size()) {
                if (is[j] == was[i] ||
                    (lastOriginal && lineEnd(was[i]).empty() &&
                     is[j] == std::string(was[i]) + "\r\n") ||
                    isRewritten(was[i], is[j], lastOriginal)) {
                    ++i;
                    continue;
                }
            }
            if (!isAdded(is[j])) {
                fault("line " + std::to_string(j + 1) +
                      " of the written text is neither kept nor written: '" + std::string(is[j]) +
                      "'");
                return;
            }
        }
        if (i < was.size())
            fault("line " + std::to_string(i + 1) + " of the file is lost: '" +
                  std::string(was[i]) + "'");
    }

    // Entries the file may hold: those its lines name, and every name the writes use.
    std::set<std::pair<std::string, std::string>> candidates() const {
        constexpr std::size_t kMaxCandidates = 64;
        std::set<std::pair<std::string, std::string>> pairs;
        std::string section;
        for (std::string_view line : linesOf(m_content)) {
            if (pairs.size() >= kMaxCandidates) break;
            const std::string_view text = trimmed(line);
            if (text.starts_with('[') && text.find(']') != std::string_view::npos) {
                section = std::string(text.substr(1, text.find(']') - 1));
            } else if (const std::size_t equals = text.find('=');
                       equals != std::string_view::npos) {
                pairs.emplace(section, std::string(trimmed(text.substr(0, equals))));
            }
        }
        for (std::string_view s : kSections) {
            for (std::string_view k : kKeys) pairs.emplace(std::string(s), std::string(k));
        }
        return pairs;
    }

    std::string_view m_content;
    std::vector<Write> m_writes;
    std::vector<Section> m_sections;
    Faults& m_faults;
};

}  // namespace

Faults fuzzIniRoundTrip(std::span<const std::uint8_t> data) {
    ByteReader in(data);
    std::vector<Write> writes(in.byte() % (kMaxWrites + 1));
    for (Write& write : writes) {
        write.section = kSections[in.byte() % kSections.size()];
        write.key = kKeys[in.byte() % kKeys.size()];
        const std::uint8_t value = in.byte();
        if (value & 0x80) {
            write.integer = kIntegers[value % kIntegers.size()];
            write.value = std::to_string(*write.integer);
        } else {
            write.value = std::string(kTexts[value % kTexts.size()]);
        }
    }
    const auto content = in.rest();
    Faults faults;
    RoundTrip(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
              std::move(writes), faults)
        .run();
    return faults;
}

}  // namespace ambrel::fuzz
