/*
 * Runs gimmick reactions one at a time on small hand-built boards and checks what they leave
 * behind. A test builds a play from rows of letters, overwrites some cells with gimmicks, and
 * calls the processor directly instead of playing a whole turn. Many reactions have two stages:
 * HitGimmick only notes the block, and a later call such as ShrinkRulers, GrowGrass or
 * SpreadLinkBricks changes the board, so the order of the calls matters. Results are read from
 * three places: the blocks and cells, the records queued in the render sink, and the processor's
 * own lists. Table-driven tests build a fresh play for each case, because marks, queues and
 * counters would otherwise carry over.
 */
#include "ZKProcessTestSupport.h"

#include "ZKBoardCell.h"
#include "ZKCarRoadInfo.h"
#include "ZKFrogRoadInfo.h"
#include "ZKMatchResult.h"
#include "ZKProcessTestPlay.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;
using Cell = std::pair<int, int>;

// Five columns by four rows. R, G, P and Y each stand once in every row, and column 4 is S from
// top to bottom. Tests lean on these positions: the reds are at (0,0), (3,1), (2,2) and (1,3), and
// a gimmick put at (4,3) replaces an S, so it takes none of them away.
const std::vector<std::string> Plain = {"RGPYS", "GPYRS", "PYRGS", "YRGPS"};

// Turns the block already at (x, y) into a gimmick with no overlay and no cover. The meaning of
// carried depends on the type: the tests use it as a rainbow bomb's colour, the keys a lock box
// needs, a link brick's group, or the number of hearts a heart ring box gives.
ZKBlock* Place(ZKProcessPlay& play, int x, int y, T type, int hp, int carried = 0)
{
    // The board's own block is changed in place, so the returned pointer and the board show the
    // same state to the test.
    ZKBlock* b = play.Board.GetBlock(x, y);
    b->Setup(ZKBlockColor::Gimmick, type, O::None, C::None, hp, 0, 0, carried, 0, 0);
    return b;
}

// A head at the first cell with the others as its parts.
ZKBlock* PlaceLinked(ZKProcessPlay& play, const std::vector<Cell>& cells, T type, int hp)
{
    // The first cell becomes the head, so the list must not be empty. The order of the cells also
    // counts: they are linked in that order, and a ruler gives up its last one first.
    ZKBlock* head = Place(play, cells[0].first, cells[0].second, type, hp);
    // Starts at 1 because the head is not its own part: three cells give two linked ids, one cell
    // gives none. The link is stored on both sides, so a part can find its head and the head its
    // parts.
    for (size_t i = 1; i < cells.size(); ++i)
    {
        ZKBlock* part = Place(play, cells[i].first, cells[i].second, type, hp);
        part->OwnerUid = head->Uid;
        head->AddLinkedId(part->Uid);
    }
    return head;
}

// Collects the queued records of type R in queue order. The pointers still belong to the sink, so
// they must be read before the sink is cleared.
template <class R> std::vector<const R*> Queued(const ZKRenderSink& sink)
{
    std::vector<const R*> out;
    // The record is declared in the loop's condition, so the first null, one past the last match,
    // ends the loop.
    for (size_t i = 0; const R* r = sink.FindQueued<R>(i); ++i)
        out.push_back(r);
    return out;
}

// Gives one delay for each destroy list that has records, not one for each block. The result is
// sorted, so callers compare times without depending on the order in which the lists were queued.
std::vector<float> DestroyDelays(const ZKRenderSink& sink)
{
    std::vector<float> out;
    for (const auto* r : Queued<ZKRenderData_BlockDestroyList>(sink))
        if (!r->Records.empty())
            out.push_back(r->GetDelayTime());
    std::sort(out.begin(), out.end());
    return out;
}

// A road for the vehicle at the first cell; every cell of it is on the path.
void AddRoad(ZKProcessPlay& play, const std::vector<ZKGridPoint>& path, bool frog)
{
    // The vehicle goes onto the first cell before the road is added, so the road starts under a
    // real frog or car.
    Place(play, path[0].x, path[0].y, frog ? T::G_Frog : T::G_Car, 1);
    // A failed ASSERT leaves only this helper and not the test that called it. It also needs a
    // void function, which is why the vehicle is not returned and callers fetch it from the board.
    ASSERT_TRUE(frog ? play.Board.AddFrogRoad(path) : play.Board.AddCarRoad(path));
    for (const ZKGridPoint p : path)
        (frog ? play.Board.GetCell(p)->IsOnFrogPath : play.Board.GetCell(p)->IsOnCarPath) = true;
}

// The mark means that a hit or a key has cleared this road cell. It is not the same as
// IsOnFrogPath or IsOnCarPath, which say that the cell belongs to a road at all.
bool Marked(ZKProcessPlay& play, int x, int y)
{
    return play.Board.GetCell(x, y)->IsRoadMarked;
}
} // namespace

// Rainbow bombs

TEST(ZKGimmickReactionFamilies, AnEmptiedRainbowBombClearsItsColour)
{
    struct Case
    {
        const char* name;
        T type;
        ZKRenderKind kind;
    };
    const Case cases[] = {
        {"rainbow bomb", T::G_RainbowBomb, ZKRenderKind::GimmickRainbowBomb},
        {"rainbow bomb match", T::G_RainbowBombMatch, ZKRenderKind::GimmickRainbowBombMatch}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // The bomb replaces the S at (4,3), so all four reds are still on the board. Its own
        // colour is Gimmick, and the red it clears is only in the carried value.
        ZKBlock* bomb = Place(play, 4, 3, c.type, 1, ZKToInt(ZKBlockColor::Red));
        // One hit takes the bomb's single HP, and the bomb fires within the same call. The 0.25 is
        // the delay that must come out again on the render record below.
        ASSERT_TRUE(play.Process.HitGimmick(1, 0, bomb, 0.25f, false, false, ZKBlockColor::None)) << c.name;
        for (const ZKBlock* b : play.Board.GetBlocks())
            EXPECT_NE(b->Color, ZKBlockColor::Red)
                << c.name << " at " << b->Position.x << "," << b->Position.y;
        ASSERT_EQ(play.Sink.CountQueued(c.kind), 1u) << c.name;
        // The kind is known only at run time here, while FindQueued needs the record type at
        // compile time. The queue is therefore searched by kind, and the fields are read through
        // the snapshot base that both records are cast to.
        const ZKRenderData* r = nullptr;
        for (const ZKRenderData* q : play.Sink.GetQueue())
            if (q->GetKind() == c.kind)
                r = q;
        const auto* shown = static_cast<const ZKRenderFields_Snapshot*>(r);
        EXPECT_FLOAT_EQ(shown->GetDelayTime(), 0.25f) << c.name;
        EXPECT_GT(shown->Time, 0.0f) << c.name << ": the spread takes time over four red blocks";
        EXPECT_FALSE(shown->Flag) << c.name;
        EXPECT_TRUE(bomb->IsMatched) << c.name;
    }
}

// The immediate flag drops the delay: the snapshot is made with 0.4, yet the queued record starts
// at 0 and has its Flag set. The return value is the time the spread takes, which must still be
// above zero.
TEST(ZKGimmickReactionFamilies, AnImmediateRainbowBombShowsWithoutDelay)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // The HP is already 0 because FireRainbowBomb is called directly, as if the last hit had been
    // taken before.
    ZKBlock* bomb = Place(play, 4, 3, T::G_RainbowBomb, 0, ZKToInt(ZKBlockColor::Green));
    ZKBlockHitProcessor::RecordList fired;
    EXPECT_TRUE(play.Process.FireRainbowBomb(ZKBlockRecord::Create(*bomb, 0.4f), true, fired) > 0.0f);
    const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickRainbowBomb>();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->GetDelayTime(), 0.0f);
    EXPECT_TRUE(r->Flag);
    // (1,0) is a G in the plain board, so an empty colour there shows that the bomb reached the
    // board and did not only queue its picture.
    EXPECT_EQ(play.Board.GetBlock(1, 0)->Color, ZKBlockColor::Empty);
}

// Keys and cars

TEST(ZKGimmickReactionFamilies, AKeyClearsTheNextRoadCellOfACarOrTheCarWarns)
{
    // A key needs a road cell it can clear. With a 2x2 block on the next cell nothing flies, and
    // the car warns only if no key has reached it yet, so HitCount 0 gives one warning and
    // HitCount 1 gives none.
    struct Case
    {
        const char* name;
        T ahead;     // the block on the car's next cell
        int carKeys; // keys the car has already received
        bool flies;
        size_t warnings;
    };
    const Case cases[] = {
        {"free cell ahead", T::Normal, 0, true, 0},
        {"a 2x2 block ahead, no key yet", T::G_CookieBox2x2, 0, false, 1},
        {"a 2x2 block ahead, a key already on its way", T::G_CookieBox2x2, 1, false, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        AddRoad(play, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, false);
        ZKBlock* car = play.Board.GetBlock(0, 3);
        car->HitCount = c.carKeys;
        // For the Normal case the plain block stays on (1,3), which counts as a free cell ahead.
        if (c.ahead != T::Normal)
            Place(play, 1, 3, c.ahead, 2);
        ZKBlock* key = Place(play, 2, 0, T::G_Key, 0);
        play.Process.KeyFliesToCar(key, 0.2f);
        const auto* flight = play.Sink.FindQueued<ZKRenderData_GimmickMoveKeyToCar>();
        EXPECT_EQ(flight != nullptr, c.flies) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickPlayWarning), c.warnings) << c.name;
        // Without a flight there is no record to read, so the checks below must be skipped after
        // making sure the road cell stayed unmarked.
        if (!c.flies)
        {
            EXPECT_FALSE(Marked(play, 1, 3)) << c.name;
            continue;
        }
        EXPECT_EQ(flight->Cell, ZKGridPoint(2, 0)) << c.name;
        EXPECT_EQ(flight->SecondCell, ZKGridPoint(0, 3)) << c.name;
        EXPECT_EQ(flight->Uid, car->Uid) << c.name;
        EXPECT_EQ(car->HitCount, 1) << c.name;
        // The first key marks two cells, the car's own and the next one, which is why two railroad
        // records are expected. The cell after them, (2,3), has to wait for another key.
        EXPECT_TRUE(Marked(play, 0, 3) && Marked(play, 1, 3)) << c.name;
        EXPECT_FALSE(Marked(play, 2, 3)) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::DestroyCarRailroadCell), 2u) << c.name;
    }
}

// The random generator is part of the replayed state, so a draw that is not needed would shift
// every later one. With a clear winner the count must not move, and a tie may cost exactly one
// draw.
TEST(ZKGimmickReactionFamilies, AKeyGoesToTheCarWithFewestFreeCellsAndDrawsOnlyOnATie)
{
    struct Case
    {
        const char* name;
        int markedAheadOfSecond; // cells already cleared ahead of the second car
        uint64_t draws;
        int expectedRow; // -1: either car
    };
    const Case cases[] = {
        {"the second car has fewer free cells", 1, 0, 2},
        {"a tie draws once", 0, 1, -1},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        AddRoad(play, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false);
        AddRoad(play, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, false);
        // Both roads have four cells. Marking (1,2) leaves the second car one free cell fewer than
        // the first, so it wins without a draw. With no mark the two are equal.
        for (int x = 1; x <= c.markedAheadOfSecond; ++x)
            play.Board.GetCell(x, 2)->IsRoadMarked = true;
        const uint64_t before = play.Rng.GetDrawCount();
        const ZKBlock* car = play.Process.ChooseCarForKey(false);
        ASSERT_NE(car, nullptr) << c.name;
        EXPECT_EQ(play.Rng.GetDrawCount() - before, c.draws) << c.name;
        // On a tie either car is right, so the row is compared only where the case names one.
        if (c.expectedRow >= 0)
        {
            EXPECT_EQ(car->Position.y, c.expectedRow) << c.name;
        }
    }
}

TEST(ZKGimmickReactionFamilies, OnlyCarsUnderWayCountWhenStartedOnesAreAsked)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // The roads have different lengths so that the two questions get different answers. The first
    // car has two cells ahead of it. The second still has three after its step to (1,2).
    AddRoad(play, {{0, 0}, {1, 0}, {2, 0}}, false);
    AddRoad(play, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}, false);
    // The second car has moved one cell on: it has left its start.
    play.Board.SwapBlocks(0, 2, 1, 2);
    // Asked about all cars, the shorter way wins although that car has not moved. Asked only about
    // cars under way, the first car drops out because it still stands on its start, and the second
    // is chosen despite its longer way.
    EXPECT_EQ(play.Process.ChooseCarForKey(false)->Position, ZKGridPoint(0, 0)) << "fewest free cells";
    EXPECT_EQ(play.Process.ChooseCarForKey(true)->Position, ZKGridPoint(1, 2));
}

// Lock keys

TEST(ZKGimmickReactionFamilies, ALockKeyGoesToTheBoxThatNeedsFewestKeys)
{
    // The box is chosen by its count alone, before its overlay is looked at. In the sealed case
    // the box needing one key is still chosen, so the key is not passed on to the other box: both
    // counts stay and no flight is queued.
    struct Case
    {
        const char* name;
        int first, second; // keys each box still needs
        O secondOverlay;
        int firstAfter, secondAfter;
        size_t flights;
    };
    const Case cases[] = {
        {"fewest keys wins", 3, 1, O::None, 3, 0, 1},
        {"a box that needs none is passed over", 0, 2, O::None, 0, 1, 1},
        {"the chosen box is sealed", 3, 1, O::Jelly, 3, 1, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* a = Place(play, 0, 0, T::G_LockBox2x2, 1, c.first);
        ZKBlock* b = Place(play, 3, 2, T::G_LockBox2x2, 1, c.second);
        b->Overlay = c.secondOverlay;
        // The boxes and the overlay were written straight onto the blocks, so the board has to
        // refresh its lock boxes before a key looks for one.
        play.Board.RefreshLockBoxes();
        ZKBlock* key = Place(play, 2, 1, T::G_LockKey, 0, ZKToInt(ZKBlockColor::Sky));
        play.Process.SendLockKey(key, 0.1f);
        EXPECT_EQ(a->Progress, c.firstAfter) << c.name;
        EXPECT_EQ(b->Progress, c.secondAfter) << c.name;
        ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMoveLockKeyBlockToLockBox), c.flights) << c.name;
        if (c.flights == 0)
            continue;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMoveLockKeyBlockToLockBox>();
        EXPECT_EQ(r->Color, ZKBlockColor::Sky) << c.name;
        EXPECT_EQ(r->Cell, ZKGridPoint(2, 1)) << c.name;
        // The record keeps the count from before the key while the box itself is already one
        // lower: in the first case Value is 1 and Progress is 0.
        EXPECT_EQ(r->Value, c.second) << c.name << ": the box's count before the key";
        EXPECT_EQ(r->Uid, b->Uid) << c.name;
    }
}

// Link bricks

TEST(ZKGimmickReactionFamilies, ALinkBrickGroupBreaksRingByRing)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // Five bricks fill row 1 with group number 1. The brick below the middle one touches them but
    // has group number 2, so it shows that the spread follows the group and not just the
    // neighbours.
    for (int x = 0; x < 5; ++x)
        Place(play, x, 1, T::G_LinkBrick, 1, 1);
    ZKBlock* other = Place(play, 2, 2, T::G_LinkBrick, 1, 2);
    ZKBlock* middle = play.Board.GetBlock(2, 1);
    // Three calls make up the reaction: the hit empties the middle brick and notes it, DestroyOne
    // removes that brick, and SpreadLinkBricks then takes the rest of its group.
    ASSERT_TRUE(play.Process.HitGimmick(1, 0, middle, 0.0f, false, false, ZKBlockColor::None));
    play.Process.DestroyOne(middle, 0.0f);
    play.Process.SpreadLinkBricks();
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(play.Board.GetBlock(x, 1)->Type, T::Normal) << x;
    EXPECT_EQ(other->Type, T::G_LinkBrick) << "another group stays";
    EXPECT_EQ(other->Hp, 1);
    const float i = play.Process.GetSettings().GimmickLinkBrickDestroyIntervalTime;
    // The delay grows by one interval for each step from the middle at x = 2: x = 2 goes at 0, x =
    // 1 and 3 at i, x = 0 and 4 at 2i. Sorted, that gives these five values.
    const std::vector<float> expected = {0.0f, i, i, 2 * i, 2 * i};
    const std::vector<float> delays = DestroyDelays(play.Sink);
    ASSERT_EQ(delays.size(), expected.size());
    for (size_t k = 0; k < delays.size(); ++k)
        EXPECT_FLOAT_EQ(delays[k], expected[k]) << k;
}

// Mushrooms

TEST(ZKGimmickReactionFamilies, AnEmptyMushroomGroupGoesOutwardFromItsFirstMushroom)
{
    struct Case
    {
        const char* name;
        int startX;
        std::vector<float> rings; // in units of the mushroom delay
    };
    // The ring number is the distance from the starting mushroom. From x = 0 the three cells are
    // 0, 1 and 2 steps away; from x = 1 both neighbours are one step away, so the last two share a
    // delay.
    const Case cases[] = {{"from an end", 0, {0, 1, 2}}, {"from the middle", 1, {0, 1, 1}}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // HP 0 marks these mushrooms as emptied, and only such ones belong to the group that goes.
        // The one placed below at (0,1) touches the group but has 1 HP, so the spread must not
        // take it.
        for (int x = 0; x < 3; ++x)
            Place(play, x, 0, T::G_Mushroom, 0);
        ZKBlock* alive = Place(play, 0, 1, T::G_Mushroom, 1);
        play.Process.DestroyMushroom({c.startX, 0}, {0, 0}, 0.0f);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(play.Board.GetBlock(x, 0)->Type, T::Normal) << c.name << " " << x;
        EXPECT_EQ(alive->Type, T::G_Mushroom) << c.name << ": a mushroom with HP stays";
        std::vector<float> delays;
        for (const auto* r : Queued<ZKRenderData_GimmickDestroyMushRoom>(play.Sink))
            delays.push_back(r->GetDelayTime());
        std::sort(delays.begin(), delays.end());
        const float step = play.Process.GetSettings().GimmickMushroomDestroyDelayTime;
        ASSERT_EQ(delays.size(), c.rings.size()) << c.name;
        for (size_t k = 0; k < delays.size(); ++k)
            EXPECT_FLOAT_EQ(delays[k], c.rings[k] * step) << c.name;
    }
}

// A hit puts a mushroom in the queue only when it takes the last HP. One hit empties the mushroom
// with 1 HP, while the one with 2 HP is still alive and must stay out.
TEST(ZKGimmickReactionFamilies, EmptiedMushroomsAndLinkBricksAreKeptForTheirUpdates)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* mushroom = Place(play, 0, 0, T::G_Mushroom, 1);
    ZKBlock* tough = Place(play, 1, 0, T::G_Mushroom, 2);
    play.Process.HitGimmick(1, 0, mushroom, 0.0f, false, false, ZKBlockColor::None);
    play.Process.HitGimmick(1, 0, tough, 0.0f, false, false, ZKBlockColor::None);
    ASSERT_EQ(play.Process.GetMushroomQueue().size(), 1u);
    EXPECT_EQ(play.Process.GetMushroomQueue().front(), mushroom);
}

// Rulers

TEST(ZKGimmickReactionFamilies, AHitRulerGivesUpItsLastCell)
{
    struct Case
    {
        const char* name;
        std::vector<Cell> cells;
        std::vector<Cell> left; // cells still holding the ruler
        size_t moves;
    };
    // A ruler of three cells keeps its first two and queues one moving record. A ruler of one cell
    // has nothing left to move, so it disappears without such a record.
    const Case cases[] = {
        {"three cells", {{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}}, 1},
        {"one cell", {{0, 1}}, {}, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // The HP equals the number of cells. It must be the same straight after the hit, because
        // the shrinking is left to ShrinkRulers.
        const int hp = static_cast<int>(c.cells.size());
        ZKBlock* head = PlaceLinked(play, c.cells, T::G_Ruler, hp);
        ASSERT_TRUE(play.Process.HitGimmick(1, 0, head, 0.3f, false, false, ZKBlockColor::None)) << c.name;
        EXPECT_EQ(head->Hp, hp) << c.name << ": the hit itself takes no HP";
        play.Process.ShrinkRulers();
        for (const Cell& cell : c.cells)
        {
            const bool stays = std::find(c.left.begin(), c.left.end(), cell) != c.left.end();
            EXPECT_EQ(play.Board.GetBlock(cell.first, cell.second)->Type == T::G_Ruler, stays)
                << c.name << " " << cell.first;
        }
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMovingRuler), c.moves) << c.name;
        if (!c.left.empty())
        {
            // The head does not count itself among its linked ids, so two cells left means one id.
            EXPECT_EQ(head->GetLinkedIdCount(), static_cast<int>(c.left.size()) - 1) << c.name;
        }
        // The first call must also empty the list of hit rulers. If it did not, this second call
        // would take another cell for the same hit and queue another record.
        play.Process.ShrinkRulers();
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMovingRuler), c.moves)
            << c.name << ": list emptied";
    }
}

// Flowerpots

TEST(ZKGimmickReactionFamilies, ABrokenFlowerpotGrowsGrassAroundIt)
{
    for (const bool finish : {false, true})
    {
        ZKProcessPlay play;
        // The dot at (1,1) is where the pot goes, so the cells around it fill the square from
        // (0,0) to (2,2).
        play.Build({"RGPY", "G.YR", "PYRG", "YRGP"});
        play.Info.IsFinishTime = finish;
        ZKBlock* pot = Place(play, 1, 1, T::G_Flowerpot, 1);
        // Three of the nine cells are made unfit, each for a different reason: (0,0) already has a
        // floor, (2,0) is unusable and (0,2) holds a collect gimmick. Six remain, with the pot's
        // own cell among them.
        play.Board.GetCell(0, 0)->Floor = ZKCellFloor::Ice;
        play.Board.GetCell(2, 0)->Usable = ZKCellUsable::Unusable;
        Place(play, 0, 2, T::G_HeartRingBox, 3);
        ASSERT_TRUE(play.Process.HitGimmick(1, 0, pot, 0.2f, false, false, ZKBlockColor::None));
        play.Process.GrowGrass();
        std::set<Cell> grass;
        // The whole board is searched and not just the nine cells, so grass growing too far away
        // would fail as well.
        for (const ZKBoardCell* cell : play.Board.GetCells())
            if (cell->Floor == ZKCellFloor::Grass)
            {
                grass.insert({cell->Position.x, cell->Position.y});
                EXPECT_EQ(cell->RemainCount, 1);
            }
        // Not on a floor, an unusable cell or a collect gimmick; nothing in the finish phase.
        const std::set<Cell> expected =
            finish ? std::set<Cell>{} : std::set<Cell>{{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
        EXPECT_EQ(grass, expected) << "finish " << finish;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMakeCellGrass>();
        ASSERT_EQ(r != nullptr, !finish);
        if (r)
        {
            EXPECT_EQ(r->Cell, ZKGridPoint(1, 1));
            EXPECT_EQ(r->Records.size(), expected.size());
            EXPECT_FLOAT_EQ(r->GetDelayTime(), 0.2f);
        }
    }
}

// Big candies

TEST(ZKGimmickReactionFamilies, OneCompletedBigCandyBurstsPerBlockStep)
{
    ZKProcessPlay play;
    play.Build({"RGPYS", "GPYRS", "PYRGS", "YRGPS", "RGPYS"});
    std::vector<ZKBlock*> candies;
    // The heads at rows 0 and 3 give two separate 2x2 candies with row 2 free between them, so the
    // burst of one can be told from the other.
    for (const int y : {0, 3})
    {
        ZKBlock* head = PlaceLinked(play, {{0, y}, {1, y}, {0, y + 1}, {1, y + 1}}, T::G_BigCandy2x2, 1);
        head->CarriedValue = ZKToInt(ZKColorCountKind::Color_4);
        // Every colour but sky collected.
        head->ValueB = ZKToInt(ZKColorFlag::Red) | ZKToInt(ZKColorFlag::Green) | ZKToInt(ZKColorFlag::Yellow);
        candies.push_back(head);
    }
    // Sky is the one colour of the four still missing, so a single hit completes each candy. Both
    // then wait in the queue, and neither has burst yet.
    for (ZKBlock* head : candies)
        play.Process.HitGimmick(1, 0, head, 0.0f, false, true, ZKBlockColor::Sky);
    ASSERT_EQ(play.Process.GetBigCandyQueue().size(), 2u);
    play.Process.ResetStepMarks();
    // Each call bursts one candy and returns true, so the queue goes from two to one and then to
    // none. The third call finds it empty and returns false, which tells the caller that nothing
    // is left to do.
    EXPECT_TRUE(play.Process.ProcessBigCandyQueue());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickProcessBigCandy), 1u);
    EXPECT_EQ(play.Process.GetBigCandyQueue().size(), 1u);
    EXPECT_NE(play.Board.GetBlock(0, 0)->Type, T::G_BigCandy2x2);
    EXPECT_TRUE(play.Process.ProcessBigCandyQueue());
    EXPECT_FALSE(play.Process.ProcessBigCandyQueue());
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickProcessBigCandy), 2u);
}

// A colour a big candy takes is sent to the views with the colours it holds
// now; a colour it holds already sends nothing.
TEST(ZKGimmickReactionFamilies, EachColourABigCandyTakesIsSentToTheViews)
{
    ZKProcessPlay play;
    play.Build({"RGPYS", "GPYRS", "PYRGS", "YRGPS"});
    ZKBlock* head = PlaceLinked(play, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, T::G_BigCandy2x2, 1);
    head->CarriedValue = ZKToInt(ZKColorCountKind::Color_4);
    // Reads the sink again at each call and picks out only the fill records, since ordinary
    // destroy records travel in the same lists. The values come in queue order, so they show the
    // colours building up.
    const auto fills = [&]
    {
        std::vector<int> flags;
        for (const auto* list : Queued<ZKRenderData_BlockDestroyList>(play.Sink))
            for (const ZKBlockRecord* r : list->Records)
                if (r && r->IsBigCandyFill)
                {
                    EXPECT_EQ(r->Uid, head->Uid);
                    flags.push_back(r->ValueB);
                }
        return flags;
    };
    const int red = ZKToInt(ZKColorFlag::Red), green = ZKToInt(ZKColorFlag::Green);
    play.Process.HitGimmick(1, 0, head, 0.0f, false, true, ZKBlockColor::Red);
    play.Process.HitGimmick(1, 0, head, 0.0f, false, true, ZKBlockColor::Red);
    // This hit lands on a part and not on the head, yet the colour must be added to the head's
    // set. The record therefore carries the head's Uid and both flags.
    play.Process.HitGimmick(1, 0, play.Board.GetBlock(1, 1), 0.0f, false, true, ZKBlockColor::Green);
    // Three hits give two records: red alone, then red with green. The second red hit adds nothing
    // and so sends nothing.
    EXPECT_EQ(fills(), (std::vector<int>{red, red | green}));
}

// Dryers

TEST(ZKGimmickReactionFamilies, AFullDryerStopsCollectingAndAnotherOfItsColourTakesOver)
{
    ZKProcessPlay play;
    play.Build({"RRRRR", "GPYSO", "PYSOG", "YSOGP"});
    const int redIndex = 1; // the dryer's colour index for red
    // The carried value is how many blocks a dryer can take: 2 for the small one and 5 for the big
    // one. The small one is the collector at first, so it must fill up before the other gets any.
    ZKBlock* small = Place(play, 0, 3, T::G_Dryer, 1, 2);
    ZKBlock* big = Place(play, 4, 3, T::G_Dryer, 1, 5);
    for (ZKBlock* d : {small, big})
    {
        d->ValueBInitial = redIndex;
        d->Progress = 0;
    }
    // The colour index and the progress were set by hand after Place, so the refresh has to come
    // after them for the board to match dryers to colours.
    play.Board.RefreshDryers();
    ASSERT_EQ(play.Board.FindCollectorForColor(ZKBlockColor::Red), small) << "the fixture's colour index";
    // Four of the five reds in row 0 are destroyed. The first two fill the small dryer to 2 of 2,
    // and the next two go to the big one, which ends at 2 of 5. Both counts are 2 for different
    // reasons.
    for (int x = 0; x < 4; ++x)
        play.Process.DestroyBlock(play.Board.GetBlock(x, 0), 0.0f);
    EXPECT_EQ(small->Progress, 2);
    EXPECT_EQ(big->Progress, 2);
    const auto flights = Queued<ZKRenderData_GimmickMoveNormalBlockToDryer>(play.Sink);
    ASSERT_EQ(flights.size(), 4u);
    EXPECT_EQ(flights[0]->SecondCell, ZKGridPoint(0, 3));
    // Index 2 is the third flight, the first one after the small dryer is full, so it is where the
    // target has to change.
    EXPECT_EQ(flights[2]->SecondCell, ZKGridPoint(4, 3));
    EXPECT_EQ(flights[2]->Uid, big->Uid);
}

TEST(ZKGimmickReactionFamilies, AFiredDryerHitsItsLineToTheWindowEdge)
{
    struct Case
    {
        const char* name;
        int direction;
        std::set<Cell> hit;
        Cell wallCell; // the wall between the dryer and its first cell
        ZKCellWall wall;
    };
    // A wall is stored on the upper or the left cell of the pair it divides. Above the dryer at
    // (2,2) it therefore belongs to (2,1), but below it to (2,2) itself. The right and left cases
    // follow the same rule along the row.
    const Case cases[] = {
        {"top", 0, {{2, 0}, {2, 1}}, {2, 1}, ZKCellWall::TopBottom},
        {"bottom", 1, {{2, 3}}, {2, 2}, ZKCellWall::TopBottom},
        {"right", 2, {{3, 2}, {4, 2}}, {2, 2}, ZKCellWall::LeftRight},
        {"left", 3, {{0, 2}, {1, 2}}, {1, 2}, ZKCellWall::LeftRight},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* dryer = Place(play, 2, 2, T::G_Dryer, 1, 3);
        dryer->ValueCInitial = c.direction;
        play.Board.SetWall(c.wallCell.first, c.wallCell.second, c.wall);
        // Taken after the dryer and the wall are in place, so the difference holds only what the
        // firing changed. The dryer fires from a record, and its own cell is not among the cells
        // expected to change.
        const auto before = play.Snapshot();
        play.Process.FireDryer(ZKBlockRecord::Create(*dryer, 0.1f));
        EXPECT_EQ(play.Changed(before), c.hit) << c.name;
        ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickProcessDryerBlock), 1u) << c.name;
        const auto* wall = play.Sink.FindQueued<ZKRenderData_WallDestroy>();
        ASSERT_NE(wall, nullptr) << c.name;
        const float per = play.Process.GetSettings().DryerDestroyIntervalPerBlock;
        EXPECT_FLOAT_EQ(wall->GetDelayTime(), 0.1f + per) << c.name << ": the first cell, one step out";
    }
}

// Mirrors

TEST(ZKGimmickReactionFamilies, AMirrorTurnsIntoTheColourThatBrokeIt)
{
    struct Case
    {
        const char* name;
        bool colorHit;
        T after;
        ZKBlockColor color;
    };
    // Both cases pass Green as the colour, and only the flag differs. A hit that is not a colour
    // hit must ignore the colour it is given, so the mirror is left empty and queues no mirror
    // record.
    const Case cases[] = {
        {"a colour hit", true, T::Normal, ZKBlockColor::Green},
        {"a colourless hit", false, T::Normal, ZKBlockColor::Empty},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* mirror = Place(play, 1, 1, T::G_Mirror, 1);
        // The hit remembers the breaking colour, and DestroyBlock uses it afterwards. The board is
        // checked only after both calls.
        play.Process.HitGimmick(1, 0, mirror, 0.0f, false, c.colorHit, ZKBlockColor::Green);
        play.Process.DestroyBlock(mirror, 0.0f);
        EXPECT_EQ(mirror->Type, c.after) << c.name;
        EXPECT_EQ(mirror->Color, c.color) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMirror), c.colorHit ? 1u : 0u) << c.name;
    }
}

// Phones

TEST(ZKGimmickReactionFamilies, TheRingMovesOnWhenTheRingingPhoneGoes)
{
    for (const bool ringingGone : {false, true})
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* first = Place(play, 0, 0, T::G_Phone, 1);
        ZKBlock* second = Place(play, 3, 3, T::G_Phone, 1);
        first->ValueBInitial = 1;
        second->ValueBInitial = 2;
        // The flip makes the phone with number 1 ring, seen as Progress 1. The update must leave
        // the ring alone while that phone is on the board, and pass it to the phone with number 2
        // once it has gone.
        play.Process.FlipPhones();
        ASSERT_EQ(first->Progress, 1);
        if (ringingGone)
            play.Board.ResetBlock(first);
        play.Process.UpdatePhoneRing();
        EXPECT_EQ(second->Progress, ringingGone ? 1 : 0);
        EXPECT_EQ(play.Board.PhoneRingMoved, ringingGone);
    }
}

// Frogs

TEST(ZKGimmickReactionFamilies, HitsClearAFrogsRailCellByCell)
{
    ZKProcessPlay play;
    play.Build(Plain);
    AddRoad(play, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, true);
    ZKBlock* frog = play.Board.GetBlock(0, 1);
    // The first hit marks the frog's own cell and the next one, so two cells are cleared. The
    // second hit adds only one more, (2,1), and (3,1) stays uncleared.
    ASSERT_TRUE(play.Process.HitGimmick(1, 0, frog, 0.0f, false, false, ZKBlockColor::None));
    EXPECT_TRUE(Marked(play, 0, 1) && Marked(play, 1, 1));
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::DestroyTrainRailroadCell), 2u);
    play.Process.HitGimmick(1, 0, frog, 0.0f, false, false, ZKBlockColor::None);
    EXPECT_TRUE(Marked(play, 2, 1));
    EXPECT_FALSE(Marked(play, 3, 1));
    EXPECT_EQ(frog->HitCount, 2);
    EXPECT_EQ(frog->Hp, 1) << "a frog takes no damage";

    // The frog travels over the marked cells to the last of them, from (0,1) to (2,1). The move
    // uses up the marks and the hit count, so the call at the end of the test has nothing to do
    // and returns false.
    ASSERT_TRUE(play.Process.MoveFrogRoadTrains());
    EXPECT_EQ(frog->Position, ZKGridPoint(2, 1));
    EXPECT_EQ(frog->HitCount, 0);
    EXPECT_FALSE(frog->IsFrogMovable);
    for (int x = 0; x < 4; ++x)
        EXPECT_FALSE(Marked(play, x, 1)) << x;
    EXPECT_FALSE(play.Board.GetCell(0, 1)->IsOnFrogPath);
    EXPECT_TRUE(play.Board.GetCell(2, 1)->IsOnFrogPath) << "the cell it stands on keeps its rail";
    const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMoveTrain>();
    ASSERT_NE(r, nullptr);
    // The three records are for cells 0, 1 and 2, the starting cell included. The Flag stays false
    // because the goal at (3,1) was not reached.
    EXPECT_EQ(r->Records.size(), 3u);
    EXPECT_FALSE(r->Flag);
    EXPECT_GT(play.Process.GetTrainMoveTime(), 0.0f);
    EXPECT_FALSE(play.Process.MoveFrogRoadTrains()) << "nothing marked";
}

TEST(ZKGimmickReactionFamilies, AFrogBlockedByATwoByTwoWarnsUntilItHasClearedACell)
{
    struct Case
    {
        const char* name;
        int hitCount;
        size_t warnings;
    };
    // A blocked hit clears nothing, so HitCount stays 0 and both hits warn: two warnings. With
    // HitCount 1 the frog has made progress since its last hop, so the same two hits stay silent.
    const Case cases[] = {{"nothing cleared since its hop", 0, 2}, {"a cell cleared since its hop", 1, 0}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        AddRoad(play, {{0, 1}, {1, 1}, {2, 1}}, true);
        Place(play, 1, 1, T::G_CookieBox2x2, 3);
        ZKBlock* frog = play.Board.GetBlock(0, 1);
        frog->HitCount = c.hitCount;
        for (int i = 0; i < 2; ++i)
            play.Process.HitGimmick(1, 0, frog, 0.0f, false, false, ZKBlockColor::None);
        EXPECT_FALSE(Marked(play, 1, 1)) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickPlayWarning), c.warnings) << c.name;
    }
}

TEST(ZKGimmickReactionFamilies, AFrogThatRunsIntoAKeyStopsThere)
{
    ZKProcessPlay play;
    play.Build(Plain);
    AddRoad(play, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, true);
    Place(play, 2, 1, T::G_Key, 1);
    // Cells 0 to 3 are marked, so without the key the frog would run on to (3,1). The goal at
    // (4,1) is left unmarked to keep this apart from a frog that arrives.
    for (int x = 0; x < 4; ++x)
        play.Board.GetCell(x, 1)->IsRoadMarked = true;
    ZKBlock* frog = play.Board.GetBlock(0, 1);
    ASSERT_TRUE(play.Process.MoveFrogRoadTrains());
    // The frog takes the key's cell and ends its run there. The block that was in its way is now
    // behind it at (1,1), emptied by the hit, and the part of the rail beyond keeps its mark for a
    // later move.
    EXPECT_EQ(frog->Position, ZKGridPoint(2, 1));
    EXPECT_EQ(play.Board.GetBlock(0, 1)->Type, T::Normal);
    EXPECT_EQ(play.Board.GetBlock(1, 1)->Color, ZKBlockColor::Empty) << "the key was hit off the board";
    EXPECT_FALSE(Marked(play, 0, 1));
    EXPECT_FALSE(Marked(play, 1, 1));
    EXPECT_TRUE(Marked(play, 3, 1)) << "the cell it did not reach keeps its mark";
    const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMoveTrain>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->Records.size(), 3u);
    EXPECT_TRUE(r->Records[2]->IsRunOver);
}

TEST(ZKGimmickReactionFamilies, AFrogReachingItsGoalLeavesWithItAndCountsForItsMission)
{
    for (const bool mission : {false, true})
    {
        ZKProcessPlay play;
        play.Build(Plain);
        if (mission)
        {
            ZKMissionTarget target;
            target.Init(1, ZKBlockColor::Gimmick, T::G_Frog, O::None, C::None, ZKCellFloor::None, false,
                        false);
            play.Info.AddMissionTarget(target);
        }
        AddRoad(play, {{0, 1}, {1, 1}, {2, 1}}, true);
        ZKBlock* frog = play.Board.GetBlock(0, 1);
        // The road is fetched before the move, so it can still be asked afterwards whether it is
        // active, when the frog has already left the board.
        ZKFrogRoadInfo* road = play.Board.GetFrogRoad(0);
        // Every cell is marked, the goal at (2,1) included, so one move carries the frog the whole
        // way.
        for (int x = 0; x < 3; ++x)
            play.Board.GetCell(x, 1)->IsRoadMarked = true;
        ASSERT_TRUE(play.Process.MoveFrogRoadTrains());
        EXPECT_FALSE(road->IsActive());
        EXPECT_EQ(frog->Type, T::Normal);
        EXPECT_EQ(play.Board.GetBlock(2, 1)->Type, T::Normal) << "the goal goes too";
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickMoveTrain>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->Flag);
        // Index is the place of the matching target in the mission list: 0 for the only target
        // here, and -1 when no mission asks for frogs.
        EXPECT_EQ(r->Index, mission ? 0 : -1);
        EXPECT_FALSE(play.Process.MoveFrogRoadTrains()) << "no frog left to move";
    }
}

TEST(ZKGimmickReactionFamilies, AFrogIsAWingTargetOnlyWhileAHitCanClearItsRail)
{
    struct Case
    {
        const char* name;
        bool road;
        T next;
        bool target;
    };
    // A frog takes no damage, so a wing hit on it is useful only if it clears rail. Without a road
    // there is none to clear, and a 2x2 block on the next cell prevents it.
    const Case cases[] = {
        {"no road", false, T::Normal, false},
        {"a free rail cell ahead", true, T::Normal, true},
        {"a 2x2 block ahead", true, T::G_CookieBox2x2, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        if (c.road)
            AddRoad(play, {{0, 1}, {1, 1}, {2, 1}}, true);
        else
            Place(play, 0, 1, T::G_Frog, 1);
        if (c.next != T::Normal)
            Place(play, 1, 1, c.next, 3);
        EXPECT_EQ(play.Evaluator.IsTargetCandidate(false, play.Board.GetBlock(0, 1)), c.target) << c.name;
    }
}

// Counter gimmicks

TEST(ZKGimmickReactionFamilies, IceBricksWithoutRoomCountForTheirMission)
{
    struct Case
    {
        const char* name;
        bool mission;
        int boxHp;
        size_t entries; // ice bricks placed plus those counted at once
        int index;
        bool removed;
    };
    const Case cases[] = {
        {"mission counts the rest", true, 2, 4, 0, false},
        {"no mission: the rest is lost", false, 2, 2, -1, false},
        {"a spent box leaves", false, 0, 2, -1, true},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        // Only the two cells of the top row can take a brick, so two of the four bricks asked for
        // find no room.
        play.Build({"RG", "##"});
        if (c.mission)
        {
            ZKMissionTarget target;
            target.Init(9, ZKBlockColor::None, T::None, O::IceBrick, C::None, ZKCellFloor::None, false,
                        false);
            play.Info.AddMissionTarget(target);
        }
        ZKBlock* box = Place(play, 0, 1, T::G_IceBrickBox2x2, c.boxHp);
        // Four bricks are asked for. Two are placed; with a mission the other two are counted at
        // once, which gives four records and a count of 2, and without one they are dropped,
        // leaving two records. The 6 is passed through to the change record as its Value.
        play.Process.SpreadIceBricks(box, 4, 6);
        EXPECT_EQ(play.Board.GetBlock(0, 0)->Overlay, O::IceBrick) << c.name;
        EXPECT_EQ(play.Board.GetBlock(1, 0)->Overlay, O::IceBrick) << c.name;
        auto& changes = play.Process.GetIceBrickChanges();
        ASSERT_EQ(changes.size(), 1u) << c.name;
        EXPECT_EQ(changes[0]->Records.size(), c.entries) << c.name;
        EXPECT_EQ(changes[0]->Index, c.index) << c.name;
        EXPECT_EQ(changes[0]->Value, 6) << c.name;
        // RecordB is filled only when the box leaves the board, here because its HP is 0.
        EXPECT_EQ(changes[0]->RecordB != nullptr, c.removed) << c.name;
        EXPECT_EQ(box->Type == T::G_IceBrickBox2x2, !c.removed) << c.name;
        if (c.mission)
        {
            EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, 2) << c.name;
        }
        play.Process.ResetPlayState();
        EXPECT_TRUE(play.Process.GetIceBrickChanges().empty()) << c.name;
    }
}

TEST(ZKGimmickReactionFamilies, HeartRingBoxesSparePossibleSpecialMovesTambourinesDoNot)
{
    // A swap of (3, 0) and (3, 1) lines up four reds: a stripe move.
    const std::vector<std::string> rows = {"RRRGY", "GPYRS", "PYSGO", "YSOPG"};
    // The blocks to change are drawn at random, so a single seed could miss the four reds by luck.
    // Eight seeds make that unlikely.
    for (int seed = 1; seed <= 8; ++seed)
    {
        ZKProcessPlay play;
        play.Build(rows, seed);
        // The box takes one of the twenty cells and four reds are spared, so fifteen blocks are
        // left for the twelve hearts. The box can fill its number without touching the possible
        // move.
        ZKBlock* box = Place(play, 4, 3, T::G_HeartRingBox, 3, 12);
        play.Process.ChangeToHearts(box);
        for (const Cell& spared : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 1}})
            EXPECT_NE(play.Board.GetBlock(spared.first, spared.second)->Color, ZKBlockColor::HpHeart)
                << "seed " << seed << " at " << spared.first;
        auto& changes = play.Process.GetHeartRingChanges();
        ASSERT_EQ(changes.size(), 1u);
        // Every other matchable block was free to change.
        EXPECT_EQ(changes[0]->Records.size(), 12u);
    }
    ZKProcessPlay play;
    play.Build(rows, 3);
    // Nineteen is every block on the board except the tambourine itself. All of them must change,
    // so the four reds that the heart ring box spared have to become bombs here.
    ZKBlock* t = Place(play, 4, 3, T::G_Tambourine, 1, 19);
    // A tambourine fires when its counter is at 0 and then starts again from its carried value, so
    // the second call finds 19 and does nothing. It is set to 0 once more below, so that the
    // finish phase alone holds it back.
    t->Progress = 0;
    play.Board.RefreshTambourines();
    ASSERT_TRUE(play.Process.FireTambourines());
    EXPECT_EQ(t->Progress, 19) << "counts down again";
    for (const Cell& c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 1}})
        EXPECT_TRUE(ZKBlock::IsColorBombType(play.Board.GetBlock(c.first, c.second)->Type)) << c.first;
    EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_ProcessGimmickTambourine>()->Records.size(), 19u);
    EXPECT_FALSE(play.Process.FireTambourines()) << "not counted down yet";
    play.Info.IsFinishTime = true;
    t->Progress = 0;
    EXPECT_FALSE(play.Process.FireTambourines()) << "never in the finish phase";
}

TEST(ZKGimmickReactionFamilies, AnOpenedRabbitCandyBoxReportsThreeCandies)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        bool mission;
        size_t placed;
        size_t entries;
        int counted;
    };
    // Three candies come out of a box. Where only (0,0) has room, one is placed, and a mission
    // counts the other two at once: 1 + 2 = 3 records. Without a mission only the placed one is
    // reported.
    const Case cases[] = {
        {"room for all", {"RGPY", "GPYR"}, false, 3, 3, 0},
        {"room for one, mission counts the rest", {"R###", "####"}, true, 1, 3, 2},
        {"room for one, no mission", {"R###", "####"}, false, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(c.rows);
        if (c.mission)
        {
            ZKMissionTarget target;
            target.Init(5, ZKBlockColor::Gimmick, T::G_RabbitCandy, O::None, C::None, ZKCellFloor::None,
                        false, false);
            play.Info.AddMissionTarget(target);
        }
        ZKBlock* box = Place(play, 3, 1, T::G_RabbitCandyBox, 0);
        // In the narrow boards (3,1) is built from a #, so the cell has to be made usable for the
        // box to stand on it. The opened box leaves a normal block, and no candy is placed on that
        // cell.
        play.Board.GetCell(3, 1)->Usable = ZKCellUsable::Usable;
        play.Board.RefreshRabbitCandyBoxes();
        ASSERT_TRUE(play.Process.OpenEmptyRabbitCandyBoxes()) << c.name;
        EXPECT_EQ(box->Type, T::Normal) << c.name;
        size_t candies = 0;
        for (const ZKBlock* b : play.Board.GetBlocks())
            candies += b->Type == T::G_RabbitCandy ? 1 : 0;
        EXPECT_EQ(candies, c.placed) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickChangeRabbitCandy>();
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->Records.size(), c.entries) << c.name;
        EXPECT_EQ(r->Index, c.mission ? 0 : -1) << c.name;
        if (c.mission)
        {
            EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, c.counted) << c.name;
        }
    }
}

// Hit-rule lists and counters

TEST(ZKGimmickReactionFamilies, HitSweatersAndEmptiedCarpetBundlesAreListedForTheirUpdates)
{
    struct Case
    {
        const char* name;
        T type;
        int hp;
        size_t sweaters, bundles;
    };
    // A sweater is listed at every hit, even with HP left. A carpet bundle is listed only by the
    // hit that takes its last HP, so 2 HP gives no entry and 1 HP gives one.
    const Case cases[] = {
        {"a sweater, every hit", T::G_Sweater, 3, 1, 0},
        {"a carpet bundle with HP left", T::G_CarpetBundle, 2, 0, 0},
        {"an emptied carpet bundle", T::G_CarpetBundle, 1, 0, 1},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* b = Place(play, 1, 1, c.type, c.hp);
        ASSERT_TRUE(play.Process.HitGimmick(1, 0, b, 0.3f, false, false, ZKBlockColor::None)) << c.name;
        EXPECT_EQ(play.Process.GetSweaterHits().size(), c.sweaters) << c.name;
        EXPECT_EQ(play.Process.GetCarpetBundleHits().size(), c.bundles) << c.name;
        // The lists hold snapshots and not blocks, and each keeps the delay of its hit for the
        // update that comes later.
        for (const ZKBlockRecord* r : play.Process.GetSweaterHits())
            EXPECT_FLOAT_EQ(r->Delay, 0.3f) << c.name;
        play.Process.ResetPlayState();
        EXPECT_TRUE(play.Process.GetSweaterHits().empty() && play.Process.GetCarpetBundleHits().empty())
            << c.name;
    }
}

TEST(ZKGimmickReactionFamilies, ACounterGimmickCountsEveryHitDownToZero)
{
    struct Case
    {
        const char* name;
        T type;
        int counter;
        ZKRenderKind kind;
        size_t records;
    };
    const Case cases[] = {
        {"tambourine", T::G_Tambourine, 2, ZKRenderKind::GimmickTambourineDecValue, 1},
        {"tambourine at zero", T::G_Tambourine, 0, ZKRenderKind::GimmickTambourineDecValue, 0},
        {"heart ring box", T::G_HeartRingBox, 1, ZKRenderKind::GimmickHeartRingBoxDecValue, 1},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* b = Place(play, 1, 1, c.type, 5);
        // The counter is set apart from the 5 HP, so it is clear which of the two goes down. At 0
        // it stays there instead of going negative, and no record is queued.
        b->Progress = c.counter;
        play.Process.HitGimmick(1, 0, b, 0.0f, false, false, ZKBlockColor::None);
        EXPECT_EQ(b->Progress, std::max(0, c.counter - 1)) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(c.kind), c.records) << c.name;
    }
}

TEST(ZKGimmickReactionFamilies, AFloorLayerReportsItsMissionOnlyWhenTheLastLayerGoes)
{
    struct Case
    {
        const char* name;
        ZKCellFloor floor;
        ZKRenderKind kind;
        bool mission;
    };
    const Case cases[] = {
        {"ice with a mission", ZKCellFloor::Ice, ZKRenderKind::CellIceDestroy, true},
        {"ice without", ZKCellFloor::Ice, ZKRenderKind::CellIceDestroy, false},
        {"oil", ZKCellFloor::Oil, ZKRenderKind::CellOilDestroy, true},
        {"grass", ZKCellFloor::Grass, ZKRenderKind::CellGrassDestroy, true},
        {"carpet", ZKCellFloor::Carpet, ZKRenderKind::CellCarpetDestroy, true},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        if (c.mission)
        {
            ZKMissionTarget target;
            target.Init(1, ZKBlockColor::None, T::None, O::None, C::None, c.floor, false, false);
            play.Info.AddMissionTarget(target);
        }
        ZKBoardCell* cell = play.Board.GetCell(1, 1);
        cell->Floor = c.floor;
        // Two layers take two hits. The first leaves one and the floor keeps its kind; the second
        // removes the last layer and the floor becomes None.
        cell->SetRemainCount(2);
        ZKBlock* b = play.Board.GetBlock(1, 1);
        for (int hit = 0; hit < 2; ++hit)
        {
            play.Process.HitCellLayers(b, 0.0f, false);
            if (hit == 0)
            {
                EXPECT_EQ(cell->Floor, c.floor) << c.name << ": a layer is left";
            }
        }
        EXPECT_EQ(cell->Floor, ZKCellFloor::None) << c.name;
        ASSERT_EQ(play.Sink.CountQueued(c.kind), 2u) << c.name;
        // The queue keeps the order of the hits, so the first entry belongs to the first layer. It
        // must be -1 even with a mission, or the views would count one cell twice.
        std::vector<int> all;
        for (const ZKRenderData* q : play.Sink.GetQueue())
            if (q->GetKind() == c.kind)
                all.push_back(static_cast<const ZKRenderFields_Snapshot*>(q)->Index);
        EXPECT_EQ(all, (std::vector<int>{-1, c.mission ? 0 : -1})) << c.name;
    }
}

TEST(ZKGimmickReactionFamilies, WithTheRealFinderHeartsSpareEveryBlockOfASpecialMove)
{
    ZKProcessTestPlay play;
    ASSERT_TRUE(play.Start("Stage_201.txt"));
    const ZKBoardModel& board = play.parts.board;
    // The cells of every special move the finder offers, and their colours now.
    std::map<Cell, ZKBlockColor> spared;
    for (const ZKMatchResult* r : play.parts.finder.FindBestMovesInArea(play.parts.Window(), false, false))
    {
        // A move that makes no block is a plain match, which the hearts may break, so only moves
        // with a made block are kept.
        if (!r->GetMadeBlock())
            continue;
        // The shape holds offsets from the anchor, so each is added to the anchor to get a board
        // cell. The first cell of the move is put in separately because its block has to keep its
        // colour too.
        std::vector<ZKGridPoint> cells = {r->GetFirstCell()};
        for (const ZKGridPoint o : *r->GetShape())
            cells.push_back({r->GetAnchor().x + o.x, r->GetAnchor().y + o.y});
        for (const ZKGridPoint p : cells)
            spared[{p.x, p.y}] = board.GetBlock(p)->Color;
    }
    // The finder's results are cleared before the processor runs, so the search left over from the
    // test cannot mix with its work. The cells and colours needed later were copied into the map.
    play.parts.finder.ClearResults();
    ASSERT_FALSE(spared.empty()) << "the stage must offer a special move";
    // The box is a local block that does not stand on the board, so no cell of the stage is lost
    // to it. It asks for 30 hearts.
    ZKBlock box;
    box.Setup(ZKBlockColor::Gimmick, T::G_HeartRingBox, O::None, C::None, 3, 0, 0, 30, 0, 0);
    play.process.ChangeToHearts(&box);
    int hearts = 0;
    for (const ZKBlock* b : board.GetBlocks())
        hearts += b->Color == ZKBlockColor::HpHeart ? 1 : 0;
    EXPECT_GT(hearts, 0);
    for (const auto& [cell, color] : spared)
        EXPECT_EQ(board.GetBlock(cell.first, cell.second)->Color, color) << cell.first << "," << cell.second;
    auto& changes = play.process.GetHeartRingChanges();
    ASSERT_EQ(changes.size(), 1u);
    // One record for each heart on the board, so the views hear of exactly the blocks that
    // changed.
    EXPECT_EQ(static_cast<int>(changes[0]->Records.size()), hearts);
}

TEST(ZKGimmickReactionFamilies, TheTurnStartEmptiesTheStepListsAndGivesTheirSnapshotsBack)
{
    ZKProcessPlay play;
    play.Build(Plain);
    // Enough snapshots in the pool that none is made during the test.
    std::vector<ZKBlockRecord*> warm;
    // All 64 are created before any is released. Releasing inside the loop would hand the same
    // snapshot back each time and leave the pool with hardly more than it had.
    for (int i = 0; i < 64; ++i)
        warm.push_back(ZKBlockRecord::Create(*play.Board.GetBlock(0, 0), 0.0f));
    for (ZKBlockRecord* r : warm)
        ZKBlockRecord::Release(r);
    // The number to return to at the end. It is exact only as long as the test never needs more
    // snapshots than the pool holds, because a newly made one would raise the count when it came
    // back.
    const int32_t pooled = ZKBlockRecord::GetPoolCount();
    ZKBlock* ruler = Place(play, 0, 0, T::G_Ruler, 1);
    ZKBlock* pot = Place(play, 1, 0, T::G_Flowerpot, 1);
    ZKBlock* sweater = Place(play, 2, 0, T::G_Sweater, 2);
    ZKBlock* mushroom = Place(play, 3, 0, T::G_Mushroom, 1);
    // Each of these hits puts its block on a different step list: rulers, flowerpots, sweaters and
    // emptied mushrooms.
    for (ZKBlock* b : {ruler, pot, sweater, mushroom})
        ASSERT_TRUE(play.Process.HitGimmick(1, 0, b, 0.0f, false, false, ZKBlockColor::None));
    ZKBlock box;
    box.Setup(ZKBlockColor::Gimmick, T::G_HeartRingBox, O::None, C::None, 3, 0, 0, 1, 0, 0);
    play.Process.ChangeToHearts(&box);
    box.Setup(ZKBlockColor::Gimmick, T::G_IceBrickBox2x2, O::None, C::None, 3, 0, 0, 0, 0, 0);
    play.Process.SpreadIceBricks(&box, 1, 3);
    play.Process.ResetStepLists();
    EXPECT_TRUE(play.Process.GetSweaterHits().empty());
    EXPECT_TRUE(play.Process.GetMushroomQueue().empty());
    EXPECT_TRUE(play.Process.GetHeartRingChanges().empty());
    // ResetStepLists leaves the ice brick changes alone, unlike ResetPlayState, which empties them
    // too.
    EXPECT_EQ(play.Process.GetIceBrickChanges().size(), 1u) << "waits for its update across the turn start";
    // The ruler and flowerpot lists are checked through their updates: if a hit had survived the
    // reset, these calls would queue a moving ruler or new grass.
    play.Process.ShrinkRulers();
    play.Process.GrowGrass();
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMovingRuler), 0u);
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMakeCellGrass), 0u);
    // Snapshots can still be held in two places, the ice brick change in the processor and the
    // records in the sink's queue. Both must let go before the pool is counted, or the number
    // would come out too low.
    play.Process.ResetPlayState();
    play.Sink.Clear();
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), pooled) << "every snapshot is back in the pool";
}
