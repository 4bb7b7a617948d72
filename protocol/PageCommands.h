#pragma once

// The commands behind the page buttons, the flash buttons and the torque monitor. A command
// checks its entries (writes only), stores the pending operation and sends one request; it never
// waits for the answer, which ResponseDispatcher handles.

#include "protocol/BuildProfile.h"
#include "protocol/Command.h"
#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"
#include "protocol/EntryChecks.h"
#include "protocol/ResponseDispatcher.h"

namespace ambrel {

class PageCommands {
public:
    PageCommands(ControllerView& view, ControllerLink& link, ResponseDispatcher& dispatcher,
                 const BuildProfile& profile);

    // The command behind a button; Connect and Close belong to the link and do nothing here.
    void run(Command command);

    void readPage(Page page);    // a page's "Read"
    void writePage(Page page);   // a page's "Write"
    void readAllPages();         // "Read Flash"
    void writeAllPages();        // "Write Flash"
    void readTorqueOnce();       // "Get"
    void toggleTorquePolling();  // "Continuous Get": starts or stops the polling
    // A tick of the monitor timer. A device gone ends the polling before its one box.
    void onMonitorTick();
    void abandonPendingOperation();  // a page tab clicked: the pending operation is given up

    // 0 or 1; flipped by every monitor tick and never reset.
    int blinkFlag() const { return m_blinkFlag; }

private:
    void readMonitor();
    // What a second "Continuous Get" does: the timer off, the caption back, the buttons enabled.
    void stopTorquePolling();
    void write(EntryCheckList checks, PendingOperation operation, Page page);
    // The entry checks of a write command, run before anything is stored.
    bool passes(EntryCheckList checks, const ParameterSet& values);

    ControllerView& m_view;
    ControllerLink& m_link;
    ResponseDispatcher& m_dispatcher;
    const BuildProfile& m_profile;
    int m_blinkFlag = 0;
};

}  // namespace ambrel
