// The resting state: emotions now and then, at intervals drawn from the
// presentation's own random source by block type.

#include "ZKRenderBlockFixture.h"

#include "States/ZKRenderBlockState_Idle.h"

#include <gtest/gtest.h>

namespace
{
class IdleState : public ZKRenderBlockFixture
{
protected:
    static ZKRenderBlockState_Idle& Idle(ZKRenderBlock& rb)
    {
        return *static_cast<ZKRenderBlockState_Idle*>(rb.GetState(ZKRenderBlockStateKind::Idle));
    }
    static int Emotions(const ZKRecordingBlockView& view)
    {
        int n = 0;
        for (const auto& a : view.anims)
            n += a.anim == ZKBlockObjectAnimKind::Emotion ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(IdleState, TheIdleTimersFallBackWaitsARandomDelayOfTheTypesRange)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    View(rb).lengthsOf[{ZKUIBlockObjectType::Normal, ZKBlockObjectAnimKind::Emotion}] = 0.5f;
    Frames(static_cast<int>(game.m_BlockIdleAnimationStartTime / Dt) + 3);
    ASSERT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
    const float delay = Idle(rb).GetNextEmotionDelay();
    EXPECT_GE(delay, game.m_BlockEmotionAnimationStartTimeMin);
    EXPECT_LE(delay, game.m_BlockEmotionAnimationStartTimeMax);
    EXPECT_EQ(Idle(rb).GetPhase(), ZKRenderBlockState_Idle::Waiting);
    EXPECT_FALSE(rb.IsBusy());
    // No emotion before the delay, one right after it.
    Frames(static_cast<int>(delay / Dt) - 2);
    EXPECT_EQ(Emotions(View(rb)), 0);
    Frames(4);
    EXPECT_EQ(Emotions(View(rb)), 1);
    EXPECT_EQ(Idle(rb).GetPhase(), ZKRenderBlockState_Idle::Playing);
    EXPECT_FLOAT_EQ(Idle(rb).GetEmotionLength(), 0.5f);
    // After the emotion's length it waits again, stopped.
    Frames(static_cast<int>(0.5f / Dt) + 2);
    EXPECT_EQ(Idle(rb).GetPhase(), ZKRenderBlockState_Idle::Waiting);
}

TEST_F(IdleState, AForcedIdleTakesItsOwnDelayForTheFirstEmotionOnly)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    rb.ForceIdle(0.8f, false);
    EXPECT_FLOAT_EQ(Idle(rb).GetNextEmotionDelay(), 0.8f);
    Frames(static_cast<int>(0.8f / Dt) - 2);
    EXPECT_EQ(Emotions(View(rb)), 0);
    Frames(3);
    EXPECT_EQ(Emotions(View(rb)), 1);
    // The next delay is drawn again (the emotion has no length here).
    Frame();
    EXPECT_GE(Idle(rb).GetNextEmotionDelay(), game.m_BlockEmotionAnimationStartTimeMin);
    // Play at once: the emotion on the first update.
    ZKRenderBlock& other = Bind(2, 1, 0);
    other.ForceIdle(5.0f, true);
    Frame();
    EXPECT_EQ(Emotions(View(other)), 1);
}

TEST_F(IdleState, EmotionsByTypeAndLayer)
{
    struct Case
    {
        const char* name;
        ZKBlockType type;
        ZKBlockOverlay overlay;
        ZKBlockCover cover;
        int32_t hp, currentValue1;
        ZKUIBlockObjectType animated; // None: nothing is played
        int minEmotionsIn30Frames;
    };
    const Case cases[] = {
        // Delay 0: back to back, one frame apart.
        {"balloon", ZKBlockType::G_Balloon, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
         ZKUIBlockObjectType::Balloon, 10},
        {"phone on", ZKBlockType::G_Phone, ZKBlockOverlay::None, ZKBlockCover::None, 1, 2,
         ZKUIBlockObjectType::Phone, 10},
        // A phone at 0 waits out an emotion it does not show.
        {"phone off", ZKBlockType::G_Phone, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
         ZKUIBlockObjectType::None, 0},
        {"cuckoo hurt", ZKBlockType::G_Cuckoo, ZKBlockOverlay::None, ZKBlockCover::None, 2, 0,
         ZKUIBlockObjectType::None, 0},
        // The bomb gimmicks stay still in idle.
        {"rainbow", ZKBlockType::G_CandyRainbow, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
         ZKUIBlockObjectType::None, 0},
        {"wing bomb", ZKBlockType::G_WingBomb, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
         ZKUIBlockObjectType::None, 0},
        // The topmost layer animates.
        {"cement", ZKBlockType::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::Cement, 1, 0,
         ZKUIBlockObjectType::Cement, 1},
        {"jelly", ZKBlockType::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::None, 1, 0,
         ZKUIBlockObjectType::Jelly, 1},
    };
    uint32_t uid = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(manager.CreateRenderBlock(uid));
        ZKRenderBlock& rb = *manager.GetById(uid++);
        rb.SetBlockInfo(ZKBlockColor::Red, c.type, c.overlay, c.cover, 0, c.hp, 1, 1, 0, 0, 0,
                        c.currentValue1, 0, 0, 0);
        ZKRecordingBlockView& view = View(rb);
        view.lengthsOf[{GetBlockObjectType(ZKBlockColor::Red, c.type), ZKBlockObjectAnimKind::Emotion}] = Dt;
        rb.ForceIdle(0.01f, true);
        for (int i = 0; i < 30; ++i)
        {
            rb.Update(Dt, Dt);
        }
        EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
        EXPECT_GE(Emotions(view), c.minEmotionsIn30Frames);
        for (const auto& a : view.anims)
        {
            if (a.anim == ZKBlockObjectAnimKind::Emotion)
            {
                EXPECT_EQ(a.kind, c.animated);
            }
        }
        if (c.animated == ZKUIBlockObjectType::None)
        {
            EXPECT_EQ(Emotions(view), 0);
        }
    }
}

TEST_F(IdleState, EnteringIdleEndsAHitIdleLoopAndLeavingItResetsTheAnimation)
{
    ZKRenderBlock& rb = Bind(1, 0, 0, ZKBlockType::G_Car, ZKBlockColor::Gimmick);
    Change<ZKRenderBlockStateParam_GimmickHitIdle>(rb, false, 2);
    ZKRecordingBlockView& view = View(rb);
    view.calls.clear();
    rb.ResetToIdle();
    EXPECT_EQ(view.Count("HideHitIdleObjectAll"), 1);
    EXPECT_GE(view.Count("StopAnimation"), 1);
    view.calls.clear();
    rb.ChangeToIdle(false, 0.0f); // the running kind, unforced: nothing
    EXPECT_TRUE(view.calls.empty());
    Change<ZKRenderBlockStateParam_PossibleSwap>(rb, false);
    EXPECT_EQ(view.Count("ResetBlockObjectAnimInfo"), 1) << "idle's exit";
}

TEST_F(IdleState, IdleEmotionsDrawOnlyFromThePresentationsRandom)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    View(rb).lengthsOf[{ZKUIBlockObjectType::Normal, ZKBlockObjectAnimKind::Emotion}] = 0.1f;
    const uint64_t before = idleRandom.GetDrawCount();
    rb.ForceIdle(0.0f, true);
    Frames(600);
    EXPECT_GT(idleRandom.GetDrawCount(), before + 3) << "each emotion draws its next delay";
    // Two sources with one seed give one sequence: a block's idle is
    // repeatable in a test and shares nothing with any other generator.
    ZKRenderBlockIdleRandom a(5), b(5);
    for (int i = 0; i < 100; ++i)
    {
        const float va = a.Value01();
        EXPECT_EQ(va, b.Value01());
        EXPECT_GE(va, 0.0f);
        EXPECT_LE(va, 1.0f);
    }
}
