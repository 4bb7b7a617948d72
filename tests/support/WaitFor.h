#pragma once

#include <chrono>
#include <functional>

namespace ambrel::test {

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds kDefaultDeadline = 5s;

// Runs the event loop until the condition holds or the deadline passes; returns the condition's
// last value. The condition is checked at least every few milliseconds.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds deadline = kDefaultDeadline);

// Runs the event loop for a fixed time: for checking that something does NOT happen within it.
void runEventLoopFor(std::chrono::milliseconds duration);

// CPU time this process has used so far, all threads.
std::chrono::microseconds processCpuTime();

}  // namespace ambrel::test

// gtest form: fails (non-fatally) with the condition's text when the deadline passes.
#define AMBREL_EXPECT_WITHIN(condition, deadline)                                                \
    EXPECT_TRUE(::ambrel::test::waitFor([&] { return static_cast<bool>(condition); }, deadline)) \
        << "still false after "                                                                  \
        << std::chrono::duration_cast<std::chrono::milliseconds>(deadline).count()               \
        << " ms: " #condition
#define AMBREL_ASSERT_WITHIN(condition, deadline)                                                \
    ASSERT_TRUE(::ambrel::test::waitFor([&] { return static_cast<bool>(condition); }, deadline)) \
        << "still false after "                                                                  \
        << std::chrono::duration_cast<std::chrono::milliseconds>(deadline).count()               \
        << " ms: " #condition
