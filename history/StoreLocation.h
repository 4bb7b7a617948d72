#pragma once

// Where the service history lives: an SQLite file (by default in the user's data folder, nothing
// to set up) or a shop's PostgreSQL server. The password of a server is never kept by Ambrel:
// libpq's own password file or service file supplies it.

#include <QString>

namespace ambrel::history {

struct StoreLocation {
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString file;  // SQLite

    // PostgreSQL: an empty host is libpq's default socket, a host starting with "/" a socket
    // folder; port 0 is libpq's default.
    QString host;
    int port = 0;
    QString database;
    QString user;
    QString password;  // only as given in AMBREL_HISTORY's URI, never stored
    QString options;   // further libpq parameters, "name=value" separated by ";"

    // The file, or the server as a URI without the password: for messages.
    QString describe() const;
    bool operator==(const StoreLocation&) const = default;
};

struct ParsedLocation {
    StoreLocation location;
    QString error;  // empty when the text was understood
    bool ok() const { return error.isEmpty(); }
};

// $XDG_DATA_HOME/Ambrel/history.sqlite, by default ~/.local/share/Ambrel/history.sqlite.
QString defaultHistoryFile();

// A file path (SQLite) or a PostgreSQL connection URI as libpq writes it:
// "postgresql://user@host:5432/shop", "postgresql://user@/shop?host=/run/postgresql".
ParsedLocation parseLocation(const QString& text);

// The store a program records into: AMBREL_HISTORY when it is set, otherwise the program's
// settings (Preferences), by default the SQLite file.
ParsedLocation configuredLocation(const QString& program);

// The settings Preferences keeps; the program's settings as the other parts keep theirs.
struct HistorySettings {
    QString technician;
    bool shopServer = false;  // false: "This computer"
    QString host;
    int port = 0;
    QString database;
    QString user;
};
HistorySettings loadHistorySettings(const QString& program);
void saveHistorySettings(const QString& program, const HistorySettings& settings);
StoreLocation locationOf(const HistorySettings& settings);

}  // namespace ambrel::history
