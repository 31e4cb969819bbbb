/*
 * Checks what the block process books and shows besides the board itself: mission counts, gold,
 * quest values, merge points, recorded match groups, and hits that arrive by flight, cross or
 * band. Each case builds a small board from rows of letters, adjusts blocks or play info by hand,
 * and then calls one step or one method of the process. Results are read from three places: the
 * blocks, the counters in the play info or the process, and the render data queued in the sink.
 * Setup has to come after Build and before the call under test. Many cases make two plays, one
 * where the effect must appear and one where it must not.
 */
#include "ZKProcessTestSupport.h"

#include "ZKCurtainMissionInfo.h"
#include "ZKIQuestBook.h"

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;
using Cells = std::set<std::pair<int, int>>;

// No two neighbours across or down share a letter, so nothing here matches by itself and a changed
// block comes from the call under test. The board is 5 wide and 4 high.
const std::vector<std::string> Plain = {"RGPYR", "GPYRG", "PYRGP", "GRYPY"};
} // namespace

TEST(ZKProcessMission, APuzzleStageCountsEveryDestroyedBlockForItsAnyTarget)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP"});
    play.Info.StageMode = ZKStageMode::Puzzle;
    ZKMissionTarget any;
    // Colour, type, overlay, cover and floor are all None, so the target selects no particular
    // kind. The last flag is true only here among the targets of these tests. The three reds of
    // the top row then bring the count from 0 to 3 of 10.
    any.Init(10, ZKBlockColor::None, T::None, O::None, C::None, ZKCellFloor::None, false, true);
    play.Info.AddMissionTarget(any);
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, 3);
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveTargetMissionPuzzleContentsBlock), 3u);
}

TEST(ZKProcessMission, ACurtainCollectsTheColoursItAsksFor)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP", "PYGY"});
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(3, 0, 2, 2, 1);
    // Two reds are asked for while the match destroys three, so the test tells a count capped by
    // the requirement (2) from one per destroyed block (3).
    curtain->AddRequirement(ZKBlockColor::Red, 2);
    // The board takes ownership and the local pointer is null afterwards, so the curtain has to be
    // fully set up before this line.
    play.Board.AddCurtain(std::move(curtain));
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveToCarpetMission), 2u) << "a third red is not asked for";
    const auto* r = play.Sink.FindQueued<ZKRenderData_MoveToCarpetMission>();
    EXPECT_EQ(r->Uid, 3u);
    // The index names the requirement within the curtain, and the red one is the first added.
    EXPECT_EQ(r->Index, 0);
}

TEST(ZKProcessMission, ALightBottleWithoutAMissionLeavesTheEditorErrorAndShowsNothing)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // Both numbers appear in the error text checked below, which lets a stage author find the
    // faulty place.
    play.Info.StageUID = 12;
    play.Info.Turn = 3;
    ZKBlock* bottle = play.Board.GetBlock(2, 2);
    // The fifth argument is the block's Hp, so the bottle starts at 2 and survives a single hit.
    bottle->Setup(ZKBlockColor::Gimmick, T::G_LightBottle, O::None, C::None, 2, 0, 0, 0, 0, 0);
    // The hit itself still succeeds; the absent mission target only leads to the error text and to
    // no render data.
    EXPECT_TRUE(play.Process.HitGimmick(1, 0, bottle, 0.0f, false, false, ZKBlockColor::None));
    EXPECT_NE(play.Process.GetStageEditorError().find("StageUID : 12, Turn : 3"), std::string::npos);
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveTargetMissionLightBottle), 0u);

    ZKProcessPlay counted;
    counted.Build(Plain);
    ZKMissionTarget target;
    target.Init(5, ZKBlockColor::Gimmick, T::G_LightBottle, O::None, C::None, ZKCellFloor::None, false,
                false);
    counted.Info.AddMissionTarget(target);
    ZKBlock* b = counted.Board.GetBlock(2, 2);
    b->Setup(ZKBlockColor::Gimmick, T::G_LightBottle, O::None, C::None, 2, 0, 0, 0, 0, 0);
    EXPECT_TRUE(counted.Process.HitGimmick(1, 0, b, 0.0f, false, false, ZKBlockColor::None));
    EXPECT_TRUE(counted.Process.GetStageEditorError().empty());
    // This has to be an ASSERT, because the next line dereferences the found entry without a null
    // check.
    ASSERT_EQ(counted.Sink.CountQueued(ZKRenderKind::MoveTargetMissionLightBottle), 1u);
    // The bottle starts at Hp 2, one hit leaves 1, and the entry carries 1 + 1 = 2.
    EXPECT_EQ(counted.Sink.FindQueued<ZKRenderData_MoveTargetMissionLightBottle>()->Value, 2) << "HP + 1";
}

TEST(ZKProcessMission, GoldIsRewardedOnlyInTheFinishPhase)
{
    // The same call runs in both phases. Outside the finish phase the gold is dropped altogether:
    // it is neither added to the reward nor shown, and it is not kept for later.
    for (const bool finish : {false, true})
    {
        ZKProcessPlay play;
        play.Build(Plain);
        play.Info.IsFinishTime = finish;
        play.Process.AddRewardGold(30, false, {1, 1}, 0.0f);
        EXPECT_EQ(play.Process.GetRewardGold(), finish ? 30 : 0);
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MakeRewardGold), finish ? 1u : 0u);
    }
}

TEST(ZKProcessMission, ALayeredHitCountsTheOverlayAndTakesTheBlockUnderIt)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKMissionTarget jelly;
    // Only the overlay is named, so a jelly counts whatever the colour of the block beneath it.
    jelly.Init(4, ZKBlockColor::None, T::None, O::Jelly, C::None, ZKCellFloor::None, false, false);
    play.Info.AddMissionTarget(jelly);
    ZKBlock* b = play.Board.GetBlock(1, 1);
    b->Setup(ZKBlockColor::Purple, T::Normal, O::Jelly, C::None, 0, 1, 0, 0, 0, 0);
    EXPECT_TRUE(play.Process.HitCell(b, 0.0f, false, 0));
    EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, 1);
    EXPECT_FALSE(b->HasOverlay());
    EXPECT_EQ(b->Color, ZKBlockColor::Empty) << "a layered hit takes every layer, the block last";

    // A plain hit takes the jelly alone.
    ZKBlock* other = play.Board.GetBlock(3, 1);
    other->Setup(ZKBlockColor::Purple, T::Normal, O::Jelly, C::None, 0, 1, 0, 0, 0, 0);
    // This path takes two calls, the hit and then the destroy. The count goes from 1 to 2 as
    // before, but the purple block stays on the board, unlike after HitCell.
    EXPECT_TRUE(play.Process.HitBlock(0, other, 0.0f, false));
    EXPECT_TRUE(play.Process.DestroyBlock(other, 0.0f));
    EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, 2);
    EXPECT_EQ(other->Color, ZKBlockColor::Purple);
}

TEST(ZKProcessFlights, AFirecrackerFliesToAPlainBlockOfTheOwnAreaAndDestroysIt)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // The firecracker is a local block that never enters the board; the flight knows it only
    // through the record made from it.
    ZKBlock cracker;
    cracker.Setup(ZKBlockColor::Gimmick, T::G_Firecracker, O::None, C::None, 1, 0, 0, 0, 0, 0);
    cracker.SetPosition(0, 0);
    ZKBlockRecord* record = ZKBlockRecord::Create(cracker, 0.0f);
    play.Process.QueueFlight(record, false);
    // The test gives up its hold before the launch, so the flight must not rely on the caller
    // keeping the record.
    ZKBlockRecord::Release(record);
    EXPECT_TRUE(play.Process.LaunchFlights());
    ASSERT_EQ(play.Process.GetLandingFlightCount(), 1u);
    // The target is copied before the landing, so the later check does not depend on the flight
    // still existing.
    const ZKGridPoint target = play.Process.GetLandingFlights()[0]->TargetPosition;
    ASSERT_FALSE(target.IsNone());
    play.Process.ResetStepMarks();
    EXPECT_TRUE(play.Process.LandFlights());
    EXPECT_EQ(play.Board.GetBlock(target)->Color, ZKBlockColor::Empty);

    ZKProcessPlay empty;
    empty.Build({"...", "..."});
    ZKBlockRecord* r2 = ZKBlockRecord::Create(cracker, 0.0f);
    empty.Process.QueueFlight(r2, false);
    ZKBlockRecord::Release(r2);
    // An unneeded draw would shift every later random result of the play, so a launch without
    // candidates must leave the count as it was.
    const uint64_t draws = empty.Rng.GetDrawCount();
    empty.Process.LaunchFlights();
    EXPECT_EQ(empty.Rng.GetDrawCount(), draws) << "no candidate, no draw";
    EXPECT_EQ(empty.Sink.CountQueued(ZKRenderKind::GimmickFirecracker), 0u) << "nothing launches";
}

TEST(ZKProcessFlights, TheSkillCrossClearsARowAndAColumnAndHitsItsCentreOnce)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* centre = play.Board.GetBlock(2, 1);
    // The seventh argument is ThirdHp, here the strength of the cement. Starting at 2 makes a
    // double hit visible: one hit leaves 1, two would leave 0.
    centre->Setup(ZKBlockColor::Red, T::Normal, O::None, C::Cement, 0, 0, 2, 0, 0, 0);
    ZKBlockRecord* record = ZKBlockRecord::Create(*centre, 0.0f);
    // Taken after the centre is set up, so that the cement is not itself reported as a change.
    const auto before = play.Snapshot();
    EXPECT_TRUE(play.Process.FireSkillCross(record));
    ZKBlockRecord::Release(record);
    EXPECT_EQ(centre->ThirdHp, 1) << "the column pass leaves the centre alone";
    EXPECT_FALSE(centre->IsMatched) << "its mark is as it was";
    // Four cells of row 1 and three of column 2 make seven. The centre is left out: it loses one
    // ThirdHp, but that is not a change the snapshot comparison reports.
    Cells expected;
    for (int x = 0; x < 5; ++x)
        if (x != 2)
            expected.insert({x, 1});
    for (int y = 0; y < 4; ++y)
        if (y != 1)
            expected.insert({2, y});
    EXPECT_EQ(play.Changed(before), expected);
}

TEST(ZKProcessFlights, TheObstacleBandNeverTouchesVehicles)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* brick = play.Board.GetBlock(0, 1);
    brick->Setup(ZKBlockColor::Gimmick, T::G_Brick, O::None, C::None, 2, 0, 0, 0, 0, 0);
    ZKBlock* frog = play.Board.GetBlock(1, 1);
    frog->Setup(ZKBlockColor::Gimmick, T::G_Frog, O::None, C::None, 3, 0, 0, 0, 0, 0);
    ZKBlock* cement = play.Board.GetBlock(2, 1);
    cement->Setup(ZKBlockColor::Red, T::Normal, O::None, C::Cement, 0, 0, 2, 0, 0, 0);
    ZKBlock* below = play.Board.GetBlock(0, 2);
    below->Setup(ZKBlockColor::Gimmick, T::G_Brick, O::None, C::None, 2, 0, 0, 0, 0, 0);
    // The band covers rows 0 and 1; row 2 lies outside it. Inside, a brick with Hp 2 goes in one
    // call and a cement cover of strength 2 comes off whole, leaving its red block in place.
    EXPECT_TRUE(play.Process.ClearObstacleBand(0, 2));
    EXPECT_EQ(brick->Color, ZKBlockColor::Empty);
    EXPECT_EQ(frog->Hp, 3);
    EXPECT_FALSE(cement->HasCover());
    EXPECT_EQ(cement->Color, ZKBlockColor::Red);
    EXPECT_EQ(below->Hp, 2) << "outside the band";
}

namespace
{
// A quest book with a single open quest, which counts red blocks only. Every other kind gets false
// and leaves the output untouched, so callers must check the result before reading it.
class RedQuest final : public ZKIQuestBook
{
public:
    int32_t goal = 10;
    int32_t stored = 0;
    bool IsOpen() const override { return true; }
    bool FindOpenQuest(ZKQuestCountKind kind, Quest& out) const override
    {
        if (kind != ZKQuestCountKind::CollectRed)
            return false;
        // The stored progress and the goal go out together, which lets the process see that a
        // quest is already reached, as with 11 stored against a goal of 10.
        out = {77, stored, goal};
        return true;
    }
};
} // namespace

TEST(ZKProcessMission, QuestCountsShowOneNoticePerBlockStep)
{
    struct Case
    {
        const char* name;
        int fieldLevel;
        int stored;
        int32_t value;
        size_t notices;
    };
    const Case cases[] = {
        {"three reds count three and show once", 1, 0, 3, 1},
        {"a quest already reached counts nothing", 1, 11, 0, 0},
        {"level 0 has no quests", 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Declared before the play so that it is destroyed after it; the play holds only a plain
        // pointer to it.
        RedQuest quests;
        quests.stored = c.stored;
        ZKProcessPlay play;
        // Has to be set before Build, because wiring the parts hands the pointer to the process.
        play.Quests = &quests;
        play.Build({"RRRG", "GPYP"});
        play.Info.FieldLevel = c.fieldLevel;
        ASSERT_TRUE(play.Process.RunBlockStep()) << c.name;
        EXPECT_EQ(play.Process.GetQuestValue(), c.value) << c.name;
        EXPECT_EQ(play.Info.QuestValueAccum, c.value) << "left for the notice: " << c.name;
        // Three reds raise the value by 3 but queue one notice, so notices follow the step and not
        // the blocks.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::AddQuestValue), c.notices) << c.name;
    }
}

namespace
{
// Puts a merge block of the given level on the board and returns the board's own block, which the
// caller must not delete. The level is written twice, as an offset from MatchMerge0 and as the
// eighth argument of Setup, and the two have to agree. The level is not range-checked.
ZKBlock* PlaceMerge(ZKProcessPlay& play, int x, int y, int level)
{
    ZKBlock* b = play.Board.GetBlock(x, y);
    b->Setup(static_cast<ZKBlockColor>(ZKToInt(ZKBlockColor::MatchMerge0) + level), T::G_MergeMatch, O::None,
             C::None, 1, 0, 0, level, 0, 0);
    return b;
}
} // namespace

TEST(ZKProcessMission, MergeMatchPointsAndTheBestLevelShowOnlyWhenTheyChange)
{
    struct Case
    {
        const char* name;
        ZKStageMode mode;
        bool finish;
        std::vector<int> levels; // merge blocks at (0..n, 0)
        int points;
        int best;
        // Gold adds up over the levels climbed, not over the blocks present: reaching level 3 from
        // 0 gives 1 + 2 + 4 = 7, while blocks of levels 1 and 3 alone would give 5.
        int64_t gold;
        // One update for the points and one for the best level.
        int updates;
    };
    // Board points 0, 10, 20, 40 and gold 0, 1, 2, 4 for levels 0 .. 3.
    const Case cases[] = {
        {"two blocks", ZKStageMode::MergeMatch, false, {1, 3}, 50, 3, 7, 2},
        {"no merge blocks", ZKStageMode::MergeMatch, false, {}, 0, 0, 0, 0},
        {"outside Merge Match", ZKStageMode::MoveTurn, false, {1, 3}, 0, 0, 0, 0},
        {"in the finish phase", ZKStageMode::MergeMatch, true, {1, 3}, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // The settings are copied, changed and set back, so all values other than the two lists
        // keep what Build gave them. Both lists are indexed by merge level.
        ZKBlockProcessSettings s = play.Process.GetSettings();
        s.MergeMatchBoardBlockPointList = {0, 10, 20, 40};
        s.MergeMatchMakeBlockGoldList = {0, 1, 2, 4};
        play.Process.SetSettings(s);
        play.Info.StageMode = c.mode;
        play.Info.IsFinishTime = c.finish;
        for (size_t i = 0; i < c.levels.size(); ++i)
            PlaceMerge(play, static_cast<int>(i), 0, c.levels[i]);
        // The second round sees the same board, so a refresh that showed its value without
        // comparing would double the update count.
        for (int round = 0; round < 2; ++round)
        {
            play.Process.RefreshMergeMatchPoints();
            play.Process.RefreshMergeMatchBestLevel();
        }
        EXPECT_EQ(play.Info.MergeMatchBoardPoints, c.points) << c.name;
        EXPECT_EQ(play.Info.BestMergeLevel, c.best) << c.name;
        EXPECT_EQ(play.Sink.GetShownMergeMatchPoints(), c.points) << c.name;
        EXPECT_EQ(play.Sink.GetShownBestLevelGold(), c.gold) << c.name;
        EXPECT_EQ(play.Sink.GetMergeHudUpdateCount(), c.updates)
            << c.name << ": the second round changes nothing";
    }
    // The best level never goes down.
    ZKProcessPlay play;
    play.Build(Plain);
    play.Info.StageMode = ZKStageMode::MergeMatch;
    ZKBlock* top = PlaceMerge(play, 0, 0, 4);
    play.Process.RefreshMergeMatchBestLevel();
    // With the level 4 block gone, the highest block on the board is level 2, yet the stored best
    // must stay at 4.
    play.Board.ResetBlock(top);
    PlaceMerge(play, 1, 0, 2);
    play.Process.RefreshMergeMatchBestLevel();
    EXPECT_EQ(play.Info.BestMergeLevel, 4);
}

TEST(ZKProcessMission, AGradePointOfMergeMatchIsBookedAndShown)
{
    ZKProcessPlay play;
    play.Build(Plain);
    play.Process.AddMergeMatchGradePoint(30, {2, 1}, 0.4f);
    play.Process.AddMergeMatchGradePoint(5, {0, 0}, 0.0f);
    EXPECT_EQ(play.Info.PlayGradePoint, 35);
    // Two entries are queued and the first one is found, hence the value 30 and not 5 or the sum
    // 35.
    const auto* r = play.Sink.FindQueued<ZKRenderData_AddMergeMatchGradePoint>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Cell, ZKGridPoint(2, 1));
    EXPECT_EQ(r->Value, 30);
    EXPECT_FLOAT_EQ(r->GetDelayTime(), 0.4f);
}

TEST(ZKProcessMission, AFallThatLinesUpNewBlocksRecordsTheirGroups)
{
    struct Case
    {
        const char* name;
        bool moved;    // the reds came in with the fall
        size_t groups; // one per cell of the run the finder names
    };
    const Case cases[] = {{"moved reds in a row", true, 3}, {"reds that did not move", false, 0}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build({"RRRG", "GPYP", "PYGY"});
        if (c.moved)
            for (int x = 0; x < 3; ++x)
            {
                ZKBlock* b = play.Board.GetBlock(x, 0);
                // Both the match check and a move step are set, as for blocks that have just
                // fallen in from above the top row. Without them the same red run records nothing.
                b->SetMatchCheck(true);
                b->AddMoveStep(1, {x, -1}, {x, 0}, ZKBoardDirection::Top, ZKBoardDirection::Top, false, 0, 0,
                               false, false, ZKPipeRole::None);
            }
        // The call returns true in both cases, so the number of groups, not the result, tells
        // whether something lined up.
        EXPECT_TRUE(play.Process.RecordMovedMatchGroups()) << c.name;
        const auto& groups = play.Process.GetRecordedGroups();
        ASSERT_EQ(groups.size(), c.groups) << c.name;
        for (const ZKMatchedGroup* g : groups)
        {
            EXPECT_EQ(g->GetKind(), ZKMatchPatternKind::Line3) << c.name;
            Cells cells;
            for (int i = 0; i < g->GetCellCount(); ++i)
                cells.insert({g->GetCellAt(i).x, g->GetCellAt(i).y});
            // Each of the three groups holds the whole run, not only the cell it was recorded for.
            EXPECT_EQ(cells, (Cells{{0, 0}, {1, 0}, {2, 0}})) << c.name;
        }
        // Comes last because it clears the groups that the loop above reads.
        play.Process.ResetPlayState();
        EXPECT_TRUE(play.Process.GetRecordedGroups().empty()) << c.name;
    }
}

TEST(ZKProcessMission, ValueTargetsAreTheMatchableBlocksOfThePlayArea)
{
    ZKProcessPlay play;
    play.Build({"RG#", "PYR"});
    // One place is ruled out for each reason: (1, 0) is a brick, (0, 1) is already targeted and
    // (2, 0) is unusable. Of six places, three remain.
    play.Board.GetBlock(1, 0)->Setup(ZKBlockColor::Gimmick, T::G_Brick, O::None, C::None, 1, 0, 0, 0, 0, 0);
    play.Board.GetBlock(0, 1)->IsTargeted = true;
    ZKBlockHitProcessor::BlockList targets;
    play.Process.CollectValueTargets(targets, false);
    Cells cells;
    for (const ZKBlock* b : targets)
        cells.insert({b->Position.x, b->Position.y});
    EXPECT_EQ(cells, (Cells{{0, 0}, {1, 1}, {2, 1}}))
        << "no brick, no unusable place, no block already aimed at";
}
