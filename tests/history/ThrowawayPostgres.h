#pragma once

// A PostgreSQL server of the test's own: initdb and pg_ctl on a Unix socket in a temporary
// folder, no TCP. PostgreSQL refuses to run as root, so under root the server's files belong to
// an unprivileged account and the server runs as that account. Stopped by its pid at the end.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "history/StoreLocation.h"

namespace ambrel::test {

class ThrowawayPostgres {
public:
    ThrowawayPostgres();
    ~ThrowawayPostgres();
    ThrowawayPostgres(const ThrowawayPostgres&) = delete;
    ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

    // Empty when the server runs; otherwise what went wrong.
    const QString& error() const { return m_error; }
    const QString& socketFolder() const { return m_socket; }

    // Makes a new, empty database and gives its location.
    history::StoreLocation createDatabase(const QString& name);
    // libpq's URI of a database: "postgresql://ambrel@/NAME?host=SOCKET".
    QString uri(const QString& name) const;

    // Stops the server (fast shutdown) and starts it again on the same files.
    bool stop();
    bool start();

private:
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_folder;
    QString m_bin;
    QString m_data;
    QString m_socket;
    QString m_error;
    qint64 m_pid = 0;
    bool m_asRoot = false;
};

// The account's prefix for a program run as the unprivileged account ("setpriv ..."), or empty
// when this process is not root.
QStringList unprivilegedPrefix();

}  // namespace ambrel::test
