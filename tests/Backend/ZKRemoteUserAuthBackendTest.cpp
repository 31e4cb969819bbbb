/*
 * Checks how the remote backends turn unusual server behaviour into results for the game. Two
 * tests talk HTTP to a small stub server on loopback whose answers the test chooses; the third
 * wraps the in-process store transport so that sessions can be ended between calls. Answers arrive
 * through the main queue, so each test starts a call, runs the queue until its callback has set a
 * flag, and only then checks the outcome.
 */
#include "ZKHttpUserAuthBackend.h"
#include "ZKStoreTransport.h"
#include "ZKTestMainQueue.h"
#include "ZKUserAuthServerRecords.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace
{
// A server that is not zk-backend: it signs anybody in (with the answer it
// was given) and answers every copy with 200 and the body it was given.
class OkStub
{
public:
    // The default sign-in answer is one the backend accepts, so a test about copies need only give
    // the body.
    explicit OkStub(std::string body, std::string signIn = R"({"account":"ab12","token":"tok"})")
        : m_body(std::move(body)), m_signIn(std::move(signIn))
    {
        // Handlers run on the server's threads; they read the two strings without a lock because
        // nothing writes them after construction.
        m_server.Post("/v1/signin", [this](const httplib::Request&, httplib::Response& res)
                      { res.set_content(m_signIn, "application/json"); });
        m_server.Get(R"(/v1/userdb/.*)",
                     [this](const httplib::Request&, httplib::Response& res)
                     {
                         res.set_header("ETag", "\"1\"");
                         res.set_content(m_body, "application/json");
                     });
        // Binding comes before the thread starts, so the system's choice of free port is known by
        // the time the constructor returns.
        port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Without this wait, a stub destroyed at once could call stop before the server runs, and
        // join could then wait for a loop that nobody ends.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~OkStub()
    {
        // Stopping makes listen_after_bind return, which lets the join finish; a thread still
        // joinable at its destruction would end the process.
        m_server.stop();
        m_thread.join();
    }
    int port = 0;

private:
    std::string m_body;
    std::string m_signIn;
    httplib::Server m_server;
    std::thread m_thread;
};

TEST(HttpBackendDownload, AnEmptyOrOversizedCopyIsAFailedDownload)
{
    struct Case
    {
        const char* name;
        std::string body;
        bool ok;
    };
    // The last body is 1024 bytes over the limit and the middle one is empty. Both come with
    // status 200, so the status alone can't decide the result.
    const Case cases[] = {
        {"a copy", R"({"Level":3})", true},
        {"an empty 200", "", false},
        {"past the record limit", std::string(ZKUserAuthServerRecords::MaxTextBytes + 1024, ' '), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OkStub stub(c.body);
        ZKTestMainQueue queue;
        ZKHttpUserAuthBackend backend("127.0.0.1", stub.port, "device-credential-aaaaaaaa", queue.Poster());
        backend.Initialize();
        backend.SignIn([](bool, const std::string&) {});
        ASSERT_TRUE(queue.RunUntil([&] { return backend.IsSignedIn(); }));
        bool got = false, ok = false;
        std::string text;
        backend.DownloadUserData(
            [&](bool o, const std::string& t)
            {
                got = true;
                ok = o;
                text = t;
            });
        ASSERT_TRUE(queue.RunUntil([&] { return got; }));
        EXPECT_EQ(ok, c.ok);
        // A failed download hands over empty text, never part of the body that was refused.
        EXPECT_EQ(text, c.ok ? c.body : std::string());
        backend.Release();
    }
}
} // namespace

namespace
{
// The store in the process; the test can end a session behind the backend's back.
class SessionEndingTransport final : public ZKBackendTransport
{
public:
    explicit SessionEndingTransport(std::unique_ptr<ZKBackendStore> store) : m_inner(std::move(store)) {}
    engine::Result<ZKBackendSession> SignIn(const std::string& c) override
    {
        auto s = m_inner.SignIn(c);
        if (s)
        {
            // The lock covers only the token list, which the test reads from its own thread while
            // sign-ins may come from another.
            std::lock_guard lock(m_mutex);
            m_tokens.push_back(s->Token);
        }
        return s;
    }
    engine::Status SignOut(const ZKBackendSession& s) override { return m_inner.SignOut(s); }
    engine::Status SignOutEverywhere(const ZKBackendSession& s, const std::string& c) override
    {
        return m_inner.SignOutEverywhere(s, c);
    }
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& s) override
    {
        return m_inner.GetDocument(s);
    }
    engine::Result<int64_t> PutDocument(const ZKBackendSession& s, const std::string& t, int64_t replaces) override
    {
        return m_inner.PutDocument(s, t, replaces);
    }
    engine::Result<ZKRemoteSwitchValues> GetSwitches(const ZKBackendSession& s) override
    {
        return m_inner.GetSwitches(s);
    }
    engine::Status WriteRankScore(const ZKBackendSession& s, const std::string& b, int64_t v, int32_t season,
                                  const ZKBackendRankLook& look) override
    {
        return m_inner.WriteRankScore(s, b, v, season, look);
    }
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& s, const std::string& b,
                                                                 int32_t season) override
    {
        return m_inner.ReadRankLines(s, b, season);
    }
    // As if every session had run out.
    void EndSessions()
    {
        std::lock_guard lock(m_mutex);
        // Tokens are never dropped from the list, so from the second call on, sessions already
        // ended are signed out again, and the store must answer that with ok too.
        for (const std::string& token : m_tokens)
            ASSERT_TRUE(m_inner.SignOut(ZKBackendSession{"", token}).ok());
    }
    size_t SignIns()
    {
        std::lock_guard lock(m_mutex);
        // Counts successful sign-ins only, since a refused one leaves no token.
        return m_tokens.size();
    }

private:
    ZKStoreTransport m_inner;
    std::mutex m_mutex;
    std::vector<std::string> m_tokens;
};

TEST(RemoteBackendSession, ARefusedSessionSignsInAgainAndTheCallGoesThrough)
{
    ZKTestMainQueue queue;
    auto transport = std::make_unique<SessionEndingTransport>(std::move(ZKBackendStore::Open(":memory:").value()));
    // Taken before the move: the backend then owns the transport, and this reference stays good
    // for as long as the backend lives.
    SessionEndingTransport& t = *transport;
    ZKRemoteUserAuthBackend backend(std::move(transport), "device-credential-aaaaaaaa", queue.Poster());
    backend.Initialize();
    backend.SignIn([](bool, const std::string&) {});
    ASSERT_TRUE(queue.RunUntil([&] { return backend.IsSignedIn(); }));
    const std::string account = backend.GetAuthID();
    for (const char* text : {R"({"Level":3})", R"({"Level":4})"})
    {
        SCOPED_TRACE(text);
        // Ended before the upload and again before the download, so each of the two calls meets a
        // refused session by itself.
        t.EndSessions();
        // Starts at -1 for no answer yet; the callback makes it 0 or 1, so the wait ends on
        // failure as well as on success.
        int uploaded = -1;
        backend.UploadUserData(text, [&](bool ok) { uploaded = ok; });
        ASSERT_TRUE(queue.RunUntil([&] { return uploaded >= 0; }));
        EXPECT_EQ(uploaded, 1);
        // Signing in again with the same credential must lead back to the same account, or the
        // copy would land elsewhere.
        EXPECT_EQ(backend.GetAuthID(), account);
        t.EndSessions();
        bool got = false, ok = false;
        std::string read;
        backend.DownloadUserData(
            [&](bool o, const std::string& r)
            {
                got = true;
                ok = o;
                read = r;
            });
        ASSERT_TRUE(queue.RunUntil([&] { return got; }));
        EXPECT_TRUE(ok);
        EXPECT_EQ(read, text);
    }
    // One sign-in at the start and one for each call after an ended session: 1 + 2 texts * 2 calls
    // = 5. A higher count would mean a call signed in more than once.
    EXPECT_EQ(t.SignIns(), 5u);
    backend.Release();
}
} // namespace

namespace
{
// What a configured server answers is outside input: the game holds no
// more of it than an answer may be, and reads no deeper than it nests.
TEST(HttpBackendAnswers, AnOversizedOrDeepAnswerIsAFailure)
{
    // Left without its closing brace, so that each case can add a field and then close the object.
    const std::string fine = R"({"account":"ab12","token":"tok")";
    struct Case
    {
        const char* name;
        std::string answer;
        bool ok;
    };
    // The padding alone is as long as the bound, so the fields around it push the answer over. The
    // nested case is only a little over 2000 bytes but 1000 arrays deep. All three are well-formed
    // JSON with a usable account and token, so a refusal comes from size or depth.
    const Case cases[] = {
        {"a plain answer", fine + "}", true},
        {"padded past the bound", fine + R"(,"pad":")" + std::string(ZKHttpUserAuthBackend::MaxAnswerBytes, 'x') + "\"}",
         false},
        {"nested deeply", fine + R"(,"x":)" + std::string(1000, '[') + std::string(1000, ']') + "}", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The copy is never asked for here; only the sign-in answer matters.
        OkStub stub(R"({"Level":3})", c.answer);
        ZKTestMainQueue queue;
        ZKHttpUserAuthBackend backend("127.0.0.1", stub.port, "device-credential-aaaaaaaa", queue.Poster());
        backend.Initialize();
        // Empty until the callback runs, which tells a refused sign-in from one still under way.
        std::optional<bool> signedIn;
        backend.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
        ASSERT_TRUE(queue.RunUntil([&] { return signedIn.has_value(); }));
        EXPECT_EQ(*signedIn, c.ok);
        backend.Release();
    }
}
} // namespace
