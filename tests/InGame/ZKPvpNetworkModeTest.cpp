// The PvP network mode: two plays in one process exchange their moves only
// through an in-memory room, and must stay equal after every command.

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockAI.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKInMemoryRoom.h"
#include "ZKInMemoryRoomClient.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngamePlayState.h"
#include "ZKMatchFinder.h"
#include "ZKMissionTarget.h"
#include "ZKSkillInstance.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using ZKIngamePlayTest::Play;

namespace
{
constexpr uint32_t ArenaStage = 112;
constexpr int32_t RoomSeed = 90210;

// What both devices must agree on after a command: the board checksum, and
// a digest of more than the board (turns, actors, missions, the generator's
// draws), since a split can hide from the blocks for a while.
struct Snapshot
{
    int32_t Commands = 0;
    uint32_t BoardCrc = 0;
    uint64_t Digest = 0;

    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "{command " << s.Commands << ", crc " << std::hex << s.BoardCrc << ", digest " << s.Digest
        << std::dec << "}";
}

uint64_t Mix(uint64_t h, int64_t v)
{
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i)
        h = (h ^ static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i))) * 1099511628211ull;
    return h;
}

struct Device
{
    Play play;
    ZKIRoomClient& client;
    ZKIngameMode_PvpNetwork* mode = nullptr;
    std::vector<Snapshot> log;
    std::vector<std::optional<ZKIngameMode_PvpNetwork::Notice>> notices;
    bool armed = false; // every player brings weapon 1501: each actor has a first skill

    bool toScreen = false; // the notice goes to the play's turn screen, as in the game

    explicit Device(ZKIRoomClient& c) : client(c) {}
    Device(ZKIRoomClient& c, ZKIIngameTurnScreen& screen)
        : play([&screen](ZKIngameContext::Services& s) { s.Screen = &screen; }), client(c), toScreen(true)
    {
    }

    engine::Status Start(bool localBot)
    {
        const int32_t me = client.GetLocalActorNumber();
        ZKIngameStartInfo start = Play::MakeStart(ArenaStage, 0, true);
        start.IsBotMatch = false;
        start.MyActorId = me;
        start.FirstActorId = 1;
        start.RandomSeed = RoomSeed;
        if (armed)
            for (ZKIngamePlayerInfo& player : start.Players)
                player.Weapons = {{1501, 1}};
        play.context.SetModeFactory(
            [this](const ZKIngameStartInfo&)
            {
                auto m = toScreen ? std::make_unique<ZKIngameMode_PvpNetwork>(client)
                                  : std::make_unique<ZKIngameMode_PvpNetwork>(
                                        client, [this](const auto& notice) { notices.push_back(notice); });
                mode = m.get();
                return m;
            });
        if (auto st = play.context.SetupGame(start, RoomSeed); !st.ok())
            return st;
        play.context.GetGameMode()->OnStateEntered = [this](ZKIngameProcessKind kind)
        { play.visited.emplace_back(kind, play.context.GetActors().CurrentActorId); };
        // On a real device a person plays here; the bot stands in.
        if (ZKBlockAI* ai = play.context.GetBlockAI(me); ai != nullptr && localBot)
            ai->IsOn = true;
        if (!play.context.Start())
            return engine::MakeError("did not start");
        return {};
    }

    Snapshot Take() const
    {
        ZKIngameContext& c = const_cast<ZKIngameContext&>(play.context);
        Snapshot s;
        s.Commands = client.GetCommandTurn();
        s.BoardCrc = c.GetBoard().ComputeChecksum().value();
        uint64_t h = 1469598103934665603ull;
        const ZKIngameInfoData& info = c.GetInfo();
        h = Mix(h, info.Turn);
        h = Mix(h, info.RemainMoveTurn);
        h = Mix(h, info.Score);
        for (const ZKMissionTarget& t : info.MissionTargets)
            h = Mix(Mix(h, t.CurrentCount), t.TargetCount);
        const ZKActorManager& actors = c.GetActors();
        h = Mix(h, actors.CurrentActorId);
        for (int i = 0; i < actors.GetActorCount(); ++i)
        {
            const ZKActorSkillSet& set = actors.GetActorAt(i)->GetSkillSet();
            h = Mix(Mix(h, set.GetActorId()), set.GetHp());
        }
        h = Mix(h, static_cast<int64_t>(c.GetRandom().GetDrawCount()));
        h = Mix(h, c.GetState().TotalFallDownCount);
        h = Mix(h, c.GetState().BlockSteps);
        s.Digest = h;
        return s;
    }

    // One frame as the scene runs it: the network first, then the play.
    // After each command that came back, once the board is still again
    // (InputIdle), the state is written down.
    void Frame()
    {
        client.UpdateNetworkState(1.0f / 60.0f);
        play.context.Update(ZKIngameFrame{});
        const ZKIngameGameMode* m = play.context.GetGameMode();
        const bool settled = m->IsInputIdle() || m->IsGameOver();
        const int32_t commands = client.GetCommandTurn();
        if (settled && (log.empty() || log.back().Commands < commands))
            log.push_back(Take());
    }

    bool IsDone() const { return play.Kind() == ZKIngameProcessKind::ResultGame; }
};

// The presentation's six busy counters, which the turn machine waits on.
int32_t& BusyCounter(ZKIngameInfoData& info, int which)
{
    std::array<int32_t*, 6> counters = {&info.TargetMoveBusy,        &info.SkillCollectMoveBusy,
                                        &info.CarpetMissionMoveBusy, &info.CellChangeBusy,
                                        &info.AttackMoveBusy,        &info.GimmickMoveBusy};
    return *counters[static_cast<size_t>(which)];
}

// A room client that hands everything on to another; the test clients
// below change what they need.
class ZKForwardingRoomClient : public ZKIRoomClient
{
public:
    explicit ZKForwardingRoomClient(ZKIRoomClient& inner) : m_inner(inner) {}

    void UpdateNetworkState(float unscaledDelta) override { m_inner.UpdateNetworkState(unscaledDelta); }
    std::optional<ZKPvpPacket_Command> GetCurrCommand() const override { return m_inner.GetCurrCommand(); }
    void IncCommandTurn() override { m_inner.IncCommandTurn(); }
    int32_t GetLocalActorNumber() const override { return m_inner.GetLocalActorNumber(); }
    std::vector<ZKIngamePlayerInfo> GetPlayerList() const override { return m_inner.GetPlayerList(); }
    int32_t GetCommandTurn() const override { return m_inner.GetCommandTurn(); }
    engine::Status OpenTurn(int32_t actorId) override { return m_inner.OpenTurn(actorId); }
    engine::Status SendInputCommand(const ZKPvpPacket_Command& c) override
    {
        return m_inner.SendInputCommand(c);
    }
    bool SendEmotion(int32_t actorId, uint32_t emotionId) override
    {
        return m_inner.SendEmotion(actorId, emotionId);
    }
    int32_t AddEventListener(Listener listener) override
    {
        return m_inner.AddEventListener(std::move(listener));
    }
    void RemoveEventListener(int32_t id) override { m_inner.RemoveEventListener(id); }
    void SetIsDraw() override { m_inner.SetIsDraw(); }
    bool GetIsDraw() const override { return m_inner.GetIsDraw(); }
    bool IsMeNotInRoom() const override { return m_inner.IsMeNotInRoom(); }
    bool IsRoomWithoutOther() const override { return m_inner.IsRoomWithoutOther(); }
    bool IsOtherInactive() const override { return m_inner.IsOtherInactive(); }
    int32_t GetMyRemainInactiveTimeSec() const override { return m_inner.GetMyRemainInactiveTimeSec(); }
    int32_t GetOtherRemainInactiveTimeSec() const override { return m_inner.GetOtherRemainInactiveTimeSec(); }

protected:
    ZKIRoomClient& m_inner;
};

// The room seen over a slow link: a command the room holds reaches this
// device only some frames later, the sender's own command included.
class ZKLaggingRoomClient final : public ZKForwardingRoomClient
{
public:
    ZKLaggingRoomClient(ZKIRoomClient& inner, int lagFrames) : ZKForwardingRoomClient(inner), m_lag(lagFrames)
    {
    }

    void UpdateNetworkState(float unscaledDelta) override
    {
        m_inner.UpdateNetworkState(unscaledDelta);
        m_heldFor = m_inner.GetCurrCommand() ? m_heldFor + 1 : 0;
    }
    std::optional<ZKPvpPacket_Command> GetCurrCommand() const override
    {
        return m_heldFor > m_lag ? m_inner.GetCurrCommand() : std::nullopt;
    }
    void IncCommandTurn() override
    {
        m_inner.IncCommandTurn();
        m_heldFor = 0;
    }

private:
    int m_lag;
    int m_heldFor = 0;
};

// A hostile peer whose event reached the room, or a hostile room: this
// device is handed a command of the test's choosing as the current turn's.
class ZKForgingRoomClient final : public ZKForwardingRoomClient
{
public:
    using ZKForwardingRoomClient::ZKForwardingRoomClient;

    std::optional<ZKPvpPacket_Command> Forged;

    std::optional<ZKPvpPacket_Command> GetCurrCommand() const override
    {
        if (!Forged)
            return m_inner.GetCurrCommand();
        ZKPvpPacket_Command stamped = *Forged;
        stamped.Turn = GetCommandTurn();
        return stamped;
    }
};

// The room's answer to this device's own commands is the test's to give.
class ZKAnsweringRoomClient final : public ZKForwardingRoomClient
{
public:
    using ZKForwardingRoomClient::ZKForwardingRoomClient;

    ZKOwnCommandState Own = ZKOwnCommandState::Taken;
    bool Away = false; // this device's link is down

    ZKOwnCommandState GetOwnCommandState() const override { return Own; }
    bool IsMeNotInRoom() const override { return Away || m_inner.IsMeNotInRoom(); }
};

class PvpLockstep : public ::testing::TestWithParam<bool>
{
protected:
    ZKInMemoryRoom room;
    Device one{room.Join({})};
    Device two{room.Join({})};
};
} // namespace

// Both devices run the whole match, each with its own bot for its own side;
// only the room carries moves. With the parameter set, device two keeps a
// random busy counter raised for random frame counts, as slow animations
// would, and so lags behind: the commands still wait for it.
TEST_P(PvpLockstep, TwoDevicesStayEqualAfterEveryCommand)
{
    const bool busyTwo = GetParam();
    ASSERT_TRUE(one.Start(true).ok());
    ASSERT_TRUE(two.Start(true).ok());
    ASSERT_EQ(one.Take(), two.Take()) << "the same seed deals the same board";

    std::mt19937 rng(4242);
    int busyLeft = 0;
    int busyWhich = 0;
    int laggedFrames = 0;
    int framesBehind = 0; // two has not yet taken a command one has run
    for (int frame = 0; frame < 40000 && !(one.IsDone() && two.IsDone()); ++frame)
    {
        one.Frame();
        if (busyTwo)
        {
            ZKIngameInfoData& info = two.play.context.GetInfo();
            if (busyLeft == 0 && rng() % 4 == 0)
            {
                busyWhich = static_cast<int>(rng() % 6);
                busyLeft = 1 + static_cast<int>(rng() % 200);
                ++BusyCounter(info, busyWhich);
            }
            if (busyLeft > 0 && --busyLeft == 0)
                BusyCounter(info, busyWhich) = std::max(0, BusyCounter(info, busyWhich) - 1);
            laggedFrames += busyLeft > 0 ? 1 : 0;
        }
        two.Frame();
        framesBehind += two.client.GetCommandTurn() < one.client.GetCommandTurn() ? 1 : 0;
    }
    ASSERT_TRUE(one.IsDone());
    ASSERT_TRUE(two.IsDone());
    EXPECT_GE(one.log.back().Commands, 8) << "a whole match is many commands";
    EXPECT_EQ(one.log, two.log);
    EXPECT_EQ(one.Take(), two.Take());
    EXPECT_EQ(one.play.context.GetState().IsDraw, two.play.context.GetState().IsDraw);
    if (!one.play.context.GetState().IsDraw)
    {
        EXPECT_NE(one.play.context.GetState().IsClear, two.play.context.GetState().IsClear)
            << "one side wins";
    }
    EXPECT_EQ(one.play.context.GetFrameErrorCount(), 0);
    EXPECT_EQ(two.play.context.GetFrameErrorCount(), 0);
    if (busyTwo)
    {
        EXPECT_GT(laggedFrames, 100);
        EXPECT_GT(framesBehind, 0) << "the busy side fell behind the room";
    }
}

INSTANTIATE_TEST_SUITE_P(Pvp, PvpLockstep, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "OneSideBusy" : "BothIdle"; });

// A bot's own command that takes frames to come back from the room must not
// count as refused: its turn would end on one device only and the boards
// would split.
TEST(PvpSlowLink, ABotsCommandThatComesBackLateStillPlaysOnBothDevices)
{
    ZKInMemoryRoom room;
    ZKLaggingRoomClient linkOne(room.Join({}), 3);
    ZKLaggingRoomClient linkTwo(room.Join({}), 11);
    Device one{linkOne};
    Device two{linkTwo};
    ASSERT_TRUE(one.Start(true).ok());
    ASSERT_TRUE(two.Start(true).ok());
    for (int frame = 0; frame < 60000 && !(one.IsDone() && two.IsDone()); ++frame)
    {
        one.Frame();
        two.Frame();
    }
    ASSERT_TRUE(one.IsDone());
    ASSERT_TRUE(two.IsDone());
    EXPECT_FALSE(one.play.context.GetState().IsDraw) << "a draw here means the plays split";
    EXPECT_GE(one.log.back().Commands, 8);
    EXPECT_EQ(one.log, two.log);
    EXPECT_EQ(one.Take(), two.Take());
}

namespace
{
// Two devices with nobody playing yet: both wait in InputIdle of actor 1's
// first turn, and the test plays the room.
class PvpNetworkWatch : public ::testing::Test
{
protected:
    ZKInMemoryRoom room;
    Device one{room.Join({})};
    Device two{room.Join({})};

    void SetUp() override
    {
        ASSERT_TRUE(one.Start(false).ok());
        ASSERT_TRUE(two.Start(false).ok());
        for (int f = 0; f < 600 && !(one.play.context.GetGameMode()->IsInputIdle() &&
                                     two.play.context.GetGameMode()->IsInputIdle());
             ++f)
        {
            one.Frame();
            two.Frame();
        }
        ASSERT_TRUE(one.play.context.GetGameMode()->IsInputIdle());
        ASSERT_TRUE(two.play.context.GetGameMode()->IsInputIdle());
        ASSERT_EQ(one.play.context.GetActors().CurrentActorId, 1);
        one.notices.clear();
        two.notices.clear();
    }
};

using Notice = ZKIngameMode_PvpNetwork::Notice;
} // namespace

// The watch's rules in their order, from the side whose turn it is (one) and
// the side that waits for the other (two).
TEST_F(PvpNetworkWatch, TheRoomsStateHoldsOrEndsThePlay)
{
    constexpr int Mine = 1, Theirs = 2;
    struct Case
    {
        const char* Name;
        int Device;
        std::function<void(ZKInMemoryRoom&)> Arrange;
        float AwaySeconds;
        bool Holds;
        ZKIngameProcessKind Then;
        bool Clear;
        const char* Event;
        std::optional<Notice> Shown;
    };
    using M = ZKIngameMode_PvpNetwork;
    const Notice lostMine{M::MyDisconnectTitle, M::MyDisconnectMessage, 0};
    const Notice lostTheirs{M::OtherDisconnectTitle, M::OtherDisconnectMessage, 0};
    auto with = [](Notice n, int remain) { return n.RemainSeconds = remain, n; };
    const Case cases[] = {
        {"a draw wins over a lost connection", Mine,
         [](ZKInMemoryRoom& r) { r.SetDraw(true), r.SetConnected(1, false); }, 40.0f, true,
         ZKIngameProcessKind::ResultGame, false, nullptr, std::nullopt},
        {"29.4 s away: 1 s left, the play waits", Mine, [](ZKInMemoryRoom& r) { r.SetConnected(1, false); },
         29.4f, true, ZKIngameProcessKind::InputIdle, false, nullptr, with(lostMine, 1)},
        {"28.5 s away counts as 28", Mine, [](ZKInMemoryRoom& r) { r.SetConnected(1, false); }, 28.5f, true,
         ZKIngameProcessKind::InputIdle, false, nullptr, with(lostMine, 2)},
        {"29.5 s away counts as 30: lost", Mine, [](ZKInMemoryRoom& r) { r.SetConnected(1, false); }, 29.5f,
         true, ZKIngameProcessKind::EndGame, false, "pv_PvpTimeOut_Lose", with(lostMine, 0)},
        {"29.6 s away: lost", Mine, [](ZKInMemoryRoom& r) { r.SetConnected(1, false); }, 29.6f, true,
         ZKIngameProcessKind::EndGame, false, "pv_PvpTimeOut_Lose", with(lostMine, 0)},
        {"the other left during my turn: won", Mine, [](ZKInMemoryRoom& r) { r.Leave(2); }, 0.0f, true,
         ZKIngameProcessKind::EndGame, true, "pv_PvpGiveup_Win", std::nullopt},
        {"the other is away during my turn: no wait", Mine,
         [](ZKInMemoryRoom& r) { r.SetConnected(2, false); }, 10.0f, false, ZKIngameProcessKind::InputIdle,
         false, nullptr, std::nullopt},
        {"the other is away during its turn: wait", Theirs,
         [](ZKInMemoryRoom& r) { r.SetConnected(1, false); }, 10.0f, true, ZKIngameProcessKind::InputIdle,
         false, nullptr, with(lostTheirs, 20)},
        {"the other away 30 s during its turn: won", Theirs,
         [](ZKInMemoryRoom& r) { r.SetConnected(1, false); }, 30.0f, true, ZKIngameProcessKind::EndGame, true,
         "pv_PvpTimeOut_Win", with(lostTheirs, 0)},
        {"all well during the other's turn", Theirs, [](ZKInMemoryRoom&) {}, 0.0f, false,
         ZKIngameProcessKind::InputIdle, false, nullptr, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ZKInMemoryRoom fresh;
        Device a{fresh.Join({})};
        Device b{fresh.Join({})};
        for (Device* d : {&a, &b})
            ASSERT_TRUE(d->Start(false).ok());
        for (int f = 0; f < 600 && !a.play.context.GetGameMode()->IsInputIdle(); ++f)
            a.Frame(), b.Frame();
        Device& d = c.Device == Mine ? a : b;
        ASSERT_TRUE(d.play.context.GetGameMode()->IsInputIdle());
        c.Arrange(fresh);
        d.client.UpdateNetworkState(c.AwaySeconds);
        d.notices.clear();
        d.play.host.Events.clear();

        EXPECT_EQ(d.mode->HoldForNetwork(), c.Holds);
        EXPECT_EQ(d.play.Kind(), c.Then);
        EXPECT_EQ(d.play.context.GetState().IsDraw, c.Then == ZKIngameProcessKind::ResultGame);
        if (c.Then == ZKIngameProcessKind::EndGame)
        {
            EXPECT_EQ(d.play.context.GetState().IsClear, c.Clear);
        }
        EXPECT_EQ(d.mode->IsOpponentLeft(), c.Event != nullptr && std::string(c.Event) == "pv_PvpGiveup_Win");
        EXPECT_EQ(d.play.host.Events,
                  c.Event ? std::vector<std::string>{c.Event} : std::vector<std::string>{});
        if (c.Shown)
        {
            ASSERT_FALSE(d.notices.empty());
            EXPECT_EQ(d.notices.back(), c.Shown);
        }
        else
        {
            EXPECT_TRUE(d.notices.empty() || !d.notices.back().has_value());
        }
    }
}

// A connection that comes back takes the notice away again.
TEST_F(PvpNetworkWatch, TheNoticeGoesWhenTheConnectionReturns)
{
    room.SetConnected(1, false);
    one.client.UpdateNetworkState(3.0f);
    EXPECT_TRUE(one.mode->HoldForNetwork());
    room.SetConnected(1, true);
    EXPECT_FALSE(one.mode->HoldForNetwork());
    using M = ZKIngameMode_PvpNetwork;
    const std::vector<std::optional<Notice>> want = {Notice{M::MyDisconnectTitle, M::MyDisconnectMessage, 27},
                                                     std::nullopt};
    EXPECT_EQ(one.notices, want);
}

namespace
{
// The disconnect panel as the main screen holds it: what it shows now.
struct PanelScreen final : ZKIIngameTurnScreen
{
    std::optional<Notice> Shown;
    std::optional<Notice> LastShown; // what it showed before it was last hidden
    void ShowPvpDisconnect(uint32_t subject, uint32_t message, int32_t remain) override
    {
        Shown = Notice{static_cast<int32_t>(subject), static_cast<int32_t>(message), remain};
    }
    void HidePvpDisconnect() override
    {
        if (Shown)
            LastShown = Shown;
        Shown.reset();
    }
};
} // namespace

// In the game the panel is the turn screen's. It counts down what is left of
// the 30 s for the whole game: a second absence starts where the first one
// stopped; at 0 the play is lost, and the panel stays up to the result.
TEST(PvpNetworkPanel, CountsDownTheWholeGamesAllowanceAndGoesAtTheResult)
{
    using M = ZKIngameMode_PvpNetwork;
    ZKInMemoryRoom room;
    PanelScreen screen;
    Device one{room.Join({}), screen};
    Device two{room.Join({})};
    ASSERT_TRUE(one.Start(false).ok());
    ASSERT_TRUE(two.Start(false).ok());
    for (int f = 0; f < 600 && !one.play.context.GetGameMode()->IsInputIdle(); ++f)
        one.Frame(), two.Frame();
    ASSERT_TRUE(one.play.context.GetGameMode()->IsInputIdle());
    ASSERT_EQ(one.play.context.GetActors().CurrentActorId, 1);

    const auto away = [&](float seconds)
    {
        for (int f = 0; f < static_cast<int>(seconds * 10.0f); ++f)
        {
            one.client.UpdateNetworkState(0.1f);
            one.play.context.Update(ZKIngameFrame{});
        }
    };
    room.SetConnected(1, false);
    away(1.0f);
    EXPECT_EQ(screen.Shown, (Notice{M::MyDisconnectTitle, M::MyDisconnectMessage, 29}));
    away(9.0f);
    EXPECT_EQ(screen.Shown, (Notice{M::MyDisconnectTitle, M::MyDisconnectMessage, 20})) << "it counts down";
    room.SetConnected(1, true);
    one.Frame();
    EXPECT_FALSE(screen.Shown) << "back in the room: the panel goes";

    room.SetConnected(1, false);
    away(0.2f);
    ASSERT_TRUE(screen.Shown);
    EXPECT_EQ(screen.Shown->RemainSeconds, 20) << "the allowance is for the whole game, not for one absence";
    away(9.0f);
    EXPECT_EQ(screen.Shown->RemainSeconds, 11);
    EXPECT_FALSE(one.play.context.GetGameMode()->IsGameOver());
    for (int f = 0; f < 2000 && one.play.Kind() != ZKIngameProcessKind::ResultGame; ++f)
        one.client.UpdateNetworkState(0.1f), one.play.context.Update(ZKIngameFrame{});
    EXPECT_TRUE(one.play.context.GetGameMode()->IsGameOver()) << "the allowance is used up";
    EXPECT_FALSE(one.play.context.GetState().IsClear) << "lost";
    EXPECT_FALSE(one.play.context.GetState().IsDraw);
    ASSERT_EQ(one.play.Kind(), ZKIngameProcessKind::ResultGame);
    one.play.context.Update(ZKIngameFrame{});
    EXPECT_FALSE(screen.Shown) << "the result takes the panel away";
    EXPECT_EQ(screen.LastShown, (Notice{M::MyDisconnectTitle, M::MyDisconnectMessage, 0}))
        << "up to then it showed 0 s left";
}

// Moves go to the room, never straight onto a board; only the side whose
// turn it is may send, and one command fills a turn.
TEST_F(PvpNetworkWatch, OnlyTheTurnsActorSendsAndOneCommandFillsATurn)
{
    ZKIngameContext& c1 = one.play.context;
    const uint32_t before = c1.GetBoard().ComputeChecksum().value();
    const ZKGridPoint a{0, 5}, b{1, 5};

    EXPECT_FALSE(two.mode->SwapBlocks(a, b, true)) << "not two's turn";
    EXPECT_FALSE(two.mode->OnInputTimeout());
    EXPECT_FALSE(two.mode->UseSkillAt(0, a, b));
    EXPECT_FALSE(one.client.GetCurrCommand().has_value());

    EXPECT_FALSE(one.mode->SwapBlocks(a, b, false)) << "a failed swap is sent and answers false";
    const auto failed = one.client.GetCurrCommand();
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->Type, ZKPvpCommandType::SwapFailed);
    EXPECT_EQ(failed->ActorID, 1);
    EXPECT_EQ(failed->BoardCrc, before);
    EXPECT_EQ(std::tie(failed->X1, failed->Y1, failed->X2, failed->Y2), std::make_tuple(0, 5, 1, 5));
    EXPECT_EQ(c1.GetBoard().ComputeChecksum().value(), before) << "nothing runs until the room hands it back";

    EXPECT_FALSE(one.mode->OnInputTimeout()) << "the turn's command is already there";
    EXPECT_EQ(one.client.GetCurrCommand(), failed);

    // Both take it on their next frame and move on to the next turn number.
    one.Frame();
    two.Frame();
    EXPECT_EQ(one.client.GetCommandTurn(), 1);
    EXPECT_EQ(two.client.GetCommandTurn(), 1);
    EXPECT_EQ(one.Take(), two.Take());
    EXPECT_TRUE(one.mode->OnInputTimeout());
    EXPECT_EQ(one.client.GetCurrCommand()->Type, ZKPvpCommandType::CommandTimeOut);
}

// Two plays that give one turn to different actors have split; the room
// refuses the second opening, and rather than wait forever for a command
// that can never come, the play ends as a draw.
TEST_F(PvpNetworkWatch, PlaysThatDisagreeOnTheTurnEndInADraw)
{
    EXPECT_FALSE(one.mode->SwapBlocks({0, 5}, {1, 5}, false));
    one.Frame();
    two.Frame();
    ASSERT_EQ(two.client.GetCommandTurn(), 1);
    one.Frame(); // opens turn 1 for actor 1
    std::vector<std::string> logged;
    const auto previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view t) { logged.emplace_back(t); });
    two.play.context.GetActors().CurrentActorId = 2; // two's play went astray
    two.Frame();
    two.Frame();
    engine::Log::SetSink(previous);
    EXPECT_EQ(two.play.Kind(), ZKIngameProcessKind::ResultGame);
    EXPECT_TRUE(two.play.context.GetState().IsDraw);
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "pvp: turn 1 is actor 1's, not actor 2's: the plays disagree"),
              logged.end());
    // The room was told: the side that was right does not wait for ever, and
    // both record the same draw.
    EXPECT_TRUE(room.IsDraw());
    one.Frame();
    EXPECT_EQ(one.play.Kind(), ZKIngameProcessKind::ResultGame);
    EXPECT_TRUE(one.play.context.GetState().IsDraw);
}

namespace
{
// Device one hears the room through a client that can hand it a forged
// command; device two is honest. Every player has a skill, nobody plays by
// itself, and both wait in InputIdle of actor 1's first turn.
struct ForgedCommandMatch
{
    ZKInMemoryRoom room;
    ZKForgingRoomClient forging{room.Join({})};
    Device one{forging};
    ZKAnsweringRoomClient answering{room.Join({})};
    Device two{answering};

    void Start()
    {
        for (Device* d : {&one, &two})
        {
            d->armed = true;
            ASSERT_TRUE(d->Start(false).ok());
        }
        RunUntilBothIdle();
        ASSERT_EQ(one.play.context.GetActors().CurrentActorId, 1);
    }
    void RunUntilBothIdle()
    {
        for (int f = 0; f < 600 && !(one.play.context.GetGameMode()->IsInputIdle() &&
                                     two.play.context.GetGameMode()->IsInputIdle());
             ++f)
            one.Frame(), two.Frame();
        ASSERT_TRUE(one.play.context.GetGameMode()->IsInputIdle());
        ASSERT_TRUE(two.play.context.GetGameMode()->IsInputIdle());
    }
    // Actor 1 lets its turn run out, so actor 2 is next on both devices.
    void PassToThePeer()
    {
        ASSERT_TRUE(one.mode->OnInputTimeout());
        auto peers = [](Device& d) {
            return d.play.context.GetActors().CurrentActorId == 2 &&
                   d.play.context.GetGameMode()->IsInputIdle();
        };
        for (int f = 0; f < 600 && !(peers(one) && peers(two)); ++f)
            one.Frame(), two.Frame();
        ASSERT_EQ(one.play.context.GetActors().CurrentActorId, 2);
        ASSERT_EQ(two.play.context.GetActors().CurrentActorId, 2);
    }
    // Actor 1 down to its last point on both devices: a matching swap of
    // actor 2's finishes it.
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> FinishingSwap()
    {
        for (Device* d : {&one, &two})
            d->play.context.GetActors().FindActorById(1)->GetSkillSet().SetHp(1);
        return FindMatchingSwap(true);
    }
    ZKPvpPacket_Command Command(ZKPvpCommandType type, int32_t actor, ZKGridPoint a = {0, 0},
                                ZKGridPoint b = {0, 0}, uint32_t executeId = 0)
    {
        ZKPvpPacket_Command c;
        c.Type = type;
        c.ActorID = actor;
        c.BoardCrc = one.play.context.GetBoard().ComputeChecksum().value();
        c.ExecuteID = executeId;
        std::tie(c.X1, c.Y1, c.X2, c.Y2) = std::tie(a.x, a.y, b.x, b.y);
        return c;
    }
    // A swap in the current actor's own half that makes a match: of two
    // neighbours, or of two cells that are not.
    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> FindMatchingSwap(bool neighbours)
    {
        ZKBoardModel& board = one.play.context.GetBoard();
        ZKMatchFinder& finder = one.play.context.GetMatchFinder();
        const ZKBlockHitProcessor& area = one.play.context.GetBlockProcess();
        for (int y = 0; y < board.GetHeight(); ++y)
            for (int x = 0; x < board.GetWidth(); ++x)
                for (int y2 = y; y2 < board.GetHeight(); ++y2)
                    for (int x2 = 0; x2 < board.GetWidth(); ++x2)
                    {
                        const ZKGridPoint a{x, y}, b{x2, y2};
                        const int apart = std::abs(x - x2) + std::abs(y - y2);
                        if ((y2 == y && x2 <= x) || (neighbours != (apart == 1)) ||
                            !area.IsInPlayArea(x, y, true) || !area.IsInPlayArea(x2, y2, true) ||
                            finder.IsMergePairAny(a, b) || finder.IsSwapPairAny(a, b) ||
                            !finder.CanSwap(a, b))
                            continue;
                        return std::pair{a, b};
                    }
        return std::nullopt;
    }
};
} // namespace

// A command that my device refuses (the peer's or the room's word against
// the rules a local command keeps) ends the match as a draw on both
// devices: the room is told, so the honest side does not wait for ever.
TEST(PvpForgedCommand, ACommandTheRulesRefuseEndsTheMatchAsADrawOnBothDevices)
{
    using T = ZKPvpCommandType;
    struct Case
    {
        const char* Name;
        bool PeersTurn;
        bool SendSwapFirst; // my device sends a failed swap before the forged command arrives
        std::function<std::optional<ZKPvpPacket_Command>(ForgedCommandMatch&)> Forge;
    };
    const Case cases[] = {
        {"the peer's skill, not charged", true, false,
         [](ForgedCommandMatch& m)
         {
             const ZKSkillInstance* skill =
                 m.one.play.context.GetActors().FindActorById(2)->GetSkillSet().GetSkillAt(0);
             if (skill == nullptr || skill->IsCharged())
                 return std::optional<ZKPvpPacket_Command>{};
             return std::optional{m.Command(T::UseSkill, 2, {-1, -1}, {-1, -1}, 0)};
         }},
        {"the peer's skill that its actor does not have", true, false,
         [](ForgedCommandMatch& m)
         {
             m.one.play.context.GetActors().FindActorById(2)->GetSkillSet().GetSkillAt(0)->FillCollected();
             return std::optional{m.Command(T::UseSkill, 2, {-1, -1}, {-1, -1}, 7)};
         }},
        {"the peer's matching swap of two cells that are not neighbours", true, false,
         [](ForgedCommandMatch& m)
         {
             const auto far = m.FindMatchingSwap(false);
             return far ? std::optional{m.Command(T::SwapSuccess, 2, far->first, far->second)} : std::nullopt;
         }},
        {"the peer's failed swap of two cells that are not neighbours", true, false,
         [](ForgedCommandMatch& m) {
             return std::optional{m.Command(T::SwapFailed, 2, {0, 0}, {3, 2})};
         }},
        {"the peer's swap at the ends of the integers", true, false,
         [](ForgedCommandMatch& m) {
             return std::optional{m.Command(T::SwapFailed, 2, {INT32_MAX, 0}, {INT32_MIN, 0})};
         }},
        {"a time-out in my name that my device did not send", false, false,
         [](ForgedCommandMatch& m) { return std::optional{m.Command(T::CommandTimeOut, 1)}; }},
        {"a swap in my name that my device did not send", false, false,
         [](ForgedCommandMatch& m)
         {
             const auto near = m.FindMatchingSwap(true);
             return near ? std::optional{m.Command(T::SwapSuccess, 1, near->first, near->second)}
                         : std::nullopt;
         }},
        {"in my name, another command than the one my device sent", false, true,
         [](ForgedCommandMatch& m) { return std::optional{m.Command(T::CommandTimeOut, 1)}; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ForgedCommandMatch m;
        ASSERT_NO_FATAL_FAILURE(m.Start());
        if (c.PeersTurn)
        {
            ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
        }
        if (c.SendSwapFirst)
        {
            EXPECT_FALSE(m.one.mode->SwapBlocks({0, 5}, {1, 5}, false));
        }
        const std::optional<ZKPvpPacket_Command> forged = c.Forge(m);
        ASSERT_TRUE(forged.has_value()) << "the board offers no such command";
        const uint32_t before = forged->BoardCrc;
        m.forging.Forged = forged;
        for (int f = 0; f < 3 && !m.one.IsDone(); ++f)
            m.one.Frame();
        EXPECT_EQ(m.one.play.Kind(), ZKIngameProcessKind::ResultGame);
        EXPECT_TRUE(m.one.play.context.GetState().IsDraw);
        EXPECT_EQ(m.one.play.context.GetBoard().ComputeChecksum().value(), before) << "the command ran";
        EXPECT_TRUE(m.room.IsDraw()) << "the room was not told";
        for (int f = 0; f < 600 && !m.two.IsDone(); ++f)
            m.two.Frame();
        EXPECT_EQ(m.two.play.Kind(), ZKIngameProcessKind::ResultGame) << "the honest side waits on";
        EXPECT_TRUE(m.two.play.context.GetState().IsDraw) << "the two devices record different results";
        EXPECT_EQ(m.one.play.context.GetFrameErrorCount(), 0);
    }
}

// A skill goes to the room as its place in the actor's list and runs on both
// devices only when it is charged; one that is not is not sent at all.
TEST(PvpForgedCommand, ASkillTravelsAsItsPlaceInTheListAndOnlyCharged)
{
    ForgedCommandMatch m;
    ASSERT_NO_FATAL_FAILURE(m.Start());
    ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
    // Actor 2 carries a second skill on both devices: the first stays empty,
    // the second is charged. A device that ran the first would refuse.
    for (Device* d : {&m.one, &m.two})
    {
        ZKActorSkillSet& set = d->play.context.GetActors().FindActorById(2)->GetSkillSet();
        ASSERT_EQ(set.GetSkillCount(), 1);
        ASSERT_FALSE(set.GetSkillAt(0)->IsCharged());
        auto second = std::make_unique<ZKSkillInstance>();
        second->Setup(502, ZKBlockColor::Red, 10);
        second->SetSkillData(set.GetSkillAt(0)->GetSkillData());
        ASSERT_TRUE(set.AddSkill(std::move(second)));
    }
    const uint32_t first =
        m.two.play.context.GetActors().FindActorById(2)->GetSkillSet().GetSkillAt(0)->GetSkillUid();
    EXPECT_FALSE(m.two.mode->UseSkillAt(first, ZKGridPoint::None(), ZKGridPoint::None())) << "not charged";
    EXPECT_FALSE(m.two.mode->UseSkillAt(502, ZKGridPoint::None(), ZKGridPoint::None())) << "not charged";
    EXPECT_FALSE(m.two.mode->UseSkillAt(999, ZKGridPoint::None(), ZKGridPoint::None())) << "no such skill";
    EXPECT_FALSE(m.two.client.GetCurrCommand().has_value());

    for (Device* d : {&m.one, &m.two})
        d->play.context.GetActors().FindActorById(2)->GetSkillSet().GetSkillAt(1)->FillCollected();
    ASSERT_TRUE(m.two.mode->UseSkillAt(502, ZKGridPoint::None(), ZKGridPoint::None()));
    const auto sent = m.two.client.GetCurrCommand();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->Type, ZKPvpCommandType::UseSkill);
    EXPECT_EQ(sent->ExecuteID, 1u);
    auto skillPlayed = [](Device& d)
    { return d.client.GetCommandTurn() == 2 && d.play.context.GetGameMode()->IsInputIdle(); };
    for (int f = 0; f < 600 && !(skillPlayed(m.one) && skillPlayed(m.two)); ++f)
        m.one.Frame(), m.two.Frame();
    for (Device* d : {&m.one, &m.two})
    {
        EXPECT_FALSE(d->play.context.GetState().IsDraw);
        EXPECT_FALSE(d->play.context.GetActors().FindActorById(2)->GetSkillSet().GetSkillAt(1)->IsCharged())
            << "the skill did not go off";
    }
    EXPECT_EQ(m.one.Take(), m.two.Take());
}

// A peer's swap counts only inside its own half, as a person's does there. A
// colourless bomb swaps with any neighbour, so the test of the half is all
// that keeps a patched peer from setting one off in mine.
TEST(PvpForgedCommand, APeersBombSwapPlaysOnlyInItsOwnHalf)
{
    struct Case
    {
        const char* Name;
        ZKBlockType Bomb;
        int32_t HalfOf; // the actor whose half the two cells lie in
    };
    const Case cases[] = {
        {"a stripe bomb in my half", ZKBlockType::G_StripeBomb_X, 1},
        {"a wing bomb in my half", ZKBlockType::G_WingBomb, 1},
        {"a diamond bomb in my half", ZKBlockType::G_DiamondBomb, 1},
        {"a stripe bomb in its own half", ZKBlockType::G_StripeBomb_X, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const bool plays = c.HalfOf == 2;
        ForgedCommandMatch m;
        ASSERT_NO_FATAL_FAILURE(m.Start());
        ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
        const int y = m.one.play.context.GetActors().FindActorById(c.HalfOf)->GetSkillSet().GetAreaYMax() - 2;
        const ZKGridPoint a{2, y}, b{3, y};
        for (Device* d : {&m.one, &m.two})
        {
            ZKBlock* bomb = d->play.context.GetBoard().GetBlock(a);
            ASSERT_NE(bomb, nullptr);
            bomb->Setup(ZKBlockColor::Gimmick, c.Bomb, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0,
                        0, 0);
            ASSERT_TRUE(bomb->IsColorlessBomb());
        }
        const ZKBlockHitProcessor& peersArea = m.two.play.context.GetBlockProcess();
        ASSERT_EQ(peersArea.IsInPlayArea(a.x, a.y, true) && peersArea.IsInPlayArea(b.x, b.y, true), plays);
        const uint32_t before = m.one.play.context.GetBoard().ComputeChecksum().value();
        ASSERT_EQ(m.two.play.context.GetBoard().ComputeChecksum().value(), before);

        // The peer's mode sends what its own input checks would have stopped.
        ASSERT_TRUE(m.two.mode->SwapBlocks(a, b, true));
        auto settled = [](Device& d) {
            return d.IsDone() ||
                   (d.client.GetCommandTurn() == 2 && d.play.context.GetGameMode()->IsInputIdle());
        };
        for (int f = 0; f < 600 && !(settled(m.one) && settled(m.two)); ++f)
            m.one.Frame(), m.two.Frame();
        for (Device* d : {&m.one, &m.two})
        {
            EXPECT_EQ(d->play.context.GetState().IsDraw, !plays);
            EXPECT_EQ(d->play.Kind() == ZKIngameProcessKind::ResultGame, !plays);
        }
        EXPECT_EQ(m.room.IsDraw(), !plays);
        EXPECT_EQ(m.one.play.context.GetBoard().ComputeChecksum().value() == before, !plays)
            << "the swap ran where it must not, or did not run where it must";
        EXPECT_EQ(m.one.Take(), m.two.Take());
        EXPECT_EQ(m.one.play.context.GetFrameErrorCount(), 0);
    }
}

// A finishing move that my device refuses has already run to its end on the
// sender's: that side too must record the draw the room holds, not its win.
TEST(PvpForgedCommand, ARefusedFinishingMoveEndsAsADrawOnBothDevices)
{
    ForgedCommandMatch m;
    ASSERT_NO_FATAL_FAILURE(m.Start());
    ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
    const auto swap = m.FinishingSwap();
    ASSERT_TRUE(swap.has_value());
    ASSERT_TRUE(m.two.mode->SwapBlocks(swap->first, swap->second, true));
    // My device is handed the command damaged on its way, and refuses it.
    ZKPvpPacket_Command damaged = m.two.client.GetCurrCommand().value();
    damaged.BoardCrc ^= 1;
    m.forging.Forged = damaged;
    // The sender plays it before my refusal reaches the room.
    for (int f = 0; f < 60 && m.two.play.context.GetGameMode()->IsInputIdle(); ++f)
        m.two.Frame();
    ASSERT_FALSE(m.two.play.context.GetGameMode()->IsInputIdle());
    auto ended = [](const Device& d) { return d.play.Visited(ZKIngameProcessKind::ResultGame); };
    for (int f = 0; f < 6000 && !(ended(m.one) && ended(m.two)); ++f)
        m.one.Frame(), m.two.Frame();
    EXPECT_TRUE(m.room.IsDraw());
    EXPECT_EQ(m.two.play.context.GetActors().FindActorById(1)->GetSkillSet().GetHp(), 0)
        << "the move did not finish actor 1 on the sender's device";
    EXPECT_TRUE(m.two.play.Visited(ZKIngameProcessKind::EndGame));
    for (Device* d : {&m.one, &m.two})
    {
        EXPECT_TRUE(ended(*d));
        EXPECT_TRUE(d->play.context.GetState().IsDraw) << "the two devices record different results";
        EXPECT_FALSE(d->play.context.GetState().IsClear);
    }
}

// The sender runs its own move at once. When that move ends the match but
// the room has not answered it (the link went quiet), the end waits: taken,
// the win stands; let go without it (the other device then wins on the
// absence), the sender records the loss, so only one device wins.
TEST(PvpUnansweredMove, AFinishingMoveTheRoomHasNotAnsweredHoldsTheEndUntilItDoes)
{
    struct Case
    {
        const char* name;
        ZKOwnCommandState answer;
        bool won;
    };
    const Case cases[] = {{"the room took it", ZKOwnCommandState::Taken, true},
                          {"the room let the sender go without it", ZKOwnCommandState::Lost, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ForgedCommandMatch m;
        ASSERT_NO_FATAL_FAILURE(m.Start());
        ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
        const auto swap = m.FinishingSwap();
        ASSERT_TRUE(swap.has_value());
        m.answering.Own = ZKOwnCommandState::Pending;
        ASSERT_TRUE(m.two.mode->SwapBlocks(swap->first, swap->second, true));
        for (int f = 0; f < 600 && !m.two.play.Visited(ZKIngameProcessKind::EndGame); ++f)
            m.two.Frame();
        ASSERT_TRUE(m.two.play.Visited(ZKIngameProcessKind::EndGame)) << "the move ran on the sender";
        EXPECT_EQ(m.two.play.context.GetActors().FindActorById(1)->GetSkillSet().GetHp(), 0);
        for (int f = 0; f < 300; ++f)
            m.two.Frame();
        EXPECT_FALSE(m.two.play.Visited(ZKIngameProcessKind::ResultGame))
            << "settled before the room answered";
        // The link is called lost meanwhile: the player is told why the end waits.
        m.answering.Away = true;
        m.two.Frame();
        ASSERT_FALSE(m.two.notices.empty());
        ASSERT_TRUE(m.two.notices.back().has_value());
        EXPECT_EQ(m.two.notices.back()->TitleTextId, ZKIngameMode_PvpNetwork::MyDisconnectTitle);
        m.answering.Own = c.answer;
        for (int f = 0; f < 600 && !m.two.play.Visited(ZKIngameProcessKind::ResultGame); ++f)
            m.two.Frame();
        ASSERT_TRUE(m.two.play.Visited(ZKIngameProcessKind::ResultGame));
        m.two.Frame();
        EXPECT_FALSE(m.two.notices.back().has_value()) << "the notice goes at the result";
        EXPECT_EQ(m.two.play.context.GetState().IsClear, c.won);
        EXPECT_FALSE(m.two.play.context.GetState().IsDraw);
    }
}

// A play the room's state ends (this device out of time, the other gone)
// is over whatever became of the last own move: the end does not wait for
// the room to answer it, and the result is the room state's.
TEST(PvpUnansweredMove, APlayTheRoomsStateEndsDoesNotWaitForAnUnansweredMove)
{
    struct Case
    {
        const char* name;
        std::function<void(ForgedCommandMatch&)> arrange;
        bool won;
        const char* event;
    };
    const Case cases[] = {
        {"this device out of time",
         [](ForgedCommandMatch& m)
         {
             m.room.SetConnected(2, false);
             m.two.client.UpdateNetworkState(30.0f);
         },
         false, "pv_PvpTimeOut_Lose"},
        {"the other left the room", [](ForgedCommandMatch& m) { m.room.Leave(1); }, true, "pv_PvpGiveup_Win"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ForgedCommandMatch m;
        ASSERT_NO_FATAL_FAILURE(m.Start());
        ASSERT_NO_FATAL_FAILURE(m.PassToThePeer());
        // Actor 2's turn runs out on its own device; the room never answers
        // that command, and actor 1's turn is awaited.
        m.answering.Own = ZKOwnCommandState::Pending;
        ASSERT_TRUE(m.two.mode->OnInputTimeout());
        auto awaitsTheOther = [&m]
        {
            return m.two.play.context.GetActors().CurrentActorId == 1 &&
                   m.two.play.context.GetGameMode()->IsInputIdle();
        };
        for (int f = 0; f < 600 && !awaitsTheOther(); ++f)
            m.two.Frame();
        ASSERT_TRUE(awaitsTheOther());
        m.two.play.host.Events.clear();
        c.arrange(m);
        for (int f = 0; f < 600 && !m.two.play.Visited(ZKIngameProcessKind::ResultGame); ++f)
            m.two.Frame();
        ASSERT_TRUE(m.two.play.Visited(ZKIngameProcessKind::ResultGame)) << "the end waited for the room";
        EXPECT_EQ(m.two.play.context.GetState().IsClear, c.won);
        EXPECT_FALSE(m.two.play.context.GetState().IsDraw);
        EXPECT_EQ(m.two.play.host.Events, std::vector<std::string>{c.event}) << "logged once";
    }
}

namespace
{
// A room that keeps the paused seconds as the game's client does, and what
// pauses it heard.
class ZKPausedRoomClient final : public ZKForwardingRoomClient
{
public:
    using ZKForwardingRoomClient::ZKForwardingRoomClient;

    void OnApplicationPause(bool paused, double realTimeSec, float) override
    {
        heard.emplace_back(paused, realTimeSec);
        if (paused)
            pausedAt = realTimeSec;
        else
            held += static_cast<float>(realTimeSec - pausedAt);
    }
    float PauseDuringTimeSec() const override { return held; }
    void ClearPauseDuringTimeSec() override { held = 0.0f; }

    std::vector<std::pair<bool, double>> heard;
    double pausedAt = 0.0;
    float held = 0.0f;
};

// Two devices at the first turn that takes input; the first one's room keeps
// its pauses.
class PvpPause : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(one.Start(false).ok());
        ASSERT_TRUE(two.Start(false).ok());
        mode = one.play.context.GetGameMode();
        for (int f = 0; f < 600 && !(mode->IsInputIdle() && two.play.context.GetGameMode()->IsInputIdle());
             ++f)
            one.Frame(), two.Frame();
        ASSERT_TRUE(mode->IsInputIdle());
    }

    ZKInMemoryRoom room;
    ZKPausedRoomClient paused{room.Join({})};
    Device one{paused};
    Device two{room.Join({})};
    ZKIngameGameMode* mode = nullptr;
};
} // namespace

// The application's pause reaches the room through the play, and the turn
// clock takes the paused seconds once: a pause does not lengthen a turn.
TEST_F(PvpPause, ThePauseReachesTheRoomAndItsSecondsCountOnTheTurnClock)
{
    ZKIngameInputMode& clock = one.play.context.GetInputMode();
    ASSERT_TRUE(clock.TimerEnabled);
    ASSERT_GT(clock.TimeLimit, 12.0f);
    const float before = clock.ElapsedTime;

    mode->OnApplicationPause(true, 100.0);
    mode->OnApplicationPause(false, 108.0);
    EXPECT_EQ(paused.heard, (std::vector<std::pair<bool, double>>{{true, 100.0}, {false, 108.0}}));
    one.Frame();
    EXPECT_NEAR(clock.ElapsedTime, before + 8.0f + 1.0f / 60.0f, 1e-3f) << "the pause and the frame";
    EXPECT_EQ(paused.held, 0.0f) << "taken once";
    one.Frame();
    EXPECT_NEAR(clock.ElapsedTime, before + 8.0f + 2.0f / 60.0f, 1e-3f);

    // A pause longer than what is left of the turn ends it at once.
    mode->OnApplicationPause(true, 200.0);
    mode->OnApplicationPause(false, 200.0 + clock.TimeLimit);
    one.Frame();
    EXPECT_TRUE(clock.TimeUp);
}

// The desktop loop keeps running frames while the window is minimised: the
// paused seconds reach the turn clock once, not once by frames and again on
// resume.
TEST_F(PvpPause, FramesThatRunWhileMinimisedCountThePauseOnceOnTheTurnClock)
{
    ZKIngameInputMode& clock = one.play.context.GetInputMode();
    const float before = clock.ElapsedTime;
    mode->OnApplicationPause(true, 100.0);
    for (int f = 0; f < 4 * 60; ++f) // 4 s of frames while minimised
        one.Frame(), two.Frame();
    mode->OnApplicationPause(false, 104.0);
    one.Frame();
    EXPECT_NEAR(clock.ElapsedTime - before, 4.0f + 1.0f / 60.0f, 0.1f)
        << "a pause does not lengthen (or shorten) a turn";
}
