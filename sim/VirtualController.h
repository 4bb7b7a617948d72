#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Bytes.h"
#include "sim/ControllerModel.h"
#include "sim/Fault.h"
#include "sim/Pty.h"
#include "sim/RequestParser.h"

namespace ambrel::sim {

struct SimOptions {
    int baud = 9600;  // the speed the controller listens at after power-up
    ControllerIdentity identity;
    int switchAnswerDelayMs = 120;  // baud switch to identity answer: the tool has switched by then
    int answerDelayMs = 5;          // any other request to its answer
    // An answer waits at most this long for the tool's line to reach the controller's speed (the
    // tool may still be in a blocking pause); after that it is dropped, as the tool could not
    // have read it.
    int settleLimitMs = 1000;
    std::string linkPath;  // a symbolic link to the device made at start, removed at stop
};

// Bytes of one read from the line, and the line speed the tool had set when they arrived.
struct Reception {
    Bytes bytes;
    int lineSpeed = 0;
    double atMs = 0;
};

// A request the controller understood (heard at its own speed).
struct HeardRequest {
    Request request;
    int lineSpeed = 0;
    double atMs = 0;
};

// Bytes the controller put on the line. Not delivered: the tool's line was at another speed.
struct Transmission {
    Bytes bytes;
    int lineSpeed = 0;
    double atMs = 0;
    bool delivered = true;
};

// The virtual controller on a pseudo-terminal, run by a thread of its own so that it hears bytes
// while the tool's thread sleeps in its blocking pauses. Every public function is thread-safe.
// Times are milliseconds since start().
class VirtualController {
public:
    explicit VirtualController(SimOptions options = {});
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    // Opens the pseudo-terminal and starts listening. Empty on success, else what failed.
    std::string start();
    void stop();

    // The device a tool opens (e.g. /dev/pts/3).
    std::string devicePath() const;
    int listeningSpeed() const;
    void setListeningSpeed(int bitsPerSecond);

    std::vector<Reception> receptions() const;
    std::vector<HeardRequest> requests() const;
    std::vector<Transmission> transmissions() const;
    // Every byte received, in order, with its line speed.
    std::vector<std::pair<std::uint8_t, int>> receivedBytes() const;
    void clearLogs();

    // Each fault applies once, to the next answer it fits.
    void injectFault(FaultRequest fault);
    // Who is on the bike from now on, and the sensor's faults (see Rider.h).
    void setRider(RiderProfile profile);
    void setSensorFaults(SensorFaults faults);
    SensorFaults sensorFaults() const;

    // Closes the controller's end now, as an unplugged cable would; the tool's port hangs up.
    void hangUp();
    bool isHungUp() const;

    // Sends bytes as they are after delayMs, whatever the line speed (tests of the receive path).
    void sendRaw(const Bytes& bytes, int delayMs = 0);

    Bytes block(std::uint8_t code) const;
    bool setBlock(std::uint8_t code, Bytes payload);
    ControllerIdentity identity() const;

    // Called on the controller's thread for every event, one line of text each ("rx 9600 11 51
    // 25 80 f6"). Set before start(); the sink must not call back into the controller.
    void setEventSink(std::function<void(const std::string&)> sink);

private:
    using Clock = std::chrono::steady_clock;

    struct Outgoing {
        Clock::time_point due;
        Bytes bytes;
        int requiredSpeed = 0;  // 0: send whatever the line speed
        Clock::time_point settleDeadline;
        Bytes rest;  // a second part that follows after restGapMs
        int restGapMs = 0;
    };

    void run();
    void readLine();
    void handleRequest(const Request& request, int lineSpeed);
    void schedule(Bytes bytes, int delayMs, int speed, Bytes rest = {}, int restGapMs = 0);
    void sendDue();
    int pollTimeoutMs() const;
    void wake();
    double msSinceStart(Clock::time_point at) const;
    void emitEvent(const std::string& line);
    void hangUpLocked();

    SimOptions m_options;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Pty m_pty;
    ControllerModel m_model;
    RequestParser m_parser;
    int m_speed;
    Clock::time_point m_started;
    Clock::time_point m_lastByte;
    std::deque<Outgoing> m_outgoing;
    std::vector<FaultRequest> m_faults;
    std::vector<Reception> m_receptions;
    std::vector<HeardRequest> m_requests;
    std::vector<Transmission> m_transmissions;
    std::function<void(const std::string&)> m_sink;
    bool m_running = false;
    bool m_hangUpWanted = false;
    bool m_hungUp = false;
    int m_wakePipe[2] = {-1, -1};  // read end, write end
    std::string m_linkMade;
    std::thread m_thread;
};

}  // namespace ambrel::sim
