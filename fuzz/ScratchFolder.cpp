/*
 * Makes one temporary folder per process on first use and maps plain names onto paths inside it,
 * so fuzzers can write input bytes to a file and hand on its path.
 */
#include "fuzz/ScratchFolder.h"

#include <QFile>
#include <stdexcept>

namespace ambrel::fuzz {

ScratchFolder& ScratchFolder::instance() {
    static ScratchFolder folder;
    // The static is built once, so a folder that failed to be made throws on every later call.
    if (!folder.m_folder.isValid())
        throw std::runtime_error("no temporary folder for the fuzzed files");
    return folder;
}

QString ScratchFolder::path(std::string_view name) const {
    return m_folder.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString ScratchFolder::write(std::string_view name, std::string_view content) {
    const QString file = path(name);
    QFile out(file);
    const auto size = static_cast<qint64>(content.size());
    // Truncate drops any longer earlier content, and a short write counts as failure.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(content.data(), size) != size)
        throw std::runtime_error("cannot write " + file.toStdString());
    return file;
}

std::string ScratchFolder::read(std::string_view name) const {
    QFile in(path(name));
    // An unreadable file and an empty file both come back as empty.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll().toStdString();
}

}  // namespace ambrel::fuzz
