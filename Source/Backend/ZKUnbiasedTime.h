#pragma once

#include "ZKContentsContext.h"
#include "ZKUserAuthBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ZKIDeviceClock;

enum class ZKUnbiasedTimeType
{
    None = 0,
    UtcLocal = 1,
    UtcServer = 2,
};

// The game's clock: taken once from a web server's Date header, then moved
// on by the real time since start-up, which the player cannot set. An error
// page falls back to the device clock; while the server cannot be reached
// the clock is not available and the check is tried again every 5 seconds.
class ZKUnbiasedTime final : public ZKIUnbiasedClock
{
public:
    static constexpr double RetryDelaySec = 5.0;
    static constexpr int RequestTimeoutSec = 10;
    // Any server whose answers carry a correct Date header will do.
    static constexpr const char* DefaultTimeUrl = "https://www.example.com/";

    enum class Outcome
    {
        Success,
        ConnectionError, // no answer: refused, unreachable, timed out
        HttpError,       // an answer, but an error status or no page
    };
    struct WebAnswer
    {
        Outcome outcome = Outcome::ConnectionError;
        std::string date;
    };
    // Starts one GET; calls done once, on the main thread.
    using Fetcher = std::function<void(std::function<void(const WebAnswer&)> done)>;
    // The GET over HTTP(S) on a thread of its own; the answer is posted.
    // `caFile`: certificates to trust instead of the system's (a backend of
    // one's own signs its certificate itself).
    static Fetcher HttpFetcher(const std::string& url, ZKPostToMain post, const std::string& caFile = {});

    ZKUnbiasedTime(const ZKIDeviceClock& clock, Fetcher fetcher);
    ~ZKUnbiasedTime() override;

    // The device clock as the base with type None, and the web check at once.
    void Initialize();
    // Once per frame: starts a retry whose delay has passed.
    void Update();

    int64_t UtcTicks() const;
    int64_t UtcSeconds() const override { return UtcTicks() / 10'000'000; }
    int64_t LocalSeconds() const override;
    bool IsAvailable() const override { return m_type != ZKUnbiasedTimeType::None; }
    ZKUnbiasedTimeType Type() const { return m_type; }
    bool IsChecking() const { return m_checking; }

    // RFC 7231's IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") as UTC ticks
    // since 0001-01-01; none for anything else.
    static std::optional<int64_t> ParseHttpDate(std::string_view text);

private:
    void SetBase(ZKUnbiasedTimeType type, int64_t utcTicks);
    void StartCheck();
    void OnAnswer(const WebAnswer& answer);
    int64_t RealSeconds() const;

    const ZKIDeviceClock& m_clock;
    Fetcher m_fetcher;
    ZKUnbiasedTimeType m_type = ZKUnbiasedTimeType::None;
    int64_t m_baseTicks = 0;
    int64_t m_baseReal = 0;
    bool m_checking = false;
    std::optional<double> m_retryAt;
    std::shared_ptr<uint64_t> m_generation = std::make_shared<uint64_t>(0);
};
