#include "files/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <utility>

#include "files/DiskSync.h"

namespace ambrel {

namespace {

constexpr std::string_view kNewLine = "\r\n";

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
        m_text = std::make_unique<IniText>(std::move(*content));
    else
        m_keepable = false;
    if (!m_text) m_text = std::make_unique<IniText>();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    return m_text->value(section, key);
}

bool IniFile::hasSection(std::string_view section) const { return m_text->hasSection(section); }

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return m_text->readString(section, key, defaultValue);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    return m_text->readInteger(section, key, defaultValue);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    m_text->writeString(section, key, value);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    m_text->writeInteger(section, key, value);
}

std::string IniFile::content() const { return m_text->content(); }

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

    m_text->commit();
    m_error.clear();
    return true;
}

}  // namespace ambrel
