/*
 * Loads, checks and saves page values for the commands. Each function returns an optional Failure
 * (exit code FileOrCheck plus its message), and nullopt means carry on. loadParameterFile fills
 * values and the file's gaps. refuseIncompletePages and refuseMissingSelectedKeys use those gaps
 * to stop a write before anything is sent. checkAndEncode then runs the entry checks and the
 * encoder, and fills payloads only when no field fails. Messages are built with filledText, which
 * fills the %1 and %2 in the cliText or protocolText patterns.
 */
#include "cli/PageValues.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "cli/CliText.h"
#include "cli/FieldSelection.h"
#include "cli/Plural.h"
#include "protocol/EntryChecks.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/PageTable.h"

namespace ambrel::cli {

namespace {

std::string rangeText(const EntryCheckFailure& failure) {
    // Without a lowest bound the text is "accepted up to 30" for a highest of 30; with a lowest of
    // 5 it becomes "accepted 5 to 30".
    if (!failure.lowest)
        return filledText(cliText("ambrel-cli", "accepted up to %1"),
                          {std::to_string(failure.highest)});
    return filledText(cliText("ambrel-cli", "accepted %1 to %2"),
                      {std::to_string(*failure.lowest), std::to_string(failure.highest)});
}

// "26 A": the refused value with its unit.
std::string givenValue(const ParameterField& field, const ParameterSet& values) {
    // Shows the value's text as held in values, with the field's unit attached.
    return valueWithUnit(field, values[field].text);
}

// What the parameter file stores for a field: a number (entries and the Low Battery Protect
// list), or a list position.
// How many of a page's missing keys a message names before it only counts the rest.
constexpr std::size_t kMissingKeysNamed = 3;

// Names at most kMissingKeysNamed keys by label and key. With 5 keys missing, the first 3 are
// named and the text ends "and 2 more". A page whose whole section is absent is said so first.
std::string missingKeysText(Page page, const ParameterFileGaps& gaps) {
    const std::vector<const ParameterField*> keys = gaps.missingKeysOf(page);
    const std::string title(pageTitle(page));
    std::string text = title + ": ";
    if (gaps.lacksSection(page))
        text += "no [" + title + "] section, so all " + counted(keys.size(), "key", "keys");
    else
        text += counted(keys.size(), "key", "keys");
    text += " missing: ";
    const std::size_t named = std::min(keys.size(), kMissingKeysNamed);
    for (std::size_t i = 0; i < named; ++i)
        text += (i ? ", " : "") + accessibleName(*keys[i]) + " (" + std::string(keys[i]->key) + ")";
    if (keys.size() > named) text += " and " + std::to_string(keys.size() - named) + " more";
    return text;
}

}  // namespace

// "Basic, Limited Current(A): " before a message about the field.
std::string fieldPrefix(const ParameterField& field) {
    // A label that already ends with ':' gets only a trailing space, which avoids a doubled colon.
    const std::string label = protocolText("Catalogue", accessibleName(field).c_str());
    const std::string page = protocolText("Catalogue", std::string(pageTitle(field.page)).c_str());
    return filledText(
        label.ends_with(':') ? cliText("ambrel-cli", "%1, %2 ") : cliText("ambrel-cli", "%1, %2: "),
        {page, label});
}

// The file is opened only to prove it is a readable regular file, then closed again before
// parsing.
std::optional<Failure> loadParameterFile(const QString& path, const BuildProfile& profile,
                                         ParameterSet& values, ParameterFileGaps& gaps) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Failure{ExitCode::FileOrCheck,
                       filledText(cliText("ambrel-cli", "cannot read %1"), {path.toStdString()})};
    file.close();
    gaps = parameterFileGaps(path, profile);
    // The gaps are computed first. A file without [Basic] fails before values are touched.
    if (gaps.lacksSection(Page::Basic))
        return Failure{ExitCode::FileOrCheck,
                       path.toStdString() + ": not a parameter file: no [Basic] section"};
    // The result of readParameterFile is not checked here. Missing keys are judged from gaps
    // instead.
    readParameterFile(path, profile, values);
    return std::nullopt;
}

std::optional<Failure> refuseIncompletePages(const QString& path, const std::vector<Page>& pages,
                                             const ParameterFileGaps& gaps,
                                             const BuildProfile& profile) {
    // Each selected page that lacks keys gets an indented line, and only such pages cause a
    // refusal. The complete pages listed afterwards come from the whole profile, not just the
    // selection, so the message can offer them to --page.
    std::string lines;
    for (Page page : pages)
        if (!gaps.missingKeysOf(page).empty()) lines += "\n  " + missingKeysText(page, gaps);
    if (lines.empty()) return std::nullopt;
    std::string complete;
    for (Page page : profile.pages)
        if (gaps.missingKeysOf(page).empty())
            complete += (complete.empty() ? "" : ", ") + pageOptionName(page);
    lines += complete.empty() ? "\n  no page of it is complete"
                              : "\n  complete pages, which --page can write: " + complete;
    return Failure{
        ExitCode::FileOrCheck,
        path.toStdString() + " lacks values of the pages to write; nothing was sent:" + lines};
}

std::optional<Failure> refuseMissingSelectedKeys(const QString& path,
                                                 const std::vector<const ParameterField*>& fields,
                                                 const ParameterFileGaps& gaps) {
    std::string missing;
    std::size_t count = 0;
    for (const ParameterField* field : fields) {
        const auto lacking = gaps.missingKeysOf(field->page);
        // A field is reported only if it appears in its page's list of missing keys. count picks
        // "the key" or "the keys".
        if (std::find(lacking.begin(), lacking.end(), field) == lacking.end()) continue;
        missing += (count++ ? ", " : "") + std::string(pageTitle(field->page)) + ", " +
                   accessibleName(*field) + " (" + std::string(field->key) + ")";
    }
    if (missing.empty()) return std::nullopt;
    return Failure{ExitCode::FileOrCheck, path.toStdString() + " lacks " +
                                              (count == 1 ? "the key" : "the keys") +
                                              " that --only selects; nothing was sent: " + missing};
}

std::optional<Failure> saveParameterFile(const QString& path, const ParameterSet& values,
                                         const BuildProfile& profile) {
    // A real path is written directly. Only an empty path or "-" goes to standard output.
    if (!path.isEmpty() && path != QStringLiteral("-")) {
        const ParameterFileResult result = writeParameterFile(path, values, profile);
        if (!result.ok()) return Failure{ExitCode::FileOrCheck, result.error};
        return std::nullopt;
    }
    // The same bytes as a saved file: written as one, then copied out.
    QTemporaryDir folder;
    if (!folder.isValid()) return Failure{ExitCode::FileOrCheck, "cannot make a temporary folder"};
    const QString scratch = folder.filePath(QStringLiteral("pages.el"));
    const ParameterFileResult result = writeParameterFile(scratch, values, profile);
    if (!result.ok()) return Failure{ExitCode::FileOrCheck, result.error};
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{ExitCode::FileOrCheck, "cannot read " + scratch.toStdString()};
    const QByteArray bytes = file.readAll();
    // A short write or a failing flush counts as a failure.
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
            static_cast<std::size_t>(bytes.size()) ||
        std::fflush(stdout) != 0)
        return Failure{ExitCode::FileOrCheck, "cannot write to standard output"};
    return std::nullopt;
}

std::optional<Failure> checkAndEncode(const std::vector<Page>& pages, const ParameterSet& values,
                                      int maxCurrent, std::vector<Bytes>& payloads,
                                      const std::function<bool(const ParameterField&)>& fromFile) {
    // Without fromFile, every field counts as given by the file.
    auto fileGives = [&](const ParameterField& field) { return !fromFile || fromFile(field); };
    auto given = [&](const ParameterField& field) {
        return filledText(fileGives(field) ? cliText("ambrel-cli", "the file gives %1")
                                           : cliText("ambrel-cli", "the controller holds %1"),
                          {givenValue(field, values)});
    };
    // Each failing field once: its entry check where it has one, else why it cannot be encoded.
    std::vector<std::string> failures;
    std::vector<const ParameterField*> named;
    // Entry checks run first and record the fields they name. Encoder errors are then skipped for
    // any field already named on any page, so each field is reported once.
    for (Page page : pages) {
        for (const EntryCheckFailure& failure :
             entryCheckFailures(entryCheckListFor(page), values, maxCurrent)) {
            std::string message =
                fieldPrefix(*failure.field) +
                filledText(cliText("ambrel-cli", "%1 (%2)"),
                           {protocolText("Messages", failure.message.c_str()), rangeText(failure)});
            // Only an out-of-range failure adds the refused value and its source.
            if (failure.kind == EntryCheckFailure::Kind::OutOfRange)
                message += "; " + given(*failure.field);
            failures.push_back(message);
            named.push_back(failure.field);
        }
        for (const FieldError& error : encodeErrors(page, values))
            if (std::find(named.begin(), named.end(), error.field) == named.end()) {
                // The integer message does not name its field; the others do.
                std::string message = (error.kind == FieldError::Kind::NotAnInteger
                                           ? fieldPrefix(*error.field)
                                           : std::string(pageTitle(page)) + ": ") +
                                      error.message;
                if (error.kind == FieldError::Kind::OutOfRange)
                    message +=
                        " " + filledText(fileGives(*error.field)
                                             ? cliText("ambrel-cli", "The file gives %1.")
                                             : cliText("ambrel-cli", "The controller holds %1."),
                                         {givenValue(*error.field, values)});
                failures.push_back(message);
            }
    }
    // A single failure returns its message alone. Several failures return a counted header
    // followed by one indented line each.
    if (failures.size() == 1) return Failure{ExitCode::FileOrCheck, failures.front()};
    if (!failures.empty()) {
        std::string text = cliCountText(
            "ambrel-cli", "%n field(s) fail their checks; nothing was sent:", failures.size(),
            counted(failures.size(), "field fails", "fields fail") +
                " their checks; nothing was sent:");
        for (const std::string& failure : failures) text += "\n  " + failure;
        return Failure{ExitCode::FileOrCheck, text};
    }
    // payloads is replaced only when nothing fails, one payload per page in the order of pages. On
    // failure it is left as passed in.
    payloads.clear();
    for (Page page : pages) payloads.push_back(encodeBlock(page, values).payload);
    return std::nullopt;
}

std::vector<const ParameterField*> fieldsAwaitingMaxCurrent(const std::vector<Page>& pages,
                                                            const ParameterSet& values) {
    std::vector<const ParameterField*> waiting;
    for (Page page : pages) {
        std::vector<const ParameterField*> failing;
        // Checking with the largest int means no limit set by the maximum current can fail. Only
        // the failures that do not depend on the maximum current are therefore collected.
        for (const EntryCheckFailure& failure :
             entryCheckFailures(entryCheckListFor(page), values, std::numeric_limits<int>::max()))
            failing.push_back(failure.field);
        for (const FieldError& error : encodeErrors(page, values)) failing.push_back(error.field);
        // A field bounded by the maximum current that has no other failure is returned, so its
        // check can run once the controller's identity gives the real maximum current.
        for (const ParameterField& field : pageFields(page))
            if (field.range.boundedByMaxCurrent &&
                std::find(failing.begin(), failing.end(), &field) == failing.end())
                waiting.push_back(&field);
    }
    return waiting;
}

}  // namespace ambrel::cli
