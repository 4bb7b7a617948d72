#pragma once

// What the protocol layer asks the window to show. The Qt window implements it; tests implement
// it with a recorder. Fields are named by page and parameter-file key, buttons by their command.

#include <span>
#include <string>
#include <string_view>

#include "protocol/BlockCodec.h"
#include "protocol/Command.h"
#include "protocol/ControllerResponses.h"
#include "protocol/ParameterMap.h"
#include "protocol/ParameterSet.h"

namespace ambrel {

class ControllerView {
public:
    virtual ~ControllerView() = default;

    // Message boxes. All are modal; events (received chunks, timer ticks) go on while one is open.
    virtual void prompt(const std::string& text) = 0;  // caption "prompt message", information icon
    virtual void plainBox(
        const std::string& text) = 0;  // no icon, the program's title ("Error sending!")
    virtual void errorBox(
        const std::string& text) = 0;  // error icon; "." appended unless text ends in a blank

    // The page values as they stand now.
    virtual ParameterSet parameters() const = 0;
    // Writes decoded values into their fields, in the order given.
    virtual void fillFields(const FieldUpdates& updates) = 0;
    // Brings a page to the front and puts the keyboard focus into the field of that key.
    virtual void showPageAndFocus(Page page, std::string_view key) = 0;
    // Enables or disables the commands' buttons, in the order given.
    virtual void setCommandsEnabled(std::span<const Command> commands, bool enabled) = 0;

    // The controller's identity: the "Controller Info" labels, the "Low Battery Protect(V):" items.
    virtual void showControllerInfo(const ControllerInfo& info) = 0;
    // The five read-only fields of the "About Tq" group.
    virtual void showTorqueSample(const TorqueSample& sample) = 0;
    // Selects a position in the "Bandrate:" list.
    virtual void selectSpeedPosition(int position) = 0;
    // Replaces a command button's caption ("Continuous Get" blinks while the monitor polls).
    virtual void setCommandCaption(Command command, const std::string& caption) = 0;

    // The controller holds these values now: a read response filled them into their fields, or
    // the controller accepted a write of them. A view that keeps no account of the controller's
    // values ignores it.
    virtual void controllerReported(const FieldUpdates& values) { (void)values; }
    // An entry stopped a command before anything went out; the note names the field, its page
    // and what it accepts. Called before the entry's box.
    virtual void entryRefused(const std::string& note) { (void)note; }
    // A Read Flash completed: every page of the chain has been read and filled. Called before the
    // closing box.
    virtual void readFlashCompleted() {}

    // The 500 ms torque-monitor timer; each tick is handed to PageCommands::onMonitorTick.
    virtual void setMonitorTimer(bool on) = 0;
    virtual bool monitorTimerActive() const = 0;
};

}  // namespace ambrel
