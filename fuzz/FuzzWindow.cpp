/*
 * FuzzWindow stands in for both the window and the link of the protocol layer. Each override
 * records its name through called(), checks its arguments against the BuildProfile, and adds any
 * broken rule to the shared fault list. Some checks depend on the call before: a frame must follow
 * a pause, the sending error box must follow a refused send, and the reopen error must follow a
 * failed reopenPort. fillFields keeps the shown values in values, and checkWriteFrame decodes each
 * sent block over them and encodes it again. sendablePages builds a starting set whose values
 * encode.
 */
#include "fuzz/FuzzWindow.h"

#include <algorithm>

#include "fuzz/FieldChecks.h"
#include "protocol/BlockCodec.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/Frames.h"
#include "protocol/SendOperations.h"

namespace ambrel::fuzz {

namespace {

// The commands that exist only with the Torque page and the monitor.
constexpr Command kTorqueOnlyCommands[] = {Command::GetTorque, Command::ContinuousGet,
                                           Command::ReadTorque, Command::WriteTorque};

bool isTorqueOnlyCommand(Command command) {
    return std::find(std::begin(kTorqueOnlyCommands), std::end(kTorqueOnlyCommands), command) !=
           std::end(kTorqueOnlyCommands);
}

bool isKnownCommand(Command command) {
    return std::find(std::begin(kAllCommands), std::end(kAllCommands), command) !=
           std::end(kAllCommands);
}

}  // namespace

// Only references are held, so the profile and the fault list must outlive the window.
FuzzWindow::FuzzWindow(const BuildProfile& profile, Faults& faults)
    : m_profile(profile), m_faults(faults) {}

// Only the call log and prompts are reset; values, framesSent, the failure switches and
// m_lastSendRefused carry over. A send straight after this faults, since lastCall() is then empty.
void FuzzWindow::clearCalls() {
    calls.clear();
    prompts.clear();
}

void FuzzWindow::fault(std::string text) { m_faults.push_back(std::move(text)); }

void FuzzWindow::called(std::string_view name) { calls.push_back(name); }

std::string_view FuzzWindow::lastCall() const {
    return calls.empty() ? std::string_view() : calls.back();
}

// Faults on an empty prompt, and on any mention of "CheckSum" when the profile verifies no
// checksums.
void FuzzWindow::prompt(const std::string& text) {
    called("prompt");
    prompts.push_back(text);
    if (text.empty()) fault("an empty prompt box");
    if (!m_profile.verifyChecksums && text.find("CheckSum") != std::string::npos)
        fault("a checksum message in a program that checks no checksum: " + text);
}

void FuzzWindow::plainBox(const std::string& text) {
    // The previous call is read before called() logs this box, otherwise lastCall() would always
    // be "plain".
    const bool afterRefusal = lastCall() == "send" && m_lastSendRefused;
    called("plain");
    if (text != kErrorSending) fault("plain box with '" + text + "'");
    if (!afterRefusal) fault("\"Error sending!\" without a refused frame just before it");
}

void FuzzWindow::errorBox(const std::string& text) {
    // The previous call is read before logging, as in plainBox; the reopen error counts only right
    // after a reopen that was set to fail.
    const bool afterReopen = lastCall() == "reopen" && reopenFails;
    called("error");
    const bool reopenError = text == kReopenError;
    // Integer conversion messages are accepted whatever value they quote between the quote marks.
    const bool conversion =
        text.starts_with("'") && text.ends_with("' is not a valid integer value");
    if (!reopenError && !conversion) fault("error box with '" + text + "'");
    if (reopenError && !afterReopen)
        fault("the reopen error shown without a failed ReopenPort just before it");
}

void FuzzWindow::fillFields(const FieldUpdates& updates) {
    called("fill");
    if (updates.empty()) {
        fault("fillFields with no fields");
        return;
    }
    // The first update's page stands for the whole fill. Every other update must share it, and the
    // count must equal pageFields(page).size(), so each fill covers exactly one whole page.
    const Page page = updates.front().first->page;
    if (!m_profile.hasPage(page))
        fault("fields of a page the program lacks: " + std::string(pageTitle(page)));
    if (updates.size() != pageFields(page).size())
        fault("a fill of " + std::to_string(updates.size()) + " fields on a page of " +
              std::to_string(pageFields(page).size()));
    const auto map = parameterMap();
    for (const auto& [field, value] : updates) {
        // The address is checked against the parameter map's storage before it is dereferenced, so
        // a stray pointer is reported and skipped.
        if (field < map.data() || field >= map.data() + map.size()) {
            fault("fillFields with a field outside the parameter map");
            continue;
        }
        if (field->page != page) fault("one fill across two pages");
        if (auto why = fieldValueFault(*field, value)) fault("decoded " + *why);
        // The value is stored even when it broke a rule, so later write checks start from what the
        // window was actually given.
        values[*field] = value;
    }
}

void FuzzWindow::showPageAndFocus(Page page, std::string_view key) {
    called("focus");
    if (!m_profile.hasPage(page))
        fault("focus on a page the program lacks: " + std::string(pageTitle(page)));
    if (!findField(page, key))
        fault("focus on " + std::string(key) + ", which is not on page " +
              std::string(pageTitle(page)));
}

// Only the commands are checked; the enabled flag is ignored. A command outside kAllCommands and a
// torque-only command without the monitor are reported.
void FuzzWindow::setCommandsEnabled(std::span<const Command> commands, bool) {
    called("buttons");
    if (commands.empty()) fault("setCommandsEnabled with no commands");
    for (Command command : commands) {
        if (!isKnownCommand(command))
            fault("enabling or disabling command " + std::to_string(static_cast<int>(command)) +
                  ", which has no button");
        else if (!m_profile.hasTorqueMonitor && isTorqueOnlyCommand(command))
            fault("button " + std::string(commandName(command)) +
                  " in a program without the Torque page");
    }
}

void FuzzWindow::showControllerInfo(const ControllerInfo& info) {
    called("info");
    // Each identity text must fit its longest length (manufacturer and model 4, hardware 3,
    // firmware 7) and hold no zero byte.
    auto text = [&](const std::string& shown, std::size_t longest, const char* what) {
        if (shown.size() > longest)
            fault(std::string(what) + " longer than " + std::to_string(longest) + ": " + shown);
        if (shown.find('\0') != std::string::npos) fault(std::string(what) + " holds a zero byte");
    };
    text(info.manufacturer, 4, "manufacturer");
    text(info.model, 4, "model");
    text(info.hardwareVersion, 3, "hardware version");
    text(info.firmwareVersion, 7, "firmware version");
    if (info.nominalVoltageCode < 0 || info.nominalVoltageCode > 255 || info.maxCurrent < 0 ||
        info.maxCurrent > 255)
        fault("identity numbers outside a byte");
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    if (labels.lowBatteryItems.empty()) fault("no low-battery voltages offered");
    for (std::size_t i = 0; i < labels.lowBatteryItems.size(); ++i) {
        const std::string& item = labels.lowBatteryItems[i];
        // Items must be canonical and count up by one, such as "20", "21", "22"; a gap such as
        // "20", "22" faults at "22".
        if (!isCanonicalDecimal(item) ||
            (i > 0 && std::stoi(item) != std::stoi(labels.lowBatteryItems[i - 1]) + 1))
            fault("low-battery voltages not ascending in steps of 1 at '" + item + "'");
    }
}

void FuzzWindow::showTorqueSample(const TorqueSample& s) {
    called("tq");
    if (!m_profile.hasTorqueMonitor) fault("a torque sample in a program without the monitor");
    // Each of the five readings must fit in an unsigned 16-bit word, 0 to 0xFFFF.
    for (int reading :
         {s.speedSignalAcc, s.speedSignalLevel, s.levelHighTime, s.levelLowTime, s.torqueVoltage}) {
        if (reading < 0 || reading > 0xFFFF)
            fault("a torque reading outside a word: " + std::to_string(reading));
    }
}

void FuzzWindow::selectSpeedPosition(int position) {
    called("speed");
    // The position must index m_profile.speedItems; -1 and values from size() up are reported.
    if (position < 0 || static_cast<std::size_t>(position) >= m_profile.speedItems.size())
        fault("speed list position " + std::to_string(position) + " beyond its " +
              std::to_string(m_profile.speedItems.size()) + " items");
}

void FuzzWindow::setCommandCaption(Command command, const std::string& caption) {
    called("caption");
    if (!m_profile.hasTorqueMonitor) fault("a caption change in a program without the monitor");
    // Only ContinuousGet may get a caption, and only "Continuous Get" or an empty one.
    if (command != Command::ContinuousGet || (caption != "Continuous Get" && !caption.empty()))
        fault("caption '" + caption + "' on " + std::string(commandName(command)));
}

void FuzzWindow::setMonitorTimer(bool on) {
    called("timer");
    // Stopping the timer is allowed in any program; only starting it without the monitor faults.
    // monitorTimerActive reports monitorOn.
    if (on && !m_profile.hasTorqueMonitor)
        fault("the monitor timer started in a program without the monitor");
    monitorOn = on;
}

bool FuzzWindow::send(std::span<const std::uint8_t> frame) {
    // The pause check comes before this send is logged, so it sees the call that came just before.
    if (lastCall() != "pause") fault("a frame sent without the pause before it: " + hexText(frame));
    called("send");
    ++framesSent;
    // The refusal is remembered as it was at send time, so a later toggle of sendFails does not
    // change whether the next plain box is expected.
    m_lastSendRefused = sendFails;

    // A read request is two bytes: ReadLead and a block code. A page code becomes a Page by
    // subtracting BlockBasic and must be a page the profile has; BlockTorqueMonitor is allowed
    // only with the monitor.
    if (frame.size() == 2 && frame[0] == ReadLead) {
        const int code = frame[1];
        const bool page = code >= BlockBasic && code <= BlockTorque &&
                          m_profile.hasPage(static_cast<Page>(code - BlockBasic));
        const bool monitor = code == BlockTorqueMonitor && m_profile.hasTorqueMonitor;
        if (!page && !monitor) fault("a read request this program never sends: " + hexText(frame));
    } else if (frame.size() >= 4 && frame[0] == WriteLead) {
        checkWriteFrame(frame);
    } else {
        fault("a malformed request: " + hexText(frame));
    }
    // The frame is counted and checked even when refused; false tells the caller the link refused
    // it.
    return !sendFails;
}

void FuzzWindow::checkWriteFrame(std::span<const std::uint8_t> frame) {
    const int code = frame[1];
    if (code < BlockBasic || code > BlockTorque ||
        !m_profile.hasPage(static_cast<Page>(code - BlockBasic))) {
        fault("a write request this program never sends: " + hexText(frame));
        return;
    }
    const Page page = static_cast<Page>(code - BlockBasic);
    const auto length = static_cast<std::size_t>(blockLength(page));
    // The layout is lead, code, length byte, payload, checksum, so a block length of 10 needs a
    // 14-byte frame, and the length byte must equal blockLength(page).
    if (frame[2] != length || frame.size() != length + 4) {
        fault("a write request of the wrong length: " + hexText(frame));
        return;
    }
    // The checksum covers the code, the length byte and the payload, that is, bytes 1 to length+2,
    // and must equal the last byte.
    if (Checksum8(frame.subspan(1, length + 2)) != frame.back())
        fault("a write request with a wrong checksum: " + hexText(frame));

    // What was sent must come back as itself once the controller echoes it in a read response.
    // A wheel size typed outside the list's items is sent, but the list cannot show it again.
    const auto payload = frame.subspan(3, length);
    // Starting from the shown values keeps the fields outside this block as they are, while the
    // decoded fields overlay their own.
    ParameterSet echoed = values;
    for (const auto& [field, value] : decodeBlock(page, payload)) {
        // This returns from the whole check, so nothing of such a block is re-encoded.
        if (field->rule == WireRule::WheelCode && value.position == -1) return;
        echoed[*field] = value;
    }
    // Encoding the decoded values must give back the sent payload byte for byte; an encode error
    // is reported with its message.
    const EncodeResult again = encodeBlock(page, echoed);
    if (!again.ok())
        fault("a sent block does not encode again once decoded (" + again.error->message +
              "): " + hexText(frame));
    else if (!std::equal(again.payload.begin(), again.payload.end(), payload.begin(),
                         payload.end()))
        fault("a sent block encodes differently once decoded: " + hexText(frame) + " against " +
              hexText(again.payload));
}

void FuzzWindow::pause(int milliseconds) {
    called("pause");
    // Every pause before a request must be exactly kRequestPauseMs.
    if (milliseconds != kRequestPauseMs)
        fault("a pause of " + std::to_string(milliseconds) + " ms before a request");
}

std::string FuzzWindow::reopenPort() {
    called("reopen");
    // This gives the kReopenError text when reopenFails is set and an empty string otherwise;
    // errorBox accepts that text only right after this call.
    return reopenFails ? std::string(kReopenError) : std::string();
}

void FuzzWindow::stopScan() { called("stop scan"); }

// Every field of the whole parameter map gets a value, not only the fields of the profile's pages.
// A list field takes items.front(), so each list needs at least one item.
ParameterSet sendablePages() {
    ParameterSet set;
    for (const ParameterField& field : parameterMap()) {
        FieldValue& value = set[field];
        if (field.valueIsText)
            value = FieldValue{"20", -1};
        else if (field.kind == FieldKind::Entry)
            value = FieldValue{field.key == "LC" && field.page == Page::Basic ? "0" : "1", -1};
        else
            value = FieldValue{std::string(field.items.front()), 0};
    }
    return set;
}

}  // namespace ambrel::fuzz
