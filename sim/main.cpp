// ambrel-sim: the virtual controller on a pseudo-terminal, for trying the tool without hardware
// and for end-to-end tests. Prints the device path on the first line of its output, then plays the
// controller until SIGINT or SIGTERM. Commands on standard input, one a line: "fault NAME",
// "rider PROFILE", "sensor FAULT", "hangup", "baud N", "quit".

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Fault.h"
#include "sim/ParameterFileBlocks.h"
#include "sim/VirtualController.h"

using ambrel::sim::ControllerIdentity;
using ambrel::sim::FaultRequest;
using ambrel::sim::SimOptions;
using ambrel::sim::VirtualController;

namespace {

// Keeps lines on standard output whole, because the event sink prints from the controller's thread
// while command replies come from the main thread.
std::mutex outputMutex;

// The stop signals' self-pipe: the handler writes a byte, serve() waits for it beside standard
// input. Whichever thread the signal interrupts, only the pipe is touched.
int stopPipe[2] = {-1, -1};

// Only async-signal-safe work is done here: one write to the non-blocking pipe, with errno
// restored for the code the signal interrupted. If the pipe is full the byte is lost, but a byte
// already pending is enough to stop serve().
extern "C" void onStopSignal(int) {
    const int savedErrno = errno;
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(stopPipe[1], &one, sizeof one);
    errno = savedErrno;
}

// The pipe is made before the handlers are set, so the handler never writes to -1. SA_RESTART
// resumes interrupted calls; serve() learns of the signal from the pipe.
bool installStopSignals() {
    if (::pipe(stopPipe) != 0) return false;
    for (int end : stopPipe) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

// Flushing after every line lets a program reading through a pipe see the device path and each
// reply at once.
void say(const std::string& line) {
    std::lock_guard lock(outputMutex);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// One command line from standard input; false when the controller should stop.
bool runCommand(VirtualController& controller, const std::string& line) {
    // Only the first two words count. Any further words are ignored, and a blank line does
    // nothing.
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command.empty()) return true;
    // quit ends serve() without printing a reply.
    if (command == "quit") return false;
    if (command == "hangup") {
        // Waits until the worker has hung up, or until the controller's time-out, before
        // confirming.
        controller.hangUp();
        say("ok hangup");
    } else if (command == "fault") {
        if (const auto fault = ambrel::sim::parseFault(argument)) {
            controller.injectFault(*fault);
            say("ok fault " + argument);
        } else {
            say("error: unknown fault '" + argument + "' (" +
                std::string(ambrel::sim::faultNames()) + ")");
        }
    } else if (command == "rider") {
        if (const auto profile = ambrel::sim::parseRiderProfile(argument)) {
            controller.setRider(*profile);
            say("ok rider " + argument);
        } else {
            say("error: unknown rider profile '" + argument + "' (" +
                std::string(ambrel::sim::riderProfileNames()) + ")");
        }
    } else if (command == "sensor") {
        // Starts from the current faults, so each sensor command is applied on top of those
        // already set.
        ambrel::sim::SensorFaults faults = controller.sensorFaults();
        if (ambrel::sim::parseSensorFault(argument, faults)) {
            controller.setSensorFaults(faults);
            say("ok sensor " + argument);
        } else {
            say("error: " + ambrel::sim::sensorFaultProblem(argument));
        }
    } else if (command == "baud") {
        // atoi gives 0 for text that is not a number, and the check below turns that away along
        // with negative values.
        const int speed = std::atoi(argument.c_str());
        if (speed > 0) {
            controller.setListeningSpeed(speed);
            say("ok baud " + std::to_string(speed));
        } else {
            say("error: baud needs a speed in bit/s");
        }
    } else {
        say("error: unknown command '" + command + "'");
    }
    return true;
}

// Waits for a stop signal or "quit", handling commands meanwhile.
void serve(VirtualController& controller) {
    bool inputOpen = true;
    std::string pending;
    for (;;) {
        // Standard input and the stop pipe are polled together. The pipe is checked first, so a
        // signal wins when both are ready.
        pollfd fds[2] = {{stopPipe[0], POLLIN, 0}, {inputOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        // A failed poll, such as one cut short by the signal itself, is retried, and the signal's
        // byte is then found on the next pass.
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[0].revents & POLLIN) break;
        // POLLHUP counts too, so end of input shows up as a read of 0.
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (count <= 0) {
                // Once input ends, its slot becomes -1, which poll ignores, so only a signal can
                // end the run after that.
                inputOpen = false;  // no more commands; run on until a signal
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(count));
            // Bytes are buffered until a newline, so a command split across reads runs only once
            // it is whole.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!runCommand(controller, line)) return;
            }
        }
    }
}

// A whole number from low to high, or a message on standard error and false.
bool numberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int low,
                  int high, int& value) {
    // An option that was not given leaves the value at its default and counts as success.
    if (!parser.isSet(option)) return true;
    bool ok = false;
    const QString text = parser.value(option);
    const int parsed = text.toInt(&ok);
    // toInt fails on text that is not a whole number, so "12ms" is turned away, as is any number
    // out of range.
    if (!ok || parsed < low || parsed > high) {
        std::fprintf(stderr, "ambrel-sim: --%s needs a whole number from %d to %d, not '%s'\n",
                     qPrintable(option.names().constFirst()), low, high, qPrintable(text));
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The handlers are installed first, so a SIGINT or SIGTERM during start-up is kept in the pipe
    // and ends serve() as soon as it starts.
    if (!installStopSignals()) {
        std::perror("ambrel-sim: stop signals");
        return 1;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ambrel-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Virtual motor controller on a pseudo-terminal. Prints the device path, then answers the "
        "tool until SIGINT/SIGTERM or 'quit' on standard input. Commands on standard input: "
        "fault NAME, rider PROFILE, sensor FAULT, hangup, baud N, quit."));
    parser.addHelpOption();
    const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("Listening speed (9600)."),
                                  QStringLiteral("bps"), QStringLiteral("9600"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Make a symbolic link to the device at PATH."),
                                  QStringLiteral("path"));
    const QCommandLineOption printPath(QStringLiteral("print-path"),
                                       QStringLiteral("Print the device path (always done)."));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Print every byte heard and sent, one line each."));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave once on the next answer (repeatable): ") +
            QString::fromLatin1(ambrel::sim::faultNames().data(),
                                static_cast<int>(ambrel::sim::faultNames().size())),
        QStringLiteral("name"));
    const QCommandLineOption manufacturer(QStringLiteral("manufacturer"),
                                          QStringLiteral("4 characters (VCTL)."),
                                          QStringLiteral("text"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("4 characters (SIM1)."),
                                   QStringLiteral("text"));
    const QCommandLineOption hardware(QStringLiteral("hardware"),
                                      QStringLiteral("2 characters, major and minor (12)."),
                                      QStringLiteral("text"));
    const QCommandLineOption firmware(
        QStringLiteral("firmware"), QStringLiteral("4 characters (1003)."), QStringLiteral("text"));
    const QCommandLineOption voltage(QStringLiteral("voltage-code"),
                                     QStringLiteral("Nominal voltage code 0..255 (2 = 48 V)."),
                                     QStringLiteral("code"));
    const QCommandLineOption maxCurrent(QStringLiteral("max-current"),
                                        QStringLiteral("Maximum current in A (25)."),
                                        QStringLiteral("amperes"));
    const QCommandLineOption answerDelay(
        QStringLiteral("switch-answer-delay"),
        QStringLiteral("Milliseconds from the baud switch to the identity answer (120)."),
        QStringLiteral("ms"));
    const QCommandLineOption parameters(
        QStringLiteral("parameters"),
        QStringLiteral("Fill the four parameter blocks from a parameter file (*.el)."),
        QStringLiteral("file"));
    const QCommandLineOption rider(
        QStringLiteral("rider"),
        QStringLiteral("Who is on the bike, as the torque monitor reads it: ") +
            QString::fromLatin1(ambrel::sim::riderProfileNames().data(),
                                static_cast<int>(ambrel::sim::riderProfileNames().size())) +
            QStringLiteral(" (none: the monitor's old answers)."),
        QStringLiteral("profile"));
    const QCommandLineOption sensorFault(
        QStringLiteral("sensor-fault"),
        QStringLiteral("A torque or speed sensor fault for the whole run (repeatable): ") +
            QString::fromLatin1(ambrel::sim::sensorFaultNames().data(),
                                static_cast<int>(ambrel::sim::sensorFaultNames().size())),
        QStringLiteral("fault"));
    parser.addOptions({baud, link, printPath, log, fault, manufacturer, model, hardware, firmware,
                       voltage, maxCurrent, answerDelay, parameters, rider, sensorFault});
    // process() handles --help itself and exits on unknown options.
    parser.process(app);

    SimOptions options;
    // The option has a default of 9600, so value() always returns text. Text that is not a number
    // converts to 0, which is turned away below.
    options.baud = parser.value(baud).toInt();
    if (options.baud <= 0) {
        std::fprintf(stderr, "ambrel-sim: --baud needs a speed in bit/s\n");
        return 2;
    }
    // If --link is not given, the path is empty and start() makes no link.
    options.linkPath = parser.value(link).toStdString();
    ControllerIdentity& identity = options.identity;
    if (parser.isSet(manufacturer))
        identity.manufacturer = parser.value(manufacturer).toStdString();
    if (parser.isSet(model)) identity.model = parser.value(model).toStdString();
    if (parser.isSet(hardware)) identity.hardwareVersion = parser.value(hardware).toStdString();
    if (parser.isSet(firmware)) identity.firmwareVersion = parser.value(firmware).toStdString();
    // Each goes out as one byte; the delay is a pause, not a wait for ever.
    if (!numberOption(parser, voltage, 0, 255, identity.nominalVoltageCode) ||
        !numberOption(parser, maxCurrent, 0, 255, identity.maxCurrent) ||
        !numberOption(parser, answerDelay, 0, 60000, options.switchAnswerDelayMs))
        return 2;

    // Every argument is checked before the controller is built, so bad arguments exit with 2 and
    // no pty is ever opened.
    std::vector<FaultRequest> faults;
    for (const QString& name : parser.values(fault)) {
        const auto parsed = ambrel::sim::parseFault(name.toStdString());
        if (!parsed) {
            std::fprintf(stderr, "ambrel-sim: unknown fault '%s' (%s)\n", qPrintable(name),
                         ambrel::sim::faultNames().data());
            return 2;
        }
        faults.push_back(*parsed);
    }

    // Without --rider the profile is None, and setRider still applies it.
    auto profile = ambrel::sim::RiderProfile::None;
    if (parser.isSet(rider)) {
        const auto parsed = ambrel::sim::parseRiderProfile(parser.value(rider).toStdString());
        if (!parsed) {
            std::fprintf(stderr, "ambrel-sim: unknown rider profile '%s' (%s)\n",
                         qPrintable(parser.value(rider)), ambrel::sim::riderProfileNames().data());
            return 2;
        }
        profile = *parsed;
    }
    // Every --sensor-fault is parsed into the same set, so several can hold at once.
    ambrel::sim::SensorFaults sensorFaults;
    for (const QString& name : parser.values(sensorFault)) {
        if (!ambrel::sim::parseSensorFault(name.toStdString(), sensorFaults)) {
            std::fprintf(stderr, "ambrel-sim: %s\n",
                         ambrel::sim::sensorFaultProblem(name.toStdString()).c_str());
            return 2;
        }
    }

    // Everything is configured before start(), which the event sink requires. Faults given on the
    // command line then apply to the first answers.
    VirtualController controller(options);
    controller.setRider(profile);
    controller.setSensorFaults(sensorFaults);
    if (parser.isSet(log)) controller.setEventSink(say);
    for (const FaultRequest& request : faults) controller.injectFault(request);
    // A bad parameter file is a run failure, exit 1, and it happens before the pty is opened.
    if (parser.isSet(parameters)) {
        const std::string error =
            ambrel::sim::loadParameterFile(controller, parser.value(parameters));
        if (!error.empty()) {
            std::fprintf(stderr, "ambrel-sim: %s\n", error.c_str());
            return 1;
        }
    }
    if (const std::string error = controller.start(); !error.empty()) {
        std::fprintf(stderr, "ambrel-sim: %s\n", error.c_str());
        return 1;
    }
    // The device path is the first line printed, as the program promises.
    say(controller.devicePath());
    serve(controller);
    // Stops the worker and removes the link before main returns.
    controller.stop();
    return 0;
}
