// Swaps made while a cascade still resolves: a resumed play must replay each
// at the very point of the cascade where the player made it.

#include "ZKIngamePlayFixture.h"
#include "ZKMatchFinder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using ZKIngamePlayTest::Play;

namespace
{
uint32_t Checksum(const ZKBoardModel& board)
{
    const engine::Result<uint32_t> c = board.ComputeChecksum();
    return c.ok() ? *c : 0;
}

// A pair the player could drag during the cascade: neighbours whose swap
// lines up a match.
std::optional<std::pair<uint32_t, uint32_t>> FindMatchingSwap(ZKIngameContext& context)
{
    ZKBoardModel& board = context.GetBoard();
    ZKMatchFinder& finder = context.GetMatchFinder();
    for (int y = 0; y < board.GetHeight(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
            for (const ZKGridPoint b : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
            {
                const ZKGridPoint a{x, y};
                const ZKBlock* blockA = board.GetBlock(a);
                const ZKBlock* blockB = board.GetBlock(b);
                const ZKBoardCell* cellA = board.GetCell(a);
                const ZKBoardCell* cellB = board.GetCell(b);
                if (blockA == nullptr || blockB == nullptr || cellA->IsGenerator() || cellB->IsGenerator() ||
                    finder.IsSwapPairAny(a, b) || finder.IsMergePairAny(a, b) || !finder.CanSwap(a, b))
                    continue;
                return std::pair{blockA->Uid, blockB->Uid};
            }
    return std::nullopt;
}

// The frame begins with the committed move's cascade still matching (or
// just finished): a drag now is a swap during the cascade.
bool IsInTheMovesCascade(ZKIngameContext& context)
{
    return context.GetGameMode()->IsBlockLoopInPhaseTwo() && context.GetInputController().IsTurnCommitted();
}

void DragAMatchingPair(ZKIngameContext& context)
{
    if (const auto pair = FindMatchingSwap(context))
        context.GetRequestQueue().Add(ZKInputCommand::Create(
            ZKInputCommandKind::SwapBlock, context.GetStartInfo().MyActorId, pair->first, pair->second));
}

struct Snapshot
{
    uint32_t checksum = 0;
    int32_t turn = 0;
    int32_t remain = 0;
    ZKIngameProcessKind kind = ZKIngameProcessKind::None;
    std::vector<ZKPlayCommand> commands;

    static Snapshot Of(Play& play)
    {
        return {Checksum(play.context.GetBoard()), play.context.GetInfo().Turn,
                play.context.GetInfo().RemainMoveTurn, play.Kind(),
                play.context.GetCommandQueue().GetRecorded()};
    }
    bool operator==(const Snapshot&) const = default;
};

std::string Describe(const Snapshot& s)
{
    return "board " + std::to_string(s.checksum) + " turn " + std::to_string(s.turn) + " remain " +
           std::to_string(s.remain) + " state " + std::to_string(static_cast<int>(s.kind)) + " commands " +
           std::to_string(s.commands.size());
}

// The bot plays; at every `every`-th frame that begins with the committed
// turn's cascade still matching (or just finished), the player drags a
// matching pair. Stops at the input after `stopTurn` turns.
struct LivePlay
{
    Snapshot at;
    std::vector<uint8_t> record;
    int indirect = 0;
};

std::optional<LivePlay> PlayWithSwapsDuringCascades(uint32_t stage, int32_t seed, int every, int32_t stopTurn)
{
    Play play;
    if (!play.Setup(Play::MakeStart(stage), seed).ok() || !play.context.Start())
        return std::nullopt;
    ZKIngameContext& context = play.context;
    const ZKIngameFrame frame;
    int windows = 0;
    for (; play.frames < 5000 && !play.host.HasLeft(); ++play.frames)
    {
        if (IsInTheMovesCascade(context) && ++windows % every == 0)
            DragAMatchingPair(context);
        context.Update(frame);
        if (play.Kind() == ZKIngameProcessKind::None)
            return std::nullopt;
        if (play.Kind() == ZKIngameProcessKind::InputIdle && context.GetInfo().Turn >= stopTurn)
        {
            if (!play.host.HasLastStage)
                return std::nullopt;
            return LivePlay{Snapshot::Of(play), play.host.LastStage,
                            play.CountRecorded(ZKPlayCommandKind::SwapBlockInDirect)};
        }
    }
    return std::nullopt;
}

// Missions the bot cannot meet within the test's turns; a resumed play gets
// the same from its rebuilt start info.
void RaiseMissions(ZKIngameStartInfo& start)
{
    for (auto& mission : start.Setting.MissionDataList)
        mission.Count *= 20;
}

// Resumes the stored play on a fresh context and compares it, at its next
// input, with the live play it was stored from.
void ExpectResumesTo(const ZKIStartInfoSource& source, const LivePlay& live,
                     void (*adjust)(ZKIngameStartInfo&) = nullptr)
{
    auto start =
        ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, live.record);
    ASSERT_TRUE(start.ok()) << start.error().message;
    if (adjust != nullptr)
        adjust(*start);
    Play resumed(&source);
    resumed.host.HasLastStage = true;
    ASSERT_TRUE(resumed.Setup(*start, start->RandomSeed, false).ok());
    ASSERT_TRUE(resumed.context.StartWithCallback([] {}));
    resumed.context.FastForward(100000);
    resumed.RunToEnd(2000, [&] { return resumed.Kind() == ZKIngameProcessKind::InputIdle; });
    const Snapshot back = Snapshot::Of(resumed);
    EXPECT_TRUE(back == live.at) << "live " << Describe(live.at) << ", resumed " << Describe(back);
    // The stored play is kept: it replayed.
    EXPECT_TRUE(resumed.host.HasLastStage);
    EXPECT_TRUE(resumed.host.EndStages.empty());
}

// A long play (revivals taken, missions out of reach): past `fromTurn`, one
// drag into the cascade of the turn's move. Stops at the next turn's input.
std::optional<LivePlay> PlayWithALateCascadeSwap(uint32_t stage, int32_t seed, int32_t fromTurn)
{
    Play play;
    play.host.RevivalsToAccept = 3;
    ZKIngameStartInfo start = Play::MakeStart(stage, 45);
    RaiseMissions(start);
    if (!play.Setup(start, seed).ok() || !play.context.Start())
        return std::nullopt;
    ZKIngameContext& context = play.context;
    const ZKIngameFrame frame;
    int32_t swappedAt = -1;
    for (; play.frames < 60000 && !play.host.HasLeft(); ++play.frames)
    {
        const ZKIngameInfoData& info = context.GetInfo();
        if (swappedAt < 0 && info.Turn >= fromTurn && info.RemainMoveTurn > 1 && IsInTheMovesCascade(context))
            DragAMatchingPair(context);
        context.Update(frame);
        if (play.Kind() == ZKIngameProcessKind::None)
            return std::nullopt;
        if (swappedAt < 0 && play.CountRecorded(ZKPlayCommandKind::SwapBlockInDirect) > 0)
            swappedAt = info.Turn;
        if (swappedAt >= 0 && play.Kind() == ZKIngameProcessKind::InputIdle && info.Turn > swappedAt)
        {
            EXPECT_TRUE(play.host.HasLastStage) << "turn " << info.Turn << ": the play was not stored";
            if (!play.host.HasLastStage)
                return std::nullopt;
            return LivePlay{Snapshot::Of(play), play.host.LastStage, 1};
        }
    }
    return std::nullopt;
}
} // namespace

TEST(IngameResume, SwapsMadeDuringACascadeReplayToTheBoardThePlayerLeft)
{
    ZKIngamePlayTest::AnyFieldSource source;
    int plays = 0;
    int indirect = 0;
    for (uint32_t stage = 101; stage <= 111; ++stage)
        for (const int32_t seed : {9, 7, 999, 4711, 31337})
            for (const int every : {1, 2, 3})
            {
                const std::optional<LivePlay> live = PlayWithSwapsDuringCascades(stage, seed, every, 7);
                if (!live || live->indirect == 0)
                    continue;
                SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed) + " every " +
                             std::to_string(every));
                ++plays;
                indirect += live->indirect;
                ExpectResumesTo(source, *live);
            }
    // The table is only worth its time if the cascades were really swapped into.
    EXPECT_GT(plays, 120);
    EXPECT_GT(indirect, 2 * plays);
}

TEST(IngameResume, ALateSwapDuringACascadeIsStoredAndResumesToTheSameBoard)
{
    ZKIngamePlayTest::AnyFieldSource source;
    int plays = 0;
    for (uint32_t stage = 101; stage <= 105; ++stage)
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::optional<LivePlay> live = PlayWithALateCascadeSwap(stage, ZKIngamePlayTest::Seed, 55);
        if (!live)
            continue;
        ++plays;
        ExpectResumesTo(source, *live, RaiseMissions);
    }
    EXPECT_GE(plays, 4);
}

TEST(IngameResume, ALoopPastTheRecordsSwapPointsTakesNoMoreSwapsDuringItsCascade)
{
    struct Case
    {
        uint32_t point;
        int recorded;
    };
    for (const Case c : {Case{127, 1}, Case{128, 0}})
    {
        SCOPED_TRACE("swap point " + std::to_string(c.point));
        Play play;
        ASSERT_TRUE(
            play.Setup(Play::MakeStart(ZKIngamePlayTest::ClearingStage), ZKIngamePlayTest::Seed).ok());
        ASSERT_TRUE(play.context.Start());
        play.RunToEnd(20000,
                      [&] { return IsInTheMovesCascade(play.context) && FindMatchingSwap(play.context); });
        ASSERT_TRUE(IsInTheMovesCascade(play.context));
        play.context.GetState().SwapPointCount = c.point;
        DragAMatchingPair(play.context);
        play.context.Update(ZKIngameFrame{});
        EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::SwapBlockInDirect), c.recorded);
    }
}

TEST(IngameResume, TheMergeMatchTutorialIsNeverStored)
{
    auto start =
        ZKIngameStartInfoBuilder::BuildForMergeMatchTutorial(ZKIngamePlayTest::Tables::Get().Source, 113);
    ASSERT_TRUE(start.ok()) << start.error().message;
    Play play;
    ASSERT_TRUE(play.Setup(*start, 4711).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd(20000, [&] { return play.context.GetInfo().Turn >= 2; });
    ASSERT_GE(play.context.GetInfo().Turn, 2);
    EXPECT_FALSE(play.host.HasLastStage);

    // The same stage as a ranked Merge Match play is stored.
    start->IsMergeMatchTutorial = false;
    Play ranked;
    ASSERT_TRUE(ranked.Setup(*start, 4711).ok());
    ASSERT_TRUE(ranked.context.Start());
    ranked.RunToEnd(20000, [&] { return ranked.context.GetInfo().Turn >= 2; });
    EXPECT_TRUE(ranked.host.HasLastStage);
}
