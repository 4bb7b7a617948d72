#pragma once

// The fuzzed code paths as plain functions. The libFuzzer programs call them for each input and
// abort on a reported fault; the replay test calls them for each committed input. Each returns
// the broken invariants it saw, empty when the run held them all. Memory faults are left to the
// sanitizers.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ambrel::fuzz {

using Faults = std::vector<std::string>;

// The receive handler under every PendingOperation and both programs, with page commands in
// between. Input: a set-up byte, then records of chunks and commands (DispatcherScript.h).
Faults fuzzDispatcher(std::span<const std::uint8_t> data);

// The response reader of the command-line tool with its time-out and single retry, over any bytes
// in any pieces with time passing between them. Input: set-up, time-out, records
// (ResponseReaderFuzz.cpp).
Faults fuzzResponseReader(std::span<const std::uint8_t> data);

// The INI layer: read, write some keys, read again. Input: the writes, then the file's bytes
// (IniScript.h).
Faults fuzzIniRoundTrip(std::span<const std::uint8_t> data);

// The parameter-file reader of both programs on any file content, then a save and a second load.
// Input: the file's bytes.
Faults fuzzParameterFile(std::span<const std::uint8_t> data);

// The connection check's system snapshot reader over a system tree (sysfs, /proc, /etc/passwd,
// /etc/group, udev rules, /dev links) built from the input, and the checks it leads to. Input: the
// device's choice, then records of files and links (SystemSnapshotFuzz.cpp).
Faults fuzzSystemSnapshot(std::span<const std::uint8_t> data);

// The service report's HTML from any typed texts, identity, values and torque samples. Input:
// texts and values in turn (ReportHtmlFuzz.cpp).
Faults fuzzReportHtml(std::span<const std::uint8_t> data);

// The field name matcher of Find Field and of ambrel-cli's --only. Input: the pages, then the
// text (FieldMatchFuzz.cpp).
Faults fuzzFieldMatch(std::span<const std::uint8_t> data);

}  // namespace ambrel::fuzz
