#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ambrel::test {

// A fresh folder per test with helpers to put and take raw bytes.
class TempFolder {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    const QString& folder() const { return m_folder; }

    static void put(const QString& file, std::string_view bytes) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot create " + file.toStdString());
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // Empty when the file does not exist.
    static std::string take(const QString& file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return {};
        return in.readAll().toStdString();
    }

private:
    QTemporaryDir m_dir;
    QString m_folder = m_dir.path();
};

}  // namespace ambrel::test
