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
                    finder.IsSwapPairAny(a, b) ||
                    finder.IsMergePairAny(a, b) || !finder.CanSwap(a, b))
                    continue;
                return std::pair{blockA->Uid, blockB->Uid};
            }
    return std::nullopt;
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
        if (context.GetGameMode()->IsBlockLoopInPhaseTwo() && context.GetInputController().IsTurnCommitted() &&
            ++windows % every == 0)
            if (const auto pair = FindMatchingSwap(context))
                context.GetRequestQueue().Add(ZKInputCommand::Create(
                    ZKInputCommandKind::SwapBlock, context.GetStartInfo().MyActorId, pair->first, pair->second));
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
                auto start =
                    ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, live->record);
                ASSERT_TRUE(start.ok()) << start.error().message;
                Play resumed(&source);
                resumed.host.HasLastStage = true;
                ASSERT_TRUE(resumed.Setup(*start, start->RandomSeed, false).ok());
                ASSERT_TRUE(resumed.context.StartWithCallback([] {}));
                resumed.context.FastForward(100000);
                resumed.RunToEnd(2000, [&] { return resumed.Kind() == ZKIngameProcessKind::InputIdle; });
                const Snapshot back = Snapshot::Of(resumed);
                EXPECT_TRUE(back == live->at) << "live " << Describe(live->at) << ", resumed " << Describe(back);
                // The stored play is kept: it replayed.
                EXPECT_TRUE(resumed.host.HasLastStage);
                EXPECT_TRUE(resumed.host.EndStages.empty());
            }
    // The table is only worth its time if the cascades were really swapped into.
    EXPECT_GT(plays, 120);
    EXPECT_GT(indirect, 2 * plays);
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
