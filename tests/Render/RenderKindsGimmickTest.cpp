// Gimmick hits, value and type changes, line decreasers, the moving ruler,
// bees and firecrackers against the recording ports.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
using T = ZKBlockType;
using C = ZKBlockColor;
using K = ZKRenderKind;

// Shared fixture for a board of 4 by 3 cells, so the tests below place blocks at x 0 to 3 and y 0
// to 2. Tests script a record, queue it, step the clock with Tick() and compare what the recording
// ports logged.
class RenderKindsGimmick : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
    // The cast is unchecked: R must be the data type that belongs to kind, or the test writes its
    // fields into an object of another layout.
    template <class R> R* Make(K kind) { return static_cast<R*>(Manager.CreateRenderData(kind)); }
    FakeRenderBlock& B(int x, int y) { return At(x, y); }
};

// Hits and warnings

TEST_F(RenderKindsGimmick, AHitCountsOnTheRenderBlockAndReplaysTheHitStateExceptWhereTheGimmickHasNone)
{
    // Three outcomes are told apart: the count rises and the hit state plays (2 hits give 1, 2),
    // the count rises silently, or the count stays 0 and only a tween may play. The harp is the
    // odd one, as three hits leave its count at 1 and log "hit 1" three times.
    struct Case
    {
        const char* name;
        T type;
        bool ruler; // the view shows a ruler
        int hits;   // records in a row
        int count;  // the render block's hit count after them
        bool hitState;
        std::vector<std::string> log;
    } cases[] = {
        {"a counting gimmick", T::G_Cuckoo, false, 2, 2, true, {"hit 1", "hit 2"}},
        {"a harp always shows its first hit", T::G_Harp, false, 3, 1, true, {"hit 1", "hit 1", "hit 1"}},
        {"a sweater only counts", T::G_Sweater, false, 2, 2, false, {}},
        {"a car only counts", T::G_Car, false, 1, 1, false, {}},
        {"a ruler plays its hit tween", T::G_Ruler, true, 2, 0, false, {"ruler hit tween 0 0", "ruler hit tween 0 0"}},
        {"a ruler without its view component", T::G_Ruler, false, 1, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& block = B(1, 1);
        // The cases share the cell (1,1), so the count, the state and the shown components are put
        // back by hand. A count left by the cuckoo case would otherwise be added to the next one.
        block.HitCount = 0;
        block.State = ZKRenderBlockStateId::None;
        block.Objects.clear();
        if (c.ruler)
            block.Objects.push_back(ZKUIBlockObjectType::Ruler);
        std::vector<int> counts;
        for (int i = 0; i < c.hits; ++i)
        {
            // A fresh record is queued for each hit and stepped once, so the count can be sampled
            // between hits and not just at the end.
            auto* r = Make<ZKRenderData_GimmickHit>(K::GimmickHit);
            r->Record = Snap(1, 1);
            r->Record->Type = c.type;
            Enqueue(r);
            Tick();
            counts.push_back(block.HitCount);
        }
        EXPECT_EQ(block.HitCount, c.count);
        EXPECT_EQ(block.State == ZKRenderBlockStateId::GimmickHit, c.hitState);
        if (c.type == T::G_Cuckoo)
        {
            EXPECT_THAT(counts, ElementsAreArray<int>({1, 2})); // the second restarts the state with 2
        }
        // The table holds only the tail of each line, because the block's id comes from U() at run
        // time. Shown() is compared with lines that have no time in front, unlike Log.Lines.
        std::vector<std::string> expected;
        for (const std::string& what : c.log)
            expected.push_back("block " + U(1, 1) + " " + what);
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        EXPECT_EQ(FramesUntilDone(), 1);
    }
}

TEST_F(RenderKindsGimmick, AWarningPlaysOnlyOnAViewThatShowsTheWarnedComponent)
{
    // The block type in the record and the component on the view are set separately. The third
    // case asks for a car warning on a view that shows a frog, and nothing may be logged.
    struct Case
    {
        T type;
        ZKUIBlockObjectType shown;
        bool plays;
    } cases[] = {
        {T::G_Car, ZKUIBlockObjectType::Car, true},
        {T::G_Frog, ZKUIBlockObjectType::Frog, true},
        {T::G_Car, ZKUIBlockObjectType::Frog, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        Restart();
        B(2, 0).Objects = {c.shown};
        auto* r = Make<ZKRenderData_GimmickPlayWarning>(K::GimmickPlayWarning);
        r->Cell = {2, 0};
        r->Type = c.type;
        Enqueue(r);
        Tick();
        std::vector<std::string> expected;
        // The logged number is that of the view component, not of the block type. When nothing
        // plays the expected list stays empty, yet the processor must still end after one frame.
        if (c.plays)
            expected.push_back("block " + U(2, 0) + " warning " + std::to_string(static_cast<int>(c.shown)));
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        EXPECT_EQ(FramesUntilDone(), 1);
    }
}

TEST_F(RenderKindsGimmick, ARedBrickWithItsExecuteStateTurnsItsBlockOnlyAfterItsFlight)
{
    // The clock steps about 0.0167 s a frame, so 0.05 s runs out at the third step after the one
    // at 0.000. The 3 in the frames column below comes from this.
    Properties.m_GimmickBlockChangeAnimationTime = 0.05f; // three steps
    const std::string fly = "0.000 fx RedBrickMoveToTarget (0.0,0.0)->(2.0,1.0) for 0.050";
    struct Case
    {
        const char* name;
        bool execute;
        // A mission of -1 must leave the HUD alone. With 1 the HUD line comes at 0.050, together
        // with the end of the flight and not with its start.
        int mission;
        std::vector<std::string> log;
        int frames; // steps until the new block shows
    } cases[] = {
        {"with its execute state", true, 1,
         {fly, "0.000 block " + U(0, 0) + " execute 8", "0.050 hud MissionMaxCount 1 1"}, 3},
        {"without it the new block shows at once; no mission", false, -1, {fly}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& target = B(2, 1);
        // Applied is a running counter, so the change is detected by comparing with its value
        // before the record is queued.
        const int applied = target.Applied;
        auto* r = Make<ZKRenderData_GimmickRedBrickBlock>(K::GimmickRedBrickBlock);
        r->RecordA = Snap(0, 0);
        r->RecordA->Type = T::G_Brick;
        r->RecordB = Snap(2, 1);
        r->RecordB->Type = T::G_Chocolate;
        r->Flag = c.execute;
        r->Index = c.mission;
        Enqueue(r);
        Tick();
        int frames = 0;
        // The step at 0.000 is not counted. The limit of 30 makes a change that never comes fail
        // the frame check below instead of hanging the test.
        while (target.Applied == applied && frames < 30)
        {
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(target.Type, T::G_Chocolate);
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(Running(), 0); // it ends with the change
    }
}

TEST_F(RenderKindsGimmick, BigCandiesDryersAndRainbowBombsGoAtTheirTimes)
{
    const std::string uid = U(1, 1);
    struct Case
    {
        const char* name;
        K kind;
        T type;
        float removeDelay;
        bool execute;
        std::vector<std::string> log;
        // The block hides one step after its delay has run out. No delay gives 1, and 0.05 s is
        // three steps, which gives 4.
        int hiddenAfter; // frames after Begin until the render block is hidden
    } cases[] = {
        // With its own burst, over its four cells.
        {"a big candy bursts at its first step", K::GimmickProcessBigCandy, T::G_BigCandy2x2, 0.0f, false,
         {"0.017 big candy destroy (1,1)"}, 1},
        {"a dryer blows its way", K::GimmickProcessDryerBlock, T::G_Dryer, 0.0f, false,
         {"0.017 fx Dryer (1.0,1.0) colour 5 value 2", "0.017 destroyed (1,1) 19 0.1"}, 1},
        {"a rainbow bomb with no delay goes at once", K::GimmickRainbowBomb, T::G_RainbowBomb, 0.0f, false,
         {"0.000 fx RainbowBombLightningSphere (1.0,1.0) colour 5"}, 1},
        {"a rainbow bomb glows for its delay", K::GimmickRainbowBomb, T::G_RainbowBomb, 0.05f, false,
         {"0.000 fx RainbowBombLightningSphere (1.0,1.0) for 0.050 colour 5"}, 4},
        {"a matched rainbow bomb after its execute state", K::GimmickRainbowBombMatch, T::G_RainbowBombMatch, 0.0f,
         true, {"0.000 fx RainbowBombLightningSphere (1.0,1.0) colour 5", "0.000 block " + uid + " execute 0"}, 1},
    };
    // The cases are taken by non-const reference because two of the expected logs are completed
    // inside the loop.
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& block = B(1, 1);
        block.Visible = true;
        // The kinds in this table are all filled through their common snapshot fields, so one cast
        // serves them and Time and Flag can be set without knowing the exact data type.
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(c.kind));
        r->Record = Snap(1, 1);
        r->Record->Type = c.type;
        r->Record->Color = c.kind == K::GimmickProcessBigCandy || c.kind == K::GimmickProcessDryerBlock
                               ? C::Gimmick
                               : C::Red;
        // The dryer is run in red with an initial C value of 2. These come back as "colour 5 value
        // 2" on its effect, and its destroyed line is rewritten to carry 5 in place of the table's
        // 19.
        if (c.kind == K::GimmickProcessDryerBlock)
        {
            r->Record->Color = C::Red;
            r->Record->ValueCInitial = 2;
            c.log[1] = "0.017 destroyed (1,1) 5 0.1";
        }
        r->Time = c.removeDelay;
        r->Flag = c.execute;
        // The execute line ends in the number of the block type, which is taken from the enum
        // here. This replaces the last log entry, so the execute line has to stay last in its
        // table row.
        if (c.execute)
            c.log.back() = "0.000 block " + uid + " execute " + std::to_string(static_cast<int>(c.type));
        Enqueue(r);
        Tick();
        int frames = 0;
        // Counting starts after the step at 0.000, so hiddenAfter is the number of further steps
        // the block stays visible.
        while (block.Visible && frames < 30)
        {
            Tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.hiddenAfter);
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        // Rainbow bombs wait for their (empty) block list one step more.
        EXPECT_EQ(FramesUntilDone(), c.kind == K::GimmickRainbowBomb || c.kind == K::GimmickRainbowBombMatch ? 1 : 0);
    }
}

// Value and type changes

TEST_F(RenderKindsGimmick, ACountDownNeverRaisesTheShownValueAndHitsOnItsFirstStep)
{
    // The value shown after the count-down is the lower of the old one and the record's. Shown 3
    // with record 2 gives 2, while shown 3 with record 5 stays at 3, so a record that arrives with
    // a higher value cannot push the display back up.
    struct Case
    {
        K kind;
        int shown;  // the render block's value before
        int record; // the value the record carries
        int after;
        const char* effect;
        ZKUIBlockObjectType component;
    } cases[] = {
        {K::GimmickHeartRingBoxDecValue, 3, 2, 2, "HeartRingBoxHit", ZKUIBlockObjectType::HeartRingBox},
        {K::GimmickHeartRingBoxDecValue, 3, 5, 3, "HeartRingBoxHit", ZKUIBlockObjectType::HeartRingBox},
        {K::GimmickTambourineDecValue, 1, 0, 0, "TambourineDamaged", ZKUIBlockObjectType::Tambourine},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Restart();
        FakeRenderBlock& block = B(3, 2);
        block.CurrentValue = c.shown;
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(c.kind));
        r->Record = Snap(3, 2);
        // Progress is the field that carries the new value for these kinds.
        r->Record->Progress = c.record;
        Enqueue(r);
        Tick();
        // The first step starts the change and logs it with the old value. The second, at 0.017,
        // plays the hit effect, so both are needed before the value is checked.
        Tick();
        EXPECT_EQ(block.CurrentValue, c.after);
        EXPECT_THAT(Log.Lines,
                    ElementsAreArray<std::string>({"0.000 block " + U(3, 2) + " change value " +
                                          std::to_string(static_cast<int>(c.component)) + " to " +
                                          std::to_string(c.shown),
                                      std::string("0.017 fx ") + c.effect + " (3.0,2.0)"}));
        EXPECT_EQ(Running(), 0); // the hit ends the count-down's first step
    }
}

// Adds short timings for the boxes that turn other blocks. A start delay of 0.02 s passes at the
// second step (0.033), a flight of 0.05 s takes three more (0.083), and an end delay of 0.1 s is
// six steps.
class RenderKindsBoxChange : public RenderKindsGimmick
{
protected:
    void SetUp() override
    {
        RenderKindsGimmick::SetUp();
        Properties.m_GimmickChangeBlockTypeChangeStartDelay = 0.02f;
        Properties.m_GimmickChangeBlockTypeDuration = 0.05f;
        Properties.m_GimmickChangeBlockTypeDurationDelay = 0.1f;
        Properties.m_GimmickChangeIceBrickStartDelay = 0.02f;
        Properties.m_GimmickChangeIceBrickDuration = 0.05f;
        Properties.m_GimmickChangeIceBrickEndDelay = 0.1f;
        Properties.m_GimmickChangeRabbitCandyStartDelay = 0.02f;
        Properties.m_GimmickChangeRabbitCandyDuration = 0.05f;
        Properties.m_GimmickChangeRabbitCandyEndDelay = 0.1f;
        Properties.m_GimmickChangeRabbitCandyMissionInterval = 0.2f;
    }
    // Queues a box at (0,0) with one entry per target slot. True at index i gives a snapshot at (i
    // + 1, 2) and false gives a null entry, a slot with no block to turn. {true, false, true}
    // becomes (1,2), null, (3,2). Only indices 0 to 2 may be true, as the board ends at x 3.
    ZKRenderFields_Pair* QueueBox(K kind, std::vector<bool> targets, bool flag)
    {
        auto* r = static_cast<ZKRenderFields_Pair*>(Manager.CreateRenderData(kind));
        r->RecordA = Snap(0, 0);
        for (size_t i = 0; i < targets.size(); ++i)
            r->Records.push_back(targets[i] ? Snap(static_cast<int>(i) + 1, 2) : nullptr);
        r->Flag = flag;
        r->Index = 2;
        Enqueue(r);
        // The record is returned although it is already queued, so that a test can fill in fields
        // of its own kind before the first Tick().
        return r;
    }
};

TEST_F(RenderKindsBoxChange, AHeartRingBoxSendsItsRingsAndFinishesAfterItsTargetsTurnOrAfterItsDelay)
{
    const std::string box = U(0, 0);
    // The start delay passes at the second step, the flight at the third
    // after it.
    const std::vector<std::string> sent = {
        "0.000 block " + box + " execute 1", "0.033 fx HeartRingBoxTargetChange (0.0,0.0)",
        "0.033 fx HeartRingBoxMoveTarget (0.0,0.0)->(1.0,2.0) for 0.050",
        "0.033 fx HeartRingBoxMoveTarget (0.0,0.0)->(2.0,2.0) for 0.050"};
    for (bool wait : {false, true})
    {
        SCOPED_TRACE(wait);
        Restart();
        // Read after Restart() in both rounds, so the check further down counts just the changes
        // of this round and can demand exactly one.
        const int applied = At(1, 2).Applied;
        QueueBox(K::GimmickChangeHeartRingBox, {true, true}, wait);
        Ticks(3);
        EXPECT_THAT(Log.Lines, ElementsAreArray(sent));
        // These steps reach 0.067, still short of the landing at 0.083. The log must not have
        // grown, which shows that the targets do not turn early.
        Ticks(2);
        EXPECT_EQ(Log.Lines.size(), sent.size());
        Tick();
        std::vector<std::string> expected = sent;
        expected.insert(expected.end(), {"0.083 fx HeartRingBoxTargetChange (1.0,2.0)",
                                         "0.083 fx HeartRingBoxTargetChange (2.0,2.0)"});
        EXPECT_THAT(Log.Lines, ElementsAreArray(expected));
        EXPECT_EQ(At(1, 2).Applied - applied, 1);
        // Without the wait it ends at the next step; with it, 0.1 s later.
        EXPECT_EQ(FramesUntilDone(), wait ? 6 : 1);
    }
}

TEST_F(RenderKindsBoxChange, IceBricksLeaveFromTheirSpritesAndABrickWithoutATargetFliesToTheMission)
{
    const std::string box = U(0, 0);
    // The view has to show the ice brick box, since the bricks start from the positions of its
    // sprites and not from the cell's centre.
    B(0, 0).Objects = {ZKUIBlockObjectType::IceBrickBox2x2};
    // Value and RecordB are set after QueueBox() has queued the record, so they have to be in
    // place before the first step below. Slots are handed out from the highest sprite down: sprite
    // 2 goes to (1,2), sprite 1 has a null slot, and sprite 0 goes to (3,2).
    auto* r = static_cast<ZKRenderData_GimmickChangeIceBrickBox*>(
        QueueBox(K::GimmickChangeIceBrickBox, {true, false, true}, false));
    r->Value = 3; // bricks 2, 1 and 0 are left in the box
    r->RecordB = Snap(0, 0);
    Ticks(3);
    // Sprite 1's brick had no block and went to the mission instead (its
    // flight to the HUD is the flight kind's own, left out here).
    EXPECT_THAT(WithoutFlights(),
                ElementsAreArray<std::string>({"0.000 block " + box + " execute 1", "0.033 sound Gimmick_IceBrickBox2x2MoveStart",
                                  "0.033 block " + box + " idle", "0.033 fx IceBrickTargetChange (0.2,0.0)",
                                  "0.033 fx IceBrickMoveTarget (0.2,0.0)->(1.0,2.0) for 0.050",
                                  "0.033 fx IceBrickTargetChange (0.0,0.0)",
                                  "0.033 fx IceBrickMoveTarget (0.0,0.0)->(3.0,2.0) for 0.050"}));
    Log.Lines.clear();
    // Brings the clock from 0.033 to 0.083, where the two flights of 0.05 s land and their targets
    // change in the same step.
    Ticks(3);
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.083 fx IceBrickTargetChange (1.0,2.0)",
                                             "0.083 fx IceBrickTargetChange (3.0,2.0)"}));
    // The box must outlast its bricks: it is still there when they land and goes one step later,
    // at 0.100.
    EXPECT_TRUE(B(0, 0).Visible);
    Log.Lines.clear();
    Tick();
    // The used-up box bursts at the middle of its 2 by 2 cells and goes.
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.100 fx BoxDestroyed (0.5,0.5) for 0.220 colour 5"}));
    EXPECT_FALSE(B(0, 0).Visible);
    // The brick sent to the mission flies on its own, so its flight is settled before nothing is
    // expected to be running.
    SettleFlights();
    EXPECT_EQ(Running(), 0);
}

TEST_F(RenderKindsBoxChange, ARabbitCandyBoxWaitsForItsHpAnimationAndSpacesItsMissionCandies)
{
    FakeRenderBlock& box = B(0, 0);
    box.Objects = {ZKUIBlockObjectType::RabbitCandyBox};
    // While the view reports its HP animation as playing the box may not send, however many steps
    // pass. Ten steps are well beyond the 0.02 s start delay, so that delay alone cannot explain
    // the waiting.
    box.PlayingHp = true;
    // Four candies with one target: index 1 lands on (2,2), and the three null slots become
    // candies for the mission.
    QueueBox(K::GimmickChangeRabbitCandy, {false, true, false, false}, false);
    Ticks(10);
    EXPECT_TRUE(box.Visible); // still waiting for the box's own animation
    box.PlayingHp = false;
    Tick(); // the wait ends
    EXPECT_TRUE(box.Visible);
    Tick(); // the send
    EXPECT_FALSE(box.Visible);
    EXPECT_THAT(WithoutFlights(false), ElementsAreArray<std::string>({"destroyed (0,0) 5 0.1", "sound Gimmick_DonutBoxMoveStart",
                                           "fx RabbitCandyMoveTarget (0.0,0.0)->(2.0,2.0) for 0.050"}));
    // Three candies for the mission, 0.2 s apart.
    auto& scheduler = Manager.GetProcessManager();
    EXPECT_EQ(scheduler.GetPendingCount(), 2u); // the first is due at once and already started
    // The mission candies are due at 0, 0.2 and 0.4 s, so the last one still pending has a delay
    // of twice the interval.
    EXPECT_NEAR(scheduler.GetMaxPendingDelay(), 0.4f, 1e-4f);
    FakeRenderBlock& candy = B(2, 2);
    const int applied = candy.Applied;
    // The candy's flight of 0.05 s has not yet changed the block after three steps. The change
    // comes with the fourth.
    Ticks(3);
    EXPECT_EQ(candy.Applied, applied);
    Tick();
    EXPECT_EQ(candy.Applied, applied + 1);
    EXPECT_EQ(FramesUntilDone(), 6); // its end delay of 0.1 s
    SettleFlights();
}

TEST_F(RenderKindsGimmick, EveryMirrorShowsItsOwnNewBlockWhenItsEffectEnds)
{
    struct Mirror
    {
        int x;
        C color;
    };
    const Mirror mirrors[] = {{1, C::Green}, {2, C::Sky}};
    // Taken before the records are made, as the baseline for the check that the completions leave
    // no copy behind.
    const int pool = ZKBlockRecord::GetPoolCount();
    // The first mirror's processor has ended before the second mirror is made, so its pooled
    // record can be handed out again. A completion that still pointed at that record instead of a
    // copy could show the second mirror's colour on the first cell.
    for (const Mirror& m : mirrors)
    {
        auto* r = Make<ZKRenderData_GimmickMirror>(K::GimmickMirror);
        r->RecordA = Snap(m.x, 0);
        r->RecordA->Type = T::G_Mirror;
        r->RecordB = Snap(m.x, 0);
        r->RecordB->Color = m.color;
        Enqueue(r);
        Tick();
        EXPECT_FALSE(B(m.x, 0).Visible);
        EXPECT_TRUE(B(m.x, 0).InDirect);
        Tick(); // the processor ends and its record goes back to its pool
    }
    EXPECT_EQ(Running(), 0);
    // No processor is left, yet the turn is still held: the counter has one hold per running
    // effect and is let go only by the effect's completion.
    EXPECT_EQ(Info.CellChangeBusy, 2);
    EXPECT_EQ(KindFx.Pending.size(), 2u);
    // The effects end the other way round.
    ZKRenderCompletion second = KindFx.Pending[1];
    second.Run();
    EXPECT_TRUE(B(2, 0).Visible);
    EXPECT_FALSE(B(2, 0).InDirect);
    EXPECT_EQ(B(2, 0).Color, C::Sky);
    // Ending the second effect must leave the first mirror hidden. This would fail if the two
    // completions shared their cell or their record.
    EXPECT_FALSE(B(1, 0).Visible);
    KindFx.Pending[0].Run();
    KindFx.Pending.clear();
    EXPECT_TRUE(B(1, 0).Visible);
    EXPECT_EQ(B(1, 0).Color, C::Green);
    EXPECT_EQ(Info.CellChangeBusy, 0);
    // Each call released its own copy.
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), pool);
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"fx MirrorChange (1.0,0.0) colour 6 then",
                                           "fx MirrorChange (2.0,0.0) colour 9 then"}));
}

TEST_F(RenderKindsGimmick, AMirrorWithEffectsOffShowsItsBlockAtOnce)
{
    // With effects off there is no effect to wait for, so the completion has to run within the
    // same step. Otherwise the block would stay hidden and the counter would stay held.
    KindFx.EffectsOff = true;
    auto* r = Make<ZKRenderData_GimmickMirror>(K::GimmickMirror);
    r->RecordA = Snap(1, 0);
    r->RecordB = Snap(1, 0);
    r->RecordB->Color = C::Yellow;
    Enqueue(r);
    Tick();
    EXPECT_TRUE(B(1, 0).Visible);
    EXPECT_EQ(B(1, 0).Color, C::Yellow);
    EXPECT_EQ(Info.CellChangeBusy, 0);
}

TEST_F(RenderKindsGimmick, ASweaterMouseMovesOnlyBetweenSweatersAndHoldsTheTurnWhileItMoves)
{
    // RecordB is the sweater that gives the mouse away and RecordC the one that receives it;
    // either may be null. A mouse move is logged only when both are there. Without a receiver the
    // turn is not held, while without a giver it is held even though nothing is logged.
    struct Case
    {
        const char* name;
        bool from;
        bool to;
        bool same; // the mouse stays on its sweater
        std::vector<std::string> log;
        // Counted after the two steps that start the move. The 0.05 s animation then takes three
        // more frames.
        int busyFrames; // frames the cell-change counter is held
    } cases[] = {
        {"to the next sweater", true, true, false,
         {"A sweater value 4 0", "B sweater value 7 0", "B sweater mouse -1 0", "B mouse (1,1)->(2,1)",
          "sound Gimmick_SweaterMove"},
         3},
        {"staying", true, true, true, {"A sweater value 4 0", "A sweater mouse 0 0", "A mouse (1,1)->(1,1)",
                                       "sound Gimmick_SweaterMove"}, 3},
        {"leaving the board", true, false, false, {"A sweater value 4 0"}, 0},
        {"no giver", false, true, false, {}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        for (int x : {1, 2})
        {
            // Both cells are made living sweaters on the view as well, because the move looks at
            // the block as it is shown now and not only at the records.
            FakeRenderBlock& s = B(x, 1);
            s.Type = T::G_Sweater;
            s.Hp = 1;
            s.Objects = {ZKUIBlockObjectType::Sweater};
            s.ObjectAnimationLength = 0.05f;
        }
        auto* r = Make<ZKRenderData_GimmickSweater>(K::GimmickSweater);
        r->RecordA = Snap(1, 1);
        if (c.from)
        {
            r->RecordB = Snap(1, 1);
            r->RecordB->Progress = 4;
        }
        if (c.to)
        {
            // For a mouse that stays, giver and receiver are the same cell with the same value 4.
            // The value is then logged once and not twice.
            r->RecordC = Snap(c.same ? 1 : 2, 1);
            r->RecordC->Progress = c.same ? 4 : 7;
        }
        Enqueue(r);
        Tick();
        Tick();
        std::vector<std::string> expected;
        // A leading A or B in the table stands for the block at (1,1) or (2,1) and is replaced by
        // its id. Lines that begin otherwise, such as the sound, are kept. The string is copied
        // because it is changed here.
        for (std::string what : c.log)
        {
            if (what[0] == 'A' || what[0] == 'B')
                what = "block " + U(what[0] == 'A' ? 1 : 2, 1) + what.substr(1);
            expected.push_back(what);
        }
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        int busy = 0;
        while (Info.CellChangeBusy > 0 && busy < 30)
        {
            Tick();
            ++busy;
        }
        EXPECT_EQ(busy, c.busyFrames);
        EXPECT_EQ(Running(), 0);
    }
}

TEST_F(RenderKindsGimmick, AMouseIsNotMovedOntoABlockThatIsNoLongerASweater)
{
    // The render blocks are left as the fixture made them, so only the records speak of a sweater.
    // Values, mouse and sound must then all stay out of the log.
    auto* r = Make<ZKRenderData_GimmickSweater>(K::GimmickSweater);
    r->RecordA = Snap(1, 1);
    r->RecordB = Snap(1, 1);
    r->RecordC = Snap(2, 1);
    Enqueue(r);
    Ticks(2);
    EXPECT_TRUE(Log.Lines.empty());
    // Lets a hold on the turn run out before the test ends, as in the case without a giver above.
    // The time limit keeps a counter that never drops from looping forever.
    while (Info.CellChangeBusy > 0 && Now < 1.0f)
        Tick();
}

// Line decreasers, the ruler, bees and firecrackers

TEST_F(RenderKindsGimmick, LinesAreAddedOneByOneEachWithItsDecreaserFlyingToTheBar)
{
    Properties.m_GimmickLineDecreaserDelayTimeStartTurn = 0.02f;
    Properties.m_GimmickLineDecreaserAddDuration = 0.5f;
    Properties.m_GimmickLineDecreaserAddEffectDuration = 0.25f;
    struct Case
    {
        const char* name;
        float interval;
        bool boardView;
        std::vector<int> lineFrames; // the frames (from Begin's) its lines show at
        // This is the number of steps taken, one more than the index of the last frame. With no
        // interval the last line shows in frame 6, the work ends in frame 8, and the count is 9.
        int endFrame;
    } cases[] = {
        // With no interval a line shows every second frame; the end is two
        // frames after the last.
        {"no interval", 0.0f, true, {2, 4, 6}, 9},
        // Each further line waits its interval from the step after the
        // last, and one step more to go on.
        {"an interval of three frames", 0.05f, true, {2, 8, 14}, 17},
        {"without a board view the lines still count", 0.0f, false, {}, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        Properties.m_GimmickLineDecreaserAddIntervalTime = c.interval;
        KindFx.BoardView = c.boardView;
        auto* r = Make<ZKRenderData_GimmickAddLineDecreaser>(K::GimmickAddLineDecreaser);
        r->Records.push_back(Snap(0, 2));
        r->Records.push_back(Snap(3, 2));
        // The number of lines is the difference of the counts, 4 - 1 = 3, and is independent of
        // the number of records. The third line has no decreaser, so it brings a sound but no
        // flight.
        r->FromCount = 1;
        r->ToCount = 4; // three lines from two decreasers
        Enqueue(r);
        std::vector<int> lines;
        int frame = 0;
        // Nothing runs until the first step has begun the record, so frame 0 is let through
        // without asking Running().
        for (; Running() > 0 || frame == 0; ++frame)
        {
            const size_t before = Log.Lines.size();
            Tick();
            // Only the lines added by this step are searched, which ties each sound to the frame
            // it was played in.
            for (size_t i = before; i < Log.Lines.size(); ++i)
                if (Log.Lines[i].find("sound Gimmick_AddLineDecreaser") != std::string::npos)
                    lines.push_back(frame);
            ASSERT_LT(frame, 100);
        }
        EXPECT_THAT(lines, ElementsAreArray(c.lineFrames));
        EXPECT_EQ(frame, c.endFrame);
        if (!c.boardView)
        {
            // Without a board view even the sounds are missing, so the timing check above is the
            // only sign that the lines were counted.
            EXPECT_TRUE(Log.Lines.empty());
            continue;
        }
        // The bar rises over the decreasers' time after the start delay;
        // the light runs over every line's interval; only lines with a
        // decreaser fly.
        const std::string light = "fx LineDecreaserLineLight (0.0,-5.0)" +
                                  (c.interval > 0.0f ? std::string(" for 0.150") : std::string()) + " flag flag2";
        EXPECT_THAT(Shown(),
                    ElementsAreArray<std::string>({"board RaiseBlockedArea for 1.000 after 0.020", light,
                                      "fx LineDecreaserFocus (0.0,2.0) for 0.500 flag",
                                      "fx LineDecreaserMoveLine (0.0,2.0)->(0.0,-5.0) for 0.500 flag",
                                      "sound Gimmick_AddLineDecreaser",
                                      "fx LineDecreaserFocus (3.0,2.0) for 0.500 flag",
                                      "fx LineDecreaserMoveLine (3.0,2.0)->(0.0,-5.0) for 0.500 flag",
                                      "sound Gimmick_AddLineDecreaser", "sound Gimmick_AddLineDecreaser"}));
    }
}

TEST_F(RenderKindsGimmick, RemovedLinesLowerTheBarOverTheirCappedDurationThenTheirBlocksGo)
{
    Properties.m_GimmickLineDecreaserDelayTime = 0.02f;
    Properties.m_GimmickLineDecreaserDelEffectDuration = 0.05f;
    Properties.m_GimmickLineDecreaserDelDuration = 0.2f;
    Properties.m_GimmickLineDecreaserDelDurationMax = 0.7f;
    struct Case
    {
        const char* name;
        bool hidden;
        bool finishTime;
        bool boardView;
        // Two lines at 0.2 s each give 0.400. The five hidden lines push the sum past the limit of
        // 0.7 s, so 0.700 is used. The finish time halves 0.400 to 0.200.
        const char* lower; // the bar's move, none without a board view
    } cases[] = {
        {"two lines", false, false, true, "board LowerBlockedArea for 0.400 after 0.000"},
        {"with five hidden lines the duration is capped", true, false, true,
         "board LowerBlockedArea for 0.700 after 0.000 flag"},
        {"the finish time halves it", false, true, true, "board LowerBlockedArea for 0.200 after 0.000"},
        {"without a board view", false, false, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Five hidden lines are reported in all cases, but they count only where the record's flag
        // asks for them. The first case still lowers the bar over 0.400 s.
        KindFx.HiddenLines = 5;
        KindFx.BoardView = c.boardView;
        Info.IsFinishTime = c.finishTime;
        // A finished case leaves these two blocks hidden, so they are shown again before the next
        // one checks when they go.
        for (int x : {0, 3})
            B(x, 0).Visible = true;
        auto* r = Make<ZKRenderData_GimmickDelLineDecreaser>(K::GimmickDelLineDecreaser);
        r->Records.push_back(Snap(0, 0));
        r->Records.push_back(Snap(3, 0));
        r->Flag = c.hidden;
        Enqueue(r);
        Tick();
        Ticks(2); // the delay ends at the second step
        std::vector<std::string> expected = {"sound Gimmick_DelLineDecreaser"};
        // The pointer c.lower may be read only in this branch: it is null without a board view,
        // and a string cannot be built from null. The sound stays expected either way, unlike for
        // added lines.
        if (c.boardView)
            expected.insert(expected.end(), {"fx LineDecreaserFocus (0.0,0.0) for 0.050",
                                             "fx LineDecreaserMoveLine (0.0,0.0)->(0.0,-5.0) for 0.050",
                                             "fx LineDecreaserFocus (3.0,0.0) for 0.050",
                                             "fx LineDecreaserMoveLine (3.0,0.0)->(0.0,-5.0) for 0.050",
                                             "fx LineDecreaserLineLight (0.0,-5.0) for 0.050 flag", c.lower});
        EXPECT_THAT(Shown(), ElementsAreArray(expected));
        // The effect started at 0.033 and lasts 0.05 s. At 0.083 the blocks are still visible, and
        // the next step removes them.
        Ticks(3);
        EXPECT_TRUE(B(0, 0).Visible);
        Tick(); // past the effect's time the decreasers go
        EXPECT_FALSE(B(0, 0).Visible);
        EXPECT_FALSE(B(3, 0).Visible);
        EXPECT_TRUE(B(0, 0).RowDepth);
        EXPECT_EQ(Running(), 0);
        Info.IsFinishTime = false;
    }
}

TEST_F(RenderKindsGimmick, AMovingRulerHoldsTheTurnForItsAnimation)
{
    FakeRenderBlock& ruler = B(1, 2);
    ruler.Objects = {ZKUIBlockObjectType::Ruler};
    auto* r = Make<ZKRenderData_GimmickMovingRuler>(K::GimmickMovingRuler);
    r->Record = Snap(1, 2);
    // The new HP has to reach the render block in the first step, as the moving animation is
    // started with it: "ruler moving 3 0".
    r->Record->Hp = 3;
    Enqueue(r);
    Tick();
    EXPECT_EQ(ruler.Hp, 3);
    EXPECT_EQ(Info.CellChangeBusy, 1);
    EXPECT_THAT(Shown(), ElementsAreArray<std::string>({"sound Gimmick_RulerMoving", "block " + U(1, 2) + " ruler moving 3 0"}));
    int frames = 0;
    while (Info.CellChangeBusy > 0 && frames < 100)
    {
        Tick();
        ++frames;
    }
    // 0.617 s runs out in the frame that starts at 0.617; the hit tween
    // hides there and the counter drops with it.
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(Log.Lines.back(), "0.617 block " + U(1, 2) + " ruler hide hit tween 0 0");
}

TEST_F(RenderKindsGimmick, ABeeAndAFirecrackerFlyInParallelAndBlastWhenTheyLand)
{
    // Queues a flight from (0,0) to (tx, 2). The source cell set on the record is where the flight
    // starts, and Time is how long it lasts.
    auto queue = [this](K kind, int tx, float time)
    {
        auto* r = static_cast<ZKRenderFields_Snapshot*>(Manager.CreateRenderData(kind));
        r->Record = Snap(tx, 2);
        r->Record->Color = C::Purple;
        r->Record->SetSource(C::None, {0, 0});
        r->Time = time;
        Enqueue(r);
    };
    queue(K::GimmickBee, 3, 0.05f);
    queue(K::GimmickFirecracker, 2, 0.1f);
    Tick();
    // Both flights start in the same step and hold the counter once each. Had the second waited
    // for the first, this would be 1.
    EXPECT_EQ(Info.TargetMoveBusy, 2);
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.000 fx BeeMoveTarget (0.0,0.0)->(3.0,2.0) for 0.050",
                                             "0.000 fx FirecrackerMoveTarget (0.0,0.0)->(2.0,2.0) for 0.100"}));
    Log.Lines.clear();
    int frames = 0;
    // The counter reaches zero only when the slower flight has landed, so the loop covers both
    // landings and the frame count is the firecracker's.
    while (Info.TargetMoveBusy > 0 && frames < 30)
    {
        Tick();
        ++frames;
    }
    // Each lands at the end of the frame its flight time runs out in.
    EXPECT_EQ(frames, 6);
    // The landings differ: the bee sets off a boom, a shock of 2 and a board quake at (3,2), while
    // the firecracker gives a shock of 1 and its own sound at (2,2). The bee lands while the
    // firecracker is still in the air.
    EXPECT_THAT(Log.Lines, ElementsAreArray<std::string>({"0.033 boom 7 (3,2)", "0.033 shock 2 (3,2)", "0.033 board quake",
                                             "0.100 shock 1 (2,2)", "0.100 sound Gimmick_FirecrackerHit"}));
}
} // namespace
