#pragma once

// The browser edition's session: the same dispatcher, page commands, entry checks, values' owner
// and parameter-file rules as the desktop, with the page's DOM and the browser's serial port on
// the far side of JSON effects. Every call runs to its end and returns what the page has to do,
// in order; the page carries the effects out one after another (awaiting each pause), so that a
// pause blocks the session as it blocks the desktop's user-interface thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "protocol/BuildProfile.h"
#include "protocol/ChunkCutter.h"
#include "protocol/ControllerLink.h"
#include "protocol/ControllerView.h"
#include "protocol/LinkStatusText.h"
#include "protocol/PageCommands.h"
#include "protocol/ParameterModel.h"
#include "protocol/ResponseDispatcher.h"
#include "protocol/ScanSteps.h"
#include "web/core/Effects.h"

namespace ambrel::web {

class WebSession : private ControllerView,
                   private ControllerLink,
                   private ParameterModel::Listener,
                   private ScanStepLink {
public:
    WebSession();
    ~WebSession() override;

    // The page as the start-up leaves it: every field, the enabled states, the speed list.
    std::string start();
    // The pages' layout from the parameter map, as JSON: one object per field.
    static std::string fieldsJson();

    // Connect: the page has opened the chosen port; the scan starts at the first speed.
    std::string connect();
    // The port did not open: the error box, nothing sent.
    std::string connectFailed(const std::string& error);
    std::string close();
    // A command button (Command's value).
    std::string command(int command);
    std::string scanTick();
    // The technician picked a position in the "Bandrate:" list: the scan goes on after it.
    std::string speedChosen(int position);
    std::string monitorTick();
    // A page tab chosen: the pending operation is given up.
    std::string tabChanged();
    // Bytes off the line, as a string of byte values 0 to 255.
    std::string receive(const std::string& bytes);
    std::string silenceElapsed();
    // The port's device went away: from now on every send is refused.
    std::string portLost();

    // A field's widget shows this now (a keystroke, a choice).
    std::string setShown(int index, const std::string& text, int position);
    // Values kept by the page from before a reload, "index\ttext\tposition" lines.
    std::string restore(const std::string& lines);

    // {"ok":true,"content":...} with the file's bytes, or the error box's effects.
    std::string save();
    // A chosen file's bytes into the pages; a file with none of the pages' sections is refused.
    std::string load(const std::string& name, const std::string& content);

    // Field help from the catalogue and Find.
    std::string fieldHelp(int index) const;
    std::string find(const std::string& query) const;
    std::string statusText(double nowMs);

private:
    // ControllerView
    void prompt(const std::string& text) override;
    void plainBox(const std::string& text) override;
    void errorBox(const std::string& text) override;
    ParameterSet parameters() const override;
    void fillFields(const FieldUpdates& updates) override;
    void showPageAndFocus(Page page, std::string_view key) override;
    void setCommandsEnabled(std::span<const Command> commands, bool enabled) override;
    void showControllerInfo(const ControllerInfo& info) override;
    void showTorqueSample(const TorqueSample& sample) override;
    void selectSpeedPosition(int position) override;
    void setCommandCaption(Command command, const std::string& caption) override;
    void controllerReported(const FieldUpdates& values) override;
    void entryRefused(const std::string& note) override;
    void readFlashCompleted() override;
    void setMonitorTimer(bool on) override;
    bool monitorTimerActive() const override { return m_monitorOn; }

    // ControllerLink
    bool send(std::span<const std::uint8_t> bytes) override;
    void pause(int milliseconds) override;
    std::string reopenPort() override;
    void stopScan() override;
    bool deviceGone() const override { return m_deviceGone; }

    // ParameterModel::Listener
    void fieldsChanged(std::span<const ParameterField* const> fields) override;

    // ScanStepLink
    void scanPause(int milliseconds) override { pause(milliseconds); }
    bool sendScanRequest(std::span<const std::uint8_t> request, int candidateSpeed) override;
    int scanLineSpeed() const override { return m_lineSpeed; }
    void setScanLineSpeed(int speed) override;
    void selectScanPosition(int position) override { selectSpeedPosition(position); }
    void startScanTimer(int milliseconds) override;
    void stopScanTimer() override { stopScan(); }

    void sendBaudSwitch();
    void handleChunk(const Bytes& chunk);
    void fieldEffect(const ParameterField& field);
    void pageMarksEffect();

    const BuildProfile& m_profile;
    Effects m_effects;
    ParameterModel m_model;
    ResponseDispatcher m_dispatcher;
    PageCommands m_commands;
    ChunkCutter m_cutter;
    std::vector<std::vector<std::string>> m_items;
    int m_speedPosition = -1;
    int m_lineSpeed = 0;
    bool m_portOpen = false;
    bool m_scanRunning = false;
    bool m_monitorOn = false;
    bool m_deviceGone = false;
    bool m_sentByCommand = false;
    LinkStatus m_status;
    double m_now = 0;
    double m_waitingSince = 0;
};

}  // namespace ambrel::web
