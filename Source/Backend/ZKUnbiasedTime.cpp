/*
 * Keeps a UTC time that does not follow later changes of the device's wall clock: a base time is
 * stored with a reading of the startup clock, and the present is that base plus the seconds run
 * since. Initialize takes the device's time as a first base and starts a web check, whose Date
 * header then replaces it. The request runs on threads of its own and its answer returns through
 * the post function to OnAnswer. Update has to be called regularly for a failed check to be
 * repeated. A shared generation counter drops answers to abandoned checks.
 */
#include "ZKUnbiasedTime.h"

#include "ZKDeviceClock.h"

#include "engine/Log.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// One tick is 100 nanoseconds.
constexpr int64_t TicksPerSecond = 10'000'000;

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromYearOne(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from March so that the leap day falls last. 1 January of year 1 thus
    // becomes year 0, day 306, and 306 - 719468 + 719162 gives 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t fromEpoch = era * 146097 + doe - 719468; // days since 1970-01-01
    return fromEpoch + 719162;                             // 0001-01-01 to 1970-01-01
}

// Takes exactly n digits, with no sign or space. On false, `out` may hold a partial number and
// must not be used.
bool Digits(std::string_view s, size_t pos, size_t n, int& out)
{
    if (pos + n > s.size())
        return false;
    out = 0;
    for (size_t i = pos; i < pos + n; ++i)
    {
        if (s[i] < '0' || s[i] > '9')
            return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// One GET on a thread of its own. A watchdog stops it when the whole
// request has taken longer than its time-out, however the server trickles.
struct WebGet
{
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
    bool cancelled = false;
    // Set as the thread's last step, so a join after it hardly waits. It is atomic because
    // JoinEnded reads it without holding this GET's mutex.
    std::atomic<bool> ended{false};
    std::thread thread;
};

// The GETs started and not yet joined. Nothing here waits on a GET that is
// under way: a finished one is joined when the next starts, and the rest are
// stopped at once when the clock goes.
struct HttpGetter
{
    std::string url;
    std::string caFile;
    ZKPostToMain post;
    std::mutex mutex;
    std::vector<std::shared_ptr<WebGet>> gets;
    ~HttpGetter()
    {
        // All GETs are cancelled before the first join, so they wind down side by side instead of
        // one after another.
        for (const auto& get : gets)
        {
            std::lock_guard lock(get->mutex);
            get->cancelled = true;
            get->wake.notify_all();
        }
        for (const auto& get : gets)
            get->thread.join();
    }
    void JoinEnded()
    {
        std::erase_if(gets,
                      [](const std::shared_ptr<WebGet>& get)
                      {
                          if (!get->ended)
                              return false;
                          // Joined before the entry is erased: destroying a std::thread that is
                          // still joinable ends the program.
                          get->thread.join();
                          return true;
                      });
    }
};

// The body of one GET's thread.
void RunWebGet(WebGet& get, const std::string& url, const std::string& caFile, const ZKPostToMain& post,
               const std::function<void(const ZKUnbiasedTime::WebAnswer&)>& done)
{
    // scheme://host[:port] then the path.
    const size_t hostStart = url.find("://");
    const size_t pathStart = url.find('/', hostStart == std::string::npos ? 0 : hostStart + 3);
    const std::string origin = url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    ZKUnbiasedTime::WebAnswer answer;
    httplib::Client client(origin);
    client.set_connection_timeout(ZKUnbiasedTime::RequestTimeoutSec, 0);
    client.set_read_timeout(ZKUnbiasedTime::RequestTimeoutSec, 0);
    if (!caFile.empty())
        client.set_ca_cert_path(caFile.c_str());
    if (client.is_valid())
    {
        // The blocking request gets an inner thread, which leaves this one free to watch the time
        // and the cancel flag.
        std::thread request(
            [&]
            {
                if (httplib::Result res = client.Get(path.c_str()))
                {
                    const bool fine = res->status >= 200 && res->status < 300;
                    using Outcome = ZKUnbiasedTime::Outcome;
                    answer.outcome = fine ? Outcome::Success : Outcome::HttpError;
                    answer.date = res->get_header_value("Date");
                }
                std::lock_guard lock(get.mutex);
                get.finished = true;
                get.wake.notify_all();
            });
        bool late = false;
        {
            std::unique_lock lock(get.mutex);
            get.wake.wait_for(lock, std::chrono::seconds(ZKUnbiasedTime::RequestTimeoutSec),
                              [&] { return get.finished || get.cancelled; });
            // A cancel also ends the wait with `finished` still false, so it is handled like a
            // time-out.
            late = !get.finished;
        }
        if (late)
            client.stop();
        // The lock is released by now; the request thread needs it to mark itself finished, and a
        // join under it would never return. The join also makes `answer` safe to read.
        request.join();
        // The request may have filled the answer in between the time-out and the stop; a late one
        // is reset so that it does not count.
        if (late)
            answer = {};
    }
    bool cancelled = false;
    {
        std::lock_guard lock(get.mutex);
        cancelled = get.cancelled;
    }
    if (!cancelled)
        post([done, answer] { done(answer); });
    get.ended = true;
}
} // namespace

std::optional<int64_t> ZKUnbiasedTime::ParseHttpDate(std::string_view s)
{
    // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters, fixed places.
    static constexpr const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The length is tested first, which makes the fixed positions after it valid.
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    int weekday = -1;
    for (int i = 0; i < 7; ++i)
        if (s.substr(0, 3) == days[i])
            weekday = i;
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (s.substr(8, 3) == months[i])
            month = i + 1;
    int day, year, hour, minute, second;
    if (weekday < 0 || month == 0 || !Digits(s, 5, 2, day) || !Digits(s, 12, 4, year) ||
        !Digits(s, 17, 2, hour) || !Digits(s, 20, 2, minute) || !Digits(s, 23, 2, second))
        return std::nullopt;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days in the table, so the leap test turns the 29th away in other years: 2000
    // has one, 1900 has not. Second 60 allows for a leap second and gives the same ticks as the
    // start of the next minute.
    if (year < 1 || day < 1 || day > monthDays[month - 1] || (month == 2 && day == 29 && !leap) ||
        hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    // The named weekday must match the date. For 6 Nov 1994 this is 728237, whose remainder by 7
    // is 6, the index of "Sun".
    const int64_t days1 = DaysFromYearOne(year, month, day);
    // 0001-01-01 was a Monday.
    if (days1 % 7 != weekday)
        return std::nullopt;
    return ((days1 * 24 + hour) * 60 + minute) * 60 * TicksPerSecond + int64_t{second} * TicksPerSecond;
}

ZKUnbiasedTime::Fetcher ZKUnbiasedTime::HttpFetcher(const std::string& url, ZKPostToMain post,
                                                    const std::string& caFile)
{
    // Owned by the returned function and shared by its copies; when the last copy goes, the GETs
    // still running are stopped and joined.
    auto getter = std::make_shared<HttpGetter>();
    getter->url = url;
    getter->caFile = caFile;
    getter->post = std::move(post);
    return [getter](std::function<void(const WebAnswer&)> done)
    {
        std::lock_guard lock(getter->mutex);
        getter->JoinEnded();
        auto get = std::make_shared<WebGet>();
        // The thread gets a plain pointer: the list keeps the WebGet until its thread has been
        // joined.
        get->thread =
            std::thread([get_ = get.get(), url = getter->url, ca = getter->caFile, post = getter->post,
                         done = std::move(done)] { RunWebGet(*get_, url, ca, post, done); });
        getter->gets.push_back(std::move(get));
    };
}

ZKUnbiasedTime::ZKUnbiasedTime(const ZKIDeviceClock& clock, Fetcher fetcher)
    : m_clock(clock), m_fetcher(std::move(fetcher))
{
}

ZKUnbiasedTime::~ZKUnbiasedTime()
{
    // Answers still to come hold their own reference to the counter, so they can see the change
    // after this object is gone.
    ++*m_generation;
}

int64_t ZKUnbiasedTime::RealSeconds() const
{
    // Halves to even: 99.5 and 100.5 both give 100.
    return static_cast<int64_t>(std::nearbyint(m_clock.RealtimeSinceStartup()));
}

void ZKUnbiasedTime::SetBase(ZKUnbiasedTimeType type, int64_t utcTicks)
{
    // The base time and the startup reading belong together; changing one alone would make the
    // clock jump.
    m_type = type;
    m_baseTicks = utcTicks;
    m_baseReal = RealSeconds();
}

int64_t ZKUnbiasedTime::UtcTicks() const
{
    // With a base reading of 100 and a reading of 160 now, 60 * 10,000,000 ticks are added to the
    // base.
    return m_baseTicks + (RealSeconds() - m_baseReal) * TicksPerSecond;
}

int64_t ZKUnbiasedTime::LocalSeconds() const
{
    const int64_t ticks = UtcTicks();
    // The offset is asked for at this very time, so it can differ between summer and winter.
    return ticks / TicksPerSecond + m_clock.ZoneOffsetSecondsAt(ticks);
}

void ZKUnbiasedTime::Initialize()
{
    // Gives a usable time at once, marked None until a web answer sets another type.
    SetBase(ZKUnbiasedTimeType::None, m_clock.UtcNowTicks());
    m_retryAt.reset();
    // A check still under way from before is dropped.
    ++*m_generation;
    // A dropped answer returns before it clears this flag; left true, it would keep Update from
    // ever starting a retry.
    m_checking = false;
    StartCheck();
}

void ZKUnbiasedTime::Update()
{
    // A retry time is set only after a connection error or an unreadable date, so after other
    // answers this does nothing.
    if (m_retryAt && !m_checking && m_clock.RealtimeSinceStartup() >= *m_retryAt)
    {
        m_retryAt.reset();
        StartCheck();
    }
}

void ZKUnbiasedTime::StartCheck()
{
    if (!m_fetcher)
        return;
    // Set before the call, so that a fetcher answering at once leaves it false.
    m_checking = true;
    m_fetcher(
        [this, alive = m_generation, generation = *m_generation](const WebAnswer& answer)
        {
            // Compares through the captured counter and touches `this` only when the check is
            // still the current one.
            if (*alive != generation)
                return;
            m_checking = false;
            OnAnswer(answer);
        });
}

void ZKUnbiasedTime::OnAnswer(const WebAnswer& answer)
{
    switch (answer.outcome)
    {
    case Outcome::ConnectionError:
        // The base stays as it was, so time runs on while the retry is pending. The delay is
        // counted on the startup clock, which a change of the wall clock does not move.
        m_retryAt = m_clock.RealtimeSinceStartup() + RetryDelaySec;
        return;
    case Outcome::HttpError:
        // An error page's date is not trusted as a time.
        SetBase(ZKUnbiasedTimeType::UtcLocal, m_clock.UtcNowTicks());
        return;
    case Outcome::Success:
        break;
    }
    if (std::optional<int64_t> ticks = ParseHttpDate(answer.date))
    {
        SetBase(ZKUnbiasedTimeType::UtcServer, *ticks);
        return;
    }
    // The clock stays as it was; a later check may read a better answer.
    engine::Log::Warning("Web time: the Date header is not an HTTP date; tried again in 5 seconds");
    m_retryAt = m_clock.RealtimeSinceStartup() + RetryDelaySec;
}
