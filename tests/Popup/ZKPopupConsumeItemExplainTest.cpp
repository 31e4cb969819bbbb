// The consume item explanation of a play: what it shows, its skill played on
// the small board, the tick that keeps it from opening again, and a use
// only by its use button.
#include "ZKPopupEconomyTestWorld.h"

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameSkillExplain.h"
#include "ZKPopupBuild.h"
#include "ZKPopup_ConsumeItemExplain.h"
#include "ZKSkillExplainTestTables.h"

#include "engine/Preferences.h"
#include "engine/ui/Sprite.h"

#include <string>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
using K = ZKIngameLocalKind;

class ZKPopupConsumeItemExplainTest : public ZKPopupEconomyTest
{
protected:
    void SetUp() override
    {
        ZKPopupEconomyTest::SetUp();
        prefs.UseMemoryOnly();
        local.Init();
        // A fresh device reads "seen" for every slot; the tutorial clears them.
        for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
            local.SetFlag(k, false);
        skill = ZKSkillExplainTest::Tables::Get().SkillUids().front();
        static_cast<ZKItemData_Consume*>(m_items->Datas.Find(Consume)->get())->SkillRefUID = skill;
        ZKPopupServices& s = ZKPopupServices::Get();
        s.IngameLocalData = [this] { return &local; };
        s.SkillExplain = [] { return ZKSkillExplainTest::Tables::Get().Services(); };
    }
    ZKPopup_ConsumeItemExplain* Open(K flag = K::ItemExplain1)
    {
        ZKPopup_ConsumeItemExplain::Open(Consume, flag, [this] { ++uses; });
        Settle();
        return Shown<ZKPopup_ConsumeItemExplain>(ZKPopupType::ConsumeItemExplain);
    }
    static bool Ticked(const ZKPopup_ConsumeItemExplain& popup)
    {
        const engine::ui::Sprite* tick = popup.m_ToggleSprite.Get();
        return tick != nullptr && tick->GetObject().IsActiveInHierarchy();
    }

    engine::Preferences prefs;
    ZKIngameLocalData local{prefs};
    uint32_t skill = 0;
    int uses = 0;
};
} // namespace

TEST_F(ZKPopupConsumeItemExplainTest, ItShowsTheItemAndPlaysItsSkillOnTheSmallBoard)
{
    ZKPopup_ConsumeItemExplain* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PB::LabelText(popup->m_TitleLabel), "Hammer");
    EXPECT_EQ(PB::LabelText(popup->m_ExplainLabel), "Breaks one block.");
    EXPECT_FALSE(Ticked(*popup));
    ZKIngameSkillExplain* demo = popup->GetSkillExplain();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->GetSkillUid(), skill);
    EXPECT_EQ(demo->GetItemUid(), Consume);
    ExpectATurnPlayed(*demo);
    Draw("consume-item-explain.png");
}

// The tick flips the slot's flag at once and for good, whether or not the
// item is then used; only the use button uses it, once.
TEST_F(ZKPopupConsumeItemExplainTest, TheTickKeepsItsFlagAndOnlyTheUseButtonUsesTheItem)
{
    struct Case
    {
        const char* what;
        K flag;
        int ticks;
        bool use;
    };
    const Case cases[] = {
        {"ticked, then closed", K::ItemExplain1, 1, false},
        {"ticked, then used", K::ItemExplain2, 1, true},
        {"ticked twice: off again, then closed", K::ItemExplain3, 2, false},
        {"used without a tick", K::ItemExplain1, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
            local.SetFlag(k, false);
        uses = 0;
        ZKPopup_ConsumeItemExplain* popup = Open(c.flag);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < c.ticks; ++i)
        {
            popup->ToggleShowExplain();
            EXPECT_EQ(Ticked(*popup), i % 2 == 0);
        }
        const bool seen = c.ticks % 2 == 1;
        const std::string key = "IngameData_" + std::string(ZKIngameLocalKindName(c.flag)) + "_1. 0. 0. 1";
        EXPECT_EQ(prefs.GetInt(key, -1), seen ? 1 : 0) << "stored at once";
        if (c.use)
        {
            popup->OnClickExecuteItem();
            popup->OnClickExecuteItem();
        }
        else
            popup->OnClick_Close();
        Settle();
        EXPECT_EQ(Shown<ZKPopup_ConsumeItemExplain>(ZKPopupType::ConsumeItemExplain), nullptr);
        EXPECT_EQ(uses, c.use ? 1 : 0);
        EXPECT_EQ(local.GetFlag(c.flag), seen);
        // Only this slot's flag moved.
        for (const K other : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
        {
            if (other != c.flag)
            {
                EXPECT_FALSE(local.GetFlag(other)) << ZKIngameLocalKindName(other);
            }
        }
    }
}

// A reopened popup shows the slot's flag as it is now, and its board again.
TEST_F(ZKPopupConsumeItemExplainTest, AReopenedPopupShowsTheFlagAsItIsNow)
{
    ZKPopup_ConsumeItemExplain* popup = Open(K::ItemExplain2);
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Close();
    Settle();
    local.SetFlag(K::ItemExplain2, true);
    popup = Open(K::ItemExplain2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Ticked(*popup));
    EXPECT_TRUE(popup->GetSkillExplain()->GetContext().IsBuilt());
}
