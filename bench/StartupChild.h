#pragma once

// One start of a window in a process of its own, for bench_startup: the window's controls counted
// (the census), the plain Qt reference window built from a census, and the start watched until
// the window is ready for use, its figures printed as one "result" line.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QApplication;

namespace ambrel::bench {

qint64 monotonicNs();

// What one tab page, or the panel beside the tabs, holds.
struct Census {
    int entries = 0;
    int lists = 0;
    int editableLists = 0;
    int listItems = 0;
    int buttons = 0;
    int labels = 0;
    int groups = 0;

    QString toText() const {
        return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
            .arg(entries)
            .arg(lists)
            .arg(editableLists)
            .arg(listItems)
            .arg(buttons)
            .arg(labels)
            .arg(groups);
    }
    static Census fromText(const QString& text) {
        const QStringList n = text.split(QLatin1Char(','));
        Census c;
        if (n.size() != 7) return c;
        c.entries = n[0].toInt();
        c.lists = n[1].toInt();
        c.editableLists = n[2].toInt();
        c.listItems = n[3].toInt();
        c.buttons = n[4].toInt();
        c.labels = n[5].toInt();
        c.groups = n[6].toInt();
        return c;
    }
};

// Counts the controls under root, leaving out those under any of the excluded widgets and the
// entry inside an editable list (it belongs to the list).
Census countControls(const QWidget* root, const std::vector<const QWidget*>& excluded);

// The census lines of a file written by bench_startup --census; none when it cannot be read.
QStringList readCensus(const QString& path);

// A QMainWindow with the menus and, per tab and panel, the controls of the census.
std::unique_ptr<QMainWindow> buildReference(const QStringList& censusLines);

// Shows the window and runs the application until ready() holds after its first paint; prints
// the result line (times counted from startNs, taken by the parent before it started this
// process) and returns the application's exit code.
int runStart(QApplication& app, qint64 startNs, QWidget& window, std::function<bool()> ready);

}  // namespace ambrel::bench
