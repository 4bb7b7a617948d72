/*
 * Turns a parsed command line into one runner per command and each runner's outcome into an exit
 * code. A runner that needs the controller builds a Controller from the line, connects, and uses
 * its session to read or write pages. Any step that fails gives a Failure, which fail() reports
 * through Messages and converts to its code. Data goes to standard output through print. The read
 * and write runners record a visit, begun only once the controller has answered. A write checks
 * and encodes the file before the port opens, checks again against the controller's maximum
 * current, then sends page by page, recording each outcome and, with --verify, reading each page
 * back.
 */
#include "cli/Commands.h"

#include <QDateTime>
#include <QString>
#include <QThread>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>

#include "cli/CliText.h"
#include "cli/CommandController.h"
#include "cli/DoctorCommand.h"
#include "cli/FieldSelection.h"
#include "cli/FieldsText.h"
#include "cli/HistoryCommand.h"
#include "cli/HistoryRecording.h"
#include "cli/OutputFormat.h"
#include "cli/PageValues.h"
#include "cli/Plural.h"
#include "cli/ReportCommand.h"
#include "cli/SensorCheckCommand.h"
#include "cli/StopSignal.h"
#include "files/TorqueCsvRecorder.h"
#include "link/PortList.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/FieldWrites.h"
#include "protocol/Profiles.h"
#include "protocol/RejectionMessages.h"
#include "protocol/SelectedWrite.h"
#include "protocol/SpeedLimit.h"
#include "sensorcheck/CheckSettings.h"

namespace ambrel::cli {

namespace {

// The flush after every text lets each monitor line reach a pipe as it is printed, rather than
// when the buffer fills.
void print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Reports the message and hands back the failure's own code, so a runner can end with a single
// `return fail(...)`.
ExitCode fail(const Messages& messages, const Failure& failure) {
    messages.error(failure.message);
    return failure.code;
}

// Needs no controller. It only lists the system's ports, converting each one's Qt strings into the
// plain strings that portsText takes.
ExitCode runPorts(const CommandLine& line) {
    std::vector<PortLine> lines;
    for (const PortDescription& port : describePorts(systemPortListSources()))
        lines.push_back({port.device.toStdString(), port.stableName.toStdString(),
                         port.description.toStdString()});
    print(portsText(lines, line.json));
    return ExitCode::Success;
}

// Connecting alone yields the identity. No visit is recorded and no page is read.
ExitCode runIdentify(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    if (auto failure = controller.connect()) return fail(messages, *failure);
    print(identityText(controller.info(), line.json));
    return ExitCode::Success;
}

// The visit a command records, begun once the controller has answered.
void beginVisit(VisitRecording& visit, Controller& controller) {
    visit.begin(controller.info(), controller.device(), controller.profile().switchSpeed);
}

// The VisitRecording is built before connecting but begun only after connect succeeds. A failed
// connection therefore starts no visit.
ExitCode runRead(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    VisitRecording visit(line, controller.profile(), messages);
    ParameterSet values;
    if (auto failure = controller.connect()) return fail(messages, *failure);
    beginVisit(visit, controller);
    if (auto failure = controller.readPages(controller.profile().pages, values))
        return fail(messages, *failure);
    // The port is closed as soon as the pages are in, so the visit's recording and the file's save
    // run with the port already released.
    controller.session().close();
    visit.read(values, controller.profile().pages, QStringLiteral("Read Flash"));
    if (auto failure =
            saveParameterFile(QString::fromStdString(line.file), values, controller.profile()))
        return fail(messages, *failure);
    return ExitCode::Success;
}

// --verify found fields of the page that read back otherwise than they were written: each in
// the words of Review Changes.
std::string notTakenMessage(Page page, const std::vector<FieldDifference>& found) {
    // With one difference the message is a single line. With more, a heading carries the count and
    // each field follows on an indented line. For example, two fields give "--verify: <title>
    // reads back differently in 2 fields:" and then two lines.
    const std::string title(pageTitle(page));
    const auto line = [&](const FieldDifference& difference) {
        // The written value (right) goes before the value read back (left), matching the
        // differences(stored, written, …) call in runWrite.
        return title + ": " +
               notTakenText(*difference.field, difference.right.text, difference.left.text);
    };
    if (found.size() == 1) return "--verify: " + line(found.front());
    std::string text = "--verify: " + title + " reads back differently in " +
                       counted(found.size(), "field", "fields") + ":";
    for (const FieldDifference& difference : found) text += "\n  " + line(difference);
    return text;
}

// A write whose file fails its checks before the port opens: the failure, with the fields that
// the controller's maximum current bounds checked as well, for which the controller is asked its
// identity and nothing more. Should it not answer, the failure says what could not be checked.
Failure failedWithMaxCurrent(Controller& controller, const std::vector<Page>& pages,
                             const ParameterSet& values, const Failure& failure) {
    // When no field of these pages waits on the maximum current, the file's failure stands as it
    // is and the port is never opened.
    const std::vector<const ParameterField*> waiting = fieldsAwaitingMaxCurrent(pages, values);
    if (waiting.empty()) return failure;
    if (auto unknown = controller.connect()) {
        // An interruption is returned as it is. Any other connection failure keeps the file's
        // failure and adds one line per waiting field, carrying the connection's message.
        if (unknown->code == ExitCode::Interrupted) return *unknown;
        Failure partial = failure;
        for (const ParameterField* field : waiting)
            partial.message +=
                "\n  " +
                filledText(cliText("ambrel-cli",
                                   "%1not checked against the controller's maximum current: %2"),
                           {fieldPrefix(*field), unknown->message});
        return partial;
    }
    // The identity is all that is needed, so the port closes before the file is checked again.
    controller.session().close();
    std::vector<Bytes> unused;
    // Checks again with the real maximum current and throws the payloads away. If that check now
    // fails, its failure, which also covers the current bounds, replaces the first one. If it
    // passes, the first failure is returned.
    return checkAndEncode(pages, values, controller.info().maxCurrent, unused).value_or(failure);
}

// A speed above the bike class's limit (--bike-class, else the shop's settings) is written only
// with --allow-over-limit; over: the speeds above it.
std::optional<Failure> refuseOverLimit(const CommandLine& line, const BuildProfile& profile,
                                       const std::vector<Page>& pages, const ParameterSet& values,
                                       std::vector<SpeedOverLimit>& over, BikeClass& bikeClass) {
    // bikeClass and over are filled even when nothing is refused. With --allow-over-limit,
    // runWrite still holds the speeds above the limit and warns about each one as its page is
    // accepted.
    bikeClass = line.bikeClass.value_or(loadBikeClass(settingsProgram(profile)));
    over = speedsOverLimit(values, pages, bikeClass);
    if (over.empty() || line.allowOverLimit) return std::nullopt;
    std::string message;
    for (const SpeedOverLimit& speed : over)
        message += (message.empty() ? "" : "\n  ") + overLimitText(speed, bikeClass);
    message += over.size() == 1 ? "\n  nothing written; --allow-over-limit writes it all the same"
                                : "\n  nothing written; --allow-over-limit writes them all the "
                                  "same";
    // The same exit code as a file that fails its checks, and nothing has been sent by then.
    return Failure{ExitCode::FileOrCheck, message};
}

// The values a write sends: the file's, or with --only the controller's pages with the selected
// values of the file in them.
ExitCode runWrite(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    const BuildProfile& profile = controller.profile();
    // With --only the pages are those of the selected fields. Otherwise they are --page's pages,
    // or every page of the profile.
    const bool selective = !line.only.empty();
    const std::vector<Page> pages = selective            ? pagesOf(line.only)
                                    : line.pages.empty() ? profile.pages
                                                         : line.pages;
    const QString file = QString::fromStdString(line.file);
    ParameterSet fromFile;
    ParameterFileGaps gaps;
    if (auto failure = loadParameterFile(file, profile, fromFile, gaps))
        return fail(messages, *failure);
    // A selective write only needs its selected keys in the file. A whole-page write needs every
    // page it sends to be complete.
    if (auto failure = selective ? refuseMissingSelectedKeys(file, line.only, gaps)
                                 : refuseIncompletePages(file, pages, gaps, profile))
        return fail(messages, *failure);
    // Everything but the maximum current is known before the port opens; a selective write's
    // pages are not known until the controller gives them.
    std::vector<Bytes> payloads;
    // Passing the largest int as the maximum current checks every bound but that one, so a bad
    // file is refused without opening the port.
    if (!selective)
        if (auto failure =
                checkAndEncode(pages, fromFile, std::numeric_limits<int>::max(), payloads))
            return fail(messages, failedWithMaxCurrent(controller, pages, fromFile, *failure));
    std::vector<SpeedOverLimit> overLimit;
    BikeClass bikeClass = BikeClass::NotSet;
    if (!selective)
        if (auto failure = refuseOverLimit(line, profile, pages, fromFile, overLimit, bikeClass))
            return fail(messages, *failure);
    if (auto failure = controller.connect()) return fail(messages, *failure);
    // The visit is built only after the controller answers, and a dry run never begins it.
    VisitRecording visit(line, profile, messages);
    if (!line.dryRun) beginVisit(visit, controller);

    ParameterSet held;
    // A selective write needs the controller's current pages to fill in everything not selected. A
    // dry run needs them to compare against.
    if (selective || line.dryRun) {
        if (auto failure = controller.readPages(pages, held)) return fail(messages, *failure);
        visit.read(held, pages, QStringLiteral("Read"));
    }
    // What the write changes from: the pages as read now, or as this bike's history last saw them.
    const ParameterSet before = selective ? held : visit.lastSeen();
    // Only the selected fields are overwritten with the file's values. In a whole-page write
    // line.only is empty, so the loop changes nothing.
    ParameterSet values = selective ? held : fromFile;
    for (const ParameterField* field : line.only) values[*field] = fromFile[*field];
    const auto selected = [&](const ParameterField& field) {
        return std::find(line.only.begin(), line.only.end(), &field) != line.only.end();
    };
    // Encodes again, now against the controller's maximum current. The field filter is given only
    // in a selective write; a whole-page write passes nullptr.
    if (auto failure = checkAndEncode(
            pages, values, controller.info().maxCurrent, payloads,
            selective ? std::function<bool(const ParameterField&)>(selected) : nullptr))
        return fail(messages, *failure);
    // The pages go out whole: the controller's own speeds count as well as the file's.
    if (selective)
        if (auto failure = refuseOverLimit(line, profile, pages, values, overLimit, bikeClass))
            return fail(messages, *failure);

    // A dry run compares the controller's pages with what would be sent. It exits with Differences
    // when anything would change and sends nothing.
    if (line.dryRun) {
        controller.session().close();
        const auto found = differences(held, values, pages);
        print(differencesText(found, line.json));
        return found.empty() ? ExitCode::Success : ExitCode::Differences;
    }

    // payloads[i] belongs to pages[i]. written is the payload decoded back into fields, so the
    // visit records exactly what was sent.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page page = pages[i];
        int status = 0;
        ParameterSet written;
        writeValues(written, decodeBlock(page, payloads[i]));
        if (auto failure = controller.session().writePage(page, payloads[i], status)) {
            // Only a write that got no answer is recorded, as "no answer". Every other failure
            // returns without recording the page.
            if (failure->code == ExitCode::NoAnswer)
                visit.write(page, before, written, QStringLiteral("no answer"));
            return fail(messages, *failure);
        }
        if (const auto rejection = rejectionFor(page, status)) {
            // The refused field's key is built from its data and size rather than read as a
            // terminated string.
            visit.write(
                page, before, written,
                QStringLiteral("refused ") +
                    QString::fromUtf8(rejection->field->key.data(),
                                      static_cast<qsizetype>(rejection->field->key.size())));
            return fail(
                messages,
                Failure{ExitCode::Refused,
                        filledText(cliText("ambrel-cli", "the controller refused %1%2"),
                                   {fieldPrefix(*rejection->field),
                                    protocolText("Messages", rejection->message.c_str())})});
        }
        // The controller took a speed above the limit: said, and kept with the visit.
        for (const SpeedOverLimit& speed : overLimit) {
            // The warning comes only after the controller has accepted the page holding that
            // speed.
            if (speed.field->page != page) continue;
            const std::string text =
                overLimitText(speed, bikeClass) + ", written with --allow-over-limit";
            messages.warning(text);
            visit.note(QString::fromStdString(text));
        }
        if (!line.verify) {
            visit.write(page, before, written, QStringLiteral("accepted"));
            continue;
        }
        Bytes readBack;
        // A failed read-back still records the page as accepted, since the controller had taken
        // the write.
        if (auto failure = controller.session().readPage(page, readBack)) {
            visit.write(page, before, written, QStringLiteral("accepted"));
            return fail(messages, *failure);
        }
        ParameterSet stored;
        writeValues(stored, decodeBlock(page, readBack));
        visit.write(page, before, written, QStringLiteral("accepted"), &stored);
        // Compares only this page. The first page that reads back differently stops the write, so
        // the pages after it are never sent.
        const auto found = differences(stored, written, std::array{page});
        if (!found.empty()) {
            print(differencesText(found, line.json));
            return fail(messages, Failure{ExitCode::Refused, notTakenMessage(page, found)});
        }
    }
    messages.progress(cliCountText("ambrel-cli", "written: %n page(s)", pages.size(),
                                   "written: " + counted(pages.size(), "page", "pages")));
    return ExitCode::Success;
}

// Unlike write, diff does not refuse a file with gaps. The file's missing keys are handed to
// differences together with every page the controller holds.
ExitCode runDiff(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    const BuildProfile& profile = controller.profile();
    ParameterSet fromFile;
    ParameterFileGaps gaps;
    if (auto failure =
            loadParameterFile(QString::fromStdString(line.file), profile, fromFile, gaps))
        return fail(messages, *failure);
    ParameterSet fromController;
    if (auto failure = controller.connect()) return fail(messages, *failure);
    if (auto failure = controller.readPages(profile.pages, fromController))
        return fail(messages, *failure);
    const auto found = differences(fromController, fromFile, profile.pages, gaps.missingKeys);
    print(differencesText(found, line.json));
    return found.empty() ? ExitCode::Success : ExitCode::Differences;
}

// A sample that does not come is skipped; so many in a row mean the controller is gone.
constexpr int kMissedSamplesToGiveUp = 5;

// The count is unbounded when --count is absent. Misses are counted by missedInARow, which any
// successful sample resets to zero.
ExitCode runMonitor(const CommandLine& line, const Messages& messages) {
    Controller controller(line, messages);
    // A signal is the usual end of an endless monitor.
    if (auto failure = controller.connect())
        return failure->code == ExitCode::Interrupted ? ExitCode::Success
                                                      : fail(messages, *failure);
    // The CSV header is printed only for CSV output. JSON lines carry no header.
    if (!line.json) print(TorqueCsvRecorder::header().toStdString() + "\n");
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::milliseconds(line.intervalMs);
    auto next = Clock::now();
    int missedInARow = 0;
    for (long sample = 0; !line.count || sample < *line.count; ++sample) {
        Bytes payload;
        if (auto failure = controller.session().readMonitor(payload)) {
            if (failure->code == ExitCode::Interrupted) return ExitCode::Success;
            // Only a missing or refused sample is treated as a miss. Any other failure ends the
            // monitor at once. For example, four misses then a good sample reset the run, while
            // five misses in a row fail with NoAnswer and the last miss's message.
            const bool missed =
                failure->code == ExitCode::NoAnswer || failure->code == ExitCode::Refused;
            if (!missed) return fail(messages, *failure);
            if (++missedInARow >= kMissedSamplesToGiveUp)
                return fail(
                    messages,
                    Failure{ExitCode::NoAnswer,
                            filledText(cliCountText("ambrel-cli",
                                                    "%n sample(s) missed in a row, the last: %1",
                                                    static_cast<std::size_t>(missedInARow),
                                                    counted(static_cast<std::size_t>(missedInARow),
                                                            "sample", "samples") +
                                                        " missed in a row, the last: %1"),
                                       {failure->message})});
            messages.warning(
                filledText(cliText("ambrel-cli", "sample skipped: %1"), {failure->message}));
        } else {
            missedInARow = 0;
            // One reading of the clock gives the time and its offset from UTC alike.
            const TimedTorqueSample timed{QDateTime::currentDateTime(),
                                          decodeTorqueSample(payload)};
            print(line.json ? monitorJsonLine(TorqueCsvRecorder::timeText(timed.time).toStdString(),
                                              timed.sample)
                            : TorqueCsvRecorder::line(timed).toStdString() + "\n");
        }
        // Breaks before waiting, so the last sample is not followed by a wasted interval.
        if (line.count && sample + 1 >= *line.count) break;
        // Samples at a steady pace; a late one is followed at once by the next.
        next += interval;
        while (Clock::now() < next && !stopRequested()) QThread::msleep(10);
        if (stopRequested()) return ExitCode::Success;
    }
    return ExitCode::Success;
}

// Needs no controller. --legacy alone decides which profile's fields are listed.
ExitCode runFields(const CommandLine& line) {
    const BuildProfile& profile = line.legacy ? legacyProfile() : ambrelProfile();
    print(fieldsText(line.pages.empty() ? profile.pages : line.pages, profile, line.json));
    return ExitCode::Success;
}

}  // namespace

ExitCode runCommand(const CommandLine& line, const Messages& messages) {
    switch (line.command) {
        case Command::Ports:
            return runPorts(line);
        case Command::Identify:
            return runIdentify(line, messages);
        case Command::Read:
            return runRead(line, messages);
        case Command::Write:
            return runWrite(line, messages);
        case Command::Diff:
            return runDiff(line, messages);
        case Command::Monitor:
            return runMonitor(line, messages);
        case Command::SensorCheck:
            return runSensorCheck(line, messages);
        case Command::Fields:
            return runFields(line);
        case Command::Doctor:
            return runDoctor(line, messages);
        case Command::Report:
            return runReport(line, messages);
        case Command::History:
            return runHistory(line, messages);
    }
    // Reached only for a value outside the enumeration, since every listed command returns from
    // the switch.
    return ExitCode::UsageError;
}

}  // namespace ambrel::cli
