// Every real-money product bought in the booted game, through its popup, the
// test store's sheet and the grant request: two buy taps in one frame buy
// once, and a purchase the store answers only after the game ended is paid
// once at the next start, into the saved account.
#include "ZKPlatformBootedGame.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKGamePlatform.h"
#include "ZKPlatformBoot.h"
#include "ZKPlatformWindows.h"
#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_GoldShop.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKTestStore.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoldShopItemObject.h"

#include "engine/ui/Button.h"

#include <ostream>

namespace
{
using Fault = ZKPlatformSwitches::StoreFault;

// What a purchase may change in the account.
struct Goods
{
    int32_t purchases = 0;
    int32_t gold = 0;
    int32_t chocolate = 0;
    int32_t continueTickets = 0;
    int32_t piggyGold = 0;
    int32_t starTicket = 0;
    bool premiumRuns = false;
    bool saleRuns = false;
    bool operator==(const Goods&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Goods& g)
    {
        return out << "{purchases " << g.purchases << ", gold " << g.gold << ", chocolate " << g.chocolate
                   << ", continue " << g.continueTickets << ", piggy " << g.piggyGold << ", star ticket "
                   << g.starTicket << ", premium " << g.premiumRuns << ", sale " << g.saleRuns << "}";
    }
};

Goods GoodsOf(const ZKLocalData_Account& account)
{
    const ZKLocalUserData& u = account.UserData;
    return {u.TotalPurchaseCount, u.Gold, u.Chocolate, u.ContinueTicket, u.PiggyGold, u.StarChestTicketState,
            u.PremiumTicketEndTimeSec > 0, u.SaleShopOpenTimeSec > 0};
}

// The shown object of that name under `root`, depth first.
const engine::Object* FindShown(const engine::Object& root, const std::string& name)
{
    if (!root.IsActiveInHierarchy())
        return nullptr;
    if (root.GetName() == name)
        return &root;
    for (size_t i = 0; i < root.GetChildCount(); ++i)
        if (const engine::Object* found = FindShown(*root.GetChild(i), name))
            return found;
    return nullptr;
}

struct Product
{
    const char* what;
    ZKPopupType popup;
    std::function<void(ZKLocalData_Account&)> prepare;
    std::function<void()> open;
    // The buy button of the product in its shown popup.
    std::function<const engine::Object*(const engine::Object& popup)> buyButton;
    // What the purchase paid, from the goods before and after.
    std::function<bool(const Goods& before, const Goods& after)> paid;
};

const engine::Object* BuyButton(const engine::Object& popup)
{
    return FindShown(popup, "Button_Buy");
}

const std::vector<Product>& Products()
{
    static const std::vector<Product> products = {
        {"the star ticket", ZKPopupType::BuyStarTicket,
         [](ZKLocalData_Account& account) { account.UserData.StarChestTicketState = 0; },
         [] { ZKPopupOpener::OpenBuyStarTicket(false, nullptr); },
         BuyButton, [](const Goods& b, const Goods& a) { return b.starTicket == 0 && a.starTicket != 0; }},
        {"the gold pack in the gold shop", ZKPopupType::GoldShop, {}, [] { ZKPopupOpener::OpenGoldShop(); },
         [](const engine::Object& popup) -> const engine::Object*
         {
             const auto* shop = popup.GetComponent<ZKPopup_GoldShop>();
             const ZKUIGoldShopItemList* list = shop ? shop->m_ShopItemList.Get() : nullptr;
             if (!list)
                 return nullptr;
             for (const auto& handle : list->GetItemViews())
                 if (const ZKUIGoldShopItemObject* v = handle.Get();
                     v && v->ShopItemUID() == ZKGamePlatform::GoldPackItem())
                     return FindShown(v->GetObject(), "Button_Buy");
             return nullptr;
         },
         [](const Goods& b, const Goods& a) { return a.gold > b.gold; }},
        {"the premium ticket", ZKPopupType::PremiumTicket,
         [](ZKLocalData_Account& account)
         {
             account.UserData.PremiumTicketEndTimeSec = 0;
             account.UserData.PremiumTicketNextRewardTimeSec = 0;
         },
         [] { ZKPopupOpener::OpenPremiumTicket(nullptr); },
         BuyButton, [](const Goods& b, const Goods& a) { return !b.premiumRuns && a.premiumRuns; }},
        {"the sale", ZKPopupType::SaleShop,
         [](ZKLocalData_Account& account) { account.UserData.SaleShopOpenTimeSec = ZKContentsRules::UnixNow(); },
         [] { ZKPopupOpener::OpenSaleShop(false, nullptr); }, BuyButton,
         [](const Goods& b, const Goods& a) { return b.saleRuns && !a.saleRuns && a.gold > b.gold; }},
        {"the piggy bank", ZKPopupType::PiggyBank,
         [](ZKLocalData_Account& account) { account.UserData.PiggyGold = 3500; },
         [] { ZKPopupOpener::OpenPiggyBank(nullptr); }, BuyButton,
         [](const Goods& b, const Goods& a) { return b.piggyGold == 3500 && a.piggyGold == 0 && a.gold == b.gold + 3500; }},
    };
    return products;
}

class PlatformPurchase : public ZKPlatformBootedGame
{
protected:
    // A start in the field with the product's popup shown, ready for a
    // press; its buy button, or null. `before`: the goods at that moment.
    const engine::Object* StartAtProduct(const Product& p, Goods& before)
    {
        if (!InField(StartInField(p.prepare)))
            return nullptr;
        before = GoodsOf(Account());
        p.open();
        ZKPopupObject* popup = nullptr;
        Frames(
            [&]
            {
                popup = ZKPopupOpener::GetPopup<ZKPopupObject>(p.popup);
                return popup && popup->IsShow() && popup->CanCloseNow();
            },
            120);
        if (!popup || !popup->IsShow())
            return nullptr;
        Idle(10);
        return p.buyButton(popup->GetObject());
    }
    static ZKPurchaseConfirmWindow* Sheet() { return ZKPurchaseConfirmWindow::Get(); }
    static size_t OpenInStore()
    {
        const ZKTestStore* store = ZKPlatformBoot::Store();
        return store ? store->GetOpenPurchases().size() : 0;
    }
};
} // namespace

// Two taps in one frame open one sheet, whether the sheet takes the second
// or both reach the button (two fingers); bought there, the product is paid
// once, saved, and nothing more comes of the second tap.
TEST_F(PlatformPurchase, TwoBuyTapsInOneFrameBuyOnceThroughTheStoresSheet)
{
    for (const bool bothReachTheButton : {false, true})
        for (const Product& p : Products())
        {
            SCOPED_TRACE(std::string(p.what) + (bothReachTheButton ? ", both on the button" : ", through the window"));
            Goods before;
            const engine::Object* buy = StartAtProduct(p, before);
            ASSERT_NE(buy, nullptr) << "the product is on sale in the field";
            if (bothReachTheButton)
            {
                auto* button = buy->GetComponentInChildren<engine::ui::Button>();
                ASSERT_NE(button, nullptr);
                button->OnClick();
                button->OnClick();
                world.RunFrame(kFrame);
            }
            else
                Tap(*buy, 2);
            ASSERT_TRUE(Frames([] { return Sheet() && Sheet()->IsOpen(); }, 30)) << "the store asks first";
            Idle(10);
            EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "the second tap is not told as a failed purchase";
            Sheet()->OnClickBuy();
            ASSERT_TRUE(Frames([&] { return GoodsOf(Account()).purchases != before.purchases; }, 300));
            Idle(120);
            const Goods after = GoodsOf(Account());
            EXPECT_EQ(after.purchases, before.purchases + 1) << "one purchase";
            EXPECT_TRUE(p.paid(before, after)) << before << " -> " << after;
            EXPECT_FALSE(Sheet()->IsOpen()) << "the second tap asked nothing";
            EXPECT_FALSE(ZKUIGlobalError::IsActive());
            EXPECT_EQ(OpenInStore(), 0u) << "the store closed the purchase";

            Stop();
            ASSERT_TRUE(InField(StartAgain()));
            Idle(60);
            EXPECT_EQ(GoodsOf(Account()), after) << "saved, and not paid again at the next start";
            Stop();
        }
}

// The player pays in the sheet, and the game ends before the store tells it:
// the store hands the purchase over at the next start, which pays it once.
TEST_F(PlatformPurchase, APurchaseTheStoreAnswersAfterARestartIsPaidOnceAndSaved)
{
    for (const Product& p : Products())
    {
        SCOPED_TRACE(p.what);
        Goods before;
        const engine::Object* buy = StartAtProduct(p, before);
        ASSERT_NE(buy, nullptr) << "the product is on sale in the field";
        Tap(*buy);
        ASSERT_TRUE(Frames([] { return Sheet() && Sheet()->IsOpen(); }, 30));
        ZKPlatformSwitches::Get().Store = Fault::Pending;
        Sheet()->OnClickBuy();
        Idle(30);
        EXPECT_EQ(GoodsOf(Account()), before) << "nothing paid before the store's answer";
        EXPECT_EQ(OpenInStore(), 1u) << "the store holds the payment";

        Stop();
        ZKPlatformSwitches::Get().Store = Fault::None;
        ASSERT_TRUE(InField(StartAgain()));
        ASSERT_TRUE(Frames([&] { return GoodsOf(Account()).purchases != before.purchases; }, 300));
        Idle(120);
        const Goods after = GoodsOf(Account());
        EXPECT_EQ(after.purchases, before.purchases + 1);
        EXPECT_TRUE(p.paid(before, after)) << before << " -> " << after;
        EXPECT_EQ(OpenInStore(), 0u);

        Stop();
        ASSERT_TRUE(InField(StartAgain()));
        Idle(60);
        EXPECT_EQ(GoodsOf(Account()), after) << "saved, and paid once";
        Stop();
    }
}
