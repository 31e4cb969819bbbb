#include "ZKBackendService.h"

#include "ZKBackendStore.h"

#include "engine/Log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <charconv>
#include <ctime>
#include <memory>

namespace
{
using nlohmann::json;

// RFC 7231's fixed form, always GMT.
std::string HttpDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

void Answer(httplib::Response& res, int status, const std::string& message)
{
    res.status = status;
    res.set_content(json{{"error", message}}.dump(), "application/json");
}

std::string BearerToken(const httplib::Request& req)
{
    const std::string header = req.get_header_value("Authorization");
    static constexpr std::string_view prefix = "Bearer ";
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0)
        return {};
    return header.substr(prefix.size());
}

// The session's account, or an answer already written.
std::optional<ZKBackendAccount> Authorise(ZKBackendStore& store, const httplib::Request& req,
                                          httplib::Response& res)
{
    engine::Result<ZKBackendAccount> account = store.Authenticate(BearerToken(req));
    if (!account)
    {
        Answer(res, 401, "sign in first");
        return std::nullopt;
    }
    return *account;
}

// The account named in the path must be the session's own.
std::optional<ZKBackendAccount> AuthoriseOwn(ZKBackendStore& store, const httplib::Request& req,
                                             httplib::Response& res, const std::string& pathAccount)
{
    std::optional<ZKBackendAccount> account = Authorise(store, req, res);
    if (account && account->Id() != pathAccount)
    {
        Answer(res, 403, "another account's record");
        return std::nullopt;
    }
    return account;
}

// The copy a write replaces: If-Match names its version, If-None-Match: *
// says there is none yet (0). None when the write names neither.
std::optional<int64_t> Replaces(const httplib::Request& req)
{
    if (req.get_header_value("If-None-Match") == "*" && !req.has_header("If-Match"))
        return 0;
    return ZKBackendStore::ParseVersionTag(req.get_header_value("If-Match"));
}

// What the log may say about a request: the route, not the ids in its path.
std::string RouteName(const httplib::Request& req)
{
    for (std::string_view route : {"/v1/signin", "/v1/signout", "/v1/switches", "/v1/userdb/", "/v1/rank/"})
        if (req.path.compare(0, route.size(), route) == 0)
            return std::string(route);
    return "(other)";
}
} // namespace

ZKBackendService::ZKBackendService(ZKBackendStore& store) : m_store(store) {}

ZKBackendService::~ZKBackendService()
{
    Stop();
}

void ZKBackendService::Route()
{
    m_server = std::make_unique<httplib::Server>();
    httplib::Server& server = *m_server;
    ZKBackendStore& store = m_store;
    // The document limit plus room for nothing else: a larger body is refused unread.
    // Without it a keep-alive answer waits for the client's delayed ACK (40 ms).
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(ZKBackendStore::MaxDocumentBytes);
    // The limit counts the bytes sent: a compressed body would be inflated in
    // memory past it, before any token is checked, so none is taken.
    server.set_pre_routing_handler(
        [](const httplib::Request& req, httplib::Response& res)
        {
            const std::string coding = req.get_header_value("Content-Encoding");
            if (coding.empty() || coding == "identity")
                return httplib::Server::HandlerResponse::Unhandled;
            Answer(res, 415, "compressed bodies are not taken");
            return httplib::Server::HandlerResponse::Handled;
        });
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res)
                                    { res.set_header("Date", HttpDate()); });
    server.set_logger(
        [](const httplib::Request& req, const httplib::Response& res) {
            engine::Log::Debug("backend: " + req.method + " " + RouteName(req) + " " +
                               std::to_string(res.status));
        });

    server.Post("/v1/signin",
                [&store](const httplib::Request& req, httplib::Response& res)
                {
                    const json body = json::parse(req.body, nullptr, false);
                    if (!body.is_object() || !body.contains("credential") || !body["credential"].is_string())
                        return Answer(res, 400, "a sign-in needs a credential");
                    engine::Result<ZKBackendSession> session =
                        store.SignIn(body["credential"].get<std::string>());
                    if (!session)
                        return Answer(res, 400, session.error().message);
                    res.set_content(json{{"account", session->AccountId}, {"token", session->Token}}.dump(),
                                    "application/json");
                });
    server.Post("/v1/signout",
                [&store](const httplib::Request& req, httplib::Response& res)
                {
                    if (!Authorise(store, req, res))
                        return;
                    if (engine::Status done = store.SignOut(BearerToken(req)); !done)
                        return Answer(res, 500, "sign-out failed");
                    res.status = 204;
                });
    server.Get(R"(/v1/userdb/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[1]);
                   if (!account)
                       return;
                   engine::Result<std::optional<ZKBackendDocument>> doc = store.GetDocument(*account);
                   if (!doc)
                       return Answer(res, 500, "read failed");
                   if (!doc->has_value())
                   {
                       res.status = 204;
                       return;
                   }
                   res.set_header("ETag", ZKBackendStore::VersionTag((*doc)->Version));
                   res.set_content((*doc)->Text, "application/json");
               });
    server.Put(R"(/v1/userdb/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[1]);
                   if (!account)
                       return;
                   // A write names the copy it replaces, so a device that has
                   // not seen the latest one cannot overwrite it.
                   const std::optional<int64_t> replaces = Replaces(req);
                   if (!replaces)
                       return Answer(res, 428, "name the copy this replaces (If-Match, or If-None-Match: *)");
                   engine::Result<int64_t> put = store.PutDocument(*account, req.body, *replaces);
                   if (!put && put.error().field == ZKBackendCopyStale)
                       return Answer(res, 412, "the copy was replaced meanwhile; read it first");
                   if (!put)
                       return Answer(res, req.body.size() > ZKBackendStore::MaxDocumentBytes ? 413 : 400,
                                     put.error().message);
                   res.set_header("ETag", ZKBackendStore::VersionTag(*put));
                   res.status = 204;
               });
    // Nothing but the Date header every answer carries: the game's clock check.
    server.Get("/v1/time", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.Get("/v1/switches",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   if (!Authorise(store, req, res))
                       return;
                   engine::Result<ZKRemoteSwitchValues> values = store.GetSwitches();
                   if (!values)
                       return Answer(res, 500, "read failed");
                   res.set_content(json{{"pvp", values->Pvp},
                                        {"mergeMatch", values->MergeMatch},
                                        {"periodEvent", values->PeriodEvent}}
                                       .dump(),
                                   "application/json");
               });
    server.Put(R"(/v1/rank/([a-z]{1,16})/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[2]);
                   if (!account)
                       return;
                   const json body = json::parse(req.body, nullptr, false);
                   if (!body.is_object() || !body.contains("score") || !body["score"].is_number_integer())
                       return Answer(res, 400, "a rank line needs an integer score");
                   int64_t season = 0;
                   if (body.contains("season"))
                   {
                       if (!body["season"].is_number_integer())
                           return Answer(res, 400, "a rank season is an integer");
                       season = body["season"].get<int64_t>();
                       if (season < 0 || season > ZKBackendStore::MaxRankSeason)
                           return Answer(res, 400, "no such rank season");
                   }
                   if (engine::Status put = store.WriteRankScore(*account, std::string(req.matches[1]),
                                                                 body["score"].get<int64_t>(),
                                                                 static_cast<int32_t>(season));
                       !put)
                       return Answer(res, 400, put.error().message);
                   res.status = 204;
               });
    // The other players' lines of a season: ?season=N, 1 to the largest.
    server.Get(R"(/v1/rank/([a-z]{1,16})/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[2]);
                   if (!account)
                       return;
                   const std::string text = req.get_param_value("season");
                   int64_t season = 0;
                   const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), season);
                   if (text.empty() || error != std::errc() || end != text.data() + text.size() || season < 1 ||
                       season > ZKBackendStore::MaxRankSeason)
                       return Answer(res, 400, "no such rank season");
                   const std::string board = req.matches[1];
                   if (!ZKBackendStore::IsRankBoard(board))
                       return Answer(res, 400, "no such rank board");
                   engine::Result<std::vector<ZKBackendRankLine>> lines =
                       store.ReadRankLines(*account, board, static_cast<int32_t>(season));
                   if (!lines)
                       return Answer(res, 500, "read failed");
                   json out = json::array();
                   for (const ZKBackendRankLine& line : *lines)
                       out.push_back(json{{"id", line.Id}, {"score", line.Score}});
                   res.set_content(json{{"lines", out}}.dump(), "application/json");
               });
}

engine::Result<int> ZKBackendService::Start(int port)
{
    Stop();
    Route();
    const int bound = port == 0                                   ? m_server->bind_to_any_port("127.0.0.1")
                      : m_server->bind_to_port("127.0.0.1", port) ? port
                                                                  : -1;
    if (bound <= 0)
    {
        m_server.reset();
        return engine::MakeError("cannot listen on 127.0.0.1 port " + std::to_string(port));
    }
    m_port = bound;
    auto ended = std::make_shared<std::atomic<bool>>(false);
    m_thread = std::thread(
        [server = m_server.get(), ended]
        {
            server->listen_after_bind();
            *ended = true;
        });
    // A stop before the loop runs would be lost and the join would hang.
    while (!m_server->is_running() && !*ended)
        std::this_thread::yield();
    return bound;
}

void ZKBackendService::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ZKBackendService::Stop()
{
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
}
