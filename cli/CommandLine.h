#pragma once

// The command line of ambrel-cli taken apart: global options anywhere, one command, its
// arguments and its own options. Plain C++; a refusal is a message, never an exception.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ParameterMap.h"
#include "protocol/SpeedLimit.h"

namespace ambrel::cli {

enum class Command {
    Ports,
    Identify,
    Read,
    Write,
    Diff,
    Monitor,
    SensorCheck,
    Fields,
    Doctor,
    Report,
    History,
};

// history: the list of bikes (or of one bike's visits with --bike), one visit, or a CSV export.
enum class HistoryAction { List, Show, Export };

struct HistoryOptions {
    HistoryAction action = HistoryAction::List;
    std::string since;  // --since YYYY-MM-DD; empty: all
    std::string visit;  // show: the visit's number
};

// report: where the values before the service come from, and the header's texts.
struct ReportOptions {
    std::string before;               // --before FILE; empty: none
    bool beforeBackup = false;        // --before-backup: the newest backup of the same controller
    std::string from;                 // --from FILE: the report of a parameter file, no controller
    std::optional<std::string> shop;  // none: the shop the window's report keeps; "" is none
    std::string technician;
    std::string reference;
    std::string note;
};

struct CommandLine {
    bool help = false;
    bool version = false;

    std::string port;         // empty: the only serial port there is
    std::optional<int> baud;  // none: the scan over every candidate speed
    bool legacy = false;      // the earlier controllers' protocol
    int timeoutMs = 2000;     // one request's wait for its response
    bool json = false;
    bool quiet = false;

    Command command = Command::Ports;
    std::string file;           // read: empty or "-" for standard output; write, diff; report:
                                // the report, *.pdf or *.html
    std::vector<Page> pages;    // write, fields: in page order, no repeats; empty for all
    bool verify = false;        // write
    int intervalMs = 500;       // monitor
    std::optional<long> count;  // monitor; none: until stopped
    // sensor-check --step: "rest", "load", "speed" as given; empty for all three.
    std::vector<std::string> sensorSteps;
    std::optional<int> sensorSeconds;  // --seconds: every step's; none: the shop's settings

    // write --only: the fields to take from the file, in map order; empty for whole pages.
    std::vector<const ParameterField*> only;
    bool dryRun = false;  // write: print what would change, send nothing
    // write: the class whose speed limit the values are checked against; none: the shop's
    // settings. --allow-over-limit writes a speed above it all the same.
    std::optional<BikeClass> bikeClass;
    bool allowOverLimit = false;
    ReportOptions report;

    std::string bike;        // --bike REF: the bike's reference in the service history
    bool noHistory = false;  // --no-history: record nothing
    HistoryOptions history;  // history; export's file is `file`
};

struct ParsedCommandLine {
    CommandLine commandLine;
    std::string error;  // empty when the command line is good

    bool ok() const { return error.empty(); }
};

// arguments: without the program's name. --help or --version anywhere wins over everything else.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The names of the commands, in the order the help lists them.
std::vector<std::string_view> commandNames();

}  // namespace ambrel::cli
