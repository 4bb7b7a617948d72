#pragma once

// Timing of the Ambrel window's own work against the virtual controller, for the benchmarks that
// print it (the window's figures, and the window's time next to ambrel-cli's for the same work).

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "protocol/Command.h"
#include "ui/window/MainWindow.h"

namespace ambrel::bench {

inline constexpr int kRequestPauseMs = 50;
inline constexpr int kChunkEndMs = 100;
inline constexpr double kBitsPerByte = 10.0;
inline constexpr double kLineSpeed = 9600.0;

struct ChainFloor {
    const char* name;
    int steps;      // requests, answers and reopens
    int wireBytes;  // requests and answers together
};
// Read Flash: reads of 0x52..0x56 (2 bytes each); answers of 27, 14, 9, 74 and 12 bytes.
inline constexpr ChainFloor kReadFlash{"Read Flash", 5, 5 * 2 + 27 + 14 + 9 + 74 + 12};
// Write Flash: writes of 28, 15, 10 and 75 bytes; four 3-byte acknowledgements.
inline constexpr ChainFloor kWriteFlash{"Write Flash", 4, 28 + 15 + 10 + 75 + 4 * 3};

double msSince(const QElapsedTimer& clock);

// Runs the event loop until the condition holds or the deadline passes; the condition is checked
// each time the loop has handled what was due, so that a time taken right after it is not a
// polling interval late.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline);

// The Ambrel window of a benchmark, its boxes recorded: shown, with its port list filled.
struct BenchWindow {
    std::unique_ptr<MainWindow> window;
    test::RecordingBoxes* boxes = nullptr;
    double shownMs = 0;  // from the clock given to showWindow to the window exposed
};
// Null window (and the reason on the error output, after the benchmark's name) when the window
// was not shown or did not list the ports.
BenchWindow showWindow(const char* bench, const QElapsedTimer& sinceStart);
// Puts the device into the port field.
void choosePort(MainWindow& window, const QString& device);

// Milliseconds from Connect (on the port in the port field) to the enabled command buttons; -1
// when the identity did not come.
double timeConnect(MainWindow& window);
// Milliseconds from the button to the chain's closing message; -1 when it did not come.
double timeChain(MainWindow& window, test::RecordingBoxes& boxes, Command command,
                 const QString& done);
// One reopen of the connected port, averaged.
double reopenMs(MainWindow& window);

// The runs next to the chain's floor: per step the pause, the controller's answer time and the
// chunk end, one reopen, and the bytes at 9600 bit/s printed apart.
void printChain(const ChainFloor& chain, std::vector<double> runs, double reopen);

// Best, median and worst of the runs (sorted in place).
struct Spread {
    double best;
    double median;
    double worst;
};
Spread spreadOf(std::vector<double> runs);

}  // namespace ambrel::bench
