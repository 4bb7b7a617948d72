#include "files/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

#include "files/DiskSync.h"
#include "protocol/BlockCodec.h"

namespace ambrel {

namespace {

constexpr std::string_view kNewLine = "\r\n";

// One line of the content: [begin, textEnd) is its text, [textEnd, end) its terminator (CR LF,
// LF, or nothing for a last line without one).
struct Line {
    std::size_t begin;
    std::size_t textEnd;
    std::size_t end;
};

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

std::optional<KeyLine> keyLine(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = trimmed(text.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, trimmed(text.substr(equals + 1)), equals};
}

std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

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

// Reads the whole file, or nothing: nullopt when an existing file cannot be read whole.
std::optional<std::string> readContent(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::string();
    // Only regular files: opening a FIFO would block, a device would never end.
    if (!info.isFile() || info.size() > IniFile::kMaxFileSize) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Sized by the file, not by the limit: a buffer of the limit would cost 1 MB for every
    // 2 KB parameter file. The file may have grown since it was measured.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size()) bytes += file.read(IniFile::kMaxFileSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError || bytes.size() > IniFile::kMaxFileSize)
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    if (std::optional<std::string> content = readContent(m_path))
        m_content = std::move(*content);
    else
        m_keepable = false;
}

const IniFile::PendingSection* IniFile::findPending(std::string_view section) const {
    for (const PendingSection& pending : m_pending) {
        if (sameName(pending.name, section)) return &pending;
    }
    return nullptr;
}

std::size_t IniFile::NameHash::operator()(std::string_view name) const {
    std::size_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ull;
    return hash;
}

bool IniFile::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return sameName(a, b);
}

const IniFile::KeyIndex& IniFile::sectionIndex(std::string_view section) const {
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

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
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

bool IniFile::hasSection(std::string_view section) const {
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

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    std::optional<std::string> text = value(section, key);
    return text ? std::move(*text) : std::string(defaultValue);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> text = value(section, key);
    if (!text) return defaultValue;
    const std::string_view digits = *text;
    std::optional<int> number;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        number = hexInt32(digits.substr(2));
    else
        number = toInt32(digits);
    return number.value_or(defaultValue);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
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

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

std::string IniFile::content() const {
    const std::string_view content = m_content;
    std::string out;
    out.reserve(content.size() + 64 * m_pending.size());

    std::vector<bool> sectionFound(m_pending.size(), false);
    std::vector<std::vector<bool>> keyDone;
    std::vector<std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual>> keyAt(
        m_pending.size());
    for (std::size_t s = 0; s < m_pending.size(); ++s) {
        keyDone.emplace_back(m_pending[s].entries.size(), false);
        for (std::size_t k = 0; k < m_pending[s].entries.size(); ++k)
            keyAt[s].emplace(m_pending[s].entries[k].key, k);
    }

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
        if (isBlankLine(text)) {
            heldBlanks += whole;
            continue;
        }
        out += heldBlanks;
        heldBlanks.clear();

        if (std::optional<KeyLine> entry = keyLine(text)) {
            const auto match = keyAt[*current].find(entry->key);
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

bool IniFile::save() {
    auto fail = [this] {
        m_error = "Unable to write to " + m_path.toStdString();
        return false;
    };
    // A file we could not read whole would lose its content; one we may not write is refused
    // even where its folder would let a rename replace it.
    if (!m_keepable) return fail();
    const QFileInfo existing(m_path);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) return fail();

    const std::string out = content();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return fail();
    // A short write (a full disk, a file-size limit) must not be committed: every count is
    // checked, and the data must reach the disk before the rename.
    const auto size = static_cast<qint64>(out.size());
    // The new file takes the old one's mode before it replaces it; QSaveFile's own copy of it
    // lets a read-only file's owner write. The "user" flags say what this process may do, and
    // setting them would set the owner's.
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if (file.write(out.data(), size) != size || !syncToDisk(file) ||
        (existing.exists() && !file.setPermissions(existing.permissions() & ~user))) {
        file.cancelWriting();  // the temporary file goes with `file`
        return fail();
    }
    if (!file.commit()) return fail();

    m_content = out;
    m_indexes.clear();
    m_pending.clear();
    m_error.clear();
    return true;
}

}  // namespace ambrel
