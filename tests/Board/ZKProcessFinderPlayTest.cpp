/*
 * Plays a fixture stage with the match finder, the refill and the hit processor joined as in a
 * real game. Start loads the stage, fills the board and links the parts; the test then runs swaps
 * the finder allows. After each turn the board must be at rest, with no match left and nothing
 * more to fall.
 */
#include "ZKActorManager.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardSetupReader.h"
#include "ZKGeneratorRefill.h"
#include "ZKMatchFinderPatterns.h"
#include "ZKRenderSink.h"
#include "ZKStageCategory.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// A play wired with the real finder and generator: the block process is the
// finder's play area, as in a play.
struct FinderPlay
{
    // Members are built in the order declared, and patterns and refill take parts of this one, so
    // it has to stay above them.
    ZKTestPlay parts{4711};
    ZKRenderSink sink{ZKRenderSink::Mode::Skip};
    ZKMatchFinderPatterns patterns{parts.finder};
    ZKGeneratorRefill refill{parts.gen};
    ZKBlockValueEvaluator evaluator;
    ZKActorManager actors;
    ZKBlockHitProcessor process;

    bool Start(const std::string& stage)
    {
        const std::filesystem::path path =
            std::filesystem::path(ZK_FIXTURE_DIR) / "gamedata" / "Stages" / stage;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        ZKStageData data;
        if (!ZKStageCategory::ReadTextStageFile(bytes, data).ok() ||
            !parts.Fill(ZKBoardSetupReader::FromStage(data)).ok())
            return false;
        // The actor is set up before the move, which leaves this pointer empty. CurrentActorId
        // then gets the same 1 that was passed to Setup.
        auto me = std::make_unique<ZKActor>();
        me->Setup(ZKActorSide::Me, 1);
        me->SetupPlay(100, true, 0, parts.board.GetWidth(), 0, parts.board.GetHeight());
        actors.AddActor(std::move(me));
        actors.CurrentActorId = 1;
        evaluator.Init(&parts.info, &parts.board, &parts.rng, {}, 0);
        ZKBlockHitProcessor::References refs;
        refs.Board = &parts.board;
        refs.Info = &parts.info;
        refs.Render = &sink;
        refs.Random = &parts.rng;
        refs.Patterns = &patterns;
        refs.Refill = &refill;
        refs.ValueEvaluator = &evaluator;
        refs.Actors = &actors;
        // The processor is initialised first because the finder is handed it as its play area; if
        // that fails, the finder is not initialised at all.
        return process.Init(refs) && parts.finder.Init(&parts.board, &parts.info, &process);
    }
};
} // namespace

TEST(ZKProcessFinderPlay, SwapsTheFinderAllowsRunToAStillRefilledBoard)
{
    FinderPlay play;
    ASSERT_TRUE(play.Start("Stage_201.txt"));
    int turns = 0;
    for (int turn = 0; turn < 5; ++turn)
    {
        bool played = false;
        const ZKBoardModel& board = play.parts.board;
        // The scan stops at the first swap that ran, since the board has changed under it, and the
        // next turn starts again from the top left. Trying only the right and lower neighbour
        // still meets each adjacent pair once.
        for (int y = board.GetTop(); y < board.GetBottom() && !played; ++y)
            for (int x = board.GetLeft(); x < board.GetRight() && !played; ++x)
                for (const ZKGridPoint to : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
                    if (!played && play.parts.finder.CanSwap({x, y}, to))
                        played = play.process.RunBlockLoop({x, y}, to) > 0;
        // A board without a playable swap ends the run early; the check after the loop still
        // demands at least one turn, so the test cannot pass without playing.
        if (!played)
            break;
        ++turns;
        EXPECT_FALSE(play.parts.finder.HasMatchInArea(play.parts.Window())) << "turn " << turn;
        // StepDownAll answers whether anything moved, so the call that would do the work also
        // proves that none was left.
        EXPECT_FALSE(play.parts.gen.StepDownAll()) << "nothing is left to fall or fill, turn " << turn;
    }
    EXPECT_GE(turns, 1);
}
