// A recording program for the load tests: records visits with reads into the store that
// AMBREL_HISTORY names, as a workstation would. Every visit is of the bike "shared" or of a bike of
// its own, so that writers also meet on one bike.
//
//   history_writer PREFIX VISITS EVENTS     exit 0 when all was recorded, 6 and a message when not

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "history/HistoryStore.h"

int main(int argc, char* argv[]) {
    using namespace ambrel::history;
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    const int visits = QString::fromLocal8Bit(argv[2]).toInt();
    const int events = QString::fromLocal8Bit(argv[3]).toInt();
    const ParsedLocation location = configuredLocation(QStringLiteral("history_writer"));
    HistoryStore::Opened opened = HistoryStore::open(location.location);
    const auto fail = [](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 6;
    };
    if (!opened.store) return fail(opened.error);
    for (int v = 0; v < visits; ++v) {
        VisitStart visit;
        visit.uid = QStringLiteral("%1-%2").arg(prefix).arg(v);
        visit.reference = v % 2 ? QStringLiteral("shared") : visit.uid;
        visit.identity = {QStringLiteral("ABCD"), QStringLiteral("M001"), {}, {}, {}, {}};
        visit.start = QDateTime::currentDateTime();
        visit.program = QStringLiteral("history_writer");
        if (Status status = opened.store->startVisit(visit); !status.ok())
            return fail(status.error);
        for (int e = 1; e <= events; ++e) {
            Event event;
            event.sequence = e;
            event.kind = EventKind::Read;
            event.at = QDateTime::currentDateTime();
            event.what = QStringLiteral("Read Flash");
            for (int f = 0; f < 20; ++f)
                event.fields << FieldRecord{QStringLiteral("Basic"),
                                            QStringLiteral("K%1").arg(f),
                                            QStringLiteral("%1/%2/%3").arg(visit.uid).arg(e).arg(f),
                                            {},
                                            std::nullopt};
            if (Status status = opened.store->addEvent(visit.uid, event); !status.ok())
                return fail(status.error);
        }
        if (Status status = opened.store->endVisit(visit.uid, QDateTime::currentDateTime());
            !status.ok())
            return fail(status.error);
    }
    return 0;
}
