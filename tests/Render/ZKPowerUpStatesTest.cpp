// A special block made from a match, and the candy bomb's switch.

#include "ZKRenderBlockFixture.h"

#include "States/ZKRenderBlockState_PowerUp.h"

#include "ZKMatchedBlock.h"

#include <gtest/gtest.h>

namespace
{
class PowerUpStates : public ZKRenderBlockFixture
{
protected:
    static constexpr float dt = 0.0625f; // exact in binary

    PowerUpStates()
    {
        made.Uid = 1;
        made.Setup(ZKBlockColor::Green, ZKBlockType::StripeX, ZKBlockOverlay::None, ZKBlockCover::None, 1, 4,
                   5, 6, 0, 0);
    }
    void Merge(ZKRenderBlock& rb, const ZKMatchedBlock* matched, float delay, bool becomes)
    {
        Change<ZKRenderBlockStateParam_MakeSpecialBlock>(rb, true, &manager, matched, delay, 0.25f, becomes);
    }
    static const ZKRenderBlockState_MakeSpecialBlock& State(const ZKRenderBlock& rb)
    {
        return *static_cast<const ZKRenderBlockState_MakeSpecialBlock*>(rb.GetCurrentState());
    }
    ZKMatchedBlock made;
};
} // namespace

TEST_F(PowerUpStates, MatchedBlocksSlideOntoTheSpecialOneWhichTurnsIntoIt)
{
    ZKRenderBlock& special = Bind(1, 4, 4);
    ZKRenderBlock& merged = Bind(2, 2, 4);
    View(special).lengths[ZKBlockObjectAnimKind::MakeSpecialBlock] = 0.5f;
    Merge(special, &made, 0.0f, true);
    Merge(merged, &made, 0.0f, false);
    made = ZKMatchedBlock{}; // the match result is reused at once: the states kept copies
    EXPECT_FLOAT_EQ(View(merged).alpha, game.m_MakeSpecialBlockMoveSpriteBlockAlpha);
    EXPECT_EQ(manager.CountBusy(), 2);
    // Delay 0: the first update only passes the delay.
    Frame(dt);
    EXPECT_EQ(State(merged).GetPhase(), ZKRenderBlockState_MakeSpecialBlock::Moving);
    Frame(dt);
    EXPECT_FLOAT_EQ(View(merged).position.x, 2.5f);
    Frames(3, dt);
    // The merged block is back on its cell, reset and hidden, still bound.
    EXPECT_EQ(merged.GetCurrentState(), nullptr);
    EXPECT_FALSE(merged.IsVisible());
    EXPECT_EQ(merged.GetType(), ZKBlockType::Normal);
    EXPECT_EQ(manager.GetById(2), &merged);
    // The special block became the matched block and plays its make animation, no longer busy.
    EXPECT_EQ(special.GetType(), ZKBlockType::StripeX);
    EXPECT_EQ(special.GetColor(), ZKBlockColor::Green);
    EXPECT_EQ(special.GetPowerUp(), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(special.GetCurrentValue(i), special.GetValue(i));
    EXPECT_EQ(special.GetValue(1), 4);
    EXPECT_FALSE(special.IsBusy());
    EXPECT_EQ(manager.CountBusy(), 0) << "the turn waits for the merge, not the make animation";
    EXPECT_FLOAT_EQ(View(special).alpha, 1.0f);
    ASSERT_EQ(effects.makeSpecial.size(), 1u);
    EXPECT_EQ(effects.makeSpecial[0], View(special).transferRoot);
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0], ZKIngameSoundKind::Block_MakeSpecialBlock);
    EXPECT_TRUE(View(special).Played(ZKBlockObjectAnimKind::MakeSpecialBlock));
    EXPECT_EQ(RunUntilNoState(special), static_cast<int>(0.5f / Dt) + 1);
}

TEST_F(PowerUpStates, WithoutATargetABlockMergesOntoItsOwnCell)
{
    ZKRenderBlock& rb = Bind(5, 3, 6);
    Merge(rb, nullptr, 0.0f, false);
    EXPECT_EQ(State(rb).GetTarget(), (engine::Vector2{3.0f, 6.0f}));
    ZKMatchedBlock noUid = made;
    noUid.Uid = 0;
    Merge(rb, &noUid, 0.0f, false);
    EXPECT_EQ(State(rb).GetTarget(), (engine::Vector2{3.0f, 6.0f}));
    // A uid with no render block: the own cell too, not the board's corner.
    ZKMatchedBlock unknown = made;
    unknown.Uid = 999;
    Merge(rb, &unknown, 0.0f, false);
    EXPECT_EQ(State(rb).GetTarget(), (engine::Vector2{3.0f, 6.0f}));
    Frames(10, dt);
    EXPECT_FLOAT_EQ(View(rb).position.x, 3.0f);
    EXPECT_FALSE(rb.IsVisible());
}

TEST_F(PowerUpStates, NoMakeEffectInPvpOrForAMergeBlockButTheSoundAndAnimation)
{
    struct Case
    {
        bool pvp;
        ZKBlockType type;
    };
    uint32_t uid = 1;
    for (const Case c : {Case{true, ZKBlockType::StripeX}, Case{false, ZKBlockType::G_MergeMatch}})
    {
        SCOPED_TRACE(c.pvp);
        info.StageMode = c.pvp ? ZKStageMode::Pvp : ZKStageMode::MoveTurn;
        effects.makeSpecial.clear();
        sound.played.clear();
        ZKRenderBlock& rb = Bind(uid, 0, 0);
        ZKMatchedBlock m = made;
        m.Uid = uid++;
        m.Type = c.type;
        Merge(rb, &m, 0.0f, true);
        Frames(6, dt);
        EXPECT_TRUE(effects.makeSpecial.empty());
        EXPECT_EQ(sound.played.size(), 1u);
        EXPECT_TRUE(View(rb).Played(ZKBlockObjectAnimKind::MakeSpecialBlock));
    }
}

TEST_F(PowerUpStates, TheBombSwitchLastsOneFrame)
{
    ZKRenderBlock& bomb = Bind(1, 0, 0, ZKBlockType::CandyBomb);
    ASSERT_TRUE(View(bomb).IsShowBlockObjectType(ZKUIBlockObjectType::CandyBomb));
    Change<ZKRenderBlockStateParam_BombExt>(bomb, false, true, true);
    EXPECT_TRUE(View(bomb).candyBombTween);
    EXPECT_TRUE(View(bomb).jam);
    EXPECT_FALSE(bomb.IsBusy());
    Frame();
    EXPECT_EQ(bomb.GetCurrentState(), nullptr);
    // A block without the candy bomb component keeps no tween, but takes the jam mark.
    ZKRenderBlock& plain = Bind(2, 1, 0);
    Change<ZKRenderBlockStateParam_BombExt>(plain, false, true, true);
    EXPECT_FALSE(View(plain).candyBombTween);
    EXPECT_TRUE(View(plain).jam);
}
