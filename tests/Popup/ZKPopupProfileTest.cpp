// The profile frame's tabs and the portrait row's looks: owned, in use,
// locked by a level or a score, for sale once selected; and a picture.
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_UserProfile.h"
#include "ZKSocialServices.h"

#include "ZKUIUtilText.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace
{
class ZKPopupProfileTest : public ZKPopupPictureTest
{
protected:
    ZKPopupProfileTest()
    {
        Portrait(2001, ZKBuyNeedLevelType::BestClearStageLevel, 0, 0);
        Portrait(2002, ZKBuyNeedLevelType::BestClearStageLevel, 30, 1200);
        Portrait(2003, ZKBuyNeedLevelType::BestPvpScore, 1500, 80);
        ZKSocialServices& s = ZKSocialServices::Get();
        s.PortraitCount = [this](uint32_t uid) { return counts[uid]; };
        s.EquippedPortraitID = [this] { return equipped; };
        s.BestPvpScore = [this] { return pvpScore; };
    }
    ~ZKPopupProfileTest() override { ZKSocialServices::Reset(); }
    void Portrait(uint32_t uid, ZKBuyNeedLevelType need, int32_t value, int32_t price)
    {
        auto item = std::make_unique<ZKItemData>();
        item->SetGetterItemLink(ZKGetterOwnType::Shop, 6000 + uid, need, value);
        item->SetPriceInfo(uid == 2003 ? ZKBuyPriceType::Chocolate : ZKBuyPriceType::Gold, price);
        items.Add(std::move(item), uid, "hud_portrait");
    }
    ZKPopup_UserProfile* Open()
    {
        EXPECT_TRUE(ZKPopup_UserProfile::Open());
        Frames(30);
        return Shown<ZKPopup_UserProfile>(ZKPopupType::UserProfile);
    }
    ZKUserProfile_PortraitItem* Row(uint32_t uid)
    {
        ZKUserProfile_PortraitItem* row = ZKUserProfile_PortraitItem::Create(*world.CreateObject("Page"));
        row->Set(uid, [this](ZKUserProfileItemAction a, uint32_t id) { actions.push_back({a, id}); });
        return row;
    }
    static bool On(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }

    ZKPopupTestItems items;
    std::map<uint32_t, int32_t> counts{{2001, 1}};
    uint32_t equipped = 0;
    int64_t pvpScore = 0;
    std::vector<std::pair<ZKUserProfileItemAction, uint32_t>> actions;
};
} // namespace

TEST_F(ZKPopupProfileTest, EveryOpeningShowsThePortraitPage)
{
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEmotion();
    EXPECT_EQ(popup->GetCurrentTab(), ZKUserProfileTab::Emotion);
    EXPECT_TRUE(popup->_uiEmotion.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(popup->_uiPortrait.Get()->GetObject().IsActiveSelf());
    popup->OnClickClose();
    Frames(30);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCurrentTab(), ZKUserProfileTab::Portrait);
    EXPECT_TRUE(popup->_uiPortrait.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(popup->_uiEmotion.Get()->GetObject().IsActiveSelf());

    // The tab shown already: its button selects nothing again.
    popup->_uiPortrait.Get()->GetObject().SetActive(false);
    popup->OnClickPortrait();
    EXPECT_FALSE(popup->_uiPortrait.Get()->GetObject().IsActiveSelf());
}

TEST_F(ZKPopupProfileTest, APortraitShowsWhatItsOwnershipAndRequirementAllow)
{
    struct Case
    {
        const char* what;
        uint32_t uid;
        uint32_t selected;
        uint32_t inUse;
        int32_t level;
        int64_t score;
        bool active, use, lock, buy;
        const char* requirement;
    } const cases[] = {
        {"owned, selected", 2001, 2001, 0, 1, 0, false, true, false, false, "Lv 0"},
        {"in use", 2001, 2001, 2001, 1, 0, true, false, false, false, "Lv 0"},
        {"level 29 of 30", 2002, 2002, 0, 29, 0, false, false, true, false, "Lv 30"},
        {"level 30 of 30", 2002, 2002, 0, 30, 0, false, false, false, true, "Lv 30"},
        {"level reached, not selected", 2002, 2001, 0, 30, 0, false, false, false, false, "Lv 30"},
        {"score below", 2003, 2003, 0, 99, 1499, false, false, true, false, "Score 1500"},
        {"score equal", 2003, 2003, 0, 99, 1500, false, false, false, true, "Score 1500"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        bestLevel = c.level;
        pvpScore = c.score;
        equipped = c.inUse;
        ZKUserProfile_PortraitItem* row = Row(c.uid);
        row->RefreshUI(c.selected);
        EXPECT_EQ(On(row->_activeGroup), c.active);
        EXPECT_EQ(On(row->_useBtnGroup), c.use);
        EXPECT_EQ(On(row->_lockGroup), c.lock);
        EXPECT_EQ(On(row->_buyPriceGroup), c.buy);
        EXPECT_EQ(row->_lockLevelLabel.Get()->GetText(), c.requirement);
        actions.clear();
        row->OnClickEnter();
        EXPECT_EQ(actions.size(), c.lock ? 0u : 1u) << "a locked portrait is not selected";
    }
}

TEST_F(ZKPopupProfileTest, APortraitForSaleShowsItsCurrencyAndGroupedPrice)
{
    bestLevel = 40;
    ZKUserProfile_PortraitItem* row = Row(2002);
    row->RefreshUI(2002);
    EXPECT_EQ(row->_buyPriceLabel.Get()->GetText(), "1,200");
    EXPECT_EQ(row->_buyPriceSprite.Get()->GetSpriteName(), ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold));
    row->OnClickBuy();
    row->OnClickUse();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].first, ZKUserProfileItemAction::Buy);
    EXPECT_EQ(actions[1].first, ZKUserProfileItemAction::Use);
}

TEST_F(ZKPopupProfileTest, TheProfileDrawsAPicture)
{
    ASSERT_TRUE(picture.IsReady());
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Rows as the portrait page lays them out.
    bestLevel = 10;
    equipped = 2001;
    const uint32_t uids[] = {2001, 2002, 2003};
    for (int i = 0; i < 3; ++i)
    {
        auto* row = ZKUserProfile_PortraitItem::Create(popup->_uiPortrait.Get()->GetObject());
        row->Set(uids[i], nullptr);
        row->GetObject().GetTransform().SetLocalPosition({-190.0f + 190.0f * static_cast<float>(i), 200, 0});
        row->RefreshUI(2002);
    }
    Frames(2);
    Draw("profile.png");
}
