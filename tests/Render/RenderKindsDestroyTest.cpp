// The destroy lists and the block changes against the recording ports.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;

// The tests share one rhythm. A piece of render data is filled and queued, the first Tick() starts
// its processor at 0.000, and the ticks after it are its steps, 1/60 s apart. A log line stamped
// 0.050 therefore comes from the third step. Effects and sounds are judged by the text the
// recording ports wrote, and Running() tells when the processor has ended.
class RenderKindsDestroy : public KindScript
{
protected:
    // The cells used below run up to (2, 1), so a smaller board would leave some tests without
    // their block.
    void SetUp() override { StartKinds(4, 2); }
};

// A bare gift box gets no burst, and a block under a cover or an overlay gets none either. The
// sound needs at least one plain block: in the last case the brick bursts alone and silently,
// because the gift box beside it is covered and a brick is not plain.
TEST_F(RenderKindsDestroy, ADestroyListLeavesBareGiftBoxesOutAndSoundsOnceForItsPlainBlocks)
{
    struct Block
    {
        T type;
        ZKBlockOverlay overlay;
        ZKBlockCover cover;
    };
    // Short names for the empty layers. They keep the table to one row per block, so a row that is
    // not O, V stands out.
    const auto O = ZKBlockOverlay::None;
    const auto V = ZKBlockCover::None;
    struct Case
    {
        const char* name;
        std::vector<Block> blocks; // at (0, 0), (1, 0), ...
        std::vector<std::string> log;
    } cases[] = {
        {"plain blocks",
         {{T::Normal, O, V}, {T::StripeX, O, V}},
         {"0.000 sound Block_Destroy", "0.000 destroyed (0,0) 5 0.1", "0.000 destroyed (1,0) 5 0.1"}},
        {"only gift boxes", {{T::G_GiftBox, O, V}, {T::G_GiftBox, O, V}}, {}},
        // Their layers were already gone on the render blocks: nothing to show.
        {"covered and overlaid blocks", {{T::Normal, ZKBlockOverlay::Jelly, V}, {T::Normal, O, ZKBlockCover::Cement}}, {}},
        {"a covered gift box and a gimmick",
         {{T::G_GiftBox, O, ZKBlockCover::Cement}, {T::G_Brick, O, V}},
         {"0.000 destroyed (1,0) 5 0.1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log.Lines.clear();
        // The board is not restarted between the cases. The clock goes back so that the expected
        // lines of every case can start at 0.000.
        Now = 0.0f;
        auto* r = Queue<ZKRenderData_BlockDestroyList>();
        for (size_t i = 0; i < c.blocks.size(); ++i)
        {
            // The index is the column, so the second block of a case is always reported at (1,0),
            // even when the first one shows nothing.
            ZKBlockRecord* b = Snap(static_cast<int>(i), 0);
            b->Type = c.blocks[i].type;
            b->Overlay = c.blocks[i].overlay;
            b->Cover = c.blocks[i].cover;
            r->Records.push_back(b);
        }
        Enqueue(r);
        Tick();
        // The match is exact and ordered. The sound must come once and before the bursts, and the
        // two cases with an empty log fail on any line at all.
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(Running(), 1); // it ends at the next step
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

// The sound follows the combo count: none gives the plain destroy sound, 1 to 6 have their own,
// and a higher count stays at the sixth, so 9 still plays Block_Combo06. Match effects for the
// whole list come first, then the bursts, and the combo sound closes the frame. A black block adds
// its own sound between the match effects and the bursts.
TEST_F(RenderKindsDestroy, MatchedBlocksShowTheirMatchEffectsAndTheComboSound)
{
    struct Case
    {
        int combo;
        bool black;
        std::vector<std::string> log;
    } cases[] = {
        {0, false, {"match (0,0)", "match (1,0)", "destroyed (0,0)", "destroyed (1,0)", "sound Block_Destroy"}},
        {1, false, {"match (0,0)", "match (1,0)", "destroyed (0,0)", "destroyed (1,0)", "sound Block_Combo01"}},
        {5, false, {"match (0,0)", "match (1,0)", "destroyed (0,0)", "destroyed (1,0)", "sound Block_Combo05"}},
        {6, false, {"match (0,0)", "match (1,0)", "destroyed (0,0)", "destroyed (1,0)", "sound Block_Combo06"}},
        {9,
         true,
         {"match (0,0)", "match (1,0)", "sound Block_Black", "destroyed (0,0)", "destroyed (1,0)",
          "sound Block_Combo06"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.combo);
        Log.Lines.clear();
        // The processor finds the combo in the shared game info and not in the render data, so it
        // has to be set before the tick that starts the list.
        Info.Combo = c.combo;
        auto* r = Queue<ZKRenderData_MatchedBlockDestroyList>();
        r->Records.push_back(Snap(0, 0));
        r->Records.push_back(Snap(1, 0));
        if (c.black)
            r->Records.back()->Color = C::Black;
        Enqueue(r);
        Tick();
        // All in the processor's first frame; without the bursts' colour
        // and size.
        std::vector<std::string> shown;
        for (const std::string& line : Log.Lines)
        {
            // The time stamp goes because the clock runs on from case to case. A burst is then cut
            // after its cell: "0.000 destroyed (0,0) 5 0.1" becomes "destroyed (0,0)". Other lines
            // keep their full text, since rfind with position 0 only accepts a match at the very
            // start.
            std::string what = line.substr(line.find(' ') + 1);
            shown.push_back(what.rfind("destroyed", 0) == 0 ? what.substr(0, what.find(')') + 1) : what);
        }
        EXPECT_THAT(shown, ElementsAreArray(c.log));
        Tick();
        EXPECT_EQ(Running(), 0);
    }
}

// The combo sound does not hang on the records: with none to show, the list still starts, plays
// the sound for combo 2 and logs nothing else.
TEST_F(RenderKindsDestroy, AnEmptyMatchListStillSoundsItsCombo)
{
    Info.Combo = 2;
    Enqueue(Queue<ZKRenderData_MatchedBlockDestroyList>());
    Tick();
    EXPECT_THAT(Log.Lines, ElementsAreArray({"0.000 sound Block_Combo02"}));
}

// Both kinds play their sound and effect from the record alone, so the row without a render block
// expects the same log as the bound one. What differs is that no render block takes the record.
// Only the colour plate raises the cell-change counter, and it holds it longer than its processor
// lives.
TEST_F(RenderKindsDestroy, AChangedBlockTakesItsRecordAndEndsAtItsSecondStep)
{
    struct Case
    {
        ZKRenderKind kind;
        bool bound; // the block has a render block
        std::vector<std::string> log;
        int cellChange; // the cell-change counter right after Begin
    } cases[] = {
        {ZKRenderKind::ChangeBlockType, true, {"0.000 sound Block_MakeSpecialBlock", "0.000 match (2,1)"}, 0},
        {ZKRenderKind::ProcessColorPlate,
         true,
         {"0.000 sound Gimmick_ColorPlateChange", "0.000 destroyed (2,1) 6 0.1"},
         1},
        {ZKRenderKind::ProcessColorPlate,
         false,
         {"0.000 sound Gimmick_ColorPlateChange", "0.000 destroyed (2,1) 6 0.1"},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ZKRenderKindName(c.kind));
        Log.Lines.clear();
        // The same render block serves every case and keeps what earlier cases did to it. That is
        // why its count of applied records is remembered here and compared as a difference.
        FakeRenderBlock& block = *Blocks.Find(UidAt(2, 1));
        const int applied = block.Applied;
        ZKBlockRecord* snap = Snap(2, 1);
        snap->Color = C::Green;
        snap->Type = T::StripeY;
        if (!c.bound)
            snap->Uid = 999999; // a block without a render block
        // The cast is unchecked. A kind added to the table must have render data that derives from
        // ZKRenderFields_Snapshot, or writing Record is undefined behaviour.
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(c.kind));
        r->Record = snap;
        Enqueue(r);
        Tick();
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(Info.CellChangeBusy, c.cellChange);
        // This is the real proof that the record arrived. From the second case on the block
        // already is a StripeY, so its type alone could not show that it was applied again.
        EXPECT_EQ(block.Applied - applied, c.bound ? 1 : 0);
        if (c.bound)
        {
            EXPECT_EQ(block.Type, T::StripeY);
        }
        // The first tick only starts the processor. It is still running after its first step and
        // gone after its second, which is the third tick of the case.
        Tick();
        EXPECT_EQ(Running(), 1);
        Tick();
        EXPECT_EQ(Running(), 0);
        // The colour change holds the turn for a quarter second after its
        // processor went back to the pool, and lowers its counter once.
        while (Now < 0.25f - 0.001f)
            Tick();
        // The loop stops when the clock stands at 0.25 but before the tick for that time has run,
        // so the counter must still be held. The millisecond of slack absorbs the rounding of
        // fifteen added steps; without it the loop could run one tick too many.
        EXPECT_EQ(Info.CellChangeBusy, c.cellChange);
        Tick();
        EXPECT_EQ(Info.CellChangeBusy, 0);
        // Half a second more. A counter lowered a second time would show up here as -1.
        Ticks(30);
        EXPECT_EQ(Info.CellChangeBusy, 0);
        Now = 0.0f;
    }
}

// A left-over turn has three phases: it leaves the HUD and flies to its block, the block converts
// and the points are booked, then a delay passes before the processor ends.
class RenderKindsFinishTurn : public RenderKindsDestroy
{
protected:
    // Without a block only the special type is set and RecordA is left as it was created, which is
    // how a turn that found no block looks to the processor.
    void QueueTurn(bool withBlock, T special)
    {
        auto* r = Queue<ZKRenderData_FinishTimeMakeSpecialBlockRemainMoveTurn>();
        r->Type = special;
        if (withBlock)
        {
            r->RecordA = Snap(1, 1);
            r->RecordA->Color = C::Gimmick;
            r->RecordA->Type = special;
        }
        Enqueue(r);
    }
};

// The grade line needs all three: a MoveTurn stage, a win, and no endless finish for debugging.
// Whether a block was found does not matter to it. Without one the flight and the conversion drop
// out, but the turn still leaves the HUD, books its points at the same step and waits out the same
// delay.
TEST_F(RenderKindsFinishTurn, ALeftOverTurnFliesToItsBlockTurnsItAndBooksItsPointsOnlyInAWonSoloPlay)
{
    // Steps fall at 0.017, 0.033 and 0.050, and the third is the first one past 0.04.
    Properties.m_FinishDirectChangeRandomSpecialBlockMoveTime = 0.04f; // the third step
    // Five steps after the conversion make 0.083, still short of 0.09; the sixth makes 0.100 and
    // ends it.
    Properties.m_FinishTimeChangeSpecialBlockProcessDelayTime = 0.09f; // six steps later
    const std::string uid = std::to_string(UidAt(1, 1));
    const std::vector<std::string> fly = {"0.000 hud turn-1", "0.000 move-turn (4.0,-2.0)->(1,1) 19"};
    // The block is highlighted before it converts. The points come after these three lines, in the
    // same step.
    const std::vector<std::string> turn = {"0.050 block " + uid + " highlight", "0.050 sound Block_MakeSpecialBlock",
                                           "0.050 match (1,1)"};
    struct Case
    {
        const char* name;
        ZKStageMode mode;
        bool won;
        bool debugEndless;
        bool withBlock;
        bool grade;
    } cases[] = {
        {"won solo", ZKStageMode::MoveTurn, true, false, true, true},
        {"a turn that found no block", ZKStageMode::MoveTurn, true, false, false, true},
        {"pvp", ZKStageMode::Pvp, true, false, true, false},
        {"merge match", ZKStageMode::MergeMatch, true, false, true, false},
        {"lost", ZKStageMode::MoveTurn, false, false, true, false},
        {"endless finish for debugging", ZKStageMode::MoveTurn, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log.Lines.clear();
        Now = 0.0f;
        // Mode, result and debug switch are set in every case, because nothing restarts the board
        // and a value left from the row before would decide the grade line.
        Info.StageMode = c.mode;
        KindFx.Won = c.won;
        Properties.m_DebugInfiniteFinishTimeDirect = c.debugEndless;
        QueueTurn(c.withBlock, T::G_StripeBomb_Y);
        Tick();
        // These two steps reach 0.033, so the turn is still in flight and nothing beyond the first
        // frame may be logged.
        Ticks(2);
        std::vector<std::string> expected = {"0.000 hud turn-1"};
        if (c.withBlock)
            expected = fly;
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        Tick(); // the third step converts
        if (c.withBlock)
            expected.insert(expected.end(), turn.begin(), turn.end());
        if (c.grade)
            expected.push_back("0.050 hud grade 4");
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        if (c.withBlock)
        {
            EXPECT_EQ(At(1, 1).Type, T::G_StripeBomb_Y);
        }
        // The delay is pinned from both sides: still running after five steps, over after the
        // sixth.
        Ticks(5);
        EXPECT_EQ(Running(), 1);
        Tick();
        EXPECT_EQ(Running(), 0);
        // The waiting steps log nothing, so the number of lines is the same as right after the
        // conversion.
        EXPECT_EQ(Log.Lines.size(), expected.size());
    }
}

// A move time of zero does not pull the conversion into the starting tick. The block is still
// Normal after that one and changes with the next.
TEST_F(RenderKindsFinishTurn, WithNoMoveTimeTheTurnConvertsAtItsFirstStep)
{
    Properties.m_FinishDirectChangeRandomSpecialBlockMoveTime = 0.0f;
    QueueTurn(true, T::G_StripeBomb_X);
    Tick();
    EXPECT_EQ(At(1, 1).Type, T::Normal);
    Tick();
    EXPECT_EQ(At(1, 1).Type, T::G_StripeBomb_X);
}
} // namespace

// Each record of a destroy list shows what happened to its block: the
// render block stays shown for every hit that leaves something on the cell.
TEST_F(RenderKindsDestroy, EachRecordShowsWhatHappenedToItsBlock)
{
    using O = ZKBlockOverlay;
    using V = ZKBlockCover;
    // One row describes the render block before the hit and the record after it. The hit points
    // are given once and go to whichever part of the block the hit is for: the cover, the overlay
    // or the gimmick itself.
    struct Case
    {
        const char* name;
        // The render block before the hit, then the record.
        C blockColor;
        T blockType;
        O overlay;
        V cover;
        int32_t blockHp; // of the gimmick, the overlay or the cover
        int32_t recordHp;
        bool skipped;
        // A cell that keeps a block or a layer keeps its render block. The bare overlay and the
        // bare cement have nothing beneath them, so their last layer hides the render block, and
        // they show a hit effect but no burst.
        bool staysShown;
        // A web that loses several layers at once shows one hit effect per layer in the same tick,
        // with the last number rising 1, 2, 3. The other kinds end their line with the hits left.
        // A brick's last hit shows both its hit effect and its burst.
        std::vector<std::string> log;
    } cases[] = {
        {"a plain block goes", C::Red, T::Normal, O::None, V::None, 0, 0, false, false,
         {"destroyed (0,0) 5 0.1"}},
        {"a brick keeps one of two hits", C::Gimmick, T::G_Brick, O::None, V::None, 2, 1, false, true,
         {"hit-effect (0,0) 0 1"}},
        {"a brick's last hit", C::Gimmick, T::G_Brick, O::None, V::None, 1, 0, false, false,
         {"hit-effect (0,0) 0 0", "destroyed (0,0) 19 0.1"}},
        {"a jelly loses one of two layers", C::Red, T::Normal, O::Jelly, V::None, 2, 1, false, true,
         {"hit-effect (0,0) 9 1"}},
        {"a jelly's last layer, the block stays", C::Red, T::Normal, O::Jelly, V::None, 1, 0, false, true,
         {"hit-effect (0,0) 9 0"}},
        {"a web from three to none", C::Red, T::Normal, O::SpiderWeb, V::None, 3, 0, false, true,
         {"hit-effect (0,0) 8 1", "hit-effect (0,0) 8 2", "hit-effect (0,0) 8 3"}},
        {"a bare overlay's last layer", C::OnlyProp, T::Normal, O::Bubble, V::None, 1, 0, false, false,
         {"hit-effect (0,0) 11 0"}},
        {"a cement takes one of two hits", C::Red, T::Normal, O::None, V::Cement, 2, 1, false, true,
         {"hit-effect (0,0) 13 1"}},
        {"a bare cement's last hit", C::OnlyPropExt, T::Normal, O::None, V::Cement, 1, 0, false, false,
         {"hit-effect (0,0) 13 0"}},
        {"a record the rules skipped", C::Joker, T::Normal, O::None, V::None, 0, 0, true, true, {}},
        // Its view shows the lights left.
        {"a light keeps one of three hits", C::Gimmick, T::G_Light3x3, O::None, V::None, 3, 1, false, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows write to the same render block, so each starts over and then sets every field
        // the hit reads.
        Restart();
        FakeRenderBlock& block = At(0, 0);
        block.Visible = true;
        block.Color = c.blockColor;
        block.Type = c.blockType;
        block.Overlay = c.overlay;
        block.Cover = c.cover;
        // Only one of the three counters gets the row's value and the others stay 0. For the
        // cement that takes one of two hits, CoverHp is 2 while Hp and OverlayHp are 0.
        block.Hp = c.overlay == O::None && c.cover == V::None ? c.blockHp : 0;
        block.OverlayHp = c.overlay != O::None ? c.blockHp : 0;
        block.CoverHp = c.cover != V::None ? c.blockHp : 0;
        auto* r = Queue<ZKRenderData_MatchedBlockDestroyList>();
        ZKBlockRecord* b = Snap(0, 0);
        b->Color = c.blockColor;
        b->Type = c.blockType;
        b->Overlay = c.overlay;
        b->Cover = c.cover;
        // The record keeps the same three counts under other names: Hp for the gimmick, SubHp for
        // the overlay, ThirdHp for the cover. The cement's row gives ThirdHp 1.
        b->Hp = c.overlay == O::None && c.cover == V::None ? c.recordHp : 0;
        b->SubHp = c.overlay != O::None ? c.recordHp : 0;
        b->ThirdHp = c.cover != V::None ? c.recordHp : 0;
        b->IsSkipped = c.skipped;
        r->Records.push_back(b);
        Enqueue(r);
        Tick();
        // Match effects, sounds and refreshes are filtered out, because this table is only about
        // hits and bursts.
        std::vector<std::string> shown;
        for (const std::string& line : Shown())
            if (line.rfind("hit-effect", 0) == 0 || line.rfind("destroyed", 0) == 0)
                shown.push_back(line);
        EXPECT_THAT(shown, ElementsAreArray(c.log));
        EXPECT_EQ(block.Visible, c.staysShown);
        // A skipped record changes nothing on its block, so there are no remaining hits to
        // compare.
        if (c.staysShown && !c.skipped)
        {
            // The block shows the hits it has left, and the layer only while
            // it has some.
            const int32_t left = c.overlay != O::None ? block.OverlayHp : c.cover != V::None ? block.CoverHp : block.Hp;
            EXPECT_EQ(left, c.recordHp);
            // At zero the layer itself has to be gone, not just its counter. The jelly and the web
            // come here: the block beneath stays visible with both layers None.
            if (c.recordHp == 0)
            {
                EXPECT_EQ(block.Overlay, O::None);
                EXPECT_EQ(block.Cover, V::None);
            }
        }
        RunUntilIdle();
    }
}

// A light's plates above the hits it keeps go out where they stand, in the
// plate colour of its light value; a light without a colour shows none.
TEST_F(RenderKindsDestroy, ALightsPlatesAboveTheHitsItKeepsGoOut)
{
    // Plates count from 0 and sit 0.1 apart. Going from three hits to one puts out plates 1 and 2,
    // at 0.1 and 0.2; going from one to none puts out plate 0. The plate's number is the light's
    // value less one, so 2 gives 1 and 4 gives 3, and 0 has no plate to show.
    struct Case
    {
        const char* name;
        int32_t value; // the light's colour value
        int32_t hp;
        int32_t left;
        std::vector<std::string> log;
    } cases[] = {
        {"from three hits to one", 2, 3, 1, {"plate (0.1,0.0) 1", "plate (0.2,0.0) 1"}},
        {"its last hit", 4, 1, 0, {"plate (0.0,0.0) 3"}},
        {"a light without a colour", 0, 3, 2, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& block = At(0, 0);
        block.Visible = true;
        block.Color = C::Gimmick;
        block.Type = T::G_Light3x3;
        block.Hp = c.hp;
        block.CurrentValue = c.value;
        // The plates belong to the light's view component, so the fake block has to carry one.
        block.Objects = {ZKUIBlockObjectType::Light3x3};
        auto* r = Queue<ZKRenderData_MatchedBlockDestroyList>();
        ZKBlockRecord* b = Snap(0, 0);
        b->Color = C::Gimmick;
        b->Type = T::G_Light3x3;
        b->Hp = c.left;
        r->Records.push_back(b);
        Enqueue(r);
        Tick();
        std::vector<std::string> plates;
        for (const std::string& line : Shown())
            if (line.rfind("plate", 0) == 0)
                plates.push_back(line);
        EXPECT_THAT(plates, ElementsAreArray(c.log));
        RunUntilIdle();
    }
}

// The block a match turns into a special one is not hidden: it takes the
// made block's colour and type after the list's last burst, the others of
// its match burst and go.
TEST_F(RenderKindsDestroy, TheBlockThatBecomesTheSpecialStaysShownAsIt)
{
    // The record only points at this local, so it has to live until the ticks below are done. It
    // carries the uid of the block at (1, 0), which makes maker and special the same render block.
    ZKMatchedBlock made;
    made.Uid = UidAt(1, 0);
    made.Color = C::Gimmick;
    made.Type = T::G_StripeBomb_Y;
    auto* r = Queue<ZKRenderData_MatchedBlockDestroyList>();
    r->Records.push_back(Snap(0, 0));
    ZKBlockRecord* maker = Snap(1, 0, 0.05f);
    maker->MakesSpecialBlock = true;
    maker->MatchedBlock = &made;
    r->Records.push_back(maker);
    r->Records.push_back(Snap(2, 0, 0.1f));
    Enqueue(r);
    // Ten ticks reach 0.150, past the 0.1 given to the last record.
    Ticks(10);
    const std::vector<std::string> expected = {"destroyed (0,0) 5 0.1", "destroyed (2,0) 5 0.1",
                                               "block " + U(1, 0) + " becomes special " + U(1, 0) +
                                                   " after 0.250 for 0.200"};
    // The order does not matter here and further lines, such as match effects, are let through.
    EXPECT_THAT(Shown(), ::testing::IsSupersetOf(expected));
    EXPECT_FALSE(At(0, 0).Visible);
    EXPECT_FALSE(At(2, 0).Visible);
    EXPECT_TRUE(At(1, 0).Visible);
    EXPECT_EQ(At(1, 0).Type, T::G_StripeBomb_Y);
    EXPECT_EQ(At(1, 0).Color, C::Gimmick);
}

// A hit that leaves a sweater, an ice box or a rabbit box standing shows on
// its own view component, not only through the refresh of its record: the
// sweater's picture of its hits, the ice bricks past the hits left breaking,
// the box's candy leaving with its hit clip (only from its second hit on).
TEST_F(RenderKindsDestroy, ASweaterAnIceBoxAndARabbitBoxShowTheirHitsOnTheirViews)
{
    using O = ZKUIBlockObjectType;
    // In this test O names a view component, not an overlay as in the tests above. Only the ice
    // box fills the stage's hit points and the hit level; the other rows leave both at 0.
    struct Case
    {
        const char* name;
        T type;
        O component;
        int32_t blockHp;
        int32_t recordHp;
        int32_t stageHp; // the box's hit points as the stage gave them
        int32_t hitLevel;
        std::vector<std::string> calls;
    } cases[] = {
        {"a sweater from three hits to two", T::G_Sweater, O::Sweater, 3, 2, 0, 0, {"sweater hp 2 0"}},
        {"an ice box's second hit", T::G_IceBrickBox2x2, O::IceBrickBox2x2, 4, 3, 4, 2, {"ice bricks break 6 0"}},
        {"a rabbit box's first hit", T::G_RabbitCandyBox, O::RabbitCandyBox, 4, 3, 0, 0, {}},
        {"a rabbit box down to two", T::G_RabbitCandyBox, O::RabbitCandyBox, 3, 2, 0, 0,
         {"rabbit box hp 2 0", "animation 8 1.000 restart"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& block = At(0, 0);
        block.Visible = true;
        block.Color = C::Gimmick;
        block.Type = c.type;
        block.Hp = c.blockHp;
        block.HitCount = c.hitLevel;
        block.Objects = {c.component};
        auto* r = Queue<ZKRenderData_BlockDestroyList>();
        ZKBlockRecord* b = Snap(0, 0);
        b->Color = C::Gimmick;
        b->Type = c.type;
        b->Hp = c.recordHp;
        b->ShownHp = c.stageHp;
        r->Records.push_back(b);
        Enqueue(r);
        Tick();
        // The trailing space matters: without it, a uid that merely begins with the same digits
        // would match too.
        const std::string mine = "block " + U(0, 0) + " ";
        // Refresh and record lines are left out because they only tell that the record was
        // applied. What remains is what the component was told to show, with the prefix cut off.
        std::vector<std::string> calls;
        for (const std::string& line : Shown())
            if (line.rfind(mine, 0) == 0 && line.find("refresh") == std::string::npos &&
                line.find("record") == std::string::npos)
                calls.push_back(line.substr(mine.size()));
        EXPECT_THAT(calls, ElementsAreArray(c.calls));
        EXPECT_TRUE(block.Visible);
        block.Objects.clear();
        RunUntilIdle();
    }
}

// A big candy that took a colour plays that colour's piece at its middle and
// shows the colour's mark a moment later; a record of colours it shows
// already plays nothing.
TEST_F(RenderKindsDestroy, ABigCandyShowsEachColourItTakesAMomentAfterItsPiece)
{
    FakeRenderBlock& candy = At(0, 0);
    candy.Visible = true;
    candy.Color = C::Gimmick;
    candy.Type = T::G_BigCandy2x2;
    candy.Hp = 1;
    // The colours are bits, 1 for red and 2 for green, so a candy holding both has the value 3.
    candy.CurrentValues[1] = 1; // red
    candy.Objects = {ZKUIBlockObjectType::BigCandy2x2};
    // The record carries the full set of colours after the fill, not just the new one. Its Hp
    // equals the candy's, so nothing counts as a hit.
    const auto fill = [&](int32_t flags)
    {
        auto* r = Queue<ZKRenderData_BlockDestroyList>();
        ZKBlockRecord* b = Snap(0, 0);
        b->Color = C::Gimmick;
        b->Type = T::G_BigCandy2x2;
        b->Hp = 1;
        b->ValueB = flags;
        b->IsBigCandyFill = true;
        r->Records.push_back(b);
        Enqueue(r);
    };
    const std::string target = "block " + U(0, 0) + " big candy target 0 2";
    // The candy has 1 and the record says 3, so only the 2 is new and only green gets a piece.
    fill(1 | 2); // and green
    Tick();
    EXPECT_THAT(Shown(), ::testing::ElementsAre("candy piece (0,0) 0 2"));
    // The value is taken over at once, although the mark on the view comes later. A second record
    // in between would already find green present.
    EXPECT_EQ(candy.CurrentValues[1], 3);
    Ticks(20);
    EXPECT_THAT(Shown(), ::testing::ElementsAre("candy piece (0,0) 0 2", target));
    EXPECT_TRUE(candy.Visible);

    // The candy is not set up again, so the record's 3 meets the 3 the first fill left, and no
    // colour is new.
    Restart();
    fill(1 | 2);
    Ticks(20);
    EXPECT_THAT(Shown(), ::testing::IsEmpty());
}
