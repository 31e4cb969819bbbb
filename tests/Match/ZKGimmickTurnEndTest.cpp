/*
 * Checks the steps of ZKBlockProcess that run at a turn's end: blackouts, colour plates,
 * butterflies, cuckoos, phones, cell paths and balloons. Each test builds a small board, prepares
 * blocks or cells by hand and calls the step directly, often more than once to show what carries
 * over to the next turn. Such memory sits in the blocks' Progress, in Info.Turn and in flags on
 * the board. Results are read from the blocks and from the records in play.Sink, which stay queued
 * over repeated calls. The balloon tests use a second set of helpers, because they need a board
 * with a balloon limit.
 */
#include "ZKProcessTestSupport.h"

#include "ZKCellPathItem.h"

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;

const std::vector<std::string> Plain = {"RGPY", "GPYR", "PYRG"};

// What progress means depends on the type: which way a butterfly is turned, the turn a cuckoo was
// last hit, or whether a phone is ringing. It is written after Setup, on the block that already
// stands in the cell.
ZKBlock* Place(ZKProcessPlay& play, int x, int y, T type, int hp, int progress = 0, O overlay = O::None)
{
    ZKBlock* b = play.Board.GetBlock(x, y);
    b->Setup(ZKBlockColor::Gimmick, type, overlay, C::None, hp, overlay == O::None ? 0 : 1, 0, 0, 0, 0);
    b->Progress = progress;
    return b;
}
} // namespace

TEST(ZKGimmickTurnEnd, BlackoutsSwitchEveryTurnEndEvenWhenNoBlockChanges)
{
    ZKProcessPlay play;
    play.Build(Plain);
    auto area = std::make_unique<ZKBlackoutArea>();
    area->Set(4, true, 0, 0, 2, 2);
    ASSERT_TRUE(play.Board.AddBlackout(std::move(area)));
    const auto before = play.Snapshot();
    // The area starts switched on, so the first call turns it off. Three calls show that it goes
    // both ways.
    for (const bool on : {false, true, false})
    {
        play.Process.FlipBlackouts();
        EXPECT_EQ(play.Board.GetBlackout(0)->IsOn, on);
        // Earlier records stay in the queue, so count - 1 picks the one that the latest call
        // added.
        const auto* r = play.Sink.FindQueued<ZKRenderData_FlipBlackOut>(
            play.Sink.CountQueued(ZKRenderKind::FlipBlackOut) - 1);
        EXPECT_EQ(r->Uid, 4u);
        EXPECT_EQ(r->Flag, on);
    }
    // The blocks are the same as before the three calls, so a blackout has to report its switch by
    // the record and not by a changed block.
    EXPECT_EQ(play.Snapshot(), before);
}

TEST(ZKGimmickTurnEnd, ColourPlatesRecolourOnlyUncoveredMatchColours)
{
    struct Case
    {
        const char* name;
        T type;
        O overlay;
        bool recoloured;
    };
    const Case cases[] = {
        {"plain block", T::Normal, O::None, true},
        {"block under jelly", T::Normal, O::Jelly, false},
        {"gimmick", T::G_Brick, O::None, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        ZKBlock* b = play.Board.GetBlock(1, 1);
        b->Setup(c.type == T::Normal ? ZKBlockColor::Purple : ZKBlockColor::Gimmick, c.type, c.overlay,
                 C::None, c.type == T::Normal ? 0 : 1, c.overlay == O::None ? 0 : 1, 0, 0, 0, 0);
        // The rows start from different colours, purple or Gimmick, so the colour to be kept is
        // remembered before the plate goes in.
        const ZKBlockColor was = b->Color;
        play.Board.SetColorPlate(1, 1, ZKPlateColor::Sky);
        EXPECT_EQ(play.Process.ApplyColorPlates(), c.recoloured) << c.name;
        EXPECT_EQ(b->Color, c.recoloured ? ZKBlockColor::Sky : was) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::ProcessColorPlate), c.recoloured ? 1u : 0u) << c.name;
    }
    // On a board without plates the step reports that nothing changed.
    ZKProcessPlay none;
    none.Build(Plain);
    EXPECT_FALSE(none.Process.ApplyColorPlates());
}

TEST(ZKGimmickTurnEnd, ButterfliesTurnOverEveryTurnEndHitOrNot)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* free = Place(play, 0, 0, T::G_Butterfly, 1, 0);
    ZKBlock* hit = Place(play, 2, 1, T::G_Butterfly, 1, 1);
    // A butterfly marked as matched must turn over like the free one, here from 1 to 0.
    hit->IsMatched = true;
    ZKBlock* covered = Place(play, 3, 2, T::G_Butterfly, 1, 0, O::Jelly);
    play.Process.FlipButterflies();
    EXPECT_EQ(free->Progress, 1);
    EXPECT_EQ(hit->Progress, 0);
    EXPECT_EQ(covered->Progress, 0) << "a covered butterfly stays";
    play.Process.FlipButterflies();
    EXPECT_EQ(free->Progress, 0);
    // Two butterflies turn over in each of the two calls, which makes four records. The covered
    // one adds none.
    EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickFlipButterFly), 4u);
}

TEST(ZKGimmickTurnEnd, ACuckooLeftAloneRecoversAndOneHitThisTurnDoesNot)
{
    struct Case
    {
        const char* name;
        int hp;
        int lastHitTurn;
        int hpAfter;
    };
    // The current turn is 5. A last hit in turn 2 lets the cuckoo go from 1 back to 2, while a hit
    // in turn 5 keeps it at 1. At 2 it is full, so nothing changes and no record is queued.
    const Case cases[] = {
        {"hit earlier, left alone", 1, 2, 2},
        {"hit this turn", 1, 5, 1},
        {"not hit", 2, 0, 2},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(Plain);
        play.Info.Turn = 5;
        ZKBlock* cuckoo = Place(play, 1, 1, T::G_Cuckoo, c.hp, c.lastHitTurn);
        play.Process.FlipCuckoos();
        EXPECT_EQ(cuckoo->Hp, c.hpAfter) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickFlipCuckoo), c.hp != c.hpAfter ? 1u : 0u)
            << c.name;
    }
}

TEST(ZKGimmickTurnEnd, TheHitRuleStoresTheTurnSoTheCuckooKeepsItsHp)
{
    ZKProcessPlay play;
    play.Build(Plain);
    play.Info.Turn = 3;
    ZKBlock* cuckoo = Place(play, 1, 1, T::G_Cuckoo, 2);
    ASSERT_TRUE(play.Process.HitGimmick(1, 0, cuckoo, 0.0f, false, false, ZKBlockColor::None));
    // The step marks are reset before the flip, as between steps of a real turn. What still
    // protects the cuckoo is the turn number 3 that the hit stored in it.
    play.Process.ResetStepMarks();
    play.Process.FlipCuckoos();
    EXPECT_EQ(cuckoo->Hp, 1);
    // One turn later the stored 3 no longer matches the current turn, so the same call gives the
    // HP back, from 1 to 2.
    play.Info.Turn = 4;
    play.Process.FlipCuckoos();
    EXPECT_EQ(cuckoo->Hp, 2);
}

TEST(ZKGimmickTurnEnd, ThePhoneRingMovesOncePerTurn)
{
    ZKProcessPlay play;
    play.Build(Plain);
    ZKBlock* first = Place(play, 0, 0, T::G_Phone, 1);
    // ValueBInitial sets the place in the ring's order. No phone rings at first, so the first call
    // starts with the phone numbered 1, and a later one passes the ring to number 2.
    first->ValueBInitial = 1;
    ZKBlock* second = Place(play, 3, 2, T::G_Phone, 1);
    second->ValueBInitial = 2;
    play.Process.FlipTurnEndGimmicks();
    EXPECT_EQ(first->Progress, 1);
    EXPECT_EQ(second->Progress, 0);

    // The ringing phone went during the turn and the ring already moved.
    play.Board.PhoneRingMoved = true;
    // The flag uses up exactly one move: this call clears it and leaves the ring alone, and the
    // next call moves the ring again.
    play.Process.FlipTurnEndGimmicks();
    EXPECT_FALSE(play.Board.PhoneRingMoved);
    EXPECT_EQ(first->Progress, 1) << "no second move this turn";
    play.Process.FlipTurnEndGimmicks();
    EXPECT_EQ(first->Progress, 0);
    EXPECT_EQ(second->Progress, 1) << "the next turn end moves it as usual";
}

TEST(ZKGimmickTurnEnd, ACellPathShiftsItsBlocksAndShowsTheirSteps)
{
    ZKProcessPlay play;
    play.Build(Plain);
    EXPECT_FALSE(play.Process.ShiftCellPathBlocks()) << "no path";
    std::vector<ZKCellPathItem> items(3);
    for (int x = 0; x < 3; ++x)
        items[static_cast<size_t>(x)].Set(ZKMovingWalkType::None, x, 0);
    ASSERT_TRUE(play.Board.AddCellPath(items));
    // The Uid is kept because it names the block itself; another block in the cell could have the
    // same colour.
    const uint32_t atStart = play.Board.GetBlock(0, 0)->Uid;
    ASSERT_TRUE(play.Process.ShiftCellPathBlocks());
    EXPECT_NE(play.Board.GetBlock(0, 0)->Uid, atStart);
    ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::MovingWalkDirect), 1u);
    EXPECT_FALSE(play.Sink.FindQueued<ZKRenderData_MovingWalkDirect>()->Records.empty());
}

namespace
{
// A board with a balloon limit: the stand-in wiring knows none, so the
// board is set up again on the same objects.
void WithBalloonLimit(ZKProcessPlay& play, const std::vector<std::string>& rows, int limit)
{
    // Build comes first for the wiring of the play. The second Setup brings in the limit, after
    // which the cells are made usable and the letters laid out again.
    play.Build(rows);
    ZKBoardSettings s = play.Board.GetSettings();
    s.BalloonLimit = limit;
    ASSERT_TRUE(play.Board.Setup(s).ok());
    for (ZKBoardCell* c : play.Board.GetCells())
        c->Usable = ZKCellUsable::Usable;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
        {
            const ZKBlockColor c = ZKProcessPlay::ColorOf(rows[y][x]);
            ZKBlock* b = play.Board.GetBlock(static_cast<int>(x), static_cast<int>(y));
            // B is checked before the colours, as it stands for a balloon here. A letter without a
            // colour leaves its cell as Setup made it.
            if (rows[y][x] == 'B')
                b->Setup(ZKBlockColor::Gimmick, T::G_Balloon, O::None, C::None, 1, 0, 0, 0, 0, 0);
            else if (c != ZKBlockColor::Empty)
                b->Setup(c, T::Normal, O::None, C::None, 0, 0, 0, 0, 0, 0);
        }
}

// The count is what the mission still asks for. A test that skips this call has no balloon mission
// at all.
void NeedBalloons(ZKProcessPlay& play, int count)
{
    ZKMissionTarget target;
    target.Init(count, ZKBlockColor::Gimmick, T::G_Balloon, O::None, C::None, ZKCellFloor::None, false,
                false);
    play.Info.AddMissionTarget(target);
}

int CountBalloons(const ZKBoardModel& board)
{
    int n = 0;
    for (const ZKBlock* b : board.GetBlocks())
        n += b->Type == T::G_Balloon ? 1 : 0;
    return n;
}

// A spawn colour that names a match colour.
constexpr auto RedSpawn = static_cast<ZKSpawnColor>(2);
} // namespace

TEST(ZKGimmickTurnEnd, ABalloonWithNothingAboveFliesOffWhileTheMissionNeedsBalloons)
{
    struct Case
    {
        const char* name;
        int limit;
        int missionCount;
        bool released;
    };
    // All three rows use the same board. The second takes away the limit and the third the
    // mission, and either is enough to keep the balloon at (0, 0) in place.
    const Case cases[] = {
        {"mission open", 3, 5, true},
        {"no balloon limit", 0, 5, false},
        {"no balloon mission", 3, 0, false},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        WithBalloonLimit(play, {"BRG", "GBR", "RGP"}, c.limit);
        play.Board.SetSpawnColor(0, 2, RedSpawn);
        if (c.missionCount > 0)
            NeedBalloons(play, c.missionCount);
        EXPECT_EQ(play.Process.ReleaseTopBalloons(), c.released) << c.name;
        EXPECT_EQ(play.Board.GetBlock(0, 0)->Type == T::G_Balloon, !c.released) << c.name;
        EXPECT_EQ(play.Board.GetBlock(1, 1)->Type, T::G_Balloon) << c.name << ": a block above holds it";
        if (c.released)
        {
            // A released balloon leaves through the ordinary destroy list, as its single entry,
            // and is marked there as removed.
            const auto* r = play.Sink.FindQueued<ZKRenderData_BlockDestroyList>();
            ASSERT_NE(r, nullptr);
            ASSERT_EQ(r->Records.size(), 1u);
            EXPECT_TRUE(r->Records[0]->IsRemoved);
        }
    }
}

TEST(ZKGimmickTurnEnd, TheBlockAboveIsFoundPastPipesAndThroughPortals)
{
    ZKProcessPlay play;
    play.Build({"RGP", "GPR", "PRG"});
    EXPECT_EQ(play.Process.FindBlockAbove({1, 0}), nullptr) << "nothing above the top row";
    EXPECT_EQ(play.Process.FindBlockAbove({1, 2}), play.Board.GetBlock(1, 1));
    // With a pipe on (1, 1) the search goes on upwards and ends at (1, 0), although a block still
    // stands in the pipe's cell.
    play.Board.GetCell(1, 1)->Floor = ZKCellFloor::Pipe;
    EXPECT_EQ(play.Process.FindBlockAbove({1, 2}), play.Board.GetBlock(1, 0)) << "a pipe does not hold it";
    // The cell at (2, 2) is made a portal's exit with its entrance at (0, 0). What lies above it
    // is then the entrance's block and not its neighbour at (2, 1).
    ZKBoardCell* dest = play.Board.GetCell(2, 2);
    dest->CurrentPortalRole = ZKPortalRole::Dest;
    dest->PortalLink = {0, 0};
    EXPECT_EQ(play.Process.FindBlockAbove({2, 2}), play.Board.GetBlock(0, 0)) << "the portal's other end";
}

TEST(ZKGimmickTurnEnd, BalloonsSpawnUpToTheLimitAndTheNeedAndRiseOneCell)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, int>> spawns;
        int need;
        int balloonsAfter;
    };
    // The number to spawn is the smaller of limit and need, less the balloons on the board. In the
    // first row that is min(3, 5) - 2 = 1, so one of the two spawn cells stays without a balloon.
    const Case cases[] = {
        // Limit 3, two on the board, five needed: exactly one more.
        {"one short of the limit", {"RGPY", "BBGR", "GPYR", "PYRG"}, {{2, 3}, {3, 3}}, 5, 3},
        // The mission needs only one more than the board holds.
        {"the need caps it", {"RGPY", "GPYR", "GPYR", "PYRG"}, {{2, 3}, {3, 3}}, 1, 1},
        // A balloon higher up in the column keeps its spawn cell empty.
        {"column already holds one", {"RGPY", "BPGR", "GPYR", "PYRG"}, {{0, 3}}, 5, 1},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        WithBalloonLimit(play, c.rows, 3);
        for (const auto& [x, y] : c.spawns)
            play.Board.SetSpawnColor(x, y, RedSpawn);
        NeedBalloons(play, c.need);
        // The result is true in the third case as well, where nothing spawns, because the balloon
        // that is already there still rises.
        EXPECT_TRUE(play.Process.RiseAndSpawnBalloons()) << c.name;
        EXPECT_EQ(CountBalloons(play.Board), c.balloonsAfter) << c.name;
        // One record covers the whole step, however many balloons rise or spawn in it.
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveBalloonDirect), 1u) << c.name;
    }
}

TEST(ZKGimmickTurnEnd, ABalloonRisesPastThePlainBlockAboveButNotThroughAWall)
{
    for (const bool wall : {false, true})
    {
        ZKProcessPlay play;
        // The balloon starts at (1, 2), below the purple block at (1, 1). Rising means that the
        // two change places, so the purple block ends up at (1, 2).
        WithBalloonLimit(play, {"RGP", "GPY", "PBR"}, 3);
        play.Board.SetSpawnColor(0, 2, RedSpawn);
        NeedBalloons(play, 1); // the one on the board is enough: no spawn
        // The wall belongs to the upper cell and closes its top and bottom, which cuts it off from
        // the balloon below. The balloon then stays where it is.
        if (wall)
            play.Board.SetWall(1, 1, ZKCellWall::TopBottom);
        play.Process.RiseAndSpawnBalloons();
        EXPECT_EQ(play.Board.GetBlock(1, 1)->Type == T::G_Balloon, !wall) << wall;
        EXPECT_EQ(play.Board.GetBlock(1, 2)->Type == T::G_Balloon, wall) << wall;
        if (!wall)
        {
            EXPECT_EQ(play.Board.GetBlock(1, 2)->Color, ZKBlockColor::Purple) << "the block above came down";
        }
    }
}
