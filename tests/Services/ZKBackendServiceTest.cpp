/*
 * Drives the backend service over real loopback connections and checks statuses, bodies, headers
 * and log text. The fixture opens a store, starts the service on a free port and hands out a
 * client; a sign-in yields the account and token that later calls carry. Case tables run in order
 * against one service, so a case may build on what earlier ones wrote. Raw sockets play the
 * clients that drip, idle or send malformed input. Tests that need other limits or a store on disk
 * build their own service. Log text is read after the service has stopped.
 */
#include "ZKBackendService.h"
#include "ZKBackendStore.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace
{
using nlohmann::json;

// Every line the service logs, at every level.
class AllLog final
{
public:
    // Keeps the previous sink for the destructor to put back. The new sink captures this, so the
    // object must stay in place and outlive the threads that log.
    AllLog()
    {
        m_saved = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text)
            {
                // Service threads may log while a test reads the text, so both sides take the
                // lock.
                std::lock_guard lock(m_mutex);
                m_text.append(text).append("\n");
            });
    }
    ~AllLog() { engine::Log::SetSink(m_saved); }
    // Returns a copy made under the lock. It is complete only once the service has stopped.
    std::string Text()
    {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    engine::Log::Sink m_saved;
    std::mutex m_mutex;
    std::string m_text;
};

// What a sign-in hands back: the account goes into paths, the token into the Authorization header.
// Both are empty when the sign-in failed.
struct Player
{
    std::string account;
    std::string token;
};

class BackendServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SQLite keeps this database in memory, so each test starts with an empty store and leaves
        // no file behind.
        auto opened = ZKBackendStore::Open(":memory:");
        ASSERT_TRUE(opened.ok());
        store = std::move(*opened);
        service = std::make_unique<ZKBackendService>(*store);
        // Port 0 lets the system pick a free port, so the client has to use the one Start returns.
        auto port = service->Start(0);
        ASSERT_TRUE(port.ok());
        client = std::make_unique<httplib::Client>("127.0.0.1", *port);
    }
    // Also runs after tests that stopped the service themselves, so Stop has to bear a second
    // call.
    void TearDown() override { service->Stop(); }

    // Failures are reported with EXPECT, because ASSERT cannot be used in a function that returns
    // a value. The early return keeps a missing or refused answer from being parsed.
    Player SignIn(const std::string& credential)
    {
        auto res = client->Post("/v1/signin", json{{"credential", credential}}.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200);
        if (!res || res->status != 200)
            return {};
        const json body = json::parse(res->body);
        return {body["account"], body["token"]};
    }
    static httplib::Headers Bearer(const std::string& token)
    {
        return {{"Authorization", "Bearer " + token}};
    }
    // A copy's first write: it replaces none.
    static httplib::Headers FirstWrite(const std::string& token)
    {
        return {{"Authorization", "Bearer " + token}, {"If-None-Match", "*"}};
    }

    AllLog log; // before the service, so it outlives its threads
    // The service is built on *store, so the store is declared first and destroyed after it.
    std::unique_ptr<ZKBackendStore> store;
    std::unique_ptr<ZKBackendService> service;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(BackendServiceTest, AnAccountReachesOnlyItsOwnRecords)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    const Player b = SignIn("device-credential-bbbbbbbbbbbb");
    ASSERT_NE(a.account, b.account);
    // Written first, so a 403 for the other player cannot come from there being nothing to read.
    auto put = client->Put("/v1/userdb/" + b.account, FirstWrite(b.token), R"({"Level":40})", "application/json");
    ASSERT_TRUE(put);
    ASSERT_EQ(put->status, 204);

    struct Case
    {
        const char* name;
        std::string method, path, token, body;
        int status;
    };
    // The order matters: the first case needs a's copy to be missing, the second writes it and the
    // third reads it. The oversized body is MaxDocumentBytes letters plus 8 characters of JSON
    // around them, so it is just past the limit. "3x" checks that a season has to be a number to
    // its last character.
    const Case cases[] = {
        {"own copy, none yet", "GET", "/v1/userdb/" + a.account, a.token, "", 204},
        {"own copy written", "PUT", "/v1/userdb/" + a.account, a.token, R"({"Level":3})", 204},
        {"own copy read", "GET", "/v1/userdb/" + a.account, a.token, "", 200},
        {"other's copy read", "GET", "/v1/userdb/" + b.account, a.token, "", 403},
        {"other's copy written", "PUT", "/v1/userdb/" + b.account, a.token, R"({"Level":1})", 403},
        {"no token", "GET", "/v1/userdb/" + a.account, "", "", 401},
        {"forged token", "GET", "/v1/userdb/" + a.account, std::string(64, 'f'), "", 401},
        {"not an object", "PUT", "/v1/userdb/" + a.account, a.token, "[1]", 400},
        {"too large", "PUT", "/v1/userdb/" + a.account, a.token,
         "{\"x\":\"" + std::string(ZKBackendStore::MaxDocumentBytes, 'a') + "\"}", 413},
        {"own rank line", "PUT", "/v1/rank/pvp/" + a.account, a.token, R"({"score":120})", 204},
        {"other's rank line", "PUT", "/v1/rank/pvp/" + b.account, a.token, R"({"score":9999})", 403},
        {"unknown board", "PUT", "/v1/rank/weekly/" + a.account, a.token, R"({"score":1})", 400},
        {"own season line", "PUT", "/v1/rank/pvp/" + a.account, a.token, R"({"score":120,"season":3})", 204},
        {"a negative season", "PUT", "/v1/rank/pvp/" + a.account, a.token, R"({"score":1,"season":-1})", 400},
        {"a season that is no number", "PUT", "/v1/rank/pvp/" + a.account, a.token,
         R"({"score":1,"season":"3"})", 400},
        {"a season's lines", "GET", "/v1/rank/pvp/" + a.account + "?season=3", a.token, "", 200},
        {"lines read as another", "GET", "/v1/rank/pvp/" + b.account + "?season=3", a.token, "", 403},
        {"lines without a season", "GET", "/v1/rank/pvp/" + a.account, a.token, "", 400},
        {"lines of season 0", "GET", "/v1/rank/pvp/" + a.account + "?season=0", a.token, "", 400},
        {"lines of a season with more", "GET", "/v1/rank/pvp/" + a.account + "?season=3x", a.token, "", 400},
        {"lines of an unknown board", "GET", "/v1/rank/weekly/" + a.account + "?season=3", a.token, "", 400},
        {"switches", "GET", "/v1/switches", a.token, "", 200},
        {"switches without a session", "GET", "/v1/switches", "", "", 401},
        {"no such route", "GET", "/v1/nothing", a.token, "", 404},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // PUTs go out as first writes, so no refusal here is due to a missing precondition. By the
        // time of "not an object" and "too large" a copy already exists, yet 400 and 413 are
        // expected: the body is judged before the precondition.
        const httplib::Headers headers = c.token.empty() ? httplib::Headers{}
                                         : c.method == "PUT" ? FirstWrite(c.token)
                                                             : Bearer(c.token);
        httplib::Result res = c.method == "GET"
                                  ? client->Get(c.path.c_str(), headers)
                                  : client->Put(c.path.c_str(), headers, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // Refusals have to carry the server's date as well.
        EXPECT_FALSE(res->get_header_value("Date").empty());
    }
    // A status alone does not show that nothing was written, so both copies are read back: b keeps
    // level 40 and a keeps level 3.
    auto bDoc = client->Get(("/v1/userdb/" + b.account).c_str(), Bearer(b.token));
    EXPECT_EQ(bDoc->body, R"({"Level":40})");
    auto aDoc = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    EXPECT_EQ(aDoc->body, R"({"Level":3})");
    auto bAccount = store->Authenticate(b.token);
    // Asks the store directly, since the refused 9999 must not have left b a score. The outer
    // result tells whether the lookup worked, the inner optional whether a score exists.
    EXPECT_FALSE(store->GetRankScore(*bAccount, "pvp")->has_value());
    // The path has to name the caller's own account, yet the answer holds another player's line
    // for that season.
    auto bLines = client->Get(("/v1/rank/pvp/" + b.account + "?season=3").c_str(), Bearer(b.token));
    ASSERT_TRUE(bLines);
    EXPECT_EQ(bLines->body, R"({"lines":[{"id":")" + ZKBackendStore::PublicRankId(a.account) + R"(","score":120}]})")
        << "a's line under its public id";
}

TEST_F(BackendServiceTest, SignOutEndsTheSessionAndBadSignInsAreRefused)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    auto out = client->Post("/v1/signout", Bearer(a.token), "", "text/plain");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->status, 204);
    // The token that was just valid is now unknown, hence 401 and not 403.
    auto after = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    EXPECT_EQ(after->status, 401);
    // Empty, without a credential, of the wrong type, too short and not parsable: all five are the
    // client's error and get 400.
    for (const std::string body : {"", "{}", R"({"credential":5})", R"({"credential":"short"})", "[[["})
    {
        SCOPED_TRACE(body);
        auto res = client->Post("/v1/signin", body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400);
    }
}

TEST_F(BackendServiceTest, NoTokenOrIdReachesTheLog)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    // Sent without a precondition, which the service refuses for account copies. That does not
    // matter here, as the test needs the request in the log, not the write.
    client->Put(("/v1/userdb/" + a.account).c_str(), Bearer(a.token), R"({"Level":3})", "application/json");
    client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    client->Get(("/v1/userdb/" + a.account).c_str(), Bearer("wrong"));
    // Stopped first, so no request is still being logged when the text is read.
    service->Stop();
    const std::string text = log.Text();
    // Without this check an empty log would pass the three searches below.
    EXPECT_NE(text.find("/v1/userdb/"), std::string::npos); // the requests were logged
    EXPECT_EQ(text.find(a.account), std::string::npos);
    EXPECT_EQ(text.find(a.token), std::string::npos);
    EXPECT_EQ(text.find("device-credential"), std::string::npos);
}

// Plain HTTP is spoken only to this machine: an address of 127.0.0.0/8, ::1
// or "localhost"; a name that merely begins like one is another host.
TEST(BackendServiceBind, OnlyThisMachinesAddressesAreLoopback)
{
    struct Case
    {
        const char* host;
        bool loopback;
    };
    // Numeric forms have to be complete: three octets, a trailing dot or an octet of 256 do not
    // count. Brackets around ::1 and mixed case in localhost do, while an empty host does not.
    for (const Case& c : {Case{"127.0.0.1", true}, Case{"127.1.2.3", true}, Case{"127.255.255.254", true},
                          Case{"::1", true}, Case{"[::1]", true}, Case{"localhost", true}, Case{"LocalHost", true},
                          Case{"127.evil.example", false}, Case{"127.0.0.1.nip.io", false},
                          Case{"127.0.0.1.", false}, Case{"127.0.0", false}, Case{"127.0.0.256", false},
                          Case{"128.0.0.1", false}, Case{"10.0.0.1", false}, Case{"::2", false},
                          Case{"localhost.example", false}, Case{"mylocalhost", false}, Case{"", false},
                          Case{"example.com", false}})
        EXPECT_EQ(ZKBackendService::IsLoopback(c.host), c.loopback) << "host: " << c.host;
}

TEST(BackendServiceBind, AnEphemeralPortServesAndStopsAtOnce)
{
    auto store = ZKBackendStore::Open(":memory:");
    ZKBackendService service(**store);
    auto port = service.Start(0);
    ASSERT_TRUE(port.ok());
    EXPECT_GT(*port, 0);
    httplib::Client client("127.0.0.1", *port);
    auto res = client.Get("/v1/switches");
    ASSERT_TRUE(res);
    // A refusal is enough to show that the service is answering, and it needs no sign-in.
    EXPECT_EQ(res->status, 401);
    service.Stop();
    // A result without a response converts to false, so this demands that nothing answers on the
    // port once Stop has returned.
    EXPECT_FALSE(client.Get("/v1/switches"));
}
} // namespace

namespace
{
TEST_F(BackendServiceTest, ACompressedBodyIsRefusedBeforeItIsInflated)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    // {"Level":7}, gzipped: a body whose inflated size the length limit cannot see.
    static const char gz[] = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\xf2\x49\x2d\x4b\xcd\x51\xb2\x32"
                             "\xaf\x05\x00\x88\xa2\xb6\x4b\x0b\x00\x00\x00";
    // The length is given because the data holds zero bytes, where a string built from the bare
    // pointer would end. The -1 drops the literal's closing zero.
    const std::string body(gz, sizeof gz - 1);
    // Without a token the answer is still 415 and not 401, so the encoding is judged before the
    // session.
    for (const bool signedIn : {true, false})
    {
        SCOPED_TRACE(signedIn ? "signed in" : "no token");
        httplib::Headers headers = signedIn ? Bearer(a.token) : httplib::Headers{};
        headers.emplace("Content-Encoding", "gzip");
        auto res = client->Put(("/v1/userdb/" + a.account).c_str(), headers, body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 415);
    }
    // 204 means there is no copy yet, so neither refused body was stored.
    auto doc = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->status, 204);
    // What the game's own client sends still lands.
    auto plain = client->Put(("/v1/userdb/" + a.account).c_str(), FirstWrite(a.token), R"({"Level":7})",
                             "application/json");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 204);
}
} // namespace

namespace
{
// A write names the copy it replaces; only the one held now lets it through.
TEST_F(BackendServiceTest, AWriteBasedOnAnOlderCopyIsRefused)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    const std::string path = "/v1/userdb/" + a.account;
    // An empty precondition leaves the header out altogether, which differs from sending it with
    // an empty value.
    auto put = [&](std::string_view precondition, const std::string& tag, const std::string& body)
    {
        httplib::Headers headers = Bearer(a.token);
        if (!precondition.empty())
            headers.emplace(std::string(precondition), tag);
        return client->Put(path.c_str(), headers, body, "application/json");
    };
    struct Case
    {
        const char* name;
        const char* precondition;
        std::string tag;
        const char* body;
        int status;
        std::string etag; // afterwards: the held copy's version
    };
    // The cases form a chain in which an accepted write raises the version by one. The tag "1" is
    // right in the fourth case and stale in the fifth, because the fourth made version "2". 428
    // answers a precondition that is missing or names no version; 412 answers a well-formed one
    // that does not fit the copy held now.
    const Case cases[] = {
        {"no precondition", "", "", R"({"Level":1})", 428, ""},
        {"the first copy", "If-None-Match", "*", R"({"Level":2})", 204, "\"1\""},
        {"a first copy again", "If-None-Match", "*", R"({"Level":3})", 412, "\"1\""},
        {"over the held copy", "If-Match", "\"1\"", R"({"Level":4})", 204, "\"2\""},
        {"over a copy replaced since", "If-Match", "\"1\"", R"({"Level":5})", 412, "\"2\""},
        {"over a copy not made yet", "If-Match", "\"3\"", R"({"Level":6})", 412, "\"2\""},
        {"a tag that is no version", "If-Match", "\"x\"", R"({"Level":7})", 428, "\"2\""},
        {"a weak or unquoted tag", "If-Match", "2", R"({"Level":8})", 428, "\"2\""},
        {"any copy", "If-Match", "*", R"({"Level":9})", 428, "\"2\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto res = put(c.precondition, c.tag, c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // The answer to an accepted write carries the new version, so a client can base its next
        // write on it without reading first.
        if (c.status == 204)
        {
            EXPECT_EQ(res->get_header_value("ETag"), c.etag);
        }
        // Read after refusals too, since they must leave the version alone. Before the first copy
        // exists the header is absent and reads as an empty string.
        auto got = client->Get(path.c_str(), Bearer(a.token));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->get_header_value("ETag"), c.etag);
    }
    // The body of the last accepted write; levels 5 to 9 left no trace.
    EXPECT_EQ(client->Get(path.c_str(), Bearer(a.token))->body, R"({"Level":4})");
}
} // namespace

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace
{
// A raw connection to the service, for what no well-behaved client does.
class RawConnection
{
public:
    // `from` is the loopback address the connection comes from (127.0.0.x).
    explicit RawConnection(int port, uint32_t from = INADDR_LOOPBACK)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Bound before connecting, so that the service sees the connection come from the chosen
        // address and counts it there. The port stays 0, which lets the system pick one.
        sockaddr_in self{};
        self.sin_family = AF_INET;
        self.sin_addr.s_addr = htonl(from);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&self), sizeof self);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { ::close(m_fd); }
    bool Connected() const { return m_connected; }
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE could
    // end the whole test process. True means that at least part of the text was taken.
    bool Send(const std::string& text) { return ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL) > 0; }
    // What arrives within the wait; stops early when the peer closes.
    std::string Receive(std::chrono::milliseconds wait, bool* closed = nullptr)
    {
        std::string text;
        // The end time is fixed once and the time left is worked out anew each round, so a peer
        // that keeps sending small pieces cannot stretch the wait.
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd p{m_fd, POLLIN, 0};
            // Running out of time returns what has arrived and leaves closed untouched, so callers
            // set it to false beforehand.
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return text;
            char buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            // 0 is an orderly close and a negative value an error such as a reset; both are
            // reported as closed.
            if (n <= 0)
            {
                if (closed)
                    *closed = true;
                return text;
            }
            text.append(buf, static_cast<size_t>(n));
        }
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// Moves on by one character after a hit, so overlapping matches count as well: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Clients that drip their headers, or connect and send nothing, hold no
// worker the others need.
TEST_F(BackendServiceTest, SlowAndIdleClientsDoNotStopTheOthers)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> drips;
    for (int i = 0; i < 16; ++i)
        drips.emplace_back(
            [&]
            {
                RawConnection c(service->Port());
                // The blank line that ends the headers is left out, so this request stays
                // unfinished for as long as the thread drips.
                c.Send("GET /v1/time HTTP/1.1\r\nHost: x\r\n");
                while (!stop)
                {
                    c.Send("X: y\r\n");
                    // Half a second between two headers, slept in slices of 50 ms so that stop is
                    // noticed soon.
                    for (int t = 0; t < 10 && !stop; ++t)
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
    std::vector<std::unique_ptr<RawConnection>> idle;
    // These connections send nothing at all and stay open until the vector is destroyed at the end
    // of the test.
    for (int i = 0; i < 40; ++i)
        idle.push_back(std::make_unique<RawConnection>(service->Port()));
    // Gives the service time to take in the slow connections before the probe is measured against
    // them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Another client: the slow ones' own address is held to its share.
    httplib::Client probe("127.0.0.1", service->Port());
    probe.set_interface("127.0.0.2");
    probe.set_read_timeout(3, 0);
    probe.set_connection_timeout(3, 0);
    for (int i = 0; i < 5; ++i)
    {
        auto res = probe.Get("/v1/time");
        ASSERT_TRUE(res) << "probe " << i << ": " << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 204);
    }
    // The threads loop until this is set, so it has to come before the joins.
    stop = true;
    for (auto& t : drips)
        t.join();
}

// Requests sent back to back on one connection are all answered.
TEST_F(BackendServiceTest, RequestsSentBackToBackAreAllAnswered)
{
    RawConnection c(service->Port());
    ASSERT_TRUE(c.Connected());
    std::string eight;
    // Eight complete requests go out in one send, so the service may read several at once and has
    // to keep the bytes that follow the first request.
    for (int i = 0; i < 8; ++i)
        eight += "GET /v1/time HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(c.Send(eight));
    std::string answers;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Answers can arrive in pieces, so they are gathered until eight status lines are in or three
    // seconds have passed.
    while (Count(answers, "HTTP/1.1 204") < 8 && std::chrono::steady_clock::now() < until)
        answers += c.Receive(std::chrono::milliseconds(200));
    EXPECT_EQ(Count(answers, "HTTP/1.1 204"), 8u) << answers;
}

// A sign-out without a body, as documented, ends the session.
TEST_F(BackendServiceTest, ASignOutWithoutABodyEndsTheSession)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    RawConnection c(service->Port());
    // There is neither a Content-Length nor a body, so the service has to answer at the blank line
    // instead of waiting for more. The raw socket makes sure that exactly these headers are sent.
    ASSERT_TRUE(c.Send("POST /v1/signout HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + a.token + "\r\n\r\n"));
    const std::string answer = c.Receive(std::chrono::seconds(2));
    // rfind from position 0 matches at the very start or not at all, so this tests for a prefix.
    EXPECT_EQ(answer.rfind("HTTP/1.1 204", 0), 0u) << answer;
    auto after = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 401);
}

// Every body is read with a bound on its nesting, the unauthenticated
// sign-in's too; a rank score past what the board's plays reach is refused.
TEST_F(BackendServiceTest, BodiesAreBoundedOnEveryRoute)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    // A parser that calls itself for each level without a bound could exhaust its stack on 100,000
    // open brackets.
    const std::string deep(100'000, '[');
    struct Case
    {
        const char* name;
        std::string path, token, body;
        int status;
    };
    // Accepted and refused cases stand side by side, so a refusal has one cause. The nested
    // sign-in differs from the plain one just by its extra member, and a rating of 1000000 passes
    // where 1000001 fails. The largest score is the top of the signed 64-bit range, which has to
    // be read without wrapping before it can be refused.
    const Case cases[] = {
        {"a sign-in nested past the bound", "/v1/signin", "",
         R"({"credential":"device-credential-cccccccccccc","x":[[[[[[]]]]]]})", 400},
        {"a sign-in of deep brackets", "/v1/signin", "", deep, 400},
        {"a plain sign-in", "/v1/signin", "", R"({"credential":"device-credential-cccccccccccc"})", 200},
        {"a rank line nested past the bound", "/v1/rank/pvp/" + a.account, a.token,
         R"({"score":5,"x":[[[[[[]]]]]]})", 400},
        {"a rank line of deep brackets", "/v1/rank/pvp/" + a.account, a.token, deep, 400},
        {"a PvP rating at the bound", "/v1/rank/pvp/" + a.account, a.token,
         R"({"score":1000000,"season":7})", 204},
        {"a PvP rating past it", "/v1/rank/pvp/" + a.account, a.token, R"({"score":1000001,"season":7})", 400},
        {"the largest score", "/v1/rank/mergematch/" + a.account, a.token,
         R"({"score":9223372036854775807,"season":7})", 400},
        {"a Merge Match score past its bound", "/v1/rank/mergematch/" + a.account, a.token,
         R"({"score":100000001})", 400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty token marks a sign-in, which goes by POST; the others are rank lines. Those
        // need no precondition header, unlike writes to an account's copy.
        httplib::Result res =
            c.token.empty() ? client->Post(c.path.c_str(), c.body, "application/json")
                            : client->Put(c.path.c_str(), Bearer(c.token), c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
    }
    // Read back through another player: the one accepted line of season 7 is there, and the
    // refused 1000001 did not replace its score.
    const Player b = SignIn("device-credential-bbbbbbbbbbbb");
    auto lines = client->Get(("/v1/rank/pvp/" + b.account + "?season=7").c_str(), Bearer(b.token));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->body, R"({"lines":[{"id":")" + ZKBackendStore::PublicRankId(a.account) + R"(","score":1000000}]})");
}

// Refused calls are warned of, without what they carried.
TEST_F(BackendServiceTest, RefusalsAreWarnedOfWithoutTheirSecrets)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    const Player b = SignIn("device-credential-bbbbbbbbbbbb");
    // A valid token on someone else's record gives 403; the next call uses a token that belongs to
    // nobody and gives 401.
    client->Get(("/v1/userdb/" + b.account).c_str(), Bearer(a.token));
    client->Get(("/v1/userdb/" + a.account).c_str(), Bearer("forged-token-0123456789"));
    service->Stop();
    const std::string text = log.Text();
    // The logged path ends before the account id, so the line tells which route refused and why
    // but not whose record was asked for.
    EXPECT_NE(text.find("refused GET /v1/userdb/ 403"), std::string::npos) << text;
    EXPECT_NE(text.find("refused GET /v1/userdb/ 401"), std::string::npos) << text;
    // The refused calls carried a's token, b's account and the forged token, and the sign-ins
    // carried the credentials, so any of them could have ended up in a log line.
    for (const std::string& secret : {a.token, b.account, std::string("forged-token"), std::string("device-credential")})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

// A player can end every session and retire every device credential of
// the account: only the new credential signs in to it afterwards.
TEST_F(BackendServiceTest, SignOutEverywhereEndsEverySessionAndRetiresTheCredentials)
{
    // Today a second device signs in with a copy of the first one's credential.
    const std::string phone = "device-credential-phone-000";
    // One credential, two sign-ins: both sessions belong to the same account, and both tokens are
    // checked below.
    const Player first = SignIn(phone);
    const Player second = SignIn(phone);
    const std::string fresh = "device-credential-fresh-0001";
    auto out = client->Post("/v1/signout/everywhere", Bearer(first.token), json{{"credential", fresh}}.dump(),
                            "application/json");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->status, 204);
    // The second token took no part in the sign-out and has to end as well.
    for (const std::string& token : {first.token, second.token})
        EXPECT_EQ(client->Get(("/v1/userdb/" + first.account).c_str(), Bearer(token))->status, 401);
    // The account itself survives: the new credential leads to it, with the same id as before.
    EXPECT_EQ(SignIn(fresh).account, first.account);
    EXPECT_NE(SignIn(phone).account, first.account) << "the leaked credential opens a new, empty account";

    const Player other = SignIn("device-credential-other-0001");
    // Offers a credential that already belongs to the first account. Besides the 400, that
    // credential must still open the first account afterwards.
    auto taken = client->Post("/v1/signout/everywhere", Bearer(other.token), json{{"credential", fresh}}.dump(),
                              "application/json");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 400) << "another account's credential is not taken over";
    EXPECT_EQ(SignIn(fresh).account, first.account);
}

// A store that fails is not the client's fault, and its words stay in the log.
TEST(BackendServiceStore, AFailedStoreIsAServiceErrorWithoutItsText)
{
    // A file and not ":memory:", because a second connection has to reach the same database. The
    // process id keeps test runs at the same time apart.
    const auto path = std::filesystem::temp_directory_path() /
                      ("zk-service-fail-" + std::to_string(::getpid()) + ".sqlite");
    // SQLite's write-ahead log keeps -wal and -shm files next to the database, so leftovers of all
    // three are cleared.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
    {
        // The inner scope destroys the service and closes the store before the files are removed
        // below.
        auto store = ZKBackendStore::Open(path.string());
        ASSERT_TRUE(store.ok());
        ZKBackendService service(**store);
        const int port = service.Start(0).value();
        httplib::Client client("127.0.0.1", port);
        auto signedIn = client.Post("/v1/signin", R"({"credential":"device-credential-aaaaaaaaaaaa"})",
                                    "application/json");
        ASSERT_TRUE(signedIn && signedIn->status == 200);
        const json body = json::parse(signedIn->body);
        // The rank table goes missing behind the service's back.
        sqlite3* db = nullptr;
        // A connection of its own drops the table after the sign-in, so the session still holds
        // and it is the rank write that fails.
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE rank_lines", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        auto res = client.Put(("/v1/rank/pvp/" + body["account"].get<std::string>()).c_str(),
                              {{"Authorization", "Bearer " + body["token"].get<std::string>()}},
                              R"({"score":5,"season":2})", "application/json");
        ASSERT_TRUE(res);
        // 503 puts the failure on the service's side; a 4xx would tell the client to change its
        // request.
        EXPECT_EQ(res->status, 503);
        // These are SQLite's words for a missing table; finding them would mean that the error
        // text had been passed on.
        EXPECT_EQ(res->body.find("no such table"), std::string::npos) << res->body;
        service.Stop();
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
}
} // namespace

namespace
{
// Sign-ins are unauthenticated: one credential, or one address, cannot make
// them without end.
TEST_F(BackendServiceTest, SignInsAreLimitedPerCredentialAndPerAddress)
{
    // The fixture gives its service no options, so the loops below take their bursts from
    // default-built ones and follow a change to the defaults.
    const ZKBackendServiceOptions limits;
    auto signIn = [&](const std::string& credential)
    {
        auto res = client->Post("/v1/signin", json{{"credential", credential}}.dump(), "application/json");
        // 0 marks a call without any answer, so a lost connection is not taken for a status.
        return res ? res->status : 0;
    };
    int refused = 0;
    // Five more than the burst: the burst is used up first, then exactly the last 5 get 429. The
    // comparison adds 1 for each refusal.
    for (int i = 0; i < limits.SignInBurstPerCredential + 5; ++i)
        refused += signIn("device-credential-same-0001") == 429;
    EXPECT_EQ(refused, 5);
    EXPECT_EQ(signIn("device-credential-other-0001"), 200) << "another credential is not held back";

    refused = 0;
    // A new credential on each turn, so the limit per credential cannot be what refuses. The
    // sign-ins above came from the same address and have used part of its burst already, which is
    // why some of these must fail although the loop is no longer than the burst.
    for (int i = 0; i < limits.SignInBurstPerAddress; ++i)
        refused += signIn("device-credential-fresh-" + std::to_string(1000 + i)) == 429;
    EXPECT_GE(refused, 20) << "one address makes accounts at a bounded pace";
    auto res = client->Post("/v1/signin", json{{"credential", "device-credential-last-0001"}}.dump(),
                            "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429);
    // Retry-After is the HTTP header that tells a client how long to wait before it tries again.
    EXPECT_FALSE(res->get_header_value("Retry-After").empty());
}
} // namespace

namespace
{
// Past the cap of open connections one more is closed at once, and said so.
TEST(BackendServiceLimits, AConnectionPastTheCapIsClosedUnread)
{
    // Declared before the service, so the sink is still in place while the service shuts down.
    AllLog log;
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKBackendServiceOptions options;
    options.Limits.Workers = 2;
    // The four held connections fill the cap exactly, which makes the fifth the first one past it.
    options.Limits.MaxConnections = 4;
    ZKBackendService service(*store, options);
    const int port = service.Start(0).value();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(std::make_unique<RawConnection>(port));
    // Connecting succeeds before the service has accepted, so the pause lets the four be counted
    // before the fifth arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection extra(port);
    bool closed = false;
    // Nothing was sent on this connection, and a mere timeout leaves closed false, so true means
    // that the service ended it unasked.
    extra.Receive(std::chrono::seconds(2), &closed);
    EXPECT_TRUE(closed);
    // Closes the four sockets; the pause after it gives the service time to notice and free their
    // places.
    held.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/v1/time");
    ASSERT_TRUE(res) << "served again once they are gone";
    EXPECT_EQ(res->status, 204);
    service.Stop();
    // The number in the message is a running count, and one connection was turned away in this
    // test.
    EXPECT_NE(log.Text().find("closed unread (1 so far)"), std::string::npos) << log.Text();
}

// A request whose headers miss their deadline, or that cannot be read, is
// answered once and its connection closed: what it drips afterwards is never
// taken for further requests.
TEST(BackendServiceLimits, ARequestPastItsDeadlineOrMalformedClosesItsConnection)
{
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKBackendServiceOptions options;
    // Short enough to pass within the loop below, whose 8 rounds of 150 ms last up to 1.2 s. The
    // drips come less than 300 ms apart, so a deadline that started again with each header would
    // not be reached there.
    options.Limits.HeaderDeadline = std::chrono::milliseconds(300);
    ZKBackendService service(*store, options);
    const int port = service.Start(0).value();
    struct Case
    {
        const char* name;
        std::string first;
    };
    for (const Case& c : {Case{"headers dripped past the deadline", "GET /v1/time HTTP/1.1\r\nHost: x\r\n"},
                          Case{"a request line that is not one", "NOT A REQUEST LINE\r\n\r\n"}})
    {
        SCOPED_TRACE(c.name);
        RawConnection slow(port);
        ASSERT_TRUE(slow.Send(c.first));
        std::string answers;
        bool closed = false;
        for (int i = 0; i < 8 && !closed; ++i)
        {
            // The result is ignored, since the peer may already have closed the connection when
            // this is sent.
            slow.Send("X: y\r\n");
            answers += slow.Receive(std::chrono::milliseconds(150), &closed);
        }
        // Allows one more second for the close to arrive when the loop did not see it.
        if (!closed)
            answers += slow.Receive(std::chrono::seconds(1), &closed);
        EXPECT_TRUE(closed) << answers;
        EXPECT_EQ(Count(answers, "HTTP/1.1 "), 1u) << answers;
        EXPECT_NE(answers.find("Connection: close"), std::string::npos) << answers;
        // An answer that announces the close must not offer to keep the connection open as well.
        EXPECT_EQ(answers.find("Keep-Alive"), std::string::npos) << answers;
    }
    service.Stop();
}

// More slow clients than workers from one address hold only their share of
// the workers: a plain call from elsewhere is answered at once.
TEST(BackendServiceLimits, SlowClientsOfOneAddressLeaveWorkersForTheOthers)
{
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKBackendServiceOptions options;
    options.Limits.Workers = 8;
    options.Limits.MaxConnectionsPerAddress = 3;
    ZKBackendService service(*store, options);
    const int port = service.Start(0).value();
    std::vector<std::unique_ptr<RawConnection>> slow;
    // 3 * 8 = 24 slow connections: three times the workers, and eight times the share of 3 that
    // one address may hold.
    for (int i = 0; i < 3 * options.Limits.Workers; ++i)
    {
        slow.push_back(std::make_unique<RawConnection>(port));
        // The headers are complete and promise 100 bytes, of which one is sent, so whoever reads
        // the body is left waiting.
        slow.back()->Send("POST /v1/signin HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const uint32_t from : {0x7f000002u, 0x7f000003u})
    {
        RawConnection plain(port, from);
        ASSERT_TRUE(plain.Connected());
        const auto sent = std::chrono::steady_clock::now();
        // "Connection: close" makes the service end the connection after its answer, which lets
        // Receive return at once. On a connection kept open it would wait its full 1.5 s and break
        // the limit of one second below.
        ASSERT_TRUE(plain.Send("GET /v1/time HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
        const std::string answer = plain.Receive(std::chrono::milliseconds(1500));
        const auto took = std::chrono::steady_clock::now() - sent;
        EXPECT_EQ(answer.rfind("HTTP/1.1 204", 0), 0u) << answer;
        EXPECT_LT(took, std::chrono::seconds(1));
    }
    service.Stop();
}
} // namespace
