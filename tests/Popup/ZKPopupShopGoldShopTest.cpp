// The gold shop over the sample shop table and the local test store: which
// offers each view shows, the purchase through the store's sheet, its result
// popup, and a purchase granted once however it is tapped or closed.
#include "ZKContentsRules.h"
#include "ZKDispatchQueue.h"
#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKInputLocker.h"
#include "ZKLocalData_Account.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupServices.h"
#include "ZKItemData.h"
#include "ZKPopup_AdsBuyInduce.h"
#include "ZKPopup_BuyStarTicket.h"
#include "ZKPopup_BuyStarTicketResult.h"
#include "ZKPopup_ItemChestReward.h"
#include "ZKUISound.h"
#include "ZKPopup_CashShopResult.h"
#include "ZKPopup_GoldShop.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_PiggyBank.h"
#include "ZKPopup_PremiumTicket.h"
#include "ZKPopup_SaleShop.h"
#include "ZKUIUtilText.h"
#include "engine/ui/Slider.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKUIMessages.h"
#include "ZKRequestShared.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKContentsCommonData.h"
#include "ZKUIGlobalError.h"
#include "ZKTagCategoryInstance.h"
#include "ZKSampleTablesLoad.h"
#include "ZKTagDataManager.h"
#include "ZKTestStore.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs the gold shop and the popups around it against a test store whose buy sheet the test
// answers itself. SetUp loads the sample tables, adds shop rows and starts the store in a folder
// of its own. A purchase opens a sheet, which is only counted and its answer kept; AnswerSheet
// then decides it, the manager calls the grant, and the grant's result comes back through the
// dispatch queue. Step moves all of this on, so a test must run enough steps between an answer and
// its checks. The lists sheets and granted feed show whether anything happened twice.
class ZKPopupShopGoldShopTest : public ZKPopupPictureTest
{
protected:
    void SetUp() override
    {
        // The constants are global; this copy, made before the sample tables load, is what
        // TearDown restores.
        savedConstants = ZKGameConstants::Table;
        tables = ZKLoadSampleTables();
        ASSERT_NE(tables, nullptr);
        shop = ZKTagCategoryInstance<ZKShopCategory>::Get()->GetByShopType(ZKShopType::InApp);
        ASSERT_NE(shop, nullptr);
        // Offers the sample table lacks: the sale's regular offer, the
        // full-view-only one, the one for one-time buyers, a fourth bundle,
        // an unusable pack and two more packs.
        const uint32_t goldDrop = shop->ShopItemDatas.front()->RewardID;
        // The added rows borrow the rewards of the first two sample rows, a gold pack and a
        // bundle, so that each has a reward that exists in the drop table.
        const uint32_t bundleDrop = shop->ShopItemDatas[1]->RewardID;
        Add(ZKUIGoldShopItemList::SaleRegularItemUID, ZKInAppShopType::Simple, goldDrop, false, true);
        Add(ZKUIGoldShopItemList::AllViewOnlyItemUID, ZKInAppShopType::Simple, goldDrop, false, true);
        Add(ZKShopPurchaseLogic::AfterOnceItemUID, ZKInAppShopType::Bundle, bundleDrop, true, true);
        Add(40091, ZKInAppShopType::Bundle, bundleDrop, true, true);
        // The one row added as not usable. StartStore leaves it out of the catalogue, and the shop
        // list makes no view for it.
        Add(40092, ZKInAppShopType::Simple, goldDrop, false, false);
        Add(40093, ZKInAppShopType::Simple, goldDrop, false, true);
        Add(40094, ZKInAppShopType::Simple, goldDrop, false, true);

        // The folder carries the test's name, so tests do not share store files. It is also
        // emptied before use, because a run that was cut short never reached TearDown.
        data = std::filesystem::temp_directory_path() /
               ("zk-goldshop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        world.GetDataFolder().SetOverride(data);
        world.GetPreferences().UseMemoryOnly();
        ZKInputLocker::Create();
        // The rules keep only a pointer to the fixture's account, so TearDown sets it back to null
        // before the account is destroyed. Tests change account directly to steer the rules.
        ZKContentsRules::Context().Account = &account;
        ZKDispatchQueue::Clear();
        bus.Initialize();
        ZKPopup_GoldShop::ConnectShopLogic();
        StartStore();
    }
    void TearDown() override
    {
        ZKShopPurchaseLogic::SetScreens({});
        ZKContentsRules::Context().Account = nullptr;
        // The manager was built on a reference to the store, so it has to go first. The queue is
        // cleared after both, which drops any grant result still waiting to be delivered.
        manager.reset();
        store.reset();
        ZKDispatchQueue::Clear();
        tables->Clear();
        ZKGameConstants::Table = savedConstants;
        std::filesystem::remove_all(data);
    }
    // Appends a row to the sample shop. It must run after shop is found and before StartStore,
    // which builds the catalogue from the rows present at that moment.
    void Add(uint32_t uid, ZKInAppShopType type, uint32_t drop, bool recommended, bool usable)
    {
        // The reference is to the row itself, not to the pointer in the list, so it stays good
        // even if the list moves its pointers as it grows.
        ZKShopItemData& e = *shop->ShopItemDatas.emplace_back(std::make_unique<ZKShopItemData>());
        e.UID = uid;
        e.InAppShopType = type;
        e.RewardID = drop;
        e.IsRecommand = recommended;
        e.IsUseable = usable;
        e.BuyPriceValueList = {"1.99"};
    }
    // A start of the game's store: the catalogue of every usable in-app row
    // but those left out.
    void StartStore(std::vector<uint32_t> leftOut = {})
    {
        // The old manager refers to the old store and must be gone before that store is replaced.
        // The new store gets the same folder, so whatever the last one kept there is found again,
        // as after a restart of the game.
        manager.reset();
        store = std::make_unique<ZKTestStore>(data);
        // No purchase is decided here: the sheet's answer function is kept until the test calls
        // AnswerSheet. There is room for one only, so a second sheet would replace the first
        // answer, and sheets would show 2.
        store->SetConfirmSheet(
            [this](const ZKStoreProduct&, std::function<void(bool)> answer)
            {
                ++sheets;
                sheetAnswer = std::move(answer);
                return true;
            });
        manager = std::make_unique<ZKIAPManager>(*store);
        // Grants every product with the same single item, whatever the row's own reward is. Each
        // call is noted in granted first, so a purchase handed over twice leaves two entries.
        manager->SetGrant(
            [this](const ZKCashItemGrant& grant, std::function<void(const ZKCashItemResult&)> done)
            {
                granted.push_back(grant.shopItemId);
                ZKCashItemResult r;
                r.ok = true;
                r.shopId = grant.shopId;
                r.shopItemId = grant.shopItemId;
                r.reward = std::make_shared<ZKRewardResult>();
                r.reward->ItemList = std::vector<ZKItemGrant>{{ZKGameConstants::Table.ContinueTicketItemUID, 1}};
                // The result is posted, not handed back inside the call, so it arrives with a
                // later Drain. By then the popup that started the purchase may already be closed,
                // which several tests rely on.
                ZKDispatchQueue::Post([done, r] { done(r); });
            });
        std::vector<uint32_t> ids;
        // Takes the usable rows that are not in leftOut; an empty leftOut takes all usable rows. A
        // row left out here stays in the shop table and is missing only from the store's
        // catalogue.
        for (const auto& item : shop->ShopItemDatas)
            if (item->IsUseable && std::find(leftOut.begin(), leftOut.end(), item->UID) == leftOut.end())
                ids.push_back(item->UID);
        ZKShopPurchaseLogic::BuildStoreProducts(ids);
        // The store needs some steps before it reports itself ready. A failure of the check below
        // ends this helper only, not the test that called it.
        Step(3);
        ASSERT_TRUE(ZKShopPurchaseLogic::IsStoreReady());
    }
    // One step runs a frame, then the posted work, then the manager, then the messages. A message
    // sent by the posted work or the manager is therefore flushed in the same step, while a grant
    // result posted during the manager's update waits for the next step. That is why a purchase
    // needs at least two steps from its answer to its result.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
        {
            Frames(1);
            ZKDispatchQueue::Drain();
            // One test drops the manager to play a store that is not there; steps must go on
            // without it.
            if (manager)
                manager->Update();
            bus.Flush();
        }
    }
    // Returns null when the shop is not showing after forty steps, so callers check it before use.
    // The pointer is of no use once the shop closes.
    ZKPopup_GoldShop* OpenShop()
    {
        ZKPopupOpener::OpenGoldShop();
        Step(40);
        return Shown<ZKPopup_GoldShop>(ZKPopupType::GoldShop);
    }
    // Goes through the gold shop's own button, so the gold shop stays open behind the ticket. The
    // parameter hides the fixture's shop, which is the table and not the popup.
    ZKPopup_PremiumTicket* OpenPremium(ZKPopup_GoldShop* shop)
    {
        shop->OnClickPremiumTicket();
        Step(40);
        return Shown<ZKPopup_PremiumTicket>(ZKPopupType::PremiumTicket);
    }
    static ZKUIGoldShopItemList* List(ZKPopup_GoldShop* popup) { return popup->m_ShopItemList.Get(); }
    // The shown offers by name, top to bottom.
    static std::vector<std::string> Visible(ZKUIGoldShopItemList* list)
    {
        std::vector<std::string> names;
        // Starts above any real position, so the first view passes. After that each must sit
        // strictly lower: heights of 0, -120, -240 pass, while two views at -120 fail, which
        // catches offers laid over each other.
        float lastY = 1e9f;
        for (const auto& handle : list->GetItemViews())
            if (const ZKUIGoldShopItemObject* view = handle.Get(); view && view->GetObject().IsActiveSelf())
            {
                const float y = view->GetObject().GetTransform().GetLocalPosition().y;
                EXPECT_LT(y, lastY) << view->GetObject().GetName() << " sits below the one before";
                lastY = y;
                names.push_back(view->GetObject().GetName());
            }
        return names;
    }
    // Searches the hidden views too, so a hit does not mean the offer is on screen. Returns null
    // when no view has that row.
    static ZKUIGoldShopItemObject* View(ZKUIGoldShopItemList* list, uint32_t shopItemId)
    {
        for (const auto& handle : list->GetItemViews())
            if (ZKUIGoldShopItemObject* v = handle.Get(); v && v->ShopItemUID() == shopItemId)
                return v;
        return nullptr;
    }
    void AnswerSheet(bool buy)
    {
        // Fails when no sheet is waiting, which also catches a tap that was expected to open one
        // and did not.
        ASSERT_TRUE(sheetAnswer);
        auto answer = std::move(sheetAnswer);
        // A moved-from function may hold anything, so it is emptied by hand. This is done before
        // the answer runs, so that a sheet opened from within the answer is not wiped afterwards.
        sheetAnswer = nullptr;
        answer(buy);
    }

    ZKGameConstantsTable savedConstants;
    std::unique_ptr<ZKTagDataManager> tables;
    // Owned by tables, so it must not be used once the tables are cleared.
    ZKShopData* shop = nullptr;
    std::filesystem::path data;
    ZKLocalData_Account account;
    ZKMessageBus bus;
    // Declared before manager, so that even without TearDown's resets the manager is destroyed
    // first.
    std::unique_ptr<ZKTestStore> store;
    std::unique_ptr<ZKIAPManager> manager;
    int sheets = 0;
    std::function<void(bool)> sheetAnswer;
    // Row UIDs in the order they were granted. StartStore does not clear it, so a purchase granted
    // again after a restart shows up as a further entry.
    std::vector<uint32_t> granted;
};

using Names = std::vector<std::string>;
namespace PB = ZKPopupBuild;

TEST_F(ZKPopupShopGoldShopTest, EachViewShowsTheOffersItsRulesAllow)
{
    ZKPopup_GoldShop* popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    ZKUIGoldShopItemList* list = List(popup);
    ASSERT_NE(list, nullptr);
    // 002 gold, 003 bundle, 004 chocolate bundle, 005 sale, 006 summer,
    // 007 Halloween, 008 one-time, 009 the sale's regular pack, 010 full view
    // only, 011 for one-time buyers, 012 a fourth bundle, (013 unusable),
    // 014 and 015 two more packs.
    ASSERT_EQ(list->GetItemViews().size(), 13u) << "the star ticket, piggy bank and premium ticket are not here";
    // The list reads these two through the functions below, by reference, so a case only has to
    // set them and lay the list out again. They replace the list's own answers, so the outcome
    // does not hang on what those would say.
    bool sale = false;
    int32_t event = 0;
    list->m_IsSaleOpen = [&] { return sale; };
    list->m_RunningEventType = [&] { return event; };
    // event is 0 for none, 1 for summer and 2 for Halloween, as the cases use it. onceBought
    // stands for the account's mark of the one-time purchase.
    struct Case
    {
        const char* what;
        ZKGoldShopShowType view;
        bool sale;
        int32_t event;
        bool onceBought;
        Names shown;
    };
    // The short view stops at two bundles and three packs, so bundle 012 and pack 015 fall out
    // although they are allowed, and 010 waits for the full view. With the sale running, 005 comes
    // in and 009 goes out, so the full view still has nine offers; an event adds one and makes
    // ten. Once the one-time offer is bought, 008 leaves and 011 takes the free bundle place.
    const Case cases[] = {
        {"short: two bundles, the one-time one among them, and three packs", ZKGoldShopShowType::Simple, false, 0,
         false, {"002", "003", "008", "009", "014"}},
        {"full: every offer out of a period", ZKGoldShopShowType::All, false, 0, false,
         {"002", "003", "004", "008", "009", "010", "012", "014", "015"}},
        {"full, the sale running: the sale in place of its regular pack", ZKGoldShopShowType::All, true, 0, false,
         {"002", "003", "004", "005", "008", "010", "012", "014", "015"}},
        {"full, summer", ZKGoldShopShowType::All, false, 1, false,
         {"002", "003", "004", "006", "008", "009", "010", "012", "014", "015"}},
        {"full, Halloween", ZKGoldShopShowType::All, false, 2, false,
         {"002", "003", "004", "007", "008", "009", "010", "012", "014", "015"}},
        {"short after the one-time purchase: its place goes to the buyers' bundle", ZKGoldShopShowType::Simple, false,
         0, true, {"002", "003", "009", "011", "014"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sale = c.sale;
        event = c.event;
        // Written to the account itself, which the rules read when the list is laid out below. It
        // must go back to 0 after the loop, since the last case leaves it at 1.
        account.UserData.OnlyonePurchase01 = c.onceBought ? 1 : 0;
        // The view is chosen first and the layout follows; the names read afterwards are those of
        // the new view.
        list->InitShowType(c.view);
        popup->UpdateUIState(true);
        EXPECT_EQ(Visible(list), c.shown);
        EXPECT_EQ(PB::IsShown(list->m_MoreOffsetGroup), c.view == ZKGoldShopShowType::Simple);
        EXPECT_EQ(PB::IsShown(list->m_BgAllGroup), c.view == ZKGoldShopShowType::All);
    }
    account.UserData.OnlyonePurchase01 = 0;
    // The store's price is on a shown offer.
    const ZKUIGoldShopItemObject* gold = View(list, shop->ShopItemDatas.front()->UID);
    ASSERT_NE(gold, nullptr);
    // Compared with the store's product and not with the price in the row, so a label filled from
    // the table would fail wherever the two differ.
    EXPECT_EQ(PB::LabelText(gold->m_PriceLabel), manager->GetByItemUID(gold->ShopItemUID())->product.priceText);

    // More offers opens the full view; the next show starts short again.
    list->InitShowType(ZKGoldShopShowType::Simple);
    popup->UpdateUIState(true);
    Draw("shop-gold-short.png");
    popup->OnClickMoreOffers();
    EXPECT_EQ(list->GetShowType(), ZKGoldShopShowType::All);
    // The last case left the sale off and no event running, and the one-time mark is back at 0, so
    // the nine offers of the second case are due here.
    EXPECT_EQ(Visible(list).size(), 9u);
    Draw("shop-gold-full.png");
    popup->OnClick_Close();
    Step(40);
    popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    // Looks through the newly opened popup, because list still points into the one that was
    // closed.
    EXPECT_EQ(List(popup)->GetShowType(), ZKGoldShopShowType::Simple);
    // Asked for again while it shows, it is only laid out anew.
    ZKShopPurchaseLogic::OpenGoldShop();
    EXPECT_EQ(popups.GetOpenPopupCount(), 1);
}

TEST_F(ZKPopupShopGoldShopTest, BeforeTheStoreIsReadyTheOffersSayBuyAndKeepTheirRules)
{
    // SetUp has already brought the store to ready, so the manager is taken away before the shop
    // opens.
    manager.reset();
    ZKPopup_GoldShop* popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    ZKUIGoldShopItemList* list = List(popup);
    // Pinned to no sale and no event, so the names expected below are the same as in the first
    // case of the test before.
    list->m_IsSaleOpen = [] { return false; };
    list->m_RunningEventType = [] { return 0; };
    popup->UpdateUIState(true);
    EXPECT_EQ(Visible(list), (Names{"002", "003", "008", "009", "014"}));
    // Goes over all views, hidden ones included, so an offer that is shown later cannot carry an
    // old price.
    for (const auto& handle : list->GetItemViews())
        EXPECT_EQ(PB::LabelText(handle.Get()->m_PriceLabel), "Buy");
}

TEST_F(ZKPopupShopGoldShopTest, APurchaseTappedTwiceInAFrameAsksOnceGrantsOnceAndShowsItsResult)
{
    ZKPopup_GoldShop* popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    const uint32_t gold = shop->ShopItemDatas.front()->UID;
    ZKUIGoldShopItemObject* view = View(List(popup), gold);
    ASSERT_NE(view, nullptr);
    view->OnClickEnter();
    view->OnClickEnter();
    EXPECT_EQ(sheets, 1) << "the second tap waits for the first";
    // Only now is the purchase decided. The five steps after it leave room for the grant, its
    // posted result and the popup that follows.
    AnswerSheet(true);
    Step(5);
    EXPECT_EQ(granted, std::vector<uint32_t>{gold});
    auto* result = Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult);
    ASSERT_NE(result, nullptr) << "the result of the purchase";
    EXPECT_EQ(result->GetRewardItems().size(), 1u);
    Step(40);
    Draw("shop-cash-result.png");
    result->OnClick_Close();
    Step(40);
    EXPECT_EQ(Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult), nullptr);
    EXPECT_NE(Shown<ZKPopup_GoldShop>(ZKPopupType::GoldShop), nullptr) << "the shop stays for the next offer";
    // The store handed the purchase over once; a new start finds nothing open.
    StartStore();
    // Steps the new manager over the same folder. granted still holds the first entry, so a
    // purchase handed over again would make it two.
    Step(5);
    EXPECT_EQ(granted, std::vector<uint32_t>{gold});
}

TEST_F(ZKPopupShopGoldShopTest, APurchaseAnsweredAfterTheShopClosedIsGrantedOnceAndShowsItsResult)
{
    ZKPopup_GoldShop* popup = OpenShop();
    ASSERT_NE(popup, nullptr);
    const uint32_t bundle = shop->ShopItemDatas[1]->UID;
    // The view must exist, as it is used without a check. The sheet is now open and its answer
    // kept, and it stays answerable when the shop closes in the next line.
    View(List(popup), bundle)->OnClickEnter();
    ZKPopupOpener::ClosePopup(ZKPopupType::GoldShop);
    Step(40);
    ASSERT_EQ(Shown<ZKPopup_GoldShop>(ZKPopupType::GoldShop), nullptr);
    AnswerSheet(true);
    // The least number of steps that can bring a result: one for the manager to grant, one for the
    // queue to deliver what was posted.
    Step(1);
    Step(1);
    EXPECT_EQ(granted, std::vector<uint32_t>{bundle});
    EXPECT_NE(Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult), nullptr);
    // More steps after the result, to catch a second grant that would come late.
    Step(10);
    EXPECT_EQ(granted.size(), 1u);
}

// What the result popup shows of a product: the amount of a simple pack,
// the bundle's name as it is, the picture's scale.
TEST_F(ZKPopupShopGoldShopTest, TheResultShowsTheProductsPictureNameAndAmount)
{
    // row is the place in the shop table: 0 is a gold pack, 1 a bundle. amount tells whether the
    // count label is switched on.
    struct Case
    {
        const char* what;
        size_t row;
        float scale;
        bool amount;
    };
    for (const Case& c : {Case{"a gold pack", 0, 1.6f, true}, Case{"a bundle", 1, 1.0f, false}})
    {
        SCOPED_TRACE(c.what);
        const ZKShopItemData& item = *shop->ShopItemDatas[c.row];
        // A name that takes the amount, as a pack's name does.
        ZKRewardDropBase* drop = ZKTagCategoryInstance<ZKRewardDropCategory>::Get()->GetByID(item.RewardID);
        ASSERT_NE(drop, nullptr);
        // Changes the loaded reward itself, so every later reader in this test sees the new name.
        // The tables are cleared in TearDown, and the next test loads its own.
        drop->DisplayName = "{0} goods";
        bool closed = false;
        // Opened directly, without a purchase, so neither the sheet nor the grant takes part.
        ZKPopup_CashShopGetResult::Open(shop->UID, item.UID, [&] { closed = true; });
        Step(40);
        auto* result = Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult);
        ASSERT_NE(result, nullptr);
        EXPECT_FLOAT_EQ(result->m_ScaleTransform.Get()->GetTransform().GetLocalScale().x, c.scale);
        EXPECT_EQ(result->m_ItemCountLabel.Get()->GetObject().IsActiveSelf(), c.amount);
        const std::string name = PB::LabelText(result->m_ItemNameLabel);
        const std::string amount = PB::LabelText(result->m_ItemCountLabel);
        // With an amount label of "100" the pack must read "100 goods bought!". The bundle keeps
        // its mark unfilled and reads "{0} goods bought!", which shows that its name is not run
        // through the formatting.
        EXPECT_EQ(name, c.amount ? amount + " goods bought!" : "{0} goods bought!")
            << "a pack's name takes its amount, a bundle's is as it is";
        result->OnClick_Close();
        Step(40);
        EXPECT_TRUE(closed);
    }
}
// As the result hides, each item the product gave flies in its own picture
// from the product's picture into its counter.
TEST_F(ZKPopupShopGoldShopTest, TheResultFliesWhatTheProductGaveAsItHides)
{
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_NE(items, nullptr);
    // The flights need to find items by UID. Both this and the flight function are global and are
    // emptied at the end of the test, as the flight function writes into a local list.
    ZKPopupServices::Get().FindItem = [items](uint32_t uid) { return items->GetItemByUID(uid); };
    std::vector<ZKRewardFlight> flights;
    // Takes the place of the real flight: it notes the flight and reports the landing at once, so
    // nothing waits for an animation. The landing function can be empty, so it is checked first.
    ZKPopupBuild::RewardFlight = [&](const ZKRewardFlight& flight, std::function<void()> landed)
    {
        flights.push_back(flight);
        if (landed)
            landed();
    };
    for (const size_t row : {size_t{0}, size_t{1}})
    {
        SCOPED_TRACE(row == 0 ? "a gold pack" : "a bundle");
        flights.clear();
        const ZKShopItemData& item = *shop->ShopItemDatas[row];
        ZKPopup_CashShopGetResult::Open(shop->UID, item.UID, nullptr);
        Step(40);
        auto* result = Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult);
        ASSERT_NE(result, nullptr);
        // Copied, together with the picture's position, while the popup is still open; after the
        // close below the popup is no longer there to ask.
        const std::vector<std::pair<uint32_t, int32_t>> gave = result->GetRewardItems();
        const engine::Vector3 from = result->m_ItemSprite.Get()->GetObject().GetTransform().GetPosition();
        // Nothing may fly while the result is still showing, so flights noted later come from the
        // hiding.
        EXPECT_TRUE(flights.empty());
        result->OnClick_Close();
        Step(40);
        // Items without a counter have no target and do not fly. If a product gave three items and
        // one had no counter, two flights would be due, in the order the product lists them.
        std::vector<std::pair<uint32_t, int32_t>> goods;
        for (const auto& [uid, count] : gave)
            if (PB::FlightTargetOf(items->GetItemByUID(uid), false) != ZKRewardFlightTarget::None)
                goods.emplace_back(uid, count);
        ASSERT_FALSE(goods.empty()) << "the product gives goods that a counter shows";
        ASSERT_EQ(flights.size(), goods.size());
        for (size_t i = 0; i < goods.size(); ++i)
        {
            EXPECT_EQ(flights[i].ItemUID, goods[i].first);
            EXPECT_EQ(flights[i].Count, goods[i].second);
            EXPECT_EQ(flights[i].Sprite, items->GetItemByUID(goods[i].first)->IconSprite) << "the item's own picture";
            EXPECT_EQ(flights[i].From.x, from.x);
            EXPECT_EQ(flights[i].From.y, from.y);
        }
    }
    ZKPopupBuild::RewardFlight = nullptr;
    ZKPopupServices::Get().FindItem = nullptr;
}

// A running premium ticket is not sold again: its button is off and shows
// the running day, 1 on the day it was bought; both shops say so.
TEST_F(ZKPopupShopGoldShopTest, ARunningPremiumTicketCannotBeBoughtAndShowsItsDay)
{
    // This shop is the popup and hides the fixture's table of the same name for the rest of the
    // test.
    ZKPopup_GoldShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ZKPopup_PremiumTicket* popup = OpenPremium(shop);
    ASSERT_NE(popup, nullptr);
    const int32_t days = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get()->PremiumTicketDurationDay;
    // The case of two days ago takes three days off the duration, and a shorter ticket would put
    // its end before the next reward.
    ASSERT_GE(days, 3);
    ZKLocalUserData& u = account.UserData;
    // Ticket days turn at nine in the morning, not at midnight, so the times below are counted in
    // whole days from the next 09:00.
    const int64_t next0900 = ZKContentsRules::LocalNow() + ZKContentsRules::SecondsUntilNext0900(0);
    struct Case
    {
        const char* what;
        int64_t end; // as the purchase sets it, moved by days gone
        int64_t next;
        bool buyable;
        std::string label;
        std::string shopLabel;
    };
    const std::string price = manager->GetByItemUID(ZKGameConstants::Table.PremiumTicketShopItemUID)->product.priceText;
    // The day shown is the duration less the whole days from the next reward to the end. For a
    // ticket of 10 days bought today the end lies 9 days after the next 09:00, giving 10 - 9 = day
    // 1; two days later 7 remain, giving day 3; on the last day both times are equal, giving day
    // 10.
    const Case cases[] = {
        {"none bought", 0, 0, true, price, "Premium ticket"},
        {"bought today", next0900 + (days - 1) * int64_t{86400}, next0900, false, "Running: day 1",
         "Premium ticket: day 1"},
        {"bought two days ago", next0900 + (days - 3) * int64_t{86400}, next0900, false, "Running: day 3",
         "Premium ticket: day 3"},
        {"its last day", next0900, next0900, false, "Running: day " + std::to_string(days),
         "Premium ticket: day " + std::to_string(days)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        u.PremiumTicketEndTimeSec = c.end;
        u.PremiumTicketNextRewardTimeSec = c.next;
        // The account was changed behind the popups' backs, so both have to be told to read it
        // again.
        popup->RefreshPremiumTicket();
        shop->UpdateUIState(false);
        EXPECT_EQ(popup->IsBuyEnabled(), c.buyable);
        EXPECT_EQ(PB::IsShown(popup->m_BuyBtnDisabled), !c.buyable);
        const auto* button = popup->m_BuyBtn.Get()->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsInteractable(), c.buyable) << "the button itself takes no press while a ticket runs";
        EXPECT_EQ(PB::LabelText(popup->m_BuyPriceLabel), c.label);
        EXPECT_EQ(PB::LabelText(shop->m_PremiumTicketBtnLabel), c.shopLabel);
        // Called directly, past the button that is switched off, so this checks that the purchase
        // itself refuses too and not just the button.
        popup->OnClickBuyShopItem();
        EXPECT_EQ(sheets, c.buyable ? 1 : 0) << "only a ticket not running is sold";
        // The case that can buy leaves a sheet waiting. It is declined so that no ticket is
        // granted and the next case starts without a purchase under way.
        if (sheetAnswer)
            AnswerSheet(false);
        Step(3);
        if (ZKUIGlobalError::IsActive())
            ZKUIGlobalError::Instance()->OnClickClose();
        // Counted per case; without this the buyable first case would be counted in the later
        // ones.
        sheets = 0;
    }
    Draw("shop-premium-running.png");
}

// Bought from the gold shop, the ticket closes both shops and shows its
// first day's reward.
TEST_F(ZKPopupShopGoldShopTest, APremiumTicketBoughtClosesBothShopsAndShowsItsFirstReward)
{
    ZKPopup_GoldShop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ZKPopup_PremiumTicket* popup = OpenPremium(shop);
    ASSERT_NE(popup, nullptr);
    Draw("shop-premium.png");
    popup->OnClickBuyShopItem();
    // The sheet has to be waiting by now, so the tap above must have opened it without a step in
    // between.
    AnswerSheet(true);
    Step(40);
    EXPECT_EQ(granted, std::vector<uint32_t>{ZKGameConstants::Table.PremiumTicketShopItemUID});
    EXPECT_EQ(Shown<ZKPopup_PremiumTicket>(ZKPopupType::PremiumTicket), nullptr);
    EXPECT_EQ(Shown<ZKPopup_GoldShop>(ZKPopupType::GoldShop), nullptr);
    // The general result popup must stay away, as the ticket brings its own; both showing would
    // mean that the purchase was reported twice.
    EXPECT_EQ(Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult), nullptr) << "a popup of its own";
    EXPECT_EQ(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult), nullptr);
    auto* reward = Shown<ZKPopup_ItemChestReward>(ZKPopupType::ItemChestReward);
    ASSERT_NE(reward, nullptr) << "the first day's reward, as a chest";
    Step(40);
    Draw("shop-premium-first-day.png");
}
// The piggy bank's buy group shows from exactly the least saved gold on.
TEST_F(ZKPopupShopGoldShopTest, ThePiggyBankCanBeBrokenFromExactlyItsLeastSavedGold)
{
    const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const int32_t least = common->PiggyBankCanBuyGoldAmount;
    const int32_t most = common->PiggyBankMaxSaveGoldAmount;
    ASSERT_GT(least, 0);
    // Keeps the cases below apart: the bank can be broken before it is full, and the slider's
    // division by most is never by zero.
    ASSERT_GT(most, least);
    account.UserData.PiggyGold = least - 1;
    ZKPopupOpener::OpenPiggyBank(nullptr);
    Step(40);
    auto* popup = Shown<ZKPopup_PiggyBank>(ZKPopupType::PiggyBank);
    ASSERT_NE(popup, nullptr);
    struct Case
    {
        int32_t saved;
        bool buyable;
        std::string text;
    };
    // Both edges are tested from each side: one gold below the least still asks to save, the least
    // itself can be bought; one below the most can still save on, the most itself is full.
    const Case cases[] = {
        {0, false, "Save 3,000 gold to break the bank."},
        {least - 1, false, "Save 3,000 gold to break the bank."},
        {least, true, "Break the bank now, or save on."},
        {most - 1, true, "Break the bank now, or save on."},
        {most, true, "The bank is full!"},
    };
    ASSERT_EQ(least, 3000) << "the cases name the sample table's least";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved);
        // The popup reads the account when it is updated, so the new amount is set first.
        account.UserData.PiggyGold = c.saved;
        popup->UpdateView();
        EXPECT_EQ(PB::IsShown(popup->m_BuyPriceGroup), c.buyable);
        EXPECT_EQ(PB::LabelText(popup->m_ContextLabel), c.text);
        // The bar fills by share of the most, not of the least. With a most of 6000, the 3000
        // needed to break the bank would fill it by half.
        EXPECT_FLOAT_EQ(popup->m_SavePriceSlider.Get()->GetValue(), static_cast<float>(c.saved) / most);
        EXPECT_EQ(PB::LabelText(popup->m_SavePriceLabel), ZKUIUtilText::FormatThousands(c.saved));
    }
    // The marker stands where the bar ends when exactly the least is saved, as both use the same
    // share of the most.
    EXPECT_FLOAT_EQ(popup->m_tfCanBuyGold.Get()->GetTransform().GetLocalPosition().x,
                    static_cast<float>(least) / most * ZKPopup_PiggyBank::BarWidth);
    account.UserData.PiggyGold = least - 1;
    popup->UpdateView();
    // The buy group is hidden at this amount, so the tap is made directly; the purchase must check
    // the amount for itself.
    popup->OnClickBuyShopItem();
    EXPECT_EQ(sheets, 0) << "below the least nothing is sold";
    account.UserData.PiggyGold = least;
    popup->UpdateView();
    Draw("shop-piggy-bank.png");
}

// Broken, the bank shows its gold first and closes when that is closed.
TEST_F(ZKPopupShopGoldShopTest, ABrokenPiggyBankShowsItsGoldThenCloses)
{
    // Above the sample table's least, so the bank can be bought as soon as it opens.
    account.UserData.PiggyGold = 5000;
    bool closed = false;
    ZKPopupOpener::OpenPiggyBank([&] { closed = true; });
    Step(40);
    auto* popup = Shown<ZKPopup_PiggyBank>(ZKPopupType::PiggyBank);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PB::LabelText(popup->m_BuyPriceLabel),
              manager->GetByItemUID(ZKGameConstants::Table.PiggyBankShopItemUID)->product.priceText);
    popup->OnClickBuyShopItem();
    AnswerSheet(true);
    Step(40);
    EXPECT_EQ(granted, std::vector<uint32_t>{ZKGameConstants::Table.PiggyBankShopItemUID});
    EXPECT_EQ(Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult), nullptr) << "a popup of its own";
    auto* reward = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(reward, nullptr);
    // The bank waits behind the reward popup, and its opener is called only after the reward is
    // closed and the bank has closed in turn.
    EXPECT_NE(Shown<ZKPopup_PiggyBank>(ZKPopupType::PiggyBank), nullptr) << "open until the gold is seen";
    reward->Close();
    Step(40);
    EXPECT_EQ(Shown<ZKPopup_PiggyBank>(ZKPopupType::PiggyBank), nullptr);
    EXPECT_TRUE(closed);
}
// The sale shows its price and, when the store sells it, the regular pack's;
// bought, the sale shop closes.
TEST_F(ZKPopupShopGoldShopTest, TheSaleShowsTheRegularPriceBesideItsOwnAndClosesWhenBought)
{
    const uint32_t sale = ZKGameConstants::Table.SaleShopItemUID;
    // The pass that buys comes second, so the first leaves granted empty and the check for exactly
    // one sale holds.
    for (const bool regularSold : {false, true})
    {
        SCOPED_TRACE(regularSold ? "the store sells the regular pack" : "it does not");
        // Leaving the regular pack out of the catalogue, while its row stays in the table, shows
        // that the price beside the sale depends on the store and not on the table.
        StartStore(regularSold ? std::vector<uint32_t>{} : std::vector<uint32_t>{ZKUIGoldShopItemList::SaleRegularItemUID});
        ZKPopupOpener::OpenSaleShop(true, nullptr);
        Step(40);
        auto* popup = Shown<ZKPopup_SaleShop>(ZKPopupType::SaleShop);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(PB::IsShown(popup->m_LockerCloseGroup));
        EXPECT_EQ(PB::IsShown(popup->m_SalePriceGroup), regularSold);
        ZKUIGoldShopItemObject* offer = popup->m_GoldShopObject.Get();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->ShopItemUID(), sale);
        EXPECT_EQ(PB::LabelText(offer->m_PriceLabel), manager->GetByItemUID(sale)->product.priceText);
        // Only this pass goes through with the purchase; the other just puts the popup away, so
        // that the next pass opens a fresh one.
        if (regularSold)
        {
            EXPECT_EQ(PB::LabelText(popup->m_SalePriceLabel),
                      "Usually " + manager->GetByItemUID(ZKUIGoldShopItemList::SaleRegularItemUID)->product.priceText);
            Draw("shop-sale.png");
            offer->OnClickEnter();
            AnswerSheet(true);
            Step(40);
            EXPECT_EQ(granted, std::vector<uint32_t>{sale});
            auto* result = Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult);
            ASSERT_NE(result, nullptr);
            // The sale shop outlives its own purchase until the result is closed, so a check
            // straight after the grant would still find it.
            EXPECT_NE(Shown<ZKPopup_SaleShop>(ZKPopupType::SaleShop), nullptr) << "until the result closes";
            result->OnClick_Close();
            Step(40);
            EXPECT_EQ(Shown<ZKPopup_SaleShop>(ZKPopupType::SaleShop), nullptr);
        }
        else
        {
            popup->OnClick_Close();
            Step(40);
        }
    }
}
// The home's once-only offer: its card at the store's price, one sheet for
// two taps in a frame, one grant, and the prompt closed by the purchase
// (a second purchase message finds it gone and does nothing more).
TEST_F(ZKPopupShopGoldShopTest, TheOnceOnlyPromptBuysItsOfferOnceAndCloses)
{
    const uint32_t once = ZKGameConstants::Table.OnceShopItemUID;
    ASSERT_NE(once, 0u);
    // Counts how often the prompt reports its end. It has to be 1 at last, whether the offer was
    // bought or put away.
    int ends = 0;
    ASSERT_TRUE(ZKPopup_AdsBuyInduce::Open([&ends] { ++ends; }));
    Step(40);
    auto* popup = Shown<ZKPopup_AdsBuyInduce>(ZKPopupType::AdsBuyInduce);
    ASSERT_NE(popup, nullptr);
    ZKUIGoldShopItemObject* offer = popup->m_GoldShopObject.Get();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ShopItemUID(), once);
    EXPECT_EQ(PB::LabelText(offer->m_PriceLabel), manager->GetByItemUID(once)->product.priceText);
    Draw("ads-buy-induce.png");
    offer->OnClickEnter();
    offer->OnClickEnter();
    EXPECT_EQ(sheets, 1) << "the second tap waits for the first";
    AnswerSheet(true);
    Step(5);
    EXPECT_EQ(granted, std::vector<uint32_t>{once});
    auto* result = Shown<ZKPopup_CashShopGetResult>(ZKPopupType::CashShopGetResult);
    ASSERT_NE(result, nullptr);
    // The prompt is expected gone only after the result has been closed and the steps have run.
    result->OnClick_Close();
    Step(40);
    EXPECT_EQ(Shown<ZKPopup_AdsBuyInduce>(ZKPopupType::AdsBuyInduce), nullptr) << "bought: it closed";
    EXPECT_EQ(ends, 1);
    // Sent after the prompt has closed, so a prompt still listening would report its end again and
    // make ends 2.
    ZKMessageSender::Send(std::make_shared<ZKGoldShopBuySuccessMessage>());
    Step(5);
    EXPECT_EQ(ends, 1);
    StartStore();
    Step(5);
    EXPECT_EQ(granted, std::vector<uint32_t>{once}) << "granted once in all";
}

TEST_F(ZKPopupShopGoldShopTest, TheOnceOnlyPromptPutAwayBuysNothing)
{
    int ends = 0;
    ASSERT_TRUE(ZKPopup_AdsBuyInduce::Open([&ends] { ++ends; }));
    Step(40);
    auto* popup = Shown<ZKPopup_AdsBuyInduce>(ZKPopupType::AdsBuyInduce);
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Close();
    Step(40);
    EXPECT_EQ(sheets, 0);
    EXPECT_TRUE(granted.empty());
    // Putting the prompt away ends it for its opener just as a purchase does, but with no sheet
    // and no grant.
    EXPECT_EQ(ends, 1);
}
} // namespace

// The star ticket, the piggy bank and the premium ticket, tapped twice and
// put away before the store answers: granted once, their result shown all
// the same on the next frame, and nothing more after.
TEST_F(ZKPopupShopGoldShopTest, AnOwnPopupsPurchaseAnsweredAfterItClosedIsGrantedOnceAndShowsItsResult)
{
    // Only the piggy bank case needs this; with less than its least amount no sheet would open.
    account.UserData.PiggyGold = 5000;
    struct Case
    {
        const char* name;
        ZKPopupType popup;
        uint32_t shopItem;
        ZKPopupType result;
    };
    // Each popup has its own kind of result, and the loop checks that the general purchase result
    // does not show for any of them.
    const Case cases[] = {
        {"star ticket", ZKPopupType::BuyStarTicket, ZKGameConstants::Table.StarTicketShopItemUID,
         ZKPopupType::BuyStarTicketResult},
        {"piggy bank", ZKPopupType::PiggyBank, ZKGameConstants::Table.PiggyBankShopItemUID, ZKPopupType::ItemGetResult},
        {"premium ticket", ZKPopupType::PremiumTicket, ZKGameConstants::Table.PremiumTicketShopItemUID,
         ZKPopupType::ItemChestReward},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's counters, so they start again from nothing for each popup.
        granted.clear();
        sheets = 0;
        std::vector<bool> answers;
        // Both hold a plain pointer to the popup of this case, so they may be called only while it
        // is open; close is the last use.
        std::function<void()> buy;
        std::function<void()> close;
        if (c.popup == ZKPopupType::BuyStarTicket)
        {
            ZKPopupOpener::OpenBuyStarTicket(false, [&](bool bought) { answers.push_back(bought); });
            Step(40);
            auto* offer = Shown<ZKPopup_BuyStarTicket>(c.popup);
            ASSERT_NE(offer, nullptr);
            buy = [offer] { offer->OnClickBuyShopItem(); };
            close = [offer] { offer->OnClickClose(); };
        }
        else if (c.popup == ZKPopupType::PiggyBank)
        {
            ZKPopupOpener::OpenPiggyBank(nullptr);
            Step(40);
            auto* bank = Shown<ZKPopup_PiggyBank>(c.popup);
            ASSERT_NE(bank, nullptr);
            buy = [bank] { bank->OnClickBuyShopItem(); };
            close = [bank] { bank->OnClick_Close(); };
        }
        else
        {
            // The ticket opens from the gold shop, which stays open when the ticket alone is put
            // away. Closing all popups at the end of the case removes it.
            ZKPopup_PremiumTicket* ticket = OpenPremium(OpenShop());
            ASSERT_NE(ticket, nullptr);
            buy = [ticket] { ticket->OnClickBuyShopItem(); };
            close = [ticket] { ticket->OnClick_Close(); };
        }
        buy();
        buy();
        EXPECT_EQ(sheets, 1) << "the second tap waits for the first";
        close();
        Step(40);
        // Makes sure that the popup is really gone before the sheet is answered; otherwise the
        // case would only repeat a purchase with its popup open.
        ASSERT_FALSE(ZKPopupOpener::IsPopupShown(c.popup));
        AnswerSheet(true);
        Step(1);
        Step(1);
        EXPECT_EQ(granted, std::vector<uint32_t>{c.shopItem});
        EXPECT_TRUE(ZKPopupOpener::IsPopupShown(c.result)) << "the result shows though its popup is gone";
        EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::CashShopGetResult));
        if (c.popup == ZKPopupType::BuyStarTicket)
        {
            // The answer was given when the popup was put away. The purchase that went through
            // later does not add a second one, so the caller has to learn of the ticket in some
            // other way.
            EXPECT_EQ(answers, std::vector<bool>{false}) << "put away, it told its caller so once";
        }
        Step(40);
        EXPECT_EQ(granted.size(), 1u);
        // Removes the result, and the gold shop in the last case, so that no popup is left to
        // disturb the next one.
        ZKPopupOpener::CloseAllPopups();
        Step(40);
    }
}

// Bought while its offer shows: the offer confirms, the bought word shows
// with its fanfare, and the caller hears "bought" once.
TEST_F(ZKPopupShopGoldShopTest, ABoughtStarTicketShowsItsResultWithItsFanfare)
{
    std::vector<bool> answers;
    ZKPopupOpener::OpenBuyStarTicket(false, [&](bool bought) { answers.push_back(bought); });
    Step(40);
    auto* offer = Shown<ZKPopup_BuyStarTicket>(ZKPopupType::BuyStarTicket);
    ASSERT_NE(offer, nullptr);
    offer->OnClickBuyShopItem();
    AnswerSheet(true);
    Step(40);
    EXPECT_EQ(granted, std::vector<uint32_t>{ZKGameConstants::Table.StarTicketShopItemUID});
    // Exactly one answer: the offer closes itself after the purchase, and that closing must not
    // add a false after the true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::BuyStarTicket));
    auto* result = Shown<ZKPopup_BuyStarTicketResult>(ZKPopupType::BuyStarTicketResult);
    ASSERT_NE(result, nullptr) << "one result, not two";
    ASSERT_NE(result->m_Sound.Get(), nullptr);
    // Compares the sound set on the popup with the one its class names; whether it is heard is not
    // tested.
    EXPECT_EQ(result->m_Sound.Get()->GetSoundID(), ZKPopup_BuyStarTicketResult::SoundID);
    Draw("shop-star-ticket-result.png");
    result->OnClickOk();
    Step(40);
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::BuyStarTicketResult));
    // Closing the result must not set off another grant.
    EXPECT_EQ(granted.size(), 1u);
}
