/*
 * Runs the shared protocol code for the browser page. The session acts as the view, the serial
 * link, the model's listener and the scan's link, so the dispatcher and page commands call back
 * into it, and each callback appends an effect instead of touching a widget. Most public entry
 * points do their work and then return m_effects.take(). Bytes from the page pass through m_cutter
 * into chunks, and the dispatcher sees those chunks only while m_portOpen holds. m_status collects
 * the link's state for statusText, and each statusText call also sets m_now, the clock that the
 * wait stamps read.
 */
#include "web/core/WebSession.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "protocol/CommandButtons.h"
#include "protocol/ControllerInfoLabels.h"
#include "protocol/FieldCatalogue.h"
#include "protocol/Frames.h"
#include "protocol/IniText.h"
#include "protocol/ParameterText.h"
#include "protocol/Profiles.h"
#include "protocol/ScanSteps.h"
#include "protocol/SendOperations.h"
#include "protocol/TorqueSampleFields.h"

namespace ambrel::web {

namespace {

// The texts the desktop shows for the same events.
constexpr std::string_view kNotAParameterFile = ": not a parameter file: no [Basic] section";

std::string number(int value) { return std::to_string(value); }

// The command's name as a JSON string, as the "enable" and "caption" effects list it.
std::string commandJson(Command command) { return jsonString(commandName(command)); }

// A maximum current of zero or less counts as not yet known. For example, 0 gives nullopt and 25
// gives 25.
std::optional<int> knownMaxCurrent(int maxCurrent) {
    return maxCurrent > 0 ? std::optional<int>(maxCurrent) : std::nullopt;
}

// One field's layout. "i" is the same field index that setShown, fieldHelp and the "field" effects
// use, and page and kind go out as their enums' integer values.
std::string fieldJson(const ParameterField& field) {
    std::vector<std::string> items(field.items.begin(), field.items.end());
    std::ostringstream out;
    out << "{\"i\":" << fieldIndex(field) << ",\"page\":" << static_cast<int>(field.page)
        << ",\"key\":" << jsonString(field.key) << ",\"kind\":" << static_cast<int>(field.kind)
        << ",\"label\":" << jsonString(field.label)
        << ",\"column\":" << jsonString(field.columnLabel) << ",\"unit\":" << jsonString(field.unit)
        << ",\"row\":" << field.row << ",\"col\":" << field.column
        << ",\"name\":" << jsonString(accessibleName(field)) << ",\"items\":" << jsonStrings(items)
        << "}";
    return out.str();
}

}  // namespace

// Members are built in declaration order, so m_profile must stay declared before m_model,
// m_dispatcher and m_commands, which all read it here.
WebSession::WebSession()
    : m_profile(ambrelProfile()),
      m_model(m_profile),
      m_dispatcher(*this, *this, m_profile),
      m_commands(*this, *this, m_dispatcher, m_profile),
      m_items(kParameterCount) {
    // m_items holds each field's list items by field index. It starts from the parameter map, and
    // only the "LBP" entry is replaced later, in showControllerInfo.
    for (const ParameterField& field : parameterMap())
        m_items[fieldIndex(field)].assign(field.items.begin(), field.items.end());
    // Model changes come back through fieldsChanged as effects. The destructor removes the
    // listener again.
    m_model.addListener(*this);
    // A scan that advances the speed counts one request per speed item; for example, 4 speed items
    // give 4. Otherwise it counts 1.
    m_status.requestsPerCycle =
        m_profile.scanAdvancesSpeed ? static_cast<int>(m_profile.speedItems.size()) : 1;
    m_status.lineSpeed = m_profile.switchSpeed;
    // Idle clears the waiting text. A chain's name replaces it and restarts the wait clock at the
    // last statusText time. Other operations leave the text as it is.
    m_dispatcher.observePendingOperation([this](PendingOperation operation) {
        if (operation == PendingOperation::Idle) m_status.waitingFor.clear();
        const std::string_view chain = chainWaitingName(operation);
        if (!chain.empty()) {
            m_status.waitingFor = chain;
            m_waitingSince = m_now;
        }
    });
    // Each answer restarts the wait clock, so the shown wait counts from the last answer.
    m_dispatcher.observeAnswers([this] { m_waitingSince = m_now; });
}

WebSession::~WebSession() { m_model.removeListener(*this); }

std::string WebSession::fieldsJson() {
    std::string out = "[";
    for (const ParameterField& field : parameterMap()) {
        if (out.size() > 1) out += ',';
        out += fieldJson(field);
    }
    return out + "]";
}

std::string WebSession::start() {
    // Every field goes out first, then speed position 0 and the disabled start-up groups 0 to 3
    // and Close, then the page marks.
    for (const ParameterField& field : parameterMap()) fieldEffect(field);
    selectSpeedPosition(0);
    for (int group = 0; group < 4; ++group) {
        const std::span<const Command> commands = startupDisableGroup(group);
        setCommandsEnabled(commands, false);
    }
    const Command close[] = {Command::Close};
    setCommandsEnabled(close, false);
    pageMarksEffect();
    return m_effects.take();
}

std::string WebSession::connect() {
    selectSpeedPosition(0);
    // Setting the line speed to position 0's speed means setScanLineSpeed emits a "speed" effect
    // only when the scan moves away from it.
    m_lineSpeed = speedAtPosition(m_profile, 0);
    m_portOpen = true;
    m_deviceGone = false;
    // A partial chunk left from an earlier connection is dropped. Clearing m_deviceGone lets send
    // work again.
    m_cutter.discard();
    m_scanRunning = false;
    // The scan timer stays stopped until the baud switch's steps start it through startScanTimer.
    m_effects.add("scanTimer", {{"ms", "0"}});
    const Command close[] = {Command::Close};
    setCommandsEnabled(close, true);
    sendBaudSwitch();
    return m_effects.take();
}

std::string WebSession::connectFailed(const std::string& error) {
    selectSpeedPosition(0);
    m_status.phase = LinkStatus::Phase::NotConnected;
    errorBox(error);
    return m_effects.take();
}

void WebSession::sendBaudSwitch() {
    // A refused send leaves the link not connected and shows the desktop's sending error.
    if (!runBaudSwitch(m_profile, *this)) {
        m_status.phase = LinkStatus::Phase::NotConnected;
        plainBox(kErrorSending);
    }
}

bool WebSession::sendScanRequest(std::span<const std::uint8_t> request, int candidateSpeed) {
    // A refused send changes no status.
    if (!send(request)) return false;
    // The request count restarts when the scan phase begins. For example, the first request after
    // connecting counts 1 and the next tick's counts 2.
    if (m_status.phase != LinkStatus::Phase::Scanning) m_status.scanRequests = 0;
    m_status.phase = LinkStatus::Phase::Scanning;
    m_status.candidateSpeed = candidateSpeed;
    ++m_status.scanRequests;
    return true;
}

void WebSession::startScanTimer(int milliseconds) {
    m_scanRunning = true;
    m_effects.add("scanTimer", {{"ms", number(milliseconds)}});
}

std::string WebSession::scanTick() {
    // Once the scan is stopped, a tick the page still delivers does nothing.
    if (!m_scanRunning) return m_effects.take();
    if (!runScanTick(m_profile, m_speedPosition, *this)) {
        m_status.phase = LinkStatus::Phase::NotConnected;
        plainBox(kErrorSending);
    }
    return m_effects.take();
}

std::string WebSession::speedChosen(int position) {
    // Only records the position; the next scanTick continues from it.
    m_speedPosition = position;
    return m_effects.take();
}

void WebSession::setScanLineSpeed(int speed) {
    // The page changes its port's speed only when the scan actually changes it.
    if (speed == m_lineSpeed) return;
    m_lineSpeed = speed;
    m_effects.add("speed", {{"baud", number(speed)}});
}

std::string WebSession::close() {
    // Stopping the scan timer and dropping the partial chunk before "closePort", and clearing
    // m_portOpen, make chunks that arrive late go ignored in handleChunk.
    m_scanRunning = false;
    m_effects.add("scanTimer", {{"ms", "0"}});
    m_cutter.discard();
    m_effects.add("closePort");
    m_portOpen = false;
    m_status.phase = LinkStatus::Phase::NotConnected;
    m_status.waitingFor.clear();
    const std::vector<Command> commands = closeDisableOrder(m_profile);
    setCommandsEnabled(commands, false);
    return m_effects.take();
}

std::string WebSession::command(int command) {
    const auto which = static_cast<Command>(command);
    // Close bypasses the page commands and runs the session's own close.
    if (which == Command::Close) return close();
    // send sets this flag, so after run it tells whether the command actually put a request on the
    // line.
    m_sentByCommand = false;
    m_commands.run(which);
    // A command that sent its request waits for the answer; a chain keeps its own name.
    const std::string_view waiting = waitingName(which);
    if (m_sentByCommand && !waiting.empty()) {
        const std::string_view chain = chainWaitingName(m_dispatcher.pendingOperation());
        m_status.waitingFor = chain.empty() ? waiting : chain;
        m_waitingSince = m_now;
    }
    return m_effects.take();
}

std::string WebSession::monitorTick() {
    if (m_monitorOn) m_commands.onMonitorTick();
    m_status.polling = m_monitorOn;
    return m_effects.take();
}

std::string WebSession::tabChanged() {
    m_commands.abandonPendingOperation();
    return m_effects.take();
}

std::string WebSession::receive(const std::string& bytes) {
    // The string carries raw bytes, which are viewed here without copying.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    for (const Bytes& chunk : m_cutter.append(data)) handleChunk(chunk);
    // While the cutter still holds a partial chunk, the page arms the silence timer for
    // kSilenceMs. A 0 stops the timer.
    m_effects.add("silenceTimer",
                  {{"ms", number(m_cutter.collecting() ? ChunkCutter::kSilenceMs : 0)}});
    return m_effects.take();
}

std::string WebSession::silenceElapsed() {
    const Bytes chunk = m_cutter.silenceElapsed();
    // An empty result means nothing was collected, so no chunk is handled.
    if (!chunk.empty()) handleChunk(chunk);
    return m_effects.take();
}

void WebSession::handleChunk(const Bytes& chunk) {
    // Chunks that arrive after close are dropped.
    if (!m_portOpen) return;
    m_dispatcher.handleChunk(chunk);
}

std::string WebSession::portLost() {
    m_deviceGone = true;
    // After this, send refuses everything. The status shows PortGone only while a port is open.
    if (m_portOpen) m_status.phase = LinkStatus::Phase::PortGone;
    return m_effects.take();
}

std::string WebSession::setShown(int index, const std::string& text, int position) {
    // An out-of-range index is ignored. Any effects come from the model's listener.
    if (index >= 0 && index < static_cast<int>(kParameterCount))
        m_model.setShown(parameterMap()[index], FieldValue{text, position});
    return m_effects.take();
}

std::string WebSession::restore(const std::string& lines) {
    FieldUpdates values;
    std::istringstream in(lines);
    std::string line;
    // Each line has the form "index\ttext\tposition". For example, "12\tabc\t3" gives tab1 2, tab2
    // 6, index 12, text "abc" and position 3.
    while (std::getline(in, line)) {
        const std::size_t tab1 = line.find('\t');
        // When there is no first tab, the search starts at npos and also finds nothing, so the
        // check below skips the line.
        const std::size_t tab2 = line.find('\t', tab1 == std::string::npos ? tab1 : tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
        const std::optional<int> index = toInt32(line.substr(0, tab1));
        const std::optional<int> position = toInt32(line.substr(tab2 + 1));
        // Lines with missing tabs, numbers that do not parse or an index outside the parameter map
        // are skipped. All kept values reach the model in one show call.
        if (!index || !position || *index < 0 || *index >= static_cast<int>(kParameterCount))
            continue;
        values.emplace_back(&parameterMap()[*index],
                            FieldValue{line.substr(tab1 + 1, tab2 - tab1 - 1), *position});
    }
    m_model.show(values);
    return m_effects.take();
}

std::string WebSession::save() {
    IniText text;
    const ParameterFileResult result = writeParameterText(text, m_model.shown(), m_profile);
    // On failure, the reply wraps the error box's effects. On success it carries only the file's
    // text as a JSON string.
    if (!result.ok()) {
        errorBox(result.error);
        return "{\"ok\":false,\"effects\":" + m_effects.take() + "}";
    }
    return "{\"ok\":true,\"content\":" + jsonString(text.content()) + "}";
}

std::string WebSession::load(const std::string& name, const std::string& content) {
    const IniText text(content);
    // The file is refused only for lacking the section titled after the Basic page.
    if (!text.hasSection(pageTitle(Page::Basic))) {
        errorBox(name + std::string(kNotAParameterFile));
        return m_effects.take();
    }
    // Writing into the model sends the changed fields back as effects through fieldsChanged.
    m_model.write(readParameterText(text, m_profile));
    int values = 0;
    for (const ParameterField& field : parameterMap())
        if (m_profile.hasPage(field.page) && text.value(pageTitle(field.page), field.key)) ++values;
    m_effects.add("note",
                  {{"text", jsonString("Loaded " + name + ": " + number(values) + " values")}});
    return m_effects.take();
}

std::string WebSession::fieldHelp(int index) const {
    if (index < 0 || index >= static_cast<int>(kParameterCount)) return "[]";
    const ParameterField& field = parameterMap()[index];
    // The "LBP" list as the last controller info set it. It is offered only to fields whose items
    // follow the nominal voltage, and only once a maximum current above 0 is known.
    const std::vector<std::string>& offered = m_items[fieldIndex(*findField(Page::Basic, "LBP"))];
    std::vector<std::string> lines{"\"" + accessibleName(field) + "\" on the " +
                                       std::string(pageTitle(field.page)) + " page, file key " +
                                       std::string(field.key) + ".",
                                   std::string(field.description)};
    if (!field.unitWords.empty()) lines.push_back("Unit: " + std::string(field.unitWords) + ".");
    const bool followsIdentity = field.itemsFollowNominalVoltage && m_dispatcher.maxCurrent() > 0;
    lines.push_back(acceptedText(
        field, knownMaxCurrent(m_dispatcher.maxCurrent()),
        followsIdentity ? std::span<const std::string>(offered) : std::span<const std::string>()));
    // The heading is the field's name. The lines are where the field is, its description, its unit
    // when it has one, and what it accepts.
    return "{\"heading\":" + jsonString(field.name) + ",\"lines\":" + jsonStrings(lines) + "}";
}

std::string WebSession::find(const std::string& query) const {
    std::string out = "[";
    // Matches are searched only on the profile's pages and are returned as field indices.
    for (const ParameterField* field : matchingFields(query, m_profile.pages)) {
        if (out.size() > 1) out += ',';
        out += number(static_cast<int>(fieldIndex(*field)));
    }
    return out + "]";
}

std::string WebSession::statusText(double nowMs) {
    // The time stamps the next waits as well as this text.
    m_now = nowMs;
    LinkStatus status = m_status;
    // The waiting text is hidden while polling or when not connected. Otherwise it shows how long
    // the wait has lasted; for example, since 1000 and now 3500 give 2500 ms.
    if (status.polling || status.phase != LinkStatus::Phase::Connected) {
        status.waitingFor.clear();
    } else if (!status.waitingFor.empty()) {
        status.waitedMs = static_cast<int>(nowMs - m_waitingSince);
    }
    return linkStatusText(status);
}

// ControllerView

void WebSession::prompt(const std::string& text) {
    m_effects.add("box", {{"kind", "\"prompt\""}, {"text", jsonString(text)}});
}

void WebSession::plainBox(const std::string& text) {
    m_effects.add("box", {{"kind", "\"plain\""}, {"text", jsonString(text)}});
}

void WebSession::errorBox(const std::string& text) {
    // A full stop is added unless the text ends in a blank. For example, "Port busy" becomes "Port
    // busy.", and empty text becomes ".".
    const bool endsInBlank = !text.empty() && text.back() == ' ';
    m_effects.add("box",
                  {{"kind", "\"error\""}, {"text", jsonString(endsInBlank ? text : text + ".")}});
}

ParameterSet WebSession::parameters() const { return m_model.shown(); }

void WebSession::fillFields(const FieldUpdates& updates) { m_model.write(updates); }

void WebSession::showPageAndFocus(Page page, std::string_view key) {
    const ParameterField* field = findField(page, key);
    // The index is -1 when the page has no field with that key.
    m_effects.add("focus", {{"page", number(static_cast<int>(page))},
                            {"i", number(field ? static_cast<int>(fieldIndex(*field)) : -1)}});
}

void WebSession::setCommandsEnabled(std::span<const Command> commands, bool enabled) {
    std::string names = "[";
    for (const Command command : commands) {
        if (names.size() > 1) names += ',';
        names += commandJson(command);
    }
    m_effects.add("enable", {{"commands", names + "]"}, {"on", jsonBool(enabled)}});
}

void WebSession::showControllerInfo(const ControllerInfo& info) {
    const ControllerInfoLabels labels = controllerInfoLabels(info);
    const std::vector<std::string> texts{labels.manufacturer,    labels.model,
                                         labels.hardwareVersion, labels.firmwareVersion,
                                         labels.nominalVoltage,  labels.maxCurrent};
    m_effects.add("info", {{"labels", jsonStrings(texts)}});
    m_status.phase = LinkStatus::Phase::Connected;
    m_status.manufacturer = info.manufacturer;
    m_status.model = info.model;
    // The new low-battery list is stored in m_items before fieldEffect reads it below.
    const ParameterField& lowBattery = *findField(Page::Basic, "LBP");
    m_items[fieldIndex(lowBattery)] = labels.lowBatteryItems;
    // The list's text is the field's value: it stays, selected where the new list offers it.
    const FieldValue shown = m_model.shown(lowBattery);
    m_model.setItems(lowBattery, labels.lowBatteryItems);
    // The shown text stays, and its position becomes its place in the new list or -1. For example,
    // "B" in {"A","B"} gives 1.
    const auto at =
        std::find(labels.lowBatteryItems.begin(), labels.lowBatteryItems.end(), shown.text);
    const int position = at == labels.lowBatteryItems.end()
                             ? -1
                             : static_cast<int>(at - labels.lowBatteryItems.begin());
    m_model.show({{&lowBattery, FieldValue{shown.text, position}}});
    fieldEffect(lowBattery);
}

void WebSession::showTorqueSample(const TorqueSample& sample) {
    std::vector<std::string> values;
    // Values follow kTorqueSampleFields' order, each read through that entry's member pointer.
    for (const TorqueSampleField& field : kTorqueSampleFields)
        values.push_back(number(sample.*field.value));
    m_effects.add("sample", {{"values", jsonStrings(values)}});
}

void WebSession::selectSpeedPosition(int position) {
    m_speedPosition = position;
    m_effects.add("speedPosition", {{"pos", number(position)}});
}

void WebSession::setCommandCaption(Command command, const std::string& caption) {
    m_effects.add("caption", {{"command", commandJson(command)}, {"text", jsonString(caption)}});
}

void WebSession::controllerReported(const FieldUpdates& values) {
    // The model records the values first. The page then gets the reported fields' indices.
    m_model.controllerReported(values);
    std::string indices = "[";
    for (const auto& [field, value] : values) {
        if (indices.size() > 1) indices += ',';
        indices += number(static_cast<int>(fieldIndex(*field)));
    }
    m_effects.add("reported", {{"fields", indices + "]"}});
}

void WebSession::entryRefused(const std::string& note) {
    m_effects.add("note", {{"text", jsonString(note)}});
}

void WebSession::readFlashCompleted() { m_effects.add("readFlashDone"); }

void WebSession::setMonitorTimer(bool on) {
    m_monitorOn = on;
    m_status.polling = on;
    // Only the status text reads this interval. The page runs the timer itself.
    m_status.pollIntervalMs = 500;
    m_effects.add("monitorTimer", {{"on", jsonBool(on)}});
}

// ControllerLink

bool WebSession::send(std::span<const std::uint8_t> bytes) {
    // Nothing is sent while the port is closed, after the device is gone, or when there are no
    // bytes.
    if (!m_portOpen || m_deviceGone || bytes.empty()) return false;
    m_effects.add("send", {{"bytes", jsonBytes(bytes)}});
    // command() reads this to tell whether a request went out.
    m_sentByCommand = true;
    return true;
}

// The page awaits the pause before carrying out the next effect.
void WebSession::pause(int milliseconds) { m_effects.add("pause", {{"ms", number(milliseconds)}}); }

std::string WebSession::reopenPort() {
    // Both directions start empty: what is collecting is dropped, the page drops what it holds.
    m_cutter.discard();
    m_effects.add("reopen");
    return {};
}

void WebSession::stopScan() {
    m_scanRunning = false;
    m_effects.add("scanTimer", {{"ms", "0"}});
}

// ParameterModel::Listener

void WebSession::fieldsChanged(std::span<const ParameterField* const> fields) {
    for (const ParameterField* field : fields) fieldEffect(*field);
    // The page marks are recomputed after every change, whichever fields changed.
    pageMarksEffect();
}

void WebSession::fieldEffect(const ParameterField& field) {
    const FieldValue& value = m_model.shown(field);
    m_effects.add("field", {{"i", number(static_cast<int>(fieldIndex(field)))},
                            {"text", jsonString(value.text)},
                            {"pos", number(value.position)},
                            {"mark", jsonBool(m_model.isMarked(field))},
                            {"items", jsonStrings(m_items[fieldIndex(field)])}});
}

void WebSession::pageMarksEffect() {
    std::string marks = "[";
    // Marks cover every page index up to kPageCount, including pages this profile lacks.
    for (int page = 0; page < kPageCount; ++page) {
        if (page > 0) marks += ',';
        marks += jsonBool(m_model.pageMarked(static_cast<Page>(page)));
    }
    m_effects.add("pageMarks", {{"marks", marks + "]"}});
}

}  // namespace ambrel::web
