// The gimmick, cell-layer and device kinds when their presentation is cut
// off or off altogether: what each would change on the HUD on its way
// (a flight's landing, a later step) lands at once, and only once.

#include "ZKRenderKindScript.h"
#include "ZKRenderProcessors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace ZKRenderTest;

namespace
{
using K = ZKRenderKind;

// Fixture for records whose change to the HUD comes some time after they start. QueueAll hands in
// one record for each kind under test and ExpectEachLandedOnce counts the resulting HUD lines, so
// the two must be edited together: a value or index changed in one has to change in the other.
class RenderKindsSkip : public KindScript
{
protected:
    void SetUp() override
    {
        // The records below use columns 0 to 7 and rows 0 to 2, so a smaller board would leave
        // some of them without a cell.
        StartKinds(8, 3);
        Info.StageMode = ZKStageMode::MoveTurn;
        // Half a second is 30 steps of a sixtieth, which leaves room for a cut while something is
        // still in flight.
        KindFx.FlightTimes = {{ZKGimmickEffect::ClockMoveToTarget, 0.5f},
                              {ZKGimmickEffect::IceMoveToMission, 0.5f}};
        Properties.m_GimmickCannonMoveTargetDuration = 0.5f;
        Properties.m_GimmickSPCannonMoveTargetDuration = 0.5f;
        Properties.m_GimmickBlockChangeAnimationTime = 0.5f;
    }
    // Passes on the manager's answer, so that a refused record shows up as null.
    ZKRenderData* Hand(ZKRenderData* r) { return Manager.EnqueueRenderData(r); }
    template <class T> T* Snapshot(K kind, int x, float delay)
    {
        // The cast is unchecked: T has to be the data type that the manager creates for this kind.
        auto* r = static_cast<T*>(Manager.CreateRenderData(kind));
        r->Record = Snap(x, 1);
        r->SetDelayTime(delay);
        return r;
    }
    // Each record's HUD change, in the order queued; false when the manager
    // refused one.
    bool QueueAll(float delay)
    {
        // The ice record below is for cell (2,1), so the board's view of that cell has to show ice
        // before the record is queued.
        ZKRenderCellView ice;
        ice.Floor = ZKCellFloor::Ice;
        ice.Hp = 1;
        KindFx.CellViews[{2, 1}] = ice;
        // Gathered with &= rather than &&, so the later records are still handed in after a
        // refusal.
        bool all = true;
        auto* clock = Snapshot<ZKRenderData_GimmickClock>(K::GimmickClock, 1, delay);
        // Value and index travel straight into the expected HUD line: this 5 comes back as "hud
        // MoveTurns 0 5", and the cannon's actor 2 with 30 as "hud ActorHp 2 30".
        clock->Value = 5;
        all &= Hand(clock) != nullptr;
        auto* layer = Snapshot<ZKRenderFields_Snapshot>(K::CellIceDestroy, 2, delay);
        layer->Record->Floor = ZKCellFloor::Ice;
        layer->Index = 1;
        all &= Hand(layer) != nullptr;
        auto* cannon = Snapshot<ZKRenderFields_Snapshot>(K::GimmickCannon, 3, delay);
        cannon->ActorId = 2;
        cannon->Value = 30;
        all &= Hand(cannon) != nullptr;
        auto* sp = Snapshot<ZKRenderFields_Snapshot>(K::GimmickSPCannon, 4, delay);
        sp->ActorId = 1;
        sp->Value = 7;
        all &= Hand(sp) != nullptr;
        auto* oven = Snapshot<ZKRenderFields_Snapshot>(K::GimmickMissionOven, 5, delay);
        oven->Index = 2;
        all &= Hand(oven) != nullptr;
        auto* jam = static_cast<ZKRenderData_MakeCellJam*>(Manager.CreateRenderData(K::MakeCellJam));
        jam->Cell = {6, 1};
        jam->Index = 0;
        jam->SetDelayTime(delay);
        all &= Hand(jam) != nullptr;
        auto* brick = static_cast<ZKRenderData_GimmickRedBrickBlock*>(
            Manager.CreateRenderData(K::GimmickRedBrickBlock));
        brick->RecordA = Snap(0, 0);
        brick->RecordB = Snap(2, 2);
        brick->Index = 3;
        brick->Flag = false;
        brick->SetDelayTime(delay);
        all &= Hand(brick) != nullptr;
        auto* oil = static_cast<ZKRenderData_ChangeCellOil*>(Manager.CreateRenderData(K::ChangeCellOil));
        oil->Cell = {0, 2};
        oil->SecondCell = {1, 2};
        oil->Index = 4;
        oil->Value = 1;
        oil->SetDelayTime(delay);
        all &= Hand(oil) != nullptr;
        // Boxes: each piece without a target goes to the mission.
        auto* bricks = static_cast<ZKRenderData_GimmickChangeIceBrickBox*>(
            Manager.CreateRenderData(K::GimmickChangeIceBrickBox));
        bricks->RecordA = Snap(7, 1);
        // Two of the three pieces have no target, so index 5 must be credited to the mission
        // twice; the piece with a record adds nothing to that count.
        bricks->Records = {nullptr, Snap(3, 2), nullptr};
        bricks->Value = 1;
        bricks->Index = 5;
        bricks->SetDelayTime(delay);
        all &= Hand(bricks) != nullptr;
        auto* candy = static_cast<ZKRenderData_GimmickChangeRabbitCandy*>(
            Manager.CreateRenderData(K::GimmickChangeRabbitCandy));
        candy->RecordA = Snap(7, 0);
        candy->Records = {nullptr};
        candy->Index = 6;
        candy->SetDelayTime(delay);
        all &= Hand(candy) != nullptr;
        return all;
    }
    int Count(const std::string& line) const
    {
        // Kept in a local so that begin and end belong to the same vector.
        const std::vector<std::string> shown = Shown();
        return static_cast<int>(std::count(shown.begin(), shown.end(), line));
    }
    void ExpectEachLandedOnce()
    {
        // Each mission record was given its own index, so a lost or repeated landing points to one
        // kind. A count of exactly one catches both a change that never came and one that came
        // twice.
        for (const char* line : {"hud MoveTurns 0 5", "hud MissionCount 1 1", "hud ActorHp 2 30",
                                 "hud SkillGauge 1 7", "hud MissionCount 2 1", "hud MissionCount 0 1",
                                 "hud MissionMaxCount 3 1", "hud MissionMaxCount 4 1"})
            EXPECT_EQ(Count(line), 1) << line;
        EXPECT_EQ(Count("hud mission 5+1"), 2) << "the ice bricks without a target";
        EXPECT_EQ(Count("hud mission 6+1"), 1) << "the rabbit's candy without a target";
        // Landing the changes is not enough: the busy state must be released and the processes
        // returned to their pool as well.
        EXPECT_FALSE(Info.IsAnyDirectBusy());
        EXPECT_TRUE(Manager.GetProcessManager().IsPoolBalanced());
    }
};

TEST_F(RenderKindsSkip, ACutPresentationLandsEachGimmickChangeOnce)
{
    for (const CutMoment& c : CutMoments)
    {
        SCOPED_TRACE(c.name);
        // The counts run over all that has been shown, so each moment needs a fresh start.
        Restart();
        ASSERT_TRUE(QueueAll(c.delay));
        Ticks(c.ticksBeforeCut);
        Manager.ClearRenderWork();
        // Ninety steps are one and a half seconds, three times a flight. A flight that outlived
        // the cut would land in that time and push its count to two.
        Ticks(90);
        ExpectEachLandedOnce();
    }
}

TEST_F(RenderKindsSkip, RecordsHandedInWhileThePresentationIsOffLandAtOnce)
{
    for (const bool disabled : {false, true})
    {
        SCOPED_TRACE(disabled ? "presentation off" : "skipping");
        Restart();
        (disabled ? Manager.RenderDisabled : Manager.SkipRender) = true;
        // A record is accepted even though nothing will be presented; a null here would mean its
        // HUD change is lost.
        EXPECT_TRUE(QueueAll(0.0f)) << "kept for landing";
        Tick();
        // Both switches go back before the long wait, so a presentation that was only held back
        // would now run and be counted a second time.
        Manager.RenderDisabled = Manager.SkipRender = false;
        Ticks(90);
        ExpectEachLandedOnce();
        EXPECT_EQ(Count("sound Mission_MoveToEnd"), 0) << "landed without their sounds";
    }
}

// A change held by an effect (the grass grown, the mirrored block shown)
// happens at the cut like every other landing, and the effect's late call
// neither repeats it nor ends a later presentation of the same kind early.
TEST_F(RenderKindsSkip, AChangeAnEffectHoldsHappensOnceAtTheCut)
{
    // The queue function runs twice in each case, and changes returns a running total, so the
    // checks compare it with the total read at the start.
    struct Case
    {
        const char* name;
        std::function<void()> queue;
        std::function<int()> changes;
        std::function<bool()> shown; // what the change shows is on screen
    };
    const Case cases[] = {
        {"grass",
         [this]
         {
             // The redraw counted for this case spans x -1 to 5 and y -2 to 4, which is cell (2,1)
             // widened by three on every side.
             auto* r = Queue<ZKRenderData_GimmickMakeCellGrass>();
             r->Cell = {2, 1};
             r->Records = {Snap(3, 1)};
             Enqueue(r);
         },
         [this] { return Count("board CellGrassSprite x-1..5 y-2..4"); }, [] { return true; }},
        {"mirror",
         [this]
         {
             auto* r = Queue<ZKRenderData_GimmickMirror>();
             r->RecordA = Snap(1, 1);
             r->RecordB = Snap(2, 1);
             r->RecordB->Color = ZKBlockColor::Green;
             Enqueue(r);
         },
         [this] { return At(2, 1).Applied; }, [this] { return At(2, 1).Visible; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // The sizes 1 and 2 asserted below hold only if no completion is left from the case
        // before.
        KindFx.Pending.clear();
        const int records = ZKBlockRecord::GetPoolCount();
        const int before = c.changes();
        c.queue();
        Tick();
        ASSERT_EQ(KindFx.Pending.size(), 1u);
        EXPECT_EQ(Info.CellChangeBusy, 1);
        EXPECT_EQ(c.changes(), before) << "held by its effect";
        // The cut makes the change itself but leaves the effect's completion in Pending, which is
        // why two are waiting after the second queueing.
        Manager.ClearRenderWork();
        EXPECT_EQ(c.changes(), before + 1) << "at the cut";
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(Info.CellChangeBusy, 0);
        // The same kind again, then the first effect's call comes late.
        c.queue();
        Tick();
        ASSERT_EQ(KindFx.Pending.size(), 2u);
        // Copied and taken off the list before it runs, so that RunPending further down calls only
        // the second presentation's completion.
        const ZKRenderCompletion late = KindFx.Pending.front();
        KindFx.Pending.erase(KindFx.Pending.begin());
        late.Run();
        EXPECT_EQ(c.changes(), before + 1) << "the late call does nothing";
        // Both presentations are of one kind and share this counter. A late call that was matched
        // by kind alone would bring it to 0 while the second is still waiting.
        EXPECT_EQ(Info.CellChangeBusy, 1) << "the second still holds the turn";
        KindFx.RunPending();
        EXPECT_EQ(c.changes(), before + 2);
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(Info.CellChangeBusy, 0);
        Ticks(30);
        // The records of both rounds, the cut one and the finished one, must be back in the pool.
        EXPECT_EQ(ZKBlockRecord::GetPoolCount(), records);
        EXPECT_TRUE(Manager.GetProcessManager().IsPoolBalanced());
    }
}
} // namespace
