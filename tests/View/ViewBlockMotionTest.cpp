// The moving parts of a block view: shock-wave nudges (four at a time), the
// bounce after a fall by the side it landed from, the fade-in, the scale
// directs and the quake, run on the world's frames.

#include "ZKBlockViewMotion.h"
#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"
#include "ZKUIBlock.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
// Passed to the world as one frame's time, so a test turns frames into seconds by dividing by 60.
constexpr float kDt = 1.0f / 60.0f;

// Holds one pooled view in a world of its own, for the tests that need real nodes and frames. The
// tests of ZKBlockViewMotion alone do without it and step the motion by hand.
struct BlockMotion : ::testing::Test
{
    engine::World world;
    ZKBlockViewPool pool;
    ZKUIBlock* view = nullptr;
    BlockMotion()
    {
        world.MakeCurrent();
        pool.Initialize(world, world.CreateObject("Cache"));
        view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        view->SetInfo(7);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(kDt);
    }
    static engine::Vector3 Local(const engine::Object* o) { return o->GetTransform().GetLocalPosition(); }
};

TEST(BlockViewMotion, NudgesAddUpAtMostFourAtATimeAndAnEndedOneCountsOnce)
{
    // Declared before the motion that is given its address, so it outlives it. Being linear, it
    // makes the offset at half the time exactly half the distance.
    ZKCurve straight = ZKCurve::Linear();
    ZKBlockViewMotion m;
    m.SetCurves(&straight, &straight);
    EXPECT_EQ(m.TakeVirtualPos(), engine::Vector3{}) << "nothing running: no offset";
    for (int i = 0; i < 5; ++i)
        m.PlayVirtualPos({}, {10, 0, 0}, 0, 1.0f);
    // Half of a one-second run over 10 units is 5, and four runs add up to 20; a fifth would have
    // made it 25.
    m.Step(0.5f);
    // Four run (the fifth was dropped), each halfway.
    EXPECT_FLOAT_EQ(m.TakeVirtualPos().x, 20.0f);
    EXPECT_TRUE(m.HasFreeVirtualRun()) << "the scale runs are all free";
    m.Step(0.5f);
    // Taking the offset also frees the runs that have ended, so it is not a plain read: a second
    // call in the same frame returns zero.
    EXPECT_FLOAT_EQ(m.TakeVirtualPos().x, 40.0f) << "ended runs still count in the frame they end";
    EXPECT_EQ(m.TakeVirtualPos(), engine::Vector3{}) << "and are free afterwards";
    // A delayed run waits at its start.
    m.PlayVirtualScale({}, {1, 1, 1}, 0.25f, 0.5f);
    m.Step(0.2f);
    EXPECT_FLOAT_EQ(m.TakeVirtualScale().x, 0.0f);
    // The time now totals 0.5 seconds. The delay used 0.25 of it, which leaves the 0.5-second run
    // halfway.
    m.Step(0.3f);
    EXPECT_FLOAT_EQ(m.TakeVirtualScale().x, 0.5f);
}

TEST(BlockViewMotion, TheBounceSquashesThenHopsBackTheWayTheBlockCame)
{
    struct Case
    {
        ZKBounceSide side;
        engine::Vector3 hop; // sign of the hop at its height
    } cases[] = {
        {ZKBounceSide::Top, {0, 1, 0}},
        {ZKBounceSide::Bottom, {0, -1, 0}},
        {ZKBounceSide::Left, {-1, 0, 0}},
        {ZKBounceSide::Right, {1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.side));
        ZKBlockViewMotion m;
        m.StartBounce(2.0f, c.side, {}, {}, {});
        // Steps add up, so the three poses in this loop are taken at 0.15, 0.65 and 1.65 of the
        // bounce's length.
        m.Step(ZKBlockViewMotion::kBounceLength * 0.15f); // the squash at its deepest
        auto pose = m.GetBouncePose();
        ASSERT_TRUE(pose);
        const bool sideways = c.side == ZKBounceSide::Left || c.side == ZKBounceSide::Right;
        // Squashed along the way it came, widened across it.
        EXPECT_LT(sideways ? pose->scale.x : pose->scale.y, 1.0f);
        EXPECT_GT(sideways ? pose->scale.y : pose->scale.x, 1.0f);
        m.Step(ZKBlockViewMotion::kBounceLength * 0.5f); // the hop at its height
        pose = m.GetBouncePose();
        ASSERT_TRUE(pose);
        // A dot product with the expected direction, so one check serves all four sides whatever
        // the height of the hop.
        EXPECT_GT(pose->heightPos.x * c.hop.x + pose->heightPos.y * c.hop.y, 0.0f);
        // Well past the end on purpose: a finished bounce still reports a pose, at rest, until
        // EndBounce is called.
        m.Step(ZKBlockViewMotion::kBounceLength);
        pose = m.GetBouncePose();
        ASSERT_TRUE(pose);
        EXPECT_NEAR(pose->heightPos.x + pose->heightPos.y, 0.0f, 1e-4f) << "at rest once the clip is over";
        m.EndBounce();
        EXPECT_FALSE(m.GetBouncePose());
    }
}

TEST(BlockViewMotion, ABounceCutOffFadesItsLeftoverInsteadOfJumping)
{
    ZKBlockViewMotion m;
    // The offset and the scale difference left by an earlier bounce are handed in. Before any step
    // the pose shows them in full, 5 units up and a scale of 1 + 0.1, so the picture does not jump
    // when the new bounce begins.
    m.StartBounce(1.0f, ZKBounceSide::Top, {0, 5, 0}, {0, -3, 0}, {0.1f, -0.1f, 0});
    auto pose = m.GetBouncePose();
    ASSERT_TRUE(pose);
    EXPECT_FLOAT_EQ(pose->heightPos.y, 5.0f);
    EXPECT_FLOAT_EQ(pose->scale.x, 1.1f);
    m.Step(ZKBlockViewMotion::kBounceLength);
    pose = m.GetBouncePose();
    EXPECT_NEAR(pose->heightPos.y, 0.0f, 1e-4f);
    EXPECT_NEAR(pose->scale.x, 1.0f, 1e-4f);
}

TEST_F(BlockMotion, TheViewMovesItsNodesAndAResetPutsThemBack)
{
    view->PlayVirtualPos({}, {12, 0}, 0, 0.5f);
    view->StartBounce(1.0f, ZKBounceSide::Top);
    view->PlayQuakeAnimation();
    Frames(3); // inside the bounce's squash
    // The nudges and the bounce reach their nodes through these update calls, while the quake node
    // is moved by the world's frames without one.
    view->UpdateVirtualPos();
    view->UpdateVirtualScale();
    view->UpdateBounce();
    EXPECT_GT(Local(view->GetVirtualNode()).x, 0.0f);
    EXPECT_NE(view->GetBounceNode()->GetTransform().GetLocalScale().y, 1.0f);
    EXPECT_NE(Local(view->GetQuakeNode()).x, 0.0f);
    EXPECT_EQ(view->GetVirtualNode()->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}))
        << "no scale nudge: exactly one";
    // A new block on the view starts from a still pose.
    view->SetInfo(8);
    // SetInfo alone has to clear the running motions and the node transforms, since no update is
    // called after it.
    EXPECT_EQ(Local(view->GetVirtualNode()), engine::Vector3{});
    EXPECT_EQ(Local(view->GetBounceHeightNode()), engine::Vector3{});
    EXPECT_EQ(view->GetBounceNode()->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(Local(view->GetQuakeNode()), engine::Vector3{});
    EXPECT_TRUE(view->IsExistDeactivePossibleVirtualTweenContainer());
}

TEST_F(BlockMotion, TheQuakeStopsByItselfAndTheFadeInEndsOpaque)
{
    view->PlayQuakeAnimation();
    view->PlayAlphaShowDirect(0.2f, ZKCurve::Linear());
    EXPECT_FLOAT_EQ(view->GetAlpha(), 0.0f);
    // Six frames are 0.1 seconds, half of the fade. The wide bounds below leave room for a frame
    // more or less.
    Frames(6);
    EXPECT_GT(view->GetAlpha(), 0.2f);
    EXPECT_LT(view->GetAlpha(), 0.8f);
    Frames(30);
    EXPECT_FLOAT_EQ(view->GetAlpha(), 1.0f);
    EXPECT_EQ(Local(view->GetQuakeNode()), engine::Vector3{});
}

TEST_F(BlockMotion, AScaleDirectRunsToItsScaleAndStopResetsIt)
{
    const auto scaleOf = [](const engine::Object* o) { return o->GetTransform().GetLocalScale().x; };
    view->PlayScaleTween(0.1f, 1.5f);
    view->PlayBlockObjectScale(0.1f, 0.5f);
    // Three frames are 0.05 seconds, half of the 0.1-second direct. The two directs work on
    // different nodes, so both can run at once.
    Frames(3);
    EXPECT_GT(scaleOf(view->GetBounceGroup()), 1.0f);
    EXPECT_LT(scaleOf(view->GetBounceGroup()), 1.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(scaleOf(view->GetBounceGroup()), 1.5f);
    EXPECT_FLOAT_EQ(scaleOf(view->GetBlockObjectScaleNode()), 0.5f);
    // A set scale wins over a direct still running.
    view->PlayScaleTween(1.0f, 3.0f);
    view->StopScaleTween();
    // The frames after the stop matter: a direct still running toward 3 would have moved the scale
    // off 1 by now.
    Frames(3);
    EXPECT_FLOAT_EQ(scaleOf(view->GetBounceGroup()), 1.0f);
}

TEST_F(BlockMotion, NoBounceWhenTheTuningTurnsItOff)
{
    ZKGamePropertyData tuned;
    tuned.m_BlockBounceAnim = false;
    // The singleton is given the address of a local, so it has to be cleared before this test
    // returns. Both StartBounce and UpdateBounce run while it is set, and the checks after the
    // clearing only read the nodes.
    ZKSingleton<ZKGamePropertyData>::SetInstance(&tuned);
    view->StartBounce(1.0f, ZKBounceSide::Top);
    Frames(3);
    view->UpdateBounce();
    ZKSingleton<ZKGamePropertyData>::ClearInstance();
    EXPECT_EQ(Local(view->GetBounceHeightNode()), engine::Vector3{});
    EXPECT_EQ(view->GetBounceNode()->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
}
} // namespace
