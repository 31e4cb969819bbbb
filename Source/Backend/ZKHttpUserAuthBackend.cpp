/*
 * Carries the backend calls over HTTP with one httplib client and turns each answer into a checked
 * value or an error. Sign-in yields the account id and token; the later calls put the token in the
 * Authorization header and, where a path names the account, the id in the path. Small JSON answers
 * go through Send, which bounds their size, while the copy has its own receiver and limit. Check
 * sorts the outcomes: a refused endpoint, no answer, an ended session, or an unexpected status.
 * Copies are guarded by version tags, so a write based on an outdated one is told apart from other
 * failures.
 */
#include "ZKHttpUserAuthBackend.h"

#include "ZKBackendService.h"
#include "ZKBoundedJson.h"
#include "ZKUserAuthServerRecords.h"

#include <httplib.h>
#include "ZKBackendRankJson.h"

#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;

class HttpTransport final : public ZKBackendTransport
{
public:
    // The refusal is decided once, from the endpoint, and holds for the life of the transport. The
    // client is still constructed, but the calls test m_refused before using it.
    explicit HttpTransport(const ZKBackendEndpoint& endpoint)
        : m_client(endpoint.Origin()), m_refused(!endpoint.Tls && !ZKBackendService::IsLoopback(endpoint.Host))
    {
        if (endpoint.Tls)
        {
            m_client.enable_server_certificate_verification(true);
            if (!endpoint.CaFile.empty())
                m_client.set_ca_cert_path(endpoint.CaFile.c_str());
        }
        // The second argument is microseconds, so these are whole seconds. Writing shares the read
        // limit.
        m_client.set_connection_timeout(ZKHttpUserAuthBackend::ConnectTimeoutSec, 0);
        m_client.set_read_timeout(ZKHttpUserAuthBackend::ReadTimeoutSec, 0);
        m_client.set_write_timeout(ZKHttpUserAuthBackend::ReadTimeoutSec, 0);
        m_client.set_keep_alive(true);
        m_client.set_tcp_nodelay(true);
    }

    engine::Result<ZKBackendSession> SignIn(const std::string& credential) override
    {
        std::string answer;
        httplib::Result res = Send("POST", "/v1/signin", {}, json{{"credential", credential}}.dump(), answer);
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = ZKParseBoundedJson(answer, 4);
        if (!body.is_object() || !body.contains("account") || !body["account"].is_string() ||
            !body.contains("token") || !body["token"].is_string())
            return engine::MakeError("the sign-in answer is not readable");
        // Type checks come before this, since get throws on a value of another type. The copy is
        // needed because the checks below decide whether the session may leave this method.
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
        // This call uses m_client directly and not Send, so it must test m_refused before the
        // token goes out; the test in Check would come after the request.
        if (m_refused)
            return Refused();
        return Check(m_client.Post("/v1/signout", Bearer(session), "", "text/plain"), 204);
    }
    engine::Status SignOutEverywhere(const ZKBackendSession& session, const std::string& newCredential) override
    {
        if (m_refused)
            return Refused();
        return Check(m_client.Post("/v1/signout/everywhere", Bearer(session),
                                   json{{"credential", newCredential}}.dump(), "application/json"),
                     204);
    }
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& session) override
    {
        if (m_refused)
            return Refused();
        // The copy is held only up to the size a record may have (inflated bytes counted).
        std::string text;
        bool tooLarge = false;
        httplib::Result res = m_client.Get(("/v1/userdb/" + session.AccountId).c_str(), Bearer(session),
                                           [&text, &tooLarge](const char* data, size_t size)
                                           {
                                               // Tested before appending, so text never grows past
                                               // the limit; a copy of exactly MaxTextBytes still
                                               // passes. Returning false makes httplib abandon the
                                               // transfer.
                                               tooLarge = text.size() + size > ZKUserAuthServerRecords::MaxTextBytes;
                                               if (!tooLarge)
                                                   text.append(data, size);
                                               return !tooLarge;
                                           });
        // This has to come before the result is looked at: an abandoned transfer leaves an error
        // in res, which Check would report as no answer.
        if (tooLarge)
            return engine::MakeError("the copy is larger than a record may be");
        // Handled ahead of Check, which accepts a single status and would turn this normal answer
        // for a new account into an error.
        if (res && res->status == 204)
            return std::optional<ZKBackendDocument>();
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        // "No copy" is a 204: an empty 200 is a copy that cannot be read.
        if (text.empty())
            return engine::MakeError("the copy is empty");
        // Without a version the copy could not be named in a later PutDocument, so it is not
        // handed on.
        const std::optional<int64_t> version = Version(*res);
        if (!version)
            return engine::MakeError("the copy carries no version");
        return std::optional<ZKBackendDocument>(ZKBackendDocument{std::move(text), *version});
    }
    engine::Result<int64_t> PutDocument(const ZKBackendSession& session, const std::string& text,
                                        int64_t replaces) override
    {
        if (m_refused)
            return Refused();
        httplib::Headers headers = Bearer(session);
        // The condition lets the server compare and store in one step. If-Match demands that the
        // copy still has the version this device read; If-None-Match with "*" demands that there
        // is no copy yet. A version of -1, answered below when the tag is missing, takes the
        // second branch and so fails against the stored copy.
        if (replaces > 0)
            headers.emplace("If-Match", ZKBackendStore::VersionTag(replaces));
        else
            headers.emplace("If-None-Match", "*");
        const httplib::Result res =
            m_client.Put(("/v1/userdb/" + session.AccountId).c_str(), headers, text, "application/json");
        // Check would make a plain error of a 412; the field set here is what tells the caller
        // that the copy changed and must be read again.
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
        std::string answer;
        httplib::Result res = Send("GET", "/v1/switches", Bearer(session), {}, answer);
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = ZKParseBoundedJson(answer, 4);
        // A flag that is absent or not a boolean falls back to true, so {"pvp": false} turns off
        // pvp and leaves the other two on. The contains test must come first, because operator[]
        // on a const json may not be used with a missing key.
        auto flag = [&body](const char* key, bool fallback)
        {
            return body.is_object() && body.contains(key) && body[key].is_boolean() ? body[key].get<bool>()
                                                                                    : fallback;
        };
        if (!body.is_object())
            return engine::MakeError("the switches are not readable");
        return ZKRemoteSwitchValues{flag("pvp", true), flag("mergeMatch", true), flag("periodEvent", true)};
    }
    engine::Result<ZKBackendValues> GetValues(const ZKBackendSession& session) override
    {
        std::string answer;
        httplib::Result res = Send("GET", "/v1/values", Bearer(session), {}, answer);
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = ZKParseBoundedJson(answer, 4);
        if (!body.is_object())
            return engine::MakeError("the remote values are not readable");
        ZKBackendValues values;
        // Only well-named whole numbers are taken; anything else is left out.
        for (const auto& [name, value] : body.items())
            if (ZKBackendStore::IsValueName(name) && value.is_number_integer())
                values.emplace(name, value.get<int64_t>());
        return values;
    }
    engine::Status WriteRankScore(const ZKBackendSession& session, const std::string& board, int64_t score,
                                  int32_t season, const ZKBackendRankLook& look) override
    {
        // The board becomes part of the request path, so an unknown name is stopped before any
        // path is built.
        if (!ZKBackendStore::IsRankBoard(board))
            return engine::MakeError("no such rank board");
        if (m_refused)
            return Refused();
        json body{{"score", score}};
        // Season 0 is left out of the body instead of being sent as a number.
        if (season > 0)
            body["season"] = season;
        ZKBackendRankJson::Write(look, body);
        return Check(m_client.Put(("/v1/rank/" + board + "/" + session.AccountId).c_str(), Bearer(session),
                                  body.dump(), "application/json"),
                     204);
    }
    // The answer is outside input: at most the store's count of lines, each
    // a hex id of at most 64 digits, a score from 0 and, when given, a name
    // and a best number within the store's bounds.
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& session,
                                                                 const std::string& board,
                                                                 int32_t season) override
    {
        if (!ZKBackendStore::IsRankBoard(board))
            return engine::MakeError("no such rank board");
        std::string answer;
        const httplib::Result res =
            Send("GET", "/v1/rank/" + board + "/" + session.AccountId + "?season=" + std::to_string(season),
                 Bearer(session), {}, answer);
        if (engine::Status fine = Check(res, 200); !fine)
            return fine.error();
        const json body = ZKParseBoundedJson(answer, 4);
        // The count is checked before any line is read. From here on one bad line rejects the
        // whole answer, so the caller never gets a partial list.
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
            // An unsigned number too large for int64_t, such as 9223372036854775808, turns
            // negative here and is then refused by the test for scores below 0.
            const int64_t score = line["score"].get<int64_t>();
            ZKBackendRankLook look;
            if (id.empty() || id.size() > 64 || id.find_first_not_of("0123456789abcdef") != std::string::npos ||
                score < 0 || !ZKBackendRankJson::Read(line, look))
                return engine::MakeError("the rank lines are not readable");
            lines.emplace_back(id, score, look);
        }
        return lines;
    }

private:
    static std::optional<int64_t> Version(const httplib::Response& res)
    {
        // The version travels in the ETag header; the result is empty when ParseVersionTag does
        // not accept what is there.
        return ZKBackendStore::ParseVersionTag(res.get_header_value("ETag"));
    }
    static httplib::Headers Bearer(const ZKBackendSession& session)
    {
        return {{"Authorization", "Bearer " + session.Token}};
    }
    // A request whose answer is read only up to MaxAnswerBytes: past it the
    // call fails, so a broken or hostile server cannot make the game hold any amount.
    httplib::Result Send(const char* method, const std::string& path, httplib::Headers headers,
                         std::string body, std::string& answer)
    {
        // Nothing is sent. The error code only fills the result, since Check tests m_refused first
        // and gives the real reason.
        if (m_refused)
            return httplib::Result(nullptr, httplib::Error::SSLConnection);
        httplib::Request req;
        req.method = method;
        req.path = path;
        req.headers = std::move(headers);
        // The body is used for POST alone; the GET callers pass an empty one.
        if (req.method == "POST")
        {
            req.body = std::move(body);
            req.set_header("Content-Type", "application/json");
        }
        req.content_receiver = [&answer](const char* data, size_t size, uint64_t, uint64_t)
        {
            // With 60000 bytes held, a chunk of 6000 would pass the 65536 allowed, so it is
            // dropped and the request cancelled. The caller then gets a failed result, and the
            // part already in answer is not parsed.
            if (answer.size() + size > ZKHttpUserAuthBackend::MaxAnswerBytes)
                return false;
            answer.append(data, size);
            return true;
        };
        return m_client.send(req);
    }
    static engine::Error Refused()
    {
        return engine::MakeError("plain HTTP beyond loopback is refused: the credential travels only over TLS");
    }
    // Turns a result into a status, and the order matters: res may be dereferenced only once it is
    // known to hold a response, and 401 must be picked out before the general comparison, or it
    // would lose the field that marks a refused session.
    engine::Status Check(const httplib::Result& res, int expected) const
    {
        if (m_refused)
            return Refused();
        if (!res)
            return engine::MakeError("no answer: " + httplib::to_string(res.error()));
        if (res->status == 401)
            return engine::MakeError("answered HTTP 401", {}, 0, ZKBackendSessionRefused);
        if (res->status != expected)
            return engine::MakeError("answered HTTP " + std::to_string(res->status));
        return {};
    }

    httplib::Client m_client;
    const bool m_refused;
};
} // namespace

std::string ZKBackendEndpoint::Origin() const
{
    const bool v6 = Host.find(':') != std::string::npos;
    return std::string(Tls ? "https://" : "http://") + (v6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
}

// TLS is chosen as the opposite of loopback, so an endpoint made here never meets the refusal in
// HttpTransport. The host is read twice, so it is copied into the endpoint and not moved.
ZKHttpUserAuthBackend::ZKHttpUserAuthBackend(std::string host, int port, std::string deviceCredential,
                                             ZKPostToMain post)
    : ZKHttpUserAuthBackend(ZKBackendEndpoint{host, port, !ZKBackendService::IsLoopback(host), {}},
                            std::move(deviceCredential), std::move(post))
{
}

ZKHttpUserAuthBackend::ZKHttpUserAuthBackend(ZKBackendEndpoint endpoint, std::string deviceCredential,
                                             ZKPostToMain post)
    : ZKRemoteUserAuthBackend(std::make_unique<HttpTransport>(endpoint), std::move(deviceCredential),
                              std::move(post))
{
}
