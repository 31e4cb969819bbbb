/*
 * Serves a JSON API over HTTP or HTTPS in front of a ZKBackendStore: sessions, one document per
 * account, switches, shared values and rank lines. Start has Route build a fresh server, binds the
 * port and runs the listening loop on a thread; Stop ends the loop, joins the thread and drops the
 * server. Except for sign-in and the time check, a handler first resolves the bearer token to an
 * account, then checks its input, calls the store and maps the outcome to a status. In most
 * handlers a store error with an empty field is the client's (400), and one with a field set goes
 * to StoreFailed.
 */
#include "ZKBackendService.h"

#include "ZKBackendStore.h"
#include "ZKBoundedJson.h"
#include "ZKRateLimiter.h"

#include "engine/Log.h"

#include <httplib.h>
#include "ZKBackendRankJson.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cctype>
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
    // The re-entrant form writes into the local utc; plain gmtime shares one static buffer between
    // the server's threads.
    gmtime_r(&now, &utc);
    char text[64];
    // The text takes 29 characters for a four-digit year, well inside the buffer. Day and month
    // names follow the process's LC_TIME locale, so the header needs that left at "C".
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

// Fills in a refusal, with a body such as {"error":"sign in first"}. Building it through json
// escapes quotes in the message. Being void, it can be returned directly from a handler, which
// refuses and leaves in one statement.
void Answer(httplib::Response& res, int status, const std::string& message)
{
    res.status = status;
    res.set_content(json{{"error", message}}.dump(), "application/json");
}

std::string BearerToken(const httplib::Request& req)
{
    const std::string header = req.get_header_value("Authorization");
    static constexpr std::string_view prefix = "Bearer ";
    // The prefix is matched with its case and its space, and something must follow it: "Bearer
    // abc" gives "abc", while "bearer abc", a bare "Bearer " and a missing header all give an
    // empty token.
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
    // The session is checked first, so a caller without one gets 401 and only a signed-in caller
    // can get 403.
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
    // If-Match wins when both headers are sent; the star counts only on its own.
    if (req.get_header_value("If-None-Match") == "*" && !req.has_header("If-Match"))
        return 0;
    return ZKBackendStore::ParseVersionTag(req.get_header_value("If-Match"));
}

// What the log may say about a request: the route, not the ids in its path.
std::string RouteName(const httplib::Request& req)
{
    // Matching is by prefix and the first hit wins, so the longer sign-out route must stand before
    // "/v1/signout". A path such as /v1/userdb/ab12 is logged as "/v1/userdb/".
    for (std::string_view route :
         {"/v1/signin", "/v1/signout/everywhere", "/v1/signout", "/v1/switches", "/v1/userdb/", "/v1/rank/", "/v1/time"})
        if (req.path.compare(0, route.size(), route) == 0)
            return std::string(route);
    return "(other)";
}
// A store that failed is the service's fault, not the client's: 507 when
// its disk is full, else 503. Its own words go to the log only.
void StoreFailed(httplib::Response& res, const engine::Error& error, const char* what)
{
    engine::Log::Warning(std::string("backend: ") + what + " failed: " + error.message);
    // The client sees only the short phrase passed in, as in "read failed; try again later", so
    // callers must keep it free of details.
    Answer(res, error.field == ZKBackendStoreFull ? 507 : 503, std::string(what) + " failed; try again later");
}

// Refusals are warned of, counted per status: the first and then at each
// power of two, so an attack shows without flooding the log.
using RefusalCounts = std::array<std::atomic<uint64_t>, 100>;
void NoteRefusal(RefusalCounts& counts, const httplib::Request& req, int status)
{
    // Leaves 400 to 499, which also keeps the index below within the array's 100 slots. 412 is
    // left out because it is the ordinary outcome when another device has written the document
    // first.
    if (status < 400 || status >= 500 || status == 412)
        return;
    // The atomic increment hands each request its own count even when several threads log at once,
    // so no power of two is skipped or reported twice.
    const uint64_t n = ++counts[static_cast<size_t>(status - 400)];
    // Five refusals with 401 warn at the first, second and fourth; the next warning comes at the
    // eighth.
    if (std::has_single_bit(n))
        engine::Log::Warning("backend: refused " + req.method + " " + RouteName(req) + " " +
                             std::to_string(status) + " (" + std::to_string(n) + " so far)");
}
} // namespace

// The limiters read m_options because the parameter has been moved from by then, so the class must
// declare m_options before them. They belong to the service and not to the server, so a restart
// through Start does not hand out fresh sign-in allowances.
ZKBackendService::ZKBackendService(ZKBackendStore& store, ZKBackendServiceOptions options)
    : m_store(store), m_options(std::move(options)),
      m_perAddress(std::make_unique<ZKRateLimiter>(m_options.SignInBurstPerAddress, m_options.SignInIntervalPerAddress)),
      m_perCredential(
          std::make_unique<ZKRateLimiter>(m_options.SignInBurstPerCredential, m_options.SignInIntervalPerCredential))
{
}

// A std::thread destroyed while still joinable terminates the process, so the loop is ended and
// joined first.
ZKBackendService::~ZKBackendService()
{
    Stop();
}

// Only an address literal of this machine, or its own name: a host name that
// merely starts with "127." resolves wherever its owner points it.
bool ZKBackendService::IsLoopback(const std::string& host)
{
    std::string name = host;
    // Takes the brackets off an IPv6 literal, "[::1]" to "::1", since inet_pton does not accept
    // them.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    // inet_pton accepts only a complete dotted address, so a host name fails here whatever it
    // begins with. The value arrives in network order; after ntohl the first octet is the top
    // byte, so 0x7F000001 shifted right by 24 gives 127 and the whole 127 block counts as
    // loopback.
    if (in_addr v4{}; ::inet_pton(AF_INET, name.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    if (in6_addr v6{}; ::inet_pton(AF_INET6, name.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    // The length test must come first: this form of std::equal reads as many characters from the
    // literal as name holds. The cast is needed because tolower is undefined for negative char
    // values.
    return name.size() == 9 && std::equal(name.begin(), name.end(), "localhost",
                                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Builds a new server and registers its handlers without binding a port. On an error m_server is
// left set but incomplete, and Start drops it.
engine::Status ZKBackendService::Route()
{
    m_server = std::make_unique<ZKGuardedHttpServer>(m_options.Limits);
    ZKGuardedHttpServer& server = *m_server;
    // Naming either file selects TLS, so a certificate given without its key goes to UseTls and
    // does not fall back to plain HTTP.
    if (!m_options.CertificateFile.empty() || !m_options.KeyFile.empty())
    {
        if (engine::Status tls = server.UseTls(m_options.CertificateFile, m_options.KeyFile); !tls)
            return tls;
    }
    else if (!IsLoopback(m_options.Host))
        return engine::MakeError("plain HTTP is served on loopback only; give a certificate and key for " +
                                 m_options.Host);
    // The handlers capture these references and run on server threads, so the caller's store and
    // the service's limiters must outlive the listening loop.
    ZKBackendStore& store = m_store;
    ZKRateLimiter& perAddress = *m_perAddress;
    ZKRateLimiter& perCredential = *m_perCredential;
    // Without it a keep-alive answer waits for the client's delayed ACK (40 ms).
    server.set_tcp_nodelay(true);
    // The document limit plus room for nothing else: a larger body is refused unread.
    server.set_payload_max_length(ZKBackendStore::MaxDocumentBytes);
    // httplib takes whole seconds, and the division drops the remainder: a count of 2500 becomes
    // 2, and 400 would become 0, which the minimum raises to 1.
    server.set_keep_alive_timeout(std::max<time_t>(1, m_options.Limits.IdleTimeout.count() / 1000));

    // Ends only the session whose token was sent. It is a named handler because two paths use it:
    // the ordinary route and the pre-routing handler, for a request without a body length.
    const auto signOut = [&store](const httplib::Request& req, httplib::Response& res)
    {
        if (!Authorise(store, req, res))
            return;
        if (engine::Status done = store.SignOut(BearerToken(req)); !done)
            return StoreFailed(res, done.error(), "sign-out");
        res.status = 204;
    };
    // Runs once the headers are in and before httplib reads the body or picks a route. Handled
    // means the answer is complete; Unhandled lets routing go on.
    server.set_pre_routing_handler(
        [signOut](const httplib::Request& req, httplib::Response& res)
        {
            ZKGuardedHttpServer::HeadersRead();
            // The limit counts the bytes sent: a compressed body would be inflated in
            // memory past it, before any token is checked, so none is taken.
            const std::string coding = req.get_header_value("Content-Encoding");
            if (!coding.empty() && coding != "identity")
            {
                Answer(res, 415, "compressed bodies are not taken");
                return httplib::Server::HandlerResponse::Handled;
            }
            // A sign-out has no body; one sent without a length is not refused for it.
            if (req.method == "POST" && req.path == "/v1/signout" && !req.has_header("Content-Length") &&
                !req.has_header("Transfer-Encoding"))
            {
                // Handled keeps the ordinary sign-out route from running the same handler a second
                // time.
                signOut(req, res);
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    // Runs after the route's handler, while the answer is being prepared, so refusals carry the
    // header too and the time is close to that of sending.
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res)
                                    { res.set_header("Date", HttpDate()); });
    // The counts sit behind a shared pointer because httplib stores the logger as a std::function,
    // which needs a copyable closure, and atomics cannot be copied. They belong to this server, so
    // each Start counts from zero.
    server.set_logger(
        [refusals = std::make_shared<RefusalCounts>()](const httplib::Request& req, const httplib::Response& res)
        {
            engine::Log::Debug("backend: " + req.method + " " + RouteName(req) + " " + std::to_string(res.status));
            NoteRefusal(*refusals, req, res.status);
        });

    server.Post("/v1/signin",
                [&store, &perAddress, &perCredential](const httplib::Request& req, httplib::Response& res)
                {
                    const json body = ZKParseBoundedJson(req.body, 4);
                    if (!body.is_object() || !body.contains("credential") || !body["credential"].is_string())
                        return Answer(res, 400, "a sign-in needs a credential");
                    const std::string credential = body["credential"].get<std::string>();
                    // The limiters are asked only after the body has passed, so a malformed
                    // request uses up no allowance. The address comes first and the test stops
                    // there when it refuses, so such a request does not count against the
                    // credential. Its digest is the key, which keeps the credential itself out of
                    // the limiter.
                    if (!perAddress.Allow(req.remote_addr) ||
                        !perCredential.Allow(ZKBackendStore::CredentialDigest(credential)))
                    {
                        // The value is in seconds, and fixed: it does not follow the intervals set
                        // in the options.
                        res.set_header("Retry-After", "10");
                        return Answer(res, 429, "too many sign-ins; try again later");
                    }
                    engine::Result<ZKBackendSession> session = store.SignIn(credential);
                    // This test must precede the general one below, which would send the store's
                    // own failure to the client as a 400 with its message.
                    if (!session && !session.error().field.empty())
                        return StoreFailed(res, session.error(), "sign-in");
                    if (!session)
                        return Answer(res, 400, session.error().message);
                    res.set_content(json{{"account", session->AccountId}, {"token", session->Token}}.dump(),
                                    "application/json");
                });
    server.Post("/v1/signout", signOut);
    // Every session of the account ends, and the device credentials that
    // signed in to it stop working: the caller's new one alone signs in now.
    server.Post("/v1/signout/everywhere",
                [&store](const httplib::Request& req, httplib::Response& res)
                {
                    std::optional<ZKBackendAccount> account = Authorise(store, req, res);
                    if (!account)
                        return;
                    // The session is settled before the body is looked at, so a caller without one
                    // gets 401 whatever was sent.
                    const json body = ZKParseBoundedJson(req.body, 4);
                    if (!body.is_object() || !body.contains("credential") || !body["credential"].is_string())
                        return Answer(res, 400, "a new credential is needed");
                    engine::Status done = store.SignOutEverywhere(*account, body["credential"].get<std::string>());
                    if (!done && !done.error().field.empty())
                        return StoreFailed(res, done.error(), "sign-out");
                    if (!done)
                        return Answer(res, 400, done.error().message);
                    res.status = 204;
                });
    // Account ids are 1 to 64 lowercase hex digits; a path that does not fit the pattern matches
    // no route and never reaches the handler.
    server.Get(R"(/v1/userdb/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[1]);
                   if (!account)
                       return;
                   // Two layers: the Result tells whether the read worked, the optional inside
                   // whether the account has a document yet. A failure, no document (204) and a
                   // document (200) thus stay distinct for the client.
                   engine::Result<std::optional<ZKBackendDocument>> doc = store.GetDocument(*account);
                   if (!doc)
                       return StoreFailed(res, doc.error(), "read");
                   if (!doc->has_value())
                   {
                       res.status = 204;
                       return;
                   }
                   // The client sends this tag back in If-Match to show which copy its next write
                   // replaces.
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
                   // 428 means that no copy was named at all; 412 below means that one was named
                   // but is no longer the current one.
                   if (!replaces)
                       return Answer(res, 428, "name the copy this replaces (If-Match, or If-None-Match: *)");
                   engine::Result<int64_t> put = store.PutDocument(*account, req.body, *replaces);
                   // Picked out before the general field test, because a stale copy is settled by
                   // reading again, not by retrying later as a store failure would be.
                   if (!put && put.error().field == ZKBackendCopyStale)
                       return Answer(res, 412, "the copy was replaced meanwhile; read it first");
                   if (!put && !put.error().field.empty())
                       return StoreFailed(res, put.error(), "write");
                   // The refusal carries just a message, so the size is compared again here to
                   // tell a document that is too large (413) from one refused on other grounds
                   // (400).
                   if (!put)
                       return Answer(res, req.body.size() > ZKBackendStore::MaxDocumentBytes ? 413 : 400,
                                     put.error().message);
                   // On success put holds the new version, so the client can name it in its next
                   // write without reading the document again.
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
                       return StoreFailed(res, values.error(), "read");
                   // These keys are the wire names, written out apart from the C++ members, so
                   // renaming a member must not change them.
                   res.set_content(json{{"pvp", values->Pvp},
                                        {"mergeMatch", values->MergeMatch},
                                        {"periodEvent", values->PeriodEvent}}
                                       .dump(),
                                   "application/json");
               });
    // The values every signed-in player reads; nobody writes them over the wire.
    server.Get("/v1/values",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   if (!Authorise(store, req, res))
                       return;
                   engine::Result<ZKBackendValues> values = store.GetValues();
                   if (!values)
                       return StoreFailed(res, values.error(), "read");
                   // Starts as an object so that an empty set of values is sent as {}; a default
                   // json would be sent as null.
                   json body = json::object();
                   for (const auto& [name, value] : *values)
                       body[name] = value;
                   res.set_content(body.dump(), "application/json");
               });
    server.Put(R"(/v1/rank/([a-z]{1,16})/([0-9a-f]{1,64}))",
               [&store](const httplib::Request& req, httplib::Response& res)
               {
                   // The second group of the pattern is the account, the first the board.
                   // AuthoriseOwn must get the account, so a player can write only lines of their
                   // own.
                   std::optional<ZKBackendAccount> account = AuthoriseOwn(store, req, res, req.matches[2]);
                   if (!account)
                       return;
                   const json body = ZKParseBoundedJson(req.body, 4);
                   if (!body.is_object() || !body.contains("score") || !body["score"].is_number_integer())
                       return Answer(res, 400, "a rank line needs an integer score");
                   // A body without a season is written as season 0, a value the read route below
                   // does not accept.
                   int64_t season = 0;
                   if (body.contains("season"))
                   {
                       if (!body["season"].is_number_integer())
                           return Answer(res, 400, "a rank season is an integer");
                       season = body["season"].get<int64_t>();
                       // The range is checked on the 64-bit value, before the cast to int32_t in
                       // the store call could cut it down to some other, valid-looking season.
                       if (season < 0 || season > ZKBackendStore::MaxRankSeason)
                           return Answer(res, 400, "no such rank season");
                   }
                   ZKBackendRankLook look;
                   // The look's members lie beside score and season in the same object. Absent
                   // ones stay empty or 0, and a single bad one refuses the request before
                   // anything is written.
                   if (!ZKBackendRankJson::Read(body, look))
                       return Answer(res, 400, "a rank line's name, best number, region or counts are out of bounds");
                   // The board has only been matched as 1 to 16 lowercase letters here; an error
                   // from the store with an empty field goes back as 400 with its message.
                   if (engine::Status put = store.WriteRankScore(*account, std::string(req.matches[1]),
                                                                 body["score"].get<int64_t>(),
                                                                 static_cast<int32_t>(season), look);
                       !put)
                       return put.error().field.empty() ? Answer(res, 400, put.error().message)
                                                        : StoreFailed(res, put.error(), "rank write");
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
                   // The whole text must be one number: "12x" parses as 12 but stops before the
                   // end, "+3" does not parse, and a value too large for 64 bits sets the error. A
                   // missing parameter arrives as empty text, so the season cannot be left out
                   // here.
                   if (text.empty() || error != std::errc() || end != text.data() + text.size() || season < 1 ||
                       season > ZKBackendStore::MaxRankSeason)
                       return Answer(res, 400, "no such rank season");
                   const std::string board = req.matches[1];
                   // The pattern limits only the letters and the length; whether such a board
                   // exists is decided here, before the store is read.
                   if (!ZKBackendStore::IsRankBoard(board))
                       return Answer(res, 400, "no such rank board");
                   engine::Result<std::vector<ZKBackendRankLine>> lines =
                       store.ReadRankLines(*account, board, static_cast<int32_t>(season));
                   if (!lines)
                       return StoreFailed(res, lines.error(), "rank read");
                   // An explicit array, so a season without lines is sent as {"lines":[]} and not
                   // as null.
                   json out = json::array();
                   for (const ZKBackendRankLine& line : *lines)
                   {
                       json shown{{"id", line.Id}, {"score", line.Score}};
                       // Adds the look's members to the same object, leaving out empty and 0 ones,
                       // so a line may consist of id and score alone.
                       ZKBackendRankJson::Write(line.Look(), shown);
                       out.push_back(std::move(shown));
                   }
                   res.set_content(json{{"lines", out}}.dump(), "application/json");
               });
    return {};
}

// Returns the port really bound, or an error with no server left behind. A service already running
// is stopped first, so calling it again restarts with new routes.
engine::Result<int> ZKBackendService::Start(int port)
{
    Stop();
    if (engine::Status routed = Route(); !routed)
    {
        m_server.reset();
        return routed.error();
    }
    const std::string& host = m_options.Host;
    // Port 0 lets the system choose a free port, and the call returns its number. bind_to_port
    // only reports success, so the requested number is used, or -1 on failure.
    const int bound = port == 0                          ? m_server->bind_to_any_port(host)
                      : m_server->bind_to_port(host, port) ? port
                                                           : -1;
    if (bound <= 0)
    {
        m_server.reset();
        return engine::MakeError("cannot listen on " + host + " port " + std::to_string(port));
    }
    m_port = bound;
    // Set once the loop returns. If listening ends at once, is_running may never be seen as true,
    // and without this flag the wait below would spin forever. Shared ownership keeps the flag
    // alive for both the thread and this call.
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

// Blocks until the listening loop ends, and returns at once if none was started. The join leaves
// the thread unjoinable, so a later Stop skips its own join and just drops the server.
void ZKBackendService::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Each step checks for something to do, so it may run before any Start and more than once, as it
// does when Start and then the destructor call it.
void ZKBackendService::Stop()
{
    if (m_server)
        m_server->stop();
    // The thread runs inside the server through a raw pointer, so it must have ended before the
    // reset below destroys that server. Stopping comes before joining, or the join would wait on a
    // loop that nobody has told to end.
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
}
