#pragma once

// One row per page: what the parts that handle a page as a whole read of it (the block on the
// wire, the page's buttons, the checks before its write, what the status bar says while it waits,
// its tab). Which of the pages a program shows, and in what tab order, is its BuildProfile's.

#include <span>
#include <string_view>

#include "protocol/Command.h"
#include "protocol/EntryChecks.h"
#include "protocol/ParameterMap.h"

namespace ambrel {

struct PageRow {
    Page page;
    std::string_view title;         // the tab's caption and the parameter file's section
    int blockCode;                  // the block's code on the wire
    int blockLength;                // its payload bytes
    Command read;                   // the page's "Read" button
    Command write;                  // the page's "Write" button
    EntryCheckList checks;          // run before the page's own write
    std::string_view readWaiting;   // the status bar's name for the read while it waits
    std::string_view writeWaiting;  // and for the write
};

// The rows in page order.
std::span<const PageRow> pageRows();
const PageRow& pageRow(Page page);
// The row of the page whose "Read" or "Write" button the command is; nullptr for the others.
const PageRow* pageRowOf(Command command);
// The list that guards a single write of the page.
EntryCheckList entryCheckListFor(Page page);

}  // namespace ambrel
