/*
 * Runs a private PostgreSQL server for the tests: the constructor finds the newest installed
 * server, prepares data and socket folders inside its temporary folder, runs initdb with trust
 * authentication and then start(). Every helper program goes through run(), which puts setpriv in
 * front when this process is root, so the server's files and process belong to nobody. start()
 * reads the server's pid from postmaster.pid; stop() signals that pid and polls until it is gone,
 * and the destructor calls stop(). A failing step leaves its text in m_error.
 */
#include "tests/history/ThrowawayPostgres.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <chrono>

namespace ambrel::test {

namespace {

constexpr char kAccount[] = "nobody";
constexpr char kSuperuser[] = "ambrel";

// The newest server installed: /usr/lib/postgresql/N/bin.
QString serverBinaries() {
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    // Keeps the highest numbered version folder holding initdb, e.g. 14 and 16 give
    // /usr/lib/postgresql/16/bin; a folder name that is not a number counts as 0 and is never
    // picked, and no match gives an empty string.
    int newest = 0;
    for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(root.filePath(entry + QStringLiteral("/bin/initdb"))))
            newest = std::max(newest, entry.toInt());
    return newest ? root.filePath(QString::number(newest) + QStringLiteral("/bin")) : QString();
}

// Signal 0 only tests that the process exists and may be signalled; a pid of 0 or below would
// address process groups, so it counts as not alive.
bool alive(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

}  // namespace

QStringList unprivilegedPrefix() {
    if (::geteuid() != 0) return {};
    // setpriv switches the real and effective user and group to nobody and drops supplementary
    // groups before running the command that follows "--".
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kAccount),
            QStringLiteral("--regid=%1").arg(getpwnam(kAccount)->pw_gid),
            QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

ThrowawayPostgres::ThrowawayPostgres() {
    m_bin = serverBinaries();
    if (m_bin.isEmpty()) {
        m_error = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql");
        return;
    }
    m_data = m_folder.filePath(QStringLiteral("data"));
    m_socket = m_folder.filePath(QStringLiteral("socket"));
    QDir().mkpath(m_socket);
    m_asRoot = ::geteuid() == 0;
    if (m_asRoot) {
        const passwd* account = getpwnam(kAccount);
        if (!account) {
            m_error = QStringLiteral("no account %1 to run the server as").arg(kAccount);
            return;
        }
        // Both folders go to nobody: initdb creates the data folder inside the temporary folder
        // and the server places its socket in the socket folder.
        for (const QString& path : {m_folder.path(), m_socket})
            if (::chown(QFile::encodeName(path).constData(), account->pw_uid, account->pw_gid) !=
                0) {
                m_error = QStringLiteral("cannot hand %1 to %2").arg(path, kAccount);
                return;
            }
    }
    // Trust authentication lets any local connection in without a password, and -U makes ambrel
    // the superuser that createDatabase and uri() name as the user.
    if (!run(m_bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), m_data, QStringLiteral("-U"), QString::fromLatin1(kSuperuser),
              QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
              QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C")}))
        return;
    start();
}

ThrowawayPostgres::~ThrowawayPostgres() { stop(); }

bool ThrowawayPostgres::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QStringList command = unprivilegedPrefix();
    command << program << arguments;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The first word is setpriv under root and the program itself otherwise.
    process.start(command.takeFirst(), command);
    // A 60 s timeout, a crash or a nonzero exit all count as failure, with the merged output as
    // the error text.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool ThrowawayPostgres::start() {
    // fsync off: the server's files are thrown away, and the tests should not wait for a disk.
    if (!run(m_bin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), m_data, QStringLiteral("-l"),
              m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
              QStringLiteral("-o"),
              QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c max_connections=60")
                  .arg(m_socket),
              QStringLiteral("start")}))
        return false;
    QFile pidFile(m_data + QStringLiteral("/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("the server wrote no postmaster.pid");
        return false;
    }
    // The first line of postmaster.pid holds the server's pid, which stop() later signals.
    m_pid = pidFile.readLine().trimmed().toLongLong();
    // Clearing the error means a start() after stop() reports the server as running again.
    m_error.clear();
    return true;
}

bool ThrowawayPostgres::stop() {
    // Already stopped or never started: nothing to do.
    if (!alive(m_pid)) return true;
    ::kill(static_cast<pid_t>(m_pid), SIGINT);  // fast shutdown
    // Polls every 20 ms for up to 30 s; a server still alive after that keeps its pid and stop()
    // returns false, so a later call can try again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (alive(m_pid) && std::chrono::steady_clock::now() < deadline) QThread::msleep(20);
    const bool stopped = !alive(m_pid);
    if (stopped) m_pid = 0;
    return stopped;
}

history::StoreLocation ThrowawayPostgres::createDatabase(const QString& name) {
    // A failed createdb leaves its message in error(); the location is built either way.
    run(m_bin + QStringLiteral("/createdb"), {QStringLiteral("-h"), m_socket, QStringLiteral("-U"),
                                              QString::fromLatin1(kSuperuser), name});
    history::StoreLocation location;
    location.kind = history::StoreLocation::Kind::PostgreSQL;
    // libpq treats a host that begins with "/" as the folder of a Unix socket, so no TCP is
    // involved.
    location.host = m_socket;
    location.database = name;
    location.user = QString::fromLatin1(kSuperuser);
    return location;
}

QString ThrowawayPostgres::uri(const QString& name) const {
    return QStringLiteral("postgresql://%1@/%2?host=%3")
        .arg(QLatin1String(kSuperuser), name, m_socket);
}

}  // namespace ambrel::test
