#pragma once

// The parameter files saved or loaded lately, newest first, kept in the user's settings.

#include <QString>
#include <QStringList>

namespace ambrel {

class RecentFiles {
public:
    static constexpr int kKept = 8;

    // The settings of one program ("Ambrel", "Ambrel-legacy"); each keeps its own list.
    explicit RecentFiles(QString program);

    QStringList paths() const;
    // Puts the file in front; an entry for the same file further down goes, and so does the
    // oldest beyond kKept.
    void add(const QString& path) const;
    void remove(const QString& path) const;

private:
    void store(const QStringList& paths) const;

    QString m_program;
};

}  // namespace ambrel
