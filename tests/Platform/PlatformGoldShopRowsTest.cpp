// The gold shop's rows come from the store's products of the in-app shop,
// and a granted purchase shows its result before the bought message goes out.
#include "ZKPlatformTestSupport.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKLocalData_Account.h"
#include "ZKMessageBus.h"
#include "ZKIMessageReceiver.h"
#include "ZKMessageSender.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKSampleTablesLoad.h"
#include "ZKTagDataManager.h"
#include "ZKTestStore.h"
#include "ZKUIMessages.h"

#include "engine/World.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
class PlatformGoldShopRows : public ZKPlatformTest
{
protected:
    void SetUp() override
    {
        // The constants are global and later tests use them too, so a copy is kept here and
        // TearDown writes it back.
        savedConstants = ZKGameConstants::Table;
        tables = ZKLoadSampleTables();
        ASSERT_NE(tables, nullptr);
        shop = ZKTagCategoryInstance<ZKShopCategory>::Get()->GetByShopType(ZKShopType::InApp);
        ASSERT_NE(shop, nullptr);
        // The offer only one-time buyers see joins the sample shop.
        ZKShopItemData& afterOnce = *shop->ShopItemDatas.emplace_back(std::make_unique<ZKShopItemData>());
        afterOnce.UID = ZKShopPurchaseLogic::AfterOnceItemUID;
        afterOnce.RewardID = shop->ShopItemDatas.front()->RewardID;
        afterOnce.InAppShopType = ZKInAppShopType::Bundle;

        // The test's own name is part of the path, so no two tests of this fixture share a folder
        // or find each other's store data.
        data = std::filesystem::temp_directory_path() /
               ("zk-goldrows-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        world.MakeCurrent();
        world.GetDataFolder().SetOverride(data);
        world.GetPreferences().UseMemoryOnly();
        ZKContentsRules::Context().Account = &account;
        ZKMessageSender::SetBusLookup([this] { return &bus; });
        listener.onMessage = [this](const ZKUIMessage& m)
        {
            // The cast holds because the listener is registered for this one message kind only.
            // Registering it for a second kind would need a check of the kind here first.
            const auto& bought = static_cast<const ZKGoldShopBuySuccessMessage&>(m);
            messages.push_back(bought.Flag);
            steps.push_back("message");
        };
        bus.AddReceiver(static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess), &listener);

        store = std::make_unique<ZKTestStore>(data);
        // Confirms every purchase at once, so a test never waits for a player at the sheet.
        store->SetConfirmSheet(
            [](const ZKStoreProduct&, std::function<void(bool)> answer)
            {
                answer(true);
                return true;
            });
        manager = std::make_unique<ZKIAPManager>(*store);
        std::vector<uint32_t> ids;
        for (const auto& item : shop->ShopItemDatas)
            if (item->IsUseable)
                ids.push_back(item->UID);
        ZKShopPurchaseLogic::BuildStoreProducts(ids);
        // The store answers through the dispatch queue, and an answer may queue the next step, so
        // one drain need not be enough. The check below proves that three are.
        for (int i = 0; i < 3; ++i)
            ZKDispatchQueue::Drain();
        ASSERT_TRUE(ZKShopPurchaseLogic::IsStoreReady());
    }
    void TearDown() override
    {
        // What points into the fixture is taken out first. The manager then goes before the store,
        // because it was built on a reference to it.
        ZKShopPurchaseLogic::SetScreens({});
        bus.RemoveReceiverFromAll(&listener);
        ZKMessageSender::SetBusLookup({});
        ZKContentsRules::Context().Account = nullptr;
        manager.reset();
        store.reset();
        tables->Clear();
        ZKGameConstants::Table = savedConstants;
        std::filesystem::remove_all(data);
    }
    // Collects the row ids inside the callback and returns them straight away, so it relies on
    // GetGoldShopItems answering before it returns. That holds here because SetUp has made the
    // store ready.
    std::vector<uint32_t> RowIds()
    {
        std::vector<uint32_t> ids;
        ZKShopPurchaseLogic::GetGoldShopItems(
            [&](bool ready, const std::vector<ZKGoldShopItemInfo>* rows)
            {
                EXPECT_TRUE(ready);
                ASSERT_NE(rows, nullptr);
                for (const ZKGoldShopItemInfo& r : *rows)
                    ids.push_back(r.shopItemId);
            });
        return ids;
    }
    uint32_t Of(ZKInAppShopType type, ZKItemBuyType buy = ZKItemBuyType::Continue) const
    {
        // Takes the first row of the wanted type and buy type, or 0 if there is none. The offer
        // added in SetUp is passed over because it is a Bundle as well and could be taken for an
        // ordinary one.
        for (const auto& item : shop->ShopItemDatas)
            if (item->InAppShopType == type && item->ItemBuyType == buy && item->UID != ZKShopPurchaseLogic::AfterOnceItemUID)
                return item->UID;
        return 0;
    }
    // Builds the result of a granted purchase by hand, so the steps after a purchase can be tested
    // for any row without buying it in the store.
    ZKCashItemResult Granted(uint32_t shopItemId, bool firstOnce = false) const
    {
        ZKCashItemResult r;
        r.ok = true;
        r.shopId = shop->UID;
        r.shopItemId = shopItemId;
        r.firstOnceBuy = firstOnce;
        return r;
    }

    ZKGameConstantsTable savedConstants;
    std::unique_ptr<ZKTagDataManager> tables;
    ZKShopData* shop = nullptr;
    std::filesystem::path data;
    engine::World world;
    ZKLocalData_Account account;
    struct Listener final : ZKIMessageReceiver
    {
        std::function<void(const ZKUIMessage&)> onMessage;
        void RegistReceiver(int32_t) override {}
        void UnregistReceiver(int32_t) override {}
        void OnMessageProc(const ZKUIMessage& m) override { onMessage(m); }
    };
    ZKMessageBus bus;
    Listener listener;
    std::unique_ptr<ZKTestStore> store;
    std::unique_ptr<ZKIAPManager> manager;
    std::vector<bool> messages;
    std::vector<std::string> steps;
};

TEST_F(PlatformGoldShopRows, TheRowsAreTheStoresProductsTheGoldShopSellsWithTheStoresPrices)
{
    const uint32_t once = Of(ZKInAppShopType::Bundle, ZKItemBuyType::Once);
    const uint32_t gold = Of(ZKInAppShopType::Simple);
    struct Case
    {
        const char* what;
        bool onceBought;
        bool onceShown;
        bool afterOnceShown;
    };
    // The account's flag swaps two offers: at 0 the one-time row is shown and its follow-up
    // hidden, at 1 it is the other way round. The remaining rows are the same in both cases.
    for (const Case& c : {Case{"before the one-time purchase", false, true, false},
                          Case{"after it", true, false, true}})
    {
        SCOPED_TRACE(c.what);
        account.UserData.OnlyonePurchase01 = c.onceBought ? 1 : 0;
        const std::vector<uint32_t> ids = RowIds();
        const auto has = [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        EXPECT_EQ(has(once), c.onceShown);
        EXPECT_EQ(has(ZKShopPurchaseLogic::AfterOnceItemUID), c.afterOnceShown);
        for (ZKInAppShopType own : {ZKInAppShopType::StarTicket, ZKInAppShopType::PiggyBank, ZKInAppShopType::PremiumTicket})
            EXPECT_FALSE(has(Of(own))) << "sold by its own popup";
        for (ZKInAppShopType sold : {ZKInAppShopType::Simple, ZKInAppShopType::Bundle, ZKInAppShopType::ChocoBundle,
                                     ZKInAppShopType::Sale, ZKInAppShopType::SummerEvent, ZKInAppShopType::HalloweenEvent})
            EXPECT_TRUE(has(Of(sold)));
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), gold) << "in the store's order";
    }
    account.UserData.OnlyonePurchase01 = 0;
    // An unusable row is not sold, though the store knows it.
    shop->GetShopItemDataByID(gold)->IsUseable = false;
    const std::vector<uint32_t> ids = RowIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), gold), ids.end());

    ZKShopPurchaseLogic::GetGoldShopItems(
        [&](bool, const std::vector<ZKGoldShopItemInfo>* rows)
        {
            ASSERT_NE(rows, nullptr);
            // The gold row is switched off by now, so the first row is a different product. Its
            // price text comes from the store, while the reward, the recommendation and the type
            // come from the shop table.
            const ZKGoldShopItemInfo& first = rows->front();
            const ZKIAPProduct* product = manager->GetByItemUID(first.shopItemId);
            ASSERT_NE(product, nullptr);
            EXPECT_EQ(first.priceText, product->product.priceText);
            EXPECT_EQ(first.priceText.front(), '$');
            const ZKShopItemData* row = shop->GetShopItemDataByID(first.shopItemId);
            EXPECT_EQ(first.rewardDropId, row->RewardID);
            EXPECT_EQ(first.recommended, row->IsRecommand);
            EXPECT_EQ(static_cast<int>(first.shopType), static_cast<int>(row->InAppShopType));
            EXPECT_EQ(first.shopId, shop->UID);
        });
}

TEST_F(PlatformGoldShopRows, BeforeTheStoreIsReadyThereAreNoRows)
{
    // Without a manager the answer is "not ready" with a null list, not an empty one, so a caller
    // has to look at ready before it touches the rows. The second reset in TearDown does nothing
    // on an empty pointer.
    manager.reset();
    bool answered = false;
    ZKShopPurchaseLogic::GetGoldShopItems(
        [&](bool ready, const std::vector<ZKGoldShopItemInfo>* rows)
        {
            answered = true;
            EXPECT_FALSE(ready);
            EXPECT_EQ(rows, nullptr);
        });
    EXPECT_TRUE(answered) << "at once";
}

// The result popup first, the bought message and the shop's new layout when
// it closes; the one-time offer and the products with popups of their own
// skip the result popup.
TEST_F(PlatformGoldShopRows, AGrantedPurchaseShowsItsResultThenTellsTheShops)
{
    bool shopShown = true;
    std::vector<uint32_t> results;
    std::function<void()> closeResult;
    std::vector<bool> refreshes;
    int opened = 0;
    // The functions are matched to the screen's fields by position alone: shown, open, refresh,
    // result, own popup. They hold references to this test's locals, and TearDown replaces them.
    ZKShopPurchaseLogic::SetScreens(
        {[&] { return shopShown; }, [&] { ++opened; },
         [&](bool reposition)
         {
             // A message sent before the refresh is heard before it.
             bus.Flush();
             refreshes.push_back(reposition);
             steps.push_back("refresh");
         },
         [&](uint32_t, uint32_t shopItemId, std::function<void()> onClosed)
         {
             results.push_back(shopItemId);
             steps.push_back("result");
             // The popup stays open until the test calls this, which makes it possible to check
             // that nothing goes out in between.
             closeResult = std::move(onClosed);
         },
         // Told last, it shows the result only where the popup is gone.
         [&](ZKInAppShopType, const ZKCashItemResult&) { steps.push_back("own"); }});
    const uint32_t sale = ZKGameConstants::Table.SaleShopItemUID;
    ASSERT_NE(sale, 0u);
    struct Case
    {
        const char* what;
        uint32_t item;
        bool firstOnce;
        bool result;
        bool reposition;
        std::vector<std::string> order;
    };
    // Each row gives the item, the first-purchase flag, whether the result popup is expected,
    // whether the shop is laid out anew, and the order of the steps. For the sale, for example,
    // the popup comes first, and closing it sends the message and then a refresh with true.
    const Case cases[] = {
        {"a gold pack", Of(ZKInAppShopType::Simple), false, true, false, {"result", "message", "refresh"}},
        {"the first one-time purchase", Of(ZKInAppShopType::Bundle, ZKItemBuyType::Once), true, true, true,
         {"result", "message", "refresh"}},
        {"the sale", sale, false, true, true, {"result", "message", "refresh"}},
        {"the one-time offer", ZKShopPurchaseLogic::OnceOfferItemUID, false, false, true, {"message", "refresh"}},
        {"the star ticket", Of(ZKInAppShopType::StarTicket), false, false, false, {"message", "refresh", "own"}},
        {"the piggy bank", Of(ZKInAppShopType::PiggyBank), false, false, false, {"message", "refresh", "own"}},
        // Its message is heard on the next flush, after the screens were told.
        {"the premium ticket", Of(ZKInAppShopType::PremiumTicket), false, false, false,
         {"refresh", "own", "message"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        results.clear();
        refreshes.clear();
        steps.clear();
        messages.clear();
        closeResult = nullptr;
        ZKShopPurchaseLogic::OnBuyCashItemSuccess(Granted(c.item, c.firstOnce));
        if (c.result)
        {
            EXPECT_EQ(results, std::vector<uint32_t>{c.item});
            EXPECT_TRUE(refreshes.empty()) << "nothing before the result closes";
            ASSERT_TRUE(closeResult);
            closeResult();
        }
        else
            EXPECT_TRUE(results.empty());
        // Delivers what is still queued. For the premium ticket the message is heard only now,
        // after "refresh" and "own"; in the other cases the refresh has already flushed it and
        // this call adds nothing.
        bus.Flush();
        EXPECT_EQ(steps, c.order);
        // The message's flag is the purchase's firstOnceBuy passed on, so only the one-time
        // purchase sends true. Comparing whole lists also rules out a second message or a second
        // refresh.
        EXPECT_EQ(messages, std::vector<bool>{c.firstOnce});
        EXPECT_EQ(refreshes, std::vector<bool>{c.reposition});
    }
    // Asked for while it shows, the shop is laid out anew; else it opens.
    refreshes.clear();
    ZKShopPurchaseLogic::OpenGoldShop();
    EXPECT_EQ(refreshes, std::vector<bool>{true});
    EXPECT_EQ(opened, 0);
    shopShown = false;
    ZKShopPurchaseLogic::OpenGoldShop();
    // With the shop hidden this call must do nothing: the list keeps the single entry from the
    // OpenGoldShop made while the shop was showing, and the open count stays at 1.
    ZKShopPurchaseLogic::RefreshGoldShop(true);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(refreshes.size(), 1u) << "a shop not shown is not refreshed";
}
} // namespace
