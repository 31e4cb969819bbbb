// The profile frame's tabs and the portrait row's looks: owned, in use,
// locked by a level or a score, for sale once selected; the portrait page
// (its order, selection, use and purchase), the emotion page's slots; and
// pictures of both pages.
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_UserProfile.h"
#include "ZKRequestTestWorld.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKSocialServices.h"

#include "ZKUIUtilText.h"

#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
// Tests the profile popup against a made-up inventory. The constructor fills an item table and
// points the service hooks at plain fields, so a test changes the player by assigning to a field
// and then clicks through the popup. A purchase goes through the request processor to a fake
// answer, which records the request, marks the item as owned and returns a reward whose popup must
// be closed before the test goes on. Rows are tested either alone, with their actions recorded, or
// inside the two pages.
class ZKPopupProfileTest : public ZKPopupPictureTest
{
protected:
    ZKPopupProfileTest()
    {
        // The order points are 0, 5 and 2, so highest first the portraits run 2002, 2003, 2001,
        // which is neither uid order nor its reverse. 2001 asks for level 0 and so is not locked
        // by level.
        Portrait(2001, ZKBuyNeedLevelType::BestClearStageLevel, 0, 0, 0);
        Portrait(2002, ZKBuyNeedLevelType::BestClearStageLevel, 30, 1200, 5);
        Portrait(2003, ZKBuyNeedLevelType::BestPvpScore, 1500, 80, 2);
        for (uint32_t i = 1; i <= 3; ++i)
        {
            // Emotions 2101 to 2103 link to shop rows 6101 to 6103, and their level requirement of
            // 0 leaves ownership and price to decide their look.
            auto item = std::make_unique<ZKItemData_Emotion>();
            item->UIOrderPoint = static_cast<int32_t>(i);
            item->SetGetterItemLink(ZKGetterOwnType::Shop, 6100 + i, ZKBuyNeedLevelType::BestClearStageLevel,
                                    0);
            item->SetPriceInfo(ZKBuyPriceType::Chocolate, 40);
            items.Add(std::move(item), 2100 + i, "hud_portrait_enemy");
        }
        ZKSocialServices& s = ZKSocialServices::Get();
        // Reading a uid that is missing from counts adds it with 0, so anything not listed there
        // counts as not owned.
        s.PortraitCount = [this](uint32_t uid) { return counts[uid]; };
        s.EquippedPortraitID = [this] { return equipped; };
        s.BestPvpScore = [this] { return pvpScore; };
        s.PortraitItems = [] { return std::vector<uint32_t>{2001, 2002, 2003}; };
        s.SetEquippedPortraitID = [this](uint32_t uid) { equipped = uid; };
        s.EmotionItems = [] { return std::vector<uint32_t>{2101, 2102, 2103}; };
        s.EmotionCount = [this](uint32_t uid) { return counts[uid]; };
        // The page has slots past the three saved ones; those, and a negative index, read as 0, an
        // empty slot that the page shows without a picture.
        s.EquippedEmotionID = [this](int32_t slot) {
            return slot >= 0 && static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)]
                                                                         : 0u;
        };
        s.IsEmotionEquipped = [this](uint32_t uid)
        { return std::find(slots.begin(), slots.end(), uid) != slots.end(); };
        // The saved list keeps what lies within it.
        s.SetEquippedEmotionID = [this](int32_t slot, uint32_t uid)
        {
            if (slot >= 0 && static_cast<size_t>(slot) < slots.size())
                slots[static_cast<size_t>(slot)] = uid;
        };
        ZKPopupServices::Get().FindShopItem = [this](uint32_t link) -> const ZKShopItemData*
        {
            // A map entry stays at its address when others are added, so the pointer handed out
            // remains good for the fixture's life. Links above 6100 are the emotions'; every other
            // link, 6003 included, is sold for 1200 gold, which the gold shop step of the purchase
            // test relies on.
            auto& row = shopRows[link];
            row.ItemBuyPriceType = link > 6100 ? ZKBuyPriceType::Chocolate : ZKBuyPriceType::Gold;
            row.BuyPriceAmount = link > 6100 ? 40 : 1200;
            return &row;
        };
        ZKPopupServices::Get().Chocolate = [this] { return chocolate; };
        requests.processor->Register<ZKRequestKind::BuyShopItem>(
            [this](ZKRequestFrame<ZKRequestKind::BuyShopItem>& f)
            {
                bought.push_back({f.GetRequest().BuyType, f.GetRequest().ItemUID});
                // Turns the shop link back into the item's uid: 6002 gives 2 + 2000 = 2002, and
                // 6103 gives 103 + 2000 = 2103. This undoes the links set by the constructor and
                // Portrait, so the three must change together.
                const uint32_t uid = f.GetRequest().ItemUID % 1000 + 2000;
                // Owned before the answer goes back, so a page that refreshes on the answer
                // already counts the item as the player's.
                counts[uid] = 1;
                auto reward = std::make_shared<ZKRewardResult>();
                reward->ItemList = std::vector<ZKItemGrant>{{uid, 1}};
                f.GetResponse().Reward = reward;
            });
    }
    // The social hooks hold this fixture's address, so they are taken down before its fields go.
    ~ZKPopupProfileTest() override { ZKSocialServices::Reset(); }
    void Portrait(uint32_t uid, ZKBuyNeedLevelType need, int32_t value, int32_t price, int32_t order)
    {
        auto item = std::make_unique<ZKItemData_Portrait>();
        item->UIOrderPoint = order;
        item->SetGetterItemLink(ZKGetterOwnType::Shop, 6000 + uid % 1000, need, value);
        item->SetPriceInfo(uid == 2003 ? ZKBuyPriceType::Chocolate : ZKBuyPriceType::Gold, price);
        items.Add(std::move(item), uid, "hud_portrait");
    }
    // The reward of a purchase is shown; closing it ends the purchase.
    void CloseReward()
    {
        Frames(30);
        auto* reward = Shown<ZKPopupObject>(ZKPopupType::ItemGetResult);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_NE(reward, nullptr) << "what was bought is shown";
        reward->Close();
        Frames(30);
    }
    ZKPopup_UserProfile* Open()
    {
        // Opening is checked without ending the test, so a caller must test the returned pointer
        // before using it. The frames run before the lookup to let the popup come up.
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
    // An empty handle counts as off, so a false answer does not tell a hidden group from a missing
    // one.
    static bool On(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }

    ZKPopupTestItems items;
    ZKRequestTestWorld requests;
    std::map<uint32_t, ZKShopItemData> shopRows;
    std::map<uint32_t, int32_t> counts{{2001, 1}};
    uint32_t equipped = 0;
    int64_t pvpScore = 0;
    int32_t chocolate = 0;
    // Emotion 2101 sits in a slot from the start although counts does not list it, so tests that
    // need it owned add it first.
    std::vector<uint32_t> slots{2101, 0, 0};
    std::vector<std::pair<ZKShopBuyType, uint32_t>> bought;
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
    // The page was switched off by hand just before: had the click selected the tab afresh, the
    // page would be on again.
    popup->OnClickPortrait();
    EXPECT_FALSE(popup->_uiPortrait.Get()->GetObject().IsActiveSelf());
}

TEST_F(ZKPopupProfileTest, APortraitShowsWhatItsOwnershipAndRequirementAllow)
{
    // At most one of the four groups is on in a case, and none for a portrait that is within reach
    // but not selected. The limits count as reached: level 29 of 30 and score 1499 of 1500 lock,
    // 30 and 1500 unlock.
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
    EXPECT_EQ(row->_buyPriceSprite.Get()->GetSpriteName(),
              ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold));
    row->OnClickBuy();
    // The row reports the click as it comes: Use arrives too, although 2002 is not owned and shows
    // its price.
    row->OnClickUse();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].first, ZKUserProfileItemAction::Buy);
    EXPECT_EQ(actions[1].first, ZKUserProfileItemAction::Use);
}

TEST_F(ZKPopupProfileTest, ThePortraitPageListsTheInventoryHigherOrderFirstAndUseEquips)
{
    equipped = 2001;
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    ZKUserProfile_Portrait* page = popup->_uiPortrait.Get();
    ASSERT_EQ(page->GetItems().size(), 3u);
    std::vector<uint32_t> order;
    for (engine::Object* child : page->m_list.Grid.Get()->GetChildList())
        order.push_back(child->GetComponent<ZKUserProfile_PortraitItem>()->PortraitID());
    EXPECT_EQ(order, (std::vector<uint32_t>{2002, 2003, 2001}));
    // Order point 5 goes into the name as 100000 - 5 in six digits, so a higher point gives a
    // smaller name, and names sorted upward put it first.
    EXPECT_EQ(page->FindItem(2002)->GetObject().GetName(), "099995");
    EXPECT_EQ(page->GetSelectedID(), 2001u) << "the portrait in use is selected first";
    // The row that shows the portrait in use stands apart from the list. Its pointer is kept
    // across the change below, so the page must refill this row and not replace it.
    ZKUserProfile_PortraitItem* inUse = page->_currEquipPortrait.Get();
    ASSERT_NE(inUse, nullptr);
    EXPECT_EQ(inUse->PortraitID(), 2001u);
    EXPECT_TRUE(On(inUse->_activeGroup));

    // A locked portrait is not selected; reached, it shows its price.
    page->FindItem(2002)->OnClickEnter();
    EXPECT_EQ(page->GetSelectedID(), 2001u);
    // Only the field behind the hook changes here; the second click has to read the level afresh
    // to unlock the portrait.
    bestLevel = 30;
    page->FindItem(2002)->OnClickEnter();
    EXPECT_EQ(page->GetSelectedID(), 2002u);
    EXPECT_TRUE(On(page->FindItem(2002)->_buyPriceGroup));

    counts[2003] = 1;
    pvpScore = 1500;
    page->FindItem(2003)->OnClickEnter();
    ASSERT_TRUE(On(page->FindItem(2003)->_useBtnGroup));
    page->FindItem(2003)->OnClickUse();
    EXPECT_EQ(equipped, 2003u);
    EXPECT_EQ(inUse->PortraitID(), 2003u) << "the in-use row follows";
    EXPECT_TRUE(On(page->FindItem(2003)->_activeGroup));
    EXPECT_FALSE(On(page->FindItem(2003)->_useBtnGroup));
    EXPECT_FALSE(On(page->FindItem(2001)->_activeGroup));
    EXPECT_TRUE(bought.empty()) << "using sends no request";
}

TEST_F(ZKPopupProfileTest, BuyingAPortraitSendsItsShopKindAndSelectsItWithoutUsingIt)
{
    equipped = 2001;
    bestLevel = 40;
    // Enough for the 1200 the shop row asks. The fake answer takes no gold, which is why the
    // shortage further down is set by hand.
    gold = 5000;
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    ZKUserProfile_Portrait* page = popup->_uiPortrait.Get();
    page->FindItem(2002)->OnClickEnter();
    page->FindItem(2002)->OnClickBuy();
    CloseReward();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].first, ZKShopBuyType::Portrait);
    EXPECT_EQ(bought[0].second, 6002u) << "the portrait's shop row";
    EXPECT_EQ(page->GetSelectedID(), 2002u);
    EXPECT_TRUE(On(page->FindItem(2002)->_useBtnGroup)) << "bought: it can be used now";
    EXPECT_EQ(equipped, 2001u) << "but it is not put in use";

    // Too little gold: the gold shop, no request.
    gold = 100;
    pvpScore = 1500;
    page->FindItem(2003)->OnClickEnter();
    page->FindItem(2003)->OnClickBuy();
    Frames(30);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop));
}

TEST_F(ZKPopupProfileTest, TheEmotionPagePutsThePickedEmotionIntoTheTappedSlot)
{
    counts[2101] = 1;
    counts[2102] = 1;
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEmotion();
    ZKUserProfile_Emotion* page = popup->_uiEmotion.Get();
    ASSERT_EQ(page->GetItems().size(), 3u);
    ZKUserProfile_EmotionItem* slot0 = page->_currEquipEmotions[0].Get();
    ZKUserProfile_EmotionItem* slot1 = page->_currEquipEmotions[1].Get();
    // Index 4 lies past the three saved slots: it reads as empty, and what is put there is not
    // kept.
    ZKUserProfile_EmotionItem* slot4 = page->_currEquipEmotions[4].Get();
    ASSERT_TRUE(slot0 && slot1 && slot4);
    EXPECT_EQ(slot0->EmotionID(), 2101u);
    EXPECT_TRUE(On(slot0->_activeGroup));
    EXPECT_FALSE(slot4->m_Icon.Get()->GetObject().IsActiveSelf()) << "an empty slot shows no picture";
    EXPECT_TRUE(On(page->_explainGroup));

    slot1->OnClickEnter();
    EXPECT_EQ(slots, (std::vector<uint32_t>{2101, 0, 0})) << "browsing: a slot tap does nothing";
    page->FindItem(2101)->OnClickEnter();
    EXPECT_FALSE(On(page->FindItem(2101)->_useBtnGroup)) << "already in a slot: no use button";
    EXPECT_TRUE(On(page->FindItem(2101)->_activeGroup));

    page->FindItem(2102)->OnClickEnter();
    // Use saves nothing yet. It turns the page to choosing a slot, and the slot tapped next takes
    // the emotion.
    page->FindItem(2102)->OnClickUse();
    ASSERT_TRUE(page->IsChoosingSlot());
    EXPECT_TRUE(On(page->_equipSelectingGroup));
    EXPECT_FALSE(On(page->_explainGroup));
    // While choosing, the picked emotion is shown in a separate row, which serves to call the
    // choice off and so has no use button.
    ZKUserProfile_EmotionItem* picked = page->_reserveSelectEmotionItem.Get();
    EXPECT_EQ(picked->EmotionID(), 2102u);
    EXPECT_FALSE(On(picked->_useBtnGroup));
    slot1->OnClickEnter();
    EXPECT_EQ(slots, (std::vector<uint32_t>{2101, 2102, 0}));
    EXPECT_FALSE(page->IsChoosingSlot());
    EXPECT_TRUE(On(page->_explainGroup));
    EXPECT_EQ(slot1->EmotionID(), 2102u);
    EXPECT_TRUE(On(page->FindItem(2102)->_activeGroup));

    // Past the saved list nothing is kept, but the choice ends; so do
    // the cancel button and a tap on the picked emotion.
    counts[2103] = 1;
    page->FindItem(2103)->OnClickEnter();
    page->FindItem(2103)->OnClickUse();
    slot4->OnClickEnter();
    EXPECT_EQ(slots, (std::vector<uint32_t>{2101, 2102, 0}));
    EXPECT_FALSE(page->IsChoosingSlot());
    page->FindItem(2103)->OnClickUse();
    page->OnClickCancelSelect();
    EXPECT_FALSE(page->IsChoosingSlot());
    page->FindItem(2103)->OnClickUse();
    picked->OnClickEnter();
    EXPECT_FALSE(page->IsChoosingSlot());
}

TEST_F(ZKPopupProfileTest, BuyingAnEmotionSelectsItAndLeavesTheSlots)
{
    chocolate = 100;
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEmotion();
    ZKUserProfile_Emotion* page = popup->_uiEmotion.Get();
    // The pointer is used again after the purchase, so refreshing the page must keep its rows and
    // not rebuild them.
    ZKUserProfile_EmotionItem* row = page->FindItem(2103);
    row->OnClickEnter();
    ASSERT_TRUE(On(row->_buyPriceGroup));
    EXPECT_EQ(row->_buyPriceLabel.Get()->GetText(), "40");
    EXPECT_EQ(row->_buyPriceSprite.Get()->GetSpriteName(),
              ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate));
    row->OnClickBuy();
    CloseReward();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].first, ZKShopBuyType::Emotion);
    EXPECT_EQ(bought[0].second, 6103u);
    EXPECT_EQ(page->GetSelectedID(), 2103u);
    EXPECT_TRUE(On(row->_useBtnGroup));
    EXPECT_EQ(slots, (std::vector<uint32_t>{2101, 0, 0}));
}

TEST_F(ZKPopupProfileTest, TheProfileDrawsBothPages)
{
    ASSERT_TRUE(picture.IsReady());
    // Below the 30 that 2002 asks for, so the click on it changes no selection and the picture has
    // its lock.
    bestLevel = 10;
    equipped = 2001;
    counts[2101] = 1;
    counts[2102] = 1;
    ZKPopup_UserProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->_uiPortrait.Get()->FindItem(2002)->OnClickEnter();
    Frames(2);
    Draw("profile.png");
    popup->OnClickEmotion();
    popup->_uiEmotion.Get()->FindItem(2102)->OnClickEnter();
    // Puts the page into choosing a slot, so the second picture has the picked emotion and the
    // slots waiting for a tap.
    popup->_uiEmotion.Get()->FindItem(2102)->OnClickUse();
    Frames(2);
    Draw("profile-emotions.png");
}
