// The summer and Halloween event shops over the real shop request: no hearts
// are sold to full hearts, a row is affordable from exactly its price and
// sold out once owned, and a purchase is paid once in watermelons.
#include "ZKPopupEconomyTestWorld.h"

#include "ZKPopupBuild.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_HalloweenCandyShop.h"
#include "ZKPopup_WatermeloneShop.h"
#include "ZKSocialServices.h"
#include "ZKUIGoldShopItemObject.h"
#include "ZKUIWatermeloneRewardItemObject.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

#include <vector>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;

// Tests set the balance with Hold before calling Open, then reach rows by index through RowOf. The
// counter ends goes up each time the popup runs its end callback.
class ZKPopupEventShopTest : public ZKPopupEconomyTest
{
protected:
    void Hold(int32_t melons, int32_t hearts)
    {
        Account().UserData.Watermelone = melons;
        // Hearts are set through a time, not a count: 3 hearts put it three fill intervals before
        // now, and 0 hearts put it at now. The 64-bit factor keeps the product from overflowing.
        Account().UserData.HeartModifyTimeSec = UnixNow() - int64_t{hearts} * m_common->HeartFillIntervalSec;
        // The frame after the dirty mark lets the change be written, so a later crash falls back
        // to this state and not to an older one.
        Data().MarkAccountDirty();
        Frame();
    }
    ZKPopup_WatermeloneShop* Open(ZKPopupType kind = ZKPopupType::WatermeloneShop)
    {
        ZKPopup_WatermeloneShop::Open(kind, [this] { ++ends; });
        Settle();
        // Null when no popup of this kind is shown, which is why tests assert on the result before
        // using it.
        return Shown<ZKPopup_WatermeloneShop>(kind);
    }
    static ZKUIWatermeloneRewardItemObject& RowOf(ZKPopup_WatermeloneShop& shop, size_t i)
    {
        // An index past the last row throws from at() instead of reading out of bounds.
        return *shop.m_RewardItemObjectList.at(i).Get();
    }
    static bool CanTap(ZKUIWatermeloneRewardItemObject& row)
    {
        return row.m_CanBuyButton.Get()->IsInteractable();
    }
    int ends = 0;
};
} // namespace

TEST_F(ZKPopupEventShopTest, TheShopListsItsRowsWithTheirPricesAndTheWatermelonsHeld)
{
    Hold(35, 3);
    ZKPopup_WatermeloneShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->m_RewardItemObjectList.size(), 3u);
    EXPECT_EQ(PB::LabelText(shop->m_WatermeloneCountLabel), "35");
    // The counts come from the drops behind the rows, not from the rows themselves: HeartsRow
    // leads to drop 9602, which gives 5 hearts for 20 watermelons.
    const struct
    {
        uint32_t shopItem;
        uint32_t item;
        const char* price;
        int32_t count;
    } rows[] = {{HeartsRow, HeartMoney, "20", 5},
                {CostumeRow, TicketCostume, "50", 1},
                {BoosterRow, Booster, "30", 2}};
    for (size_t i = 0; i < 3; ++i)
    {
        ZKUIWatermeloneRewardItemObject& row = RowOf(*shop, i);
        EXPECT_EQ(row.ShopItemUID(), rows[i].shopItem);
        EXPECT_EQ(row.ItemUID(), rows[i].item);
        EXPECT_EQ(PB::LabelText(row.m_PriceLabel), rows[i].price);
        EXPECT_EQ(row.m_RewardIconSetter01.ItemCount, rows[i].count);
    }
    // A result of 0 from rfind at position 0 means the label starts with this text. The time after
    // it changes with the clock, so it is not compared.
    EXPECT_EQ(PB::LabelText(shop->m_TimeLabel).rfind("Time left : ", 0), 0u);
    Draw("event-shop-watermelon.png");
}

// A row can be tapped from exactly its price on; an owned avatar is sold out.
TEST_F(ZKPopupEventShopTest, ARowIsAffordableFromExactlyItsPriceAndSoldOutOnceOwned)
{
    struct Case
    {
        int32_t melons;
        bool owned;
        bool soldOut;
        bool tappable;
    };
    // With a price of 50, the row refuses 49 and accepts 50 and 51. In the owned case the button
    // still counts as interactable, because 50 covers the price; being sold out shows only in
    // which group is visible.
    const Case cases[] = {
        {CostumePrice - 1, false, false, false},
        {CostumePrice, false, false, true},
        {CostumePrice + 1, false, false, true},
        {CostumePrice, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.melons) + (c.owned ? ", owned" : ""));
        Hold(c.melons, 3);
        // The cases share one account, so a costume from an earlier case must not carry over.
        Account().AvatarData.Clear();
        if (c.owned)
            Account().AvatarData.AddItem(TicketCostume, false, UnixNow());
        ZKPopup_WatermeloneShop* shop = Open();
        ASSERT_NE(shop, nullptr);
        ZKUIWatermeloneRewardItemObject& row = RowOf(*shop, 1);
        EXPECT_EQ(PB::IsShown(row.m_CantBuyGroup), c.soldOut);
        EXPECT_EQ(PB::IsShown(row.m_CanBuyGroup), !c.soldOut);
        EXPECT_EQ(CanTap(row), c.tappable);
        shop->OnClick_Close();
        Settle();
    }
}

// Hearts are never bought while they are full; anything else still is.
TEST_F(ZKPopupEventShopTest, HeartsAreNotSoldWhileTheHeartsAreFull)
{
    // Taken from the common table, so the one-short case stays right if the maximum changes.
    const int32_t full = m_common->HeartMaxCount;
    struct Case
    {
        const char* what;
        int32_t hearts;
        uint32_t shopItem;
        uint32_t item;
        int32_t price;
        bool bought;
    };
    const Case cases[] = {
        {"hearts, full", full, HeartsRow, HeartMoney, HeartsPrice, false},
        {"hearts, one short of full", full - 1, HeartsRow, HeartMoney, HeartsPrice, true},
        {"hearts, none", 0, HeartsRow, HeartMoney, HeartsPrice, true},
        {"boosters, full hearts", full, BoosterRow, Booster, 30, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Hold(100, c.hearts);
        ZKPopup_WatermeloneShop* shop = Open();
        ASSERT_NE(shop, nullptr);
        // Calls the buy step directly with the row's ids, so the outcome does not depend on the
        // state of the row's button.
        shop->OnBuyItem(c.shopItem, c.item);
        Settle();
        // Of 100 watermelons, a heart purchase leaves 80 and the boosters leave 70, while the
        // refused case keeps all 100. One heart short of full is enough to buy the pack of 5.
        EXPECT_EQ(Account().UserData.Watermelone, c.bought ? 100 - c.price : 100);
        auto* notice = Shown<ZKPopup_Common>(ZKPopupType::Common);
        EXPECT_EQ(notice != nullptr, !c.bought) << "the hearts-full notice";
        // Exactly one of the two appears: a reward after a purchase, or the notice after a
        // refusal.
        EXPECT_EQ(TakeShownReward(), c.bought);
        if (notice)
        {
            notice->Close();
            Settle();
        }
        EXPECT_TRUE(shop->IsShow()) << "the shop stays open";
        shop->OnClick_Close();
        Settle();
    }
}

// Two taps in one frame buy once; the redrawn row is sold out; too few
// watermelons asked anyway are refused by the shop and buy nothing.
TEST_F(ZKPopupEventShopTest, APurchaseTappedTwiceIsPaidOnceAndTheRowSellsOut)
{
    // Holds exactly one costume's price, so the first purchase empties the counter.
    Hold(CostumePrice, 3);
    Account().AvatarData.Clear();
    ZKPopup_WatermeloneShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    RowOf(*shop, 1).OnClickItem();
    RowOf(*shop, 1).OnClickItem();
    // No frame has run since the taps, so the payment, the avatar item and the redrawn row must
    // all be in place as soon as OnClickItem returns.
    EXPECT_EQ(Account().UserData.Watermelone, 0);
    EXPECT_TRUE(ZKContentsRules::HasAvatarItem(TicketCostume));
    EXPECT_EQ(PB::LabelText(shop->m_WatermeloneCountLabel), "0");
    EXPECT_TRUE(PB::IsShown(RowOf(*shop, 1).m_CantBuyGroup));
    uint32_t item = 0;
    EXPECT_TRUE(TakeShownReward(&item));
    EXPECT_EQ(item, TicketCostume);
    // The first call took the reward away, so a second one here would mean that the second tap
    // also paid out.
    EXPECT_FALSE(TakeShownReward()) << "one reward only";
    // The boosters cost 30 and 0 watermelons are left, so this tap leads to the gold shop and the
    // balance stays at 0.
    RowOf(*shop, 2).OnClickItem();
    Settle();
    EXPECT_EQ(Account().UserData.Watermelone, 0);
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop)) << "too few: the gold shop";
}

TEST_F(ZKPopupEventShopTest, ARestartAfterAPurchaseKeepsItWholeOrNotAtAll)
{
    for (bool written : {true, false})
    {
        SCOPED_TRACE(written ? "written" : "crashed before the write");
        // Each round starts in a new process, so the second does not build on popups or unwritten
        // changes of the first.
        RestartAndWire();
        Hold(CostumePrice, 3);
        Account().AvatarData.Clear();
        // Hold ran its frame before the avatar items were cleared, so the clearing needs its own
        // mark and frame. Otherwise a crash could bring back a costume from the round before.
        Data().MarkAccountDirty();
        Frame();
        Open()->OnBuyItem(CostumeRow, TicketCostume);
        // This frame is what writes the purchase. In the crash round none may run between buying
        // and restarting, or the purchase would survive.
        if (written)
            Frame();
        RestartAndWire(!written);
        // Payment and costume must agree: 0 watermelons with the costume, or the full 50 without
        // it. Any mix would mean half a purchase was kept.
        EXPECT_EQ(Account().UserData.Watermelone, written ? 0 : CostumePrice);
        EXPECT_EQ(ZKContentsRules::HasAvatarItem(TicketCostume), written);
    }
}

// The Halloween shop is the same popup over its own shop, paid in the same counter.
TEST_F(ZKPopupEventShopTest, TheCandyShopListsTheHalloweenShop)
{
    Hold(40, 3);
    ZKPopup_WatermeloneShop* shop = Open(ZKPopupType::HalloweenCandyShop);
    ASSERT_NE(shop, nullptr);
    // The pointer has the base type, so the cast checks that the Halloween kind really created the
    // derived popup.
    EXPECT_NE(dynamic_cast<ZKPopup_HalloweenCandyShop*>(shop), nullptr);
    ASSERT_EQ(shop->m_RewardItemObjectList.size(), 1u);
    EXPECT_EQ(RowOf(*shop, 0).ItemUID(), Guitar);
    EXPECT_TRUE(CanTap(RowOf(*shop, 0)));
    Draw("event-shop-halloween.png");
    RowOf(*shop, 0).OnClickItem();
    // The guitar costs 40 and 40 were held, so nothing is left.
    EXPECT_EQ(Account().UserData.Watermelone, 0);
    EXPECT_TRUE(TakeShownReward());
    shop->OnClick_Close();
    Settle();
    EXPECT_EQ(ends, 1);
}

namespace
{
constexpr uint32_t ContinueRow = 6104;
constexpr uint32_t ProductRow = 6105;
constexpr uint32_t ProductItem = 1503747;
constexpr uint32_t ProductBundle = 9608;

// The watermelon shop with two more rows: continue tickets, and a store
// product whose card shows its bundle.
class ZKPopupEventShopPicturesTest : public ZKPopupEventShopTest
{
protected:
    void SetUp() override
    {
        // The base adds rows 0 to 2 first, which puts the continue tickets at index 3 and the
        // product at index 4.
        ZKPopupEventShopTest::SetUp();
        ZKItemData& ticket = *m_items->Datas.Find(ContinueTicketItem)->get();
        ticket.Name = "Continue ticket";
        ticket.IconAtlas = "Atlas/CommonUIAtlas";
        ticket.IconSprite = "Icon_Ticket";
        auto& product = Put<ZKItemData_Event>(m_items->Datas, ProductItem);
        product.Name = "Summer pack";
        product.IconAtlas = "Atlas/CommonUIAtlas";
        product.IconSprite = "t_Coin";
        FixedDrop(9606, ContinueTicketItem, 2);
        FixedDrop(9607, ProductItem, 1);
        ZKRewardDropAssign& bundle = FixedDrop(ProductBundle, GoldMoney, 500);
        bundle.DisplayName = "Summer pack";
        bundle.IconAtlas = "Atlas/CommonUIAtlas";
        bundle.IconSprite = "t_Coin";
        // Adds a second entry to the drop, so the bundle holds 500 gold and 3 continue tickets.
        AddDropEntry(bundle, ContinueTicketItem, 3);
        ZKShopData& melons = *m_shops.GetByShopType(ZKShopType::Watermelone);
        Row(melons, ContinueRow, 9606, ZKBuyPriceType::Watermelone, 15);
        Row(melons, ProductRow, 9607, ZKBuyPriceType::Watermelone, 60);
        // back() is the product row only because it was added last. Its own reward, drop 9607, is
        // the single product item; the alternative one names the bundle.
        melons.ShopItemDatas.back()->AlternativeRewardID = ProductBundle;
        // Records the item instead of opening a preview. The callback passed along is dropped, so
        // nothing may wait for it.
        ZKSocialServices::Get().OpenAvatarPreview = [this](uint32_t item, std::function<void()>)
        { previews.push_back(item); };
    }
    void TearDown() override
    {
        // The lambda writes to this fixture's previews, so it has to be gone from the shared
        // services before the fixture is destroyed.
        ZKSocialServices::Get().OpenAvatarPreview = nullptr;
        ZKPopupEventShopTest::TearDown();
    }
    static bool ExplainShown(const ZKPopup_WatermeloneShop& shop)
    {
        const engine::ui::TweenScale* grow = shop._continueExplainGroup.Get();
        // Looks at the whole hierarchy, so an active group under a hidden parent counts as not
        // shown, as does an unset handle.
        return grow != nullptr && grow->GetObject().IsActiveInHierarchy();
    }
    static bool CardShown(const ZKPopup_WatermeloneShop& shop) { return PB::IsShown(shop.m_GoldShopCardGroup); }
    std::vector<uint32_t> previews;
};
} // namespace

// A tap on an offer's picture: a continue ticket says what it does, growing
// in again at each tap; the store product shows its card with its bundle;
// an avatar opens its preview; nothing else shows anything. No tap buys.
TEST_F(ZKPopupEventShopPicturesTest, TappingAnOffersPictureExplainsItWithoutBuying)
{
    Hold(100, 3);
    ZKPopup_WatermeloneShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->m_RewardItemObjectList.size(), 5u);
    EXPECT_FALSE(ExplainShown(*shop));
    EXPECT_FALSE(CardShown(*shop));

    RowOf(*shop, 3).OnClickImage(); // the continue tickets
    EXPECT_TRUE(ExplainShown(*shop));
    EXPECT_FALSE(CardShown(*shop));
    // Gives the grow tween time to reach its full scale of 1.
    Frames(30);
    EXPECT_FLOAT_EQ(shop->_continueExplainGroup.Get()->GetTransform().GetLocalScale().x, 1.0f) << "grown in";
    Draw("event-shop-continue-explain.png");
    RowOf(*shop, 3).OnClickImage();
    // Checked before another frame runs: a scale below 1 shows that the tap restarted the tween
    // instead of leaving it finished.
    EXPECT_LT(shop->_continueExplainGroup.Get()->GetTransform().GetLocalScale().x, 1.0f) << "again from nothing";

    RowOf(*shop, 4).OnClickImage(); // the store product
    ASSERT_TRUE(CardShown(*shop));
    const ZKUIGoldShopItemObject* card = shop->_goldShopItemObject.Get();
    ASSERT_NE(card, nullptr);
    // The card keeps the id of the shop row, not of the product item, so it still refers to the
    // offer it was opened from.
    EXPECT_EQ(card->ShopItemUID(), ProductRow);
    EXPECT_EQ(PB::LabelText(card->m_DisplayLabel), "Summer pack");
    Frames(5);
    Draw("event-shop-gold-shop-card.png");
    shop->OnClickHideGoldShopObject();
    EXPECT_FALSE(CardShown(*shop));

    RowOf(*shop, 1).OnClickImage(); // the summer dress
    EXPECT_EQ(previews, std::vector<uint32_t>{TicketCostume});
    RowOf(*shop, 2).OnClickImage(); // boosters: nothing to show
    RowOf(*shop, 0).OnClickImage(); // hearts
    EXPECT_FALSE(CardShown(*shop));
    // Still only the dress from the tap above, so neither the boosters nor the hearts asked for a
    // preview.
    EXPECT_EQ(previews.size(), 1u);
    Settle();
    EXPECT_EQ(Account().UserData.Watermelone, 100) << "no tap on a picture buys";

    // Shown again, the shop starts with neither.
    RowOf(*shop, 3).OnClickImage();
    // Both the explanation and the card have been opened when the shop closes, so anything left
    // over would show after the next Open.
    RowOf(*shop, 4).OnClickImage();
    shop->OnClick_Close();
    Settle();
    shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(ExplainShown(*shop));
    EXPECT_FALSE(CardShown(*shop));
}
