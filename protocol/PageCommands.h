#pragma once

// The commands behind the page buttons, the flash buttons and the torque monitor. A command
// checks its entries (writes only), stores PendingOp and sends one request; it never waits for
// the answer, which ResponseDispatcher handles.

#include "BuildProfile.h"
#include "ControllerWindow.h"
#include "EntryChecks.h"
#include "ResponseDispatcher.h"

namespace ambrel {

class PageCommands {
public:
    PageCommands(ControllerWindow& window, ResponseDispatcher& dispatcher,
                 const BuildProfile& profile);

    void BitBtn5Click();          // Basic "Read"
    void BitBtn4Click();          // Basic "Write"
    void BitBtn6Click();          // Pedal Assist "Read"
    void BitBtn7Click();          // Pedal Assist "Write"
    void BitBtn8Click();          // Throttle Handle "Read"
    void BitBtn9Click();          // Throttle Handle "Write"
    void BitBtn14Click();         // Torque "Read"
    void BitBtn15Click();         // Torque "Write"
    void BitBtn2Click();          // "Read Flash"
    void BitBtn3Click();          // "Write Flash"
    void BitBtn12Click();         // "Get"
    void BitBtn13Click();         // "Continuous Get": starts or stops the polling
    void Timer2Timer();           // a tick of the monitor timer
    void TabbedNotebook1Click();  // a page tab clicked: the pending operation is given up

    // 0 or 1; flipped by every monitor tick and never reset.
    int blinkFlag() const { return m_blinkFlag; }

private:
    void read(Page page);
    void readMonitor();
    void write(EntryCheckList checks, PendingOp op, Page page);
    // The entry checks of a write command, run before anything is stored.
    bool passes(EntryCheckList checks);
    bool hasPage(Page page) const;

    ControllerWindow& m_window;
    ResponseDispatcher& m_dispatcher;
    const BuildProfile& m_profile;
    int m_blinkFlag = 0;
};

}  // namespace ambrel
