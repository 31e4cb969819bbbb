#pragma once

#include <cstdint>
#include <functional>

class ZKIDeviceClock;
class ZKUnbiasedTime;

// A player back after at least 7 days, by two signs that must agree: the web
// time since the last check and the device clock since the last login.
class ZKLongTimeNoSeeChecker final
{
public:
    static constexpr int64_t AbsenceSec = 604'800;

    struct Stored
    {
        // The last checked web time, local seconds since the year 1; 0: none.
        std::function<int64_t()> Get;
        std::function<void(int64_t)> Set;
    };
    ZKLongTimeNoSeeChecker(const ZKUnbiasedTime& time, const ZKIDeviceClock& clock, Stored stored);

    // Once per frame until the server sign was looked at.
    void Update();
    // The previous login's device UTC seconds since the year 1; only the
    // first call of the process counts.
    void SetLastLoginTime(int64_t seconds);
    bool GetIsLongTimeNoSee() const { return m_state == 2; }
    void ResetLongTimeNoSee() { m_state = 0; }
    int State() const { return m_state; }
    bool IsChecking() const { return !m_serverChecked; }
    // The web time found 7 days since its last check.
    bool HasServerSign() const { return m_serverSign; }

private:
    const ZKUnbiasedTime& m_time;
    const ZKIDeviceClock& m_clock;
    Stored m_stored;
    int64_t m_lastLogin = -1;
    int m_state = 0;
    bool m_serverChecked = false;
    bool m_serverSign = false;
};
