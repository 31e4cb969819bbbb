// The render block between its states: when it falls back to idle, where
// its view stands and how deep it draws, what its components are told, the
// landing bounce and the refused-swap nudge.

#include "ZKRenderBlockFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Exercises a single render block and compares what its recording view was told with the data put
// in. Most tests bind a block, feed it through SetBlockInfo or one of the play calls, then read
// the view's last values, its call counts or its list of pushes. Those records pile up from the
// binding onwards, so tests that count calls or compare whole lists clear them just before the
// step they measure. The game settings and the mapper belong to the fixture and are changed in
// place where a test needs another setup.
class RenderBlock : public ZKRenderBlockFixture
{
};
} // namespace

TEST_F(RenderBlock, WithoutAStateItFallsBackToIdleAfterItsTypesStartDelay)
{
    struct Case
    {
        ZKBlockType type;
        float delay;
    };
    uint32_t uid = 1;
    for (const Case c :
         {Case{ZKBlockType::Normal, 2.0f}, Case{ZKBlockType::G_Brick, 2.0f}, Case{ZKBlockType::G_Phone, 0.0f},
          Case{ZKBlockType::G_Cuckoo, 0.0f}, Case{ZKBlockType::G_Sweater, 0.733f}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Blocks of earlier cases stay bound and are stepped too, but the frame count starts with
        // this block, so they do not disturb it.
        ZKRenderBlock& rb = Bind(uid, static_cast<int32_t>(uid), 0, c.type);
        ++uid;
        EXPECT_FLOAT_EQ(rb.GetIdleStartDelay(), c.delay);
        int frames = 0;
        // Waiting takes 2.0 / 0.125 = 16 frames for Normal and 6 for the sweater, as 0.733 / 0.125
        // is 5.864 rounded up. A delay of 0 still needs one frame, because the change to idle
        // happens during an update. The limit of 1000 turns a block that stays without idle into a
        // failure instead of an endless loop.
        while (rb.GetCurrentStateKind() != ZKRenderBlockStateKind::Idle && frames < 1000)
        {
            Frame(0.125f); // exact in binary: the sum never falls short of the delay
            ++frames;
        }
        // The frame whose summed time first reaches the delay (the first frame for 0).
        EXPECT_EQ(frames, std::max(1, static_cast<int>(std::ceil(c.delay / 0.125f))));
    }
}

TEST_F(RenderBlock, TheRowDepthFollowsTheRowTruncatedTowardZero)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKRecordingBlockView& view = View(rb);
    struct Case
    {
        float y;
        int32_t depth; // -1: none added
    };
    // The depths fit (row + 1) * 500 with the row cut toward zero: 2.7 gives row 2 and 1500, and
    // -0.5 gives row 0 and 500. Rounding down would put -0.5 in row -1, which gets no depth.
    for (const Case c :
         {Case{-1.0f, -1}, Case{-0.5f, 500}, Case{0.0f, 500}, Case{2.7f, 1500}, Case{8.0f, 4500}})
    {
        SCOPED_TRACE(c.y);
        // The marker is put back for each case, so a depth left by the previous one cannot pass
        // for a new one.
        view.addedDepth = -1;
        rb.SetLocalPosition(1.0f, c.y, true);
        EXPECT_EQ(view.addedDepth, c.depth);
        // Rows count downwards while the view's y grows upwards, hence the changed sign.
        EXPECT_FLOAT_EQ(view.position.y, -c.y);
    }
    view.addedDepth = -1;
    rb.SetLocalPosition(1.0f, 3.0f, false);
    EXPECT_EQ(view.addedDepth, -1) << "no row depth without the flag";
    view.offset = {0.5f, 0.25f};
    rb.SetLocalPosition(2.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(view.position.x, 2.5f) << "the view's own offset is added";
    // The offset is added after the sign change: -1.0 + 0.25 is -0.75, whereas adding it first
    // would give -1.25.
    EXPECT_FLOAT_EQ(view.position.y, -0.75f);
}

TEST_F(RenderBlock, ComponentsShowTheValuesTheirKindReads)
{
    struct Case
    {
        ZKBlockType type;
        ZKUIBlockObjectType kind;
        ZKBlockComponentPush push;
        // The first argument expected in the push; which number feeds it depends on the kind of
        // component.
        int32_t a;
    };
    // value 1 = 5, current value 1 = 2, HP = 3.
    uint32_t uid = 1;
    for (const Case c :
         {Case{ZKBlockType::G_HeartRingBox, ZKUIBlockObjectType::HeartRingBox, ZKBlockComponentPush::SetValue,
               3},
          Case{ZKBlockType::G_Tambourine, ZKUIBlockObjectType::Tambourine, ZKBlockComponentPush::SetValue, 3},
          Case{ZKBlockType::G_Butterfly, ZKUIBlockObjectType::ButterFly, ZKBlockComponentPush::SetValue, 2},
          Case{ZKBlockType::G_Phone, ZKUIBlockObjectType::Phone, ZKBlockComponentPush::SetValue, 2},
          Case{ZKBlockType::G_IceBrickBox2x2, ZKUIBlockObjectType::IceBrickBox2x2,
               ZKBlockComponentPush::SetValue, 9},
          Case{ZKBlockType::G_Gargoyle, ZKUIBlockObjectType::Gargoyle, ZKBlockComponentPush::SetHP, 3},
          Case{ZKBlockType::G_Clock, ZKUIBlockObjectType::Clock, ZKBlockComponentPush::SetValue01, 5}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Bound through the manager because Bind also shows a block of its own, and the push
        // looked up below should come from this SetBlockInfo.
        ASSERT_TRUE(manager.CreateRenderBlock(uid));
        ZKRenderBlock& rb = *manager.GetById(uid++);
        rb.SetBlockInfo(ZKBlockColor::Gimmick, c.type, ZKBlockOverlay::None, ZKBlockCover::None, 0, 3, 0, 0,
                        5, 0, 0, 2, 0, 0, 0);
        ZKRecordingBlockView& view = View(rb);
        EXPECT_TRUE(view.IsShowBlockObjectType(c.kind));
        const ZKRecordingBlockView::Push* push = view.FindPush(c.push);
        // FindPush gives null when no such push was made, so the test stops here before reading
        // through the pointer.
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->kind, c.kind);
        EXPECT_EQ(push->a, c.a);
    }
}

TEST_F(RenderBlock, ABlockTurnsIntoAnotherShowingOnlyItsOwnComponent)
{
    ZKRenderBlock& rb = Bind(1, 0, 0, ZKBlockType::Normal);
    ZKRecordingBlockView& view = View(rb);
    EXPECT_TRUE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Normal));
    rb.SetBlockInfo(ZKBlockColor::Red, ZKBlockType::StripeX, ZKBlockOverlay::None, ZKBlockCover::None, 0, 1,
                    0, 0, 0, 0, 0, 0, 0, 0, 0);
    // A block changes type without being bound again, so the component of the former type has to
    // be hidden explicitly or both would be drawn.
    EXPECT_FALSE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Normal));
    EXPECT_TRUE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Stripe));
    // Cement over a jelly: both layers shown; the block inside shrinks.
    rb.SetBlockInfo(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::Cement, 0, 1,
                    1, 2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Jelly));
    EXPECT_TRUE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Cement));
    // The cement stays in place when the jelly is removed below, yet the scale returns to 1, so
    // the shrinking goes with the overlay.
    EXPECT_FLOAT_EQ(view.componentScale, 0.9f);
    // The overlay gone (HP 0): every overlay component hidden, the block back to scale 1.
    rb.SetOverlay(0, ZKBlockOverlay::Jelly);
    // SetOverlay has already run, so the single scale call counted afterwards comes from
    // RefreshOverlayObject.
    view.calls.clear();
    rb.RefreshOverlayObject();
    EXPECT_FALSE(view.IsShowBlockObjectType(ZKUIBlockObjectType::Jelly));
    EXPECT_EQ(view.Count("PlayBlockObjectScale"), 1);
    EXPECT_FLOAT_EQ(view.componentScale, 1.0f);
    // A secondary cell of a multi-cell block shows nothing of its own.
    rb.SetBlockInfo(ZKBlockColor::Gimmick, ZKBlockType::G_CookieBox2x2, ZKBlockOverlay::None,
                    ZKBlockCover::None, 77, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The owner uid 77 marks this cell as part of another block. Hiding the component root removes
    // its picture whatever its type would show.
    EXPECT_FALSE(view.componentRoot);
}

TEST_F(RenderBlock, ARunningBounceIsKeptUnlessANewFallStarted)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKRecordingBlockView& view = View(rb);
    // The height is the fallen distance as a share of the total height, passed through the curve
    // and scaled back: with a total of 10, 5 gives 0.5 and so 5. The return value tells whether a
    // bounce was started.
    EXPECT_TRUE(rb.StartBounce(5.0f, ZKBounceSide::Top));
    EXPECT_FLOAT_EQ(view.bounceHeight, 5.0f) << "linear curve: half the total height";
    EXPECT_FALSE(rb.StartBounce(10.0f, ZKBounceSide::Top));
    EXPECT_FLOAT_EQ(view.bounceHeight, 5.0f);
    // The mark lets the next StartBounce replace the running bounce; without it the call above
    // returned false and left the height alone.
    rb.SetBounceRestart();
    EXPECT_TRUE(rb.StartBounce(10.0f, ZKBounceSide::Top));
    EXPECT_FLOAT_EQ(view.bounceHeight, 10.0f);
    // It runs for the total time, then ends once.
    Frames(static_cast<int>(game.m_BlockFulldownstepBounceTotalTime / Dt) + 3);
    EXPECT_EQ(rb.GetBounceState(), ZKRenderBlockBounceState::None);
    // One end is counted although two bounces were started, so replacing the first one did not
    // report an end to the view.
    EXPECT_EQ(view.Count("EndBounce"), 1);
    EXPECT_GT(view.bounceUpdates, 0);
}

TEST_F(RenderBlock, ABounceOfZeroTotalHeightHasNoHeightInsteadOfNoNumber)
{
    // With a total of 0 the share would be 3 / 0, which is infinity, and infinity times 0 is not a
    // number. Such a height would spread into the view's position, so the zero case needs its own
    // answer.
    game.m_BlockFulldownstepBounceTotalHeight = 0.0f;
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ASSERT_TRUE(rb.StartBounce(3.0f, ZKBounceSide::Top));
    EXPECT_FLOAT_EQ(View(rb).bounceHeight, 0.0f);
}

TEST_F(RenderBlock, AMirroredBoardPlaysTheReserveSwapNudgeTurnedRound)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    rb.PlayReserveSwapPosition(0.2f, 3.0f, -4.0f);
    EXPECT_FLOAT_EQ(View(rb).reserveSwapX, 3.0f);
    EXPECT_FLOAT_EQ(View(rb).reserveSwapY, -4.0f);
    // The mapper is asked at the time of the call, so the same block follows the change without
    // being bound again. Both signs flip, which is a half turn and not a reflection in one axis.
    mapper.mirrored = true;
    rb.PlayReserveSwapPosition(0.2f, 3.0f, -4.0f);
    EXPECT_FLOAT_EQ(View(rb).reserveSwapX, -3.0f);
    EXPECT_FLOAT_EQ(View(rb).reserveSwapY, 4.0f);
    EXPECT_TRUE(rb.IsReserveSwapPlaying());
}

TEST_F(RenderBlock, AResetKeepsTheBindingAndRestoresTheDefaults)
{
    // Type and colour are chosen to differ from the defaults, so the checks below fail if Reset
    // leaves them alone.
    ZKRenderBlock& rb = Bind(1, 2, 3, ZKBlockType::G_Brick, ZKBlockColor::Gimmick);
    rb.IncreaseHitCount();
    rb.ResetToIdle();
    rb.Reset();
    // This is the difference from the manager's Reset, which takes away the uid and the view and
    // puts the block back in the pool.
    EXPECT_EQ(rb.GetUid(), 1u);
    EXPECT_NE(rb.GetView(), nullptr);
    EXPECT_EQ(rb.GetCurrentState(), nullptr);
    EXPECT_EQ(rb.GetType(), ZKBlockType::Normal);
    EXPECT_EQ(rb.GetColor(), ZKBlockColor::Empty);
    EXPECT_EQ(rb.GetHitCount(), 0);
    EXPECT_EQ(rb.GetHp(), 0);
}

TEST_F(RenderBlock, OnlyAFreeMovableBlockTakesAVirtualTween)
{
    struct Case
    {
        const char* name;
        ZKBlockType type;
        uint32_t owner;
        bool destroyed, freeTween, expected;
    };
    // Starting from the plain case, the others change one condition each, so a failure names the
    // rule that broke.
    const Case cases[] = {
        {"plain", ZKBlockType::Normal, 0, false, true, true},
        {"no free tween", ZKBlockType::Normal, 0, false, false, false},
        {"destroyed", ZKBlockType::Normal, 0, true, true, false},
        {"secondary cell", ZKBlockType::Normal, 9, false, true, false},
        {"light", ZKBlockType::G_Light3x3, 0, false, true, false},
        {"two by two", ZKBlockType::G_CookieBox2x2, 0, false, true, false},
        {"ticket", ZKBlockType::G_Ticket2x1, 0, false, true, false},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKRenderBlock& rb = Bind(uid, static_cast<int32_t>(uid % 9), 0);
        ++uid;
        // A non-zero owner makes the block a secondary cell; the block that owns it does the
        // moving.
        rb.SetBlockInfo(ZKBlockColor::Red, c.type, ZKBlockOverlay::None, ZKBlockCover::None, c.owner, 1, 0, 0,
                        0, 0, 0, 0, 0, 0, 0);
        if (c.destroyed)
            rb.MarkDestroyed();
        // The view has its own say in whether a tween is free to start, and the block has to
        // combine that answer with its type, owner and destroyed mark.
        View(rb).freeVirtualTween = c.freeTween;
        EXPECT_EQ(rb.CanPlayVirtualTween(), c.expected);
    }
}

TEST_F(RenderBlock, AVirtualPushPointsAwayFromItsOriginByPowerCells)
{
    ZKRenderBlock& rb = Bind(1, 3, 0);
    ZKRecordingBlockView& view = View(rb);
    rb.SetLocalPosition(3.0f, 0.0f, false); // view at (3, 0)
    rb.PlayVirtualPos({0.0f, 0.0f}, 0.5f, 0.0f, 0.2f);
    // The direction from (0, 0) to (3, 0) is reduced to (1, 0) first, so the push is half a cell
    // wide. The distance of 3 does not make it longer.
    EXPECT_FLOAT_EQ(view.virtualTo.x, 0.5f * static_cast<float>(mapper.cellWidth));
    EXPECT_FLOAT_EQ(view.virtualTo.y, 0.0f);
    // At its own origin the direction is none, not a division by zero.
    rb.PlayVirtualPos({3.0f, 0.0f}, 1.0f, 0.0f, 0.2f);
    EXPECT_FLOAT_EQ(view.virtualTo.x, 0.0f);
    EXPECT_FLOAT_EQ(view.virtualTo.y, 0.0f);
    // No power or not visible: nothing.
    view.calls.clear();
    rb.PlayVirtualPos({0.0f, 0.0f}, 0.0f, 0.0f, 0.2f);
    rb.PlayVirtualScale(-1.0f, 0.0f, 0.2f);
    // The last two calls have a valid power, so hiding the block is the one reason left for them
    // to do nothing.
    rb.SetVisible(false);
    rb.PlayVirtualPos({0.0f, 0.0f}, 1.0f, 0.0f, 0.2f);
    rb.PlayVirtualScale(1.0f, 0.0f, 0.2f);
    EXPECT_EQ(view.Count("PlayVirtualPos") + view.Count("PlayVirtualScale"), 0);
}

TEST_F(RenderBlock, TheViewIsToldOfANewParentOnlyWhenItChanges)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKRecordingBlockView& view = View(rb);
    EXPECT_EQ(view.parent, ZKBlockViewParent::NormalDepth);
    // Binding may have notified the view already; clearing makes the counts below start from zero.
    view.calls.clear();
    rb.SetViewParent(ZKBlockViewParent::NormalDepth);
    EXPECT_EQ(view.Count("NotifyParentChanged"), 0);
    rb.SetViewParent(ZKBlockViewParent::HighDepth);
    EXPECT_EQ(view.parent, ZKBlockViewParent::HighDepth);
    EXPECT_EQ(view.Count("NotifyParentChanged"), 1);
    // Showing new data brings it back to normal depth.
    rb.SetBlockInfo(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 1, 0,
                    0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(view.parent, ZKBlockViewParent::NormalDepth);
    // The count runs on from the change to HighDepth, so 2 means that SetBlockInfo added exactly
    // one notification.
    EXPECT_EQ(view.Count("NotifyParentChanged"), 2);
}

TEST_F(RenderBlock, EachComponentKindIsToldExactlyTheDataItShows)
{
    using O = ZKUIBlockObjectType;
    using P = ZKBlockComponentPush;
    struct Push
    {
        P push;
        // Arguments that a push does not use are expected as 0, so a stray extra value fails as
        // well.
        int32_t a, b, c, d;
    };
    struct Case
    {
        ZKBlockType type;
        O kind;
        // Listed in the order of the calls, since the comparison goes by position. An empty list,
        // as for G_Key, demands that nothing is pushed.
        std::vector<Push> pushes;
    };
    // Colour Red (5), HP 3, values (5, 6, 7), current values (2, 3, 4), power-up 2.
    const Case cases[] = {
        {ZKBlockType::Normal, O::Normal, {{P::SetBlockInfo, 5, 2, 0, 0}}},
        {ZKBlockType::Fish, O::Fish, {{P::SetBlockInfo, 5, 2, 0, 0}}},
        {ZKBlockType::StripeY, O::Stripe, {{P::SetBlockInfo, 5, 4, 0, 0}}},
        {ZKBlockType::CandyBombExt, O::CandyBomb, {{P::SetBlockInfo, 5, 7, 0, 0}}},
        {ZKBlockType::G_WingBomb, O::WingBomb, {{P::SetBlockInfo, 5, 0, 0, 0}}},
        {ZKBlockType::G_LineDecreaser, O::LineDecreaser, {{P::SetActiveScaleTween, 0, 0, 0, 0}}},
        {ZKBlockType::G_LineDecreaserMatch,
         O::LineDecreaserMatch,
         {{P::SetActiveScaleTween, 0, 0, 0, 0}, {P::SetBlockType, 5, 0, 0, 0}}},
        {ZKBlockType::G_RainbowBomb, O::RainbowBomb, {{P::SetHP, 3, 0, 0, 0}, {P::SetBlockType, 5, 0, 0, 0}}},
        {ZKBlockType::G_LinkBrick, O::LinkBrick, {{P::SetHP, 5, 3, 0, 0}}},
        {ZKBlockType::G_Balloon, O::Balloon, {{P::SetBlockType, 5, 0, 0, 0}}},
        {ZKBlockType::G_Jewel, O::Jewel, {{P::SetBlockInfo, 5, 0, 0, 0}}},
        {ZKBlockType::G_BigCandy2x2,
         O::BigCandy2x2,
         {{P::SetBGSprite, 5, 0, 0, 0}, {P::InitBigCandyValueType, 5, 3, 0, 0}}},
        {ZKBlockType::G_Sweater, O::Sweater, {{P::InitInfo, 3, 2, 0, 0}}},
        {ZKBlockType::G_Ruler, O::Ruler, {{P::InitInfo, 3, 4, 0, 0}}},
        {ZKBlockType::G_Dryer, O::Dryer, {{P::SetDryer, 2, 5, 6, 7}}},
        {ZKBlockType::G_Light3x3, O::Light3x3, {{P::InitValue, 3, 2, 0, 0}}},
        {ZKBlockType::G_LockBox2x2, O::LockBox2x2, {{P::SetHP, 2, 0, 0, 0}}},
        {ZKBlockType::G_MergeMatch, O::MergeMatch, {{P::SetMergeMatchType, 5, 0, 0, 0}}},
        {ZKBlockType::G_Key, O::Key, {}},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(manager.CreateRenderBlock(uid));
        ZKRenderBlock& rb = *manager.GetById(uid++);
        ZKRecordingBlockView& view = View(rb);
        // What an earlier use left in the view is dropped, because the number of pushes has to
        // match exactly.
        view.pushes.clear();
        // After the four kinds come the owner 0, HP 3, overlay and cover HP 0, the three values,
        // the three current values and the power-up.
        rb.SetBlockInfo(ZKBlockColor::Red, c.type, ZKBlockOverlay::None, ZKBlockCover::None, 0, 3, 0, 0, 5, 6,
                        7, 2, 3, 4, 2);
        // The sizes are asserted first, since the loop indexes the view's pushes by the length of
        // the expected list.
        ASSERT_EQ(view.pushes.size(), c.pushes.size());
        for (size_t i = 0; i < c.pushes.size(); ++i)
        {
            const ZKRecordingBlockView::Push& got = view.pushes[i];
            const Push& want = c.pushes[i];
            EXPECT_EQ(got.kind, c.kind);
            EXPECT_EQ(got.push, want.push);
            // Comparing the four arguments as one vector prints them together on a failure, which
            // shows at once whether two were exchanged.
            EXPECT_EQ(std::vector<int32_t>({got.a, got.b, got.c, got.d}),
                      std::vector<int32_t>({want.a, want.b, want.c, want.d}));
        }
        EXPECT_TRUE(view.IsShowBlockObjectType(c.kind));
    }
}

TEST_F(RenderBlock, LayersAreToldTheirHitPointsAndTheColourBoxItsSprite)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKRecordingBlockView& view = View(rb);
    view.pushes.clear();
    // Overlay HP is 2, cover HP 4, and the third value and its current value are both 9. The
    // colour box is therefore pushed (9, 2), its sprite value before its hit points, and the
    // cement gets 4.
    rb.SetBlockInfo(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::ColorBox, ZKBlockCover::Cement, 0,
                    1, 2, 4, 0, 0, 9, 0, 0, 9, 0);
    std::vector<std::pair<ZKUIBlockObjectType, std::vector<int32_t>>> layers;
    // The block underneath reports its own data too; it is left out so that the list holds the
    // layers alone, overlay before cover.
    for (const auto& p : view.pushes)
        if (p.kind != ZKUIBlockObjectType::Normal)
            layers.push_back({p.kind, {static_cast<int32_t>(p.push), p.a, p.b}});
    const std::vector<std::pair<ZKUIBlockObjectType, std::vector<int32_t>>> expected = {
        {ZKUIBlockObjectType::ColorBox, {static_cast<int32_t>(ZKBlockComponentPush::SetSprite), 9, 2}},
        {ZKUIBlockObjectType::Cement, {static_cast<int32_t>(ZKBlockComponentPush::SetHP), 4, 0}},
    };
    EXPECT_EQ(layers, expected);
    // A colour box going away takes its sprite value with it.
    rb.ClearValue3();
    // Values are numbered from 1, so 3 is the last. Both the value and its current counterpart
    // were 9 and have to be zeroed, or a later refresh could still find the old sprite number.
    EXPECT_EQ(rb.GetValue(3), 0);
    EXPECT_EQ(rb.GetCurrentValue(3), 0);
}
