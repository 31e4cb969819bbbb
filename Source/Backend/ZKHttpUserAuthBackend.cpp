#include "ZKHttpUserAuthBackend.h"

#include "ZKUserAuthServerRecords.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;

class HttpTransport final : public ZKBackendTransport
{
public:
    HttpTransport(std::string host, int port) : m_client(std::move(host), port)
    {
        m_client.set_connection_timeout(ZKHttpUserAuthBackend::ConnectTimeoutSec, 0);
        m_client.set_read_timeout(ZKHttpUserAuthBackend::ReadTimeoutSec, 0);
        m_client.set_write_timeout(ZKHttpUserAuthBackend::ReadTimeoutSec, 0);
        m_client.set_keep_alive(true);
        m_client.set_tcp_nodelay(true);
    }

    engine::Result<ZKBackendSession> SignIn(const std::string& credential) override
    {
        httplib::Result res =
            m_client.Post("/v1/signin", json{{"credential", credential}}.dump(), "application/json");
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = json::parse(res->body, nullptr, false);
        if (!body.is_object() || !body.contains("account") || !body["account"].is_string() ||
            !body.contains("token") || !body["token"].is_string())
            return engine::MakeError("the sign-in answer is not readable");
        ZKBackendSession session{body["account"].get<std::string>(), body["token"].get<std::string>()};
        // The id goes into request paths: only the form the service makes is taken.
        if (session.AccountId.empty() || session.AccountId.size() > 64 ||
            session.AccountId.find_first_not_of("0123456789abcdef") != std::string::npos ||
            session.Token.empty())
            return engine::MakeError("the sign-in answer is not readable");
        return session;
    }
    engine::Status SignOut(const ZKBackendSession& session) override
    {
        return Check(m_client.Post("/v1/signout", Bearer(session), "", "text/plain"), 204);
    }
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& session) override
    {
        // The copy is held only up to the size a record may have (inflated bytes counted).
        std::string text;
        bool tooLarge = false;
        httplib::Result res = m_client.Get(("/v1/userdb/" + session.AccountId).c_str(), Bearer(session),
                                           [&text, &tooLarge](const char* data, size_t size)
                                           {
                                               tooLarge = text.size() + size > ZKUserAuthServerRecords::MaxTextBytes;
                                               if (!tooLarge)
                                                   text.append(data, size);
                                               return !tooLarge;
                                           });
        if (tooLarge)
            return engine::MakeError("the copy is larger than a record may be");
        if (res && res->status == 204)
            return std::optional<ZKBackendDocument>();
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        // "No copy" is a 204: an empty 200 is a copy that cannot be read.
        if (text.empty())
            return engine::MakeError("the copy is empty");
        const std::optional<int64_t> version = Version(*res);
        if (!version)
            return engine::MakeError("the copy carries no version");
        return std::optional<ZKBackendDocument>(ZKBackendDocument{std::move(text), *version});
    }
    engine::Result<int64_t> PutDocument(const ZKBackendSession& session, const std::string& text,
                                        int64_t replaces) override
    {
        httplib::Headers headers = Bearer(session);
        if (replaces > 0)
            headers.emplace("If-Match", ZKBackendStore::VersionTag(replaces));
        else
            headers.emplace("If-None-Match", "*");
        const httplib::Result res =
            m_client.Put(("/v1/userdb/" + session.AccountId).c_str(), headers, text, "application/json");
        if (res && res->status == 412)
            return engine::MakeError("answered HTTP 412", {}, 0, ZKBackendCopyStale);
        if (engine::Status fine = Check(res, 204); !fine)
            return fine.error();
        // Stored but of no known version: the next write is refused and the
        // copy read again, which is safe.
        return Version(*res).value_or(-1);
    }
    engine::Result<ZKRemoteSwitchValues> GetSwitches(const ZKBackendSession& session) override
    {
        httplib::Result res = m_client.Get("/v1/switches", Bearer(session));
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = json::parse(res->body, nullptr, false);
        auto flag = [&body](const char* key, bool fallback)
        {
            return body.is_object() && body.contains(key) && body[key].is_boolean() ? body[key].get<bool>()
                                                                                    : fallback;
        };
        if (!body.is_object())
            return engine::MakeError("the switches are not readable");
        return ZKRemoteSwitchValues{flag("pvp", true), flag("mergeMatch", true), flag("periodEvent", true)};
    }
    engine::Status WriteRankScore(const ZKBackendSession& session, const std::string& board, int64_t score,
                                  int32_t season) override
    {
        if (!ZKBackendStore::IsRankBoard(board))
            return engine::MakeError("no such rank board");
        json body{{"score", score}};
        if (season > 0)
            body["season"] = season;
        return Check(m_client.Put(("/v1/rank/" + board + "/" + session.AccountId).c_str(), Bearer(session),
                                  body.dump(), "application/json"),
                     204);
    }
    // The answer is outside input: at most the store's count of lines, each
    // a hex id of at most 64 digits and a score from 0.
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& session,
                                                                 const std::string& board,
                                                                 int32_t season) override
    {
        if (!ZKBackendStore::IsRankBoard(board))
            return engine::MakeError("no such rank board");
        const httplib::Result res =
            m_client.Get(("/v1/rank/" + board + "/" + session.AccountId + "?season=" + std::to_string(season)).c_str(),
                         Bearer(session));
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = json::parse(res->body, nullptr, false);
        if (!body.is_object() || !body.contains("lines") || !body["lines"].is_array() ||
            body["lines"].size() > ZKBackendStore::MaxRankLines)
            return engine::MakeError("the rank lines are not readable");
        std::vector<ZKBackendRankLine> lines;
        for (const json& line : body["lines"])
        {
            if (!line.is_object() || !line.contains("id") || !line["id"].is_string() || !line.contains("score") ||
                !line["score"].is_number_integer())
                return engine::MakeError("the rank lines are not readable");
            const std::string id = line["id"].get<std::string>();
            const int64_t score = line["score"].get<int64_t>();
            if (id.empty() || id.size() > 64 || id.find_first_not_of("0123456789abcdef") != std::string::npos ||
                score < 0)
                return engine::MakeError("the rank lines are not readable");
            lines.push_back({id, score});
        }
        return lines;
    }

private:
    static std::optional<int64_t> Version(const httplib::Response& res)
    {
        return ZKBackendStore::ParseVersionTag(res.get_header_value("ETag"));
    }
    static httplib::Headers Bearer(const ZKBackendSession& session)
    {
        return {{"Authorization", "Bearer " + session.Token}};
    }
    static engine::Status Check(const httplib::Result& res, int expected)
    {
        if (!res)
            return engine::MakeError("no answer: " + httplib::to_string(res.error()));
        if (res->status == 401)
            return engine::MakeError("answered HTTP 401", {}, 0, ZKBackendSessionRefused);
        if (res->status != expected)
            return engine::MakeError("answered HTTP " + std::to_string(res->status));
        return {};
    }

    httplib::Client m_client;
};
} // namespace

ZKHttpUserAuthBackend::ZKHttpUserAuthBackend(std::string host, int port, std::string deviceCredential,
                                             ZKPostToMain post)
    : ZKRemoteUserAuthBackend(std::make_unique<HttpTransport>(std::move(host), port),
                              std::move(deviceCredential), std::move(post))
{
}
