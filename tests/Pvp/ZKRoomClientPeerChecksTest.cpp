// What the game's room client does with events a faulty or hostile service
// (or a peer it let through) hands it: a scripted service on loopback plays
// the other side frame by frame.

#include "ZKAnalytics.h"
#include "ZKRoomClient.h"
#include "ZKRoomConnection.h"
#include "ZKRoomProtocol.h"

#include "engine/Log.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using json = nlohmann::json;
using namespace std::chrono_literals;

namespace
{
// Answers a hello and a join as the real service would, puts the client in
// a full room as actor 1, and sends whatever the test scripts.
class ScriptedService
{
public:
    // The room the client is put in.
    explicit ScriptedService(std::string room = "r", json props = {{"sd", 9}, {"mr", 0}})
        : m_room(std::move(room)), m_props(std::move(props)),
          m_acceptor(m_io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        // The accept has to be pending before the thread starts: run() returns as soon as the io
        // context has no work, and a service without its thread would answer nobody.
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~ScriptedService()
    {
        // The closing is posted so that it happens on the service thread, like the reads and
        // writes. It aborts the pending accept or read, their handlers start nothing new, run()
        // then ends for lack of work and the join returns.
        asio::post(m_io,
                   [this]
                   {
                       asio::error_code ignored;
                       m_socket.close(ignored);
                       m_acceptor.close(ignored);
                   });
        m_thread.join();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }

    void Send(const json& message)
    {
        // The frame is encoded on the test's thread and owned by the handler, so the message need
        // not outlive the call. Posted sends go out in the order they were made and cannot mix
        // with the bytes of an answer, as one thread does both. With no client connected the write
        // fails and the frame is lost.
        asio::post(m_io,
                   [this, frame = ZKRoomProtocol::EncodeFrame(message)]
                   {
                       asio::error_code ignored;
                       asio::write(m_socket, asio::buffer(frame), ignored);
                   });
    }
    void Event(int sender, const std::string& content)
    {
        Send({{"op", "event"}, {"code", 1}, {"sender", sender}, {"content", content}});
    }
    bool Heard(const std::function<bool(const json&)>& match)
    {
        // The lock is held while match runs, so match must not call Heard itself. Messages stay in
        // the list, so one heard long ago still counts.
        std::lock_guard lock(m_mutex);
        for (const json& m : m_heard)
            if (match(m))
                return true;
        return false;
    }

private:
    // One client at a time; a dropped one may come back.
    void Accept()
    {
        m_acceptor.async_accept(m_socket,
                                [this](const asio::error_code& ec)
                                {
                                    if (!ec)
                                        Read();
                                });
    }
    void Read()
    {
        m_socket.async_read_some(asio::buffer(m_buffer),
                                 [this](const asio::error_code& ec, size_t n)
                                 {
                                     if (ec == asio::error::operation_aborted || !m_acceptor.is_open())
                                         return;
                                     if (ec)
                                     {
                                         asio::error_code ignored;
                                         m_socket.close(ignored);
                                         // Half a frame left by the dropped connection must not be
                                         // joined to the first bytes of the next one.
                                         m_reader = ZKRoomProtocol::FrameReader();
                                         return Accept();
                                     }
                                     m_reader.Append(m_buffer.data(), n);
                                     // One read can bring several frames or part of one. Next
                                     // gives an empty result when no whole frame is left; the rest
                                     // waits in the reader for the next read.
                                     for (auto next = m_reader.Next(); next.ok() && *next;
                                          next = m_reader.Next())
                                         Answer(**next);
                                     Read();
                                 });
    }
    void Answer(const json& m)
    {
        {
            std::lock_guard lock(m_mutex);
            m_heard.push_back(m);
        }
        const json ack = {{"op", "ack"}, {"seq", m.value("seq", 0)}, {"ok", true}};
        auto write = [this](const json& x)
        {
            const std::string frame = ZKRoomProtocol::EncodeFrame(x);
            asio::error_code ignored;
            asio::write(m_socket, asio::buffer(frame), ignored);
        };
        if (m["op"] == "hello")
            write({{"op", "welcome"}});
        else if (m["op"] == "join" || m["op"] == "rejoin")
        {
            // A rejoin gets the same three messages as a join, in this order: the ack of the
            // request, the actor number, then the state of the room with both players active. That
            // is what lets a client come back after a drop.
            write(ack);
            write({{"op", "joined"}, {"room", m_room}, {"actor", 1}});
            write({{"op", "room"},
                   {"name", m_room},
                   {"props", m_props},
                   {"players",
                    {{{"actor", 1}, {"nick", "me"}, {"props", json::object()}, {"inactive", false}},
                     {{"actor", 2}, {"nick", "other"}, {"props", json::object()}, {"inactive", false}}}}});
        }
        else if (m.contains("seq"))
            write(ack);
    }

    std::string m_room;
    json m_props;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    asio::ip::tcp::socket m_socket{m_io};
    std::thread m_thread;
    std::array<char, 4096> m_buffer{};
    ZKRoomProtocol::FrameReader m_reader;
    std::mutex m_mutex;
    std::vector<json> m_heard;
};

// An event carries its content as text, so the command is dumped to a string here and quoted again
// inside the frame. The defaults suit a command that actor 2 sends in its own turn; a test changes
// the member it wants wrong. Type 4 reads back as SwapFailed.
std::string Command(int turn, int actor, int type = 3, uint32_t crc = 5)
{
    return json{{"Type", type},   {"Turn", turn}, {"Timems", 1}, {"ActorID", actor}, {"BoardCrc", crc},
                {"ExecuteID", 0}, {"X1", 1},      {"Y1", 1},     {"X2", 2},          {"Y2", 1}}
        .dump();
}

struct Fixture
{
    // The order of the members matters: the client's options read the service's port, so the
    // service must exist first, and it outlives the client because members are destroyed in
    // reverse.
    ScriptedService service;
    ZKRoomClient client{std::make_shared<ZKRoomNetwork>(), Options()};
    std::vector<std::string> warnings;
    // The sink writes to warnings through this, so it is set after warnings exists, and the
    // destructor puts the old one back before warnings is destroyed.
    engine::Log::Sink previous = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view text)
        {
            if (level >= engine::LogLevel::Warning)
                warnings.emplace_back(text);
        });

    // What reaches analytics.
    std::shared_ptr<ZKAnalytics::Recorder> analytics = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previousAnalytics = ZKAnalytics::SetSink(analytics);

    ~Fixture()
    {
        engine::Log::SetSink(previous);
        ZKAnalytics::SetSink(previousAnalytics);
    }
    // The parameter of the first event of the name; empty without one.
    std::string Param(std::string_view event, std::string_view key) const
    {
        for (const auto& e : analytics->GetEvents())
            if (e.name == event)
                for (const auto& [k, v] : e.parameters)
                    if (k == key)
                        return v;
        return {};
    }

    ZKRoomClientOptions Options()
    {
        ZKRoomClientOptions o;
        o.Connection.Port = service.Port();
        return o;
    }

    bool Until(const std::function<bool()>& done)
    {
        // The client is driven by UpdateNetworkState, so a wait has to keep calling it while it
        // polls. The five seconds are real time and bound a wait that would not end. done is asked
        // once more at the end, so a result reached with the last update still counts.
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            client.UpdateNetworkState(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // In the room, turn 0 opened for the other player (actor 2).
    void Start()
    {
        ASSERT_TRUE(client.Connect({"token", "1107", "me", "{}"}, {0}, 9));
        ASSERT_TRUE(Until([&] { return client.IsReadyForPlay(); }));
        ASSERT_TRUE(client.OpenTurn(2).ok());
    }
};
} // namespace

TEST(RoomClientPeerChecks, AnEventThatIsNotItsSendersOrNotItsTurnOrDoesNotReadEndsInADraw)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, std::string>> events; // sender, content
        bool playFirst;                                  // the first command is played before the next comes
        const char* analytics;                           // the event it sends
    };
    // Start opened turn 0 for actor 2. The first case has sender 2 claim actor 1; in the second,
    // sender and actor agree on 1 but the turn is not theirs. The next two come from the right
    // player and fail on reading, one for broken JSON, one for type 9, hence the other analytics
    // event. The last sends type 3, then type 4 for turn 0 after that turn was played.
    const Case cases[] = {
        {"in another's name", {{2, Command(0, 1)}}, false, "chk_PvpCommandErr"},
        {"out of its sender's turn", {{1, Command(0, 1)}}, false, "chk_PvpCommandErr"},
        {"content that does not read", {{2, "{\"Type\":3,"}}, false, "chk_PvpNetworkEventError"},
        {"an unknown command type", {{2, Command(0, 2, 9)}}, false, "chk_PvpNetworkEventError"},
        {"another command for a turn already played",
         {{2, Command(0, 2, 3)}, {2, Command(0, 2, 4)}},
         true,
         "chk_PvpCommandErr"},
    };
    for (const Case& c : cases)
    {
        Fixture f;
        f.Start();
        for (const auto& [sender, content] : c.events)
        {
            f.service.Event(sender, content);
            ASSERT_TRUE(
                f.Until([&] { return f.client.GetCurrCommand().has_value() || f.client.GetIsDraw(); }))
                << c.name;
            // Moving to turn 1 makes the second command, again for turn 0, one for a turn already
            // played. Without this step it would be taken as a replacement, as in the next test,
            // and no draw would follow.
            if (c.playFirst && !f.client.GetIsDraw())
                f.client.IncCommandTurn();
        }
        EXPECT_TRUE(f.client.GetIsDraw()) << c.name;
        EXPECT_EQ(f.analytics->Count(c.analytics), 1u) << c.name;
        // The room is told, so the other device ends in the same draw.
        EXPECT_TRUE(f.Until(
            [&]
            {
                return f.service.Heard(
                    [](const json& m)
                    { return m["op"] == "props" && m["room"].value("draw", false) == true; });
            }))
            << c.name;
    }
}

TEST(RoomClientPeerChecks, ARepeatIsDroppedAndTheRightfulSendersReplacementIsTakenAndLogged)
{
    Fixture f;
    f.Start();
    f.service.Event(2, Command(0, 2, 3, 5));
    ASSERT_TRUE(f.Until([&] { return f.client.GetCurrCommand().has_value(); }));
    // Equal member for member, so it is a repeat. The next differs in type alone, 4 instead of 3,
    // while turn 0 is still unplayed, so it replaces the first.
    f.service.Event(2, Command(0, 2, 3, 5));
    f.service.Event(2, Command(0, 2, 4, 5));
    // Events come in the order sent, so once the replacement shows, the repeat before it has been
    // handled too and the counts below are final.
    ASSERT_TRUE(f.Until([&] { return f.client.GetCurrCommand()->Type == ZKPvpCommandType::SwapFailed; }));
    EXPECT_FALSE(f.client.GetIsDraw());
    ASSERT_EQ(f.warnings.size(), 1u) << "the replacement, not the repeat";
    EXPECT_NE(f.warnings[0].find("had a command and got another"), std::string::npos);
    EXPECT_EQ(f.analytics->Count("chk_PvpCommandErr"), 1u);
    EXPECT_EQ(f.Param("chk_PvpCommandErr", "cmd"), "SwapFailed");
    EXPECT_EQ(f.Param("chk_PvpCommandErr", "turn"), "0");
}

TEST(RoomClientPeerChecks, ASecondSendInOneTurnIsRefusedHere)
{
    Fixture f;
    ASSERT_TRUE(f.client.Connect({"token", "1107", "me", "{}"}, {0}, 9));
    ASSERT_TRUE(f.Until([&] { return f.client.IsReadyForPlay(); }));
    // Unlike Start, this opens turn 0 for actor 1, the client itself, so that it may send.
    ASSERT_TRUE(f.client.OpenTurn(1).ok());
    ZKPvpPacket_Command c;
    c.ActorID = 1;
    ASSERT_TRUE(f.client.SendInputCommand(c).ok());
    EXPECT_EQ(f.client.GetCurrCommand()->Turn, 0) << "filed at once";
    const engine::Status again = f.client.SendInputCommand(c);
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.error().message.find("existCommand"), std::string::npos);
    EXPECT_EQ(f.Param("chk_PvpCommandErr", "msg"), again.error().message);
    EXPECT_EQ(f.Param("chk_PvpCommandErr", "cmd"), "CommandTimeOut");
    // Nor may this device open a turn once for one actor and then for the other.
    f.client.IncCommandTurn();
    ASSERT_TRUE(f.client.OpenTurn(2).ok());
    EXPECT_FALSE(f.client.OpenTurn(1).ok());
    ZKPvpPacket_Command notMine;
    notMine.ActorID = 1;
    EXPECT_FALSE(f.client.SendInputCommand(notMine).ok()) << "turn 1 is the other's";
}

// A connect while a session runs ends that session instead, and says so.
TEST(RoomClientPeerChecks, AConnectWhileASessionRunsDisconnectsIt)
{
    Fixture f;
    f.Start();
    // No waiting here: the refusal, the report and the end of the session are all visible when
    // Connect returns.
    EXPECT_FALSE(f.client.Connect({"token", "1107", "me", "{}"}, {0}, 9));
    EXPECT_EQ(f.analytics->Count("chk_NetworkNotDisconnect"), 1u);
    EXPECT_FALSE(f.client.IsReadyForPlay());
}

// An emotion nobody listens to yet, or one in another's name, is dropped and
// reported; the play goes on.
TEST(RoomClientPeerChecks, AnEmotionThatCannotBeShownIsDroppedAndReported)
{
    Fixture f;
    f.Start();
    const auto emotion = [&](int sender, int actor)
    {
        f.service.Send({{"op", "event"},
                        {"code", 2},
                        {"sender", sender},
                        {"content", json{{"EmoID", 3}, {"ActorID", actor}}.dump()}});
    };
    emotion(2, 2);
    ASSERT_TRUE(f.Until([&] { return f.analytics->Count("chk_PvpNetworkEventError") == 1; }));
    EXPECT_EQ(f.Param("chk_PvpNetworkEventError", "msg"),
              "code : Emotion msg : an emotion came before anyone listened");
    int heard = 0;
    f.client.AddEventListener([&](const ZKRoomEvent&) { ++heard; });
    // Now someone listens, but sender 2 names actor 1. Waiting for the second report shows the
    // event was handled, so heard staying 0 means it was dropped and not merely late.
    emotion(2, 1);
    ASSERT_TRUE(f.Until([&] { return f.analytics->Count("chk_PvpNetworkEventError") == 2; }));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(f.client.GetIsDraw());
}

TEST(RoomClientPeerChecks, AServiceMessageWithMembersOfTheWrongTypeIsDropped)
{
    Fixture f;
    f.Start();
    f.service.Send({{"op", "ack"}, {"seq", "one"}, {"ok", "yes"}});
    f.service.Send({{"op", "room"}, {"name", 3}, {"players", "none"}});
    f.service.Send({{"op", "joined"}, {"room", 5}});
    // A good command after the three bad messages: frames arrive in order, so once it is filed the
    // others have been read, and the link survived them.
    f.service.Event(2, Command(0, 2));
    ASSERT_TRUE(f.Until([&] { return f.client.GetCurrCommand().has_value(); }));
    EXPECT_TRUE(f.client.IsReadyForPlay()) << "the room as it was";
    EXPECT_FALSE(f.client.GetIsDraw());
}

TEST(RoomClientPeerChecks, ACommandMadeWhileAwayGoesToTheRoomOnceRejoined)
{
    Fixture f;
    ASSERT_TRUE(f.client.Connect({"token", "1107", "me", "{}"}, {0}, 9));
    ASSERT_TRUE(f.Until([&] { return f.client.IsReadyForPlay(); }));
    f.client.DropConnectionFor(0.2f);
    ASSERT_TRUE(f.Until([&] { return f.client.IsMeNotInRoom(); }));
    // The play goes on making its move as the link breaks.
    ASSERT_TRUE(f.client.OpenTurn(1).ok());
    ZKPvpPacket_Command c;
    c.Type = ZKPvpCommandType::SwapSuccess;
    c.ActorID = 1;
    // The send succeeds although the client is out of the room: the command is kept and raised
    // after the rejoin.
    ASSERT_TRUE(f.client.SendInputCommand(c).ok());
    EXPECT_TRUE(f.Until(
        [&]
        { return f.service.Heard([](const json& m) { return m["op"] == "rejoin" && m["room"] == "r"; }); }));
    EXPECT_TRUE(f.Until(
        [&]
        {
            return f.service.Heard(
                [](const json& m) {
                    return m["op"] == "raise" &&
                           m["content"].get<std::string>().find("\"Turn\":0") != std::string::npos;
                });
        }))
        << "sent once the room was rejoined";
    EXPECT_FALSE(f.client.IsMeNotInRoom());
}

// A peer that made its room without a seed: each device reading 0 would
// seed its board from its own clock, and the two boards would part.
TEST(RoomClientPeerChecks, ARoomThatNamesNoSeedGivesEveryDeviceInItTheSameOne)
{
    struct Case
    {
        const char* what;
        json props;
    };
    const Case cases[] = {
        {"no seed", {{"mr", 0}}},
        {"a seed of 0", {{"sd", 0}, {"mr", 0}}},
        {"a seed that is no number", {{"sd", "nine"}, {"mr", 0}}},
    };
    // Each call has its own service and client, like a separate device. Nothing but the room's
    // name and properties is common to two calls, so an equal seed must come from those.
    const auto seedIn = [](const std::string& room, const json& props)
    {
        ScriptedService service(room, props);
        ZKRoomClientOptions o;
        o.Connection.Port = service.Port();
        ZKRoomClient client(std::make_shared<ZKRoomNetwork>(), o);
        EXPECT_TRUE(client.Connect({"token", "1107", "me", "{}"}, {0}, 9));
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (!client.IsReadyForPlay() && std::chrono::steady_clock::now() < until)
        {
            client.UpdateNetworkState(1.0f / 60.0f);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(client.IsReadyForPlay());
        return client.RandomSeed();
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int32_t seed = seedIn("room-7", c.props);
        EXPECT_GT(seed, 0);
        EXPECT_EQ(seedIn("room-7", c.props), seed) << "another device in the same room";
        EXPECT_NE(seedIn("room-8", c.props), seed) << "another room";
    }
    // A seed of 0 or one that is no number counts as missing; -12 is a seed like any other and is
    // kept, though a made-up one has to be above 0.
    EXPECT_EQ(seedIn("room-7", {{"sd", -12}, {"mr", 0}}), -12) << "a seed the room names stands";
}
