#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Pins TZ for the process while alive and restores what was there. Use POSIX
// rules ("KST-9", "EST5EDT,M3.2.0,M11.1.0"): they need no zone files.
class ZKScopedTz final
{
public:
    explicit ZKScopedTz(const char* tz)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZKScopedTz()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZKScopedTz(const ZKScopedTz&) = delete;
    ZKScopedTz& operator=(const ZKScopedTz&) = delete;

private:
    std::optional<std::string> m_old;
};
