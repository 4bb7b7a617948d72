#pragma once

// A ControllerView and ControllerLink for fuzzing: it never blocks, holds the pages in a
// ParameterSet, can make the link refuse frames or ReopenPort fail, and checks every call the
// protocol layer makes against what the window may be asked (decimal texts or listed positions in
// the fields, known pages and controls, well-formed frames after their pause, nothing of the torque
// monitor in a program without one). A broken rule is added to the fault list.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "protocol/BuildProfile.h"
#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"

namespace ambrel::fuzz {

class FuzzWindow : public ControllerView, public ControllerLink {
public:
    static constexpr std::string_view kReopenError = "The port could not be opened again";

    FuzzWindow(const BuildProfile& profile, Faults& faults);

    ParameterSet values;
    bool reopenFails = false;
    bool sendFails = false;
    bool monitorOn = false;
    // The calls since the last clearCalls(), by name ("prompt", "send", ...).
    std::vector<std::string_view> calls;
    std::vector<std::string> prompts;
    int framesSent = 0;

    void clearCalls();

    void prompt(const std::string& text) override;
    void plainBox(const std::string& text) override;
    void errorBox(const std::string& text) override;
    ParameterSet parameters() const override { return values; }
    void fillFields(const FieldUpdates& updates) override;
    void showPageAndFocus(Page page, std::string_view key) override;
    void setCommandsEnabled(std::span<const Command> commands, bool enabled) override;
    void showControllerInfo(const ControllerInfo& info) override;
    void showTorqueSample(const TorqueSample& sample) override;
    void selectSpeedPosition(int position) override;
    void setCommandCaption(Command command, const std::string& caption) override;
    void setMonitorTimer(bool on) override;
    bool monitorTimerActive() const override { return monitorOn; }
    bool send(std::span<const std::uint8_t> bytes) override;
    void pause(int milliseconds) override;
    std::string reopenPort() override;
    void stopScan() override;

private:
    void fault(std::string text);
    void called(std::string_view name);
    std::string_view lastCall() const;
    void checkWriteFrame(std::span<const std::uint8_t> frame);

    const BuildProfile& m_profile;
    Faults& m_faults;
    bool m_lastSendRefused = false;
};

// Every field of the program's pages holds a value that encodes and passes the write checks
// before any identity response: entries "1" (Limited Current "0", since MaxCurrent is still 0),
// Low Battery Protect "20", every list its first item.
ParameterSet sendablePages();

}  // namespace ambrel::fuzz
