#pragma once

#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ambrel::test {

// The process' local time zone set to a fixed rule for the lifetime of the object, so that local
// times in a test read the same on every machine. The default is Central European Time: UTC+1,
// and UTC+2 from the last Sunday of March to the last Sunday of October.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* rule = "CET-1CEST,M3.5.0,M10.5.0/3") {
        if (const char* before = std::getenv("TZ")) m_before = before;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~FixedTimeZone() {
        if (m_before)
            ::setenv("TZ", m_before->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> m_before;
};

}  // namespace ambrel::test
