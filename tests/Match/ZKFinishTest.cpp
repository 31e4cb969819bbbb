/*
 * Drives the end phase of a stage through the block process: leftover turns become specials or
 * gold, the specials go off round by round, and boards without a move are shuffled or turned
 * around. A test builds a small board from strings in a ZKProcessPlay, sets the stage state in
 * Info, calls Process, and then checks the board, the records queued in Sink and sometimes the
 * draw count of Rng. Settings have to be in place before the call under test, because the expected
 * delays and gold sums follow from them. Sink keeps its records between calls, so a test that runs
 * several rounds looks up the newest record by its count.
 */
#include "ZKProcessTestSupport.h"

#include <cmath>

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;

// Every colour at most twice: no swap can ever line up three.
const std::vector<std::string> Stuck = {"RGP", "YSO", "RGP"};

// The last two values are fixed because the expectations lean on them: 7 gold for a turn that
// finds no block, and 0.25 seconds between two specials set off in the same round.
ZKBlockProcessSettings FinishSettings(float step, float acceleration, int perRound)
{
    ZKBlockProcessSettings s;
    s.FinishDirectChangeRandomSpecialBlock = step;
    s.FinishDirectChangeRandomSpecialBlockAcceleration = acceleration;
    s.FinishTimeDirectPerSpecialBlockCount = perRound;
    s.FinishTimeDirectTimeIntervalPerBlock = 0.25f;
    s.GoldPerNotChangedRemainTurn = 7;
    return s;
}

// Both stripe directions share one amount, so four numbers cover five special types. Callers pass
// four different numbers, which makes a payment taken from the wrong kind show up.
ZKBlockProcessSettings GoldSettings(int wing, int stripe, int diamond, int rainbow)
{
    ZKBlockProcessSettings s;
    s.GoldPerSpecialWing = wing;
    s.GoldPerSpecialStripe = stripe;
    s.GoldPerSpecialDiamondBomb = diamond;
    s.GoldPerSpecialCandyRainbow = rainbow;
    return s;
}

// Keeps the queue order, so index 0 is the delay of the first record of that kind. Records of
// other kinds in between are passed over.
std::vector<float> DelaysOf(const ZKRenderSink& sink, ZKRenderKind kind)
{
    std::vector<float> out;
    for (const ZKRenderData* r : sink.GetQueue())
        if (r->GetKind() == kind)
            out.push_back(r->GetDelayTime());
    return out;
}

int CountType(const ZKBoardModel& board, ZKBlockType type)
{
    int n = 0;
    for (const ZKBlock* b : board.GetBlocks())
        n += b->Type == type ? 1 : 0;
    return n;
}
} // namespace

TEST(ZKFinish, RemainingTurnsBecomeStripesThenGoldWithShrinkingSteps)
{
    ZKProcessPlay play;
    // One block for three turns: the first turn takes the block at (0, 0) and the other two find
    // none, which exercises both outcomes in a single call.
    play.Build({"R..", "..."});
    play.Process.SetSettings(FinishSettings(0.3f, 0.1f, 3));
    play.Info.IsFinishTime = true;
    play.Info.RemainMoveTurn = 3;
    ASSERT_TRUE(play.Process.MakeSpecialsFromRemainingTurns());

    const ZKBlock* made = play.Board.GetBlock(0, 0);
    // Either stripe direction is accepted here; the queued record is compared with the block
    // further down, so the two have to agree on the direction.
    EXPECT_TRUE(made->Type == T::G_StripeBomb_X || made->Type == T::G_StripeBomb_Y);
    EXPECT_EQ(made->Color, ZKBlockColor::Gimmick);
    EXPECT_EQ(made->Hp, 1);
    // The step starts at 0.3 and loses 0.1 each time, giving 0.3, 0.2 and 0.1. The delays are the
    // running sums 0.3, 0.5 and 0.6, compared with a tolerance because they come from float
    // arithmetic.
    const std::vector<float> delays =
        DelaysOf(play.Sink, ZKRenderKind::FinishTimeMakeSpecialBlockRemainMoveTurn);
    ASSERT_EQ(delays.size(), 3u);
    // s, 2s - a, 3s - 3a.
    EXPECT_NEAR(delays[0], 0.3f, 1e-5f);
    EXPECT_NEAR(delays[1], 0.5f, 1e-5f);
    EXPECT_NEAR(delays[2], 0.6f, 1e-5f);
    // RecordA tells the two outcomes apart: it holds the changed block for the first turn and is
    // null for a turn paid in gold.
    const auto* first = play.Sink.FindQueued<ZKRenderData_FinishTimeMakeSpecialBlockRemainMoveTurn>(0);
    ASSERT_NE(first->RecordA, nullptr);
    EXPECT_EQ(first->Type, made->Type);
    EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_FinishTimeMakeSpecialBlockRemainMoveTurn>(1)->RecordA,
              nullptr)
        << "a turn without a block is paid in gold";
    // Three turns less the one that got a block leaves two, at 7 gold each: 14.
    EXPECT_EQ(play.Process.GetRewardGold(), 14);
    EXPECT_FALSE(made->IsMatched) << "the step marks are cleared";
}

// The board is full of plain blocks, so there is no lack of blocks to change; with zero turns the
// call answers false, queues nothing and leaves all nine blocks Normal.
TEST(ZKFinish, NoRemainingTurnMakesNothing)
{
    ZKProcessPlay play;
    play.Build(Stuck);
    play.Info.IsFinishTime = true;
    play.Info.RemainMoveTurn = 0;
    EXPECT_FALSE(play.Process.MakeSpecialsFromRemainingTurns());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::FinishTimeMakeSpecialBlockRemainMoveTurn), 0u);
    EXPECT_EQ(CountType(play.Board, T::Normal), 9);
}

TEST(ZKFinish, FinishSpecialsGoOffHighestTypeFirstAndTheLoopEnds)
{
    struct Case
    {
        const char* name;
        int perRound;
    };
    // A count below 1 would never empty the board; one still goes per round.
    const Case cases[] = {{"one per round", 1}, {"none per round in the data", 0}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build({"RGPYR", "GPYRG", "PYRGP", "GRYPY"});
        play.Process.SetSettings(FinishSettings(0.2f, 0.2f, c.perRound));
        play.Info.IsFinishTime = true;
        // The stripe stands in the corner opposite the diamond, so it is still there after the
        // first round and shows that only the diamond's turn has come.
        play.Special(0, 0, T::G_StripeBomb_X);
        play.Special(4, 3, T::G_DiamondBomb);
        play.Special(2, 3, T::G_WingBomb);
        ASSERT_TRUE(play.Process.ExecuteFinishSpecials()) << c.name;
        EXPECT_NE(play.Board.GetBlock(4, 3)->Type, T::G_DiamondBomb) << c.name << ": the highest goes first";
        EXPECT_EQ(play.Board.GetBlock(0, 0)->Type, T::G_StripeBomb_X) << c.name;
        int rounds = 1;
        // Runs until a round answers false. The cap of 20 turns an endless phase into a failed
        // check instead of a hanging test; the count starts at 1 for the round already run above.
        while (play.Process.ExecuteFinishSpecials() && rounds < 20)
            ++rounds;
        EXPECT_LT(rounds, 20) << c.name;
        for (const ZKBlock* b : play.Board.GetBlocks())
            EXPECT_FALSE(b->IsFreeBomb()) << c.name;
    }
}

// Three specials are allowed per round but the board holds two wings, so one call sets off both
// and their delays can be compared.
TEST(ZKFinish, FinishSpecialsOfARoundAreSpacedAndPvpHasNone)
{
    ZKProcessPlay play;
    play.Build({"RGPYR", "GPYRG", "PYRGP", "GRYPY"});
    play.Process.SetSettings(FinishSettings(0.2f, 0.2f, 3));
    play.Info.IsFinishTime = true;
    play.Special(0, 0, T::G_WingBomb);
    play.Special(4, 0, T::G_WingBomb);
    ASSERT_TRUE(play.Process.ExecuteFinishSpecials());
    std::vector<float> delays;
    for (const ZKRenderData* r : play.Sink.GetQueue())
        if (r->GetKind() == ZKRenderKind::BlockDestroyList)
        {
            // The cast relies on the kind check just before it. Other destroy lists can be in the
            // queue too, so a list counts only if its first record is a wing; testing for an empty
            // list has to come before reading Records[0].
            const auto* list = static_cast<const ZKRenderData_BlockDestroyList*>(r);
            if (!list->Records.empty() && list->Records[0]->Type == T::G_WingBomb)
                delays.push_back(r->GetDelayTime());
        }
    // The first wing starts at 0 and the second one interval later. 0.25 has an exact binary form,
    // so comparing the floats directly works.
    EXPECT_EQ(delays, (std::vector<float>{0.0f, 0.25f}));

    ZKProcessPlay pvp;
    pvp.Build({"RGPYR", "GPYRG"});
    pvp.Info.StageMode = ZKStageMode::Pvp;
    pvp.Special(0, 0, T::G_WingBomb);
    EXPECT_FALSE(pvp.Process.ExecuteFinishSpecials());
    EXPECT_EQ(pvp.Board.GetBlock(0, 0)->Type, T::G_WingBomb);
}

TEST(ZKFinish, MergeMatchFinishTakesTheHighestLevelFirst)
{
    ZKProcessPlay play;
    play.Build({"RGPY", "GPYR"});
    play.Info.StageMode = ZKStageMode::MergeMatch;
    // One special per round, so each call below takes exactly one block and the order of levels
    // can be read from call to call.
    ZKBlockProcessSettings s = FinishSettings(0.2f, 0.2f, 1);
    s.MergeMatchFinishTimeBlockPointList = {0, 10, 20, 30};
    play.Process.SetSettings(s);
    play.Info.IsFinishTime = true;
    // The levels 1, 3, 2 stand out of order from left to right, so going by position would not
    // give the expected 3, 2, 1. The level is the eighth argument of Setup.
    for (const auto& [x, level] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{3, 2}})
        play.Board.GetBlock(x, 0)->Setup(ZKBlockColor::Gimmick, T::G_MergeMatch, O::None, C::None, 1, 0, 0,
                                         level, 0, 0);
    const std::vector<int> expected = {3, 2, 1};
    for (int level : expected)
    {
        ASSERT_TRUE(play.Process.ExecuteFinishSpecials());
        // The sink is not cleared between rounds, so the record of this round is the last of its
        // kind, at index count - 1.
        const auto* r = play.Sink.FindQueued<ZKRenderData_AddMergeMatchGradePoint>(
            play.Sink.CountQueued(ZKRenderKind::AddMergeMatchGradePoint) - 1);
        ASSERT_NE(r, nullptr);
        // The point list is indexed by level: level 3 reads 30, level 2 reads 20 and level 1 reads
        // 10. Together they make the grade total of 60 checked after the loop.
        EXPECT_EQ(r->Value, 10 * level);
    }
    EXPECT_FALSE(play.Process.ExecuteFinishSpecials());
    EXPECT_EQ(play.Info.PlayGradePoint, 60);
}

// Pins how many random numbers a pass uses. Three movable blocks are enough for a shuffle, two are
// refused before anything is drawn.
TEST(ZKFinish, ShufflePassDrawsTwicePerCellRoundEvenOnThreeBlocks)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool shuffled;
    };
    const Case cases[] = {
        {"three movable blocks", {"RGP", "...", "..."}, true},
        {"two movable blocks", {"RG.", "...", "..."}, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(c.rows);
        play.Board.SetTurnMarkers(true);
        const uint64_t before = play.Rng.GetDrawCount();
        EXPECT_EQ(play.Process.ShufflePass(), c.shuffled) << c.name;
        // The 9 is the number of cells, not of blocks: a 3 x 3 board costs 2 x 2 x 9 = 36 draws
        // even with three blocks on it. Changing the number of draws would shift every later
        // result taken from the same generator.
        EXPECT_EQ(play.Rng.GetDrawCount() - before, c.shuffled ? 2u * 2u * 9u : 0u) << c.name;
    }
}

TEST(ZKFinish, AStuckBoardIsShuffledWithinTheLoopLimit)
{
    struct Case
    {
        const char* name;
        bool settingBoard;
        int passes; // 1 + the limit: this board can never have a move
    };
    const Case cases[] = {{"turn start", false, 1 + 5}, {"board setting", true, 1 + 8}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Stuck);
        ZKBlockProcessSettings s;
        // The two limits differ so that using the wrong one shows in the draw count: 6 passes of
        // 36 draws make 216 at turn start, 9 passes make 324 while the board is being set up.
        s.MaxShuffleLoopCount = 5;
        s.MaxShuffleLoopCountForSettingBoard = 8;
        play.Process.SetSettings(s);
        const uint64_t before = play.Rng.GetDrawCount();
        // The answer is true although no move can ever be found: it says that the board was
        // shuffled, not that it became playable.
        EXPECT_TRUE(play.Process.ShuffleUntilMovable(0, 3, 0, 3, c.settingBoard)) << c.name;
        EXPECT_EQ(play.Rng.GetDrawCount() - before, static_cast<uint64_t>(c.passes) * 2u * 2u * 9u) << c.name;
        // However many passes were needed, the player sees one shuffle, so one record covers them
        // all. A shuffle during board setting is not shown and queues none.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::Shuffle), c.settingBoard ? 0u : 1u) << c.name;
        if (!c.settingBoard)
        {
            EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_Shuffle>()->Records.size(), 9u);
        }
        for (const ZKBlock* b : play.Board.GetBlocks())
            EXPECT_FALSE(b->TurnMarker) << c.name;
    }
}

TEST(ZKFinish, AShuffleStopsAtTheFirstBoardWithAMoveAndNoMatch)
{
    ZKProcessPlay play;
    // Two ready matches: the first arrangement is not kept as it is.
    play.Build({"RRRY", "GPYR", "GGGY", "PPYR"});
    // The upper bounds are one past the last column and row, so {0, 4, 0, 4} covers the whole 4 x
    // 4 board.
    const ZKPlayArea all{0, 4, 0, 4};
    EXPECT_TRUE(play.Process.ShuffleUntilMovable(0, 4, 0, 4, false));
    EXPECT_FALSE(play.Patterns.HasMatchInArea(play.Board, all));
    EXPECT_TRUE(play.Patterns.HasMoveInArea(play.Board, all));
    EXPECT_TRUE(play.Process.HasMoveInPlayArea());
    // The counts are those of the starting rows and add up to 16 cells, so a block that was lost,
    // doubled or recoloured by the shuffle would show.
    for (const auto& [c, count] :
         {std::pair{'R', 5}, std::pair{'G', 4}, std::pair{'P', 3}, std::pair{'Y', 4}})
    {
        int n = 0;
        for (const ZKBlock* b : play.Board.GetBlocks())
            n += b->Color == ZKProcessPlay::ColorOf(c) ? 1 : 0;
        EXPECT_EQ(n, count) << "a shuffle only moves blocks";
    }
}

TEST(ZKFinish, ABoardTooThinToShuffleIsNotRetried)
{
    ZKProcessPlay play;
    play.Build({"R#.", "#G#", "..."});
    const uint64_t before = play.Rng.GetDrawCount();
    // Two blocks are too few for a pass, as in the two-block case above. The first refusal ends
    // the loop, so the draw count does not move.
    EXPECT_FALSE(play.Process.ShuffleUntilMovable(0, 3, 0, 3, false));
    EXPECT_EQ(play.Rng.GetDrawCount(), before);
    EXPECT_FALSE(play.Process.HasMoveInPlayArea()) << "the flow ends the stage";
}

TEST(ZKFinish, RotatingTwiceRestoresTheBoardAndKeepsAnOddMiddleRow)
{
    ZKProcessPlay play;
    play.Build({"RGP", "YSO", "GPR"});
    const auto before = play.Snapshot();
    play.Process.RotateBoard180();
    EXPECT_EQ(play.Board.GetBlock(0, 0)->Color, ZKBlockColor::Red);
    EXPECT_EQ(play.Board.GetBlock(2, 2)->Color, ZKBlockColor::Red);
    // This is the telling corner: both Red corners look the same before and after, but (0, 2) was
    // Green and now has the Purple from (2, 0).
    EXPECT_EQ(play.Board.GetBlock(0, 2)->Color, ZKBlockColor::Purple);
    EXPECT_EQ(play.Board.GetBlock(0, 1)->Color, ZKBlockColor::Yellow) << "the middle row stays";
    EXPECT_EQ(play.Board.GetBlock(2, 1)->Color, ZKBlockColor::Orange);
    play.Process.RotateBoard180();
    EXPECT_EQ(play.Snapshot(), before);
}

TEST(ZKFinish, GoldPerSpecialKind)
{
    ZKProcessPlay play;
    play.Build(Stuck);
    play.Process.SetSettings(GoldSettings(2, 3, 4, 5));
    // Normal stands for a type without an amount of its own, which is worth 1 whatever the
    // settings say.
    const std::pair<T, int> cases[] = {{T::G_WingBomb, 2},    {T::G_StripeBomb_X, 3}, {T::G_StripeBomb_Y, 3},
                                       {T::G_DiamondBomb, 4}, {T::G_CandyRainbow, 5}, {T::Normal, 1}};
    for (const auto& [type, gold] : cases)
        EXPECT_EQ(play.Process.GetGoldPerSpecialBlock(type), gold) << ZKToInt(type);
}

TEST(ZKFinish, SpecialsGoingOffInTheFinishPhasePayTheGoldOfTheirKind)
{
    struct Special
    {
        int X, Y;
        T Type;
    };
    struct Case
    {
        const char* Name;
        std::vector<Special> Specials; // the first one is hit
        bool Finish;
        bool WingBoost;
        std::vector<int> Paid; // each payment, in order
    };
    // The stripe at (3, 3) runs along row 3 and reaches the diamond at (0, 3), so that case pays
    // 20 and then 30. With the double-wing option one wing pays 10 for each of its two launches.
    const Case cases[] = {
        {"stripe X", {{3, 3, T::G_StripeBomb_X}}, true, false, {20}},
        {"stripe Y", {{3, 3, T::G_StripeBomb_Y}}, true, false, {20}},
        {"diamond", {{3, 3, T::G_DiamondBomb}}, true, false, {30}},
        {"rainbow", {{3, 3, T::G_CandyRainbow}}, true, false, {40}},
        {"wing, paid at launch", {{3, 3, T::G_WingBomb}}, true, false, {10}},
        {"wing with the double-wing option: two launches", {{3, 3, T::G_WingBomb}}, true, true, {10, 10}},
        {"a stripe setting off a diamond",
         {{3, 3, T::G_StripeBomb_X}, {0, 3, T::G_DiamondBomb}},
         true,
         false,
         {20, 30}},
        {"outside the finish phase", {{3, 3, T::G_StripeBomb_X}, {0, 3, T::G_DiamondBomb}}, false, false, {}},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build({"RRPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP", "PYRGPYR", "RGPYRGP"});
        play.Process.SetSettings(GoldSettings(10, 20, 30, 40));
        play.Info.IsFinishTime = c.Finish;
        play.Info.HasWingBoost = c.WingBoost;
        for (const Special& sp : c.Specials)
            play.Special(sp.X, sp.Y, sp.Type);
        // The delay of 0.5 given here has to come back on the first payment, together with the
        // cell of the special that was hit.
        play.Process.HitCell(play.Board.GetBlock(c.Specials[0].X, c.Specials[0].Y), 0.5f, false, 0);
        play.Process.FinishStep(); // launches the wing shots

        int total = 0;
        std::vector<int> paid;
        for (const ZKRenderData* r : play.Sink.GetQueue())
            if (r->GetKind() == ZKRenderKind::MakeRewardGold)
            {
                const auto* gold = static_cast<const ZKRenderData_MakeRewardGold*>(r);
                paid.push_back(gold->Value);
                total += gold->Value;
            }
        EXPECT_EQ(paid, c.Paid) << c.Name;
        // The running total in the process must match the queued payments; outside the finish
        // phase both are zero.
        EXPECT_EQ(play.Process.GetRewardGold(), total) << c.Name;
        // There is no first payment in the case outside the finish phase, so the cell and delay
        // are checked only when a record exists.
        if (const auto* first = play.Sink.FindQueued<ZKRenderData_MakeRewardGold>(0))
        {
            EXPECT_EQ(first->Cell, (ZKGridPoint{c.Specials[0].X, c.Specials[0].Y})) << c.Name;
            EXPECT_FLOAT_EQ(first->GetDelayTime(), 0.5f) << c.Name;
        }
    }
}

TEST(ZKFinish, ACookieBoxHitCountsTowardItsMissionOrLeavesTheEditorError)
{
    for (const bool withMission : {false, true})
    {
        ZKProcessPlay play;
        play.Build({"RGPY", "GPYR", "RGPY"});
        play.Info.StageUID = 9;
        if (withMission)
        {
            ZKMissionTarget target;
            target.Init(4, ZKBlockColor::Gimmick, T::G_CookieBox2x2, O::None, C::None, ZKCellFloor::None,
                        false, false);
            play.Info.AddMissionTarget(target);
        }
        ZKBlock* box = play.Board.GetBlock(1, 1);
        // Only one cell of the box is set up, without linked parts, since the count is made from
        // the block handed in. Its HP of 3 gives the Value of 4 checked below.
        box->Setup(ZKBlockColor::Gimmick, T::G_CookieBox2x2, O::None, C::None, 3, 0, 0, 0, 0, 0);
        play.Process.CountCookieBoxMission(box, 0.5f);
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveTargetMissionCookieBox2x2), withMission ? 1u : 0u);
        // The error text is written exactly when no mission target fits the box, and it names the
        // stage through the StageUID set above.
        EXPECT_EQ(play.Process.GetStageEditorError().find("StageUID : 9") != std::string::npos, !withMission);
        if (withMission)
        {
            const auto* r = play.Sink.FindQueued<ZKRenderData_MoveTargetMissionCookieBox2x2>();
            EXPECT_EQ(r->Uid, box->Uid);
            EXPECT_EQ(r->Value, 4) << "HP + 1";
            EXPECT_EQ(r->Index, 0);
        }
    }
}
