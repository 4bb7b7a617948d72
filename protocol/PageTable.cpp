/*
 * Keeps one constant row per page and answers lookups by page or by command. pageRow indexes the
 * array by the Page value, and a compile-time check ties that value to the row order. pageRowOf
 * scans the four rows, and each of the remaining functions reads one column of a row.
 */
#include "protocol/PageTable.h"

#include <array>

namespace ambrel {

namespace {

// The rows must stay in Page order. The lengths 24, 11, 6 and 71 are the payload bytes that each
// page's block carries.
constexpr std::array<PageRow, kPageCount> kPages{{
    {Page::Basic, "Basic", 0x52, 24, Command::ReadBasic, Command::WriteBasic, EntryCheckList::Basic,
     "Read Basic", "Write Basic"},
    {Page::PedalAssist, "Pedal Assist", 0x53, 11, Command::ReadPedalAssist,
     Command::WritePedalAssist, EntryCheckList::PedalAssist, "Read Pedal Assist",
     "Write Pedal Assist"},
    {Page::ThrottleHandle, "Throttle Handle", 0x54, 6, Command::ReadThrottleHandle,
     Command::WriteThrottleHandle, EntryCheckList::ThrottleHandle, "Read Throttle Handle",
     "Write Throttle Handle"},
    {Page::Torque, "Torque", 0x55, 71, Command::ReadTorque, Command::WriteTorque,
     EntryCheckList::Torque, "Read Torque", "Write Torque"},
}};

constexpr bool rowsInPageOrder() {
    for (std::size_t i = 0; i < kPages.size(); ++i)
        if (static_cast<std::size_t>(kPages[i].page) != i) return false;
    return true;
}
static_assert(rowsInPageOrder(), "pageRow() indexes the rows by page");

}  // namespace

std::span<const PageRow> pageRows() { return kPages; }

const PageRow& pageRow(Page page) { return kPages[static_cast<std::size_t>(page)]; }

// Flash, torque, Connect and Close commands match no row and give nullptr.
const PageRow* pageRowOf(Command command) {
    for (const PageRow& row : kPages)
        if (row.read == command || row.write == command) return &row;
    return nullptr;
}

EntryCheckList entryCheckListFor(Page page) { return pageRow(page).checks; }

std::string_view pageTitle(Page page) { return pageRow(page).title; }

int blockLength(Page page) { return pageRow(page).blockLength; }

int blockCode(Page page) { return pageRow(page).blockCode; }

}  // namespace ambrel
