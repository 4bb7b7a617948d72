#pragma once

// One temporary folder per process for the files the file-layer fuzzers read and write (the INI
// layer reads only from a path). It lies under the system's temporary folder (TMPDIR), is
// reused by every run and removed when the process ends normally.

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <string_view>

namespace ambrel::fuzz {

class ScratchFolder {
public:
    static ScratchFolder& instance();

    // Replaces the named file with exactly these bytes and returns its path.
    QString write(std::string_view name, std::string_view content);
    QString path(std::string_view name) const;
    // The file's bytes; empty when it cannot be read.
    std::string read(std::string_view name) const;

private:
    ScratchFolder() = default;

    QTemporaryDir m_folder;
};

}  // namespace ambrel::fuzz
