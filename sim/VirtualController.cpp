/*
 * Runs a simulated controller on a pseudo-terminal. A worker thread started by start() polls the
 * pty's master end and a wake-up pipe, feeds bytes heard at the controller's own speed to the
 * request parser, and hands each request to the model for an answer. Answers, altered by any
 * queued faults, wait in a queue ordered by due time, and sendDue writes each one once its time
 * has come and the tool's line is at the speed it needs. One mutex guards all state; the worker
 * releases it only while polling or waiting for room to write. Every byte heard, request
 * understood and answer sent is logged for tests and reported as a text event.
 */
#include "sim/VirtualController.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "protocol/Frames.h"

namespace ambrel::sim {

namespace {

// A request cut short is forgotten after this much silence, like the tool's chunk time-out.
constexpr auto kPartialRequestLimit = std::chrono::milliseconds(100);
// How often a due answer rechecks the tool's line speed while it waits for the line to reach the
// speed it needs; see sendDue.
constexpr auto kSettleRetry = std::chrono::milliseconds(5);
// Gap between the two halves of an answer split by the SplitResponse fault.
constexpr int kSplitGapMs = 150;
// Longest time hangUp() waits for the worker to carry out the hang-up before it returns anyway.
constexpr int kHangUpWaitMs = 2000;
// Longest single wait for room on a full pty in sendDue before the write is tried again.
constexpr int kWriteRoomWaitMs = 50;
// Bytes put in front of an answer by the GarbageBefore fault.
const Bytes kGarbage{0xA5, 0x00, 0xFF};

// A pipe whose read end wakes the controller's poll: both ends non-blocking (a full pipe is
// already a pending wake-up) and not inherited by programs the process starts.
std::string openWakePipe(int ends[2]) {
    // On failure nothing was opened, so only the message is returned; an empty string means
    // success, as with start().
    if (::pipe(ends) != 0) return std::string("pipe: ") + std::strerror(errno);
    for (int i = 0; i < 2; ++i) {
        ::fcntl(ends[i], F_SETFL, ::fcntl(ends[i], F_GETFL) | O_NONBLOCK);
        ::fcntl(ends[i], F_SETFD, FD_CLOEXEC);
    }
    return {};
}

// The bytes of an event line, each after a blank: " 11 51".
std::string hex(const Bytes& bytes) {
    // An empty buffer gives an empty string, so a line such as "silent" then has no trailing
    // blank.
    return bytes.empty() ? std::string() : " " + hexText(bytes, HexDigits::Lower);
}

}  // namespace

// m_options is declared before m_model, so it is already filled when the model reads the identity
// from it after the move.
VirtualController::VirtualController(SimOptions options)
    : m_options(std::move(options)), m_model(m_options.identity), m_speed(m_options.baud) {}

// Joins the worker before the members it uses are destroyed; if the controller never started,
// stop() returns at once.
VirtualController::~VirtualController() { stop(); }

// A second start() while running does nothing and reports success. If the wake pipe fails, the pty
// is closed again before the error is returned.
std::string VirtualController::start() {
    std::lock_guard lock(m_mutex);
    if (m_running) return {};
    if (std::string error = m_pty.open(); !error.empty()) return error;
    if (std::string error = openWakePipe(m_wakePipe); !error.empty()) {
        m_pty.close();
        return error;
    }
    if (!m_options.linkPath.empty()) {
        const char* link = m_options.linkPath.c_str();
        struct stat info {};
        // An existing file that is not a link is never replaced. An existing link is removed and
        // made again so that it points at this device.
        if (::lstat(link, &info) == 0) {
            if (!S_ISLNK(info.st_mode)) return m_options.linkPath + " exists and is not a link";
            ::unlink(link);
        }
        if (::symlink(m_pty.devicePath().c_str(), link) != 0)
            return m_options.linkPath + ": " + std::strerror(errno);
        m_linkMade = m_options.linkPath;
    }
    // Every logged time counts from here.
    m_started = Clock::now();
    m_model.setRider(m_model.rider(), 0);  // a profile chosen before the start runs from it
    m_lastByte = m_started;
    // Clearing the hang-up flags lets a controller that was stopped and started again serve its
    // new pty, and makes hangUp() wait afresh.
    m_hungUp = false;
    m_hangUpWanted = false;
    m_running = true;
    // The thread starts last, after every field it reads is set. It blocks on m_mutex until
    // start() returns.
    m_thread = std::thread(&VirtualController::run, this);
    return {};
}

void VirtualController::stop() {
    {
        std::lock_guard lock(m_mutex);
        // Returns only when the controller is neither running nor joinable, so a second stop(),
        // such as the destructor's, does nothing. The wake-up makes the worker's poll return, so
        // it sees m_running is false and leaves its loop.
        if (!m_running && !m_thread.joinable()) return;
        m_running = false;
        wake();
    }
    // The join happens without the lock, because the worker needs the lock to finish its last
    // pass.
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard lock(m_mutex);
    m_pty.close();
    // Setting both ends back to -1 makes any later wake() write nothing.
    for (int& end : m_wakePipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
    // The link is removed only if it still points at this device. A link that now points somewhere
    // else is left alone.
    if (!m_linkMade.empty()) {
        char target[4096];
        const ssize_t length = ::readlink(m_linkMade.c_str(), target, sizeof target - 1);
        if (length >= 0 && std::string(target, length) == m_pty.devicePath())
            ::unlink(m_linkMade.c_str());
        m_linkMade.clear();
    }
}

// One byte is enough, because the worker drains the whole pipe each time it wakes. If the
// non-blocking pipe is full, the write fails, but a wake-up is already pending.
void VirtualController::wake() {
    if (m_wakePipe[1] < 0) return;
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(m_wakePipe[1], &one, sizeof one);
}

// Fractional milliseconds since start(), as stored in the logs.
double VirtualController::msSinceStart(Clock::time_point at) const {
    return std::chrono::duration<double, std::milli>(at - m_started).count();
}

// With no sink set, the event goes nowhere. The sink runs with m_mutex held, so a call back into
// the controller would block on that lock.
void VirtualController::emitEvent(const std::string& line) {
    if (m_sink) m_sink(line);
}

// The time-out is whichever comes first: the next queued answer's due time, or the moment a
// partial request expires 100 ms after the last byte. With neither, it is -1, which waits for
// bytes or a wake-up. Rounding up stops the worker from waking just short of the deadline, and a
// deadline already passed gives 0. Example: an answer due in 2.3 ms gives 3.
int VirtualController::pollTimeoutMs() const {
    const auto now = Clock::now();
    std::optional<Clock::time_point> next;
    if (!m_outgoing.empty()) next = m_outgoing.front().due;
    if (m_parser.holdsPartialRequest()) {
        const auto expiry = m_lastByte + kPartialRequestLimit;
        if (!next || expiry < *next) next = expiry;
    }
    if (!next) return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    return static_cast<int>(std::max<std::int64_t>(wait, 0));
}

// Each pass first carries out a hang-up asked for by another thread. It then polls without the
// lock, so public calls can go ahead, and with the lock taken again it reads, expires a stale
// partial request and sends whatever is due.
void VirtualController::run() {
    std::unique_lock lock(m_mutex);
    while (m_running) {
        if (m_hangUpWanted && !m_hungUp) hangUpLocked();
        pollfd fds[2] = {{m_pty.masterFd(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        const int timeout = pollTimeoutMs();
        lock.unlock();
        ::poll(fds, 2, timeout);
        lock.lock();
        // Draining every pending byte means several wake() calls cost only one pass.
        if (fds[1].revents & POLLIN) {
            char wakeUps[64];
            while (::read(m_wakePipe[0], wakeUps, sizeof wakeUps) > 0) {
            }
        }
        // A hang-up may have closed the pty, so its descriptor is read only while it is open.
        if (m_pty.isOpen() && (fds[0].revents & POLLIN)) readLine();
        // A request cut short by 100 ms of silence since its last byte is thrown away, so the next
        // bytes start a fresh request.
        if (m_parser.holdsPartialRequest() && Clock::now() - m_lastByte >= kPartialRequestLimit)
            m_parser.reset();
        sendDue();
    }
}

// Reads until a read returns nothing or fails, logging each chunk with the tool's line speed
// before parsing it.
void VirtualController::readLine() {
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_pty.masterFd(), buffer, sizeof buffer);
        if (count <= 0) return;
        const auto now = Clock::now();
        const int lineSpeed = m_pty.lineSpeed();
        Bytes bytes(buffer, buffer + count);
        m_receptions.push_back({bytes, lineSpeed, msSinceStart(now)});
        m_lastByte = now;
        emitEvent("rx " + std::to_string(lineSpeed) + hex(bytes));
        // Bytes sent at another speed cannot be understood, so they are logged but not parsed, and
        // any half-built request is dropped. Example: the tool at 19200 while the controller
        // listens at 9600.
        if (lineSpeed != m_speed) {
            // Garbage to a controller at another speed.
            m_parser.reset();
            continue;
        }
        // One read may complete several requests, or none while a frame is still arriving.
        for (const Request& request : m_parser.feed(bytes)) handleRequest(request, lineSpeed);
    }
}

void VirtualController::handleRequest(const Request& request, int lineSpeed) {
    const auto now = Clock::now();
    m_requests.push_back({request, lineSpeed, msSinceStart(now)});

    std::optional<int> forcedStatus;
    // A refusal applies only to writes. The first RefuseField fault is used up here, and its
    // status is passed to the model.
    if (request.kind == Request::Kind::Write) {
        const auto refusal = std::find_if(m_faults.begin(), m_faults.end(), [](const auto& f) {
            return f.fault == Fault::RefuseField;
        });
        if (refusal != m_faults.end()) {
            forcedStatus = refusal->status;
            m_faults.erase(refusal);
        }
    }
    // Only a baud switch with a good checksum changes the speed. The model answers first, and the
    // new speed then becomes both the speed the answer needs and the speed for requests heard
    // after it.
    const bool switchesSpeed = request.kind == Request::Kind::BaudSwitch && request.checksumOk;
    std::optional<Bytes> answer = m_model.respond(request, msSinceStart(now), forcedStatus);
    if (switchesSpeed) {
        m_speed = request.requestedSpeed();
        emitEvent("speed " + std::to_string(m_speed));
    }
    // When the model gives no answer, the controller stays silent and no other fault is used up.
    if (!answer) {
        emitEvent("silent" + hex(request.frame));
        return;
    }

    // Faults injected together apply to the same answer.
    Bytes rest;
    bool dropped = false;
    // Every fault left in the list except RefuseField is applied in the order injected and then
    // removed, so all faults injected before one answer hit that answer. Example: TwoResponses
    // before GarbageBefore doubles the answer and then puts the garbage in front only once.
    for (auto fault = m_faults.begin(); fault != m_faults.end();) {
        switch (fault->fault) {
            case Fault::RefuseField:
                ++fault;
                continue;
            case Fault::NoAnswer:
                dropped = true;
                break;
            case Fault::BadChecksum:
                // Adding one to the last byte, with 255 wrapping to 0, always changes its value.
                answer->back() = static_cast<std::uint8_t>(answer->back() + 1);
                break;
            case Fault::TwoResponses: {
                const Bytes once = *answer;
                answer->insert(answer->end(), once.begin(), once.end());
                break;
            }
            case Fault::GarbageBefore:
                answer->insert(answer->begin(), kGarbage.begin(), kGarbage.end());
                break;
            case Fault::SplitResponse:
                break;
        }
        // The split cuts the answer as it stands at this point in the loop, and the second half
        // follows kSplitGapMs after the first is sent. Example: a 7-byte answer sends 3 bytes now
        // and 4 later. A one-byte answer is not split.
        if (fault->fault == Fault::SplitResponse && answer->size() > 1) {
            const auto half = static_cast<std::ptrdiff_t>(answer->size() / 2);
            rest.assign(answer->begin() + half, answer->end());
            answer->resize(half);
        }
        fault = m_faults.erase(fault);
    }
    // Even a dropped answer has used up every other fault in the list.
    if (dropped) {
        emitEvent("dropped" + hex(*answer));
        return;
    }
    // The answer to a baud switch waits longer, so the tool has changed its own speed first.
    const int delay = switchesSpeed ? m_options.switchAnswerDelayMs : m_options.answerDelayMs;
    schedule(std::move(*answer), delay, m_speed, std::move(rest), kSplitGapMs);
}

// Keeps m_outgoing sorted by due time. upper_bound places a new item after others due at the same
// moment, so items with equal times go out in the order they were scheduled. The settle deadline
// counts from the due time, not from now.
void VirtualController::schedule(Bytes bytes, int delayMs, int speed, Bytes rest, int restGapMs) {
    const auto due = Clock::now() + std::chrono::milliseconds(delayMs);
    Outgoing outgoing{due,
                      std::move(bytes),
                      speed,
                      due + std::chrono::milliseconds(m_options.settleLimitMs),
                      std::move(rest),
                      restGapMs};
    const auto place = std::upper_bound(m_outgoing.begin(), m_outgoing.end(), due,
                                        [](auto at, const Outgoing& o) { return at < o.due; });
    m_outgoing.insert(place, std::move(outgoing));
}

// Sends every queued item whose time has come, front first. An item that needs a speed the tool's
// line does not have yet is retried every 5 ms until its settle deadline; after that it is logged
// as lost and not written.
void VirtualController::sendDue() {
    while (m_pty.isOpen() && !m_outgoing.empty()) {
        const auto now = Clock::now();
        Outgoing& next = m_outgoing.front();
        if (next.due > now) return;
        const int lineSpeed = m_pty.lineSpeed();
        const bool lineMatches = next.requiredSpeed == 0 || lineSpeed == next.requiredSpeed;
        if (!lineMatches && now < next.settleDeadline) {
            // Later answers wait behind this one, so the order on the line stays.
            next.due = now + kSettleRetry;
            return;
        }
        // The item is moved out and popped before writing, because the lock may be released during
        // the write, and inserting into a deque then would invalidate the reference to the front.
        Outgoing sent = std::move(next);
        m_outgoing.pop_front();
        if (lineMatches) {
            std::size_t done = 0;
            // Writes loop until the whole item is out, because a pty takes only what fits in its
            // buffer.
            while (done < sent.bytes.size()) {
                const ssize_t count =
                    ::write(m_pty.masterFd(), sent.bytes.data() + done, sent.bytes.size() - done);
                if (count > 0) {
                    done += static_cast<std::size_t>(count);
                } else if (count < 0 && errno == EAGAIN) {
                    // The tool has not read what went before: wait for room without holding the
                    // lock, since the tool's side (tests read the logs) may need it to go on
                    // reading.
                    const int fd = m_pty.masterFd();
                    m_mutex.unlock();
                    pollfd room{fd, POLLOUT, 0};
                    ::poll(&room, 1, kWriteRoomWaitMs);
                    m_mutex.lock();
                    // If the pty was closed while the lock was free, the rest of the item is given
                    // up.
                    if (!m_pty.isOpen()) break;
                } else if (count < 0 && errno != EINTR) {
                    // Any error other than EAGAIN or EINTR ends the write; EINTR just retries.
                    break;
                }
            }
        }
        // Logged with the time the item was taken as due, and marked undelivered if the speed
        // never matched.
        m_transmissions.push_back({sent.bytes, lineSpeed, msSinceStart(now), lineMatches});
        emitEvent((lineMatches ? "tx " : "lost ") + std::to_string(lineSpeed) + hex(sent.bytes));
        // The second half of a split answer is queued only after the first half is out, and it
        // needs the same speed.
        if (!sent.rest.empty()) schedule(std::move(sent.rest), sent.restGapMs, sent.requiredSpeed);
    }
}

// Runs on the worker with the lock held. It clears queued answers and any half-heard request, so
// nothing is sent after the hang-up, then wakes the thread waiting in hangUp().
void VirtualController::hangUpLocked() {
    m_pty.hangUp();
    m_outgoing.clear();
    m_parser.reset();
    m_hungUp = true;
    emitEvent("hangup");
    m_changed.notify_all();
}

std::string VirtualController::devicePath() const {
    std::lock_guard lock(m_mutex);
    return m_pty.devicePath();
}

int VirtualController::listeningSpeed() const {
    std::lock_guard lock(m_mutex);
    return m_speed;
}

// Changes which incoming bytes get parsed and the speed that answers scheduled later need.
void VirtualController::setListeningSpeed(int bitsPerSecond) {
    std::lock_guard lock(m_mutex);
    m_speed = bitsPerSecond;
}

// Each log is returned as a copy, so callers can read it without holding the lock.
std::vector<Reception> VirtualController::receptions() const {
    std::lock_guard lock(m_mutex);
    return m_receptions;
}

std::vector<HeardRequest> VirtualController::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<Transmission> VirtualController::transmissions() const {
    std::lock_guard lock(m_mutex);
    return m_transmissions;
}

// Flattens the receptions into single bytes, each tagged with the speed of the read it arrived in.
std::vector<std::pair<std::uint8_t, int>> VirtualController::receivedBytes() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<std::uint8_t, int>> bytes;
    for (const Reception& reception : m_receptions)
        for (std::uint8_t byte : reception.bytes) bytes.emplace_back(byte, reception.lineSpeed);
    return bytes;
}

void VirtualController::clearLogs() {
    std::lock_guard lock(m_mutex);
    m_receptions.clear();
    m_requests.clear();
    m_transmissions.clear();
}

// Faults queue in the order given, and handleRequest uses them up on the next answer they fit.
void VirtualController::injectFault(FaultRequest fault) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

// The profile takes effect from the current time since start().
void VirtualController::setRider(RiderProfile profile) {
    std::lock_guard lock(m_mutex);
    m_model.setRider(profile, msSinceStart(Clock::now()));
}

void VirtualController::setSensorFaults(SensorFaults faults) {
    std::lock_guard lock(m_mutex);
    m_model.setSensorFaults(faults);
}

SensorFaults VirtualController::sensorFaults() const {
    std::lock_guard lock(m_mutex);
    return m_model.sensorFaults();
}

// Before start() or after stop(), the pty is hung up directly. While running, the worker does it
// and this call waits for up to 2 s.
void VirtualController::hangUp() {
    std::unique_lock lock(m_mutex);
    if (!m_running) {
        m_pty.hangUp();
        m_hungUp = true;
        return;
    }
    m_hangUpWanted = true;
    wake();
    // The predicate guards against spurious wake-ups. If the time-out passes first, the hang-up is
    // still wanted and the worker does it on a later pass.
    m_changed.wait_for(lock, std::chrono::milliseconds(kHangUpWaitMs), [this] { return m_hungUp; });
}

bool VirtualController::isHungUp() const {
    std::lock_guard lock(m_mutex);
    return m_hungUp;
}

// Speed 0 lets the bytes go out at any line speed. The wake-up makes the worker recompute its poll
// time-out for the new due time.
void VirtualController::sendRaw(const Bytes& bytes, int delayMs) {
    std::lock_guard lock(m_mutex);
    schedule(bytes, delayMs, 0);
    wake();
}

Bytes VirtualController::block(std::uint8_t code) const {
    std::lock_guard lock(m_mutex);
    return m_model.block(code);
}

bool VirtualController::setBlock(std::uint8_t code, Bytes payload) {
    std::lock_guard lock(m_mutex);
    return m_model.setBlock(code, std::move(payload));
}

ControllerIdentity VirtualController::identity() const {
    std::lock_guard lock(m_mutex);
    return m_model.identity();
}

void VirtualController::setEventSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

}  // namespace ambrel::sim
