// Cell layers against the recording ports: broken ice, oil, carpet and
// grass with their mission flights, jam, oil carried over, walls, and the
// carpet and grass bundles.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using K = ZKRenderKind;
using F = ZKCellFloor;

// Plays the breaking and making of cell layers and compares the effect, cell, board and HUD calls
// with an expected log. PutView gives a cell a view to change, QueueBreak queues a break with or
// without a mission, and FramesToLand measures the flight to the mission icon. Two counters are
// watched: TargetMoveBusy for flights to an icon, CellChangeBusy for carpet and grass still being
// laid. Cell views are kept by cell, so tests that run several cases over the same cell clear or
// overwrite them before each one.
class RenderKindsCellLayer : public KindScript
{
protected:
    void SetUp() override { StartKinds(8, 3); }
    // A cell that was never put has no view at all, which is a case of its own: the kinds then
    // skip the lines that change the cell.
    void PutView(ZKGridPoint c, F floor, int hp)
    {
        ZKRenderCellView v;
        v.Floor = floor;
        v.Hp = hp;
        KindFx.CellViews[{c.x, c.y}] = v;
    }
    void QueueBreak(K kind, F floor, int mission)
    {
        // The cast is unchecked, so only kinds whose data carries a snapshot record may be passed
        // in.
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(kind));
        r->Record = Snap(2, 1);
        r->Record->Floor = floor;
        // -1 means that the layer counts for no mission, so no flight starts.
        r->Index = mission;
        Enqueue(r);
    }
    // Frames until the fly-to-mission counter is back at 0.
    int FramesToLand()
    {
        int n = 0;
        // The cap turns a counter that never drops into a wrong frame count instead of an endless
        // loop.
        while (Info.TargetMoveBusy > 0 && n < 300)
        {
            Tick();
            ++n;
        }
        return n;
    }
};

// A break takes one HP from the view; at 0 HP the floor is cleared, and ice and carpet are hidden
// too. The redraw comes last, so it sees the changed cell. Ice and carpet redraw their own cell,
// oil and grass an area of three cells each way: around (2,1) that is x-1..5 and y-2..4, not
// clipped to the board.
TEST_F(RenderKindsCellLayer, ABrokenLayerLosesOneHpGoesAtNoneAndRedrawsItsSprites)
{
    const std::vector<std::string> iceGone = {"fx CellIceDestroy (2.0,1.0)", "cell (2,1) hp-1",
                                              "cell (2,1) floor 0 value 0", "cell (2,1) hide ice",
                                              "board IceType (2,1)"};
    struct Case
    {
        const char* name;
        K kind;
        F floor;   // the record's layer
        // The view only loses HP if its floor is the layer that breaks: with oil in the view,
        // broken ice still plays its effect and redraws but leaves the HP alone.
        F view;    // the cell view's floor, None: no view
        int hp;    // the view's HP
        // Carpet and grass look at the board first. While it still has the layer the view keeps
        // its HP; carpet then only sounds, and grass only redraws.
        F onBoard; // the board cell's floor when the kind runs
        std::vector<std::string> log;
    } cases[] = {
        {"ice with two HP keeps its ice", K::CellIceDestroy, F::Ice, F::Ice, 2, F::None,
         {"fx CellIceDestroy (2.0,1.0)", "cell (2,1) hp-1", "board IceType (2,1)"}},
        {"ice with its last HP goes", K::CellIceDestroy, F::Ice, F::Ice, 1, F::None, iceGone},
        {"ice already gone from the view", K::CellIceDestroy, F::Ice, F::Oil, 1, F::None,
         {"fx CellIceDestroy (2.0,1.0)", "board IceType (2,1)"}},
        {"ice without a cell view", K::CellIceDestroy, F::Ice, F::None, 1, F::None, {"fx CellIceDestroy (2.0,1.0)"}},
        {"oil", K::CellOilDestroy, F::Oil, F::Oil, 1, F::None,
         {"fx CellIceDestroy (2.0,1.0)", "cell (2,1) hp-1", "cell (2,1) floor 0 value 0", "board CellOilSprite x-1..5 y-2..4"}},
        {"carpet", K::CellCarpetDestroy, F::Carpet, F::Carpet, 1, F::None,
         {"fx CellCarpetDestroySound (2.0,1.0)", "cell (2,1) hp-1", "cell (2,1) floor 0 value 0",
          "cell (2,1) hide carpet", "board CellCarpetSprite (2,1)"}},
        // The board still has the carpet: it is not broken yet.
        {"carpet the board still has", K::CellCarpetDestroy, F::Carpet, F::Carpet, 1, F::Carpet,
         {"fx CellCarpetDestroySound (2.0,1.0)"}},
        {"grass", K::CellGrassDestroy, F::Grass, F::Grass, 1, F::None,
         {"cell (2,1) hp-1", "cell (2,1) floor 0 value 0", "board CellGrassSprite x-1..5 y-2..4"}},
        {"grass the board still has", K::CellGrassDestroy, F::Grass, F::Grass, 1, F::Grass,
         {"board CellGrassSprite x-1..5 y-2..4"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Without this the case that wants no view would find the one put by the case before it.
        KindFx.CellViews.clear();
        if (c.view != F::None)
            PutView({2, 1}, c.view, c.hp);
        Board.GetCell(2, 1)->Floor = c.onBoard;
        QueueBreak(c.kind, c.floor, -1);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        // One more tick lets the finished processor leave the running count.
        Tick();
        EXPECT_EQ(Running(), 0);
        EXPECT_EQ(Info.TargetMoveBusy, 0);
    }
    Board.GetCell(2, 1)->Floor = F::None;
}

// Take-off and landing are checked apart. A flight of 0.1 s holds TargetMoveBusy for 6 more
// frames, and only then does the HUD count one for mission 1 and the landing sound play. A flight
// of 0 goes through both in a single tick.
TEST_F(RenderKindsCellLayer, ALayerThatCountsFliesToItsIconWhichCountsOnlyWhenItLands)
{
    struct Case
    {
        K kind;
        F floor;
        std::vector<std::string> flight;
    } cases[] = {
        {K::CellIceDestroy, F::Ice,
         {"fx CellIceDestroy (2.0,1.0)", "fx MissionMoveStart (2.0,1.0)",
          "fx IceMoveToMission (2.0,1.0)->(1.0,-1.0) value 1"}},
        {K::CellCarpetDestroy, F::Carpet,
         {"fx CellCarpetDestroySound (2.0,1.0)", "fx MissionMoveStart (2.0,1.0)",
          "fx CarpetMoveToMission (2.0,1.0)->(1.0,-1.0) value 1"}},
        // Grass sounds its break only with its flight.
        {K::CellGrassDestroy, F::Grass,
         {"fx MissionMoveStart (2.0,1.0)", "sound Cell_GrassDestroy",
          "fx GeneralMoveToMission (2.0,1.0)->(1.0,-1.0) value 1 second 6", "board CellGrassSprite x-1..5 y-2..4"}},
    };
    const std::vector<std::string> landing = {"hud MissionCount 1 1", "sound Mission_MoveToEnd"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ZKRenderKindName(c.kind));
        for (float flight : {0.1f, 0.0f})
        {
            SCOPED_TRACE(flight);
            Restart();
            // With no cell view the logs hold no HP or floor lines, and ice and carpet do not
            // redraw; grass redraws even so.
            KindFx.CellViews.clear();
            // Each kind flies with a different effect, so all three get the same time.
            KindFx.FlightTimes = {{ZKGimmickEffect::IceMoveToMission, flight},
                                  {ZKGimmickEffect::CarpetMoveToMission, flight},
                                  {ZKGimmickEffect::GeneralMoveToMission, flight}};
            QueueBreak(c.kind, c.floor, 1);
            Tick();
            if (flight == 0.0f)
            {
                // Effects off: the flight lands at the end of its own frame.
                std::vector<std::string> expected = c.flight;
                expected.insert(expected.end(), landing.begin(), landing.end());
                EXPECT_THAT(Shown(), ElementsAreArray(expected));
                EXPECT_EQ(Info.TargetMoveBusy, 0);
                continue;
            }
            EXPECT_THAT(Shown(), ElementsAreArray(c.flight));
            EXPECT_EQ(Info.TargetMoveBusy, 1);
            // Leaves only what the landing adds for the comparison below.
            Log.Lines.clear();
            // The HUD counts at the landing, not before.
            EXPECT_EQ(FramesToLand(), 6);
            EXPECT_THAT(Shown(), ElementsAreArray(landing));
        }
    }
}

// The counterpart of the counted grass above, which logs its break sound with the flight. Looking
// for the word in every line, instead of comparing the list, also catches a sound under another
// name.
TEST_F(RenderKindsCellLayer, GrassThatDoesNotCountMakesNoSoundAtAll)
{
    // One HP, so that the layer really goes and the silence is not that of a cell where nothing
    // happened.
    PutView({2, 1}, F::Grass, 1);
    QueueBreak(K::CellGrassDestroy, F::Grass, -1);
    Tick();
    for (const std::string& line : Log.Lines)
        EXPECT_EQ(line.find("sound"), std::string::npos) << line;
}

// Unlike the broken layers, jam has no flight: the HUD counts in the same tick, and TargetMoveBusy
// is 0 right after it. Mission -1 leaves out the count and its sound, and a missing view leaves
// out the cell's mark; the redraw and the effect come in both cases.
TEST_F(RenderKindsCellLayer, JamCountsAtOnceAndMarksItsCell)
{
    struct Case
    {
        int mission;
        bool view;
        std::vector<std::string> log;
    } cases[] = {
        {2, true, {"cell (4,0) jam", "hud MissionCount 2 1", "sound Mission_MoveToEndForJam",
                   "board CellJamSprite x1..7 y-3..3", "fx MakeCellJam (4.0,0.0)"}},
        {-1, false, {"board CellJamSprite x1..7 y-3..3", "fx MakeCellJam (4.0,0.0)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mission);
        Restart();
        KindFx.CellViews.clear();
        if (c.view)
            PutView({4, 0}, F::None, 0);
        auto* r = Manager.Create<ZKRenderData_MakeCellJam>();
        r->Cell = {4, 0};
        r->Index = c.mission;
        Enqueue(r);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_EQ(Info.TargetMoveBusy, 0);
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

// The cell, the mission's maximum and the sprites change only when the oil arrives, none of them
// at take-off. The redraw covers three cells each way around the target (5,2), not around the
// source.
TEST_F(RenderKindsCellLayer, CarriedOilLandsAfterTheFlightTime)
{
    // Three frames long, so the landing falls in the fourth tick.
    Properties.m_GimmickBlockChangeAnimationTime = 0.05f;
    PutView({5, 2}, F::None, 0);
    auto* r = Manager.Create<ZKRenderData_ChangeCellOil>();
    r->Cell = {1, 0};
    r->SecondCell = {5, 2};
    // Ends up as the cell's value at the landing; Index is the mission whose maximum grows by one.
    r->Value = 3;
    r->Index = 0;
    Enqueue(r);
    Tick();
    // These end with the frame stamped 0.033, the last one before the landing at 0.050.
    Ticks(2);
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.000 fx RedBrickMoveToTarget (1.0,0.0)->(5.0,2.0) for 0.050"}));
    Tick();
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.000 fx RedBrickMoveToTarget (1.0,0.0)->(5.0,2.0) for 0.050",
                                             "0.050 cell (5,2) floor 4 value 3", "0.050 hud MissionMaxCount 0 1",
                                             "0.050 board CellOilSprite x2..8 y-1..5"}));
    EXPECT_EQ(Running(), 0);
}

// The removed wall is taken out of the mask: both walls without LeftRight leave TopBottom, logged
// as 2. The effect sits half a cell from the centre, at (3.5,1.0) for LeftRight and (3.0,1.5) for
// TopBottom. Without a wall object the mask still changes but no effect plays, and a cell without
// walls logs nothing.
TEST_F(RenderKindsCellLayer, ABrokenWallLeavesTheOtherOrHidesTheWallObject)
{
    using W = ZKCellWall;
    struct Case
    {
        const char* name;
        W walls;
        bool object;
        W removed;
        std::vector<std::string> log;
        W left;
    } cases[] = {
        {"one of both", W::Both, true, W::LeftRight,
         {"fx WallDestroy (3.5,1.0) value 1", "cell (3,1) walls 2"}, W::TopBottom},
        {"the last one", W::TopBottom, true, W::TopBottom, {"fx WallDestroy (3.0,1.5) value 2", "cell (3,1) walls 0"},
         W::None},
        {"without a wall object only the mask changes", W::Both, false, W::TopBottom, {"cell (3,1) walls 1"},
         W::LeftRight},
        {"a cell without walls", W::None, true, W::LeftRight, {}, W::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        ZKRenderCellView v;
        v.Walls = c.walls;
        v.HasWallObject = c.object;
        KindFx.CellViews[{3, 1}] = v;
        auto* r = Manager.Create<ZKRenderData_WallDestroy>();
        r->Cell = {3, 1};
        // The data carries the wall as a plain number, the same one that the effect's line shows
        // as its value.
        r->Value = static_cast<int32_t>(c.removed);
        Enqueue(r);
        Tick();
        EXPECT_THAT(Shown(), ElementsAreArray(c.log));
        EXPECT_EQ(KindFx.View({3, 1})->Walls, c.left);
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

TEST_F(RenderKindsCellLayer, ACarpetRollsOutFromItsBundleColumnByColumn)
{
    // The bundle at column 3 covers two columns to its left and three to
    // its right.
    const ZKGridPoint bundle{3, 1};
    // The order matters for the log: the floors are set in this order, after the bundle's own
    // cell.
    const std::vector<ZKGridPoint> cells = {{4, 1}, {5, 1}, {6, 1}, {2, 1}, {1, 1}};
    PutView(bundle, F::None, 0);
    for (ZKGridPoint c : cells)
        PutView(c, F::None, 0);
    auto* r = Manager.Create<ZKRenderData_GimmickMakeCellCarpet>();
    r->Cell = bundle;
    r->Cells = cells;
    Enqueue(r);
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"cell (3,1) floor 5 value 1", "cell (4,1) floor 5 value 1",
                                           "cell (5,1) floor 5 value 1", "cell (6,1) floor 5 value 1",
                                           "cell (2,1) floor 5 value 1", "cell (1,1) floor 5 value 1",
                                           "fx CarpetBundleDestroy (3.0,1.0)"}));
    // All six cells already have their carpet in the cell view, but their sprites are still to
    // come; the counter covers that gap.
    EXPECT_EQ(Info.CellChangeBusy, 6);
    Log.Lines.clear();
    // The last sprite is due before 0.9 s, so 120 frames leave ample room and still end the loop
    // if the counter sticks.
    int frames = 0;
    while (Info.CellChangeBusy > 0 && frames < 120)
    {
        Tick();
        ++frames;
    }
    // Rolls start at 0.4 s (distance 1), 0.5666 s (2) and 0.7332 s (3),
    // each ends 0.1666 s later with the final sprite; a roll runs out in the
    // frame that starts before its time.
    EXPECT_THAT(Log.Lines,
                ElementsAreArray<std::string>({"0.383 board CarpetType (3,1)", "0.383 board CarpetTypeWithAnimation (4,1)",
                                  "0.383 board CarpetTypeWithAnimation (2,1) flag",
                                  "0.550 board CarpetTypeWithAnimation (5,1)",
                                  "0.550 board CarpetTypeWithAnimation (1,1) flag", "0.550 board CarpetType (4,1)",
                                  "0.550 board CarpetType (2,1)", "0.717 board CarpetTypeWithAnimation (6,1)",
                                  "0.717 board CarpetType (5,1)", "0.717 board CarpetType (1,1)",
                                  "0.883 board CarpetType (6,1)"}));
    // The counter drops in the frame of the last final sprite.
    EXPECT_EQ(Log.Lines.back().substr(0, 5), FakeRenderBlock::Text(Now - Dt).substr(0, 5));
}

// The effect gets a list of sprite names and a callback. The list is refilled for the next grass
// while the first effect is still playing, so the effect must hold its own copy. The redraw and
// the drop of the counter wait for the callback.
TEST_F(RenderKindsCellLayer, GrassGrowsUnderItsEffectWhichKeepsItsOwnSpriteNames)
{
    KindFx.GrassNames = {"grass-a", "", "grass-b"};
    auto queue = [this](int x)
    {
        auto* r = Manager.Create<ZKRenderData_GimmickMakeCellGrass>();
        r->Cell = {x, 1};
        r->Records.push_back(Snap(x, 0));
        // The second cell has no view, so only the first one logs a floor, and only for the grass
        // queued at column 2.
        r->Records.push_back(Snap(x + 1, 1));
        Enqueue(r);
    };
    PutView({2, 0}, F::None, 0);
    queue(2);
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"cell (2,0) floor 6 value 1", "fx MakeCellGrass (2.0,1.0) names 16 then"}));
    EXPECT_EQ(Info.CellChangeBusy, 1);
    // Changes the source while the first effect is pending; if the effect only referred to the
    // list, its names would change with it.
    KindFx.GrassNames = {"other"};
    Tick();
    queue(5); // the same processor again, its list refilled
    Tick();
    ASSERT_EQ(KindFx.NamesKept.size(), 2u);
    EXPECT_EQ(KindFx.NamesKept[0][0], "grass-a");
    EXPECT_EQ(KindFx.NamesKept[0][1], "");
    EXPECT_EQ(KindFx.NamesKept[1][0], "other");
    EXPECT_EQ(Info.CellChangeBusy, 2);
    Log.Lines.clear();
    // Finishes both effects at once. Each redraws around its own cell, columns -1 to 5 for the one
    // at 2 and 2 to 8 for the one at 5, and gives back its share of the counter.
    KindFx.RunPending();
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"board CellGrassSprite x-1..5 y-2..4", "board CellGrassSprite x2..8 y-2..4"}));
    EXPECT_EQ(Info.CellChangeBusy, 0);
}

TEST_F(RenderKindsCellLayer, WithEffectsOffGrassRedrawsAtOnce)
{
    // The callback then runs within the call that starts the effect, so the redraw follows in the
    // same tick and the counter does not stay held.
    KindFx.EffectsOff = true;
    auto* r = Manager.Create<ZKRenderData_GimmickMakeCellGrass>();
    r->Cell = {2, 1};
    Enqueue(r);
    Tick();
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"fx MakeCellGrass (2.0,1.0) names 16 then",
                                           "board CellGrassSprite x-1..5 y-2..4"}));
    EXPECT_EQ(Info.CellChangeBusy, 0);
}
} // namespace
