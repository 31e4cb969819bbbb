// The game's room client against the loopback room service: matchmaking on
// the rule property, whole matches of two devices compared command by
// command, a dropped connection that rejoins, a player who goes away, and
// the refusals that end a match as a draw on both devices, and a move made
// as the network goes quiet.

#include "ZKRoomClient.h"
#include "ZKBackendStore.h"
#include "ZKContentsCommonData.h"
#include "ZKPvpNetworkManager.h"
#include "ZKRoomConnection.h"
#include "ZKRoomMatchDriver.h"
#include "ZKRoomProtocol.h"
#include "ZKRoomServer.h"
#include "ZKSimContent.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace std::chrono_literals;
using Outcome = ZKRoomMatchDriver::Outcome;

namespace
{
constexpr float Frame = 1.0f / 60.0f;

struct Service
{
    explicit Service(ZKRoomProtocol::TimeSource clock = {}) : server(Options(std::move(clock))) {}

    std::unique_ptr<ZKBackendStore> store = std::move(ZKBackendStore::Open(":memory:").value());
    ZKRoomServer server;
    int port = server.Start(0).value();

    ZKRoomServerOptions Options(ZKRoomProtocol::TimeSource clock)
    {
        ZKRoomServerOptions o;
        o.Clock = std::move(clock);
        o.CheckToken = [this](std::string_view token) -> engine::Result<std::string>
        {
            auto account = store->Authenticate(token);
            if (!account.ok())
                return account.error();
            return account->Id();
        };
        o.SweepInterval = 10ms;
        o.Log = [](std::string_view) {};
        return o;
    }

    ZKRoomIdentity Identity(const std::string& device, const std::string& version = "1107")
    {
        return {store->SignIn(device + "-device-credential").value().Token, version, device,
                R"({"NickName":")" + device + R"(","Rank":37,"Score":1200,"Country":"de","WeaponID":1501})"};
    }
};

ZKRoomClientOptions ClientOptions(int port)
{
    ZKRoomClientOptions o;
    o.Connection.Port = port;
    o.Connection.HeartbeatInterval = 50ms;
    o.PlayerTimeToLive = 30000ms;
    o.ReconnectInterval = 20ms;
    return o;
}

// Frames for every client until the condition holds (bounded by real time,
// so a fault fails the test instead of hanging it).
// delta 0 gives the sockets real time without moving the game's clocks.
bool RunUntil(const std::vector<ZKRoomClient*>& clients, const std::function<bool()>& done,
              float delta = Frame)
{
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        for (ZKRoomClient* c : clients)
            c->UpdateNetworkState(delta);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

const ZKSimContent& Content()
{
    static std::unique_ptr<ZKSimContent> content = std::move(
        ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag").value());
    return *content;
}

ZKRoomMatchDriver::Tables MatchTables()
{
    (void)Content();
    return {&Content().GetSource(), Content().GetAITable(),
            ZKTagCategoryInstance<ZKContentsCommonCategory>::Get()};
}

// Two devices, each a client and a driver, stepped in turn in one thread.
struct Match
{
    Service& service;
    std::shared_ptr<ZKRoomNetwork> network = std::make_shared<ZKRoomNetwork>();
    ZKRoomClient a, b;
    ZKRoomMatchDriver da, db;
    bool bKilled = false; // b's process is gone: it takes no more frames

    explicit Match(Service& s, ZKRoomClientOptions options)
        : service(s), a(network, options), b(network, options),
          da(MatchTables(), a, s.Identity("alpha"), 1200), db(MatchTables(), b, s.Identity("bravo"), 1200)
    {
    }

    // Steps both until both are done; `each` runs every frame.
    bool Play(const std::function<void(int frame)>& each = {})
    {
        const auto until = std::chrono::steady_clock::now() + 60s;
        // a makes the room, then b finds it: two at once would each make one.
        bool bStarted = false;
        for (int frame = 0;; ++frame)
        {
            if (std::chrono::steady_clock::now() > until)
                return false;
            const bool aOn = da.Step(Frame);
            if (!bStarted)
                bStarted = a.IsReadyForPlay() || !a.RoomName().empty();
            const bool bOn = bKilled ? false : bStarted ? db.Step(Frame) : true;
            if (each)
                each(frame);
            if (!aOn && !bOn)
                return true;
            std::this_thread::sleep_for(200us);
        }
    }
};

std::vector<int32_t> RuleStarts()
{
    return {0, 1000, 1500};
}

// The time the heartbeats and time-to-lives of a test are measured on: it
// moves only when the test moves it.
class TestClock
{
public:
    ZKRoomProtocol::TimeSource Get()
    {
        return [this]
        { return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_ns.load())); };
    }
    void Advance(std::chrono::nanoseconds by) { m_ns += by.count(); }

private:
    std::atomic<int64_t> m_ns{0};
};

// Sits between the devices and the service on loopback. Told to, it swallows
// every byte one way or both, on its links and on those made meanwhile, as a
// network that goes quiet does; a swallowed link stays dead. It reads what it
// hands the service frame by frame, so a test can tell what reached the room
// and from whom (the nick of the link's hello). It also reads what it
// swallows, so that a test on its own clock can wait for both ends of every
// link to be awake at the clock's present time (Settle).
class QuietRelay
{
public:
    explicit QuietRelay(int servicePort)
        : m_servicePort(servicePort), m_acceptor(m_io, {asio::ip::make_address("127.0.0.1"), 0})
    {
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~QuietRelay()
    {
        asio::post(m_io,
                   [this]
                   {
                       asio::error_code ignored;
                       m_acceptor.close(ignored);
                       for (const auto& pipe : m_pipes)
                           pipe->Close();
                   });
        m_thread.join();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }

    // In force once this returns: nothing read after it is handed on.
    void Swallow(bool toService, bool toDevice)
    {
        OnRelay(
            [&]
            {
                m_swallow = {toService, toDevice};
                for (const auto& pipe : m_pipes)
                {
                    pipe->Dead[Up] = pipe->Dead[Up] || toService;
                    pipe->Dead[Down] = pipe->Dead[Down] || toDevice;
                }
            });
    }
    void Restore()
    {
        OnRelay([&] { m_swallow = {false, false}; });
    }

    // How many of the messages that reached the service from `nick` match.
    int Delivered(const std::string& nick, const std::function<bool(const nlohmann::json&)>& match)
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_delivered.begin(), m_delivered.end(),
                                              [&](const auto& d)
                                              { return d.first == nick && match(d.second); }));
    }

    // Waits until every open link has been heard from since the call: a ping
    // from the device and, where the way up is open, the service's pong to a
    // ping handed on since. The heartbeats run on real time while silences
    // are measured on the test's clock, so a clock moved on without this
    // leaves a live link unheard for longer than the clock says, and bytes
    // still on their way are read as heard at a later time. `meanwhile` runs
    // while it waits (the devices' frames). False when real time runs out.
    bool Settle(const std::function<void()>& meanwhile)
    {
        using Mark = std::map<const Pipe*, std::pair<int, int>>; // pings read, pings handed on
        const Mark mark = OnRelay(
            [&]
            {
                Mark m;
                for (const auto& pipe : m_pipes)
                    m[pipe.get()] = {pipe->PingsRead, pipe->PingsForwarded};
                return m;
            });
        const auto heard = [&]
        {
            for (const auto& pipe : m_pipes)
            {
                if (pipe->Closed)
                    continue;
                if (!pipe->Pumping)
                    return false;
                const auto it = mark.find(pipe.get());
                const auto [pings, forwarded] = it == mark.end() ? std::pair{0, 0} : it->second;
                // The service answers every ping in order: pong n is ping n's.
                if (pipe->PingsRead <= pings || (!pipe->Dead[Up] && pipe->PongsRead <= forwarded))
                    return false;
            }
            return true;
        };
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!OnRelay(heard))
        {
            if (std::chrono::steady_clock::now() > until)
                return false;
            meanwhile();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

private:
    static constexpr int Up = 0; // toward the service
    static constexpr int Down = 1;

    struct Pipe
    {
        explicit Pipe(asio::io_context& io) : Ends{asio::ip::tcp::socket(io), asio::ip::tcp::socket(io)} {}
        void Close()
        {
            Closed = true;
            asio::error_code ignored;
            for (auto& end : Ends)
                end.close(ignored);
        }
        std::array<asio::ip::tcp::socket, 2> Ends; // the device's, the service's
        std::array<bool, 2> Dead{};
        std::array<std::array<char, 4096>, 2> Buffers{};
        std::array<ZKRoomProtocol::FrameReader, 2> Readers;
        std::string Nick;
        bool Pumping = false; // both ends connected
        bool Closed = false;
        int PingsRead = 0;
        int PingsForwarded = 0;
        int PongsRead = 0;
    };

    // Runs `f` on the relay's thread, which owns the links, and answers its result.
    template <typename F> std::invoke_result_t<F> OnRelay(F f)
    {
        std::packaged_task<std::invoke_result_t<F>()> task(std::move(f));
        auto result = task.get_future();
        asio::post(m_io, [&task] { task(); });
        return result.get();
    }

    void Accept()
    {
        auto pipe = std::make_shared<Pipe>(m_io);
        m_acceptor.async_accept(pipe->Ends[0],
                                [this, pipe](const asio::error_code& ec)
                                {
                                    if (ec)
                                        return;
                                    pipe->Dead = m_swallow;
                                    m_pipes.push_back(pipe);
                                    pipe->Ends[1].async_connect({asio::ip::make_address("127.0.0.1"),
                                                                 static_cast<unsigned short>(m_servicePort)},
                                                                [this, pipe](const asio::error_code& e)
                                                                {
                                                                    if (e)
                                                                        return pipe->Close();
                                                                    pipe->Pumping = true;
                                                                    Pump(pipe, Up);
                                                                    Pump(pipe, Down);
                                                                });
                                    Accept();
                                });
    }

    void Pump(const std::shared_ptr<Pipe>& pipe, int way)
    {
        asio::ip::tcp::socket& from = pipe->Ends[way == Up ? 0 : 1];
        asio::ip::tcp::socket& to = pipe->Ends[way == Up ? 1 : 0];
        from.async_read_some(asio::buffer(pipe->Buffers[way]),
                             [this, pipe, way, &to](const asio::error_code& ec, size_t n)
                             {
                                 if (ec)
                                     return pipe->Close();
                                 const bool swallowed = m_swallow[way] || pipe->Dead[way];
                                 pipe->Dead[way] = swallowed;
                                 Record(*pipe, way, n, !swallowed);
                                 if (swallowed)
                                     return Pump(pipe, way);
                                 asio::async_write(to, asio::buffer(pipe->Buffers[way].data(), n),
                                                   [this, pipe, way](const asio::error_code& e, size_t)
                                                   {
                                                       if (e)
                                                           return pipe->Close();
                                                       Pump(pipe, way);
                                                   });
                             });
    }

    void Record(Pipe& pipe, int way, size_t n, bool handedOn)
    {
        ZKRoomProtocol::FrameReader& reader = pipe.Readers[way];
        reader.Append(pipe.Buffers[way].data(), n);
        std::lock_guard lock(m_mutex);
        for (auto next = reader.Next(); next.ok() && *next; next = reader.Next())
        {
            const std::string op = (**next).value("op", "");
            if (way == Down)
            {
                pipe.PongsRead += op == "pong";
                continue;
            }
            if (op == "hello")
                pipe.Nick = (**next).value("nick", "");
            pipe.PingsRead += op == "ping";
            if (!handedOn)
                continue;
            pipe.PingsForwarded += op == "ping";
            m_delivered.emplace_back(pipe.Nick, std::move(**next));
        }
    }

    int m_servicePort;
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::array<bool, 2> m_swallow{}; // the relay's thread's
    std::vector<std::shared_ptr<Pipe>> m_pipes;
    std::mutex m_mutex;
    std::vector<std::pair<std::string, nlohmann::json>> m_delivered;
    std::thread m_thread;
};

bool IsCommandOfTurn(const nlohmann::json& m, int turn)
{
    return m.value("op", "") == "raise" && m.value("code", 0) == 1 &&
           nlohmann::json::parse(m.value("content", "{}")).value("Turn", -1) == turn;
}
} // namespace

namespace
{
// Two devices in a play through the relay, everything on the test's own
// clock; turn 0 is a's and opened on both.
struct QuietPlay
{
    // b's link goes through a's relay, which goes quiet, unless told to take
    // one of its own that never does.
    explicit QuietPlay(bool bSharesRelay = true) : bShared(bSharesRelay) {}

    bool bShared;
    TestClock clock;
    Service s{clock.Get()};
    QuietRelay relay{s.port};
    // Settled with a's: a link the clock runs past unsettled is called lost
    // once the room or the network thread falls behind it.
    QuietRelay bRelay{s.port};
    std::shared_ptr<ZKRoomNetwork> network = std::make_shared<ZKRoomNetwork>();
    ZKRoomClient a{network, Options(relay)};
    ZKRoomClient b{network, Options(RelayOfB())};

    QuietRelay& RelayOfB() { return bShared ? relay : bRelay; }

    ZKRoomClientOptions Options(const QuietRelay& through)
    {
        ZKRoomClientOptions options = ClientOptions(through.Port());
        options.Connection.Clock = clock.Get();
        options.Connection.HeartbeatInterval = 10ms;
        return options;
    }

    bool Start()
    {
        if (!a.Connect(s.Identity("alpha"), {0}, 7) ||
            !RunUntil({&a}, [&] { return !a.RoomName().empty(); }) ||
            !b.Connect(s.Identity("bravo"), {0}, 7) ||
            !RunUntil({&a, &b}, [&] { return a.IsReadyForPlay() && b.IsReadyForPlay(); }))
            return false;
        for (ZKRoomClient* device : {&a, &b})
        {
            device->SettingPvp();
            device->StartPvpIngame();
            if (!device->OpenTurn(1).ok())
                return false;
        }
        const auto isTurnZero = [](const nlohmann::json& m)
        { return m.value("op", "") == "turn" && m.value("turn", -1) == 0; };
        const auto opened = [&](QuietRelay& r, const char* nick)
        { return r.Delivered(nick, isTurnZero) == 1; };
        return RunUntil({&a, &b}, [&] { return opened(relay, "alpha") && opened(RelayOfB(), "bravo"); });
    }

    static ZKPvpPacket_Command Move()
    {
        ZKPvpPacket_Command move;
        move.Type = ZKPvpCommandType::SwapSuccess;
        move.ActorID = 1;
        move.BoardCrc = 4321;
        move.X1 = 2;
        move.Y1 = 3;
        move.X2 = 3;
        move.Y2 = 3;
        return move;
    }

    // Frames of both devices on the test's clock; every quarter second (far
    // below the 5 s of silence that lose a link) the links catch up.
    bool Pass(int seconds)
    {
        const auto frame =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<float>(Frame));
        const auto meanwhile = [&]
        {
            a.UpdateNetworkState(0.0f);
            b.UpdateNetworkState(0.0f);
        };
        for (int n = 1; n <= seconds * 60; ++n)
        {
            clock.Advance(frame);
            a.UpdateNetworkState(Frame);
            b.UpdateNetworkState(Frame);
            if (n % 15 == 0 && (!relay.Settle(meanwhile) || (!bShared && !bRelay.Settle(meanwhile))))
                return false;
        }
        return true;
    }
};
} // namespace

TEST(RoomClient, TheRuleQueueHoldsTheOwnRuleThenTheNearerNeighbour)
{
    struct Case
    {
        int64_t score;
        std::deque<int32_t> queue;
    };
    const Case cases[] = {
        {1250, {1, 2, 0}}, {1249, {1, 0, 2}}, {0, {1, 0, 2}}, // 0 reads as 1000, below the midpoint
        {10, {0, 1}},      {1500, {2, 1}},    {99999, {2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKRoomClient::BuildMatchingRuleQueue(RuleStarts(), c.score), c.queue) << c.score;
    EXPECT_EQ(ZKRoomClient::BuildMatchingRuleQueue({0}, 1000), (std::deque<int32_t>{0, 1}));
}

TEST(RoomClient, TwoClientsMeetInTheRoomOfTheirRuleAndSeeEachOther)
{
    Service s;
    auto network = std::make_shared<ZKRoomNetwork>();
    ZKRoomClient a(network, ClientOptions(s.port)), b(network, ClientOptions(s.port)),
        far(network, ClientOptions(s.port));
    // far's rules (2, then 1) never reach rule 0's room.
    ASSERT_TRUE(a.Connect(s.Identity("alpha"), {0, 1}, 77));
    ASSERT_TRUE(RunUntil({&a}, [&] { return !a.GetPlayerList().empty(); }));
    ASSERT_TRUE(far.Connect(s.Identity("far"), {2, 1}, 5));
    ASSERT_TRUE(RunUntil({&far}, [&] { return !far.GetPlayerList().empty(); }));
    EXPECT_NE(far.RoomName(), a.RoomName());
    EXPECT_EQ(far.RoomMatchingRuleIndex(), 2)
        << "a room made on a neighbour's try is filed under the own rule";

    ASSERT_TRUE(b.Connect(s.Identity("bravo"), {1, 0}, 5));
    ASSERT_TRUE(RunUntil({&a, &b}, [&] { return a.IsReadyForPlay() && b.IsReadyForPlay(); }));
    EXPECT_EQ(b.RoomName(), a.RoomName());
    EXPECT_EQ(b.RandomSeed(), 77) << "the maker's seed";
    EXPECT_EQ(b.RoomMatchingRuleIndex(), 0);
    const auto players = b.GetPlayerList();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].ActorId, 1);
    EXPECT_EQ(players[0].NickName, "alpha");
    EXPECT_EQ(players[0].Score, 1200);
    EXPECT_EQ(players[0].Rank, 37) << "the matching card shows the season's rank";
    EXPECT_EQ(players[0].Country, "de");
    EXPECT_EQ(b.GetLocalActorNumber(), 2);
}

TEST(RoomClient, AClientOfAnotherBuildOrWithoutASignInNeverMeets)
{
    Service s;
    auto network = std::make_shared<ZKRoomNetwork>();
    ZKRoomClient a(network, ClientOptions(s.port)), older(network, ClientOptions(s.port)),
        stranger(network, ClientOptions(s.port));
    ASSERT_TRUE(a.Connect(s.Identity("alpha"), {0, 1}, 1));
    ASSERT_TRUE(RunUntil({&a}, [&] { return !a.RoomName().empty(); }));
    ASSERT_TRUE(older.Connect(s.Identity("older", "1106"), {0, 1}, 1));
    ASSERT_TRUE(RunUntil({&older}, [&] { return !older.RoomName().empty(); }));
    EXPECT_NE(older.RoomName(), a.RoomName());
    ZKRoomIdentity forged = s.Identity("stranger");
    forged.Token = "made-up";
    ASSERT_TRUE(stranger.Connect(forged, {0, 1}, 1));
    ASSERT_TRUE(RunUntil({&stranger}, [&] { return !stranger.LastRefusal().empty(); }));
    EXPECT_TRUE(stranger.RoomName().empty());
    EXPECT_FALSE(a.IsReadyForPlay());
}

// The room's maker draws the seed, which picks the field and the board, and
// some are won within a few moves: a match too short to compare much is
// played again on another seed. Every match played, short or not, must
// agree on both devices.
TEST(RoomClient, TwoDevicesFinishAMatchWithTheSameCommandsAndBoards)
{
    for (int attempt = 0;; ++attempt)
    {
        Service s;
        Match m(s, ClientOptions(s.port));
        int32_t seed = 0; // the room's, read while a is in it
        ASSERT_TRUE(m.Play(
            [&](int)
            {
                if (seed == 0)
                    seed = m.a.RandomSeed();
            }));
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NE(m.da.GetOutcome(), Outcome::Failed) << m.da.GetError();
        ASSERT_NE(m.db.GetOutcome(), Outcome::Failed) << m.db.GetError();
        EXPECT_EQ(m.da.GetTranscript(), m.db.GetTranscript());
        // One's win is the other's loss.
        if (m.da.GetOutcome() == Outcome::Draw)
            EXPECT_EQ(m.db.GetOutcome(), Outcome::Draw);
        else
            EXPECT_NE(m.da.GetOutcome(), m.db.GetOutcome());
        if (m.da.GetTranscript().size() <= 4u && attempt < 4)
            continue;
        EXPECT_GT(m.da.GetTranscript().size(), 4u);
        break;
    }
}

// Dropped at several turns, so that some drops come as the dropped device
// is about to send its own command.
TEST(RoomClient, ADroppedConnectionRejoinsAndTheMatchGoesOn)
{
    for (const int32_t at : {2, 3, 4, 5})
        for (int attempt = 0;; ++attempt)
        {
            SCOPED_TRACE(at);
            Service s;
            Match m(s, ClientOptions(s.port));
            bool dropped = false;
            bool sawAway = false;
            int32_t leastRemain = 30;
            ASSERT_TRUE(m.Play(
                [&](int)
                {
                    if (!dropped && m.b.GetCommandTurn() == at)
                    {
                        m.b.DropConnectionFor(1.2f);
                        dropped = true;
                    }
                    sawAway = sawAway || m.a.IsOtherInactive();
                    if (m.db.GetOutcome() == Outcome::Playing)
                        leastRemain = std::min(leastRemain, m.b.GetMyRemainInactiveTimeSec());
                }));
            // The room's seed picks the field, and some fields are won within
            // a few moves: a match over before the drop's turn, or a drop on
            // the last move, leaves nothing to go on with, so such a match is
            // played again on another seed.
            if (m.da.GetTranscript().size() <= static_cast<size_t>(at) + 2 && attempt < 4 &&
                m.da.GetTranscript() == m.db.GetTranscript() && m.db.GetOutcome() != Outcome::Failed)
                continue;
            ASSERT_TRUE(dropped);
            EXPECT_TRUE(sawAway) << "the other device saw b away";
            ASSERT_NE(m.db.GetOutcome(), Outcome::Failed) << m.db.GetError();
            EXPECT_NE(m.db.GetOutcome(), Outcome::Draw);
            EXPECT_EQ(m.da.GetTranscript(), m.db.GetTranscript());
            EXPECT_GT(m.da.GetTranscript().size(), static_cast<size_t>(at) + 2) << "the match went on";
            // The rejoin takes wall-clock time (half-second tries), more on a busy machine.
            EXPECT_LE(leastRemain, 29) << "the 1.2 s away count against the allowance";
            EXPECT_GE(leastRemain, 25) << "and not much more than the time away";
            break;
        }
}

TEST(RoomClient, APlayerWhoGoesAwayForGoodGivesTheOtherTheWin)
{
    Service s;
    ZKRoomClientOptions options = ClientOptions(s.port);
    options.PlayerTimeToLive = 300ms;
    Match m(s, options);
    bool gone = false;
    ASSERT_TRUE(m.Play(
        [&](int)
        {
            // At or past turn 2: a loaded machine may take two turns in one step.
            if (!gone && m.b.GetCommandTurn() >= 2)
            {
                // As a killed process: the link breaks and nothing comes back.
                m.b.Disconnect();
                m.bKilled = gone = true;
            }
        }));
    ASSERT_TRUE(gone);
    EXPECT_EQ(m.da.GetOutcome(), Outcome::Won);
}

TEST(RoomClient, ADrawOneDeviceDecidesEndsTheMatchOnBoth)
{
    Service s;
    Match m(s, ClientOptions(s.port));
    bool decided = false;
    ASSERT_TRUE(m.Play(
        [&](int)
        {
            // As a device does whose replay of a command fails its checks.
            if (!decided && m.b.GetCommandTurn() >= 3)
            {
                m.b.SetIsDraw();
                decided = true;
            }
        }));
    ASSERT_TRUE(decided);
    EXPECT_EQ(m.da.GetOutcome(), Outcome::Draw);
    EXPECT_EQ(m.db.GetOutcome(), Outcome::Draw);
}

// A pause during the play counts against the allowance, less 5 s when it
// began in the room; a pause begun away from the room counts whole. Every
// pause's length is kept for the turn clock either way; outside a play
// nothing counts.
TEST(RoomClient, APauseDuringThePlayCountsAsTimeAwayBeyondItsGrace)
{
    Service s;
    Match m(s, ClientOptions(s.port));
    m.a.OnApplicationPause(true, 1.0);
    m.a.OnApplicationPause(false, 50.0);
    EXPECT_EQ(m.a.PauseDuringTimeSec(), 0.0f) << "not playing yet";
    struct Step
    {
        bool InRoom;
        double Seconds;
        int32_t Remain;
        float Paused;
    };
    // Cumulative: the allowance is for the whole game.
    const Step steps[] = {{true, 3.0, 30, 3.0f}, {true, 12.0, 23, 12.0f}, {false, 4.0, 19, 4.0f}};
    size_t next = 0;
    double clock = 100.0;
    bool dropped = false;
    ASSERT_TRUE(m.Play(
        [&](int)
        {
            if (next >= std::size(steps) || m.a.GetState() != ZKPvpNetworkState::IsPlaying ||
                m.a.GetCommandTurn() < 1)
                return;
            const Step& step = steps[next];
            if (!step.InRoom && !dropped)
            {
                m.a.DropConnectionFor(2.0f); // gone before the pause: no room at its start
                dropped = true;
            }
            if (m.a.IsMeNotInRoom() == step.InRoom)
                return;
            SCOPED_TRACE(++next);
            m.a.ClearPauseDuringTimeSec();
            m.a.OnApplicationPause(true, clock);
            clock += step.Seconds;
            m.a.OnApplicationPause(false, clock);
            EXPECT_EQ(m.a.GetMyRemainInactiveTimeSec(), step.Remain);
            EXPECT_FLOAT_EQ(m.a.PauseDuringTimeSec(), step.Paused);
        }));
    EXPECT_EQ(next, std::size(steps));
}

// The desktop loop keeps running frames while minimised. The link stays up
// for the grace, then lets go so the room sees the absence; the seconds away
// count once, whether the frames or the resume counted them.
TEST(RoomClient, APauseWithFramesRunningLetsTheLinkGoAfterItsGraceAndCountsOnce)
{
    Service s;
    Match m(s, ClientOptions(s.port));
    bool done = false;
    ASSERT_TRUE(m.Play(
        [&](int)
        {
            if (done || m.a.GetState() != ZKPvpNetworkState::IsPlaying || m.a.GetCommandTurn() < 1 ||
                m.a.IsMeNotInRoom())
                return;
            done = true;
            m.a.OnApplicationPause(true, 100.0);
            for (int i = 0; i < 4; ++i)
                m.a.UpdateNetworkState(1.0f);
            EXPECT_FALSE(m.a.IsMeNotInRoom()) << "within the grace the link stays";
            bool away = false;
            for (int i = 0; i < 200 && !away; ++i)
            {
                m.a.UpdateNetworkState(i < 4 ? 1.0f : 0.0f);
                std::this_thread::sleep_for(5ms);
                away = m.a.IsMeNotInRoom();
            }
            EXPECT_TRUE(away) << "past the grace the room sees the absence";
            m.a.OnApplicationPause(false, 108.0);
            EXPECT_EQ(m.a.GetMyRemainInactiveTimeSec(), 27) << "8 s less the 5 s grace, once";
        }));
    EXPECT_TRUE(done);
}

// The network between the devices and the room goes quiet for 9 s, longer
// than either end waits before it calls a link lost, just as a move is made:
// the move never reaches the room, or it does and only the answers are lost.
// Once the network is back the move reaches the other device all the same,
// and the room is sent it once.
TEST(RoomClient, AMoveMadeAsTheNetworkGoesQuietReachesTheOtherDeviceOnce)
{
    struct Case
    {
        const char* name;
        bool toService;
        bool toDevice;
    };
    const Case cases[] = {{"nothing gets through", true, true},
                          {"only what the room sends is lost", false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QuietPlay play;
        ASSERT_TRUE(play.Start());
        ZKRoomClient& a = play.a;
        ZKRoomClient& b = play.b;
        play.relay.Swallow(c.toService, c.toDevice);
        const ZKPvpPacket_Command move = QuietPlay::Move();
        ASSERT_TRUE(a.SendInputCommand(move).ok());
        ASSERT_TRUE(play.Pass(9)) << "the links kept up with the clock";
        ASSERT_TRUE(RunUntil({&a, &b}, [&] { return a.IsMeNotInRoom() && b.IsMeNotInRoom(); }))
            << "both ends called the links lost";
        // Back; the links made while it was quiet are found silent too.
        play.relay.Restore();
        ASSERT_TRUE(play.Pass(6)) << "the links kept up with the clock";
        ASSERT_TRUE(RunUntil({&a, &b}, [&] { return b.CommandOf(0).has_value(); })) << "the move reached b";
        const ZKPvpPacket_Command got = *b.CommandOf(0);
        EXPECT_EQ(got.ActorID, 1);
        EXPECT_EQ(got.BoardCrc, 4321u);
        EXPECT_EQ(std::tie(got.X1, got.Y1, got.X2, got.Y2), std::tie(move.X1, move.Y1, move.X2, move.Y2));
        // The play goes on; once a's next request is through, nothing of a's
        // before it is still to come.
        a.IncCommandTurn();
        ASSERT_TRUE(a.OpenTurn(2).ok());
        ASSERT_TRUE(RunUntil({&a, &b},
                             [&]
                             {
                                 return play.relay.Delivered("alpha",
                                                             [](const nlohmann::json& m) {
                                                                 return m.value("op", "") == "turn" &&
                                                                        m.value("turn", -1) == 1;
                                                             }) > 0;
                             }));
        EXPECT_EQ(
            play.relay.Delivered("alpha", [](const nlohmann::json& m) { return IsCommandOfTurn(m, 0); }), 1);
        EXPECT_FALSE(a.GetIsDraw()) << a.LastRefusal();
        EXPECT_FALSE(b.GetIsDraw()) << b.LastRefusal();
    }
}

// A move made while the device is away from the room runs nowhere until the
// room has it: back within its place, the room takes it and both devices run
// it; away longer than the place, the room lets the player go and neither
// device ever runs it, so both transcripts still agree and the match ends
// for both as the absence decides.
TEST(RoomClient, AMoveMadeWhileAwayRunsOnlyOnceTheRoomHasIt)
{
    struct Case
    {
        float away;
        bool taken;
    };
    const Case cases[] = {{3.0f, true}, {40.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.away);
        QuietPlay play;
        ASSERT_TRUE(play.Start());
        ZKRoomClient& a = play.a;
        ZKRoomClient& b = play.b;
        a.DropConnectionFor(c.away);
        ASSERT_TRUE(RunUntil({&a, &b}, [&] { return a.IsMeNotInRoom(); }));
        ASSERT_TRUE(a.SendInputCommand(QuietPlay::Move()).ok()) << "the move waits for the rejoin";
        EXPECT_FALSE(a.GetCurrCommand()) << "not run while the room does not have it";
        EXPECT_FALSE(a.SendInputCommand(QuietPlay::Move()).ok()) << "one move a turn, waiting or not";
        ASSERT_TRUE(play.Pass(static_cast<int>(c.away) + 3)) << "the links kept up with the clock";
        if (c.taken)
        {
            ASSERT_TRUE(RunUntil({&a, &b}, [&] { return a.GetCurrCommand() && b.CommandOf(0); }))
                << "taken by the room, it runs on both";
            EXPECT_EQ(a.GetCurrCommand()->BoardCrc, b.CommandOf(0)->BoardCrc);
            EXPECT_FALSE(a.GetIsDraw()) << a.LastRefusal();
            continue;
        }
        const auto isRejoin = [](const nlohmann::json& m) { return m.value("op", "") == "rejoin"; };
        ASSERT_TRUE(RunUntil(
            {&a, &b}, [&] { return b.IsRoomWithoutOther() && play.relay.Delivered("alpha", isRejoin) > 0; }))
            << "the room let a go, and b won; a came back too late";
        ASSERT_TRUE(play.Pass(1)) << "the room's answer reached a";
        EXPECT_FALSE(a.GetCurrCommand()) << "a never runs the move";
        EXPECT_FALSE(b.CommandOf(0)) << "b never got it";
        EXPECT_EQ(a.GetMyRemainInactiveTimeSec(), 0) << "a lost on its time away";
        EXPECT_EQ(
            play.relay.Delivered("alpha", [](const nlohmann::json& m) { return IsCommandOfTurn(m, 0); }), 0);
    }
}

// a's move goes into a link that looks alive but has gone quiet, runs on a at
// once and ends the match in a's favour; a then stays away past its place.
// Whether the room took the move decides who won, and the room's refusal of
// the late rejoin says which: exactly one device records the win.
TEST(RoomClient, AWinningMoveSentIntoAQuietLinkWinsOnOneDeviceOnly)
{
    struct Case
    {
        const char* name;
        bool reachesRoom; // only the room's answers are lost
    };
    const Case cases[] = {{"the room took the move", true}, {"the move never reached the room", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QuietPlay play(false); // only a's link goes quiet
        ASSERT_TRUE(play.Start());
        ZKRoomClient& a = play.a;
        ZKRoomClient& b = play.b;
        play.relay.Swallow(!c.reachesRoom, true);
        ASSERT_TRUE(a.SendInputCommand(QuietPlay::Move()).ok());
        ASSERT_TRUE(a.GetCurrCommand()) << "the link looked alive: the move runs on a at once";
        EXPECT_EQ(a.GetOwnCommandState(), ZKOwnCommandState::Pending);
        if (c.reachesRoom)
        {
            ASSERT_TRUE(RunUntil({&a, &b}, [&] { return b.CommandOf(0).has_value(); }));
        }
        ASSERT_TRUE(play.Pass(20)) << "the links kept up with the clock";
        EXPECT_TRUE(a.IsMeNotInRoom());
        EXPECT_EQ(a.GetOwnCommandState(), ZKOwnCommandState::Pending)
            << "nothing settled while a's place is kept";
        // Past a's place (30 s from the link called lost), then a comes back.
        ASSERT_TRUE(play.Pass(20)) << "the links kept up with the clock";
        // Frames of no time: a's time away is the clock's alone, however long
        // b takes to hear.
        const auto letGo = [&] { return b.IsRoomWithoutOther(); };
        ASSERT_TRUE(RunUntil({&a, &b}, letGo, 0.0f)) << "the room let a go";
        // a's network comes back: the link it holds is let go and a new one made.
        play.relay.Restore();
        a.DropConnectionFor(0.0f);
        // Frames on the clock only: a's time away stays far below the 60 s
        // after which it would stop waiting on its own.
        ASSERT_TRUE(play.Pass(8)) << "the links kept up with the clock";
        // On a loaded machine the new link may still be connecting.
        ASSERT_TRUE(RunUntil(
            {&a, &b},
            [&]
            {
                return play.relay.Delivered("alpha", [](const nlohmann::json& m)
                                            { return m.value("op", "") == "rejoin"; }) > 0 &&
                       a.GetOwnCommandState() != ZKOwnCommandState::Pending;
            },
            0.0f))
            << "a rejoined, and the room's refusal of the rejoin settles a's move";
        const bool aWins = a.GetOwnCommandState() == ZKOwnCommandState::Taken;
        // b ran the move and lost, or never got it and won on a's absence.
        const bool bWins = !b.CommandOf(0) && (b.IsRoomWithoutOther() || b.IsForceOtherLose());
        EXPECT_EQ(aWins, c.reachesRoom);
        EXPECT_NE(aWins, bWins) << "exactly one device records the win";
        EXPECT_FALSE(a.GetIsDraw()) << a.LastRefusal();
        EXPECT_FALSE(b.GetIsDraw()) << b.LastRefusal();
    }
}

// The device's frames stall while its link connects and the heartbeat runs
// on: the hello still goes first, so the room keeps the link.
TEST(RoomClient, AStalledFrameDoesNotLetAHeartbeatGoBeforeTheHello)
{
    Service s;
    QuietRelay relay(s.port);
    ZKRoomClientOptions options = ClientOptions(relay.Port());
    options.Connection.HeartbeatInterval = 1ms;
    auto network = std::make_shared<ZKRoomNetwork>();
    ZKRoomClient a(network, options);
    ASSERT_TRUE(a.Connect(s.Identity("alpha"), {0}, 7));
    const auto isPing = [](const nlohmann::json& m) { return m.value("op", "") == "ping"; };
    // No frame of a's runs here, as none would on a busy main thread.
    ASSERT_TRUE(RunUntil({}, [&] { return relay.Delivered("alpha", isPing) >= 3; }))
        << "the hello went out, and the heartbeat after it";
    EXPECT_EQ(relay.Delivered("", [](const nlohmann::json&) { return true; }), 0)
        << "nothing reached the room ahead of the hello";
    ASSERT_TRUE(RunUntil({&a}, [&] { return !a.RoomName().empty(); })) << "the room kept the link";
}

TEST(PvpNetworkManager, TheRoomServerAddressIsTheFlagsElseTheSettingsAndNeedsAPort)
{
    using Address = ZKPvpNetworkManager::Address;
    struct Case
    {
        const char* text;
        std::optional<Address> address;
    };
    const Case cases[] = {
        {"127.0.0.1:8735", Address{"127.0.0.1", 8735}},
        {"rooms.local:1", Address{"rooms.local", 1}},
        {"127.0.0.1:65535", Address{"127.0.0.1", 65535}},
        {"127.0.0.1:0", std::nullopt},
        {"127.0.0.1:65536", std::nullopt},
        {"127.0.0.1:", std::nullopt},
        {"127.0.0.1", std::nullopt},
        {":8735", std::nullopt},
        {"127.0.0.1:87x", std::nullopt},
        {"127.0.0.1:-5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKPvpNetworkManager::ParseAddress(c.text), c.address) << c.text;

    engine::World world;
    world.MakeCurrent();
    ZKPvpNetworkManager::SetRoomServer("");
    EXPECT_EQ(ZKPvpNetworkManager::RoomServer(&world.GetPreferences()), std::nullopt);
    EXPECT_EQ(ZKPvpNetworkManager::Get(), nullptr) << "without an address the game plays bots and AI players";
    world.GetPreferences().SetString(ZKPvpNetworkManager::RoomServerKey, "127.0.0.1:9000");
    EXPECT_EQ(ZKPvpNetworkManager::RoomServer(&world.GetPreferences()), (Address{"127.0.0.1", 9000}));
    ZKPvpNetworkManager::SetRoomServer("127.0.0.1:9100");
    EXPECT_EQ(ZKPvpNetworkManager::RoomServer(&world.GetPreferences()), (Address{"127.0.0.1", 9100}));
    ZKPvpNetworkManager::SetRoomServer("");
}

// The booted game's manager on a world of its own, with the service's address.
struct GameWorld
{
    engine::World world;
    ZKPvpNetworkManager* manager = nullptr;

    explicit GameWorld(const Service& s)
    {
        world.MakeCurrent();
        ZKPvpNetworkManager::SetRoomServer("127.0.0.1:" + std::to_string(s.port));
        manager = ZKPvpNetworkManager::Get();
    }
    ~GameWorld() { ZKPvpNetworkManager::SetRoomServer(""); }
    ZKRoomClient& Client()
    {
        return manager->Client(*ZKPvpNetworkManager::RoomServer(&world.GetPreferences()));
    }
};

TEST(PvpNetworkManager, TheGamesClientIsServicedEveryFrameAndMeetsAnother)
{
    Service s;
    GameWorld game(s);
    engine::World& world = game.world;
    ZKPvpNetworkManager* manager = game.manager;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ZKPvpNetworkManager::Get(), manager) << "one manager for the game";
    ZKRoomClient& mine = game.Client();
    ZKRoomClient other(std::make_shared<ZKRoomNetwork>(), ClientOptions(s.port));
    ASSERT_TRUE(mine.Connect(s.Identity("alpha"), {0, 1}, 9));
    // Only the world's frames service the game's client. It makes the room
    // first: two looking at once would each make one.
    auto until = std::chrono::steady_clock::now() + 10s;
    while (mine.RoomName().empty() && std::chrono::steady_clock::now() < until)
    {
        world.RunFrame(Frame);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(mine.RoomName().empty()) << mine.LastRefusal();
    ASSERT_TRUE(other.Connect(s.Identity("bravo"), {0, 1}, 9));
    until = std::chrono::steady_clock::now() + 10s;
    while (!(mine.IsReadyForPlay() && other.IsReadyForPlay()) && std::chrono::steady_clock::now() < until)
    {
        world.RunFrame(Frame);
        other.UpdateNetworkState(Frame);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(mine.IsReadyForPlay());
    EXPECT_EQ(mine.RoomName(), other.RoomName());
    ZKPvpNetworkManager::SetRoomServer("");
}

// The away clocks count the game's scaled time, as its turn clocks do: at
// half speed, eight seconds of the other's absence use four of its thirty.
TEST(PvpNetworkManager, TheAwayClockCountsTheGamesScaledTime)
{
    Service s;
    GameWorld game(s);
    engine::World& world = game.world;
    ASSERT_NE(game.manager, nullptr);
    ZKRoomClient& mine = game.Client();
    ZKRoomClient other(std::make_shared<ZKRoomNetwork>(), ClientOptions(s.port));
    bool otherOn = true;
    const auto frames = [&](const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < until)
        {
            world.RunFrame(Frame);
            if (otherOn)
                other.UpdateNetworkState(Frame);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    };
    ASSERT_TRUE(mine.Connect(s.Identity("alpha"), {0, 1}, 9));
    ASSERT_TRUE(frames([&] { return !mine.RoomName().empty(); })) << mine.LastRefusal();
    ASSERT_TRUE(other.Connect(s.Identity("bravo"), {0, 1}, 9));
    ASSERT_TRUE(frames([&] { return mine.IsReadyForPlay() && other.IsReadyForPlay(); }));
    for (ZKRoomClient* c : {&mine, &other})
    {
        c->SettingPvp();
        c->StartPvpIngame();
    }
    world.GetClock().SetTimeScale(0.5f);
    other.DropConnectionFor(60.0f);
    otherOn = false;
    ASSERT_TRUE(frames([&] { return mine.IsOtherInactive(); }));
    EXPECT_EQ(mine.GetOtherRemainInactiveTimeSec(), 30);
    for (int i = 0; i < 480; ++i)
        world.RunFrame(Frame);
    EXPECT_EQ(mine.GetOtherRemainInactiveTimeSec(), 26) << "8 s at half speed count 4";
    EXPECT_EQ(mine.GetMyRemainInactiveTimeSec(), 30);
}
