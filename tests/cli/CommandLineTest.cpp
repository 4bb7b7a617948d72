/*
 * Checks parseCommandLine, and checks the help text against it: what each command accepts, how
 * option values are normalised, and which messages refused input gets. Each plain TEST parses one
 * argument vector and reads fields of the resulting CommandLine, asserting ok() first so the field
 * checks never run on a refused parse. Refusals are rows of arguments and a message fragment.
 * Several INSTANTIATE_TEST_SUITE_P tables feed the one parameterised test, which only looks for
 * the fragment inside the error, so a message may carry more text than its row names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/UsageText.h"

namespace ambrel::cli {
namespace {

using Arguments = std::vector<std::string>;

// Options come both before and after the file, and --page is given three times with basic twice.
// The result must hold basic once and ahead of torque, checked below as a whole vector.
TEST(CommandLine, globalOptionsGoAnywhereAndCommandOptionsFollowTheirCommand) {
    const auto parsed = parseCommandLine({"write", "--port=/dev/ttyUSB1", "bike.el", "--page",
                                          "torque", "--page", "basic", "--page", "basic",
                                          "--verify", "--baud", "19200", "--timeout", "300"});
    // ASSERT stops the test on a refused parse and prints the parser's error, so no expectation
    // below runs on it.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const CommandLine& line = parsed.commandLine;
    EXPECT_EQ(line.command, Command::Write);
    EXPECT_EQ(line.file, "bike.el");
    EXPECT_EQ(line.port, "/dev/ttyUSB1");
    EXPECT_EQ(line.baud, 19200);
    EXPECT_EQ(line.timeoutMs, 300);
    EXPECT_TRUE(line.verify);
    // Page order, whatever the order given, and each page once.
    EXPECT_EQ(line.pages, (std::vector<Page>{Page::Basic, Page::Torque}));
}

TEST(CommandLine, pageNamesAreTakenInAnyCaseWithBlanksOrHyphens) {
    struct Case {
        const char* typed;
        Page page;
    };
    // The cases cover letter case, a blank or a hyphen between words, and blanks around the name,
    // as " Basic " must still give Page::Basic.
    for (const Case& c :
         {Case{"torque", Page::Torque}, Case{"Torque", Page::Torque},
          Case{"Pedal Assist", Page::PedalAssist}, Case{"pedal-assist", Page::PedalAssist},
          Case{"PEDAL-ASSIST", Page::PedalAssist}, Case{"Throttle handle", Page::ThrottleHandle},
          Case{" Basic ", Page::Basic}}) {
        // With a single --page, pages must hold exactly that page. The typed text is printed with
        // any failure to tell the cases apart.
        const auto parsed = parseCommandLine({"write", "bike.el", "--page", c.typed});
        ASSERT_TRUE(parsed.ok()) << c.typed << ": " << parsed.error;
        EXPECT_EQ(parsed.commandLine.pages, std::vector<Page>{c.page}) << c.typed;
    }
}

// Plain monitor leaves baud and count unset and fills in a 2000 ms timeout and a 500 ms interval.
TEST(CommandLine, defaultsAreTheScanAllPagesAndAnEndlessMonitor) {
    const auto monitor = parseCommandLine({"monitor"});
    ASSERT_TRUE(monitor.ok());
    EXPECT_FALSE(monitor.commandLine.baud);
    EXPECT_EQ(monitor.commandLine.timeoutMs, 2000);
    EXPECT_EQ(monitor.commandLine.intervalMs, 500);
    EXPECT_FALSE(monitor.commandLine.count);
    // The -- lets "-" through as the file name instead of being read as an option, and --legacy
    // placed before the command is still recorded.
    const auto read = parseCommandLine({"--legacy", "read", "--", "-"});
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.commandLine.file, "-");
    EXPECT_TRUE(read.commandLine.legacy);
}

// The help's list of commands is the parser's, in the same order.
TEST(CommandLine, helpListsExactlyTheCommandsTheParserKnows) {
    std::vector<std::string> listed;
    std::istringstream help(kHelpText);
    bool inCommands = false;
    // A command line in the help sits between "Commands:" and the next empty line, indented by
    // exactly two blanks and starting lowercase. Deeper-indented continuation lines fail the
    // lowercase test at their third character. The name runs to the next blank, so "  read [FILE]"
    // would yield "read".
    for (std::string line; std::getline(help, line);) {
        if (line == "Commands:")
            inCommands = true;
        else if (line.empty())
            inCommands = false;
        else if (inCommands && line.size() > 2 && line.starts_with("  ") &&
                 std::islower(static_cast<unsigned char>(line[2])))
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // Comparing whole vectors makes a command missing from the help, an extra one, or a different
    // order all fail.
    const auto known = commandNames();
    EXPECT_EQ(listed, std::vector<std::string>(known.begin(), known.end()));
}

TEST(CommandLine, helpAndVersionWinOverEverythingElse) {
    // An unknown option does not make the parse fail once --help is present: the line still
    // reports help, and ok() is true.
    EXPECT_TRUE(parseCommandLine({"--bogus", "write", "--help"}).commandLine.help);
    EXPECT_TRUE(parseCommandLine({"--bogus", "write", "--help"}).ok());
    EXPECT_TRUE(parseCommandLine({"--version"}).commandLine.version);
}

// One row of the refusal tables: the arguments to parse and a text that must appear in the error.
struct Refusal {
    Arguments arguments;
    const char* says;  // a part of the message
};

class CommandLineRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusals, nameWhatIsWrong) {
    const auto parsed = parseCommandLine(GetParam().arguments);
    EXPECT_FALSE(parsed.ok());
    // A substring search, so a row names just the telling part of a message. On failure the whole
    // error is printed.
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

// Here --port with no following argument and --port= with an empty one give different messages.
// --legacy narrows the baud rates, the pages and the commands, so 9600, torque and monitor are
// refused under it. A timeout of 0, one with letters and one too large to hold are all refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefusals,
    testing::Values(Refusal{{}, "no command"}, Refusal{{"flash"}, "unknown command 'flash'"},
                    Refusal{{"identify", "--bogus"}, "unknown option '--bogus'"},
                    Refusal{{"identify", "--port"}, "--port needs a value"},
                    Refusal{{"identify", "--port="}, "--port needs a device"},
                    Refusal{{"identify", "--json=yes"}, "--json takes no value"},
                    Refusal{{"identify", "--baud", "4800"}, "--baud takes auto, 1200, 9600"},
                    Refusal{{"--legacy", "identify", "--baud", "9600"}, "--baud takes auto, 1200;"},
                    Refusal{{"identify", "--timeout", "0"}, "--timeout needs milliseconds"},
                    Refusal{{"identify", "--timeout", "12x"}, "--timeout needs milliseconds"},
                    Refusal{{"identify", "--timeout", "99999999999999999999"}, "--timeout needs"},
                    Refusal{{"identify", "extra"}, "identify takes no argument"},
                    Refusal{{"read", "a.el", "b.el"}, "read takes at most one file"},
                    Refusal{{"write"}, "write needs a parameter file"},
                    Refusal{{"diff", "a.el", "b.el"}, "diff takes one file"},
                    Refusal{{"write", "a.el", "--page", "brakes"},
                            "--page takes basic, pedal-assist"},
                    Refusal{{"--legacy", "write", "a.el", "--page", "torque"},
                            "--page takes basic, pedal-assist, throttle-handle; not 'torque'"},
                    Refusal{{"write", "a.el", "--page", "pedalassist"}, "not 'pedalassist'"},
                    Refusal{{"write", "a.el", "--page", "pedal_assist"}, "not 'pedal_assist'"},
                    Refusal{{"read", "--verify"}, "--verify is no option of read"},
                    Refusal{{"diff", "a.el", "--page", "basic"}, "--page is no option of diff"},
                    Refusal{{"identify", "--count", "3"}, "--count is no option of identify"},
                    Refusal{{"monitor", "--count", "-1"}, "--count needs a number"},
                    Refusal{{"monitor", "--interval"}, "--interval needs a value"},
                    Refusal{{"--legacy", "monitor"}, "monitor needs the torque sensor"},
                    Refusal{{"fields", "a.el"}, "fields takes no argument"},
                    Refusal{{"fields", "--verify"}, "--verify is no option of fields"},
                    Refusal{{"--legacy", "fields", "--page", "torque"}, "not 'torque'"}));

// Rows for choosing fields. An unknown name fails, as do a trailing comma that leaves an empty
// name and a label shared by two pages with no --page to decide. A field outside the pages to
// write fails too, and so does --dry-run beside --verify.
INSTANTIATE_TEST_SUITE_P(
    WriteSelection, CommandLineRefusals,
    testing::Values(Refusal{{"write", "a.el", "--only", "LCX"},
                            "--only: no field is called 'LCX'; 'ambrel-cli fields' lists"},
                    Refusal{{"write", "a.el", "--only", "LC,"},
                            "--only needs field keys or labels"},
                    Refusal{{"write", "a.el", "--only", "Speed Limited"},
                            "'Speed Limited' names a field of pedal-assist and throttle-handle; "
                            "choose the page with --page"},
                    Refusal{{"write", "a.el", "--only", "LC", "--page", "torque"},
                            "'LC' is a field of basic, which is not among the pages to write "
                            "(torque)"},
                    Refusal{{"--legacy", "write", "a.el", "--only", "bv"},
                            "'bv' is a field of torque, which is not among"},
                    Refusal{{"write", "a.el", "--only"}, "--only needs a value"},
                    Refusal{{"diff", "a.el", "--only", "LC"}, "--only is no option of diff"},
                    Refusal{{"read", "--dry-run"}, "--dry-run is no option of read"},
                    Refusal{{"write", "a.el", "--dry-run", "--verify"},
                            "--dry-run writes nothing, so there is nothing to --verify"}));

TEST(CommandLine, onlyTakesKeysOrLabelsInAnyCaseListedOrRepeated) {
    struct Case {
        Arguments options;
        std::vector<std::pair<Page, const char*>> fields;  // in map order
    };
    for (const Case& c : {
             // Keys and labels match in any letter case, and a label may carry its unit and colon
             // as shown. The fourth case mixes --only= with a comma list and gives LC both by
             // label and by key. The result keeps LC once and lists LC, ALC3, BV in map order, not
             // in the order given.
             Case{{"--only", "LC"}, {{Page::Basic, "LC"}}},
             Case{{"--only", "limited CURRENT"}, {{Page::Basic, "LC"}}},
             Case{{"--only", "Limited Current(A):"}, {{Page::Basic, "LC"}}},
             Case{{"--only=bv,alc3", "--only", "Limited Current", "--only", "lc"},
                  {{Page::Basic, "LC"}, {Page::Basic, "ALC3"}, {Page::Torque, "BV"}}},
             // The plain spelling of a label beside its shown one.
             Case{{"--only", "Wheel Diameter,wheel diameler"}, {{Page::Basic, "WD"}}},
             Case{{"--only", "Startup Degree"}, {{Page::PedalAssist, "SDN"}}},
             // A key of two pages, made plain by the page.
             Case{{"--only", "SL", "--page", "throttle-handle"}, {{Page::ThrottleHandle, "SL"}}},
         }) {
        Arguments arguments{"write", "bike.el"};
        // The options follow a fixed "write bike.el", so each case only varies what comes after
        // the file.
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto parsed = parseCommandLine(arguments);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        std::vector<const ParameterField*> expected;
        // Expected entries are looked up with findField and compared as pointers, so the parser
        // must return the very ParameterField objects that findField returns.
        for (const auto& [page, key] : c.fields) expected.push_back(findField(page, key));
        EXPECT_EQ(parsed.commandLine.only, expected) << c.options.front();
        // Choosing fields alone does not turn on dry-run.
        EXPECT_FALSE(parsed.commandLine.dryRun);
    }
    // --dry-run with only --page selects no single fields, so only stays empty.
    const auto dryRun = parseCommandLine({"write", "bike.el", "--dry-run", "--page", "basic"});
    ASSERT_TRUE(dryRun.ok()) << dryRun.error;
    EXPECT_TRUE(dryRun.commandLine.dryRun);
    EXPECT_TRUE(dryRun.commandLine.only.empty());
}

TEST(CommandLine, fieldsTakesPagesAndNeedsNothingElse) {
    // fields without --page keeps pages empty rather than filling in every page. Given pages come
    // back in page order, basic before torque.
    const auto all = parseCommandLine({"fields", "--json"});
    ASSERT_TRUE(all.ok()) << all.error;
    EXPECT_EQ(all.commandLine.command, Command::Fields);
    EXPECT_TRUE(all.commandLine.pages.empty());
    const auto some = parseCommandLine({"fields", "--page", "torque", "--page", "basic"});
    ASSERT_TRUE(some.ok()) << some.error;
    EXPECT_EQ(some.commandLine.pages, (std::vector<Page>{Page::Basic, Page::Torque}));
}

TEST(CommandLine, reportTakesItsFileAndTheHeaderTexts) {
    // The report file may hold a blank and an upper-case extension, and the header texts are kept
    // as typed, markup and ampersand included. "--reference" followed by an empty argument gives
    // an empty reference.
    const auto parsed =
        parseCommandLine({"report", "Bike 12.PDF", "--before-backup", "--shop", "Velo & Co",
                          "--technician=Kim", "--reference", "", "--note", "<b>oiled</b>"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const CommandLine& line = parsed.commandLine;
    EXPECT_EQ(line.command, Command::Report);
    EXPECT_EQ(line.file, "Bike 12.PDF");
    EXPECT_TRUE(line.report.beforeBackup);
    EXPECT_EQ(line.report.shop, "Velo & Co");
    EXPECT_EQ(line.report.technician, "Kim");
    EXPECT_EQ(line.report.reference, "");
    EXPECT_EQ(line.report.note, "<b>oiled</b>");
    const auto fromFile =
        parseCommandLine({"report", "--from", "a.el", "--before", "b.el", "r.html"});
    ASSERT_TRUE(fromFile.ok()) << fromFile.error;
    EXPECT_EQ(fromFile.commandLine.report.from, "a.el");
    EXPECT_EQ(fromFile.commandLine.report.before, "b.el");
    // An empty shop is given; a missing one is not.
    EXPECT_EQ(fromFile.commandLine.report.shop, std::nullopt);
    // Written as --shop= with nothing after it, the shop is present but empty, unlike the missing
    // shop above.
    const auto emptyShop = parseCommandLine({"report", "r.html", "--shop="});
    ASSERT_TRUE(emptyShop.ok()) << emptyShop.error;
    EXPECT_EQ(emptyShop.commandLine.report.shop, std::optional<std::string>(""));
}

// A report file must end in .pdf or .html, and a bare ".pdf" is refused. --before and
// --before-backup cannot be combined, and --before-backup is also refused beside --from.
INSTANTIATE_TEST_SUITE_P(
    Report, CommandLineRefusals,
    testing::Values(Refusal{{"report"}, "report needs the file to write"},
                    Refusal{{"report", "r.txt"}, "a .pdf or an .html file, not 'r.txt'"},
                    Refusal{{"report", ".pdf"}, "not '.pdf'"},
                    Refusal{{"report", "a.pdf", "b.pdf"}, "report takes one file"},
                    Refusal{{"report", "r.pdf", "--before", "a.el", "--before-backup"},
                            "exclude each other"},
                    Refusal{{"report", "r.pdf", "--from", "a.el", "--before-backup"},
                            "--before-backup needs the controller's identity"},
                    Refusal{{"report", "r.pdf", "--from="}, "--from needs a parameter file"},
                    Refusal{{"read", "a.el", "--shop", "x"}, "--shop is no option of read"},
                    Refusal{{"report", "r.pdf", "--note"}, "--note needs a value"}));

TEST(CommandLine, historyTakesItsBikeItsDateAndAVisitOrAnExport) {
    // The bike reference keeps its blank and slash as typed.
    const auto read =
        parseCommandLine({"read", "a.el", "--bike=Frame 7/2026", "--no-history", "--quiet"});
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.commandLine.bike, "Frame 7/2026");
    EXPECT_TRUE(read.commandLine.noHistory);
    EXPECT_TRUE(read.commandLine.quiet);
    // --since may come before the action, and show keeps the visit as text, "12" here.
    const auto show = parseCommandLine({"history", "--since", "2026-02-03", "show", "12"});
    ASSERT_TRUE(show.ok()) << show.error;
    EXPECT_EQ(show.commandLine.history.action, HistoryAction::Show);
    EXPECT_EQ(show.commandLine.history.visit, "12");
    EXPECT_EQ(show.commandLine.history.since, "2026-02-03");
    // export puts its target in line.file rather than in history.
    const auto exported = parseCommandLine({"history", "export", "visits.csv"});
    ASSERT_TRUE(exported.ok()) << exported.error;
    EXPECT_EQ(exported.commandLine.history.action, HistoryAction::Export);
    EXPECT_EQ(exported.commandLine.file, "visits.csv");
}

// Dates are checked beyond their shape, so month 13 is refused. An empty --bike, a show without a
// number or with "x", and an action other than show or export are refused too.
INSTANTIATE_TEST_SUITE_P(
    History, CommandLineRefusals,
    testing::Values(Refusal{{"history", "--since", "2026-13-01"},
                            "--since needs a date as YYYY-MM-DD, not '2026-13-01'"},
                    Refusal{{"read", "--since", "2026-01-01"}, "--since is no option of read"},
                    Refusal{{"read", "--bike="}, "--bike needs the bike's reference"},
                    Refusal{{"read", "--no-history=yes"}, "--no-history takes no value"},
                    Refusal{{"history", "show"}, "history show needs one visit's number"},
                    Refusal{{"history", "show", "x"}, "needs a visit's number, not 'x'"},
                    Refusal{{"history", "list"}, "history takes show VISIT or export FILE.csv"}));

}  // namespace
}  // namespace ambrel::cli
