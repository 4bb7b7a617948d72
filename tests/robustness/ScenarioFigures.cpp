/*
 * Measures what a scenario costs the process. The constructor takes the wall clock, process CPU
 * time, peak resident size and the current test's name. The destructor prints these as
 * differences, adding the quiet-second figure once quietSecond() has run, and records CPU and
 * memory growth as test properties. quietSecond() and zeroTimerDelay() run the event loop to
 * measure idle CPU use and how promptly the loop turns.
 */
#include "tests/robustness/ScenarioFigures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdio>

#include "tests/support/WaitFor.h"

namespace ambrel::test {

using namespace std::chrono;

long maxRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is the peak resident size in kilobytes.
    return usage.ru_maxrss;
}

ScenarioFigures::ScenarioFigures()
    : m_wallStart(steady_clock::now()), m_cpuStart(processCpuTime()), m_maxRssStartKb(maxRssKb()) {
    // Outside a running test there is no test info and the name stays empty.
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        m_name = std::string(info->test_suite_name()) + "." + info->name();
}

ScenarioFigures::~ScenarioFigures() {
    const auto cpu = duration_cast<milliseconds>(processCpuTime() - m_cpuStart);
    const auto wall = duration_cast<milliseconds>(steady_clock::now() - m_wallStart);
    const long rssGrowth = maxRssGrowthKb();
    std::string quiet;
    // The quiet-second part is printed only when m_quiet holds a non-negative count.
    if (m_quiet.count() >= 0) quiet = ", quiet second " + std::to_string(m_quiet.count()) + " ms";
    std::printf("scenario %s: cpu %lld ms, maxrss +%ld kB, wall %lld ms%s%s\n", m_name.c_str(),
                static_cast<long long>(cpu.count()), rssGrowth,
                static_cast<long long>(wall.count()), quiet.c_str(), m_notes.c_str());
    std::fflush(stdout);
    ::testing::Test::RecordProperty("cpu_ms", static_cast<int>(cpu.count()));
    ::testing::Test::RecordProperty("maxrss_growth_kb", static_cast<int>(rssGrowth));
}

// The peak only grows, so the difference is never negative.
long ScenarioFigures::maxRssGrowthKb() const { return maxRssKb() - m_maxRssStartKb; }

milliseconds ScenarioFigures::quietSecond() {
    const auto before = processCpuTime();
    runEventLoopFor(1s);
    m_quiet = duration_cast<milliseconds>(processCpuTime() - before);
    return m_quiet;
}

milliseconds ScenarioFigures::zeroTimerDelay(milliseconds limit) {
    // The guard cancels the timer if it has not fired when this returns.
    QObject guard;
    bool fired = false;
    QElapsedTimer clock;
    clock.start();
    // A zero-delay timer fires only when the event loop next processes events, so the elapsed time
    // shows how long the loop was kept busy.
    QTimer::singleShot(0, &guard, [&] { fired = true; });
    // A -1 result means the loop did not turn within the limit; callers check for >= 0.
    if (!waitFor([&] { return fired; }, limit)) return milliseconds(-1);
    return milliseconds(clock.elapsed());
}

}  // namespace ambrel::test
