#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// So many events per key in a burst, then one per interval: a bucket per
// key (an address, a credential's digest). The table forgets full buckets
// when it grows, so many keys cannot grow it without end. Thread-safe.
class ZKRateLimiter final
{
public:
    using Clock = std::chrono::steady_clock;
    ZKRateLimiter(int burst, std::chrono::milliseconds interval, size_t maxKeys = 100'000)
        : m_burst(burst), m_interval(interval), m_maxKeys(maxKeys)
    {
    }
    // False when the key has used its allowance; a burst of 0 allows all.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket
    {
        double tokens = 0;
        Clock::time_point last;
    };
    double Refilled(const Bucket& b, Clock::time_point now) const;

    const int m_burst;
    const std::chrono::milliseconds m_interval;
    const size_t m_maxKeys;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};
