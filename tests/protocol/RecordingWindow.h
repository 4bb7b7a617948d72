#pragma once

// A ControllerView and ControllerLink that records every call as one line of an ordered event log,
// holds the page values in a ParameterSet (fillFields writes into it, parameters() reads it) and
// refuses sends on request. The log lines:
//   "prompt <text>"      "plain <text>"       "error <text>"
//   "fill <page title> <number of fields>"   (the updates themselves are kept in fills)
//   "focus <page title> <key>"
//   "enable <command> <command> ..."         "disable <command> ..."
//   "info <manufacturer> <model> <hardware> <firmware> <voltage code> <max current>"
//   "tq <acc> <level> <high time> <low time> <voltage>"
//   "speed <position>"   "caption <command> <caption>"   "monitor timer on" / "monitor timer off"
//   "pause <ms>"         "send <bytes as two upper-case hex digits, blank-separated>"
//   "reopen"             "stop scan"

#include <string>
#include <vector>

#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"

namespace ambrel::test {

class RecordingWindow : public ControllerView, public ControllerLink {
public:
    ParameterSet values;          // what the pages show
    bool sendSucceeds = true;     // false: the port refuses every frame
    bool deviceIsGone = false;    // what deviceGone() answers
    std::string reopenError;      // returned by reopenPort()
    bool monitorTimerOn = false;  // the monitor timer
    std::vector<std::string> events;
    std::vector<Bytes> sent;  // every frame handed to send(), refused ones included
    std::vector<FieldUpdates> fills;
    std::vector<std::string> notes;  // entryRefused(), apart from the event log

    void prompt(const std::string& text) override { log("prompt " + text); }
    void plainBox(const std::string& text) override { log("plain " + text); }
    void errorBox(const std::string& text) override { log("error " + text); }

    ParameterSet parameters() const override { return values; }
    void entryRefused(const std::string& note) override { notes.push_back(note); }

    void fillFields(const FieldUpdates& updates) override {
        fills.push_back(updates);
        for (const auto& [field, value] : updates) values[*field] = value;
        const std::string page =
            updates.empty() ? std::string() : std::string(pageTitle(updates.front().first->page));
        log("fill " + page + " " + std::to_string(updates.size()));
    }

    void showPageAndFocus(Page page, std::string_view key) override {
        log("focus " + std::string(pageTitle(page)) + " " + std::string(key));
    }

    void setCommandsEnabled(std::span<const Command> commands, bool enabled) override {
        std::string line = enabled ? "enable" : "disable";
        for (Command command : commands) line += " " + std::string(commandName(command));
        log(line);
    }

    void showControllerInfo(const ControllerInfo& info) override {
        log("info " + info.manufacturer + " " + info.model + " " + info.hardwareVersion + " " +
            info.firmwareVersion + " " + std::to_string(info.nominalVoltageCode) + " " +
            std::to_string(info.maxCurrent));
    }

    void showTorqueSample(const TorqueSample& s) override {
        log("tq " + std::to_string(s.speedSignalAcc) + " " + std::to_string(s.speedSignalLevel) +
            " " + std::to_string(s.levelHighTime) + " " + std::to_string(s.levelLowTime) + " " +
            std::to_string(s.torqueVoltage));
    }

    void selectSpeedPosition(int position) override { log("speed " + std::to_string(position)); }

    void setCommandCaption(Command command, const std::string& caption) override {
        log("caption " + std::string(commandName(command)) + " " + caption);
    }

    void setMonitorTimer(bool on) override {
        monitorTimerOn = on;
        log(on ? "monitor timer on" : "monitor timer off");
    }
    bool monitorTimerActive() const override { return monitorTimerOn; }

    bool send(std::span<const std::uint8_t> bytes) override {
        sent.emplace_back(bytes.begin(), bytes.end());
        log("send " + hex(bytes));
        return sendSucceeds;
    }

    void pause(int milliseconds) override { log("pause " + std::to_string(milliseconds)); }

    std::string reopenPort() override {
        log("reopen");
        return reopenError;
    }

    void stopScan() override { log("stop scan"); }
    bool deviceGone() const override { return deviceIsGone; }

    static std::string hex(std::span<const std::uint8_t> bytes) { return hexText(bytes); }

private:
    void log(std::string line) { events.push_back(std::move(line)); }
};

}  // namespace ambrel::test
