/*
 * Starts one window in a process of its own and times it. countControls walks a window's widget
 * tree into a Census, and buildReference turns census lines, as readCensus reads them, back into a
 * plain Qt window whose tabs and panels fillWith stocks with the same counts of controls. runStart
 * installs a StartWatch as an application-wide event filter, shows the window and runs the event
 * loop. The watch notes the first exposure and the first paint, then keeps asking the readiness
 * check through queued calls. Once the check holds, it prints one tab-separated result line and
 * ends the loop; a 30-second timer ends it with code 1 otherwise.
 */
#include "bench/StartupChild.h"

#include <time.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>

#include "bench/PeakMemory.h"

namespace ambrel::bench {

namespace {

// Processor time this process has used so far, all threads, in milliseconds: the start's own
// work, which other programs on a busy machine do not stretch the way they stretch wall time.
double processCpuMs() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // Whole seconds and nanoseconds are joined into milliseconds: 1 s and 250,000,000 ns give
    // 1250.0.
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// Fills a widget with the counted controls: rows of label and control in a grid, spread over
// as many group boxes as counted.
void fillWith(QWidget* page, const Census& c) {
    // The page owns the outer layout, and every group box, grid and control is parented to the
    // page or to a group.
    auto* outer = new QVBoxLayout(page);
    std::vector<QGridLayout*> grids;
    for (int g = 0; g < c.groups; ++g) {
        auto* group = new QGroupBox(QStringLiteral("Group %1").arg(g + 1), page);
        grids.push_back(new QGridLayout(group));
        outer->addWidget(group);
    }
    // With zero groups a single bare grid is added, so the modulo in place and placeLabelled
    // always has a grid to pick.
    if (grids.empty()) {
        grids.push_back(new QGridLayout);
        outer->addLayout(grids.back());
    }
    // The stretch sits below the groups and takes up any spare height.
    outer->addStretch(1);

    // The controls of all kinds share one counter, so they go round the grids in turn: with three
    // groups, controls 0, 3 and 6 land in the first group.
    int placed = 0;
    auto place = [&](QWidget* control) {
        QGridLayout* grid = grids[std::size_t(placed) % grids.size()];
        // A new row is appended below whatever the chosen grid already holds, and the control goes
        // in column 1.
        const int row = grid->rowCount();
        grid->addWidget(control, row, 1);
        ++placed;
    };
    int labelsLeft = c.labels;
    // While the census still has labels, each entry and list gets its label in column 0; entries
    // take them first, then lists.
    auto placeLabelled = [&](QWidget* control) {
        QGridLayout* grid = grids[std::size_t(placed) % grids.size()];
        const int row = grid->rowCount();
        if (labelsLeft > 0) {
            grid->addWidget(new QLabel(QStringLiteral("Setting %1:").arg(placed + 1), page), row,
                            0);
            --labelsLeft;
        }
        grid->addWidget(control, row, 1);
        ++placed;
    };

    for (int i = 0; i < c.entries; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("0"), page);
        edit->setMaximumWidth(64);
        placeLabelled(edit);
    }
    int itemsLeft = c.listItems;
    for (int i = 0; i < c.lists; ++i) {
        auto* list = new QComboBox(page);
        // Only the first editableLists lists are editable.
        list->setEditable(i < c.editableLists);
        // The items are split evenly, with the remainder going to later lists: 10 items over 3
        // lists give 3, 3 and 4.
        const int items = itemsLeft / (c.lists - i);
        for (int k = 0; k < items; ++k) list->addItem(QString::number(k + 1));
        itemsLeft -= items;
        placeLabelled(list);
    }
    for (int i = 0; i < c.buttons; ++i)
        place(new QPushButton(QStringLiteral("Button %1").arg(i + 1), page));
    // Labels not used beside an entry or list are placed as plain text controls, so the label
    // total matches the census.
    for (; labelsLeft > 0; --labelsLeft) place(new QLabel(QStringLiteral("Text"), page));
}

// One start: builds the window, shows it and prints when it was mapped, first painted and ready
// for use (for the Ambrel window: its port list filled, which it leaves until after the first
// paint), counted from startNs (taken by the parent just before it started this process), and the
// processor time and peak memory when ready.
class StartWatch : public QObject {
public:
    explicit StartWatch(qint64 startNs) : m_startNs(startNs) {}

    void watch(QWidget* window, std::function<bool()> ready) {
        m_window = window;
        m_ready = std::move(ready);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Exposure of any window counts, because the filter sees every object of the application;
        // only the first exposed one is timed.
        if (event->type() == QEvent::Expose && m_mappedNs < 0) {
            auto* handle = qobject_cast<QWindow*>(watched);
            if (handle && handle->isExposed()) m_mappedNs = monotonicNs();
        }
        // Only a paint of the window itself counts, not a paint of its children.
        if (event->type() == QEvent::Paint && watched == m_window && !m_paintSeen) {
            m_paintSeen = true;
            // The first paint pass ends (painted and flushed) before the event loop takes the
            // next queued call.
            QTimer::singleShot(0, this, [this] {
                m_paintedNs = monotonicNs();
                reportWhenReady();
            });
        }
        // The filter never consumes an event, so every event still reaches its target.
        return false;
    }

private:
    // The check is repeated through zero-delay timers, so other events are handled between tries.
    // The fields are, in order: mapped, painted and ready in ms since startNs, CPU ms, peak KiB
    // and platform name. For example, startNs at 1,000,000,000 and ready at 1,250,000,000 print
    // 250.000.
    void reportWhenReady() {
        if (!m_ready()) {
            QTimer::singleShot(0, this, [this] { reportWhenReady(); });
            return;
        }
        const qint64 readyNs = monotonicNs();
        std::printf("result\t%.3f\t%.3f\t%.3f\t%.3f\t%ld\t%s\n",
                    double(m_mappedNs - m_startNs) / 1e6, double(m_paintedNs - m_startNs) / 1e6,
                    double(readyNs - m_startNs) / 1e6, processCpuMs(),
                    ambrel::bench::peakResidentKiB(), qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    qint64 m_startNs;
    QWidget* m_window = nullptr;
    std::function<bool()> m_ready;
    // Both times stay -1 until their event is seen.
    qint64 m_mappedNs = -1;
    qint64 m_paintedNs = -1;
    bool m_paintSeen = false;
};

}  // namespace

// CLOCK_MONOTONIC is system-wide, so a startNs taken in another process is on the same scale. For
// example, 2 s and 5 ns give 2,000,000,005.
qint64 monotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

Census countControls(const QWidget* root, const std::vector<const QWidget*>& excluded) {
    auto counted = [&](const QWidget* w) {
        for (const QWidget* e : excluded)
            if (e == w || e->isAncestorOf(w)) return false;
        return true;
    };
    Census c;
    for (const QLineEdit* edit : root->findChildren<QLineEdit*>())
        if (counted(edit) && !qobject_cast<QComboBox*>(edit->parentWidget())) ++c.entries;
    for (const QComboBox* list : root->findChildren<QComboBox*>()) {
        if (!counted(list)) continue;
        ++c.lists;
        c.editableLists += list->isEditable() ? 1 : 0;
        c.listItems += list->count();
    }
    for (const QPushButton* button : root->findChildren<QPushButton*>())
        if (counted(button)) ++c.buttons;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (counted(label)) ++c.labels;
    for (const QGroupBox* group : root->findChildren<QGroupBox*>())
        if (counted(group)) ++c.groups;
    return c;
}

QStringList readCensus(const QString& path) {
    QFile census(path);
    // A file that cannot be opened gives an empty list. A trailing newline leaves an empty last
    // line, which buildReference skips.
    if (!census.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(census.readAll()).split(QLatin1Char('\n'));
}

// Each line is kind, name and value separated by tabs. A "menu" line's value is its entry count,
// and zero makes a bare action on the menu bar. A "tab" line becomes a tab page, and any other
// kind becomes a panel to the right of the tabs, in line order.
std::unique_ptr<QMainWindow> buildReference(const QStringList& censusLines) {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Reference"));

    auto* content = new QWidget(window.get());
    auto* layout = new QHBoxLayout(content);
    auto* tabs = new QTabWidget(content);
    layout->addWidget(tabs);
    for (const QString& line : censusLines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 3) continue;
        if (parts[0] == QLatin1String("menu")) {
            const int entries = parts[2].toInt();
            if (entries == 0) {
                window->menuBar()->addAction(parts[1]);
                continue;
            }
            QMenu* menu = window->menuBar()->addMenu(parts[1]);
            for (int i = 0; i < entries; ++i)
                menu->addAction(QStringLiteral("Entry %1").arg(i + 1));
            continue;
        }
        // Text that does not hold seven comma-separated numbers gives an all-zero census, and so
        // an empty page.
        const Census census = Census::fromText(parts[2]);
        if (parts[0] == QLatin1String("tab")) {
            // The page has no parent here; addTab gives it one.
            auto* page = new QWidget;
            fillWith(page, census);
            tabs->addTab(page, parts[1]);
        } else {
            auto* panel = new QWidget(content);
            fillWith(panel, census);
            layout->addWidget(panel);
        }
    }
    window->setCentralWidget(content);
    return window;
}

int runStart(QApplication& app, qint64 startNs, QWidget& window, std::function<bool()> ready) {
    // The watch lives on this stack frame through exec. The filter is installed before show, so
    // the first Expose is not missed.
    StartWatch watch(startNs);
    app.installEventFilter(&watch);
    watch.watch(&window, std::move(ready));
    window.show();
    // If nothing has ended the loop within 30 s, the run exits with code 1.
    QTimer::singleShot(30'000, &app, [] {
        std::fprintf(stderr, "bench_startup: the window was not painted within 30 s\n");
        QCoreApplication::exit(1);
    });
    return app.exec();
}

}  // namespace ambrel::bench
