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
    AllLog()
    {
        m_saved = engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view text)
            {
                std::lock_guard lock(m_mutex);
                m_text.append(text).append("\n");
            });
    }
    ~AllLog() { engine::Log::SetSink(m_saved); }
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
        auto opened = ZKBackendStore::Open(":memory:");
        ASSERT_TRUE(opened.ok());
        store = std::move(*opened);
        service = std::make_unique<ZKBackendService>(*store);
        auto port = service->Start(0);
        ASSERT_TRUE(port.ok());
        client = std::make_unique<httplib::Client>("127.0.0.1", *port);
    }
    void TearDown() override { service->Stop(); }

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
    std::unique_ptr<ZKBackendStore> store;
    std::unique_ptr<ZKBackendService> service;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(BackendServiceTest, AnAccountReachesOnlyItsOwnRecords)
{
    const Player a = SignIn("device-credential-aaaaaaaaaaaa");
    const Player b = SignIn("device-credential-bbbbbbbbbbbb");
    ASSERT_NE(a.account, b.account);
    auto put = client->Put("/v1/userdb/" + b.account, FirstWrite(b.token), R"({"Level":40})", "application/json");
    ASSERT_TRUE(put);
    ASSERT_EQ(put->status, 204);

    struct Case
    {
        const char* name;
        std::string method, path, token, body;
        int status;
    };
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
        const httplib::Headers headers = c.token.empty() ? httplib::Headers{}
                                         : c.method == "PUT" ? FirstWrite(c.token)
                                                             : Bearer(c.token);
        httplib::Result res = c.method == "GET"
                                  ? client->Get(c.path.c_str(), headers)
                                  : client->Put(c.path.c_str(), headers, c.body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_FALSE(res->get_header_value("Date").empty());
    }
    auto bDoc = client->Get(("/v1/userdb/" + b.account).c_str(), Bearer(b.token));
    EXPECT_EQ(bDoc->body, R"({"Level":40})");
    auto aDoc = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    EXPECT_EQ(aDoc->body, R"({"Level":3})");
    auto bAccount = store->Authenticate(b.token);
    EXPECT_FALSE(store->GetRankScore(*bAccount, "pvp")->has_value());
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
    auto after = client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    EXPECT_EQ(after->status, 401);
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
    client->Put(("/v1/userdb/" + a.account).c_str(), Bearer(a.token), R"({"Level":3})", "application/json");
    client->Get(("/v1/userdb/" + a.account).c_str(), Bearer(a.token));
    client->Get(("/v1/userdb/" + a.account).c_str(), Bearer("wrong"));
    service->Stop();
    const std::string text = log.Text();
    EXPECT_NE(text.find("/v1/userdb/"), std::string::npos); // the requests were logged
    EXPECT_EQ(text.find(a.account), std::string::npos);
    EXPECT_EQ(text.find(a.token), std::string::npos);
    EXPECT_EQ(text.find("device-credential"), std::string::npos);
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
    EXPECT_EQ(res->status, 401);
    service.Stop();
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
    const std::string body(gz, sizeof gz - 1);
    for (const bool signedIn : {true, false})
    {
        SCOPED_TRACE(signedIn ? "signed in" : "no token");
        httplib::Headers headers = signedIn ? Bearer(a.token) : httplib::Headers{};
        headers.emplace("Content-Encoding", "gzip");
        auto res = client->Put(("/v1/userdb/" + a.account).c_str(), headers, body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 415);
    }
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
        if (c.status == 204)
        {
            EXPECT_EQ(res->get_header_value("ETag"), c.etag);
        }
        auto got = client->Get(path.c_str(), Bearer(a.token));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->get_header_value("ETag"), c.etag);
    }
    EXPECT_EQ(client->Get(path.c_str(), Bearer(a.token))->body, R"({"Level":4})");
}
} // namespace
