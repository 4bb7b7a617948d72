#pragma once

// The narrow interface through which the protocol layer reaches the window and the serial link.
// The Qt window implements it; tests implement it with a recorder.

#include <span>
#include <string>
#include <string_view>

#include "BlockCodec.h"
#include "Bytes.h"
#include "ParameterMap.h"
#include "ParameterSet.h"

namespace ambrel {

class ControllerWindow {
public:
    virtual ~ControllerWindow() = default;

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
    // Brings a page to the front and puts the keyboard focus into one of its fields.
    virtual void showPageAndFocus(Page page, std::string_view control) = 0;
    // Enables or disables buttons by control name, in the order given.
    virtual void setButtonsEnabled(std::span<const std::string_view> controls, bool enabled) = 0;

    // The controller's identity: the "Controller Info" labels, the "Low Battery Protect(V):" items.
    virtual void showControllerInfo(const ControllerInfo& info) = 0;
    // The five read-only fields of the "About Tq" group.
    virtual void showTqSample(const TqSample& sample) = 0;
    // Selects a position in the "Bandrate:" list.
    virtual void selectSpeedPosition(int position) = 0;
    // Replaces a button's caption ("Continuous Get" blinks while the monitor polls).
    virtual void setButtonCaption(std::string_view control, const std::string& caption) = 0;

    // Timer2, the 500 ms torque-monitor timer; each tick is handed to PageCommands::Timer2Timer.
    virtual void setMonitorTimer(bool on) = 0;
    virtual bool monitorTimerActive() const = 0;

    // Link.
    virtual bool send(
        std::span<const std::uint8_t> bytes) = 0;  // false: the port refused the bytes
    virtual void pause(int milliseconds) = 0;      // blocking pause before a request
    virtual std::string reopenPort() = 0;          // empty on success, else the open error
    virtual void stopScanTimer() = 0;              // Timer1: ends the baud scan
};

}  // namespace ambrel
