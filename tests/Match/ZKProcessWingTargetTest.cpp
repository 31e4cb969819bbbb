/*
 * Checks which block the evaluator picks as a target and how it scores single blocks. A play is
 * built from rows of letters, changed where the test needs gimmicks or overlays, and scored
 * against a small point table. Tests about choice repeat the pick over many seeds and look at the
 * tally, while tests about one rule call ScoreBlock directly.
 */
#include "ZKProcessTestSupport.h"

#include <map>

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;

// Only the type and the points are set, so the entry's other criteria keep their defaults.
ZKBlockValuePointEntry TypePoint(T type, int point)
{
    ZKBlockValuePointEntry e;
    e.BlockTypeExt = type;
    e.Point = point;
    return e;
}

ZKBlockValuePointEntry OverlayPoint(O overlay, int point)
{
    ZKBlockValuePointEntry e;
    e.BlockPropType = overlay;
    e.Point = point;
    return e;
}

// A cell that was not picked has no key in count, so count.size() is the number of different cells
// picked. The counts and none add up to the number of seeds.
struct Picks
{
    std::map<std::pair<int, int>, int> count;
    int none = 0;
};

// Each seed gets a new play, so no pick can influence the next one. dress runs after Build and may
// overwrite blocks or Info; as a plain function pointer it takes only lambdas without captures.
Picks PickOver(const std::vector<std::string>& rows, const std::vector<ZKBlockValuePointEntry>& points,
               void (*dress)(ZKProcessPlay&), int seeds)
{
    Picks out;
    for (int seed = 1; seed <= seeds; ++seed)
    {
        ZKProcessPlay play;
        play.Build(rows, seed);
        dress(play);
        // The last argument is the mission bonus, which the duck test sets to 100.
        play.Evaluator.Init(&play.Info, &play.Board, &play.Rng, points, 0);
        if (ZKBlock* b = play.Evaluator.PickTarget(false, false))
            ++out.count[{b->Position.x, b->Position.y}];
        else
            ++out.none;
    }
    return out;
}
} // namespace

TEST(ZKWingTarget, ABoardWithoutEligibleBlocksGivesNoneAndDrawsNothing)
{
    ZKProcessPlay play;
    play.Build({"...", "..."});
    // Read after Build, so that only draws made by PickTarget itself can change it.
    const uint64_t draws = play.Rng.GetDrawCount();
    EXPECT_EQ(play.Evaluator.PickTarget(false, false), nullptr);
    EXPECT_EQ(play.Rng.GetDrawCount(), draws);
}

TEST(ZKWingTarget, BlocksScoringNothingAreAllFallbackCandidates)
{
    // With no point entries the three blocks tie at zero, yet each seed must still yield a target.
    const Picks p = PickOver(
        {"RG.", "..P"}, {}, [](ZKProcessPlay&) {}, 60);
    EXPECT_EQ(p.none, 0);
    EXPECT_EQ(p.count.size(), 3u) << "each of the three can be drawn";
}

TEST(ZKWingTarget, ACookieBoxWithThreeHpIsDrawnThreeTimesAsOftenAsAPlainBlock)
{
    auto dress = [](ZKProcessPlay& play)
    {
        ZKBlock* head = play.Board.GetBlock(0, 0);
        head->Setup(ZKBlockColor::Gimmick, T::G_CookieBox2x2, O::None, C::None, 3, 0, 0, 0, 0, 0);
        // The other three cells name the head as owner and the head lists their ids, which ties
        // the four blocks into one box.
        for (ZKGridPoint q : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{1, 1}})
        {
            ZKBlock* part = play.Board.GetBlock(q);
            part->Setup(ZKBlockColor::Gimmick, T::G_CookieBox2x2, O::None, C::None, 3, 0, 0, 0, 0, 0);
            part->OwnerUid = head->Uid;
            head->AddLinkedId(part->Uid);
        }
    };
    // Both entries give 10 points, so only the hp of 3 favours the box. It should get about 3/4 of
    // 400 picks, or 300, and the bounds allow 50 either way.
    const Picks p =
        PickOver({"..R", "..."}, {TypePoint(T::G_CookieBox2x2, 10), TypePoint(T::Normal, 10)}, dress, 400);
    const int box = p.count.count({0, 0}) ? p.count.at({0, 0}) : 0;
    const int plain = p.count.count({2, 0}) ? p.count.at({2, 0}) : 0;
    EXPECT_EQ(box + plain, 400) << "the parts are never targets";
    EXPECT_GT(box, 250);
    EXPECT_LT(box, 350);
}

TEST(ZKWingTarget, ABetterScoreLaterInTheScanDropsTheEarlierCandidates)
{
    auto dress = [](ZKProcessPlay& play)
    {
        play.Board.GetBlock(0, 0)->Setup(ZKBlockColor::Gimmick, T::G_Brick, O::None, C::None, 2, 0, 0, 0, 0,
                                         0);
        play.Board.GetBlock(2, 1)->Setup(ZKBlockColor::Gimmick, T::G_Clock, O::None, C::None, 1, 0, 0, 0, 0,
                                         0);
    };
    // The brick at (0, 0) comes first with 5 points and the clock at (2, 1) follows with 7. The
    // brick must leave the candidates then, or some of the 40 seeds could still pick it.
    const Picks p = PickOver({"...", "..."}, {TypePoint(T::G_Brick, 5), TypePoint(T::G_Clock, 7)}, dress, 40);
    EXPECT_EQ(p.count.size(), 1u);
    EXPECT_EQ(p.count.begin()->first, (std::pair<int, int>{2, 1}));
}

TEST(ZKWingTarget, InPvpABubbleIsPracticallyNeverChosen)
{
    auto dress = [](ZKProcessPlay& play)
    {
        play.Info.StageMode = ZKStageMode::Pvp;
        play.Board.GetBlock(0, 0)->Setup(ZKBlockColor::Red, T::Normal, O::Bubble, C::None, 0, 1, 0, 0, 0, 0);
    };
    // By the table the bubble's 50 points would beat the plain blocks' 10, so its absence from the
    // tally comes from the Pvp mode.
    const Picks p =
        PickOver({"RG", "PY"}, {OverlayPoint(O::Bubble, 50), TypePoint(T::Normal, 10)}, dress, 60);
    EXPECT_EQ(p.count.count({0, 0}), 0u);
    EXPECT_EQ(p.none, 0);
}

TEST(ZKWingTarget, AKeyScoresNothingWhileNoCarCanAdvance)
{
    ZKProcessPlay play;
    play.Build({"R."});
    const ZKBlockValuePointEntry points[] = {TypePoint(T::G_Key, 40)};
    play.Evaluator.Init(&play.Info, &play.Board, &play.Rng, points, 0);
    ZKBlock* key = play.Board.GetBlock(1, 0);
    key->Setup(ZKBlockColor::Gimmick, T::G_Key, O::None, C::None, 1, 0, 0, 0, 0, 0);
    // Asked of ScoreBlock because PickTarget can return a block even when it scores zero.
    EXPECT_EQ(play.Evaluator.ScoreBlock(false, key), 0);
}

TEST(ZKWingTarget, TheBlockUnderAFallingDuckEarnsTheDuckBonusWhileItsMissionIsOpen)
{
    for (const bool open : {true, false})
    {
        ZKProcessPlay play;
        play.Build({"RG", "PY"});
        ZKMissionTarget ducks;
        ducks.Init(open ? 3 : 0, ZKBlockColor::Gimmick, T::G_Duck1x1, O::None, C::None, ZKCellFloor::None,
                   false, false);
        play.Info.AddMissionTarget(ducks);
        ZKBlockValuePointEntry duck;
        // This entry rewards a place below a duck, not the type of the block standing there.
        duck.FishTargetType = ZKValuePointTargetKind::Duck1x1Bottom;
        duck.Point = 20;
        const ZKBlockValuePointEntry points[] = {duck};
        play.Evaluator.Init(&play.Info, &play.Board, &play.Rng, points, 100);
        play.Board.GetBlock(0, 0)->Setup(ZKBlockColor::Gimmick, T::G_Duck1x1, O::None, C::None, 1, 0, 0, 0, 0,
                                         0);
        // Links the cell to the duck's cell by hand, since no fall runs here. With the mission
        // open the block scores 20 + 100 = 120; with a goal of 0 it loses the 20 as well as the
        // bonus.
        play.Board.GetCell(0, 1)->FallFrom = {0, 0};
        EXPECT_EQ(play.Evaluator.ScoreBlock(false, play.Board.GetBlock(0, 1)), open ? 20 + 100 : 0)
            << "the aspect and the mission bonus";
        EXPECT_EQ(play.Evaluator.ScoreBlock(false, play.Board.GetBlock(1, 1)), 0) << "nothing falls onto it";
    }
}
