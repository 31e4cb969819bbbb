/*
 * Tests the gold shop's offer widget: its texts, badges, reward slots and the sale countdown. The
 * fixture builds the widget by hand and gives it lookup functions over small in-memory tables of
 * drops and items. A test fills in an offer and passes it to Set, which looks up the offer's drop
 * and the items in it and updates the child objects. One widget is set several times in a row, so
 * the tests also cover what has to be cleared from the offer before.
 */
#include "ZKUIGoldShopItemObject.h"

#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKRewardData.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// The first two are item ids; the last is an offer id, used where the sale offer has to be
// recognised.
constexpr uint32_t kGold = 1, kBooster = 2, kSaleOffer = 900;

// A widget with every badge, two large slots and three small ones, over a
// drop table of bundles of 1 to 4 groups (drop n has n groups).
class GoldShopItemTest : public ::testing::Test
{
protected:
    GoldShopItemTest()
    {
        world.MakeCurrent();
        // The constants are static, so a sale id set by one test would otherwise reach the next.
        ZKGameConstants::ResetTableValues();
        engine::Object* o = world.CreateObject("UIGoldShopItemObject_Bundle");
        widget = o->AddComponent<ZKUIGoldShopItemObject>();
        widget->m_MainIconSprite = world.CreateObject("Icon", o)->AddComponent<engine::ui::Sprite>();
        widget->m_PriceLabel = Label(o, "Price");
        widget->m_DisplayLabel = Label(o, "Name");
        widget->m_BonusLabel = Label(o, "Bonus");
        widget->m_SaleTimeLabel = Label(o, "SaleTime");
        // The raw pointers kept beside the widget's fields let the tests read a badge's state
        // directly.
        widget->m_OnceBuyGroup = once = world.CreateObject("Once", o);
        widget->m_RecommandGroup = recommended = world.CreateObject("Recommended", o);
        widget->m_AdsGroup = ads = world.CreateObject("Ads", o);
        widget->m_BonusGroup = bonus = world.CreateObject("BonusGroup", o);
        widget->m_NotBonusGroup = notBonus = world.CreateObject("NotBonus", o);
        widget->m_SaleUIGroup = sale = world.CreateObject("Sale", o);
        widget->m_SummerEventUIGroup = summer = world.CreateObject("Summer", o);
        for (int i = 0; i < 2; ++i)
            widget->m_GoldShopReawrdItemList.emplace_back(Slot(o));
        for (int i = 0; i < 3; ++i)
            widget->m_GoldShopReawrdItemListSmall.emplace_back(Slot(o));
        // Both lookups return a pointer that the fixture's maps still own, and null for an unknown
        // id.
        widget->m_RewardLookup = [this](uint32_t id) -> const ZKRewardDropBase*
        {
            const auto it = drops.find(id);
            return it == drops.end() ? nullptr : it->second.get();
        };
        widget->m_ItemLookup = [this](uint32_t id) -> const ZKItemData*
        {
            const auto it = items.find(id);
            return it == items.end() ? nullptr : it->second.get();
        };
        auto gold = std::make_unique<ZKItemData_Money>();
        gold->MoneyType = ZKMoneyType::Gold;
        gold->IconAtlas = "Atlas/CommonUIAtlas";
        gold->IconSprite = "t_Coin";
        items[kGold] = std::move(gold);
        auto booster = std::make_unique<ZKItemData_Boost>();
        booster->IconAtlas = "Atlas/Items";
        booster->IconSprite = "booster";
        items[kBooster] = std::move(booster);
        for (uint32_t n = 1; n <= 4; ++n)
        {
            auto drop = std::make_unique<ZKRewardDropAssign>();
            drop->DisplayName = "Bundle " + std::to_string(n);
            drop->IconAtlas = "Atlas/Shop";
            drop->IconSprite = "bundle";
            for (uint32_t g = 0; g < n; ++g)
            {
                auto group = std::make_unique<ZKRewardDropAssignItemGroup>();
                auto entry = std::make_unique<ZKRewardDropAssignItem>();
                // The first group holds 12500 gold and each later one holds boosters, with the
                // group's index as the count. Drop 3 is thus 12500 gold, 1 booster and 2 boosters,
                // which lets a test tell the slots apart by amount.
                entry->ItemRefUID = g == 0 ? kGold : kBooster;
                entry->MaxCount = g == 0 ? 12500 : static_cast<int32_t>(g);
                group->Datas.push_back(std::move(entry));
                drop->Datas.push_back(std::move(group));
            }
            drops[n] = std::move(drop);
        }
    }
    engine::ui::Label* Label(engine::Object* parent, const char* name)
    {
        return world.CreateObject(name, parent)->AddComponent<engine::ui::Label>();
    }
    // A slot needs its icon and count label before an offer is set, as the widget writes the
    // reward into both.
    engine::Handle<ZKUIGoldShopRewardItemObject> Slot(engine::Object* parent)
    {
        auto* slot = world.CreateObject("Slot", parent)->AddComponent<ZKUIGoldShopRewardItemObject>();
        slot->m_IconSprite = world.CreateObject("SlotIcon", &slot->GetObject())->AddComponent<engine::ui::Sprite>();
        slot->m_CountLabel = Label(&slot->GetObject(), "Count");
        return slot;
    }
    // How many slots of a list show, and the first one's amount text.
    static int Shown(const std::vector<engine::Handle<ZKUIGoldShopRewardItemObject>>& list)
    {
        int n = 0;
        for (const auto& h : list)
            n += h->GetObject().IsActiveSelf() ? 1 : 0;
        return n;
    }
    // Makes an offer without badges or bonus whose item id follows from its drop: drop 1 gives 71
    // and drop 2 gives 72, both in shop 7.
    ZKGoldShopItemInfo Offer(ZKGoldShopType type, uint32_t drop)
    {
        ZKGoldShopItemInfo info;
        info.shopType = type;
        info.shopId = 7;
        info.shopItemId = 70 + drop;
        info.rewardDropId = drop;
        info.priceText = "$4.99";
        return info;
    }

    engine::World world;
    ZKUIGoldShopItemObject* widget = nullptr;
    engine::Object *once = nullptr, *recommended = nullptr, *ads = nullptr, *bonus = nullptr,
                   *notBonus = nullptr, *sale = nullptr, *summer = nullptr;
    std::map<uint32_t, std::unique_ptr<ZKRewardDropBase>> drops;
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
};
} // namespace

TEST_F(GoldShopItemTest, AnOfferShowsItsNamePriceBadgesAndBonus)
{
    ZKGoldShopItemInfo info = Offer(ZKGoldShopType::Simple, 1);
    info.onceOnly = true;
    info.recommended = true;
    info.bonusPercent = 10;
    widget->Set(&info);
    EXPECT_EQ(widget->m_PriceLabel->GetText(), "$4.99");
    EXPECT_EQ(widget->m_DisplayLabel->GetText(), "Bundle 1");
    EXPECT_EQ(widget->m_MainIconSprite->GetSpriteName(), "bundle");
    EXPECT_TRUE(once->IsActiveSelf());
    EXPECT_TRUE(recommended->IsActiveSelf());
    EXPECT_FALSE(ads->IsActiveSelf());
    EXPECT_FALSE(sale->IsActiveSelf());
    EXPECT_TRUE(bonus->IsActiveSelf());
    EXPECT_FALSE(notBonus->IsActiveSelf());
    EXPECT_EQ(widget->m_BonusLabel->GetText(), "+ 10%");

    // Setting the same widget again must switch badges off as well as on, and swap the two bonus
    // groups.
    info.bonusPercent = 0;
    info.recommended = false;
    widget->Set(&info);
    EXPECT_FALSE(bonus->IsActiveSelf());
    EXPECT_TRUE(notBonus->IsActiveSelf());
    EXPECT_FALSE(recommended->IsActiveSelf());

    uint32_t clickedShop = 0, clickedItem = 0;
    // A click reports the shop id first and the offer's item id second, here 7 and 71.
    widget->SetEventListener([&](uint32_t s, uint32_t i) { clickedShop = s, clickedItem = i; });
    widget->OnClickEnter();
    EXPECT_EQ(clickedShop, 7u);
    EXPECT_EQ(clickedItem, 71u);
    widget->Set(nullptr);
    EXPECT_EQ(widget->ShopItemUID(), 71u) << "no offer changes nothing";
}

TEST_F(GoldShopItemTest, BundlesFillTheSmallSlotsWhenTheyFitAndTheLargeOnesOtherwise)
{
    struct Case
    {
        ZKGoldShopType type;
        uint32_t groups;
        int large, small;
    };
    // Bundle and Sale offers use the small slots while their groups fit: 3 groups fill the three
    // small ones, but 4 are too many and go to the large list, which shows its two. ChocoBundle
    // stays small even with 4 and shows 3. Simple and PiggyBank use the large slots whatever the
    // count, so 3 groups show 2.
    const Case cases[] = {
        {ZKGoldShopType::Bundle, 3, 0, 3},      {ZKGoldShopType::Bundle, 4, 2, 0},
        {ZKGoldShopType::ChocoBundle, 4, 0, 3}, {ZKGoldShopType::Simple, 1, 1, 0},
        {ZKGoldShopType::Sale, 2, 0, 2},        {ZKGoldShopType::PiggyBank, 3, 2, 0},
    };
    for (const Case& c : cases)
    {
        const ZKGoldShopItemInfo info = Offer(c.type, c.groups);
        widget->Set(&info);
        // The list not in use must show 0, which also proves that slots left visible by the
        // previous case were hidden.
        EXPECT_EQ(Shown(widget->m_GoldShopReawrdItemList), c.large) << static_cast<int>(c.type) << " " << c.groups;
        EXPECT_EQ(Shown(widget->m_GoldShopReawrdItemListSmall), c.small)
            << static_cast<int>(c.type) << " " << c.groups;
    }
    // Money amounts are grouped, other items plain; each slot keeps its item.
    const ZKGoldShopItemInfo info = Offer(ZKGoldShopType::Bundle, 2);
    widget->Set(&info);
    // Two groups fit the small list, and they keep the drop's order: gold in slot 0, a single
    // booster in slot 1.
    ZKUIGoldShopRewardItemObject& goldSlot = *widget->m_GoldShopReawrdItemListSmall[0];
    EXPECT_EQ(goldSlot.m_CountLabel->GetText(), "12,500");
    EXPECT_EQ(goldSlot.m_IconSprite->GetSpriteName(), "t_Coin");
    EXPECT_EQ(goldSlot.ItemUID(), kGold);
    EXPECT_EQ(goldSlot.ItemCount(), 12500);
    EXPECT_EQ(widget->m_GoldShopReawrdItemListSmall[1]->m_CountLabel->GetText(), "1");
}

TEST_F(GoldShopItemTest, TheSaleOfferCountsDownAndOtherOffersDoNot)
{
    ZKGameConstants::Table.SaleShopItemUID = kSaleOffer;
    // 10925 seconds are 3 hours, 2 minutes and 5 seconds. The label shows hours and minutes, so
    // the 5 seconds are dropped and it reads "03:02".
    int64_t left = 3 * 3600 + 125;
    // The remaining time is read through a reference, so the test moves the clock by changing the
    // variable.
    widget->m_SaleRemainSec = [&] { return left; };
    ZKGoldShopItemInfo info = Offer(ZKGoldShopType::Sale, 2);
    // An offer is the sale by its id, not by its type: Offer would have given 72, which does not
    // match the table.
    info.shopItemId = kSaleOffer;
    info.recommended = true;
    widget->Set(&info);
    EXPECT_TRUE(sale->IsActiveSelf());
    EXPECT_FALSE(recommended->IsActiveSelf()) << "the sale badge replaces it";
    EXPECT_EQ(widget->m_SaleTimeLabel->GetText(), "03:02");
    left = 0;
    // The label follows the new value on a later frame without another Set.
    world.RunFrame(0.25);
    EXPECT_EQ(widget->m_SaleTimeLabel->GetText(), "00:00");

    // Another offer in the same widget stops the countdown.
    const ZKGoldShopItemInfo plain = Offer(ZKGoldShopType::Bundle, 2);
    widget->Set(&plain);
    EXPECT_FALSE(sale->IsActiveSelf());
    // If the countdown were still running, this hour would turn the label into "01:00" on the next
    // frame.
    left = 3600;
    world.RunFrame(0.25);
    EXPECT_EQ(widget->m_SaleTimeLabel->GetText(), "00:00");

    // With the well-known ids unset, no offer is the sale.
    ZKGameConstants::ResetTableValues();
    ZKGoldShopItemInfo zero = Offer(ZKGoldShopType::Simple, 1);
    // An offer with id 0 must not pass for the sale merely because the table names no sale offer.
    zero.shopItemId = 0;
    widget->Set(&zero);
    EXPECT_FALSE(sale->IsActiveSelf());
}
