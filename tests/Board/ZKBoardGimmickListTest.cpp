/*
 * Checks what ZKBoardModel works out from its grid: curtains and blackouts that cover cells, the
 * lists of gimmick blocks, colour counts, walks along the fall links, and the spawn cells. Most
 * tests set up a small board, turn chosen slots into gimmicks with the Gimmick helper, and then
 * read a list or ask a question. Where a test reads the oven, dryer and similar lists, it first
 * calls RebuildLists or the list's own refresh, and does so again after a scroll. Several tests
 * compare block pointers, so they check order and identity, not just counts.
 */
#include "ZKBlackoutArea.h"
#include "ZKBoardModel.h"
#include "ZKBoardTestSupport.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"
#include "ZKUpstreamTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

using C = ZKBlockColor;
using T = ZKBlockType;

namespace
{

// Builds a curtain over w x h cells from (x, y) and hands over ownership, ready to be moved into
// AddCurtain. An empty list of needs is allowed and gives a curtain that is never active.
std::unique_ptr<ZKCurtainMissionInfo> Curtain(int id, int x, int y, int w, int h,
                                              std::initializer_list<std::pair<C, int>> needs)
{
    auto c = std::make_unique<ZKCurtainMissionInfo>();
    c->Set(id, x, y, w, h);
    for (auto [color, count] : needs)
        c->AddRequirement(color, count);
    return c;
}

// Turns the block already in the slot into a gimmick and returns the board's own pointer. Here a
// becomes CarriedValue and b ValueBInitial, whose meaning depends on the type: a dryer's capacity
// and colour, or a phone's place in the ringing order in b. The point must lie on the grid,
// because GetBlock gives nullptr outside it.
ZKBlock* Gimmick(ZKBoardModel& board, int x, int y, T type, int hp = 1, int a = 0, int b = 0)
{
    ZKBlock* block = board.GetBlock(x, y);
    block->Setup(C::Gimmick, type, ZKBlockOverlay::None, ZKBlockCover::None, hp, 0, 0, a, b, 0);
    return block;
}

} // namespace

TEST(ZKCurtain, CollectsUntilClearedAndThenHidesNothing)
{
    ZKBoardModel board;
    SetUpBoard(board, 6, 6);
    // Covers x 1 to 2 and y 1 to 2: start 1 plus size 2 gives an edge at 3, which is outside.
    ASSERT_TRUE(board.AddCurtain(Curtain(0, 1, 1, 2, 2, {{C::Red, 3}, {C::Green, 2}})));
    EXPECT_FALSE(board.AddCurtain(nullptr));
    ZKCurtainMissionInfo* curtain = board.GetCurtain(0);
    EXPECT_TRUE(board.IsInCurtain(2, 2));
    EXPECT_FALSE(board.IsPlayable(2, 2));
    EXPECT_FALSE(board.IsInCurtain(3, 1)) << "the right edge is exclusive";

    for (int i = 0; i < 3; ++i)
    {
        // Asked before each Red is collected: the curtain must still want Red with 3, 2 and 1 to
        // go, and stop wanting it after the third.
        EXPECT_EQ(board.GetCurtainForColor(C::Red), curtain);
        EXPECT_TRUE(curtain->Collect(C::Red));
    }
    // The lookup goes by requirement, not by curtain. This one still waits for 2 Green, yet it is
    // no longer offered for Red.
    EXPECT_EQ(board.GetCurtainForColor(C::Red), nullptr);
    EXPECT_FALSE(curtain->Collect(C::Red)) << "a done requirement takes no more";
    EXPECT_EQ(curtain->FindRequirement(C::Red)->Collected, 3);
    EXPECT_FALSE(curtain->Collect(C::Sky)) << "no such requirement";
    EXPECT_FALSE(curtain->IsCleared());
    curtain->Collect(C::Green);
    curtain->Collect(C::Green);
    EXPECT_TRUE(curtain->IsCleared());
    EXPECT_EQ(board.GetCurtainForColor(C::Green), nullptr);

    // Reset leaves the curtain object in place but inactive, so the cells it covered are playable
    // again.
    curtain->Reset();
    EXPECT_EQ(curtain->Id, 0);
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_TRUE(board.IsPlayable(2, 2));
}

TEST(ZKCurtain, TheNearestToDoneWinsAndACurtainWithoutNeedsIsInactive)
{
    ZKBoardModel board;
    SetUpBoard(board, 8, 8);
    // Red still needed: 4, 1 and 1. Curtains 1 and 2 tie on the fewest, and the one added first
    // wins, although curtain 0 comes before both.
    board.AddCurtain(Curtain(0, 0, 0, 2, 2, {{C::Red, 4}}));
    board.AddCurtain(Curtain(1, 4, 4, 2, 2, {{C::Red, 1}}));
    board.AddCurtain(Curtain(2, 0, 4, 2, 2, {{C::Red, 1}}));
    // Has no needs, so it counts as cleared from the start and does not hide (7, 7), although its
    // rectangle covers x and y 6 to 7.
    board.AddCurtain(Curtain(3, 6, 6, 2, 2, {}));
    EXPECT_EQ(board.GetCurtainForColor(C::Red), board.GetCurtain(1))
        << "one remaining, and earlier than the tie";
    EXPECT_FALSE(board.GetCurtain(3)->IsActive());
    EXPECT_TRUE(board.GetCurtain(3)->IsCleared());
    EXPECT_FALSE(board.IsInCurtain(7, 7));
    EXPECT_EQ(board.GetCurtain(4), nullptr);
    EXPECT_EQ(board.GetCurtain(-1), nullptr);
}

TEST(ZKBlackout, ContainsWhetherOnOrOffButBlacksOutOnlyWhenOn)
{
    ZKBoardModel board;
    SetUpBoard(board, 5, 5);
    EXPECT_FALSE(board.IsInBlackout(1, 1));
    auto area = std::make_unique<ZKBlackoutArea>();
    // Switched off at first, covering x 1 to 2 and y 1 to 3. The right and bottom edges are
    // exclusive: 1 + 2 = 3 and 1 + 3 = 4.
    area->Set(0, false, 1, 1, 2, 3);
    // Keeps a plain pointer, because the unique_ptr is empty once the area has been moved into the
    // board.
    ZKBlackoutArea* a = area.get();
    ASSERT_TRUE(board.AddBlackout(std::move(area)));
    EXPECT_TRUE(a->Contains(2, 3));
    EXPECT_FALSE(a->Contains(3, 1));
    // Contains looks at the rectangle alone, while the board's answer also needs the area to be
    // on. The same cell (2, 3) turns true after Toggle.
    EXPECT_FALSE(board.IsInBlackout(2, 3));
    a->Toggle();
    EXPECT_TRUE(board.IsInBlackout(2, 3));
    EXPECT_FALSE(board.IsInBlackout(1, 4));
    EXPECT_EQ(a->GetRight(), 3);
    EXPECT_EQ(a->GetBottom(), 4);
}

TEST(ZKLineDecreaser, ListedOnceWithHpAndCountedWhatever)
{
    ZKBoardModel board;
    SetUpBoard(board, 4, 4);
    ZKBlock* a = Gimmick(board, 0, 3, T::G_LineDecreaser, 1);
    // The 0 HP block is included in the block count of 2, but the refresh below does not list it.
    Gimmick(board, 2, 3, T::G_LineDecreaserMatch, 0);
    EXPECT_TRUE(board.HasLineDecreaserWithHp());
    EXPECT_EQ(board.CountLineDecreaserBlocks(), 2);
    board.RefreshLineDecreasers();
    ASSERT_EQ(board.GetNewLineDecreasers().size(), 1u);
    EXPECT_EQ(board.GetListedLineDecreaser(0), a);
    // A second refresh empties the list of new ones and keeps the full list, so the same block is
    // not reported as new twice.
    board.RefreshLineDecreasers();
    EXPECT_TRUE(board.GetNewLineDecreasers().empty()) << "already listed";
    EXPECT_EQ(board.GetLineDecreaserCount(), 1);
    EXPECT_TRUE(board.RemoveLineDecreaser(a));
    EXPECT_FALSE(board.RemoveLineDecreaser(a));
    EXPECT_FALSE(board.HasListedLineDecreasers());
}

TEST(ZKBoardLists, RebuildListsKeepsOnlyPlayableGimmicksInGridOrder)
{
    ZKBoardModel board;
    SetUpBoard(board, 4, 8, 4);
    board.ClampBottom();
    // The slots are filled out of order on purpose: dryerB at index 3 + 1 * 4 = 7 is made before
    // dryerA at index 6, and the list must still begin with dryerA.
    ZKBlock* topOven = Gimmick(board, 1, 0, T::G_Oven);
    ZKBlock* lowOven = Gimmick(board, 0, 5, T::G_Oven);
    ZKBlock* dryerB = Gimmick(board, 3, 1, T::G_Dryer);
    ZKBlock* dryerA = Gimmick(board, 2, 1, T::G_Dryer);
    board.RebuildLists();
    ASSERT_EQ(board.GetOvenCount(), 1);
    EXPECT_EQ(board.GetOven(0), topOven);
    ASSERT_EQ(board.GetDryerCount(), 2);
    EXPECT_EQ(board.GetDryer(0), dryerA);
    EXPECT_EQ(board.GetDryer(1), dryerB);
    EXPECT_EQ(board.GetDryer(2), nullptr);

    board.ScrollPage(); // rows 4 .. 7: the top oven scrolled away
    // The window now shows rows 4 to 7. The low oven in row 5 comes in, and the dryers in row 1
    // drop out along with the top oven.
    board.RebuildLists();
    ASSERT_EQ(board.GetOvenCount(), 1);
    EXPECT_EQ(board.GetOven(0), lowOven);
    EXPECT_FALSE(board.HasDryers());
}

// The rebuild fills every list in one walk; each list must come out as its
// own refresh makes it: playable blocks only, heads only where the kind has
// members, in block order.
TEST(ZKBoardLists, RebuildListsGivesEachListItsOwnRefresh)
{
    // One list kind with its own refresh, count and getter as member pointers, so that the same
    // checks run for all kinds.
    struct Kind
    {
        T type;
        void (ZKBoardModel::*refresh)();
        int (ZKBoardModel::*count)() const;
        ZKBlock* (ZKBoardModel::*get)(int) const;
        // Row 6 is out of the window, which leaves 3. Kinds that list heads only also drop the row
        // 1 member, which leaves 2.
        int listed; // of the four placed below
    };
    const Kind kinds[] = {
        {T::G_HeartRingBox, &ZKBoardModel::RefreshHeartRingBoxes, &ZKBoardModel::GetHeartRingBoxCount,
         &ZKBoardModel::GetHeartRingBox, 3},
        {T::G_Tambourine, &ZKBoardModel::RefreshTambourines, &ZKBoardModel::GetTambourineCount,
         &ZKBoardModel::GetTambourine, 3},
        {T::G_IceBrickBox2x2, &ZKBoardModel::RefreshIceBrickBoxes, &ZKBoardModel::GetIceBrickBoxCount,
         &ZKBoardModel::GetIceBrickBox, 2},
        {T::G_RabbitCandyBox, &ZKBoardModel::RefreshRabbitCandyBoxes, &ZKBoardModel::GetRabbitCandyBoxCount,
         &ZKBoardModel::GetRabbitCandyBox, 3},
        {T::G_Oven, &ZKBoardModel::RefreshOvens, &ZKBoardModel::GetOvenCount, &ZKBoardModel::GetOven, 3},
        {T::G_Dryer, &ZKBoardModel::RefreshDryers, &ZKBoardModel::GetDryerCount, &ZKBoardModel::GetDryer, 3},
        {T::G_Light3x3, &ZKBoardModel::RefreshLights, &ZKBoardModel::GetLightCount, &ZKBoardModel::GetLight, 2},
        {T::G_LockBox2x2, &ZKBoardModel::RefreshLockBoxes, &ZKBoardModel::GetLockBoxCount,
         &ZKBoardModel::GetLockBox, 2},
    };
    ZKBoardModel board;
    // One column per kind, taken from the table, so a new entry widens the board by itself.
    const int width = static_cast<int>(std::size(kinds));
    SetUpBoard(board, width, 8, 4);
    board.ClampBottom();
    // Per column, one kind: rows 0, 1 and 3 in play (row 1 a member of a
    // block headed elsewhere), row 6 below the shown page.
    for (int x = 0; x < width; ++x)
        for (int y : {0, 1, 3, 6})
        {
            ZKBlock* b = Gimmick(board, x, y, kinds[x].type);
            // An OwnerUid naming the block in row 0 makes this one a member. Row 0 is set up
            // first, as y runs upwards.
            if (y == 1)
                b->OwnerUid = board.GetBlock(x, 0)->Uid;
        }
    board.RebuildLists();
    for (const Kind& k : kinds)
    {
        SCOPED_TRACE(ZKToInt(k.type));
        // Copies the pointers out before the refresh below fills the same list again.
        std::vector<ZKBlock*> rebuilt;
        for (int i = 0; i < (board.*k.count)(); ++i)
            rebuilt.push_back((board.*k.get)(i));
        EXPECT_EQ(static_cast<int>(rebuilt.size()), k.listed);
        (board.*k.refresh)();
        std::vector<ZKBlock*> refreshed;
        for (int i = 0; i < (board.*k.count)(); ++i)
            refreshed.push_back((board.*k.get)(i));
        EXPECT_EQ(rebuilt, refreshed);
    }
}

TEST(ZKBoardLists, PhonesRingInOrderAndTiesGoByGridIndex)
{
    ZKBoardModel board;
    SetUpBoard(board, 5, 5);
    // The last argument is the ringing order: 3, 1, 2, 2 and 0. The covered phone has the lowest
    // and would ring first if its cover did not rule it out.
    ZKBlock* third = Gimmick(board, 0, 0, T::G_Phone, 1, 0, 3);
    ZKBlock* first = Gimmick(board, 4, 4, T::G_Phone, 1, 0, 1);
    ZKBlock* second = Gimmick(board, 2, 2, T::G_Phone, 1, 0, 2);
    ZKBlock* secondTie = Gimmick(board, 1, 2, T::G_Phone, 1, 0, 2);
    ZKBlock* covered = Gimmick(board, 3, 3, T::G_Phone, 1, 0, 0);
    covered->Cover = ZKBlockCover::Cement;
    // Each call goes on to the next higher order and starts over after the highest. Of the two
    // phones with order 2, the one at index 11, (1, 2), rings; the one at index 12 is listed but
    // passed over, as the next call goes on to 3.
    const std::vector<ZKBlock*> expected = {first, secondTie, third, first, secondTie};
    for (ZKBlock* e : expected)
        EXPECT_EQ(board.NextPhoneToRing(), e);
    ASSERT_EQ(board.GetPhoneCount(), 4) << "the covered phone is left out";
    EXPECT_EQ(board.GetPhone(1), secondTie);
    EXPECT_EQ(board.GetPhone(2), second);
    // Clear forgets which phone rang last but leaves the phones on the grid. Ringing starts again
    // at order 1; without it the next would be the phone with order 3.
    board.Clear();
    EXPECT_EQ(board.GetLastRungPhoneUid(), 0u);
    EXPECT_EQ(board.NextPhoneToRing(), first);
}

TEST(ZKBoardLists, MostCommonColourTiesToTheLowerAndFallsBackToHeart)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    // The new board has only Empty blocks, so there is no colour to count and the heart is
    // returned.
    EXPECT_EQ(board.GetMostCommonColor(nullptr, false), C::HpHeart);
    for (int x = 0; x < 3; ++x)
    {
        Put(board, x, 0, C::Green);
        Put(board, x, 1, C::Red);
    }
    // Black is not a candidate at all: with Red and Green both excluded below, the answer goes
    // back to Red instead of to these two blocks.
    Put(board, 0, 2, C::Black);
    Put(board, 1, 2, C::Black);
    EXPECT_EQ(board.GetMostCommonColor(nullptr, false), C::Red);

    // Red and Green are both mission colours: with every colour excluded the
    // count runs again without exclusions.
    ZKIngameInfoData info;
    ZKMissionTarget red;
    red.Init(10, C::Red, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None, false,
             false);
    info.AddMissionTarget(red);
    // Three Red against three Green gave Red, the lower value. With Red excluded as a mission
    // colour, Green is left.
    EXPECT_EQ(board.GetMostCommonColor(&info, true), C::Green);
    ZKMissionTarget green = red;
    green.Color = C::Green;
    info.AddMissionTarget(green);
    EXPECT_EQ(board.GetMostCommonColor(&info, true), C::Red);
}

TEST(ZKBoardLists, CollectorForColourSkipsFullAndCoveredDryers)
{
    ZKBoardModel board;
    SetUpBoard(board, 4, 1);
    // ValueBInitial 1 asks for Red; CarriedValue is the capacity.
    ZKBlock* full = Gimmick(board, 0, 0, T::G_Dryer, 1, 3, 1);
    full->SetProgress(3);
    ZKBlock* covered = Gimmick(board, 1, 0, T::G_Dryer, 1, 3, 1);
    covered->SetProgress(2);
    covered->Cover = ZKBlockCover::Cement;
    ZKBlock* far = Gimmick(board, 2, 0, T::G_Dryer, 1, 5, 1);
    far->SetProgress(0);
    ZKBlock* near = Gimmick(board, 3, 0, T::G_Dryer, 1, 4, 1);
    near->SetProgress(3);
    board.RebuildLists();
    EXPECT_EQ(board.FindCollectorForColor(C::Red), near);
    EXPECT_EQ(board.FindCollectorForColor(C::Green), nullptr);
}

TEST(ZKBoardLists, CollectInRectGoesColumnByColumn)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    for (ZKBlock* b : board.GetBlocks())
        Put(board, b->Position.x, b->Position.y, C::Sky);
    // Starts with a block outside the rectangle to show that the call replaces what the vector
    // held instead of adding to it.
    std::vector<ZKBlock*> out = {board.GetBlock(2, 2)};
    // The upper bounds are exclusive, so 0 to 2 takes columns and rows 0 and 1. Within a column y
    // runs first: (0, 1) comes before (1, 0).
    board.CollectBlocksInRect(0, 2, 0, 2, out);
    const std::vector<ZKBlock*> expected = {board.GetBlock(0, 0), board.GetBlock(0, 1), board.GetBlock(1, 0),
                                            board.GetBlock(1, 1)};
    EXPECT_EQ(out, expected);
}

TEST(ZKBoardLists, JamStageElementIsOpenUntilJamCoversEveryUsableCell)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 2);
    board.GetCell(1, 1)->Usable = ZKCellUsable::Unusable;
    // Leaves (0, 1) as the one usable cell without jam, so the jam goal is still open.
    for (auto p : {ZKGridPoint{0, 0}, ZKGridPoint{1, 0}})
        board.GetCell(p)->Floor = ZKCellFloor::Jam;
    const auto jam = [&]
    {
        return board.HasStageElement(C::None, T::None, ZKBlockOverlay::None, ZKBlockCover::None,
                                     ZKCellFloor::Jam);
    };
    EXPECT_TRUE(jam());
    board.GetCell(0, 1)->Floor = ZKCellFloor::Jam;
    EXPECT_FALSE(jam()) << "the unusable cell does not count";
    // No cell has a pipe floor, yet the answer is false: counting the cells still to be covered is
    // the rule for jam alone.
    EXPECT_FALSE(
        board.HasStageElement(C::None, T::None, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::Pipe));
}

TEST(ZKBoardLists, WalksAlongLinksStopOnCyclesAndGenerators)
{
    // Below the start the fall links run in a ring, 1 <-> 2, that never
    // comes back to the start cell.
    ZKBoardModel board;
    SetUpBoard(board, 1, 3);
    for (int y = 0; y < 3; ++y)
    {
        ZKBoardCell* c = board.GetCell(0, y);
        // Both links lead 0 to 1, 1 to 2 and 2 back to 1. A walk that stopped only on meeting its
        // start cell again would never end, so this tests the general limit.
        c->FallTo = {0, y == 2 ? 1 : y + 1};
        c->FallFrom = {0, y == 2 ? 1 : y + 1};
        c->Floor = ZKCellFloor::Pipe;
        Put(board, 0, y, C::Red);
    }
    EXPECT_FALSE(board.HasTypeDownstream(0, 0, T::Fish));
    EXPECT_FALSE(board.CanReachTypeUpstream(0, 0, T::Fish));
    // A pipe ring that never reaches b runs out of steps instead of looping.
    ZKBoardModel other;
    // The target cell belongs to another board, so the walk cannot arrive at it and must give up
    // by itself.
    SetUpBoard(other, 1, 1);
    EXPECT_FALSE(board.IsPipeLinked(board.GetCell(0, 0), other.GetCell(0, 0)));
    EXPECT_TRUE(board.IsPipeLinked(board.GetCell(0, 0), board.GetCell(0, 2)));

    // Upstream stops at a generator before reaching the fish above it.
    ZKBoardModel column;
    SetUpBoard(column, 1, 3);
    for (int y = 0; y < 3; ++y)
    {
        ZKBoardCell* c = column.GetCell(0, y);
        c->FallTo = y < 2 ? ZKGridPoint{0, y + 1} : ZKGridPoint::None();
        c->FallFrom = y > 0 ? ZKGridPoint{0, y - 1} : ZKGridPoint::None();
        Put(column, 0, y, C::Red);
    }
    Put(column, 0, 0, C::Red, T::Fish);
    // From (0, 2) the walk goes up through (0, 1) to the fish at (0, 0). The generator set at (0,
    // 1) below cuts that same path.
    EXPECT_TRUE(column.CanReachTypeUpstream(0, 2, T::Fish));
    EXPECT_TRUE(column.HasTypeDownstream(0, 0, T::Normal));
    column.SetGenerator(0, 1, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None);
    EXPECT_FALSE(column.CanReachTypeUpstream(0, 2, T::Fish));
}

// One walk up the fall links answers for every type at once: on seeded
// boards with typed, immovable and web-sealed blocks, walls, generators and
// unusable blocks, a cell's upstream types are the types each single-type
// walk reaches, for every type; the walk goes on past a typed block.
TEST(ZKBoardLists, UpstreamTypesAreTheTypesEachWalkReaches)
{
    const T types[] = {T::Normal, T::Fish, T::G_Cannon, T::G_Duck1x1, T::G_WingBomb, T::G_Brick, T::G_Tambourine};
    ZKRandom rng;
    // Count how often a walk finds something, so that the test cannot pass merely because both
    // methods answer no everywhere.
    int reached = 0, several = 0;
    for (int seed = 1; seed <= 40; ++seed)
    {
        rng.SetSeed(seed);
        ZKBoardModel board;
        SetUpBoard(board, 4, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x)
            {
                ZKBoardCell* c = board.GetCell(x, y);
                c->FallFrom = y > 0 ? ZKGridPoint{x, y - 1} : ZKGridPoint::None();
                c->FallTo = y < 5 ? ZKGridPoint{x, y + 1} : ZKGridPoint::None();
                // The bound 7 is the number of entries in types; a type added there needs it
                // raised as well.
                ZKBlock* b = Put(board, x, y, C::Red, types[rng.Range(0, 7)], 1);
                // Draws 0 to 3 each place one kind of obstacle; the other draws leave the cell as
                // it is.
                switch (rng.Range(0, 10))
                {
                case 0:
                    b->Overlay = ZKBlockOverlay::SpiderWeb;
                    break;
                case 1:
                    c->Walls = ZKCellWall::TopBottom;
                    break;
                case 2:
                    board.SetGenerator(x, y, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None);
                    break;
                case 3:
                    b->Color = C::Unusable;
                    break;
                default:
                    break;
                }
            }
        // The board's own types hold every type a walk finds: the bot skips
        // the walks where none it asks about is on the board.
        const ZKUpstreamTypes onBoard = ZKUpstreamTypes::OnBoard(board);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x)
            {
                const ZKUpstreamTypes upstream = ZKUpstreamTypes::Of(board, x, y);
                // Goes through every type value up to and including G_End, so types not on the
                // board are compared too and must be absent from both answers.
                for (int t = 0; t <= ZKToInt(T::G_End); ++t)
                {
                    const bool single = board.CanReachTypeUpstream(x, y, static_cast<T>(t));
                    EXPECT_EQ(upstream.Contains(static_cast<T>(t)), single)
                        << "seed " << seed << " at " << x << "," << y << " type " << t;
                    // Holds in one direction only: a reachable type must be on the board, but a
                    // type on the board may lie behind an obstacle or below the cell.
                    EXPECT_TRUE(!single || onBoard.Contains(static_cast<T>(t)))
                        << "seed " << seed << " at " << x << "," << y << " type " << t;
                    reached += single ? 1 : 0;
                }
                // Skips Normal, the first entry, and counts cells with at least two other types
                // upstream. These show that the walk does not stop at the first typed block.
                several += std::count_if(std::begin(types) + 1, std::end(types),
                                         [&](T t) { return upstream.Contains(t); }) > 1
                               ? 1
                               : 0;
            }
    }
    // The lower limits belong to these 40 seeds, with 40 * 24 = 960 cells in all. Changing the
    // types or the obstacle draws may move the counts.
    EXPECT_GT(reached, 200);
    EXPECT_GT(several, 50);
}

TEST(ZKBoardLists, SpawnCellShuffleDrawsTwoHundredTimes)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 1);
    // Column 5 is outside the 3 x 1 board, so the call is ignored and no spawn cell appears.
    board.SetSpawnColor(5, 0, ZKSpawnColor::Red);
    EXPECT_EQ(board.GetSpawnCellCount(), 0);
    ZKRandom rng;
    rng.SetSeed(7);
    board.ShuffleSpawnCells(rng);
    EXPECT_EQ(rng.GetDrawCount(), 0u) << "no spawn cell, no draw";
    for (int x = 0; x < 3; ++x)
        board.SetSpawnColor(x, 0, ZKSpawnColor::Global);
    // The number of draws is fixed at 200 even for 3 cells. Any other number would shift all later
    // draws from the same generator.
    board.ShuffleSpawnCells(rng);
    EXPECT_EQ(rng.GetDrawCount(), 200u);
    std::vector<int> xs;
    for (int i = 0; i < 3; ++i)
        xs.push_back(board.GetSpawnCell(i)->Position.x);
    // The order after the shuffle depends on the draws, so the test sorts and checks just that no
    // cell was lost or doubled.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{0, 1, 2}));

    // Neither call may count: None is no plate, and (9, 9) is off the grid.
    board.SetColorPlate(1, 0, ZKPlateColor::None);
    board.SetColorPlate(9, 9, ZKPlateColor::Red);
    EXPECT_FALSE(board.HasColorPlates());
    board.SetColorPlate(1, 0, ZKPlateColor::Sky);
    EXPECT_EQ(board.GetColorPlateCell(0), board.GetCell(1, 0));
}
