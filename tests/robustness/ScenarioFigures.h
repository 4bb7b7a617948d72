#pragma once

#include <chrono>
#include <string>

namespace ambrel::test {

// What one fault scenario cost, printed when it ends as one line that tools/robustness collects:
//   scenario <test>: cpu <ms> ms, maxrss +<kB> kB, wall <ms> ms[, quiet second <ms> ms][,
//   <note>...]
// cpu and wall run from construction to destruction; maxrss is the growth of the process's peak
// resident size over the same span (under CTest every scenario is a process of its own); the
// quiet second is the CPU time of the last quietSecond(), the controller's thread included.
class ScenarioFigures {
public:
    ScenarioFigures();
    ~ScenarioFigures();
    ScenarioFigures(const ScenarioFigures&) = delete;
    ScenarioFigures& operator=(const ScenarioFigures&) = delete;

    // Runs the event loop for one second in which nothing is asked of the program and returns the
    // CPU time the process used in it: a busy loop left behind by a fault shows here.
    std::chrono::milliseconds quietSecond();

    // Posts a zero timer and waits for it; the time it took, or -1 ms when it did not fire within
    // the limit (the event loop is stuck).
    std::chrono::milliseconds zeroTimerDelay(std::chrono::milliseconds limit);

    // A figure of the scenario's own, printed at the end of the line ("load 12 ms").
    void note(const std::string& text) { m_notes += ", " + text; }
    // Growth of the peak resident size since construction.
    long maxRssGrowthKb() const;

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_wallStart;
    std::chrono::microseconds m_cpuStart;
    long m_maxRssStartKb;
    std::chrono::milliseconds m_quiet{-1};
    std::string m_notes;
};

// Peak resident size of this process so far.
long maxRssKb();

// A quiet second may use at most this much CPU: an idle program with the controller's thread
// uses a few milliseconds; a busy loop, even sharing a loaded core, uses hundreds.
inline constexpr std::chrono::milliseconds kQuietCpuLimit{100};
// The event loop has to turn within this after a fault.
inline constexpr std::chrono::milliseconds kEventLoopLimit{200};

}  // namespace ambrel::test
