#pragma once

// The page values that ambrel-cli reads, compares and writes, held the way the window holds
// them: a ParameterSet filled through the same rules as the window's fields, loaded and saved
// with the window's parameter-file code, and checked with the window's entry checks and encoder.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cli/ExitCode.h"
#include "cli/OutputFormat.h"
#include "files/ParameterFile.h"
#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel::cli {

// Loads a parameter file with the window's reading rules into values, and what it lacks into
// gaps; fails (exit 6) when the file cannot be read at all or has no [Basic] section, where the
// window's Load would have nothing of a parameter file to offer.
std::optional<Failure> loadParameterFile(const QString& path, const BuildProfile& profile,
                                         ParameterSet& values, ParameterFileGaps& gaps);
// Refuses (exit 6) to write pages that the file lacks keys of, which the reader's defaults would
// otherwise set on the controller: names the file, each such page with how many keys it lacks
// and the first few by label and key, and the pages that are complete.
std::optional<Failure> refuseIncompletePages(const QString& path, const std::vector<Page>& pages,
                                             const ParameterFileGaps& gaps,
                                             const BuildProfile& profile);
// Refuses (exit 6) a selective write whose file lacks a selected key: names each such field by
// label and key.
std::optional<Failure> refuseMissingSelectedKeys(const QString& path,
                                                 const std::vector<const ParameterField*>& fields,
                                                 const ParameterFileGaps& gaps);
// Saves the values as the window's Save does; "-" or an empty path writes the file's bytes to
// standard output.
std::optional<Failure> saveParameterFile(const QString& path, const ParameterSet& values,
                                         const BuildProfile& profile);

// The window's entry checks for a write of each page, then its encoder, before anything is sent.
// The payloads come back in the order of pages. The failure names every field that fails, each
// with its page and what it accepts, and the refused value as "the file gives" it, or, for a
// field that fromFile says the controller gave, as "the controller holds" it.
std::optional<Failure> checkAndEncode(
    const std::vector<Page>& pages, const ParameterSet& values, int maxCurrent,
    std::vector<Bytes>& payloads,
    const std::function<bool(const ParameterField&)>& fromFile = nullptr);

// The fields of the pages whose accepted range ends at the controller's maximum current (the
// Limited Current) and whose values pass every check that does not depend on it: their check
// waits for the controller's identity.
std::vector<const ParameterField*> fieldsAwaitingMaxCurrent(const std::vector<Page>& pages,
                                                            const ParameterSet& values);

// "Basic, Limited Current(A): " before a message about the field.
std::string fieldPrefix(const ParameterField& field);

}  // namespace ambrel::cli
