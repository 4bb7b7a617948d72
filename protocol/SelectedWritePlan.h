#pragma once

// What "Write Selected" will send: for each page that holds a chosen change, the page's block
// built from the values the controller last reported with only the chosen changes applied, and
// checked by the page's entry checks and its encoding before anything goes out.

#include <span>
#include <string>
#include <vector>

#include "protocol/BlockCodec.h"
#include "protocol/BuildProfile.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

struct PageWrite {
    Page page;
    Bytes payload;  // the block as it goes out
    // What the controller holds once it accepts the block: the payload decoded, in wire order.
    FieldUpdates sent;
    std::vector<const ParameterField*> changes;  // the chosen fields of the page, in map order
};

// Why the plan cannot be sent: an entry check of the page's "Write", with its message, or a
// value the block cannot carry.
struct PlanProblem {
    const ParameterField* field;
    std::string message;
};

struct SelectedWritePlan {
    std::vector<PageWrite> pages;       // in the program's page order
    std::vector<PlanProblem> problems;  // nothing may be sent while there is one
    bool ok() const { return problems.empty(); }
    // The chosen changes across all pages.
    int changeCount() const;
};

// controller must hold the controller's values on every page a chosen field lies on; shown holds
// the values the chosen fields take. Chosen fields whose page the program lacks are left out. A
// page whose entry checks fail is named by every failing check, in the check list's order, with
// the messages its "Write" shows; otherwise by every field its encoding refuses.
SelectedWritePlan planSelectedWrite(const ParameterSet& controller, const ParameterSet& shown,
                                    std::span<const ParameterField* const> chosen, int maxCurrent,
                                    const BuildProfile& profile);

// "3 changes written and verified", "1 change written and verified".
std::string writtenAndVerifiedText(int changes);

}  // namespace ambrel
