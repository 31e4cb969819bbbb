/*
 * Tests a clock that takes its time from the Date header of a web answer and then advances it by
 * the device's real time. The web tests run a loopback server beside a manual device clock, so the
 * test decides how much time passes. Answers go through a main-thread queue, and a check ends only
 * when the test drains it. The other tests cover the long-absence check with canned answers, the
 * reachability override, and a listener that never replies.
 */
#include "ZKUnbiasedTime.h"
#include "ZKDeviceClock.h"
#include "ZKLongTimeNoSeeChecker.h"
#include "ZKNetReachability.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace
{
// A tick is 100 nanoseconds, counted from the start of year 1; 62'135'596'800 is the number of
// seconds from there to 1970.
constexpr int64_t TicksPerSecond = 10'000'000;
// Lies decades before the 1'800'000'000 the fixture gives the device clock, so a reading shows
// which of the two it came from.
const char* const kServerDate = "Sun, 06 Nov 1994 08:49:37 GMT";

TEST(UnbiasedTime, ReadsOnlyTheFixedHttpDate)
{
    const auto parsed = ZKUnbiasedTime::ParseHttpDate(kServerDate);
    ASSERT_TRUE(parsed.has_value());
    // 1994-11-06 08:49:37 UTC: 784111777 unix seconds.
    EXPECT_EQ(*parsed, (784'111'777 + 62'135'596'800) * TicksPerSecond);
    struct Case
    {
        const char* text;
        bool ok;
    };
    // The refused texts include another zone name, a one-digit day, the two older HTTP date forms,
    // hour 24 and an unknown month. 29 February 2023 would roll over to 1 March, which was a
    // Wednesday, so its weekday alone would not give it away.
    for (const Case c :
         {Case{"Thu, 01 Jan 1970 00:00:00 GMT", true}, Case{"Thu, 29 Feb 2024 12:00:00 GMT", true},
          Case{"Mon, 06 Nov 1994 08:49:37 GMT", false}, // wrong weekday
          Case{"Sun, 06 Nov 1994 08:49:37 UTC", false}, Case{"Sun, 6 Nov 1994 08:49:37 GMT", false},
          Case{"Sunday, 06-Nov-94 08:49:37 GMT", false}, Case{"Sun Nov  6 08:49:37 1994", false},
          Case{"Wed, 29 Feb 2023 12:00:00 GMT", false}, Case{"Sun, 06 Nov 1994 24:00:00 GMT", false},
          Case{"Sun, 06 Abc 1994 08:49:37 GMT", false}, Case{"", false}})
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZKUnbiasedTime::ParseHttpDate(c.text).has_value(), c.ok);
    }
}

// A loopback web server: "/ok" answers with a date, "/fail" with HTTP 500,
// "/bad" with a date that is not one.
class WebTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res)
                   { res.set_header("Date", kServerDate), res.set_content("hello", "text/plain"); });
        // The error page carries a good date on purpose: the status must decide, not whether the
        // header can be read.
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res)
                   { res.status = 500, res.set_header("Date", kServerDate); });
        server.Get("/bad", [](const httplib::Request&, httplib::Response& res)
                   { res.set_header("Date", "yesterday"), res.set_content("hello", "text/plain"); });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Ensures that the server loop is up before a test sends a request or stops the server.
        while (!server.is_running())
            std::this_thread::yield();
        clock.SetUnixSeconds(1'800'000'000);
        clock.SetRealtime(10.0);
    }
    void TearDown() override
    {
        // listen_after_bind returns only once the server is stopped, so the join has to come
        // second.
        server.stop();
        thread.join();
    }
    // The result reads the fixture's clock and its fetcher posts to the fixture's queue, so it
    // must not outlive the test.
    std::unique_ptr<ZKUnbiasedTime> Make(const std::string& url)
    {
        return std::make_unique<ZKUnbiasedTime>(clock, ZKUnbiasedTime::HttpFetcher(url, queue.Poster()));
    }
    void Finish(ZKUnbiasedTime& time)
    {
        ASSERT_TRUE(queue.RunUntil([&] { return !time.IsChecking(); }));
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    ZKTestMainQueue queue;
    ZKManualDeviceClock clock;
};

TEST_F(WebTimeTest, ServerDateThenRealTimeOnly)
{
    auto time = Make(Url("/ok"));
    time->Initialize();
    // Certain however fast the server replies, because the answer waits in the queue until Finish
    // drains it.
    EXPECT_FALSE(time->IsAvailable());
    EXPECT_EQ(time->UtcTicks(), clock.UtcNowTicks()); // the device base meanwhile
    Finish(*time);
    ASSERT_EQ(time->Type(), ZKUnbiasedTimeType::UtcServer);
    const int64_t base = *ZKUnbiasedTime::ParseHttpDate(kServerDate);
    EXPECT_EQ(time->UtcTicks(), base);
    // The device clock moved a day: nothing changes.
    clock.SetUnixSeconds(1'800'086'400);
    EXPECT_EQ(time->UtcTicks(), base);
    // Real time rounds halves to even, so the clock steps in whole seconds.
    clock.SetRealtime(10.0 + 89.5);
    // 89.5 goes to the even 90, and 90.5 goes to 90 as well, so a further second of real time
    // leaves the reading as it was.
    EXPECT_EQ(time->UtcSeconds(), base / TicksPerSecond + 90);
    clock.SetRealtime(10.0 + 90.5);
    EXPECT_EQ(time->UtcSeconds(), base / TicksPerSecond + 90);
}

// An error page ends the check for good with the device's time, which counts as available. An
// unreadable date or a refused connection leaves the type at None.
TEST_F(WebTimeTest, AnErrorPageFallsBackToTheDeviceClock)
{
    auto time = Make(Url("/fail"));
    time->Initialize();
    Finish(*time);
    EXPECT_EQ(time->Type(), ZKUnbiasedTimeType::UtcLocal);
    EXPECT_EQ(time->UtcTicks(), clock.UtcNowTicks());
    EXPECT_TRUE(time->IsAvailable());
}

TEST_F(WebTimeTest, AnUnreadableDateLeavesTheClockAndIsTriedAgain)
{
    auto time = Make(Url("/bad"));
    time->Initialize();
    Finish(*time);
    EXPECT_EQ(time->Type(), ZKUnbiasedTimeType::None);
    EXPECT_FALSE(time->IsAvailable());
    clock.SetRealtime(15.0);
    time->Update();
    EXPECT_TRUE(time->IsChecking());
    Finish(*time);
}

TEST_F(WebTimeTest, RefusedRetriesEveryFiveSeconds)
{
    // With the server gone and its port closed, the connection is refused instead of timing out.
    server.stop();
    thread.join();
    // TearDown joins this thread, and joining one that is not joinable throws, so an empty thread
    // takes its place.
    thread = std::thread([] {});
    auto time = Make(Url("/ok"));
    time->Initialize();
    Finish(*time);
    EXPECT_EQ(time->Type(), ZKUnbiasedTimeType::None);
    // The first check ran at 10.0: 4.9 seconds later nothing starts, at 5.0 the retry does.
    clock.SetRealtime(14.9);
    time->Update();
    EXPECT_FALSE(time->IsChecking());
    clock.SetRealtime(15.0);
    time->Update();
    EXPECT_TRUE(time->IsChecking());
    Finish(*time);
    EXPECT_EQ(time->Type(), ZKUnbiasedTimeType::None);
    // A server that comes back is read on the next try.
    httplib::Server again;
    again.Get("/ok", [](const httplib::Request&, httplib::Response& res)
              { res.set_header("Date", kServerDate), res.set_content("hello", "text/plain"); });
    // The fetcher's URL is fixed, so the new server has to take the same port.
    ASSERT_TRUE(again.bind_to_port("127.0.0.1", port));
    std::thread serving([&] { again.listen_after_bind(); });
    while (!again.is_running())
        std::this_thread::yield();
    // Five seconds after the retry at 15.0, so the next one is due.
    clock.SetRealtime(20.0);
    time->Update();
    Finish(*time);
    EXPECT_EQ(time->Type(), ZKUnbiasedTimeType::UtcServer);
    again.stop();
    serving.join();
}

// The web time as a test sets it, without a server.
ZKUnbiasedTime::Fetcher Answering(ZKTestMainQueue& queue, ZKUnbiasedTime::Outcome outcome, std::string date)
{
    // Posts the answer instead of calling done directly, so it arrives on a later drain as a real
    // fetch would. Everything is captured by value, because the work outlives this call.
    return [post = queue.Poster(), outcome, date](std::function<void(const ZKUnbiasedTime::WebAnswer&)> done)
    {
        post([=] { done({outcome, date}); });
    };
}

// State 2 needs web time and at least a week on both the stored time and the last login. One
// second less on either gives 1, as does a check that had only the device clock; a first launch
// stays at 0.
TEST(LongTimeNoSee, BothSignsMustAgree)
{
    constexpr int64_t week = ZKLongTimeNoSeeChecker::AbsenceSec;
    struct Case
    {
        const char* name;
        ZKUnbiasedTime::Outcome outcome;
        int64_t storedAgo; // 0: nothing stored
        int64_t lastLoginAgo;
        int state;
    };
    const Case cases[] = {
        {"both a week", ZKUnbiasedTime::Outcome::Success, week, week, 2},
        {"web a second short", ZKUnbiasedTime::Outcome::Success, week - 1, week, 1},
        {"device short", ZKUnbiasedTime::Outcome::Success, week, week - 1, 1},
        {"first launch", ZKUnbiasedTime::Outcome::Success, 0, -1, 0},
        {"device clock only", ZKUnbiasedTime::Outcome::HttpError, week, week, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKTestMainQueue queue;
        ZKManualDeviceClock clock;
        // Web and device time agree, so only the two ages in the table tell the cases apart.
        clock.SetUnixSeconds(784'111'777); // the server's instant
        ZKUnbiasedTime time(clock, Answering(queue, c.outcome, kServerDate));
        time.Initialize();
        ASSERT_TRUE(queue.RunUntil([&] { return !time.IsChecking(); }));
        const int64_t nowLocal = time.LocalSeconds();
        int64_t stored = c.storedAgo ? nowLocal - c.storedAgo : 0;
        ZKLongTimeNoSeeChecker checker(time, clock, {[&] { return stored; }, [&](int64_t v) { stored = v; }});
        const int64_t deviceNow = clock.UtcNowTicks() / TicksPerSecond;
        // A negative age stands for no earlier login and is passed as 0.
        checker.SetLastLoginTime(c.lastLoginAgo < 0 ? 0 : deviceNow - c.lastLoginAgo);
        checker.SetLastLoginTime(deviceNow - 10 * week); // only the first call counts
        // With web time, stored ends up as the present, and a fresh comparison against that would
        // find no absence. The second Update must therefore leave the state alone.
        checker.Update();
        checker.Update();
        EXPECT_EQ(checker.State(), c.state);
        EXPECT_EQ(checker.GetIsLongTimeNoSee(), c.state == 2);
        if (c.outcome == ZKUnbiasedTime::Outcome::Success)
        {
            EXPECT_EQ(stored, nowLocal);
        }
        checker.ResetLongTimeNoSee();
        EXPECT_FALSE(checker.GetIsLongTimeNoSee());
    }
}

TEST(NetReachability, TheOverrideStandsInForTheSystem)
{
    ZKNetReachability::SetOverride([] { return false; });
    EXPECT_FALSE(ZKNetReachability::IsInternetReachable());
    ZKNetReachability::SetOverride([] { return true; });
    EXPECT_TRUE(ZKNetReachability::IsInternetReachable());
    // An empty function removes the override, which is static and would otherwise carry over into
    // later tests.
    ZKNetReachability::SetOverride({});
    EXPECT_EQ(ZKNetReachability::IsInternetReachable(), ZKNetReachability::SystemReachable());
}
} // namespace

namespace
{
// A web server that takes connections and never answers.
class SilentListener
{
public:
    SilentListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The address asks for port 0, so the system picks a free one and getsockname reads it
        // back. If a call fails, port stays 0, which the test checks for.
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0 && ::listen(m_fd, 8) == 0)
            port = ntohs(addr.sin_port);
    }
    ~SilentListener()
    {
        for (const int fd : m_accepted)
            ::close(fd);
        ::close(m_fd);
    }
    // Waits for the next connection.
    int Accept()
    {
        // Blocks until a client connects. The descriptor stays open until the destructor, so a
        // close seen on it is the client's.
        const int fd = ::accept(m_fd, nullptr, nullptr);
        m_accepted.push_back(fd);
        return fd;
    }
    // Whether the client has closed the connection (what it sent is skipped).
    static bool ClosedByClient(int fd)
    {
        char buf[512];
        for (;;)
        {
            // Never waits: 0 means the client has closed, and a negative result covers the case of
            // an open connection with nothing to read.
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0)
                return true;
            if (n < 0)
                return false;
        }
    }
    int port = 0;

private:
    int m_fd = -1;
    std::vector<int> m_accepted;
};

TEST(WebTimeCheck, ANewCheckDoesNotWaitOnTheOneUnderWay)
{
    SilentListener listener;
    ASSERT_GT(listener.port, 0);
    ZKTestMainQueue queue;
    ZKManualDeviceClock clock;
    clock.SetUnixSeconds(1'800'000'000);
    clock.SetRealtime(10.0);
    auto time = std::make_unique<ZKUnbiasedTime>(
        clock, ZKUnbiasedTime::HttpFetcher("http://127.0.0.1:" + std::to_string(listener.port) + "/",
                                           queue.Poster()));
    time->Initialize();
    // Once this returns, the first GET is known to be under way when the second check starts.
    const int first = listener.Accept();
    // The scene's start checks again on the main thread; it must not wait for
    // the first GET to end (it would only end by timing out).
    time->Initialize();
    EXPECT_FALSE(SilentListener::ClosedByClient(first));
    EXPECT_TRUE(time->IsChecking());
    // Nor does the clock's end wait on the GETs under way.
    time.reset();
    // Looked at without waiting, so the connection has to be closed by the time reset returns.
    EXPECT_TRUE(SilentListener::ClosedByClient(first));
}
} // namespace
