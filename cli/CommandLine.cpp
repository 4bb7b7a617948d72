/*
 * Turns ambrel-cli's argument list into a CommandLine, or the first reason it cannot. A Parser
 * walks the arguments once: options are matched in the kOptions table and their values kept in an
 * Options record, and every other word is set aside as positional. Only when all arguments are
 * read is the command taken from the first positional word. The baud text and page names are then
 * checked against the profile that --legacy selects, options belonging to other commands are
 * refused, and each command's own arguments are checked. --help or --version clears any error.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "cli/FieldSelection.h"
#include "protocol/Profiles.h"

namespace ambrel::cli {

namespace {

// Pairs the word typed on the line with its Command; a positional word must match a name exactly,
// case included.
struct CommandName {
    std::string_view name;
    Command command;
};

// commandNames returns these names in this order.
constexpr CommandName kCommands[] = {
    {"ports", Command::Ports},
    {"identify", Command::Identify},
    {"read", Command::Read},
    {"write", Command::Write},
    {"diff", Command::Diff},
    {"monitor", Command::Monitor},
    {"sensor-check", Command::SensorCheck},
    {"fields", Command::Fields},
    {"doctor", Command::Doctor},
    {"report", Command::Report},
    {"history", Command::History},
};

// True only when text is strictly longer than end and ends with it, ignoring case as std::tolower
// sees it. For example, 'OUT.PDF' matches '.pdf', but '.pdf' alone does not.
bool endsWithCaseless(std::string_view text, std::string_view end) {
    return text.size() > end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The pages that --page can name. A name missing here and a page the profile lacks get the same
// refusal.
constexpr Page kPages[] = {Page::Basic, Page::PedalAssist, Page::ThrottleHandle, Page::Torque};

// A decimal number from 1 to the limit, nothing else.
std::optional<long> positiveNumber(std::string_view text, long limit) {
    long value = 0;
    // from_chars accepts no '+' and no spaces. A '-5' is refused by value < 1, '12x' by the end
    // check, and a number too big for long by the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > limit)
        return std::nullopt;
    return value;
}

// YYYY-MM-DD with a month from 01 to 12 and a day from 01 to 31.
bool isDate(std::string_view text) {
    // Only the shape and the ranges are checked, not the day against its month: a 31st of February
    // passes.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    // Every position except the two dashes must be a digit.
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// What the options say, before the command is known. The speed and the pages are checked against
// the program's once all options are read (--legacy may come after them).
struct Options {
    CommandLine line;
    // The --baud text as typed; speed() checks it once --legacy is known.
    std::string baudText;
    // The --page names as typed, in the order given; pages() checks them.
    std::vector<std::string> pageNames;
    std::vector<std::string> fieldNames;  // write --only
};

// The commands an option belongs to, one bit per Command.
using Commands = unsigned;
// With all bits set, the option is accepted by any command; such rows are never recorded in
// m_commandOptions.
constexpr Commands kAnyCommand = ~0u;  // a global option, before or after the command
// One bit per Command value, so every Command value must stay below 32.
constexpr Commands of(Command command) { return 1u << static_cast<unsigned>(command); }

// Returns an empty string on success and the refusal otherwise. target is written only for a
// number from 1 to 3600000 (one hour), so a bad value leaves the earlier one in place.
std::string needsMilliseconds(const std::string& option, const std::string& text, int& target) {
    const auto number = positiveNumber(text, 3'600'000);
    if (!number) return option + " needs milliseconds from 1 to 3600000, not '" + text + "'";
    target = static_cast<int>(*number);
    return {};
}

// One option: a flag, which sets its switch, or an option with a value ("--port X" or
// "--port=X"), which takes it or says why not.
struct OptionRow {
    // Each row in kOptions sets exactly one of flag and take. flag returns the bool to set, so one
    // table can reach any switch of the line.
    std::string_view name;
    Commands commands;
    bool& (*flag)(Options&);
    std::string (*take)(Options&, const std::string& value);
};

// Searched by exact name, first match wins. A repeated value option replaces its earlier value,
// except --page, --only and --step, whose values accumulate.
const OptionRow kOptions[] = {
    {"--help", kAnyCommand, [](Options& o) -> bool& { return o.line.help; }, nullptr},
    {"-h", kAnyCommand, [](Options& o) -> bool& { return o.line.help; }, nullptr},
    {"--version", kAnyCommand, [](Options& o) -> bool& { return o.line.version; }, nullptr},
    {"--legacy", kAnyCommand, [](Options& o) -> bool& { return o.line.legacy; }, nullptr},
    {"--json", kAnyCommand, [](Options& o) -> bool& { return o.line.json; }, nullptr},
    {"--quiet", kAnyCommand, [](Options& o) -> bool& { return o.line.quiet; }, nullptr},
    {"--no-history", kAnyCommand, [](Options& o) -> bool& { return o.line.noHistory; }, nullptr},
    {"--port", kAnyCommand, nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // '--port=' gives an empty value and is refused here; --bike, --before and --from do the
         // same.
         if (value.empty()) return "--port needs a device";
         o.line.port = value;
         return {};
     }},
    {"--bike", kAnyCommand, nullptr,
     [](Options& o, const std::string& value) -> std::string {
         if (value.empty()) return "--bike needs the bike's reference";
         o.line.bike = value;
         return {};
     }},
    {"--baud", kAnyCommand, nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // Kept raw here; speed() checks the text against the chosen profile once all options are
         // read.
         o.baudText = value;
         return {};
     }},
    {"--timeout", kAnyCommand, nullptr,
     [](Options& o, const std::string& value) {
         return needsMilliseconds("--timeout", value, o.line.timeoutMs);
     }},
    {"--page", of(Command::Write) | of(Command::Fields), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         o.pageNames.push_back(value);
         return {};
     }},
    {"--verify", of(Command::Write), [](Options& o) -> bool& { return o.line.verify; }, nullptr},
    {"--dry-run", of(Command::Write), [](Options& o) -> bool& { return o.line.dryRun; }, nullptr},
    {"--allow-over-limit", of(Command::Write),
     [](Options& o) -> bool& { return o.line.allowOverLimit; }, nullptr},
    {"--bike-class", of(Command::Write), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // On a name it does not know, the refusal lists the option name of every class in
         // kBikeClasses.
         o.line.bikeClass = bikeClassFromOptionName(value);
         if (o.line.bikeClass) return {};
         std::string accepted;
         for (BikeClass bikeClass : kBikeClasses)
             accepted +=
                 (accepted.empty() ? "" : ", ") + std::string(bikeClassOptionName(bikeClass));
         return "--bike-class takes " + accepted + "; not '" + value + "'";
     }},
    {"--only", of(Command::Write), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         o.fieldNames.push_back(value);
         return {};
     }},
    {"--interval", of(Command::Monitor), nullptr,
     [](Options& o, const std::string& value) {
         return needsMilliseconds("--interval", value, o.line.intervalMs);
     }},
    {"--count", of(Command::Monitor), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // Up to one billion samples; the value is stored as a long.
         const auto number = positiveNumber(value, 1'000'000'000);
         if (!number) return "--count needs a number from 1 to 1000000000, not '" + value + "'";
         o.line.count = *number;
         return {};
     }},
    {"--since", of(Command::History), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // Stored even when the date is invalid; the refusal still fails the parse unless --help
         // or --version is given.
         o.line.history.since = value;
         if (!isDate(value)) return "--since needs a date as YYYY-MM-DD, not '" + value + "'";
         return {};
     }},
    {"--step", of(Command::SensorCheck), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // Only the three words are taken. Repeated steps are kept in the order given, and
         // duplicates are allowed.
         if (value != "rest" && value != "load" && value != "speed")
             return "--step takes rest, load or speed; not '" + value + "'";
         o.line.sensorSteps.push_back(value);
         return {};
     }},
    {"--seconds", of(Command::SensorCheck), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         const auto number = positiveNumber(value, 60);
         if (!number) return "--seconds needs a number from 1 to 60, not '" + value + "'";
         o.line.sensorSeconds = static_cast<int>(*number);
         return {};
     }},
    {"--before-backup", of(Command::Report),
     [](Options& o) -> bool& { return o.line.report.beforeBackup; }, nullptr},
    {"--shop", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         // --shop, --technician, --reference and --note take any text, the empty one included.
         o.line.report.shop = value;
         return {};
     }},
    {"--before", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         if (value.empty()) return "--before needs a parameter file";
         o.line.report.before = value;
         return {};
     }},
    {"--from", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         if (value.empty()) return "--from needs a parameter file";
         o.line.report.from = value;
         return {};
     }},
    {"--technician", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         o.line.report.technician = value;
         return {};
     }},
    {"--reference", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         o.line.report.reference = value;
         return {};
     }},
    {"--note", of(Command::Report), nullptr,
     [](Options& o, const std::string& value) -> std::string {
         o.line.report.note = value;
         return {};
     }},
};

class Parser {
public:
    // Keeps a reference to arguments, which must outlive the parser.
    explicit Parser(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

    // The command line is returned as far as it was filled, even with an error. --help or
    // --version clears the error, including an error from an unknown option.
    ParsedCommandLine run() {
        ParsedCommandLine parsed;
        parsed.error = parse();
        parsed.commandLine = m_line;
        if (m_line.help || m_line.version) parsed.error.clear();
        return parsed;
    }

private:
    std::string parse() {
        std::vector<std::string> positional;
        bool optionsEnded = false;
        std::string error;
        // m_at is a member so that option() can step past the argument it takes as a value.
        for (m_at = 0; m_at < m_arguments.size(); ++m_at) {
            const std::string& argument = m_arguments[m_at];
            // A lone '-' and any word not starting with '-' are positional, and after '--' every
            // word is. Options may therefore stand before or after the command.
            if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
                positional.push_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            // Only the first refusal is kept. The loop goes on, so a later --help or --version is
            // still seen.
            if (const std::string refusal = option(argument); !refusal.empty() && error.empty())
                error = refusal;
        }
        // The command is resolved only when there is no error and no --help or --version.
        if (m_line.help || m_line.version || !error.empty()) return error;
        return commandAndArguments(positional);
    }

    // One option and, where it takes one, its value ("--port X" or "--port=X").
    std::string option(const std::string& argument) {
        // The split is at the first '=', so '--port=a=b' gives the value 'a=b'; without '=', the
        // whole argument is the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const OptionRow& r) { return r.name == name; });
        if (row == std::end(kOptions)) return "unknown option '" + name + "'";
        // Recorded before its value is checked, and again on each repeat, so commandAndArguments
        // can refuse it once the command is known.
        if (row->commands != kAnyCommand) m_commandOptions.push_back(row);
        if (row->flag) {
            // A flag written as '--json=1' is refused.
            if (equals != std::string::npos) return name + " takes no value";
            row->flag(m_options) = true;
            return {};
        }
        if (equals != std::string::npos) return row->take(m_options, argument.substr(equals + 1));
        // The next argument is taken as the value even when it starts with '-': '--port --json'
        // sets the port to '--json'.
        if (m_at + 1 >= m_arguments.size()) return name + " needs a value";
        return row->take(m_options, m_arguments[++m_at]);
    }

    std::string commandAndArguments(const std::vector<std::string>& positional) {
        if (positional.empty()) return "no command given";
        const auto found =
            std::find_if(std::begin(kCommands), std::end(kCommands),
                         [&](const CommandName& c) { return c.name == positional[0]; });
        if (found == std::end(kCommands)) return "unknown command '" + positional[0] + "'";
        m_line.command = found->command;
        const std::vector<std::string> rest(positional.begin() + 1, positional.end());
        const std::string name(found->name);

        // The speed is checked before the command's options, so a bad --baud is the error reported
        // when both apply.
        if (std::string refusal = speed(); !refusal.empty()) return refusal;
        // The first option given that does not belong to the command is refused. For example,
        // 'read --verify' gives '--verify is no option of read'.
        for (const OptionRow* option : m_commandOptions)
            if (!(option->commands & of(m_line.command)))
                return std::string(option->name) + " is no option of " + name;

        switch (m_line.command) {
            case Command::Ports:
            case Command::Identify:
            case Command::Monitor:
            case Command::SensorCheck:
            case Command::Doctor:
                if (!rest.empty()) return name + " takes no argument";
                // Only a --baud number that speed() stored is refused here; 'auto' stores nothing.
                if (m_line.command == Command::Doctor && m_line.baud)
                    return "doctor scans as Connect does; it takes no --baud";
                // The torque commands need a profile with hasTorqueMonitor.
                if ((m_line.command == Command::Monitor ||
                     m_line.command == Command::SensorCheck) &&
                    !profile().hasTorqueMonitor)
                    return name + " needs the torque sensor, which --legacy controllers lack";
                return {};
            case Command::Read:
                // With no file, m_line.file is left as it was.
                if (rest.size() > 1) return "read takes at most one file";
                if (!rest.empty()) m_line.file = rest[0];
                return {};
            case Command::Fields:
                if (!rest.empty()) return name + " takes no argument";
                // fields takes only the --page names, checked against the profile.
                return pages();
            case Command::Write:
            case Command::Diff:
                if (rest.empty()) return name + " needs a parameter file";
                if (rest.size() > 1) return name + " takes one file";
                m_line.file = rest[0];
                // diff has nothing more to check, and --page and --only were already refused for
                // it above.
                return m_line.command == Command::Write ? writeOptions() : std::string();
            case Command::Report:
                if (rest.empty()) return "report needs the file to write, OUT.pdf or OUT.html";
                if (rest.size() > 1) return "report takes one file";
                m_line.file = rest[0];
                // The case is ignored, so OUT.PDF and Report.HTML are accepted.
                if (!endsWithCaseless(m_line.file, ".pdf") &&
                    !endsWithCaseless(m_line.file, ".html"))
                    return "report writes a .pdf or an .html file, not '" + m_line.file + "'";
                // --before-backup takes the before file from the controller's backup, so it cannot
                // stand with a named --before, nor with --from.
                if (!m_line.report.before.empty() && m_line.report.beforeBackup)
                    return "--before and --before-backup exclude each other";
                if (!m_line.report.from.empty() && m_line.report.beforeBackup)
                    return "--before-backup needs the controller's identity; with --from, name "
                           "the file with --before";
                return {};
            case Command::History:
                return historyArguments(rest);
        }
        return {};
    }

    // Read only after all options are in, so '--baud 1200 --legacy' is checked against the legacy
    // speeds.
    const BuildProfile& profile() const {
        return m_line.legacy ? legacyProfile() : ambrelProfile();
    }

    std::string speed() {
        // An empty or 'auto' text stores no speed.
        if (m_baudText.empty() || m_baudText == "auto") return {};
        const auto& items = profile().speedItems;
        // The match is on the exact text, so '09600' is refused even when '9600' is in the list.
        if (std::find(items.begin(), items.end(), m_baudText) == items.end()) {
            std::string accepted = "auto";
            for (std::string_view item : items) accepted += ", " + std::string(item);
            return "--baud takes " + accepted + "; not '" + m_baudText + "'";
        }
        // Relies on every speed item in the profile being a decimal from 1 to 1000000.
        m_line.baud = static_cast<int>(*positiveNumber(m_baudText, 1'000'000));
        return {};
    }

    std::string historyArguments(const std::vector<std::string>& rest) {
        HistoryOptions& history = m_line.history;
        // With no words after 'history', the action keeps its default in HistoryOptions.
        if (rest.empty()) return {};
        if (rest[0] == "show") {
            if (rest.size() != 2) return "history show needs one visit's number";
            // The visit must be a positive decimal, but it is stored as the text given.
            if (!positiveNumber(rest[1], std::numeric_limits<long>::max()))
                return "history show needs a visit's number, not '" + rest[1] + "'";
            history.action = HistoryAction::Show;
            history.visit = rest[1];
            return {};
        }
        if (rest[0] == "export") {
            // The export file's name is not checked for a .csv ending.
            if (rest.size() != 2) return "history export needs one file, FILE.csv";
            history.action = HistoryAction::Export;
            m_line.file = rest[1];
            return {};
        }
        return "history takes show VISIT or export FILE.csv, not '" + rest[0] + "'";
    }

    std::string writeOptions() {
        // pages() runs first, so m_line.pages is filled before selectFields sees it.
        if (std::string refusal = pages(); !refusal.empty()) return refusal;
        if (m_line.dryRun && m_line.verify)
            return "--dry-run writes nothing, so there is nothing to --verify";
        // Without --only, m_line.only is left untouched.
        if (m_fieldNames.empty()) return {};
        const FieldSelection selection =
            selectFields(m_fieldNames, m_line.pages.empty() ? profile().pages : m_line.pages);
        m_line.only = selection.fields;
        return selection.error;
    }

    std::string pages() {
        const auto& available = profile().pages;
        for (const std::string& name : m_pageNames) {
            // The given name and each page's name both go through pageOptionName. The page must
            // also be among the profile's pages.
            const std::string wanted = pageOptionName(name);
            const auto page = std::find_if(std::begin(kPages), std::end(kPages),
                                           [&](Page p) { return pageOptionName(p) == wanted; });
            if (page == std::end(kPages) ||
                std::find(available.begin(), available.end(), *page) == available.end()) {
                std::string accepted;
                for (Page p : available)
                    accepted += (accepted.empty() ? "" : ", ") + pageOptionName(p);
                return "--page takes " + accepted + "; not '" + name + "'";
            }
            // A page named twice is kept once. The sort by Page value makes the order on the line
            // not matter.
            if (std::find(m_line.pages.begin(), m_line.pages.end(), *page) == m_line.pages.end())
                m_line.pages.push_back(*page);
        }
        std::sort(m_line.pages.begin(), m_line.pages.end());
        return {};
    }

    const std::vector<std::string>& m_arguments;
    std::size_t m_at = 0;
    Options m_options;
    // These aliases are declared after m_options, so they bind to a member that is already built.
    CommandLine& m_line = m_options.line;
    const std::string& m_baudText = m_options.baudText;
    const std::vector<std::string>& m_pageNames = m_options.pageNames;
    const std::vector<std::string>& m_fieldNames = m_options.fieldNames;
    // Pointers into kOptions for the command-specific options, in the order given, repeats
    // included.
    std::vector<const OptionRow*> m_commandOptions;  // in the order given
};

}  // namespace

// The temporary Parser holds a reference to arguments, which outlives it for the whole call.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

std::vector<std::string_view> commandNames() {
    std::vector<std::string_view> names;
    for (const CommandName& command : kCommands) names.push_back(command.name);
    return names;
}

}  // namespace ambrel::cli
