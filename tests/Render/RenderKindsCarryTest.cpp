// Blocks carried into dryers and lock boxes against the recording ports:
// the flight, the counter held while it flies, and the container's update
// and hit when it lands.

#include "ZKRenderKindScript.h"

#include <gmock/gmock.h>

using namespace ZKRenderTest;
using ::testing::ElementsAreArray;

namespace
{
// Plays blocks and keys that fly into a container and compares the recorded log, line by line,
// with the expected one. A case restarts the script, sets the container's fields by hand, queues
// its render data and ticks until the flights have landed. A flight holds GimmickMoveBusy while it
// is in the air, so the counter must be back at 0 at the end. The last part is separate: it binds
// a sweater block to a recording view and follows the mouse from its starting cell to the centre.
class RenderKindsCarry : public KindScript
{
protected:
    void SetUp() override { StartKinds(4, 3); }
    int RunToEnd(int limit = 600)
    {
        int n = 0;
        // A processor can end in its start while its flight goes on as a routine, so both counts
        // have to reach 0. The limit ends the loop when a flight never lands, and the callers'
        // checks on the log and the counter then fail instead of the test hanging.
        while ((Running() > 0 || Manager.GetProcessManager().GetRoutineHost().GetRunningCount() > 0) && n < limit)
        {
            Tick();
            ++n;
        }
        return n;
    }
};

// Both blocks take off in frame 0 and land in one frame, yet the dryer must show refresh 1, hit 1,
// refresh 2, hit 2: each landing is applied by itself, not summed. A flight of 0.4 s lands in the
// frame stamped 0.383, the one that ends at 0.4.
TEST_F(RenderKindsCarry, ABlockFliesIntoItsDryerWhichShowsOneMoreAsEachLands)
{
    struct Case
    {
        const char* name;
        float flight; // what the effect answers
        std::vector<std::string> log;
    } cases[] = {
        {"two blocks, one after the other", 0.4f,
         {"0.000 to dryer 5 (0,0)->(2,2)", "0.000 to dryer 5 (1,0)->(2,2)", "0.383 block " + U(2, 2) + " refresh 1",
          "0.383 block " + U(2, 2) + " hit 1", "0.383 block " + U(2, 2) + " refresh 2",
          "0.383 block " + U(2, 2) + " hit 2"}},
        // Effects switched off answer no flight: the dryer fills at once.
        {"effects that play nothing", 0.0f,
         {"0.000 to dryer 5 (0,0)->(2,2)", "0.000 to dryer 5 (1,0)->(2,2)", "0.000 block " + U(2, 2) + " refresh 1",
          "0.000 block " + U(2, 2) + " hit 1", "0.000 block " + U(2, 2) + " refresh 2",
          "0.000 block " + U(2, 2) + " hit 2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        KindFx.DryerFlight = c.flight;
        FakeRenderBlock& dryer = At(2, 2);
        dryer.Values[1] = 1; // the colour index: red
        // Counted up by the landings: from 0, two blocks must leave it at 2, in the second case as
        // in the first.
        dryer.CurrentValues[0] = 0;
        dryer.HitCount = 0;
        for (int x : {0, 1})
        {
            auto* r = Queue<ZKRenderData_GimmickMoveNormalBlockToDryer>();
            r->Cell = {x, 0};
            r->SecondCell = {2, 2};
            r->Uid = UidAt(2, 2);
            Enqueue(r);
        }
        Tick();
        EXPECT_EQ(Info.GimmickMoveBusy, c.flight > 0.0f ? 2 : 0) << "each flight holds the counter";
        Tick();
        EXPECT_EQ(Running(), 0) << "the processors end in their start";
        // No processor is left here, so what still runs are the routines that bring the blocks
        // down.
        RunToEnd();
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(dryer.CurrentValues[0], 2);
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
    }
}

// The key finds its box by Uid and its lock by Value. The landing logs the burst first and then,
// only if the box still shows a closed lock, the refresh with one lock less and the hit: 2 closed
// locks become "refresh 1".
TEST_F(RenderKindsCarry, ALockKeyFliesToTheLockItOpensAndTheBoxShowsOneLockLess)
{
    struct Case
    {
        const char* name;
        bool item;   // the view shows the lock's item
        int closed;  // closed locks the box shows
        std::vector<std::string> log;
    } cases[] = {
        {"to the lock's item", true, 2,
         {"0.000 lock key (0,0)->(2.5,1.5) G_LockBox2x2_Item2 for 1.000", "1.000 lock box hit (2.5,1.5)",
          "1.000 block " + U(2, 1) + " refresh 1", "1.000 block " + U(2, 1) + " hit 1"}},
        {"a view without the item aims at the box", false, 2,
         {"0.000 lock key (0,0)->(2.0,1.0) G_LockBox2x201 for 1.000", "1.000 lock box hit (2.0,1.0)",
          "1.000 block " + U(2, 1) + " refresh 1", "1.000 block " + U(2, 1) + " hit 1"}},
        {"a box that shows no closed lock only bursts", true, 0,
         {"0.000 lock key (0,0)->(2.5,1.5) G_LockBox2x2_Item2 for 1.000", "1.000 lock box hit (2.5,1.5)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        FakeRenderBlock& box = At(2, 1);
        box.LockItems.clear();
        // The key's Value of 2 picks this entry, so the flight ends at (2.5,1.5) under the item's
        // name. With no entry it ends at the box's own cell, (2,1).
        if (c.item)
            box.LockItems[2] = {{2.5f, 1.5f}, "G_LockBox2x2_Item2"};
        box.CurrentValues[0] = c.closed;
        box.HitCount = 0;
        auto* r = Queue<ZKRenderData_GimmickMoveLockKeyBlockToLockBox>();
        r->Cell = {0, 0};
        r->Value = 2;
        r->Uid = UidAt(2, 1);
        Enqueue(r);
        Tick();
        // The counter is held even for a box with no closed lock, because the key flies there all
        // the same.
        EXPECT_EQ(Info.GimmickMoveBusy, 1);
        RunToEnd();
        EXPECT_THAT(Log.Lines, ElementsAreArray(c.log));
        EXPECT_EQ(box.CurrentValues[0], c.closed > 0 ? c.closed - 1 : 0) << "never below 0";
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
    }
}

// Cut off while a block or a key is still in the air, the container shows
// what it received at once, and only once.
TEST_F(RenderKindsCarry, AFlightIntoAContainerCutOffMidAirStillFillsItOnce)
{
    struct Case
    {
        const char* name;
        bool lockBox;
        std::vector<std::string> landed;
    } cases[] = {
        {"a block into its dryer", false, {"block " + U(2, 2) + " refresh 1", "block " + U(2, 2) + " hit 1"}},
        {"a key into its lock box", true,
         {"lock box hit (2.0,2.0)", "block " + U(2, 2) + " refresh 0", "block " + U(2, 2) + " hit 1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        // Long enough that the three ticks before the cut leave the block far from landing.
        KindFx.DryerFlight = 1.0f;
        FakeRenderBlock& box = At(2, 2);
        box.Values[1] = 1;
        // The two containers count in opposite directions: the dryer goes from 0 to 1, the lock
        // box from 1 to 0.
        box.CurrentValues[0] = c.lockBox ? 1 : 0;
        box.HitCount = 0;
        // Both kinds share the cell fields, so one base pointer can fill in either of them.
        ZKRenderFields_Cell* r = nullptr;
        if (c.lockBox)
            r = Queue<ZKRenderData_GimmickMoveLockKeyBlockToLockBox>();
        else
            r = Queue<ZKRenderData_GimmickMoveNormalBlockToDryer>();
        r->Cell = {0, 0};
        r->SecondCell = {2, 2};
        r->Uid = UidAt(2, 2);
        Enqueue(r);
        Ticks(3);
        ASSERT_EQ(Info.GimmickMoveBusy, 1) << "still in the air";
        // Drops the take-off lines, so that what follows can only come from the cut.
        Log.Lines.clear();
        // The landing has to happen inside this call: the log is compared before another tick
        // runs.
        Manager.ClearRenderWork();
        EXPECT_THAT(Shown(), ElementsAreArray(c.landed));
        // Runs well past the 1 s flight. A landing that was still scheduled would add its lines a
        // second time and change the size checked next.
        Ticks(90);
        EXPECT_EQ(Shown().size(), c.landed.size()) << "it lands only once";
        EXPECT_EQ(box.CurrentValues[0], c.lockBox ? 0 : 1);
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
    }
}

TEST_F(RenderKindsCarry, AContainerThatIsGoneSkipsTheFlightAndHoldsNoCounter)
{
    for (ZKRenderKind kind : {ZKRenderKind::GimmickMoveNormalBlockToDryer, ZKRenderKind::GimmickMoveLockKeyBlockToLockBox})
    {
        SCOPED_TRACE(ZKRenderKindName(kind));
        Restart();
        auto* r = static_cast<ZKRenderFields_Cell*>(Manager.CreateRenderData(kind));
        r->Cell = {0, 0};
        // No block has this uid, which stands for a container that went away before its data ran.
        // The empty log shows that not even the flight's effect was started.
        r->Uid = 999;
        Enqueue(r);
        Tick();
        EXPECT_EQ(Info.GimmickMoveBusy, 0);
        EXPECT_TRUE(Log.Lines.empty());
    }
}
} // namespace

// The sweater's mouse on a recording view.
#include "States/ZKRenderBlockState_Moving.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKRenderBlockFixture.h"

namespace
{
class MouseState : public ZKRenderBlockFixture
{
protected:
    // The fixture takes a pointer, so the factory is a member of the same object. Members are
    // built before this body runs, so the address already belongs to a finished factory.
    MouseState() { factory = &bridge; }
    ZKBridgeStateFactory bridge;
};

// The run starts at the offset of the source cell and shrinks to 0 over the length of the short
// move: 0.5 s takes about 30 frames. Vertical offsets are turned round, so a mouse from row 3 to
// row 2 starts at -w.
TEST_F(MouseState, TheMouseRunsFromItsNeighbourToTheCentreAndKeepsNoOneWaiting)
{
    const float w = static_cast<float>(mapper.cellWidth);
    struct Case
    {
        const char* name;
        float fromX, fromY;
        float length;     // of the sweater's short move
        bool sweater;     // the view shows its sweater
        float startX, startY;
        int frames;       // until the run is over
    } cases[] = {
        {"from the cell to the left", 1.0f, 2.0f, 0.5f, true, -w, 0.0f, 30},
        {"from the cell below", 2.0f, 3.0f, 0.5f, true, 0.0f, -w, 30},
        {"from its own cell", 2.0f, 2.0f, 0.5f, true, 0.0f, 0.0f, 30},
        // A length of 0 ends the run at once, never dividing by it.
        {"a short move of no length", 1.0f, 2.0f, 0.0f, true, -w, 0.0f, 1},
        {"a view without the sweater", 1.0f, 2.0f, 0.5f, false, 0.0f, 0.0f, 30},
    };
    // A new uid for each case binds a new block, so no state or recorded animation carries over.
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKRenderBlock& rb = Bind(uid++, 2, 2, ZKBlockType::G_Sweater);
        ZKRecordingBlockView& view = View(rb);
        view.lengthsOf[{ZKUIBlockObjectType::Sweater, ZKBlockObjectAnimKind::MoveShort}] = c.length;
        if (!c.sweater)
            view.shown.erase(ZKUIBlockObjectType::Sweater);
        Change<ZKRenderBlockStateParam_MouseMove>(rb, true, c.fromX, c.fromY, 2.0f, 2.0f);
        EXPECT_FALSE(rb.IsBusy()) << "a running mouse is no presentation work";
        Frame();
        // The expected position divides by the length itself, so the case of length 0 must stay
        // out. After one frame of a 0.5 s run the mouse has covered Dt / 0.5 of its way.
        if (c.sweater && c.length > 0.0f)
        {
            EXPECT_NEAR(view.mouse.x, c.startX * (1.0f - Dt / c.length), 0.01f);
            EXPECT_NEAR(view.mouse.y, c.startY * (1.0f - Dt / c.length), 0.01f);
        }
        // The frame already run above counts as the first one.
        const int frames = 1 + RunUntilNoState(rb, 200);
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_NEAR(view.mouse.x, 0.0f, 1e-3f);
        EXPECT_NEAR(view.mouse.y, 0.0f, 1e-3f);
        // Without a sweater the view is never told to move the mouse, though the state still lasts
        // its 30 frames and still ends on the long move.
        EXPECT_EQ(view.mouseMoves > 0, c.sweater);
        ASSERT_FALSE(view.anims.empty());
        EXPECT_EQ(view.anims.back().anim, ZKBlockObjectAnimKind::MoveLong);
    }
}
} // namespace
