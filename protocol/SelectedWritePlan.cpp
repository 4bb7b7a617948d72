/*
 * Builds what a "Write Selected" run sends. For each page of the build profile, it starts from the
 * controller's values, lays the chosen fields from the shown set over them, and runs the page's
 * entry checks and then its encoding. A page with a problem adds only problems and no PageWrite. A
 * good page adds its payload and that payload decoded. changeCount and writtenAndVerifiedText give
 * the count and the end text.
 */
#include "protocol/SelectedWritePlan.h"

#include <algorithm>

#include "protocol/EntryChecks.h"
#include "protocol/PageTable.h"

namespace ambrel {

int SelectedWritePlan::changeCount() const {
    int count = 0;
    for (const PageWrite& write : pages) count += static_cast<int>(write.changes.size());
    return count;
}

SelectedWritePlan planSelectedWrite(const ParameterSet& controller, const ParameterSet& shown,
                                    std::span<const ParameterField* const> chosen, int maxCurrent,
                                    const BuildProfile& profile) {
    SelectedWritePlan plan;
    for (Page page : profile.pages) {
        std::vector<const ParameterField*> changes;
        // Each page starts from the full controller set, so its unchosen fields go out as the
        // controller last reported them.
        ParameterSet values = controller;
        for (const ParameterField& field : pageFields(page)) {
            // Chosen fields are matched by address, so only pointers to pageFields' own entries
            // count as chosen.
            if (std::find(chosen.begin(), chosen.end(), &field) == chosen.end()) continue;
            values[field] = shown[field];
            changes.push_back(&field);
        }
        if (changes.empty()) continue;

        const auto failures = entryCheckFailures(entryCheckListFor(page), values, maxCurrent);
        for (const EntryCheckFailure& failure : failures)
            plan.problems.push_back(PlanProblem{failure.field, failure.message});
        // Failing entry checks skip the encoding, so a page's problems come either from its checks
        // or from its encoding, never both.
        if (!failures.empty()) continue;
        const EncodeResult encoded = encodeBlock(page, values);
        if (!encoded.ok()) {
            for (const FieldError& error : encodeErrors(page, values))
                plan.problems.push_back(PlanProblem{error.field, error.message});
            continue;
        }
        // sent is decoded from the payload rather than taken from values, so it holds exactly what
        // the block carries.
        plan.pages.push_back(PageWrite{page, encoded.payload, decodeBlock(page, encoded.payload),
                                       std::move(changes)});
    }
    return plan;
}

std::string writtenAndVerifiedText(int changes) {
    return std::to_string(changes) + (changes == 1 ? " change" : " changes") +
           " written and verified";
}

}  // namespace ambrel
