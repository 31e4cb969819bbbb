/*
 * Checks what a gimmick sets off once its HP is gone, and how spent gimmicks then leave the board.
 * Each test builds a small board from letters, overwrites single cells with gimmicks and runs one
 * step of play.Process. The outcome is read from three places: the blocks on the board, the turn
 * counters and missions in play.Info, and the render records waiting in play.Sink. Where a test
 * calls one of the board's Refresh methods, it does so after placing the gimmicks and before the
 * step that depends on them. Table tests build a new play for each case, so queued records never
 * add up across cases.
 */
#include "ZKProcessTestSupport.h"

#include "ZKBoardCell.h"
#include "ZKGimmickReactionList.h"

#include <map>

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;

// Four columns by three rows, the first string being y = 0. Each row is the one above shifted by a
// letter, so no two cells side by side or one above the other share a colour and the board starts
// without a match.
const std::vector<std::string> Plain = {"RGPY", "GPYR", "PYRG"};

// Overwrites the block already in the cell and returns the board's own pointer, so a test can keep
// reading or changing it. What carried means depends on the type: the clock case below passes the
// 3 turns it gives back, another call passes a colour.
ZKBlock* Place(ZKProcessPlay& play, int x, int y, T type, int hp, int carried = 0)
{
    ZKBlock* b = play.Board.GetBlock(x, y);
    b->Setup(ZKBlockColor::Gimmick, type, O::None, C::None, hp, 0, 0, carried, 0, 0);
    return b;
}
} // namespace

TEST(ZKGimmickReaction, EveryListedReactionIsDispatchedAndOthersDoNothing)
{
    // Shots, keys and lock keys leave the removal to the caller.
    const std::map<T, bool> expected = {
        {T::G_Firecracker, false},    {T::G_Clock, true}, {T::G_Oven, true},
        {T::G_RainbowBomb, true},     {T::G_Key, false},  {T::G_LockKey, false},
        {T::G_RainbowBombMatch, true}};
    // The row macro turns the reaction list itself into this array, so a type added to that list
    // is tested at once. Without an entry in expected it stops the test at the count check below.
    const T listed[] = {
#define ZK_REACTION_ROW(type, name) T::type,
        ZK_GIMMICK_REACTIONS(ZK_REACTION_ROW)
#undef ZK_REACTION_ROW
    };
    for (const T type : listed)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        // Something for a key and a lock key to go to.
        if (type == T::G_Key)
        {
            Place(play, 0, 2, T::G_Car, 1);
            ASSERT_TRUE(play.Board.AddCarRoad({{0, 2}, {1, 2}, {2, 2}}));
            for (int x = 0; x < 3; ++x)
                play.Board.GetCell(x, 2)->IsOnCarPath = true;
        }
        if (type == T::G_LockKey)
        {
            Place(play, 3, 2, T::G_LockBox2x2, 1, 2);
            play.Board.RefreshLockBoxes();
        }
        // HP 0 stands for a gimmick that has just been emptied, since the reaction is called
        // directly here and no hit comes before it.
        ZKBlock* b = Place(play, 1, 1, type, 0, ZKToInt(ZKBlockColor::Red));
        ZKBlockHitProcessor::RecordList fired;
        ASSERT_TRUE(expected.count(type)) << ZKToInt(type);
        EXPECT_EQ(play.Process.ReactToEmptiedGimmick(b, 0.0f, false, fired), expected.at(type))
            << ZKToInt(type);
        // Some reactions queue a render record and others a flight, so the two counts are added. A
        // listed type that is not dispatched leaves both at 0 and fails here.
        EXPECT_GT(play.Sink.GetQueue().size() + play.Process.GetQueuedFlightCount(), 0u) << ZKToInt(type);
    }
    // A brick is not on the list. The false result alone would prove little, as a firecracker
    // answers false too; the empty render queue is what shows that nothing was set off.
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlockHitProcessor::RecordList fired;
    EXPECT_FALSE(play.Process.ReactToEmptiedGimmick(Place(play, 1, 1, T::G_Brick, 0), 0.0f, false, fired));
    EXPECT_TRUE(play.Sink.GetQueue().empty());
}

TEST(ZKGimmickReaction, AHitThatEmptiesAGimmickSetsItsReactionOff)
{
    struct Case
    {
        const char* name;
        T type;
        int hp;
        bool noReaction;
        size_t flights;
        int turnsAdded;
        size_t clockRecords;
    };
    // A hit takes one HP: from 1 it empties the gimmick and the reaction follows, from 2 it leaves
    // 1 and nothing is thrown. The noReaction rows empty the gimmick as well but must stay without
    // effect.
    const Case cases[] = {
        {"firecracker throws four shots", T::G_Firecracker, 1, false, 4, 0, 0},
        {"firecracker with HP left", T::G_Firecracker, 2, false, 0, 0, 0},
        {"firecracker hit without reaction", T::G_Firecracker, 1, true, 0, 0, 0},
        {"clock gives its turns back", T::G_Clock, 1, false, 0, 3, 1},
        {"clock hit without reaction", T::G_Clock, 1, true, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        play.Info.RemainMoveTurn = 5;
        // The carried 3 matters for the clock alone: 5 remaining turns become 8 and AddedMoveTurn
        // becomes 3.
        ZKBlock* b = Place(play, 1, 1, c.type, c.hp, 3);
        // The result is true in all five cases, also where no reaction follows, so it tells that
        // the hit counted and not that something was set off.
        EXPECT_TRUE(play.Process.HitGimmick(1, 0, b, 0.25f, c.noReaction, false, ZKBlockColor::None))
            << c.name;
        EXPECT_EQ(play.Process.GetQueuedFlightCount(), c.flights) << c.name;
        EXPECT_EQ(play.Info.RemainMoveTurn, 5 + c.turnsAdded) << c.name;
        EXPECT_EQ(play.Info.AddedMoveTurn, c.turnsAdded) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickClock), c.clockRecords) << c.name;
    }
}

TEST(ZKGimmickReaction, AnEmptiedOvenReportsToItsMission)
{
    for (const bool withMission : {false, true})
    {
        ZKProcessPlay play;
        play.Build(Plain);
        if (withMission)
        {
            ZKMissionTarget target;
            target.Init(2, ZKBlockColor::Gimmick, T::G_Oven, O::None, C::None, ZKCellFloor::None, false,
                        false);
            play.Info.AddMissionTarget(target);
        }
        ZKBlock* oven = Place(play, 2, 1, T::G_Oven, 1);
        play.Process.HitGimmick(1, 0, oven, 0.0f, false, false, ZKBlockColor::None);
        // This one is an ASSERT because the next line dereferences the record it looks up, which
        // would be null if none were queued.
        ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickMissionOven), 1u);
        // Index is the position of the oven's mission among the targets: 0 for the single target
        // added above, -1 when no mission asks for ovens. The record is queued in both cases.
        EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickMissionOven>()->Index, withMission ? 0 : -1);
        EXPECT_EQ(play.Board.GetBlock(2, 1)->Type, T::G_Oven) << "it stays until every oven is empty";
    }
}

TEST(ZKGimmickReaction, OvensGoOnlyAllTogether)
{
    struct Case
    {
        const char* name;
        int secondHp;
        size_t gone;
    };
    // The first oven is at HP 0 in both cases. With the second at 1 the call returns false and
    // both stay; with the second at 0 both go in the same call, one record each.
    const Case cases[] = {{"one still full", 1, 0}, {"both empty", 0, 2}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        Place(play, 0, 0, T::G_Oven, 0);
        Place(play, 3, 2, T::G_Oven, c.secondHp);
        // The board keeps its own account of ovens, which HasOvens reads below, so it is refreshed
        // after both have been placed.
        play.Board.RefreshOvens();
        EXPECT_EQ(play.Process.DestroyOvensWhenAllEmpty(), c.gone > 0) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickDestroyOven), c.gone) << c.name;
        EXPECT_EQ(play.Board.GetBlock(0, 0)->Type == T::G_Oven, c.gone == 0) << c.name;
        EXPECT_EQ(play.Board.HasOvens(), c.gone == 0) << c.name;
    }
}

TEST(ZKGimmickReaction, DucksAtTheEndOfTheirFallAreCollected)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* landed = Place(play, 2, 2, T::G_Duck1x1, 1);
    ZKBlock* falling = Place(play, 1, 0, T::G_Duck1x1, 1);
    // The landed duck is in the bottom row. The other one's cell still points on to (1, 1), where
    // a plain block stands, so its fall has not ended and it must not be collected.
    play.Board.GetCell(1, 0)->FallTo = {1, 1};
    ASSERT_TRUE(play.Process.CollectFallenDucks());
    EXPECT_NE(landed->Type, T::G_Duck1x1);
    EXPECT_EQ(falling->Type, T::G_Duck1x1) << "a block below holds it";
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::BlockDestroyList), 1u);
    // The collected duck is gone and the held one still cannot leave, so a second call finds
    // nothing. A caller may therefore repeat the step until it returns false.
    EXPECT_FALSE(play.Process.CollectFallenDucks());
}

// Each listed line decreaser takes one row off the bottom of the swappable
// area, and a spent one gives its row back.
TEST(ZKGimmickReaction, SpentLineDecreasersLeaveAndTheRecordSaysWhetherAllWent)
{
    struct Case
    {
        const char* name;
        int secondHp;
        size_t removed;
        bool allGone;
        int rowsLeft;
    };
    // Both start listed, which blocks 2 rows. With one spent, 1 row stays blocked and the play
    // bottom is bottom - 1; with both spent it is back at bottom, and the record's Flag turns
    // true.
    const Case cases[] = {{"one spent", 2, 1, false, 1}, {"both spent", 0, 2, true, 0}};
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        const int bottom = play.Board.GetBottom();
        ASSERT_EQ(play.Board.GetPlayBottom(), bottom) << c.name;
        // Listed while they have HP; then the turn's hits spend them.
        ZKBlock* first = Place(play, 0, 2, T::G_LineDecreaser, 1);
        ZKBlock* second = Place(play, 3, 2, T::G_LineDecreaser, 1);
        play.Board.RefreshLineDecreasers();
        ASSERT_EQ(play.Board.GetLineDecreaserCount(), 2) << c.name;
        EXPECT_EQ(play.Board.GetBlockedRows(), 2) << c.name;
        EXPECT_EQ(play.Board.GetPlayBottom(), bottom - 2) << c.name;
        // Refreshing again must not list the same two blocks a second time, or the blocked rows
        // would grow from 2 to 4.
        play.Board.RefreshLineDecreasers();
        EXPECT_EQ(play.Board.GetBlockedRows(), 2) << c.name << ": listed once";
        first->SetRawHp(0);
        second->SetRawHp(c.secondHp);
        EXPECT_TRUE(play.Process.RemoveSpentLineDecreasers()) << c.name;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickDelLineDecreaser>();
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->Records.size(), c.removed) << c.name;
        EXPECT_EQ(r->Flag, c.allGone) << c.name;
        EXPECT_EQ(play.Board.GetBlock(0, 2)->Type, T::Normal) << c.name;
        EXPECT_EQ(play.Board.GetBlockedRows(), c.rowsLeft) << c.name;
        EXPECT_EQ(play.Board.GetPlayBottom(), bottom - c.rowsLeft) << c.name;
        // In the first case the second decreaser is still on the board with 2 HP, so a remaining
        // decreaser alone must not make the step report a removal.
        EXPECT_FALSE(play.Process.RemoveSpentLineDecreasers()) << c.name << ": nothing left to remove";
    }
}

TEST(ZKGimmickReaction, LightsChangeColourOncePerTurn)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* light = Place(play, 1, 1, T::G_Light3x3, 3);
    light->Progress = 1;
    play.Board.RefreshLights();
    ASSERT_TRUE(play.Board.HasLights());
    // The light starts at 1 and runs through 2, 5, 4 and back to 1. The fifth turn gives 2 again,
    // which shows that the cycle closes.
    const int cycle[] = {2, 5, 4, 1, 2};
    for (int turn = 1; turn <= 5; ++turn)
    {
        play.Info.Turn = turn;
        EXPECT_TRUE(play.Process.ChangeLightsPerTurn());
        // The step may run several times within a turn, so a light changes again only after
        // Info.Turn has moved on. The ten calls of this loop therefore leave five records.
        EXPECT_FALSE(play.Process.ChangeLightsPerTurn()) << "a second step of the same turn";
        EXPECT_EQ(light->Progress, cycle[turn - 1]);
    }
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickChangeTypeLight3x3), 5u);
}
