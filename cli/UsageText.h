/*
 * Holds the usage line printed after a parse error and the full --help text. Both are plain
 * constant strings that main writes unchanged, to standard error and standard output respectively.
 * Being inline constexpr, each is one object shared by every file that includes this header.
 */
#pragma once

// The text of `ambrel-cli --help`, the one place that documents the commands, options and exit
// codes; the manual page is written from it.

namespace ambrel::cli {

// Repeats the first two lines of kHelpText. main prints it after the parse error's message and
// before the hint to try --help, so the two copies must change together, including the list of
// speeds accepted by --baud.
inline constexpr char kUsageLine[] =
    "Usage: ambrel-cli [--port DEVICE] [--baud auto|1200|9600|19200|38400|115200] [--legacy]\n"
    "                  [--timeout MS] [--json] [--quiet] COMMAND [ARGS]\n";

// Printed as it stands by --help, which then exits with 0. The exit status numbers listed must
// stay equal to the ExitCode values main returns as int, and 130 must stay the code for an
// interrupted command. The defaults stated here are text only: the 500 ms monitor interval, the
// 2000 ms time-out, five missed samples in a row and the order of speeds tried. A change to the
// code that parses or uses them must be made in this text too, and in the manual page written from
// it. Descriptions start in one column, and their continuation lines are indented to it by hand.
inline constexpr char kHelpText[] =
    "Usage: ambrel-cli [--port DEVICE] [--baud auto|1200|9600|19200|38400|115200] [--legacy]\n"
    "                  [--timeout MS] [--json] [--quiet] COMMAND [ARGS]\n"
    "\n"
    "Reads, writes and checks the settings of an electric-bicycle drive motor controller over a\n"
    "serial port, and logs its torque sensor, from a shell or a script.\n"
    "\n"
    "Commands:\n"
    "  ports                    list the serial ports: device, stable by-id name, description\n"
    "  identify                 find the controller and print its identity: manufacturer,\n"
    "                           model, hardware and firmware versions, nominal voltage and\n"
    "                           maximum current, one line each\n"
    "  read [FILE|-]            read every page and write a parameter file (*.el); to standard\n"
    "                           output without FILE or with -\n"
    "  write FILE [--page NAME]... [--verify]\n"
    "                           check the pages of FILE, then write them: all, or the named\n"
    "                           pages (basic, pedal-assist, throttle-handle, torque; any\n"
    "                           case, blanks or hyphens); a page whose keys FILE lacks is\n"
    "                           refused; --verify reads each written page back and compares it\n"
    "  diff FILE                compare the controller's pages with FILE field by field: one\n"
    "                           line per differing field with its page, its label, the\n"
    "                           controller's value and the file's value ((missing) for a key\n"
    "                           the file lacks)\n"
    "  monitor [--interval MS] [--count N]\n"
    "                           poll the torque sensor every MS milliseconds (default 500),\n"
    "                           N times (default: until interrupted); prints a CSV header, then\n"
    "                           one line per sample: ISO 8601 time and the five readings; a\n"
    "                           missed sample is reported and skipped, five in a row end it\n"
    "\n"
    "Options:\n"
    "  --port DEVICE            the serial device; may be left out when exactly one serial\n"
    "                           port exists\n"
    "  --baud auto|N            auto (default): send the speed-switch request at 1200, 9600,\n"
    "                           19200, 38400 and 115200 bit/s in turn, listening after each,\n"
    "                           for two full cycles; N: that speed alone, repeated until the\n"
    "                           time-out\n"
    "  --legacy                 speak the earlier controllers' protocol: 1200 bit/s only, no\n"
    "                           response checksums, no Torque page (parameter files with three\n"
    "                           sections)\n"
    "  --timeout MS             how long one request waits for its response (default 2000)\n"
    "  --json                   print JSON: an object (identify), an array (ports, diff), one\n"
    "                           object per line (monitor)\n"
    "  --quiet                  no progress on standard error; errors are still reported\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Data goes to standard output; progress (only when standard error is a terminal) and\n"
    "messages go to standard error. SIGINT and SIGTERM close the port before the program ends.\n"
    "\n"
    "Exit status:\n"
    "  0  success; for diff: no difference\n"
    "  1  diff found differences\n"
    "  2  usage error\n"
    "  3  the port cannot be opened, or fails while in use (the message says why)\n"
    "  4  no controller answered (monitor: five samples in a row)\n"
    "  5  the controller refused a field, a response was damaged, or --verify found a\n"
    "     difference\n"
    "  6  a file could not be read or written or lacks keys of the pages to write, or an\n"
    "     entry check failed before anything was sent\n"
    "A signal (SIGINT, SIGTERM) ends monitor with 0 and any other command with 130.\n";

}  // namespace ambrel::cli
