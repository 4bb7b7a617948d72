// The service history with a shop's worth of records: 10,000 bikes with 5 visits each, generated,
// in an SQLite file and on a PostgreSQL server of the benchmark's own. Prints, for each store, the
// time to find a bike by its reference and open its timeline, and the time a Read Flash's record
// (102 values) adds, each the median of 50 runs next to its floor (50 ms and 20 ms).
//
// Usage: bench_history [BIKES]   (default 10000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "history/HistoryStore.h"
#include "history/ValueRecords.h"
#include "protocol/Profiles.h"
#include "tests/history/ThrowawayPostgres.h"

namespace {

using namespace ambrel;
using namespace ambrel::history;

constexpr int kVisitsPerBike = 5;
constexpr int kRuns = 50;

// The number is zero-padded to six digits: bike 42 gives "WB000042". Numbers past 999999 grow
// longer.
QString referenceOf(int bike) { return QStringLiteral("WB%1").arg(bike, 6, 10, QLatin1Char('0')); }

// The copy is sorted; with an even count the upper middle value is used.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Event writeEvent(int sequence, int value) {
    Event event;
    event.sequence = sequence;
    event.kind = EventKind::Write;
    event.at = QDateTime::currentDateTime();
    event.what = QStringLiteral("Basic");
    event.answer = QStringLiteral("accepted");
    // Four fields, ALC0 to ALC3, carry value to value+3, each next to value itself.
    for (int i = 0; i < 4; ++i)
        event.fields << FieldRecord{QStringLiteral("Basic"),
                                    QStringLiteral("ALC%1").arg(i),
                                    QString::number(value + i),
                                    QString::number(value),
                                    {}};
    return event;
}

bool generate(HistoryStore& store, int bikes) {
    QSqlQuery fast(store.database());
    // Durability is lowered for the bulk load and set back after the last bike.
    if (store.location().kind == StoreLocation::Kind::SQLite) {
        fast.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    } else {
        fast.exec(QStringLiteral("SET synchronous_commit = off"));
    }
    const QDateTime first = QDateTime::currentDateTime().addDays(-5 * 365);
    for (int bike = 0; bike < bikes; ++bike) {
        for (int v = 0; v < kVisitsPerBike; ++v) {
            VisitStart visit;
            visit.uid = QStringLiteral("bench-%1-%2").arg(bike).arg(v);
            visit.reference = referenceOf(bike);
            visit.identity = {QStringLiteral("KM"),  QStringLiteral("M%1").arg(bike % 40),
                              QStringLiteral("1.2"), QStringLiteral("1.0.0.3"),
                              QStringLiteral("48V"), QStringLiteral("20A")};
            // Bikes start 3000 s apart and visits 60 days apart: bike 2's visit 1 starts 6000 +
            // 5,184,000 s after first.
            visit.start = first.addSecs(qint64(bike) * 3000 + v * 86400 * 60);
            visit.host = QStringLiteral("bench");
            visit.technician = QStringLiteral("Kim");
            visit.port = QStringLiteral("/dev/ttyUSB0");
            visit.speed = 9600;
            visit.program = QStringLiteral("Ambrel");
            // All three calls run while the list is being built, before any status is looked at.
            // Only after that is the first failure printed.
            for (const Status& status :
                 {store.startVisit(visit), store.addEvent(visit.uid, writeEvent(1, 20 + v)),
                  store.endVisit(visit.uid, visit.start.addSecs(900))}) {
                if (status.ok()) continue;
                std::fprintf(stderr, "%s\n", qPrintable(status.error));
                return false;
            }
        }
        // Progress goes to the error output once per thousand bikes.
        if (bike % 1000 == 999) std::fprintf(stderr, "  %d bikes\n", bike + 1);
    }
    fast.exec(store.location().kind == StoreLocation::Kind::SQLite
                  ? QStringLiteral("PRAGMA synchronous = FULL")
                  : QStringLiteral("SET synchronous_commit = on"));
    return true;
}

void measure(const char* name, const StoreLocation& location, int bikes) {
    HistoryStore::Opened opened = HistoryStore::open(location);
    if (!opened.store) {
        std::printf("%s: cannot open: %s\n", name, qPrintable(opened.error));
        return;
    }
    HistoryStore& store = *opened.store;
    QElapsedTimer clock;
    clock.start();
    if (!generate(store, bikes)) {
        std::printf("%s: generating failed\n", name);
        return;
    }
    std::printf("%s: %d bikes x %d visits generated in %.1f s\n", name, bikes, kVisitsPerBike,
                double(clock.elapsed()) / 1000);

    std::vector<double> find;
    for (int run = 0; run < kRuns; ++run) {
        // Multiplying by 7919 spreads the lookups over the bikes: with 10,000 bikes, run 1 finds
        // bike 7919 and run 2 finds bike 5838.
        const QString reference = referenceOf((run * 7919) % bikes);
        clock.restart();
        const auto found = store.bike(reference);
        const auto timeline = store.visits(reference);
        // The last visit is opened only when the timeline has one, so its cost is part of the
        // timed lookup.
        const auto last = timeline.value.isEmpty() ? decltype(store.visit(0)){}
                                                   : store.visit(timeline.value.back().id);
        find.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The check comes after the clock is read, so it does not add to the measured time.
        if (!found.value || timeline.value.size() != kVisitsPerBike) {
            std::printf("%s: %s not found as it should be\n", name, qPrintable(reference));
            return;
        }
    }
    std::printf("%s: find a bike by reference and open its timeline: %.2f ms (floor 50 ms)\n", name,
                median(find));

    const ParameterSet values;
    // The records come from a default ParameterSet over the profile's pages; their count is
    // printed with the result.
    const QList<FieldRecord> read = readRecords(values, ambrelProfile().pages);
    std::vector<double> record;
    // All the timed events go into this single visit, with sequences 1 to 50.
    VisitStart visit;
    visit.uid = QStringLiteral("bench-read");
    visit.reference = referenceOf(0);
    visit.start = QDateTime::currentDateTime();
    visit.program = QStringLiteral("Ambrel");
    store.startVisit(visit);
    for (int run = 0; run < kRuns; ++run) {
        Event event;
        event.sequence = run + 1;
        event.kind = EventKind::Read;
        event.at = QDateTime::currentDateTime();
        event.what = QStringLiteral("Read Flash");
        event.fields = read;
        // Only addEvent is inside the timed span.
        clock.restart();
        if (!store.addEvent(visit.uid, event).ok()) {
            std::printf("%s: recording failed\n", name);
            return;
        }
        record.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("%s: recording a Read Flash (%lld values): %.2f ms (floor 20 ms)\n", name,
                static_cast<long long>(read.size()), median(record));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A missing number gives 10000. A value that is zero, negative or not a number becomes 1,
    // which keeps the modulo in measure away from zero.
    const int bikes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;
    const QTemporaryDir folder;
    StoreLocation sqlite;
    sqlite.file = folder.filePath(QStringLiteral("history.sqlite"));
    measure("SQLite", sqlite, bikes);

    // Without a server, only the SQLite figures are printed and the exit code is still 0.
    test::ThrowawayPostgres server;
    if (!server.error().isEmpty()) {
        std::printf("PostgreSQL: no server: %s\n", qPrintable(server.error()));
        return 0;
    }
    measure("PostgreSQL", server.createDatabase(QStringLiteral("bench")), bikes);
    return 0;
}
