/*
 * Checks how a generator chooses the blocks it drops: from weighted entries, from a queue and from
 * settings tied to one cell. The tests share the fixture's board, generator, random source and
 * play info; typically one builds a small board, adds entries or mission targets, clears a cell
 * and has CreateFromSupply refill it. Draw counts are asserted beside colours, because a stage has
 * to repeat exactly from its seed. The later tests add a match finder and check that fills leave
 * no ready match and that newly dropped blocks are rerolled when they would complete one.
 */
#include "ZKBoardPlayArea.h"
#include "ZKBoardStageBuilder.h"
#include "ZKGeneratorTestSupport.h"
#include "ZKMatchFinder.h"
#include "ZKMatchedGroup.h"
#include "ZKStageFixture.h"
#include "ZKTestPlay.h"

#include <cstdlib>
#include <fstream>

namespace
{

// The helpers work on what Build has set up, so a test calls Build before it uses them.
class SupplyTest : public GeneratorFixture
{
protected:
    // Dereferences the lookup directly. FindSupplySetting answers null for a setting that is not
    // registered, so the Global one must exist by then.
    ZKSupplySetting& Global() { return *gen.FindSupplySetting(ZKSupplyKind::Global, 0, 0); }
    // The large default weight lets a test expect the gimmick from a single draw. With a weight
    // close to the colours', the outcome would hinge on the seed.
    void AddGimmick(ZKSupplySetting& s, ZKBlockType type, float weight = 1000.0f)
    {
        s.AddEntry(ZKSupplyKind::Global, ZKBlockColor::Gimmick, type, ZKBlockOverlay::None,
                   ZKBlockCover::None, ZKSupplyPhase::All, 1, weight, 0, 0, 0, 0, 0);
    }
    // Clears the cell before refilling it, so a block left by an earlier call in the same test
    // does not count on the board. A null block is reported as type None.
    ZKBlockType Make(int x, int y)
    {
        board.GetBlock(x, y)->Reset();
        const ZKBlock* b = gen.CreateFromSupply(x, y);
        return b ? b->Type.Get() : ZKBlockType::None;
    }
};

} // namespace

TEST_F(SupplyTest, RegistrationSkipsAnEmptyCellRecordAndKeepsTheLaterOnes)
{
    ZKBoardSetup s = zkstage::Load("placement-manual.stage");
    Build({"......"});
    // Drops the settings that Build registered; otherwise the count below would not come from the
    // stage alone.
    gen.Reset();
    gen.RegisterSupply(s);
    // The Global setting and the one filled cell record; the empty record
    // before it drops nothing.
    EXPECT_EQ(gen.GetSupplySettingCount(), 2);
    ASSERT_NE(gen.FindSupplySetting(ZKSupplyKind::Manual, 4, 0), nullptr);
    EXPECT_EQ(gen.FindSupplySetting(ZKSupplyKind::Manual, 1, 0), nullptr);
    EXPECT_EQ(gen.GetColors(), (std::vector<ZKBlockColor>{ZKBlockColor::Red, ZKBlockColor::Green,
                                                          ZKBlockColor::Purple, ZKBlockColor::Yellow}));
    EXPECT_EQ(gen.GetQueueCount(), 2);

    // Items that never count as a random colour, and items never drawn.
    ZKBoardSetup t;
    t.GlobalSupply = {zkstage::Item('R', 1, 1), zkstage::Item('J', 1)};
    t.GlobalSupply.push_back(zkstage::Item('P', 1));
    t.GlobalSupply.back().BlockTypeExt = ZKBlockType::G_WingBomb;
    gen.Reset();
    gen.RegisterSupply(t);
    EXPECT_TRUE(gen.GetColors().empty());
    EXPECT_EQ(gen.GetPvpColorCount(), 0);
    // The three items are stored as entries although none of them counts as a colour: red through
    // its extra argument, the joker, and purple through its wing bomb type.
    EXPECT_EQ(Global().GetEntries().size(), 3u);
    // Two reasons for refusal, one per call: here the weight is 0, below the weight is 1 but the
    // colour is None.
    EXPECT_FALSE(Global().AddEntry(ZKSupplyKind::Global, ZKBlockColor::Green, ZKBlockType::Normal,
                                   ZKBlockOverlay::None, ZKBlockCover::None, ZKSupplyPhase::All, 0, 0.0f, 0,
                                   0, 0, 0, 0));
    EXPECT_FALSE(Global().AddEntry(ZKSupplyKind::Global, ZKBlockColor::None, ZKBlockType::Normal,
                                   ZKBlockOverlay::None, ZKBlockCover::None, ZKSupplyPhase::All, 0, 1.0f, 0,
                                   0, 0, 0, 0));
    // With an empty colour list the answer falls back to Red.
    EXPECT_EQ(gen.GetRandomColor(), ZKBlockColor::Red);
}

TEST_F(SupplyTest, AWeightedDrawTakesOneFloatPerBlock)
{
    // The empty colour list leaves the two entries added below as the whole choice, for a total
    // weight of 3 + 1 = 4.
    Build({"g"}, {});
    Global().AddEntry(ZKSupplyKind::Global, ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None,
                      ZKBlockCover::None, ZKSupplyPhase::All, 0, 3.0f, 0, 0, 0, 0, 0);
    Global().AddEntry(ZKSupplyKind::Global, ZKBlockColor::Green, ZKBlockType::Normal, ZKBlockOverlay::None,
                      ZKBlockCover::None, ZKSupplyPhase::All, 0, 1.0f, 0, 0, 0, 0, 0);
    // A second random source with the generator's seed predicts each block. It must draw exactly
    // once per pass, or the two sequences drift apart.
    ZKRandom mirror;
    mirror.SetSeed(7);
    int reds = 0;
    for (int i = 0; i < 200; ++i)
    {
        board.GetBlock(0, 0)->Reset();
        const ZKBlock* b = gen.CreateFromSupply(0, 0);
        // Entries are tried in the order they were added and the bound is inclusive: a draw of 3.0
        // out of 4 is still red, 3.1 is green.
        const ZKBlockColor expected =
            mirror.NextFloat(4.0f) <= 3.0f ? ZKBlockColor::Red : ZKBlockColor::Green;
        ASSERT_EQ(b->Color, expected) << i;
        reds += b->Color == ZKBlockColor::Red;
    }
    EXPECT_EQ(rng.GetDrawCount(), 200u);
    // Red holds 3 of 4 parts, so about 150 of 200 blocks are expected; the limits leave 30 on
    // either side.
    EXPECT_GT(reds, 120);
    EXPECT_LT(reds, 180);
}

TEST_F(SupplyTest, TheQueueGoesFirstAndACellSettingOverridesOnlyWithOthers)
{
    Build({"gg"});
    ZKSupplyEntry sky;
    // The weight is 0, which AddEntry would refuse. A queued entry is taken in turn and not
    // weighed, so it is still supplied, without a random draw.
    sky.Set(ZKSupplyKind::Global, ZKBlockColor::Sky, ZKBlockType::Normal, ZKBlockOverlay::None,
            ZKBlockCover::None, ZKSupplyPhase::All, 0, 0.0f, 0, 0, 0, 0, 0);
    gen.EnqueueSupply(sky);
    board.GetBlock(1, 0)->Reset();
    ZKBlock* first = gen.CreateFromSupply(1, 0);
    EXPECT_EQ(first->Color, ZKBlockColor::Sky);
    EXPECT_FALSE(first->NeedsMatchCheck);
    EXPECT_EQ(rng.GetDrawCount(), 0u);

    // The setting belongs to cell (0, 0) alone; the neighbour at (1, 0) goes on drawing from the
    // Global one.
    ZKSupplySetting* manual = gen.AddSupplySetting(ZKSupplyKind::Manual, 0, 0);
    manual->AddEntry(ZKSupplyKind::Manual, ZKBlockColor::Orange, ZKBlockType::Normal, ZKBlockOverlay::None,
                     ZKBlockCover::None, ZKSupplyPhase::All, 0, 1.0f, 0, 0, 0, 0, 0);
    board.GetBlock(0, 0)->Reset();
    EXPECT_EQ(gen.CreateFromSupply(0, 0)->Color, ZKBlockColor::Orange);
    EXPECT_EQ(board.GetBlock(0, 0)->SupplyKind, ZKSupplyKind::Manual);
    board.GetBlock(1, 0)->Reset();
    EXPECT_EQ(gen.CreateFromSupply(1, 0)->Color, ZKBlockColor::Red);
    // Once finish time is on, the cell's own setting is passed over and (0, 0) gets the Global red
    // instead of orange.
    info.IsFinishTime = true;
    board.GetBlock(0, 0)->Reset();
    EXPECT_EQ(gen.CreateFromSupply(0, 0)->Color, ZKBlockColor::Red);
}

TEST_F(SupplyTest, DropGimmicksFollowTheirMissionAndTheBoard)
{
    limits.DuckLimit = 2;
    Build({"g.", ".."});
    AddGimmick(Global(), ZKBlockType::G_Duck1x1);
    ZKMissionTarget duck;
    // The target count is 2, which the last step of this test reaches.
    duck.Init(2, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, ZKBlockOverlay::None, ZKBlockCover::None,
              ZKCellFloor::None, false, false);
    info.AddMissionTarget(duck);

    EXPECT_EQ(Make(0, 0), ZKBlockType::Normal); // not before the first turn
    info.HasPlayStarted = true;
    EXPECT_EQ(Make(0, 0), ZKBlockType::G_Duck1x1);
    // Once per turn, and never into a column that already holds one.
    EXPECT_EQ(Make(1, 0), ZKBlockType::Normal);
    // Forgets the duck supplied above, so that the refusal below can come from the column rule and
    // not from the once-per-turn rule.
    info.SuppliedTypesThisTurn.clear();
    Put(board, 0, 1, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, 1);
    EXPECT_EQ(Make(0, 0), ZKBlockType::Normal);
    // A met target is never supplied again.
    info.SuppliedTypesThisTurn.clear();
    // Replaces the duck in the column with a plain red, leaving the met target as the reason for
    // the next refusal.
    PutChar(board, 0, 1, 'R');
    // The count now equals the target of 2.
    info.GetMissionTargetAt(0)->CurrentCount = 2;
    EXPECT_EQ(Make(0, 0), ZKBlockType::Normal);
}

TEST_F(SupplyTest, KeysNeedFreeRoadAheadOfTheCars)
{
    Build({"g...", "RGPY"});
    Global().AddEntry(ZKSupplyKind::Global, ZKBlockColor::Red, ZKBlockType::G_Key, ZKBlockOverlay::None,
                      ZKBlockCover::None, ZKSupplyPhase::All, 1, 1000.0f, 0, 0, 0, 0, 0);
    ZKMissionTarget car;
    car.Init(1, ZKBlockColor::Red, ZKBlockType::G_Car, ZKBlockOverlay::None, ZKBlockCover::None,
             ZKCellFloor::None, false, false);
    info.AddMissionTarget(car);
    EXPECT_EQ(Make(0, 0), ZKBlockType::Normal); // no road, no free cell
    Put(board, 1, 0, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 100);
    // The road has three cells and the car stands on the first, so (2, 0) and (3, 0) are free.
    ASSERT_TRUE(board.AddCarRoad({{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Make(0, 0), ZKBlockType::G_Key);
    // Two free cells ahead: two keys at most.
    Put(board, 0, 1, ZKBlockColor::Red, ZKBlockType::G_Key, 1);
    // Make clears (0, 0) first, so the key from the previous call is gone and the board holds one
    // key, at (0, 1). One is below two, so another may come. Unlike the ducks, keys come twice
    // here without clearing SuppliedTypesThisTurn.
    EXPECT_EQ(Make(0, 0), ZKBlockType::G_Key);
    Put(board, 1, 1, ZKBlockColor::Red, ZKBlockType::G_Key, 1);
    // Now (0, 1) and (1, 1) hold keys for the two free cells, and the entry is skipped despite its
    // weight.
    EXPECT_EQ(Make(0, 0), ZKBlockType::Normal);
}

TEST_F(SupplyTest, AppliedEntriesKeepWhatAPropOrACoverGave)
{
    Build({"R"});
    ZKBlock* b = board.GetBlock(0, 0);
    // The change reason marks the colour as given by a prop. A joker entry may not replace such a
    // colour, while a plain colour entry may.
    b->ChangeReason = ZKBlockChangeReason::ChangeByProp;
    b->Overlay = ZKBlockOverlay::SpiderWeb;
    b->SubHp = 2;
    ZKSupplyEntry joker;
    joker.Set(ZKSupplyKind::Global, ZKBlockColor::Joker, ZKBlockType::Normal, ZKBlockOverlay::None,
              ZKBlockCover::None, ZKSupplyPhase::All, 0, 1.0f, 0, 0, 0, 0, 0);
    gen.ApplyEntry(b, joker);
    EXPECT_EQ(b->Color, ZKBlockColor::Red);
    ZKSupplyEntry green = joker;
    green.Color = ZKBlockColor::Green;
    gen.ApplyEntry(b, green);
    EXPECT_EQ(b->Color, ZKBlockColor::Green);
    // The green entry carries no overlay and no values, yet the web and its 2 sub hit points
    // survive.
    EXPECT_EQ(b->Overlay, ZKBlockOverlay::SpiderWeb);
    EXPECT_EQ(b->SubHp, 2);
}

TEST_F(SupplyTest, PlacementRerollsReadyMatchesAway)
{
    Build({"RRRG", "GRGG", "RRGG", "GGRR"}, {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple});
    // Row 0 starts with three reds. Without this check the test could pass on a board that never
    // had a match.
    ASSERT_TRUE(gen.HasAnyMatch());
    EXPECT_TRUE(gen.PlaceNotMatchRetry());
    EXPECT_FALSE(gen.HasAnyMatch());
    EXPECT_GT(rng.GetDrawCount(), 0u);
}

TEST_F(SupplyTest, APlacementWithoutTheQueueLeavesItForTheFirstRefill)
{
    ZKBoardSetup s = zkstage::Load("placement-manual.stage");
    // This mode places the first blocks without touching the queue, so both queued entries are
    // still there after the fill.
    s.BlockFillType = ZKBlockFillMode::PlacementNotMatchExcludeSupplyQueue;
    ZKMatchFinder finder;
    ZKBoardPlayArea area(board);
    finder.Init(&board, &info, &area);
    ASSERT_TRUE(gen.Init(&board, &rng, &info));
    ASSERT_TRUE(ZKBoardStageBuilder::BuildAndFill(s, {board, gen, finder, rng, info, tuning}).ok());
    EXPECT_EQ(gen.GetQueueCount(), 2);
    // A cell may therefore stay Empty after placement; it is not filled from some other source.
    EXPECT_EQ(board.GetBlock(3, 3)->Color, ZKBlockColor::Empty);
}

// Every fixture stage fills with no ready match, and two builds with one
// seed agree on the board and on the number of draws.
TEST(StageFill, EveryFixtureStageFillsWithoutAReadyMatchAndRepeats)
{
    for (const char* name : {"classic-9x9.stage", "bricks-and-portal.stage", "placement-manual.stage",
                             "tall-pvp.stage", "tall-scroll.stage"})
    {
        uint32_t crc[2] = {};
        uint64_t draws[2] = {};
        for (int run = 0; run < 2; ++run)
        {
            // Loaded afresh for each run, so nothing the first run did to the setup can reach the
            // second.
            const ZKBoardSetup setup = zkstage::Load(name);
            ASSERT_GT(setup.Settings.Width, 0) << name;
            ZKTestPlay play(2024, setup.IsPvp ? ZKStageMode::Pvp : ZKStageMode::MoveTurn);
            ASSERT_TRUE(play.Fill(setup).ok()) << name;
            const ZKBoardModel& board = play.board;
            EXPECT_FALSE(play.gen.HasAnyMatch()) << name;
            // Asks the finder as well as the generator, so the result does not rest on one search
            // alone.
            EXPECT_FALSE(play.finder.HasMatchInArea(play.Window())) << name;
            int empty = 0;
            // Counts within the current window of rows, from top to bottom, not over the full
            // height of a scrolling stage.
            for (int y = board.GetTop(); y < board.GetBottom(); ++y)
                for (int x = 0; x < board.GetWidth(); ++x)
                    empty += board.GetBlock(x, y)->Color == ZKBlockColor::Empty;
            // Other fill modes may leave cells Empty, so a full window is demanded for this one
            // only.
            if (setup.BlockFillType == ZKBlockFillMode::FullStepDown)
            {
                EXPECT_EQ(empty, 0) << name;
            }
            auto sum = board.ComputeChecksum();
            ASSERT_TRUE(sum.ok()) << name;
            crc[run] = *sum;
            draws[run] = play.rng.GetDrawCount();
        }
        EXPECT_EQ(crc[0], crc[1]) << name;
        EXPECT_EQ(draws[0], draws[1]) << name;
        // Two runs that drew nothing would also agree, so the equality above needs at least one
        // draw to mean something.
        EXPECT_GT(draws[0], 0u) << name;
    }
}

namespace
{

// A block that entered at the generator over column x and fell to y.
void Arrive(ZKBlock* b, int x, int y)
{
    // The reroll looks at blocks marked for a match check whose steps show that they came from
    // outside. Arrive(b, 2, 1) records (2, -1) to (2, 0), then (2, 0) to (2, 1).
    b->SetMatchCheck(true);
    b->AddMoveStep(0, {x, -1}, {x, 0}, ZKBoardDirection::Top, ZKBoardDirection::Top, false, -1, 0, false,
                   true, ZKPipeRole::None);
    // For y = 0 the first step already ends at the target.
    if (y > 0)
        b->AddMoveStep(1, {x, 0}, {x, y}, ZKBoardDirection::Top, ZKBoardDirection::Top, false, -1, 0, false,
                       true, ZKPipeRole::None);
}

} // namespace

TEST_F(SupplyTest, ANewBlockThatCompletesALineIsRerolled)
{
    Build({"gggg", "RRRG", "GPYP"}, {ZKBlockColor::Red, ZKBlockColor::Green});
    ZKMatchFinder finder;
    ZKBoardPlayArea area(board);
    finder.Init(&board, &info, &area);
    // Of the three reds in row 1, just the one at x = 2 is recorded as having dropped in.
    Arrive(board.GetBlock(2, 1), 2, 1);
    ZKMatchedGroup group;
    group.SetKind(ZKMatchPatternKind::Line3);
    for (ZKGridPoint p : {ZKGridPoint{0, 1}, ZKGridPoint{1, 1}, ZKGridPoint{2, 1}})
        group.AddCell(p);
    const std::vector<ZKMatchedGroup*> groups = {&group};

    // Rate 0: no draw, no change.
    EXPECT_FALSE(gen.RerollNewBlockMatches(groups, finder));
    EXPECT_EQ(rng.GetDrawCount(), 0u);
    // At rate 1 the reroll goes ahead whatever the rate draw gives.
    info.ExistMatchingBlockInNewBlock = 1.0f;
    EXPECT_TRUE(gen.RerollNewBlockMatches(groups, finder));
    EXPECT_EQ(board.GetBlock(2, 1)->Color, ZKBlockColor::Green);
    // Only the new block changed; the two that were there stay red.
    EXPECT_EQ(board.GetBlock(0, 1)->Color, ZKBlockColor::Red);
    // One draw, plus two for each permitted check: a limit of 5 would give 1 + 2 * 5 = 11.
    EXPECT_EQ(rng.GetDrawCount(), 1u + 2u * static_cast<uint64_t>(tuning.MaxRefulldownCheckCount));
}

TEST_F(SupplyTest, APossibleSpecialMoveOfANewBlockIsRerolledAway)
{
    Build({"gggg", "RRGR", "GPRP", "PYGY"}, {ZKBlockColor::Red, ZKBlockColor::Sky});
    ZKMatchFinder finder;
    ZKBoardPlayArea area(board);
    finder.Init(&board, &info, &area);
    const ZKPlayArea window = area.GetPlayArea(true);
    // The red at (2, 2) moving up would complete R R R R: a stripe move.
    Arrive(board.GetBlock(3, 1), 3, 1);
    ASSERT_TRUE(finder.HasSpecialMoveAt(2, 2, window));
    // Drops whatever the precondition check left in the finder, so the reroll starts without old
    // results.
    finder.ClearResults();
    EXPECT_TRUE(gen.RerollPossibleMoves(finder, window));
    EXPECT_FALSE(finder.HasSpecialMoveNear(2, 2, window));
    // Sky is the one colour in the list besides red. With it at (3, 1) the same move gives three
    // reds in a row, not four.
    EXPECT_EQ(board.GetBlock(3, 1)->Color, ZKBlockColor::Sky);
    EXPECT_FALSE(board.GetBlock(3, 1)->IsNewArrival);
}
