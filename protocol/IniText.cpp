/*
 * Reads and edits INI text held whole as one string, matching section and key names without regard
 * to ASCII letter case. A read looks first at the pending writes, then at an index of the
 * section's keys that is built from the content on first lookup and cached. Writes only collect in
 * the pending list. content() merges them into a copy of the text, changing values in place and
 * adding missing keys and sections. commit() makes that copy the content and drops the caches and
 * pending writes.
 */
#include "protocol/IniText.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "protocol/BlockCodec.h"

namespace ambrel {

namespace {

// Every line this code adds ends in CR LF, whatever line endings the content itself uses.
constexpr std::string_view kNewLine = "\r\n";

// One line of the content: [begin, textEnd) is its text, [textEnd, end) its terminator (CR LF,
// LF, or nothing for a last line without one).
struct Line {
    std::size_t begin;
    std::size_t textEnd;
    std::size_t end;
};

// A CR just before the LF belongs to the terminator. For "a=1\r\nb", begin 0 gives {0, 3, 5} and
// begin 5 gives {5, 6, 6}.
Line lineAt(std::string_view content, std::size_t begin) {
    const std::size_t newLine = content.find('\n', begin);
    if (newLine == std::string_view::npos) return Line{begin, content.size(), content.size()};
    std::size_t textEnd = newLine;
    if (textEnd > begin && content[textEnd - 1] == '\r') --textEnd;
    return Line{begin, textEnd, newLine + 1};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isBlankLine(std::string_view text) { return trimmed(text).empty(); }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// The name of a section line: the text between the opening bracket and the first closing one.
std::optional<std::string_view> sectionName(std::string_view text) {
    // "  [Basic] ; x" gives "Basic" and "[]" gives an empty name; "[Basic" with no closing bracket
    // is not a section line.
    text = trimmed(text);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return text.substr(1, close - 1);
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
    std::size_t equalsAt;  // offset of '=' within the line's text
};

// Splits at the first '=', so "a = b=c" gives key "a", value "b=c" and equalsAt 2. A line without
// '=', or with nothing before it, is not a key line.
std::optional<KeyLine> keyLine(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = trimmed(text.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, trimmed(text.substr(equals + 1)), equals};
}

// Strips one pair of matching outer quotes: the value '30' gives 30, while '30" and a lone quote
// stay as they are.
std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Reads the digits into a wider integer and stops at any non-hex character or once the value
// passes INT_MAX: 7FFFFFFF is accepted, 80000000 is not. No sign is read.
std::optional<int> hexInt32(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

IniText::IniText(std::string content) : m_content(std::move(content)) {}

const IniText::PendingSection* IniText::findPending(std::string_view section) const {
    for (const PendingSection& pending : m_pending) {
        if (sameName(pending.name, section)) return &pending;
    }
    return nullptr;
}

std::size_t IniText::NameHash::operator()(std::string_view name) const {
    // Hashes the lower-cased bytes, so names that sameName treats as equal always land in the same
    // bucket, as a hashed map keyed with NameEqual requires.
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

bool IniText::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return sameName(a, b);
}

// Builds a section's index once and keeps it in m_indexes, even when the section is missing and
// the index is empty. Key lines above the first section line are never indexed.
const IniText::KeyIndex& IniText::sectionIndex(std::string_view section) const {
    for (const auto& [name, index] : m_indexes) {
        if (sameName(name, section)) return index;
    }
    KeyIndex index;
    const std::string_view content = m_content;
    bool inSection = false;
    for (std::size_t at = 0; at < content.size();) {
        const Line line = lineAt(content, at);
        at = line.end;
        const std::string_view text = content.substr(line.begin, line.textEnd - line.begin);
        if (std::optional<std::string_view> name = sectionName(text)) {
            // Only the first section of a name counts.
            if (inSection) break;
            inSection = sameName(*name, section);
        } else if (inSection) {
            if (std::optional<KeyLine> entry = keyLine(text))
                index.emplace(entry->key, entry->value);
        }
    }
    return m_indexes.emplace_back(std::string(section), std::move(index)).second;
}

// A pending write wins over the content and is returned exactly as written; a stored value first
// loses one pair of outer quotes.
std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    if (const PendingSection* pending = findPending(section)) {
        for (const PendingEntry& entry : pending->entries) {
            if (sameName(entry.key, key)) return entry.value;
        }
    }
    const KeyIndex& index = sectionIndex(section);
    if (auto stored = index.find(key); stored != index.end())
        return std::string(withoutQuotes(stored->second));
    return std::nullopt;
}

// Counts any section of the name, not only the first, and also a pending section not yet in the
// content; it scans the text on each call instead of using the index.
bool IniText::hasSection(std::string_view section) const {
    if (findPending(section)) return true;
    const std::string_view content = m_content;
    for (std::size_t at = 0; at < content.size();) {
        const Line line = lineAt(content, at);
        at = line.end;
        const std::optional<std::string_view> name =
            sectionName(content.substr(line.begin, line.textEnd - line.begin));
        if (name && sameName(*name, section)) return true;
    }
    return false;
}

std::string IniText::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    std::optional<std::string> text = value(section, key);
    // A key that is present with an empty value gives an empty string, not the default.
    return text ? std::move(*text) : std::string(defaultValue);
}

int IniText::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> text = value(section, key);
    if (!text) return defaultValue;
    const std::string_view digits = *text;
    std::optional<int> number;
    // Hex needs the 0x or 0X prefix and at least one digit after it; "0x" alone goes to toInt32. A
    // value that neither reader accepts gives defaultValue.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        number = hexInt32(digits.substr(2));
    else
        number = toInt32(digits);
    return number.value_or(defaultValue);
}

void IniText::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // The first write to a section or key fixes its spelling and its place in the order content()
    // adds them. A later write of the same key, in any letter case, only replaces the value.
    auto pending = std::find_if(m_pending.begin(), m_pending.end(),
                                [&](const PendingSection& p) { return sameName(p.name, section); });
    if (pending == m_pending.end())
        pending = m_pending.insert(m_pending.end(), PendingSection{std::string(section), {}});
    for (PendingEntry& entry : pending->entries) {
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    pending->entries.push_back(PendingEntry{std::string(key), std::string(value)});
}

void IniText::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

std::string IniText::content() const {
    const std::string_view content = m_content;
    std::string out;
    out.reserve(content.size() + 64 * m_pending.size());

    // Kept per pending section: whether its first section line has been met, which of its entries
    // have replaced a line, and each key's entry position for lookup by name in any letter case.
    std::vector<bool> sectionFound(m_pending.size(), false);
    std::vector<std::vector<bool>> keyDone;
    std::vector<std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual>> keyAt(
        m_pending.size());
    for (std::size_t s = 0; s < m_pending.size(); ++s) {
        keyDone.emplace_back(m_pending[s].entries.size(), false);
        for (std::size_t k = 0; k < m_pending[s].entries.size(); ++k)
            keyAt[s].emplace(m_pending[s].entries[k].key, k);
    }

    // Starts a new line when the output so far lacks a terminator, as happens after a last line
    // that has none.
    auto endLine = [&out] {
        if (!out.empty() && out.back() != '\n') out += kNewLine;
    };
    auto appendEntry = [&](const PendingEntry& entry) {
        endLine();
        out += entry.key;
        out += '=';
        out += entry.value;
        out += kNewLine;
    };

    // The section being copied, when it is the first of its name and has entries to write.
    std::optional<std::size_t> current;
    // Blank lines at the current section's end stay after the keys added to it.
    std::string heldBlanks;

    // Adds the current section's keys that no line replaced, then the held blank lines, so new
    // keys sit right after the section's last non-blank line.
    auto closeSection = [&] {
        if (current) {
            const PendingSection& pending = m_pending[*current];
            for (std::size_t k = 0; k < pending.entries.size(); ++k) {
                if (!keyDone[*current][k]) appendEntry(pending.entries[k]);
            }
        }
        out += heldBlanks;
        heldBlanks.clear();
        current.reset();
    };

    for (std::size_t at = 0; at < content.size();) {
        const Line line = lineAt(content, at);
        at = line.end;
        const std::string_view text = content.substr(line.begin, line.textEnd - line.begin);
        const std::string_view whole = content.substr(line.begin, line.end - line.begin);

        if (std::optional<std::string_view> name = sectionName(text)) {
            closeSection();
            for (std::size_t s = 0; s < m_pending.size(); ++s) {
                // Only the first section of a name takes the entries.
                if (!sectionFound[s] && sameName(m_pending[s].name, *name)) {
                    current = s;
                    sectionFound[s] = true;
                }
            }
            out += whole;
            continue;
        }
        if (!current) {
            out += whole;
            continue;
        }
        // A blank line that is followed by more of the section is released unchanged before that
        // line, so only the section's trailing blanks end up after the added keys.
        if (isBlankLine(text)) {
            heldBlanks += whole;
            continue;
        }
        out += heldBlanks;
        heldBlanks.clear();

        if (std::optional<KeyLine> entry = keyLine(text)) {
            const auto match = keyAt[*current].find(entry->key);
            // Only the first line carrying a pending key is rewritten; a repeat of that key
            // further down the section is copied unchanged.
            if (match != keyAt[*current].end() && !keyDone[*current][match->second]) {
                keyDone[*current][match->second] = true;
                // The key keeps its spelling and spacing; only the value changes.
                out += text.substr(0, entry->equalsAt + 1);
                out += m_pending[*current].entries[match->second].value;
                out += content.substr(line.textEnd, line.end - line.textEnd);
                continue;
            }
        }
        out += whole;
    }
    closeSection();

    // Pending sections that have no section line in the content go at the end, in the order first
    // written, as a header followed by key=value lines.
    for (std::size_t s = 0; s < m_pending.size(); ++s) {
        if (sectionFound[s]) continue;
        endLine();
        out += '[';
        out += m_pending[s].name;
        out += ']';
        out += kNewLine;
        for (const PendingEntry& entry : m_pending[s].entries) appendEntry(entry);
    }
    return out;
}

void IniText::commit() {
    // The caches describe the old content and the pending writes are now part of the new one, so
    // both are cleared.
    m_content = content();
    m_indexes.clear();
    m_pending.clear();
}

}  // namespace ambrel
