/*
 * Checks that a curtain and a blackout overlay take their place, look and id from a rectangle of
 * board cells. The fixture builds a world, a 9 x 9 mapper and one overlay of each kind; a test
 * then fills an area record, hands it to Initialize together with the mapper and reads the widgets
 * back. Several tests set up the same overlay more than once, so Initialize has to overwrite
 * whatever an earlier set-up, count or slide left behind. Tests move time themselves, by advancing
 * the animator or running world frames.
 */
#include "ZKBlackoutArea.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameBlackoutInfo.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A 9 x 9 board of 78-unit cells, and one curtain and one blackout overlay.
class ZKUIIngameOverlayTest : public ::testing::Test
{
public:
    // GoogleTest builds a new fixture for each TEST_F, so no overlay state passes from one test to
    // the next. The layer has to exist before the two overlays are created under it.
    ZKUIIngameOverlayTest()
    {
        world.MakeCurrent();
        layer = world.CreateObject("Curtains");
        mapper.SetSize(9, 9, 78, 78);
        curtain = ZKUIIngameCurtainInfo::Create(*layer);
        blackout = ZKUIIngameBlackoutInfo::Create(*layer);
    }

    // x and y name the first column and row, counted from the board's upper left corner; w and h
    // are a size in cells. The area has no requirements until a test adds them, which it must do
    // before Initialize.
    static ZKCurtainMissionInfo Curtain(int id, int x, int y, int w, int h)
    {
        ZKCurtainMissionInfo area;
        area.Set(id, x, y, w, h);
        return area;
    }
    ZKUIIngameCurtainMissionIconObject& Icon() { return *curtain->GetMissionIconObject(); }
    const engine::ui::Label& CountLabel() { return *Icon().m_CurrCountLabel.Get(); }
    // Reads the label's own active flag, so the answer does not depend on whether the icon above
    // it is shown.
    bool CountShown() { return CountLabel().GetObject().IsActiveSelf(); }

    engine::World world;
    // Plain pointers into the world's objects; the fixture deletes none of them.
    engine::Object* layer = nullptr;
    ZKBoardCoordinateMapper mapper;
    ZKUIIngameCurtainInfo* curtain = nullptr;
    ZKUIIngameBlackoutInfo* blackout = nullptr;
};
} // namespace

// The cloth hangs from the top edge of the curtain's first row, centred over
// its columns and as wide as them; a blackout covers its rectangle.
TEST_F(ZKUIIngameOverlayTest, OverlaysAreLaidOverTheirCells)
{
    // The board is 9 * 78 = 702 units wide and centred on 0, so it runs from -351 to 351, with y
    // pointing up. First row: columns 2 to 4 centre on column 3, at -351 + 3.5 * 78 = -78; rows 1
    // and 2 reach from 273 down to 117, with their middle at 195.
    const struct
    {
        int x, y, w, h;
        engine::Vector3 curtainAt;
        float clothW, clothH;
        engine::Vector3 blackoutAt;
    } cases[] = {
        {2, 1, 3, 2, {-78, 195, 0}, 234, 156, {-78, 195, 0}},
        {0, 0, 1, 1, {-312, 312, 0}, 78, 78, {-312, 312, 0}},
        {3, 4, 2, 2, {-39, -39, 0}, 156, 156, {-39, -39, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ZKCurtainMissionInfo area = Curtain(7, c.x, c.y, c.w, c.h);
        ASSERT_TRUE(curtain->Initialize(&area, mapper));
        EXPECT_EQ(curtain->GetID(), 7);
        const engine::Vector3 at = curtain->GetObject().GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(at.x, c.curtainAt.x);
        EXPECT_FLOAT_EQ(at.y, c.curtainAt.y);
        EXPECT_FLOAT_EQ(curtain->m_BGSprite.Get()->GetWidth(), c.clothW);
        EXPECT_FLOAT_EQ(curtain->m_BGSprite.Get()->GetHeight(), c.clothH);

        ZKBlackoutArea dark;
        dark.Set(3, true, c.x, c.y, c.w, c.h);
        ASSERT_TRUE(blackout->Initialize(&dark, mapper));
        const engine::Vector3 darkAt = blackout->GetObject().GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(darkAt.x, c.blackoutAt.x);
        EXPECT_FLOAT_EQ(darkAt.y, c.blackoutAt.y);
        EXPECT_FLOAT_EQ(blackout->m_BGSprite.Get()->GetWidth(), 78.0f * static_cast<float>(c.w));
        EXPECT_FLOAT_EQ(blackout->m_BGSprite.Get()->GetHeight(), 78.0f * static_cast<float>(c.h));
    }
}

// The counter shows what is still to come of the first colour; counting
// past the target leaves it at 0 and hidden, and every count shakes the
// cloth.
TEST_F(ZKUIIngameOverlayTest, TheCurtainCountsDownAndShakesForEveryBlock)
{
    ZKCurtainMissionInfo area = Curtain(1, 0, 0, 3, 3);
    area.AddRequirement(ZKBlockColor::Green, 3);
    area.AddRequirement(ZKBlockColor::Red, 5);
    // Set before Initialize, so the counter starts at 3 - 1 = 2. Green was added first and is the
    // colour on the icon; Red's 5 never enters the count.
    area.Requirements.front().Collected = 1;
    ASSERT_TRUE(curtain->Initialize(&area, mapper));
    ZKUIClipAnimator& anim = *curtain->_anim.Get();
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_TRUE(Icon().IsActive());
    EXPECT_EQ(Icon().GetTargetBlockType(), ZKBlockColor::Green);
    EXPECT_EQ(Icon().m_MissionIconSprite.Get()->GetSpriteName(), "curtain_Green");
    // Expected after each of three counts from 2 left: 1, then 0 and hidden, then still 0. The
    // third row is the count past the target.
    const struct
    {
        const char* shown;
        bool visible;
    } afterCount[] = {{"1", true}, {"0", false}, {"0", false}};
    EXPECT_EQ(CountLabel().GetText(), "2");
    for (const auto& step : afterCount)
    {
        // The last shake has played out; each count starts one anew.
        anim.Advance(10);
        ASSERT_GE(anim.GetNormalizedTime(), 1.0f);
        curtain->IncMissionIconObjectCount();
        EXPECT_TRUE(anim.IsPlaying());
        EXPECT_LT(anim.GetNormalizedTime(), 1.0f);
        EXPECT_EQ(anim.GetCurrent(), "CurtainHit");
        EXPECT_EQ(CountLabel().GetText(), step.shown);
        EXPECT_EQ(CountShown(), step.visible);
    }
    // The surplus count is dropped, not stored: 1 collected plus three counts stops at 3.
    EXPECT_EQ(Icon().GetCurrCount(), 3);
    // Raises the target to 4, which leaves 4 - 3 = 1 and brings the label back. Had the surplus
    // been stored, this would still read 0.
    Icon().IncMaxCount();
    EXPECT_EQ(CountLabel().GetText(), "1");
    EXPECT_TRUE(CountShown());
}

TEST_F(ZKUIIngameOverlayTest, ACurtainWithoutRequirementsOrWithAnOddColourShowsNoPicture)
{
    ZKCurtainMissionInfo bare = Curtain(2, 0, 0, 2, 2);
    ASSERT_TRUE(curtain->Initialize(&bare, mapper));
    EXPECT_FALSE(Icon().IsActive());

    ZKCurtainMissionInfo odd = Curtain(3, 0, 0, 2, 2);
    odd.AddRequirement(ZKBlockColor::None, 2);
    ASSERT_TRUE(curtain->Initialize(&odd, mapper));
    // One requirement is enough to switch the icon on, even with colour None; the bare curtain
    // above had it off.
    EXPECT_TRUE(Icon().IsActive());
    EXPECT_EQ(Icon().m_MissionIconSprite.Get()->GetSpriteName(), "");
}

// Opening plays the slide and shrinks the cloth to nothing over the time
// given; a new set-up closes it again.
TEST_F(ZKUIIngameOverlayTest, TheCurtainSlidesOpenAndANewSetUpClosesIt)
{
    ZKCurtainMissionInfo area = Curtain(4, 1, 1, 3, 2);
    area.AddRequirement(ZKBlockColor::Red, 1);
    ASSERT_TRUE(curtain->Initialize(&area, mapper));
    curtain->SetActive(true);
    curtain->StartHideDirectHide(0.5f);
    EXPECT_EQ(curtain->_anim.Get()->GetCurrent(), "CurtainHide");
    // Eight frames of 0.1 s make 0.8 s, well past the 0.5 s slide.
    for (int i = 0; i < 8; ++i)
        world.RunFrame(0.1);
    // Widgets keep a least size of a couple of units.
    EXPECT_LE(curtain->m_BGSprite.Get()->GetHeight(), 2.0f);
    ASSERT_TRUE(curtain->Initialize(&area, mapper));
    // A frame after the set-up shows that no leftover of the slide goes on shrinking the cloth; it
    // stays at 2 rows * 78 = 156.
    world.RunFrame(0.1);
    EXPECT_FLOAT_EQ(curtain->m_BGSprite.Get()->GetHeight(), 156.0f);
    EXPECT_FALSE(curtain->_anim.Get()->IsPlaying());
}

TEST_F(ZKUIIngameOverlayTest, ABlackoutLetsItsCellsShowThroughWhileOff)
{
    // Both starting states are tried, and UpdateBGActive then flips each without a new Initialize:
    // off goes from 0.3 to 1, on from 1 to 0.3.
    for (const bool on : {false, true})
    {
        ZKBlackoutArea dark;
        dark.Set(5, on, 0, 0, 2, 2);
        ASSERT_TRUE(blackout->Initialize(&dark, mapper));
        EXPECT_FLOAT_EQ(blackout->m_BGSprite.Get()->GetAlpha(), on ? 1.0f : 0.3f);
        blackout->UpdateBGActive(!on);
        EXPECT_FLOAT_EQ(blackout->m_BGSprite.Get()->GetAlpha(), on ? 0.3f : 1.0f);
    }
}

// A missing area changes nothing; a hidden overlay answers to no id, also
// once shown again without a new set-up.
TEST_F(ZKUIIngameOverlayTest, AHiddenOverlayAnswersToNoId)
{
    ZKCurtainMissionInfo area = Curtain(9, 0, 0, 2, 2);
    ZKBlackoutArea dark;
    dark.Set(8, true, 0, 0, 2, 2);
    ASSERT_TRUE(curtain->Initialize(&area, mapper));
    ASSERT_TRUE(blackout->Initialize(&dark, mapper));
    // A null area is refused with false, and the ids 9 and 8 from the set-up before must survive
    // it.
    EXPECT_FALSE(curtain->Initialize(nullptr, mapper));
    EXPECT_FALSE(blackout->Initialize(nullptr, mapper));
    EXPECT_EQ(curtain->GetID(), 9);
    EXPECT_EQ(blackout->GetID(), 8);
    curtain->SetActive(false);
    blackout->SetActive(false);
    curtain->SetActive(true);
    blackout->SetActive(true);
    // Hiding drops the id to -1, and showing again does not restore it; that takes another
    // Initialize with an area.
    EXPECT_EQ(curtain->GetID(), -1);
    EXPECT_EQ(blackout->GetID(), -1);
}
