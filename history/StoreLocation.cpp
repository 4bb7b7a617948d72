/*
 * Turns a store setting into a StoreLocation, either from the AMBREL_HISTORY text or from the
 * program's saved settings, and describes a location back as text. configuredLocation is the entry
 * point: the environment variable, when set, wins over the settings. parseLocation splits a
 * PostgreSQL URI into host, port, user, password, database and extra parameters. Settings live in
 * QSettings under kOrganization and the program's name, with no password among them.
 */
#include "history/StoreLocation.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace ambrel::history {

namespace {

constexpr char kOrganization[] = "Ambrel";

QString text(const char* source) {
    return QCoreApplication::translate("ambrel::history::StoreLocation", source);
}

}  // namespace

QString StoreLocation::describe() const {
    if (kind == Kind::SQLite) return file;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user);
    // A host starting with "/" is a socket folder and cannot stand as a URI host, so it goes into
    // a "host" query item instead; port 0 is left out so the default stays implied.
    if (!host.startsWith(QLatin1Char('/'))) url.setHost(host);
    if (port > 0) url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    if (host.startsWith(QLatin1Char('/'))) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("host"), host);
        url.setQuery(query);
    }
    return url.toString(QUrl::RemovePassword);
}

QString defaultHistoryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ambrel/history.sqlite");
}

ParsedLocation parseLocation(const QString& given) {
    const QString trimmed = given.trimmed();
    ParsedLocation parsed;
    if (trimmed.isEmpty()) {
        parsed.location.file = defaultHistoryFile();
        return parsed;
    }
    const bool uri = trimmed.startsWith(QLatin1String("postgresql://")) ||
                     trimmed.startsWith(QLatin1String("postgres://"));
    // Anything without one of the two URI schemes is taken as a file path, unchecked.
    if (!uri) {
        parsed.location.file = trimmed;
        return parsed;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) {
        parsed.error =
            text("%1 is no PostgreSQL connection URI: %2").arg(trimmed, url.errorString());
        return parsed;
    }
    StoreLocation& location = parsed.location;
    location.kind = StoreLocation::Kind::PostgreSQL;
    location.host = url.host();
    location.port = url.port(0);
    location.user = url.userName();
    location.password = url.password();
    location.database = url.path().mid(1);
    QStringList options;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Query parameters override the URI's own parts. Any other parameter is passed on as
        // "name=value", and because these are joined with ";", a name with "=" or ";" or a value
        // with ";" or a space is refused. A refusal does not stop the loop: the location is still
        // filled, and error holds the last refused name. A non-numeric port reads as 0.
        if (name == QLatin1String("host"))
            location.host = value;
        else if (name == QLatin1String("port"))
            location.port = value.toInt();
        else if (name == QLatin1String("dbname"))
            location.database = value;
        else if (name == QLatin1String("user"))
            location.user = value;
        else if (name.contains(QLatin1Char('=')) || name.contains(QLatin1Char(';')) ||
                 value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(' ')))
            parsed.error = text("%1: the parameter %2 cannot be passed on").arg(trimmed, name);
        else
            options << name + QLatin1Char('=') + value;
    }
    location.options = options.join(QLatin1Char(';'));
    return parsed;
}

HistorySettings loadHistorySettings(const QString& program) {
    const QSettings settings(QString::fromLatin1(kOrganization), program);
    HistorySettings loaded;
    loaded.technician = settings.value(QStringLiteral("history/technician")).toString();
    // Absent keys give no shop server and port 0, so without saved settings the program records
    // into the SQLite file.
    loaded.shopServer = settings.value(QStringLiteral("history/shopServer"), false).toBool();
    loaded.host = settings.value(QStringLiteral("history/host")).toString();
    loaded.port = settings.value(QStringLiteral("history/port"), 0).toInt();
    loaded.database = settings.value(QStringLiteral("history/database")).toString();
    loaded.user = settings.value(QStringLiteral("history/user")).toString();
    return loaded;
}

void saveHistorySettings(const QString& program, const HistorySettings& saved) {
    QSettings settings(QString::fromLatin1(kOrganization), program);
    settings.setValue(QStringLiteral("history/technician"), saved.technician);
    settings.setValue(QStringLiteral("history/shopServer"), saved.shopServer);
    settings.setValue(QStringLiteral("history/host"), saved.host);
    settings.setValue(QStringLiteral("history/port"), saved.port);
    settings.setValue(QStringLiteral("history/database"), saved.database);
    settings.setValue(QStringLiteral("history/user"), saved.user);
}

StoreLocation locationOf(const HistorySettings& settings) {
    StoreLocation location;
    // Without a shop server, the host, port, database and user settings are ignored; with one,
    // password and options stay empty.
    if (!settings.shopServer) {
        location.file = defaultHistoryFile();
        return location;
    }
    location.kind = StoreLocation::Kind::PostgreSQL;
    location.host = settings.host;
    location.port = settings.port;
    location.database = settings.database;
    location.user = settings.user;
    return location;
}

ParsedLocation configuredLocation(const QString& program) {
    // A variable that is set but empty still counts as set and parses to the default file, so it
    // overrides a configured shop server.
    if (qEnvironmentVariableIsSet("AMBREL_HISTORY"))
        return parseLocation(qEnvironmentVariable("AMBREL_HISTORY"));
    return {locationOf(loadHistorySettings(program)), {}};
}

}  // namespace ambrel::history
