/*
 * Checks what the gimmicks do between two steps of the board: ducks, mushrooms, curtains, lock
 * boxes, dryers, cars, frogs, carpets, sweaters, heart-ring boxes and ice-brick boxes. A test
 * places gimmicks on a small board, refreshes the board's list of that gimmick where there is one,
 * sets the counters in Info and calls one update of Process. The update's answer tells the flow
 * whether something happened or is still awaited, so true does not always mean that the board
 * changed. What did change is read from the cells and from the records in Sink, and a second call
 * often shows that the update comes to rest.
 */
#include "ZKProcessTestSupport.h"

#include "ZKBoardCell.h"
#include "ZKCarRoadInfo.h"
#include "ZKFrogRoadInfo.h"
#include "ZKMatchFinder.h"
#include "ZKMatchFinderPatterns.h"

#include <cmath>
#include <map>
#include <type_traits>

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;
using Cells = std::set<std::pair<int, int>>;

// The colours run in diagonals, so no two neighbouring cells are alike and no match is lying ready
// to disturb a gimmick test. The board is 5 wide and 4 high.
const std::vector<std::string> Plain = {"RGPYR", "GPYRG", "PYRGP", "YRGPY"};

// Turns an existing block into a gimmick in place and returns it for further changes. The meaning
// of a and c depends on the type: a is the number of keys for a lock box, of blocks for a dryer,
// of hearts for a heart-ring box, and 1 for a marked sweater; c is the direction of a dryer.
ZKBlock* Place(ZKProcessPlay& play, int x, int y, T type, int hp, int a = 0, int c = 0)
{
    ZKBlock* b = play.Board.GetBlock(x, y);
    b->Setup(ZKBlockColor::Gimmick, type, O::None, C::None, hp, 0, 0, a, 0, c);
    return b;
}

// A 2 x 2 gimmick with its head at (x, y).
ZKBlock* PlaceTwoByTwo(ZKProcessPlay& play, int x, int y, T type, int hp, int a = 0)
{
    ZKBlock* head = Place(play, x, y, type, hp, a);
    // The other three cells lie to the right and below, so x + 1 and y + 1 must still be on the
    // board.
    for (ZKGridPoint p : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}, ZKGridPoint{x + 1, y + 1}})
    {
        ZKBlock* part = Place(play, p.x, p.y, type, hp, a);
        // The link goes both ways: the part names its head as owner, and the head lists the part.
        // Updates that work on the head can then empty or change all four cells.
        part->OwnerUid = head->Uid;
        head->AddLinkedId(part->Uid);
    }
    return head;
}

// Tests that leave the count at 3 compare against that number: 2 remaining after one dryer, or 3
// minus the remainder for sweaters.
void AddMission(ZKProcessPlay& play, T type, int count = 3)
{
    ZKMissionTarget target;
    target.Init(count, ZKBlockColor::Gimmick, type, O::None, C::None, ZKCellFloor::None, false, false);
    play.Info.AddMissionTarget(target);
}

// A road along row y from x0 to x1 (inclusive), its vehicle at x0.
template <class Road> Road* MakeRoad(ZKProcessPlay& play, int y, int x0, int x1)
{
    std::vector<ZKGridPoint> path;
    for (int x = x0; x <= x1; ++x)
    {
        path.push_back({x, y});
        // The conditional below picks one of two bool members and yields the member itself, so one
        // assignment marks the cell as frog path or car path.
        ZKBoardCell* cell = play.Board.GetCell(x, y);
        (std::is_same_v<Road, ZKFrogRoadInfo> ? cell->IsOnFrogPath : cell->IsOnCarPath) = true;
    }
    // The branch for the other road type is dropped at compile time, which lets both returns fit
    // Road*. The vehicle is placed before the road is added, and the new road is fetched as the
    // last one in its list.
    if constexpr (std::is_same_v<Road, ZKFrogRoadInfo>)
    {
        Place(play, x0, y, T::G_Frog, 1);
        EXPECT_TRUE(play.Board.AddFrogRoad(path));
        return play.Board.GetFrogRoad(play.Board.GetFrogRoadCount() - 1);
    }
    else
    {
        Place(play, x0, y, T::G_Car, 100);
        EXPECT_TRUE(play.Board.AddCarRoad(path));
        return play.Board.GetCarRoad(play.Board.GetCarRoadCount() - 1);
    }
}

// Marked cells are the ones a vehicle may drive over in its next move. The cell the vehicle stands
// on is left unmarked by the tests.
void Mark(ZKProcessPlay& play, int y, std::initializer_list<int> xs)
{
    for (int x : xs)
        play.Board.GetCell(x, y)->IsRoadMarked = true;
}

// A set makes the comparison independent of the order in which the board stores its cells.
Cells MarkedCells(const ZKBoardModel& board)
{
    Cells out;
    for (const ZKBoardCell* c : board.GetCells())
        if (c->IsRoadMarked)
            out.insert({c->Position.x, c->Position.y});
    return out;
}
} // namespace

TEST(ZKGimmickBetweenStep, BigDucksLeaveWhenBothLowerCellsEndTheirFall)
{
    struct Case
    {
        const char* name;
        bool heldBelow;
        bool covered;
        bool collected;
    };
    // One lower cell that can still fall is enough to hold the duck, and a cover on the head alone
    // is enough as well.
    const Case cases[] = {
        {"on the bottom rows", false, false, true},
        {"a block below one lower cell", true, false, false},
        {"under a cover", false, true, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // The head is at (1, 1), so the two lower cells are (1, 2) and (2, 2); the held case
        // redirects only the second one.
        ZKBlock* head = PlaceTwoByTwo(play, 1, 1, T::G_Duck2x2, 1);
        if (c.covered)
            head->Cover = C::Cement;
        // Every cell ends its fall unless its fall leads onto a block.
        if (c.heldBelow)
            play.Board.GetCell(2, 2)->FallTo = {2, 3};
        EXPECT_EQ(play.Process.CollectFallenBigDucks(), c.collected) << c.name;
        EXPECT_EQ(EmptyCells(play.Board), c.collected ? (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}) : Cells{})
            << c.name;
        // The four cells of a duck leave together in one destroy list, not in one list per cell.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::BlockDestroyList), c.collected ? 1u : 0u) << c.name;
    }
}

// The group is found from the queued mushroom through its neighbours. A single member with HP
// keeps all three in place, even those that are already empty.
TEST(ZKGimmickBetweenStep, AnEmptyMushroomGroupGoesOnlyWhenNoMushroomTouchingItHasHp)
{
    struct Case
    {
        const char* name;
        int lastHp; // the mushroom at (3, 1)
        size_t gone;
    };
    const Case cases[] = {
        {"every mushroom empty", 0, 3},
        {"one with HP left at the end", 1, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        Place(play, 1, 1, T::G_Mushroom, 0);
        ZKBlock* middle = Place(play, 2, 1, T::G_Mushroom, 0);
        Place(play, 3, 1, T::G_Mushroom, c.lastHp);
        // Only the middle one is queued, so both ends have to be reached by spreading from it.
        play.Process.GetMushroomQueue().push_back(middle);
        EXPECT_EQ(play.Process.DestroyEmptyMushroomGroups(), c.gone > 0) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDestroyMushRoom), c.gone) << c.name;
        EXPECT_EQ(play.Board.GetBlock(1, 1)->Type == T::G_Mushroom, c.gone == 0) << c.name;
        // Holds in both cases: the queue is drained even when the group stays, so a mushroom that
        // was kept must be queued again before it is looked at another time.
        EXPECT_FALSE(play.Process.DestroyEmptyMushroomGroups()) << c.name << ": the queue was emptied";
    }
}

TEST(ZKGimmickBetweenStep, MushroomsGoRingByRingFromTheQueuedOne)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* first = Place(play, 2, 1, T::G_Mushroom, 0);
    Place(play, 1, 1, T::G_Mushroom, 0);
    Place(play, 0, 1, T::G_Mushroom, 0);
    Place(play, 2, 2, T::G_Mushroom, 0);
    // A mushroom that is no longer one by the time the update runs is skipped.
    ZKBlock* gone = Place(play, 4, 3, T::G_Mushroom, 0);
    // The stale entry is put in front of the good one, so the test also shows that skipping it
    // does not stop the rest of the queue.
    play.Process.GetMushroomQueue().push_back(gone);
    play.Process.GetMushroomQueue().push_back(first);
    play.Board.ResetBlock(gone);
    ASSERT_TRUE(play.Process.DestroyEmptyMushroomGroups());
    const float step = play.Process.GetSettings().GimmickMushroomDestroyDelayTime;
    std::map<std::pair<int, int>, float> delays;
    for (const ZKRenderData* r : play.Sink.GetQueue())
        if (r->GetKind() == ZKRenderKind::GimmickDestroyMushRoom)
        {
            const auto* m = static_cast<const ZKRenderData_GimmickDestroyMushRoom*>(r);
            delays[{m->Record->Position.x, m->Record->Position.y}] = m->GetDelayTime();
        }
    // The delay is the distance from the queued mushroom times the step: (1, 1) and (2, 2) touch
    // it and wait one step, (0, 1) is reached through (1, 1) and waits two. Keys are positions, so
    // the order of the records does not matter.
    const std::map<std::pair<int, int>, float> expected = {
        {{2, 1}, 0.0f}, {{1, 1}, step}, {{0, 1}, 2 * step}, {{2, 2}, step}};
    EXPECT_EQ(delays, expected);
}

TEST(ZKGimmickBetweenStep, ThePendingStepRunsMushroomsAndOvensBeforeLineDecreasers)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* decreaser = Place(play, 0, 3, T::G_LineDecreaser, 1);
    play.Board.RefreshLineDecreasers();
    // The decreaser is listed while it still has HP and loses it afterwards, so it is a known
    // gimmick that is due to go when the pending step runs.
    decreaser->SetRawHp(0);
    Place(play, 4, 0, T::G_Oven, 0);
    play.Board.RefreshOvens();
    ZKBlock* mushroom = Place(play, 1, 1, T::G_Mushroom, 0);
    play.Process.GetMushroomQueue().push_back(mushroom);

    // Mushrooms and ovens share one step, and that step ends before the line decreasers get their
    // turn. The second call handles the decreaser and the third finds nothing left to do.
    ASSERT_TRUE(play.Process.RunPendingGimmicks());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDestroyMushRoom), 1u);
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDestroyOven), 1u);
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDelLineDecreaser), 0u) << "it waits a step";
    ASSERT_TRUE(play.Process.RunPendingGimmicks());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDelLineDecreaser), 1u);
    EXPECT_FALSE(play.Process.RunPendingGimmicks());
}

TEST(ZKGimmickBetweenStep, ACurtainWhoseColoursAreCollectedCompletes)
{
    struct Case
    {
        const char* name;
        bool cleared;
        int busy;
        bool answer;
        bool completed;
    };
    // A colour still on its way gives true without completing the curtain: the flow has to wait
    // and ask again. False means that nothing is pending.
    const Case cases[] = {
        {"cleared", true, 0, true, true},
        {"cleared while a colour still flies to it", true, 1, true, false},
        {"not cleared yet", false, 0, false, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        auto curtain = std::make_unique<ZKCurtainMissionInfo>();
        // The 7 comes back as the Uid of the completion record, and (1, 1) as its cell.
        curtain->Set(7, 1, 1, 2, 2);
        curtain->AddRequirement(ZKBlockColor::Red, 1);
        if (c.cleared)
            curtain->Collect(ZKBlockColor::Red);
        // The board takes ownership here, so the curtain has to be filled, and collected where the
        // case asks for it, before it is handed over.
        ASSERT_TRUE(play.Board.AddCurtain(std::move(curtain)));
        play.Info.CarpetMissionMoveBusy = c.busy;
        EXPECT_EQ(play.Process.CompleteCarpetMissions(), c.answer) << c.name;
        EXPECT_EQ(play.Board.IsInCurtain(1, 1), !c.completed) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_CompleteCarpetMission>();
        ASSERT_EQ(r != nullptr, c.completed) << c.name;
        if (r)
        {
            EXPECT_EQ(r->Uid, 7u);
            EXPECT_EQ(r->Cell, (ZKGridPoint{1, 1}));
        }
        // The second call is made only if the curtain completed, because && stops at a false left
        // side. It must then answer false, or the flow would complete the same curtain again.
        EXPECT_FALSE(c.completed && play.Process.CompleteCarpetMissions()) << c.name << ": once only";
    }
}

TEST(ZKGimmickBetweenStep, LockBoxesWithoutKeysLeftOpen)
{
    struct Case
    {
        const char* name;
        int keysNeeded;
        int busy;
        bool answer;
        bool opened;
    };
    // Zero keys left is not enough while one is still flying: the answer is then true, so the flow
    // waits, but the box stays shut until GimmickMoveBusy is back at zero.
    const Case cases[] = {
        {"every key in", 0, 0, true, true},
        {"a key still needed", 1, 0, false, false},
        {"the last key still flying", 0, 1, true, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        PlaceTwoByTwo(play, 2, 1, T::G_LockBox2x2, 1, c.keysNeeded);
        // The update goes through the board's list of lock boxes, so the list must be refreshed
        // after the box is placed.
        play.Board.RefreshLockBoxes();
        play.Info.GimmickMoveBusy = c.busy;
        EXPECT_EQ(play.Process.OpenEmptiedLockBoxes(), c.answer) << c.name;
        EXPECT_EQ(EmptyCells(play.Board), c.opened ? (Cells{{2, 1}, {3, 1}, {2, 2}, {3, 2}}) : Cells{})
            << c.name;
        EXPECT_EQ(play.Board.HasLockBoxes(), !c.opened) << c.name;
    }
}

// The dryer clears its own cell and those from there to the edge on the side it faces. From (2,
// 1), top reaches one further cell, while bottom, right and left reach two each.
TEST(ZKGimmickBetweenStep, AFilledDryerFiresItsLineAndLeaves)
{
    struct Case
    {
        const char* name;
        int direction; // Top, Bottom, Right, Left
        Cells emptied;
    };
    // The dryer stands at (2, 1) of the 5 x 4 board.
    const Case cases[] = {
        {"top", 0, {{2, 0}, {2, 1}}},
        {"bottom", 1, {{2, 1}, {2, 2}, {2, 3}}},
        {"right", 2, {{2, 1}, {3, 1}, {4, 1}}},
        {"left", 3, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        AddMission(play, T::G_Dryer);
        // Placed with 3, the dryer already counts as filled; the next test lowers Progress to 2 to
        // get one that is a block short.
        Place(play, 2, 1, T::G_Dryer, 1, 3, c.direction);
        play.Board.RefreshDryers();
        ASSERT_TRUE(play.Process.RemoveFilledDryers()) << c.name;
        EXPECT_EQ(EmptyCells(play.Board), c.emptied) << c.name;
        EXPECT_FALSE(play.Board.HasDryers()) << c.name;
        // The mission started at 3, and one dryer that left brings it to 2.
        EXPECT_EQ(play.Info.GetMissionTargetRemain(ZKBlockColor::Gimmick, T::G_Dryer, O::None, C::None,
                                                   ZKCellFloor::None, false),
                  2)
            << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickProcessDryerBlock), 1u) << c.name;
    }
}

TEST(ZKGimmickBetweenStep, ADryerWaitsUntilFilledAndForTheLastBlockToArrive)
{
    struct Case
    {
        const char* name;
        int collected;
        int busy;
        bool answer;
    };
    const Case cases[] = {{"one block short", 2, 0, false}, {"the last block flying", 3, 1, true}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* dryer = Place(play, 2, 1, T::G_Dryer, 1, 3, 2);
        // Progress is overwritten after placing: 2 of 3 means that the dryer is not due, so the
        // answer is false. At 3 it is due but waits for the flying block and answers true, without
        // firing.
        dryer->Progress = c.collected;
        play.Board.RefreshDryers();
        play.Info.GimmickMoveBusy = c.busy;
        EXPECT_EQ(play.Process.RemoveFilledDryers(), c.answer) << c.name;
        EXPECT_TRUE(EmptyCells(play.Board).empty()) << c.name;
        EXPECT_TRUE(play.Board.HasDryers()) << c.name;
    }
}

TEST(ZKGimmickBetweenStep, ACarDrivesOverItsMarkedCells)
{
    struct Case
    {
        const char* name;
        std::vector<int> marked;
        T obstacle; // at (2, 1); None keeps the plain block
        int carEndsAt;
        bool reached;
        Cells marksLeft;
        bool obstacleHit;
    };
    // The road runs along row 1 from the car at x 0 to the goal at x 4.
    const Case cases[] = {
        {"two cells", {1, 2}, T::None, 2, false, {}, false},
        {"to the goal", {1, 2, 3, 4}, T::None, -1, true, {}, false},
        {"over a brick", {1, 2, 3}, T::G_Brick, 3, false, {}, true},
        {"into a key: stops there, the marks ahead go", {1, 2, 3, 4}, T::G_Key, 2, false, {{2, 1}}, true},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        AddMission(play, T::G_Car);
        ZKCarRoadInfo* road = MakeRoad<ZKCarRoadInfo>(play, 1, 0, 4);
        // Both blocks are fetched before the move, because the road is no longer active once the
        // car has reached its goal, and they are still inspected then.
        ZKBlock* car = road->GetVehicle();
        ZKBlock* goal = road->GetGoal();
        if (c.obstacle == T::G_Key)
            play.Special(2, 1, T::G_Key);
        else if (c.obstacle != T::None)
            Place(play, 2, 1, c.obstacle, 1);
        for (int x : c.marked)
            play.Board.GetCell(x, 1)->IsRoadMarked = true;

        ASSERT_TRUE(play.Process.MoveCars()) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMoveCar>();
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->Flag, c.reached) << c.name;
        EXPECT_EQ(MarkedCells(play.Board), c.marksLeft) << c.name;
        if (c.reached)
        {
            EXPECT_EQ(car->Color, ZKBlockColor::Empty) << c.name << ": the car leaves at its goal";
            EXPECT_EQ(goal->Color, ZKBlockColor::Empty) << c.name;
            EXPECT_FALSE(road->IsActive()) << c.name;
            // Index is 0 on arrival, where the car mission is the only target in the list, and -1
            // as long as the car has not reached its goal.
            EXPECT_EQ(r->Index, 0) << c.name;
            ASSERT_NE(r->RecordC, nullptr) << c.name;
            EXPECT_EQ(r->RecordC->Position, (ZKGridPoint{4, 1})) << c.name;
        }
        else
        {
            EXPECT_EQ(car->Position, (ZKGridPoint{c.carEndsAt, 1})) << c.name;
            EXPECT_EQ(r->Index, -1) << c.name;
        }
        // The block a car runs over is struck and shown run over.
        bool runOver = false;
        for (const ZKBlockRecord* s : r->Records)
            runOver = runOver || s->IsRunOver;
        EXPECT_EQ(runOver, c.obstacleHit) << c.name;
        // The rail behind the car is used up; the last marked cell keeps it
        // when the car ends there.
        EXPECT_FALSE(play.Board.GetCell(1, 1)->IsOnCarPath) << c.name;
        if (!c.reached)
        {
            // With marks 1 to 3 the car ends on 3, the last mark, and the rail stays under it.
            // Stopped by the key at 2 with marks up to 4, it ends short of the last mark and the
            // rail there is gone too.
            EXPECT_EQ(play.Board.GetCell(c.carEndsAt, 1)->IsOnCarPath, c.carEndsAt == c.marked.back())
                << c.name;
        }
        // Only the key case still has a mark, so it alone gives a second move something to do.
        EXPECT_EQ(play.Process.MoveCars(), !c.marksLeft.empty()) << c.name;
    }
}

TEST(ZKGimmickBetweenStep, EarlierCarJumpsAreShorterAndTheLastTwoTakeTheAnimationLength)
{
    ZKProcessPlay play;
    play.Build(Plain);
    MakeRoad<ZKCarRoadInfo>(play, 2, 0, 4);
    // Three marks make three jumps: the first is an earlier, shorter one, and the remaining two
    // take the full animation length.
    Mark(play, 2, {1, 2, 3});
    const ZKBlockProcessSettings& tuning = play.Process.GetSettings();
    ASSERT_TRUE(play.Process.MoveCars());
    const float l = tuning.CarMoveShortAnimationLength;
    const float first = std::min(l / tuning.CarSpeedFactorPerJump, tuning.CarMaxJumpSpeed);
    const float last = std::min(l, tuning.CarMaxJumpSpeed);
    // Guards the test itself: if the settings made both jump times equal, the sum below could not
    // tell a short jump from a long one.
    EXPECT_LT(first, last);
    EXPECT_FLOAT_EQ(play.Process.GetCarMoveTime(), tuning.GimmickCarMoveStartDelay + first + 2 * last);
}

TEST(ZKGimmickBetweenStep, FrogsAndCarsHopWithTheirOwnTuning)
{
    // Frog and car values kept apart, so a walk reading the other's shows.
    ZKBlockProcessSettings tuning;
    // Worked out, the frog needs 0.2 + min(0.4 / 2, 0.35) + 2 x min(0.4, 0.35) = 0.2 + 0.2 + 0.7 =
    // 1.1 seconds. The car needs 0.05 + min(0.6 / 1.5, 0.5) + 2 x min(0.6, 0.5) = 0.05 + 0.4 + 1.0
    // = 1.45. In both, the cap shortens the last two jumps but not the first.
    tuning.GimmickTrainMoveStartDelay = 0.2f;
    tuning.FrogMoveShortAnimationLength = 0.4f;
    tuning.FrogSpeedFactorPerJump = 2.0f;
    tuning.FrogMaxJumpSpeed = 0.35f;
    tuning.GimmickCarMoveStartDelay = 0.05f;
    tuning.CarMoveShortAnimationLength = 0.6f;
    tuning.CarSpeedFactorPerJump = 1.5f;
    tuning.CarMaxJumpSpeed = 0.5f;
    for (const bool frog : {true, false})
    {
        ZKProcessPlay play;
        play.Build(Plain);
        play.Process.SetSettings(tuning);
        if (frog)
            MakeRoad<ZKFrogRoadInfo>(play, 2, 0, 4);
        else
            MakeRoad<ZKCarRoadInfo>(play, 2, 0, 4);
        Mark(play, 2, {1, 2, 3});
        ASSERT_TRUE(frog ? play.Process.MoveFrogRoadTrains() : play.Process.MoveCars()) << frog;
        const float start = frog ? tuning.GimmickTrainMoveStartDelay : tuning.GimmickCarMoveStartDelay;
        const float anim = frog ? tuning.FrogMoveShortAnimationLength : tuning.CarMoveShortAnimationLength;
        const float factor = frog ? tuning.FrogSpeedFactorPerJump : tuning.CarSpeedFactorPerJump;
        const float cap = frog ? tuning.FrogMaxJumpSpeed : tuning.CarMaxJumpSpeed;
        const float expected = start + std::min(anim / factor, cap) + 2 * std::min(anim, cap);
        EXPECT_FLOAT_EQ(frog ? play.Process.GetTrainMoveTime() : play.Process.GetCarMoveTime(), expected)
            << frog;
        // The time of the other vehicle stays at zero, so the two walks do not write into each
        // other's result.
        EXPECT_EQ(frog ? play.Process.GetCarMoveTime() : play.Process.GetTrainMoveTime(), 0.0f) << frog;
    }
}

TEST(ZKGimmickBetweenStep, CarsWaitWhileAKeyFliesAndNeedAMarkedCell)
{
    struct Case
    {
        const char* name;
        bool marked;
        int busy;
        bool answer;
    };
    const Case cases[] = {{"no marked cell", false, 0, false}, {"a key flying", true, 1, true}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKCarRoadInfo* road = MakeRoad<ZKCarRoadInfo>(play, 1, 0, 4);
        if (c.marked)
            Mark(play, 1, {1});
        play.Info.GimmickMoveBusy = c.busy;
        // In both cases the car stays where it is, but the answers differ: false without a mark,
        // as there is nothing to drive over, and true while a key flies, as the move is still to
        // come.
        EXPECT_EQ(play.Process.MoveCars(), c.answer) << c.name;
        EXPECT_EQ(road->GetVehicle()->Position, (ZKGridPoint{0, 1})) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMoveCar), 0u) << c.name;
        // Showing the rail depends on the marks alone; a flying key holds back the car but not the
        // rail.
        EXPECT_EQ(play.Process.ShowCarRailroads(), c.marked) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMoveCarRailroad), c.marked ? 1u : 0u) << c.name;
    }
}

TEST(ZKGimmickBetweenStep, AFrogThatRunsIntoAKeyKeepsTheMarksAheadForItsNextMove)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKFrogRoadInfo* road = MakeRoad<ZKFrogRoadInfo>(play, 1, 0, 4);
    ZKBlock* frog = road->GetVehicle();
    play.Special(2, 1, T::G_Key);
    // The key stands on the middle mark, so the frog stops with one mark still ahead of it.
    Mark(play, 1, {1, 2, 3});
    ASSERT_TRUE(play.Process.MoveFrogRoadTrains());
    EXPECT_EQ(frog->Position, (ZKGridPoint{2, 1}));
    // Here a frog differs from a car: the mark at x 3 survives, while a car stopped by a key loses
    // the marks ahead. The mark under the frog stays for both.
    EXPECT_EQ(MarkedCells(play.Board), (Cells{{2, 1}, {3, 1}}));
    EXPECT_FALSE(play.Board.GetCell(1, 1)->IsOnFrogPath) << "the rail it passed is used up";
    EXPECT_FALSE(frog->IsFrogMovable);
    ASSERT_TRUE(play.Process.MoveFrogRoadTrains()) << "the next move takes the kept marks";
    EXPECT_EQ(frog->Position, (ZKGridPoint{3, 1}));
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMoveTrain), 2u);
    // The second move used up the last marks, so a third has nothing to do and the flow can go on.
    EXPECT_FALSE(play.Process.MoveFrogRoadTrains());
}

TEST(ZKGimmickBetweenStep, CarpetRunsAlongTheRowUntilAWallAnUnusableCellOrAFixedBlock)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        int wallRightOf; // -1 for none
        int brickAt;     // -1 for none
        Cells carpet;
    };
    // The bundle stood at (3, 1); row 1 of a 7-wide board.
    const Case cases[] = {
        {"the whole row",
         {"RGPYRGP", "GPYRGPY", "PYRGPYR"},
         -1,
         -1,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {"a wall to the right",
         {"RGPYRGP", "GPYRGPY", "PYRGPYR"},
         4,
         -1,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"an unusable cell to the left",
         {"RGPYRGP", "G#YRGPY", "PYRGPYR"},
         -1,
         -1,
         {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {"a fixed block to the right",
         {"RGPYRGP", "GPYRGPY", "PYRGPYR"},
         -1,
         5,
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(c.rows);
        // The wall is on the right side of column 4, so that cell still gets carpet and column 5
        // does not.
        if (c.wallRightOf >= 0)
            play.Board.SetWall(c.wallRightOf, 1, ZKCellWall::LeftRight);
        if (c.brickAt >= 0)
            Place(play, c.brickAt, 1, T::G_Brick, 1);
        // Another floor on the way is passed over and kept.
        play.Board.GetCell(1, 1)->Floor = ZKCellFloor::Ice;
        // The expected sets list the stretch that the carpet runs along; the ice cell at (1, 1) is
        // taken out because it keeps its floor. In the case with the unusable cell it was not in
        // the set, and the erase does nothing.
        Cells expected = c.carpet;
        expected.erase({1, 1});
        // The update works from the recorded position and delay of the bundle. The 0.25 given here
        // has to come back as the delay of the carpet record.
        play.Process.GetCarpetBundleHits().push_back(
            ZKBlockRecord::Create(*play.Board.GetBlock(3, 1), 0.25f));
        play.Process.SpreadCarpet();
        Cells carpet;
        for (const ZKBoardCell* cell : play.Board.GetCells())
            if (cell->Floor == ZKCellFloor::Carpet)
            {
                carpet.insert({cell->Position.x, cell->Position.y});
                EXPECT_EQ(cell->RemainCount, 1) << c.name;
            }
        EXPECT_EQ(carpet, expected) << c.name;
        EXPECT_EQ(play.Board.GetCell(1, 1)->Floor, ZKCellFloor::Ice) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMakeCellCarpet>();
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->GetDelayTime(), 0.25f) << c.name;
        // For the whole row, 7 cells less the ice one get carpet, which makes 6, and the record
        // lists 5 because the bundle's cell at (3, 1) is left out.
        EXPECT_EQ(r->Cells.size(), expected.size() - 1) << c.name << ": the bundle's own cell is not listed";
        play.Sink.Clear();
        // The list of hit bundles has to be emptied by the first call, or the same carpet would be
        // queued again at the next step.
        play.Process.SpreadCarpet();
        EXPECT_TRUE(play.Sink.GetQueue().empty()) << c.name << ": the list was emptied";
    }
}

TEST(ZKGimmickBetweenStep, TheBlockStepRunsTheUpdatesInTheirOrderOnAStillBoard)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // All four gimmicks are made due before the first step, so the order in which they act comes
    // from RunBlockStep and not from the order in which they became ready.
    PlaceTwoByTwo(play, 0, 0, T::G_LockBox2x2, 1, 0);
    play.Board.RefreshLockBoxes();
    Place(play, 3, 0, T::G_Dryer, 1, 0, 2);
    play.Board.RefreshDryers();
    ZKCarRoadInfo* road = MakeRoad<ZKCarRoadInfo>(play, 2, 2, 4);
    Mark(play, 2, {3});
    ZKBlock* light = Place(play, 0, 3, T::G_Light3x3, 3);
    light->Progress = 1;
    play.Board.RefreshLights();
    play.Info.Turn = 1;

    struct Stage
    {
        const char* name;
        ZKRenderKind kind;
    };
    // One update per block step; the refill is left out so nothing matches.
    const Stage stages[] = {
        {"lock box", ZKRenderKind::None}, // checked on the board: its record is a plain destroy list
        {"dryer", ZKRenderKind::GimmickProcessDryerBlock},
        {"car", ZKRenderKind::GimmickMoveCar},
        {"lights", ZKRenderKind::GimmickChangeTypeLight3x3},
    };
    for (size_t i = 0; i < std::size(stages); ++i)
    {
        // Cleared for each step, so the counts below belong to this step alone.
        play.Sink.Clear();
        ASSERT_TRUE(play.Process.RunBlockStep()) << stages[i].name;
        if (i == 0)
        {
            EXPECT_FALSE(play.Board.HasLockBoxes()) << "the lock box opens first";
        }
        // Starts at 1 because the lock box has no record kind of its own. Checking the kinds of
        // the other stages as well shows that a step does not run two updates at once.
        for (size_t k = 1; k < std::size(stages); ++k)
            EXPECT_EQ(play.Sink.CountQueued(stages[k].kind), k == i ? 1u : 0u)
                << stages[i].name << " step, " << stages[k].name << " record";
    }
    EXPECT_FALSE(play.Process.RunBlockStep()) << "then the board is still";
    EXPECT_FALSE(play.Board.HasLockBoxes());
    EXPECT_FALSE(play.Board.HasDryers());
    // The single mark at x 3 was the whole drive: the car started at x 2 and did not go on to the
    // goal at x 4.
    EXPECT_EQ(road->GetVehicle()->Position, (ZKGridPoint{3, 2}));
}

namespace
{
// The process asks the real finder for the sweaters next to a cell.
struct ZKSweaterPlay : ZKProcessPlay
{
    ZKMatchFinder Finder;
    // Built from a reference to Finder, so it is declared after it: members are destroyed in
    // reverse order, and the patterns go before the finder they refer to.
    std::unique_ptr<ZKMatchFinderPatterns> FinderPatterns;

    // Initialises the process again, this time with the real patterns. The board has to be built
    // and the finder set up first, since the patterns work through them. The return type must be
    // void because ASSERT_TRUE returns without a value when it fails.
    void Start()
    {
        Build(Plain);
        Finder.Init(&Board, &Info, &Process);
        FinderPatterns = std::make_unique<ZKMatchFinderPatterns>(Finder);
        ZKBlockHitProcessor::References refs;
        refs.Board = &Board;
        refs.Info = &Info;
        refs.Render = &Sink;
        refs.Random = &Rng;
        refs.Patterns = FinderPatterns.get();
        refs.Actors = &Actors;
        ASSERT_TRUE(Process.Init(refs));
    }
};
} // namespace

TEST(ZKGimmickBetweenStep, AHitSweaterHandsItsMarkToAReadyNeighbour)
{
    struct Case
    {
        const char* name;
        bool rightReady;   // the sweater at (2, 1)
        bool belowReady;   // the sweater at (1, 2)
        bool rightAlsoHit; // hit in the same step: it cannot take the mark
        bool wallRight;    // a wall between (1, 1) and (2, 1)
        int hitHp;         // the marked sweater's HP after the hit
        uint64_t draws;
        int marksOnOthers; // neighbours holding the mark afterwards
        bool keepsMark;
        int missionCounted;
    };
    // A neighbour is ready if it has HP, was not hit in the same step and is not behind a wall.
    // One number is drawn even for a single candidate, and none if there is no candidate. Without
    // one the mark stays, or counts for the mission if its sweater is gone.
    const Case cases[] = {
        {"two ready neighbours: one is drawn", true, true, false, false, 1, 1, 1, false, 0},
        {"one ready neighbour", false, true, false, false, 1, 1, 1, false, 0},
        {"the other one was hit too", true, true, true, false, 1, 1, 1, false, 0},
        {"behind a wall", true, false, false, true, 1, 0, 0, true, 0},
        {"none ready: it keeps its mark", false, false, false, false, 1, 0, 0, true, 0},
        {"none ready and gone: the mark counts", false, false, false, false, 0, 0, 0, false, 1},
    };
    for (const Case& c : cases)
    {
        ZKSweaterPlay play;
        play.Start();
        AddMission(play, T::G_Sweater);
        ZKBlock* marked = Place(play, 1, 1, T::G_Sweater, 2, 1);
        ZKBlock* right = Place(play, 2, 1, T::G_Sweater, c.rightReady ? 2 : 0, 0);
        ZKBlock* below = Place(play, 1, 2, T::G_Sweater, c.belowReady ? 2 : 0, 0);
        if (c.wallRight)
            play.Board.SetWall(1, 1, ZKCellWall::LeftRight);
        // The order matters: the HP is lowered first so that the record holds the state after the
        // hit, and the block is reset only after the record is taken, while it is still a sweater.
        marked->SetRawHp(c.hitHp);
        play.Process.GetSweaterHits().push_back(ZKBlockRecord::Create(*marked, 0.5f));
        if (c.rightAlsoHit)
            play.Process.GetSweaterHits().push_back(ZKBlockRecord::Create(*right, 0.5f));
        if (c.hitHp < 1)
            play.Board.ResetBlock(marked);
        const uint64_t before = play.Rng.GetDrawCount();

        play.Process.PassSweaterMarks();
        EXPECT_EQ(play.Rng.GetDrawCount() - before, c.draws) << c.name;
        EXPECT_EQ((right->Progress == 1) + (below->Progress == 1), c.marksOnOthers) << c.name;
        if (c.rightAlsoHit)
        {
            // The right sweater has HP and lies next to the marked one, but its own hit rules it
            // out, so the mark can only go below.
            EXPECT_EQ(below->Progress, 1) << c.name;
        }
        EXPECT_EQ(marked->Type == T::G_Sweater && marked->Progress == 1, c.keepsMark) << c.name;
        // The mission starts at 3, so 3 minus the remainder is the number counted: 1 if the marked
        // sweater is gone without an heir, otherwise 0.
        EXPECT_EQ(3 - play.Info.GetMissionTargetRemain(ZKBlockColor::Gimmick, T::G_Sweater, O::None, C::None,
                                                       ZKCellFloor::None, false),
                  c.missionCounted)
            << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickSweater>();
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->GetDelayTime(), 0.5f) << c.name;
        // RecordB and RecordC are both filled exactly when the mark was passed on; the check fails
        // if just one of them is set.
        EXPECT_EQ(r->RecordB != nullptr && r->RecordC != nullptr, c.marksOnOthers == 1) << c.name;
        // Each hit sweater gets a record, whether or not it had a mark to pass on.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickSweater), c.rightAlsoHit ? 2u : 1u) << c.name;
        EXPECT_TRUE(play.Process.GetSweaterHits().empty()) << c.name;
    }
}

TEST(ZKGimmickBetweenStep, AnEmptiedHeartRingBoxRefillsAndChangesBlocksToHearts)
{
    struct Case
    {
        const char* name;
        int progress;
        bool finish;
        bool acts;
    };
    const Case cases[] = {
        {"emptied", 0, false, true},
        {"still counting down", 1, false, false},
        {"emptied in the finish phase", 0, true, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* box = Place(play, 2, 1, T::G_HeartRingBox, 1, 2);
        // Progress counts down to 0, and at 0 the box acts. It is then filled up again to the 2 it
        // was placed with, which is also the number of blocks that turn into hearts.
        box->Progress = c.progress;
        play.Board.RefreshHeartRingBoxes();
        play.Info.IsFinishTime = c.finish;
        EXPECT_EQ(play.Process.ChangeEmptiedHeartRingBoxes(), c.acts) << c.name;
        // A box that does not act keeps its Progress. In the finish phase an emptied box therefore
        // stays at 0 instead of being refilled.
        EXPECT_EQ(box->Progress, c.acts ? 2 : c.progress) << c.name;
        int hearts = 0;
        for (const ZKBlock* b : play.Board.GetBlocks())
            hearts += b->Color == ZKBlockColor::HpHeart;
        EXPECT_EQ(hearts, c.acts ? 2 : 0) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickChangeHeartRingBox>();
        ASSERT_EQ(r != nullptr, c.acts) << c.name;
        if (r)
        {
            EXPECT_TRUE(r->Flag) << c.name << ": every cell is a test point of the stand-in patterns";
            EXPECT_EQ(r->Records.size(), 2u) << c.name;
        }
        EXPECT_TRUE(play.Process.GetHeartRingChanges().empty()) << c.name;
    }
}

// Refilling a gimmick that carries nothing would leave it at 0 and thus due again at once, so the
// board would never come to rest. Such a gimmick must be passed over.
TEST(ZKGimmickBetweenStep, ACountdownGimmickThatCarriesNothingLetsTheBoardSettle)
{
    struct Case
    {
        const char* name;
        T type;
        int carried;
        ZKRenderKind kind;
    };
    const Case cases[] = {
        {"heart-ring box", T::G_HeartRingBox, 2, ZKRenderKind::GimmickChangeHeartRingBox},
        {"heart-ring box carrying nothing", T::G_HeartRingBox, 0, ZKRenderKind::GimmickChangeHeartRingBox},
        {"tambourine", T::G_Tambourine, 2, ZKRenderKind::ProcessGimmickTambourine},
        {"tambourine carrying nothing", T::G_Tambourine, 0, ZKRenderKind::ProcessGimmickTambourine},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* g = Place(play, 2, 1, c.type, 1, c.carried);
        g->Progress = 0;
        // Both lists are refreshed whichever type the case uses, so one body serves the heart-ring
        // box and the tambourine.
        play.Board.RefreshHeartRingBoxes();
        play.Board.RefreshTambourines();
        // Counted down: it acts once and is refilled; one carrying nothing
        // never acts, and the block step has nothing to do.
        const bool acts = c.carried > 0;
        EXPECT_EQ(play.Process.RunBlockStep(), acts) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(c.kind), acts ? 1u : 0u) << c.name;
        EXPECT_EQ(g->Progress, c.carried) << c.name;
        EXPECT_FALSE(play.Process.RunBlockStep()) << c.name << ": then the board is still";
    }
}

TEST(ZKGimmickBetweenStep, AnIceBrickBoxLosesHpByItsHitsAndSpreadsThreeBricksPerHp)
{
    struct Case
    {
        const char* name;
        int hits;
        bool finish;
        bool acts;
        int hpAfter;
        int bricks;
    };
    // Each hit takes one HP and puts out three bricks: one hit leaves 2 HP and 3 bricks, three
    // hits use up the box and make 9. In the finish phase a hit box is left alone.
    const Case cases[] = {
        {"one hit", 1, false, true, 2, 3},
        {"every hit: the box goes", 3, false, true, 0, 9},
        {"not hit", 0, false, false, 3, 0},
        {"hit in the finish phase", 1, true, false, 3, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* box = PlaceTwoByTwo(play, 1, 1, T::G_IceBrickBox2x2, 3);
        box->HitCount = c.hits;
        play.Board.RefreshIceBrickBoxes();
        play.Info.IsFinishTime = c.finish;
        // Shares its name with the board's method above, which only lists the boxes; this one
        // takes off the HP and spreads the bricks, so it must run second.
        EXPECT_EQ(play.Process.RefreshIceBrickBoxes(), c.acts) << c.name;
        int bricks = 0;
        for (const ZKBlock* b : play.Board.GetBlocks())
            bricks += b->Overlay == O::IceBrick;
        EXPECT_EQ(bricks, c.bricks) << c.name;
        if (c.hpAfter > 0)
        {
            EXPECT_EQ(box->Hp, c.hpAfter) << c.name;
            EXPECT_EQ(play.Board.GetBlock(2, 2)->Hp, c.hpAfter) << c.name << ": the parts follow the head";
        }
        else
        {
            EXPECT_NE(box->Type, T::G_IceBrickBox2x2) << c.name;
        }
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickChangeIceBrickBox>();
        ASSERT_EQ(r != nullptr, c.acts) << c.name;
        if (r)
        {
            // Counted from the 3 HP before the hits, so it is 9 after one hit as well as after
            // three.
            EXPECT_EQ(r->Value, 9) << c.name << ": out of three bricks per HP the box had";
        }
    }
}

// A sink in Skip mode takes the record back at once instead of keeping it. The test follows the
// five block snapshots it carried and then the record object itself.
TEST(ZKGimmickBetweenStep, AVehicleRecordHandsEverySnapshotBackToThePool)
{
    ZKRenderSink sink(ZKRenderSink::Mode::Skip);
    ZKBlock block;
    block.Setup(ZKBlockColor::Gimmick, T::G_Car, O::None, C::None, 100, 0, 0, 0, 0, 0);
    auto* r = static_cast<ZKRenderData_GimmickMoveCar*>(sink.CreateRenderData(ZKRenderKind::GimmickMoveCar));
    ASSERT_NE(r, nullptr);
    r->RecordA = ZKBlockRecord::Create(block, 0.0f);
    r->RecordB = ZKBlockRecord::Create(block, 0.0f);
    r->RecordC = ZKBlockRecord::Create(block, 0.0f);
    r->Records = {ZKBlockRecord::Create(block, 0.0f), ZKBlockRecord::Create(block, 0.0f)};
    r->Road = 2;
    // Read after the five snapshots were created, since creating them may already take from the
    // pool. What is added later comes from the enqueue alone: RecordA, RecordB, RecordC and the
    // two in Records.
    const int32_t poolBefore = ZKBlockRecord::GetPoolCount();
    EXPECT_EQ(sink.EnqueueRenderData(r), nullptr);
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), poolBefore + 5);
    auto* again =
        static_cast<ZKRenderData_GimmickMoveCar*>(sink.CreateRenderData(ZKRenderKind::GimmickMoveCar));
    // The same object comes back from the pool, so the checks below look at a reused record; a
    // field that was not reset would still hold the old vehicle's data.
    ASSERT_EQ(again, r);
    EXPECT_EQ(again->RecordA, nullptr);
    EXPECT_EQ(again->RecordC, nullptr);
    EXPECT_TRUE(again->Records.empty());
    EXPECT_EQ(again->Road, -1);
    // The second record is handed back as well, so none stays out when the sink goes away.
    sink.EnqueueRenderData(again);
}
