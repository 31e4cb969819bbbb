// What the player sees is what the rules hold: the bot plays every sample
// stage through the real views and the game's view ports, and at every
// still board each block of the play window is drawn on its own cell with
// its colour and type, and nothing is drawn where the rules hold no block.

#include "ZKBlock.h"
#include "ZKIngameViewPorts.h"
#include "ZKViewPlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

namespace
{
// The cells where the views and the rules differ, one line each.
std::string DescribeMismatches(ZKViewTest::ViewPlay& view)
{
    const ZKBoardModel& model = view.play.context.GetBoard();
    std::ostringstream out;
    for (int y = model.GetTop(); y < model.GetBottom(); ++y)
        for (int x = 0; x < model.GetWidth(); ++x)
        {
            if (!model.IsPlayable(x, y))
                continue;
            const ZKBlock* b = model.GetBlock(x, y);
            const bool holds = b && b->Uid != 0 && b->Color != ZKBlockColor::Empty &&
                               b->Color != ZKBlockColor::Unusable;
            if (!holds)
            {
                const ZKRenderBlock* rb = view.manager.GetAt(x, y);
                if (rb && rb->IsVisible() && rb->GetColor() != ZKBlockColor::Empty)
                    out << x << "," << y << ": drawn (colour " << static_cast<int>(rb->GetColor()) << ", type "
                        << static_cast<int>(rb->GetType()) << ") where the rules hold none\n";
                continue;
            }
            // The other cells of a block of several are drawn by their head.
            if (b->OwnerUid != 0)
                continue;
            const ZKRenderBlock* rb = view.manager.GetById(b->Uid);
            const auto where = [&] { return std::to_string(x) + "," + std::to_string(y) + ": "; };
            if (!rb || !rb->GetView())
                out << where() << "no view\n";
            else if (!rb->IsVisible())
                out << where() << "hidden (colour " << static_cast<int>(b->Color) << ", type "
                    << static_cast<int>(b->Type) << ")\n";
            else if (rb->GetGridX() != x || rb->GetGridY() != y)
                out << where() << "drawn at " << rb->GetGridX() << "," << rb->GetGridY() << "\n";
            else if (rb->GetColor() != b->Color || rb->GetType() != b->Type)
                out << where() << "drawn as (colour " << static_cast<int>(rb->GetColor()) << ", type "
                    << static_cast<int>(rb->GetType()) << "), the rules hold (" << static_cast<int>(b->Color)
                    << ", " << static_cast<int>(b->Type) << ")\n";
        }
    return out.str();
}

// The bot plays the start through the real views for the moves; every still
// board is compared. Answers the still boards that matched.
int PlayAndCompare(const ZKIngameStartInfo& start, int moves, int32_t seed = 4711)
{
    ZKViewTest::ViewPlay view;
    ZKIngameViewPorts ports{[&view]
                            {
                                ZKIngameViewPorts::Targets t;
                                t.Board = [&view] { return view.board; };
                                t.Mapper = &view.mapper;
                                return t;
                            }()};
    view.effects = &ports;
    int checked = 0;
    EXPECT_TRUE(view.play.Setup(start, seed, true).ok());
    view.pool.SetInputController(&view.play.context.GetInputController());
    EXPECT_TRUE(view.Attach(view.play.context.GetBoard(), view.play.context.GetInfo()));
    EXPECT_TRUE(view.play.context.Start());
    for (int move = 0; move < moves; ++move)
    {
        if (!view.RunToInput())
            break; // the stage ended
        const std::string wrong = DescribeMismatches(view);
        EXPECT_EQ(wrong, "") << "still board " << move << " at frame " << view.play.frames;
        if (!wrong.empty())
            break;
        ++checked;
        // Past the still board: the bot's move starts.
        for (int i = 0; i < 600 && view.play.Kind() == ZKIngameProcessKind::InputIdle && !view.play.host.HasLeft();
             ++i)
            view.Frame();
    }
    return checked;
}

TEST(ViewBoardSync, EveryStillBoardOfEverySampleStageIsDrawnAsTheRulesHoldIt)
{
    // Twenty moves a stage: together they make specials, hit gimmicks,
    // overlays and covers on the stages that hold them, and reach boards a
    // short run never saw (a fault once showed first at a stage's ninth).
    constexpr int kMovesPerStage = 20;
    const auto& stages = ZKIngamePlayTest::Tables::Get().Stages->Datas;
    int checked = 0;
    for (const auto& [uid, stage] : stages)
    {
        SCOPED_TRACE("stage " + std::to_string(uid));
        // A PvP map plays against the battle bot, as a player meets it.
        const bool pvp = stage->StageMode == ZKStageMode::Pvp;
        checked += PlayAndCompare(ZKIngamePlayTest::Play::MakeStart(uid, 0, pvp), kMovesPerStage);
    }
    EXPECT_GT(checked, static_cast<int>(stages.Size()));
}

// An open board split by a row of walls from the second column to the
// eighth: the blocks falling past the walls' ends fill the cells under them.
TEST(ViewBoardSync, AnOpenBoardSplitByARowOfWallsIsDrawnAsTheRulesHoldIt)
{
    // An open board and the walls stage, each split from column 1 to 7; a
    // later stage whose play empties a block in place under the walls. The
    // first level deals its own fixed board: seed 2 keeps it going past the
    // walls' ninth still board; the later stage, cleared early on some seeds
    // since every column has its way down, gets one that keeps it going too.
    const struct
    {
        uint32_t stage;
        int32_t seed;
    } cases[] = {{301, 2}, {312, 4711}, {314, 2}};
    for (const auto& [stage, seed] : cases)
    {
        SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
        ZKIngameStartInfo start = ZKIngamePlayTest::Play::MakeStart(stage, 40);
        ASSERT_EQ(start.Setting.SizeX, 9);
        ASSERT_EQ(start.Setting.SizeY, 9);
        start.Setting.WallList.clear();
        for (int x = 1; x <= 7; ++x)
            start.Setting.WallList.push_back({x, 4, ZKWallKind::TopBottom});
        EXPECT_GT(PlayAndCompare(start, 20, seed), 8);
    }
}
} // namespace

namespace
{
// A player who swaps the stage's mission colours only when nothing else
// matches, taking the first other match, plays through the real views and
// rules and runs out of moves: the SUPER stage and the two-colour stage can
// be lost.
TEST(ViewCarelessPlay, APlayerWhoAvoidsTheMissionColoursRunsOutOfMoves)
{
    const uint32_t twoColours = 102;
    const uint32_t super = 110;
    for (const uint32_t stage : {twoColours, super})
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ZKViewTest::ViewPlay view;
        ASSERT_TRUE(view.Start(stage, 4711));
        ZKIngameContext& context = view.play.context;
        std::vector<ZKBlockColor> missions;
        for (const ZKMissionTarget& t : context.GetInfo().MissionTargets)
            if (ZKBlock::IsMatchColor(t.Color))
                missions.push_back(t.Color);
        ASSERT_FALSE(missions.empty()) << "the stage asks for a colour";
        int moves = 0;
        bool stuck = false;
        while (view.RunToInput() && !view.play.host.HasLeft() && moves < 200)
        {
            // Only the mission colours match: then any match, as the player must move.
            auto swap = ZKIngamePlayTest::FindSwapPair(context, true, missions);
            if (!swap)
                swap = ZKIngamePlayTest::FindSwapPair(context, true);
            if (!swap)
            {
                stuck = true;
                break;
            }
            const ZKBoardModel& board = context.GetBoard();
            ZKPlayerInputController& input = context.GetInputController();
            input.OnPressBlock(board.GetBlock(swap->first)->Uid);
            input.OnDragToBlock(board.GetBlock(swap->second)->Uid);
            ++moves;
            for (int i = 0; i < 600 && view.play.Kind() == ZKIngameProcessKind::InputIdle &&
                            !view.play.host.HasLeft();
                 ++i)
                view.Frame();
        }
        bool cleared = true;
        for (const ZKMissionTarget& t : context.GetInfo().MissionTargets)
            cleared = cleared && t.IsComplete();
        EXPECT_FALSE(cleared) << "cleared in " << moves << " moves, " << context.GetInfo().RemainMoveTurn
                              << " left";
        EXPECT_FALSE(stuck) << "no match after " << moves << " moves";
        EXPECT_EQ(context.GetInfo().RemainMoveTurn, 0) << "the play ends out of moves";
    }
}
} // namespace
