// The room service over loopback, spoken to frame by frame as a client would.

#include "ZKRoomServer.h"
#include "ZKBackendStore.h"
#include "ZKRoomConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using json = nlohmann::json;
using namespace std::chrono_literals;

namespace
{
// Waits are for a condition, bounded so that a fault fails instead of hanging.
constexpr auto Patience = 5s;

struct Service
{
    std::unique_ptr<ZKBackendStore> store = std::move(ZKBackendStore::Open(":memory:").value());
    std::mutex logMutex;
    std::vector<std::string> log;
    ZKRoomServer server;
    int port = 0;

    explicit Service(std::chrono::milliseconds heartbeat = 5000ms) : server(Options(heartbeat))
    {
        port = server.Start(0).value();
    }

    ZKRoomServerOptions Options(std::chrono::milliseconds heartbeat)
    {
        ZKRoomServerOptions o;
        o.CheckToken = [this](std::string_view token) -> engine::Result<std::string>
        {
            auto account = store->Authenticate(token);
            if (!account.ok())
                return account.error();
            return account->Id();
        };
        o.HeartbeatTimeout = heartbeat;
        o.SweepInterval = 10ms;
        o.Log = [this](std::string_view text)
        {
            std::lock_guard lock(logMutex);
            log.emplace_back(text);
        };
        return o;
    }

    std::string Token(const std::string& device)
    {
        return store->SignIn(device + "-device-credential").value().Token;
    }

    bool Logged(const std::string& part)
    {
        std::lock_guard lock(logMutex);
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// One client speaking the raw protocol.
struct Peer
{
    std::shared_ptr<ZKRoomNetwork> network = std::make_shared<ZKRoomNetwork>();
    ZKRoomConnection link;
    std::vector<json> seen;
    int64_t seq = 0;
    std::string room; // the name of the room joined

    explicit Peer(int port, std::chrono::milliseconds heartbeat = 1000ms)
        : link(network, ZKRoomConnectionOptions{"127.0.0.1", port, heartbeat, 5000ms, {}})
    {
    }

    // The next message matching, from what arrived so far or what comes.
    std::optional<json> Await(const std::function<bool(const json&)>& match)
    {
        const auto until = std::chrono::steady_clock::now() + Patience;
        for (;;)
        {
            for (json& m : link.Poll())
                seen.push_back(std::move(m));
            for (auto it = seen.begin(); it != seen.end(); ++it)
                if (match(*it))
                {
                    json m = std::move(*it);
                    seen.erase(it);
                    return m;
                }
            if (std::chrono::steady_clock::now() > until)
                return std::nullopt;
            std::this_thread::sleep_for(1ms);
        }
    }
    std::optional<json> Await(const std::string& op)
    {
        return Await([&](const json& m) { return m["op"] == op; });
    }

    // Sends a request and answers its acknowledgement's error ("" for ok).
    std::string Ask(json message) { return AnswerOf(Post(std::move(message))); }

    bool Hello(const std::string& token, const std::string& version = "1107")
    {
        link.Open();
        if (!Await("connected"))
            return false;
        link.Send({{"op", "hello"},
                   {"token", token},
                   {"version", version},
                   {"nick", "nick"},
                   {"props", json::object()}});
        return Await([](const json& m) { return m["op"] == "welcome" || m["op"] == "refused"; })
                   .value_or(json())["op"] == "welcome";
    }

    static json Create(int rule, int playerTtlMs = 30000, int emptyTtlMs = 0)
    {
        return {{"maxPlayers", 2},
                {"playerTtlMs", playerTtlMs},
                {"emptyTtlMs", emptyTtlMs},
                {"props", {{"sd", 4242}, {"mr", rule}}},
                {"lobby", {"mr"}}};
    }

    // The actor number this peer got, 0 when no room was joined.
    int Join(int rule, std::optional<json> create = std::nullopt)
    {
        json m = {{"op", "join"}, {"filter", {{"mr", rule}}}};
        if (create)
            m["create"] = *create;
        if (!Ask(m).empty())
            return 0;
        const auto r = Await([](const json& x) { return x["op"] == "joined" || x["op"] == "join_failed"; });
        if (!r || (*r)["op"] != "joined")
            return 0;
        room = (*r)["room"].get<std::string>();
        return (*r)["actor"].get<int>();
    }

    static std::string Command(int turn, int actor, int type = 3, uint32_t crc = 77, int x = 1)
    {
        const json c = {{"Type", type},    {"Turn", turn},   {"Timems", 10}, {"ActorID", actor},
                        {"BoardCrc", crc}, {"ExecuteID", 0}, {"X1", x},      {"Y1", 2},
                        {"X2", x + 1},     {"Y2", 2}};
        return c.dump();
    }

    std::string Raise(int code, const std::string& content)
    {
        return Ask({{"op", "raise"}, {"code", code}, {"content", content}});
    }

    std::string OpenTurn(int turn, int actor)
    {
        return Ask({{"op", "turn"}, {"turn", turn}, {"actor", actor}});
    }

    // A request sent without waiting for its answer; its seq.
    int64_t Post(json message)
    {
        message["seq"] = ++seq;
        link.Send(message);
        return seq;
    }

    // The answer to an earlier request: "" for ok, "no answer" when none came.
    std::string AnswerOf(int64_t request)
    {
        const auto ack = Await([&](const json& m) { return m["op"] == "ack" && m["seq"] == request; });
        if (!ack)
            return "no answer";
        return (*ack)["ok"] == true ? "" : (*ack)["error"].get<std::string>();
    }

    // The latest room state held, after waiting for one that passes.
    std::optional<json> AwaitRoom(const std::function<bool(const json&)>& pass)
    {
        return Await([&](const json& m) { return m["op"] == "room" && pass(m); });
    }
};

// Events this peer holds once everything the other sent before has been
// passed on: the service answers each connection in order on one thread.
std::vector<json> EventsAfterRoundTrip(Peer& sender, Peer& receiver)
{
    EXPECT_EQ(sender.Ask({{"op", "props"}, {"player", {{"x", 1}}}}), "");
    EXPECT_EQ(receiver.Ask({{"op", "props"}, {"player", {{"x", 1}}}}), "");
    for (json& m : receiver.link.Poll())
        receiver.seen.push_back(std::move(m));
    std::vector<json> events;
    for (const json& m : receiver.seen)
        if (m["op"] == "event")
            events.push_back(m);
    return events;
}

bool HasPlayers(const json& room, size_t n)
{
    return room["players"].size() == n;
}

// Two peers in one room: a the creator (actor 1), b the joiner (actor 2).
struct Pair
{
    Service& service;
    Peer a, b;
    explicit Pair(Service& s, int playerTtlMs = 30000, std::chrono::milliseconds heartbeat = 1000ms)
        : service(s), a(s.port, heartbeat), b(s.port, heartbeat)
    {
        EXPECT_TRUE(a.Hello(s.Token("a")));
        EXPECT_TRUE(b.Hello(s.Token("b")));
        EXPECT_EQ(a.Join(1, Peer::Create(1, playerTtlMs)), 1);
        EXPECT_EQ(b.Join(1), 2);
        EXPECT_TRUE(a.AwaitRoom([](const json& r) { return HasPlayers(r, 2); }));
        EXPECT_TRUE(b.AwaitRoom([](const json& r) { return HasPlayers(r, 2); }));
        // What the tests wait for from here on is news.
        a.seen.clear();
        b.seen.clear();
    }
};
} // namespace

TEST(RoomServer, ClientsMeetOnlyOnTheSameRulePropertyAndTheSameBuild)
{
    Service s;
    Peer a(s.port), other(s.port), olderBuild(s.port), b(s.port);
    ASSERT_TRUE(a.Hello(s.Token("a")));
    ASSERT_EQ(a.Join(3, Peer::Create(3)), 1);

    ASSERT_TRUE(other.Hello(s.Token("other")));
    EXPECT_EQ(other.Join(2), 0) << "rule 2 finds no room of rule 3";
    ASSERT_TRUE(olderBuild.Hello(s.Token("older"), "1106"));
    EXPECT_EQ(olderBuild.Join(3), 0) << "another build never meets this one";

    ASSERT_TRUE(b.Hello(s.Token("b")));
    EXPECT_EQ(b.Join(3), 2);
    const auto room = b.AwaitRoom([](const json& r) { return HasPlayers(r, 2); });
    ASSERT_TRUE(room);
    EXPECT_EQ((*room)["props"]["sd"], 4242);
    EXPECT_EQ((*room)["props"]["mr"], 3);

    // Full: the next one of rule 3 finds nothing.
    EXPECT_EQ(other.Join(3), 0);
}

TEST(RoomServer, ARoomClosedToJoinersIsNotFound)
{
    Service s;
    Peer a(s.port), b(s.port);
    ASSERT_TRUE(a.Hello(s.Token("a")));
    ASSERT_TRUE(b.Hello(s.Token("b")));
    ASSERT_EQ(a.Join(0, Peer::Create(0)), 1);
    ASSERT_EQ(a.Ask({{"op", "options"}, {"open", false}, {"visible", false}, {"emptyTtlMs", 60000}}), "");
    EXPECT_EQ(b.Join(0), 0);
}

TEST(RoomServer, AClientWithoutAValidSignInIsRefused)
{
    Service s;
    for (const std::string& token : {std::string("not-a-token"), std::string()})
    {
        Peer p(s.port);
        EXPECT_FALSE(p.Hello(token)) << token;
    }
    // Nothing but a hello is heard before one.
    Peer early(s.port);
    early.link.Open();
    ASSERT_TRUE(early.Await("connected"));
    early.link.Send({{"op", "join"}, {"seq", 1}, {"filter", {{"mr", 0}}}});
    EXPECT_TRUE(early.Await("closed"));
}

TEST(RoomServer, EventsReachTheOtherMemberInOrderAndNeverEchoToTheSender)
{
    Service s;
    Pair p(s);
    for (int turn = 0; turn < 3; ++turn)
    {
        const int actor = turn % 2 == 0 ? 1 : 2;
        Peer& sender = actor == 1 ? p.a : p.b;
        Peer& receiver = actor == 1 ? p.b : p.a;
        ASSERT_EQ(p.a.Ask({{"op", "turn"}, {"turn", turn}, {"actor", actor}}), "");
        ASSERT_EQ(p.b.Ask({{"op", "turn"}, {"turn", turn}, {"actor", actor}}), "");
        ASSERT_EQ(sender.Raise(1, Peer::Command(turn, actor)), "");
        const auto got = receiver.Await("event");
        ASSERT_TRUE(got);
        EXPECT_EQ((*got)["sender"], actor);
        EXPECT_EQ(json::parse((*got)["content"].get<std::string>())["Turn"], turn);
    }
    ASSERT_EQ(p.a.Raise(2, R"({"EmoID":5,"ActorID":1})"), "");
    EXPECT_TRUE(p.b.Await("event"));
    // Nothing of its own came back to either sender.
    EXPECT_TRUE(EventsAfterRoundTrip(p.b, p.a).empty());
    EXPECT_TRUE(EventsAfterRoundTrip(p.a, p.b).empty());
}

TEST(RoomServer, TheServiceRefusesWhatIsNotTheSendersOrNotItsTurnOrDoesNotRead)
{
    Service s;
    Pair p(s);
    ASSERT_EQ(p.a.Ask({{"op", "turn"}, {"turn", 0}, {"actor", 1}}), "");
    struct Case
    {
        const char* name;
        Peer* from;
        int code;
        std::string content;
        const char* refusal;
    };
    const Case cases[] = {
        {"in another's name", &p.b, 1, Peer::Command(0, 1), "in the name of"},
        {"out of its turn", &p.b, 1, Peer::Command(0, 2), "is not actor 2's"},
        {"a turn never opened", &p.a, 1, Peer::Command(5, 1), "is not actor 1's"},
        {"not JSON", &p.a, 1, "{\"Type\":", "malformed"},
        {"no turn", &p.a, 1, R"({"Type":3,"ActorID":1,"BoardCrc":1})", "malformed"},
        {"an unknown type", &p.a, 1, Peer::Command(0, 1, 9), "malformed"},
        {"an emotion in another's name", &p.b, 2, R"({"EmoID":5,"ActorID":1})", "in the name of"},
        {"an unknown code", &p.a, 7, R"({"ActorID":1})", "unknown event"},
    };
    for (const Case& c : cases)
        EXPECT_NE(c.from->Raise(c.code, c.content).find(c.refusal), std::string::npos) << c.name;
    // Turn 0 went to actor 1; it cannot also go to actor 2.
    EXPECT_NE(p.b.Ask({{"op", "turn"}, {"turn", 0}, {"actor", 2}}).find("disagree"), std::string::npos);
    EXPECT_GE(s.server.Stats().Refused, static_cast<int64_t>(std::size(cases)) + 1);
    // Nothing refused reached the other member.
    EXPECT_TRUE(EventsAfterRoundTrip(p.b, p.a).empty());
    EXPECT_TRUE(EventsAfterRoundTrip(p.a, p.b).empty());
}

// A turn is its actor's once the other play has opened it the same: the
// actor's command waits for that, and then goes on and is answered.
TEST(RoomServer, ACommandGoesOnOnceTheOtherPlayHasOpenedItsTurnToo)
{
    Service s;
    Pair p(s);
    ASSERT_EQ(p.a.OpenTurn(0, 1), "");
    const int64_t raised = p.a.Post({{"op", "raise"}, {"code", 1}, {"content", Peer::Command(0, 1)}});
    EXPECT_TRUE(EventsAfterRoundTrip(p.a, p.b).empty()) << "b's play has not reached turn 0";
    ASSERT_EQ(p.b.OpenTurn(0, 1), "");
    const auto got = p.b.Await("event");
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)["sender"], 1);
    EXPECT_EQ(p.a.AnswerOf(raised), "");
}

// b opens a turn of a's for itself before a's play gets there and sends a
// command for it: once a's play opens the turn for a, b's command is refused,
// and it never reaches a nor the room's cache.
TEST(RoomServer, AMemberWhoTakesTheOthersTurnGetsNoCommandThrough)
{
    Service s;
    Pair p(s);
    // Turn 0 is a's, and after a skill turn 1 is too.
    ASSERT_EQ(p.a.OpenTurn(0, 1), "");
    ASSERT_EQ(p.b.OpenTurn(0, 1), "");
    ASSERT_EQ(p.a.Raise(1, Peer::Command(0, 1, 2)), "");
    ASSERT_TRUE(p.b.Await("event"));
    ASSERT_EQ(p.b.OpenTurn(1, 2), "") << "the first to open it";
    const int64_t forged = p.b.Post({{"op", "raise"}, {"code", 1}, {"content", Peer::Command(1, 2)}});
    EXPECT_TRUE(EventsAfterRoundTrip(p.b, p.a).empty());
    EXPECT_NE(p.a.OpenTurn(1, 1).find("disagree"), std::string::npos);
    EXPECT_NE(p.b.AnswerOf(forged).find("disagree"), std::string::npos);
    EXPECT_TRUE(s.Logged("disputed"));
    // Sent again, it is still refused.
    EXPECT_NE(p.b.Raise(1, Peer::Command(1, 2)).find("disagree"), std::string::npos);
    EXPECT_TRUE(EventsAfterRoundTrip(p.b, p.a).empty());
    // A newcomer's replay holds a's command only.
    p.a.link.Drop();
    Peer again(s.port);
    ASSERT_TRUE(again.Hello(s.Token("a")));
    ASSERT_EQ(again.Ask({{"op", "rejoin"}, {"room", p.a.room}}), "");
    ASSERT_EQ(again.Ask({{"op", "props"}, {"player", {{"x", 1}}}}), "") << "all of the replay is in";
    std::vector<json> replay;
    for (const json& m : again.seen)
        if (m["op"] == "event")
            replay.push_back(m);
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_EQ(json::parse(replay[0]["content"].get<std::string>())["Turn"], 0);
}

TEST(RoomServer, ARepeatedCommandIsDroppedAndAnotherOneReplacesTheTurnAndIsLogged)
{
    Service s;
    Pair p(s);
    ASSERT_EQ(p.a.Ask({{"op", "turn"}, {"turn", 0}, {"actor", 1}}), "");
    ASSERT_EQ(p.b.OpenTurn(0, 1), "");
    ASSERT_EQ(p.a.Raise(1, Peer::Command(0, 1, 3, 77, 1)), "");
    ASSERT_EQ(p.a.Raise(1, Peer::Command(0, 1, 3, 77, 1)), "");
    ASSERT_EQ(p.a.Raise(1, Peer::Command(0, 1, 4, 77, 3)), "");
    const auto first = p.b.Await("event");
    const auto second = p.b.Await("event");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(json::parse((*first)["content"].get<std::string>())["Type"], 3);
    EXPECT_EQ(json::parse((*second)["content"].get<std::string>())["Type"], 4);
    EXPECT_TRUE(EventsAfterRoundTrip(p.a, p.b).empty()) << "the repeat was not passed on";
    EXPECT_TRUE(s.Logged("replaced"));
    // A newcomer's replay holds the replacement only.
    p.b.link.Drop();
    Peer again(s.port);
    ASSERT_TRUE(again.Hello(s.Token("b")));
    ASSERT_EQ(again.Ask({{"op", "rejoin"}, {"room", p.a.room}}), "");
    const auto replay = again.Await("event");
    ASSERT_TRUE(replay);
    EXPECT_EQ(json::parse((*replay)["content"].get<std::string>())["Type"], 4);
}

TEST(RoomServer, ADroppedPlayerIsInactiveForItsTimeToLiveThenGone)
{
    Service s;
    Pair p(s, 400);
    p.b.link.Drop();
    const auto inactive =
        p.a.AwaitRoom([](const json& r) { return HasPlayers(r, 2) && r["players"][1]["inactive"] == true; });
    ASSERT_TRUE(inactive);
    EXPECT_EQ((*inactive)["players"][0]["inactive"], false);
    EXPECT_TRUE(p.a.AwaitRoom([](const json& r) { return HasPlayers(r, 1); })) << "the time-to-live passed";
    // Its place is gone: a rejoin is refused.
    Peer late(s.port);
    ASSERT_TRUE(late.Hello(s.Token("b")));
    ASSERT_EQ(late.Ask({{"op", "rejoin"}, {"room", (*inactive)["name"]}}), "");
    EXPECT_TRUE(late.Await("join_failed"));
}

// A player let go who comes back too late is told the last turn whose
// command of its the room took: a command still waiting when it went was
// never taken. Nobody else learns anything of the room.
TEST(RoomServer, ARefusedRejoinSaysTheLastTurnTheRoomTookOfThePlayerLetGo)
{
    Service s;
    Pair p(s, 400);
    ASSERT_EQ(p.a.OpenTurn(1, 2), "");
    ASSERT_EQ(p.b.OpenTurn(1, 2), "");
    ASSERT_EQ(p.b.Raise(1, Peer::Command(1, 2)), "") << "taken";
    // a's play never opens turn 3, so b's command for it waits.
    ASSERT_EQ(p.b.OpenTurn(3, 2), "");
    p.b.Post({{"op", "raise"}, {"code", 1}, {"content", Peer::Command(3, 2)}});
    // Answered in order: the waiting command is in the room before b goes.
    ASSERT_EQ(p.b.Ask({{"op", "props"}, {"player", {{"x", 1}}}}), "");
    p.b.link.Drop();
    ASSERT_TRUE(p.a.AwaitRoom([](const json& r) { return HasPlayers(r, 1); })) << "the time-to-live passed";
    struct Case
    {
        const char* device;
        std::optional<int> lastTurn;
    };
    for (const Case& c : {Case{"b", 1}, Case{"c", std::nullopt}})
    {
        SCOPED_TRACE(c.device);
        Peer late(s.port);
        ASSERT_TRUE(late.Hello(s.Token(c.device)));
        ASSERT_EQ(late.Ask({{"op", "rejoin"}, {"room", p.a.room}}), "");
        const auto failed = late.Await("join_failed");
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->contains("lastTurn"), c.lastTurn.has_value());
        EXPECT_EQ(failed->value("lastTurn", -2), c.lastTurn.value_or(-2));
    }
}

TEST(RoomServer, ASilentClientLosesItsConnectionAndShowsInactive)
{
    Service s(300ms);
    // b pings too rarely for the service's patience.
    Peer a(s.port, 50ms), b(s.port, 10000ms);
    ASSERT_TRUE(a.Hello(s.Token("a")));
    ASSERT_TRUE(b.Hello(s.Token("b")));
    ASSERT_EQ(a.Join(1, Peer::Create(1)), 1);
    ASSERT_EQ(b.Join(1), 2);
    EXPECT_TRUE(
        a.AwaitRoom([](const json& r) { return HasPlayers(r, 2) && r["players"][1]["inactive"] == true; }));
    EXPECT_TRUE(b.Await("closed"));
}

TEST(RoomServer, ARejoinReplaysTheCacheInOrderAndTheMatchGoesOn)
{
    Service s;
    Pair p(s);
    for (int turn = 0; turn < 4; ++turn)
    {
        ASSERT_EQ(p.a.Ask({{"op", "turn"}, {"turn", turn}, {"actor", 1}}), "");
        // b's play opens the turns it is there for; those made while it is
        // away are a's alone to say.
        if (turn <= 1)
        {
            ASSERT_EQ(p.b.OpenTurn(turn, 1), "");
        }
        ASSERT_EQ(p.a.Raise(1, Peer::Command(turn, 1, 3, 100u + static_cast<uint32_t>(turn))), "");
        if (turn == 1)
        {
            ASSERT_TRUE(p.b.Await("event"));
            ASSERT_TRUE(p.b.Await("event"));
            p.b.link.Drop();
            ASSERT_TRUE(p.a.AwaitRoom([](const json& r)
                                      { return HasPlayers(r, 2) && r["players"][1]["inactive"] == true; }));
        }
    }
    const std::string room = p.a.room;
    Peer back(s.port);
    ASSERT_TRUE(back.Hello(s.Token("b")));
    ASSERT_EQ(back.Ask({{"op", "rejoin"}, {"room", room}}), "");
    EXPECT_EQ(
        std::count_if(back.seen.begin(), back.seen.end(), [](const json& m) { return m["op"] == "event"; }),
        4)
        << "the rejoin is answered once the replay is out";
    const auto joined = back.Await("joined");
    ASSERT_TRUE(joined);
    EXPECT_EQ((*joined)["actor"], 2) << "the same place in the room";
    for (int turn = 0; turn < 4; ++turn)
    {
        const auto e = back.Await("event");
        ASSERT_TRUE(e) << turn;
        EXPECT_EQ(json::parse((*e)["content"].get<std::string>())["Turn"], turn);
    }
    EXPECT_TRUE(p.a.AwaitRoom([](const json& r)
                              { return HasPlayers(r, 2) && r["players"][1]["inactive"] == false; }));
    // And plays on: its turn reaches the other.
    ASSERT_EQ(back.Ask({{"op", "turn"}, {"turn", 4}, {"actor", 2}}), "");
    ASSERT_EQ(p.a.OpenTurn(4, 2), "");
    ASSERT_EQ(back.Raise(1, Peer::Command(4, 2)), "");
    EXPECT_TRUE(p.a.Await("event"));
}

TEST(RoomServer, TheDrawFlagReachesBoth)
{
    Service s;
    Pair p(s);
    ASSERT_EQ(p.b.Ask({{"op", "props"}, {"room", {{"draw", true}}}}), "");
    for (Peer* peer : {&p.a, &p.b})
        EXPECT_TRUE(peer->AwaitRoom([](const json& r) { return r["props"].value("draw", false); }));
}

TEST(RoomServer, AnEmptyRoomLastsItsTimeToLive)
{
    Service s;
    Pair p(s, 0);
    ASSERT_EQ(p.a.Ask({{"op", "options"}, {"emptyTtlMs", 200}}), "");
    ASSERT_EQ(p.a.Ask({{"op", "leave"}, {"inactive", false}}), "");
    ASSERT_EQ(p.b.Ask({{"op", "leave"}, {"inactive", false}}), "");
    EXPECT_EQ(s.server.Stats().Rooms, 1) << "kept while its time-to-live runs";
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (s.server.Stats().Rooms != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(s.server.Stats().Rooms, 0);
}

TEST(RoomServer, AnOversizedFrameEndsTheConnection)
{
    Service s;
    Peer p(s.port);
    ASSERT_TRUE(p.Hello(s.Token("a")));
    p.link.Send({{"op", "props"}, {"player", {{"x", std::string(20000, 'x')}}}});
    EXPECT_TRUE(p.Await("closed"));
}

TEST(RoomServer, MembersOfTheWrongTypeAreRefusedAndTheServiceGoesOn)
{
    Service s;
    Peer p(s.port);
    ASSERT_TRUE(p.Hello(s.Token("a")));
    const json odd[] = {
        {{"op", "leave"}, {"seq", "x"}, {"inactive", "yes"}},
        {{"op", "join"}, {"seq", 7}, {"filter", "mr"}, {"create", {{"maxPlayers", "two"}}}},
        {{"op", "options"}, {"seq", 8}, {"open", 3}},
        {{"op", "props"}, {"seq", 9}, {"player", 5}},
    };
    for (const json& m : odd)
        p.link.Send(m);
    // Still there, and still answering in order.
    EXPECT_EQ(p.Ask({{"op", "join"}, {"filter", {{"mr", 0}}}, {"create", Peer::Create(0)}}), "");
    EXPECT_EQ(s.server.Stats().Connections, 1);
}
