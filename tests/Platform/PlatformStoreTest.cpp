// The test store and the purchase manager: the sheet, the open purchases kept
// across a restart, the receipt check, one grant at a time and the failure count.
#include "ZKPlatformTestSupport.h"

#include "ZKAnalyticsCatalogue.h"
#include "ZKGamePlatform.h"
#include "ZKInAppPurchase.h"
#include "ZKLocalData_Account.h"
#include "ZKSaveJson.h"
#include "ZKTestStore.h"

#include "engine/World.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace
{
using Fault = ZKPlatformSwitches::StoreFault;
// The shop item that Start ties to dummyProduct_01, the "Gold" product at $0.99. As event text it
// reads "40011".
constexpr uint32_t GoldPack = 40011;

// Runs a real ZKTestStore and ZKIAPManager on a folder of its own, while the fixture plays the
// player at the sheet and the game that pays the goods. Buy drives one purchase through both.
// Calling Start again is a restart: the objects are rebuilt, but the folder and the world's
// preferences stay, so open purchases and the failure count carry over. The vectors record what
// was asked for, paid and refused. They also survive a restart, so a test that wants fresh counts
// has to clear them itself.
class PlatformStore : public ZKPlatformTest
{
protected:
    // The folder is named after the running test so that two tests do not share open purchases,
    // and it is wiped first in case an earlier run ended before its destructor. The world, its
    // data folder and the in-memory preferences have to be in place before Start builds the store
    // and manager. A fatal failure inside Start keeps the test body from running.
    PlatformStore()
    {
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_data);
        world.MakeCurrent();
        world.GetDataFolder().SetOverride(m_data);
        world.GetPreferences().UseMemoryOnly();
        Start();
    }
    // The manager was built on a reference to the store, so it goes first. The folder is removed
    // once neither object is left to use it.
    ~PlatformStore() override
    {
        manager.reset();
        store.reset();
        std::filesystem::remove_all(m_data);
    }
    // A start of the game: a store and a manager on the data folder, the
    // catalogue built, the store ready.
    void Start()
    {
        // The old manager has to go before the next line destroys the store it refers to.
        manager.reset();
        store = std::make_unique<ZKTestStore>(m_data);
        // Stands in for the player's sheet: it notes the title and keeps the answer without giving
        // one, so the purchase waits until Buy replies.
        store->SetConfirmSheet(
            [this](const ZKStoreProduct& product, std::function<void(bool)> answer)
            {
                sheetTitle = product.title;
                sheetAnswer = std::move(answer);
                return true;
            });
        manager = std::make_unique<ZKIAPManager>(*store);
        // Stands in for the game's side of a grant. The answer is posted to the dispatch queue, so
        // the manager hears it at a later Drain and not from inside its own request. With
        // holdGrants set it goes into held instead, and the grant stays out until the test calls
        // it.
        manager->SetGrant(
            [this](const ZKCashItemGrant& grant, std::function<void(const ZKCashItemResult&)> done)
            {
                grants.push_back(grant);
                ZKCashItemResult r;
                r.ok = !refuseGrants;
                r.reason = refuseWith;
                r.shopItemId = grant.shopItemId;
                r.goldAdded = r.ok ? 100 : 0;
                if (holdGrants)
                    held = [done, r] { done(r); };
                else
                    ZKDispatchQueue::Post([done, r] { done(r); });
            });
        // Runs after the default grant is set, so a test can replace it here, and before
        // BuildProduct, after which the store may hand over open purchases.
        if (beforeStoreStarts)
            beforeStoreStarts();
        // The two lists meet by product id: 40011 becomes "Gold" and 40012 "Bundle", both in shop
        // 4001. The callbacks given here report purchases found open at a start, where no Buy has
        // supplied its own. Both sets write to the same granted and failures vectors.
        manager->BuildProduct({{4001, GoldPack, "dummyProduct_01"}, {4001, 40012, "dummyProduct_02"}},
                              {{"dummyProduct_01", "Gold", "$0.99", 0.99}, {"dummyProduct_02", "Bundle", "$4.99", 4.99}},
                              [this](const ZKCashItemResult& r) { granted.push_back(r.shopItemId); },
                              [this](const std::string& f) { failures.push_back(f); });
        Frames(2);
        ASSERT_TRUE(manager->IsInitialized());
    }
    // One turn drains the queue before the manager's update, so an answer posted earlier is heard
    // before the manager decides what to do next.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            ZKDispatchQueue::Drain();
            manager->Update();
        }
    }
    // Buys an item and answers the sheet with true for confirm or false for cancel; nullopt leaves
    // it unanswered. The four frames at the end let the store's result, the grant and its posted
    // answer go through before the test looks.
    void Buy(uint32_t item, std::optional<bool> sheet)
    {
        manager->BuyProduct(
            item, [this](const ZKCashItemResult& r) { granted.push_back(r.shopItemId); },
            [this](const std::string& f) { failures.push_back(f); });
        if (sheet && sheetAnswer)
        {
            // The answer is taken out and the member cleared before the call, so the same answer
            // is not given twice and a sheet opened during the call can store its own.
            auto answer = std::move(sheetAnswer);
            sheetAnswer = nullptr;
            answer(*sheet);
        }
        Frames(4);
    }
    // Replaces the store's file with one open purchase, order TS.1 of dummyProduct_01, carrying
    // the given receipt. The stream is a temporary, so the file is written and closed when the
    // statement ends, ready for the next Start to read.
    void WriteOpen(const std::string& receipt)
    {
        std::filesystem::create_directories((m_data / ZKTestStore::FileName).parent_path());
        std::ofstream(m_data / ZKTestStore::FileName)
            << nlohmann::json::array({{{"productId", "dummyProduct_01"}, {"transactionId", "TS.1"}, {"receipt", receipt}}})
                   .dump();
    }
    // Reads the count from the world's preferences, which outlive the manager; a missing key
    // counts as 0.
    int FailCount() { return world.GetPreferences().GetInt(ZKIAPManager::FailCountKey, 0); }

    engine::World world;
    std::unique_ptr<ZKTestStore> store;
    std::unique_ptr<ZKIAPManager> manager;
    std::string sheetTitle;
    std::function<void(bool)> sheetAnswer;
    std::vector<ZKCashItemGrant> grants;
    std::vector<uint32_t> granted;
    std::vector<std::string> failures;
    bool refuseGrants = false;
    ZKPurchaseFailReason refuseWith = ZKPurchaseFailReason::GameServerDataError;
    bool holdGrants = false;
    // The answer of the latest grant that was held back. There is room for one, so a further held
    // grant overwrites it. Calling it does not clear it.
    std::function<void()> held;
    // Run at each start once the manager is there, before the store hands
    // over what it holds open.
    std::function<void()> beforeStoreStarts;

    const std::filesystem::path& DataFolder() const { return m_data; }

private:
    std::filesystem::path m_data;
};

TEST_F(PlatformStore, APurchaseIsGrantedOnlyWhenThePlayerConfirmsAndThePaymentGoesThrough)
{
    // One way a purchase can end: the store's fault and the player's answer go in, the number of
    // grants and the failure text come out. A null failure means that none may be reported.
    struct Case
    {
        const char* what;
        Fault fault;
        bool buy;
        size_t grants;
        const char* failure;
    };
    const Case cases[] = {
        {"bought", Fault::None, true, 1, nullptr},
        {"Cancel in the sheet", Fault::None, false, 0, "UserCancelled"},
        {"the store cancels", Fault::Cancelled, true, 0, "UserCancelled"},
        {"the payment fails", Fault::Failed, true, 0, "PaymentDeclined"},
    };
    // Kept as a copy because grants is cleared for each case and the last three cases add nothing
    // to it.
    std::optional<ZKCashItemGrant> bought;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        grants.clear();
        granted.clear();
        failures.clear();
        ZKPlatformSwitches::Get().Store = c.fault;
        Buy(GoldPack, c.buy);
        EXPECT_EQ(sheetTitle, "Gold") << "the sheet named the product";
        EXPECT_EQ(grants.size(), c.grants);
        EXPECT_EQ(granted.size(), c.grants);
        if (c.failure)
            EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        else
            EXPECT_TRUE(failures.empty());
        EXPECT_TRUE(store->GetOpenPurchases().empty()) << "nothing stays open";
        // Further frames after the result, so that a second grant arriving late would be seen.
        Frames(3);
        EXPECT_EQ(grants.size(), c.grants) << "and never twice";
        if (!grants.empty())
            bought = grants.front();
    }
    ASSERT_TRUE(bought);
    const ZKCashItemGrant& g = *bought;
    EXPECT_EQ(g.shopId, 4001u);
    EXPECT_EQ(g.shopItemId, GoldPack);
    EXPECT_EQ(g.storeType, static_cast<int32_t>(ZKStoreType::Editor));
    EXPECT_EQ(g.signature, "test-store");
    EXPECT_NE(g.purchaseData.find("dummyProduct_01"), std::string::npos);
    // The event count covers all four cases, so 1 also shows that the two cancels and the declined
    // payment logged no purchase.
    EXPECT_EQ(events->Count("usr_BuyPurchase"), 1u);
    EXPECT_EQ(Param(*Last("usr_BuyPurchase"), "ShopItemID"), "40011");
}

TEST_F(PlatformStore, APurchaseLeftOpenIsGrantedOnceAtTheNextStart)
{
    struct Case
    {
        const char* what;
        Fault fault;
        bool refusedGrant; // the grant request fails for a passing reason
        ZKPurchaseFailReason reason = ZKPurchaseFailReason::NetworkOffline;
    };
    // The first case never gets as far as a grant, since the store keeps the payment pending. The
    // other three are paid but have their grant refused, each for a reason that may pass.
    for (const Case c : {Case{"the store holds the payment", Fault::Pending, false},
                         Case{"the grant could not reach the game", Fault::None, true},
                         Case{"the grant timed out", Fault::None, true, ZKPurchaseFailReason::ConnectTimeOut},
                         Case{"the goods could not be saved", Fault::None, true, ZKPurchaseFailReason::SaveFailed}})
    {
        SCOPED_TRACE(c.what);
        grants.clear();
        granted.clear();
        ZKPlatformSwitches::Get().Store = c.fault;
        refuseGrants = c.refusedGrant;
        refuseWith = c.reason;
        // A refused grant is tried at three starts: a passing failure never
        // closes it unpaid.
        for (int attempt = 0; attempt < (c.refusedGrant ? 3 : 1); ++attempt)
        {
            // The first attempt buys and the later ones just restart, so the store hands over the
            // same open order again. That makes three refusals in a row, the number at which a
            // counted failure would close the purchase.
            if (attempt == 0)
                Buy(GoldPack, true);
            else
                Start();
            Frames(3);
            EXPECT_TRUE(granted.empty());
            ASSERT_EQ(store->GetOpenPurchases().size(), 1u) << "kept open on the file";
            EXPECT_EQ(FailCount(), 0) << "a passing failure is not counted";
        }

        // Both obstacles are lifted before the restart, and nothing is bought again: what is
        // granted now can come only from the purchase kept on the file.
        ZKPlatformSwitches::Get().Store = Fault::None;
        refuseGrants = false;
        Start(); // the game ends and starts again
        Frames(3);
        EXPECT_EQ(granted, std::vector<uint32_t>{GoldPack}) << "granted at the next start";
        EXPECT_TRUE(store->GetOpenPurchases().empty()) << "confirmed once granted";
        Start();
        Frames(3);
        // A start with nothing open must add no entry, so the size stays at 1.
        EXPECT_EQ(granted.size(), 1u) << "not again at the start after";
    }
}

// The game ends between the grant, which pays the goods and writes the save
// at once, and its answer, so the granted orders never heard of it: the order
// the save kept with the goods closes it at the next start, unpaid.
TEST_F(PlatformStore, AnOrderGrantedJustBeforeTheGameEndedIsNotGrantedAgainAtTheNextStart)
{
    ZKLocalData_Account account;                    // the save in memory
    std::string saved = ZKSaveJson::Write(account); // the save on the file
    // Ties the current manager to the save: the ledger reads and writes the order in the account,
    // and the grant pays 100 gold and writes the save. Start makes a new manager with the
    // fixture's own grant, so this has to be applied again at each start.
    const auto useSave = [&]
    {
        manager->SetGrantLedger({[&] { return account.OnlyClientData.InAppGrantingOrder; },
                                 [&](const std::string& order)
                                 { account.OnlyClientData.InAppGrantingOrder = order; }});
        manager->SetGrant(
            [&](const ZKCashItemGrant& grant, std::function<void(const ZKCashItemResult&)> done)
            {
                grants.push_back(grant);
                account.UserData.Gold += 100;
                // The gold and the order being granted go into the same written save. That is what
                // lets the next start tell that the goods of this order were already paid.
                saved = ZKSaveJson::Write(account);
                ZKCashItemResult r;
                r.ok = true;
                r.shopItemId = grant.shopItemId;
                held = [done, r] { done(r); };
            });
    };
    useSave();
    // Set for the restart: the ledger has to be there before the store hands the open order over,
    // or the manager could not match it with the save.
    beforeStoreStarts = useSave;
    Buy(GoldPack, true);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_TRUE(granted.empty()) << "the answer never came";
    ASSERT_EQ(store->GetOpenPurchases().size(), 1u) << "the store still holds it open";
    // Drops the answer as the end of the game would; it belongs to the manager that the restart
    // destroys.
    held = nullptr;

    // The game starts again from what reached the file.
    const auto read = ZKSaveJson::Read<ZKLocalData_Account>(saved);
    ASSERT_TRUE(read.ok());
    // Memory is replaced by what was written, so the checks below rest on the file and not on
    // values left over from before the restart.
    account = *read;
    Start();
    Frames(3);
    EXPECT_EQ(grants.size(), 1u) << "no second grant";
    EXPECT_EQ(account.UserData.Gold, 100) << "paid once";
    EXPECT_TRUE(store->GetOpenPurchases().empty()) << "closed";
    EXPECT_TRUE(account.OnlyClientData.InAppGrantingOrder.empty());
    EXPECT_TRUE(ZKIAPManager::WasGranted(nlohmann::json::parse(grants[0].purchaseData).at("orderId")))
        << "remembered with the others";

    // A grant answered as it should leaves nothing behind either.
    held = nullptr;
    Buy(GoldPack, true);
    ASSERT_TRUE(held);
    EXPECT_FALSE(account.OnlyClientData.InAppGrantingOrder.empty()) << "kept while the grant is out";
    // This time the answer arrives: the order is cleared from the ledger and the purchase is
    // reported. The first purchase was closed without a report, so granted holds one entry, while
    // the gold stands at 100 + 100 = 200.
    held();
    Frames(2);
    EXPECT_EQ(granted, std::vector<uint32_t>{GoldPack});
    EXPECT_TRUE(account.OnlyClientData.InAppGrantingOrder.empty());
    EXPECT_EQ(account.UserData.Gold, 200);
}

// A completed purchase is told where the player is and as a payment; the
// store handing the same order over again (its confirm lost) pays nothing.
TEST_F(PlatformStore, ACompletedPurchaseIsToldAsAPaymentAtThePlayersPlaceAndItsOrderIsNeverPaidTwice)
{
    auto sources = ZKAnalyticsCatalogue::GetSources();
    const auto kept = sources;
    sources.PlayPlace = [] { return ZKAnalyticsCatalogue::Place{"NormalStage", 12}; };
    ZKAnalyticsCatalogue::SetSources(sources);
    Buy(GoldPack, true);
    // Put back before the first assertion, because a fatal one returns from the test and would
    // leave the changed place source to later tests.
    ZKAnalyticsCatalogue::SetSources(kept);
    ASSERT_EQ(granted, std::vector<uint32_t>{GoldPack});
    const auto* bought = Last("usr_BuyPurchase");
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(Param(*bought, "Place"), "NormalStage");
    // The level is written with four digits, so 12 becomes "0012".
    EXPECT_EQ(Param(*bought, "FieldLevel"), "0012");
    const ZKCashItemGrant grant = grants.front();
    // The order id inside the receipt's data is the store's transaction id. The payment event and
    // the file written below both have to carry this same id for the order to be recognised.
    const auto order = nlohmann::json::parse(grant.purchaseData).at("orderId").get<std::string>();
    const auto* payment = Last("Payment");
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(Param(*payment, "ProductTitle"), "Gold");
    EXPECT_EQ(Param(*payment, "ProductID"), "dummyProduct_01");
    EXPECT_EQ(Param(*payment, "Quantity"), "1");
    EXPECT_EQ(Param(*payment, "Price"), "0.99");
    EXPECT_EQ(Param(*payment, "Currency"), "USD");
    EXPECT_EQ(Param(*payment, "TransactionID"), order);
    EXPECT_FALSE(grant.signature.empty()) << "the grant request is handed the receipt's parts";

    // The same order again at the next start: closed, not paid.
    std::ofstream(DataFolder() / ZKTestStore::FileName)
        << nlohmann::json::array(
               {{{"productId", "dummyProduct_01"}, {"transactionId", order}, {"receipt", grant.receipt}}})
               .dump();
    Start();
    Frames(3);
    EXPECT_EQ(grants.size(), 1u) << "no second grant request";
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_TRUE(store->GetOpenPurchases().empty()) << "closed";
    EXPECT_EQ(events->Count("Payment"), 1u) << "paid once";
}

TEST_F(PlatformStore, AReceiptThatNamesNoSoldProductIsRefusedAndNothingIsGranted)
{
    // This receipt agrees with the product and order that WriteOpen puts in the file. The next two
    // are well formed but differ from it in one point each: otherProduct names dummyProduct_02,
    // otherOrder names TS.2.
    const std::string good = ZKTestStore::MakeReceipt("dummyProduct_01", "TS.1");
    const std::string otherProduct = ZKTestStore::MakeReceipt("dummyProduct_02", "TS.1");
    const std::string otherOrder = ZKTestStore::MakeReceipt("dummyProduct_01", "TS.2");
    const std::string noPayload = nlohmann::json{{"Store", "Editor"}}.dump();
    const std::string payloadNotJson = nlohmann::json{{"Payload", "{not json"}}.dump();
    for (const std::string& receipt : {std::string("not json"), noPayload, payloadNotJson, otherProduct, otherOrder})
    {
        SCOPED_TRACE(receipt);
        grants.clear();
        granted.clear();
        // Each receipt starts from a count of 0, so that its own third refusal is the one that
        // closes the purchase.
        world.GetPreferences().SetInt(ZKIAPManager::FailCountKey, 0);
        WriteOpen(receipt);
        // The purchase is refused once per start and handed over again at the next. The third
        // refusal closes it and sets the count back, which is why 0 is expected afterwards and not
        // 3.
        for (int start = 1; start <= 3; ++start)
        {
            Start();
            Frames(3);
            EXPECT_TRUE(grants.empty());
            EXPECT_TRUE(granted.empty());
        }
        EXPECT_TRUE(store->GetOpenPurchases().empty()) << "the third refusal closes it, unpaid";
        EXPECT_EQ(FailCount(), 0);
    }
    // The same file with the store's own receipt is granted.
    WriteOpen(good);
    Start();
    Frames(3);
    EXPECT_EQ(granted, std::vector<uint32_t>{GoldPack});
}

TEST_F(PlatformStore, TheThirdFailedGrantClosesThePurchaseAndACompletedOneResetsTheCount)
{
    // GameServerDataError counts as a failure, unlike the passing reasons. The count goes to 1 at
    // the purchase and 2 at the first restart with the purchase still open. The third failure
    // closes it unpaid and returns the count to 0.
    refuseGrants = true;
    refuseWith = ZKPurchaseFailReason::GameServerDataError;
    Buy(GoldPack, true);
    EXPECT_EQ(FailCount(), 1);
    EXPECT_EQ(failures.back(), "GameServerDataError");
    Start();
    Frames(3);
    EXPECT_EQ(FailCount(), 2);
    ASSERT_EQ(store->GetOpenPurchases().size(), 1u);
    Start();
    Frames(3);
    EXPECT_EQ(FailCount(), 0);
    EXPECT_TRUE(store->GetOpenPurchases().empty());
    EXPECT_TRUE(granted.empty());

    refuseGrants = false;
    // Set to 1 by hand, since the count is already 0 here and the reset by a completed purchase
    // would not show.
    world.GetPreferences().SetInt(ZKIAPManager::FailCountKey, 1);
    Buy(GoldPack, true);
    EXPECT_EQ(granted, std::vector<uint32_t>{GoldPack});
    EXPECT_EQ(FailCount(), 0);
}

TEST_F(PlatformStore, PurchasesArriveTogetherAndAreGrantedOneAfterTheOther)
{
    holdGrants = true;
    // Both purchases are given straight to the manager, without the sheet or a store file, so that
    // they are queued before any frame runs. Each receipt matches its own product and order, or
    // the receipt check would refuse it.
    const ZKStorePurchase a{"dummyProduct_01", "TS.a", ZKTestStore::MakeReceipt("dummyProduct_01", "TS.a")};
    const ZKStorePurchase b{"dummyProduct_02", "TS.b", ZKTestStore::MakeReceipt("dummyProduct_02", "TS.b")};
    EXPECT_FALSE(manager->ProcessPurchase(a)) << "kept open until granted";
    EXPECT_FALSE(manager->ProcessPurchase(b));
    // Reported while two purchases are queued. It must stay unheard until both are answered, and
    // reaches failures after the second held call.
    manager->OnPurchaseFailed("dummyProduct_02", "UserCancelled");
    Frames(3);
    ASSERT_EQ(grants.size(), 1u) << "the second waits for the first's answer";
    EXPECT_TRUE(failures.empty()) << "a store failure waits for an idle queue";
    held();
    // One frame is enough for the manager to take up the second purchase after the first answer.
    // 40012 is the item tied to dummyProduct_02, so the order of arrival is kept.
    Frames(1);
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[1].shopItemId, 40012u);
    held();
    Frames(2);
    EXPECT_EQ(granted, (std::vector<uint32_t>{GoldPack, 40012}));
    EXPECT_EQ(failures, std::vector<std::string>{"UserCancelled"});

    // An item the store does not sell.
    Buy(99999, std::nullopt);
    EXPECT_EQ(failures.back(), "NotExistProductItem");
    EXPECT_EQ(Param(*Last("dev_ByProductFailed"), "FailedText"), "NotExistProductItem");
}

// The grant request's answer, as the purchase manager hears it: why it was
// refused decides whether the purchase is tried again.
TEST(PlatformGrantAnswer, TheRequestsReasonReachesThePurchaseManager)
{
    using E = ZKBuyCashItemResponse::Error;
    // Builds a buy answer with its reward filled in either way: 300 gold on success and 0 on
    // failure, so a refusal still carries a reward object.
    const auto answer = [](bool success, E error)
    {
        auto r = std::make_shared<ZKBuyCashItemResponse>();
        r->IsSuccess = success;
        r->ErrorCode = error;
        r->Reward = std::make_shared<ZKRewardResult>();
        r->Reward->GoldChange = success ? 300 : 0;
        return r;
    };
    // In the "granted" row the reason only fills the field; the loop compares the gold there
    // instead. A null record stands for a request that got no answer and has to read as
    // NetworkOffline. A record of another response type has to be refused, not read as a purchase.
    const struct
    {
        const char* what;
        ZKRequestRecordPtr record;
        bool ok;
        ZKPurchaseFailReason reason;
    } cases[] = {
        {"granted", answer(true, E{}), true, ZKPurchaseFailReason::NetworkOffline},
        {"nothing answered", nullptr, false, ZKPurchaseFailReason::NetworkOffline},
        {"the goods were not saved", answer(false, E::SaveFailed), false, ZKPurchaseFailReason::SaveFailed},
        {"no such product", answer(false, E::NotExistProductItem), false, ZKPurchaseFailReason::NotExistProductItem},
        {"another kind's answer", std::make_shared<ZKBuyHeartResponse>(), false,
         ZKPurchaseFailReason::GameServerDataError},
    };
    ZKCashItemGrant grant;
    grant.shopId = 4001;
    grant.shopItemId = 40011;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ZKCashItemResult result = ZKGamePlatform::GrantResultOf(grant, c.record.get());
        EXPECT_EQ(result.ok, c.ok);
        // Holds for the refused and unanswered cases too, so the item id has to come from the
        // grant and not from the answer.
        EXPECT_EQ(result.shopItemId, 40011u);
        if (c.ok)
            EXPECT_EQ(result.goldAdded, 300);
        else
            EXPECT_EQ(result.reason, c.reason);
    }
}

TEST_F(PlatformStore, TheReceiptsPartsAreReadOrLeftEmpty)
{
    const auto [signature, data] = ZKIAPManager::ReadReceipt(ZKTestStore::MakeReceipt("p", "t"));
    EXPECT_EQ(signature, "test-store");
    EXPECT_EQ(nlohmann::json::parse(data).value("productId", ""), "p");
    // Each text fails at a different depth: no JSON at all, JSON that is not an object, a Payload
    // that is not text, and a Payload whose text is an array instead of an object. Both parts have
    // to come back empty, without an exception.
    for (const char* bad : {"", "[]", "{\"Payload\":3}", "{\"Payload\":\"[1]\"}"})
    {
        const auto parts = ZKIAPManager::ReadReceipt(bad);
        EXPECT_TRUE(parts.first.empty() && parts.second.empty()) << bad;
    }
}
} // namespace

#include "ZKUIGlobalError.h"
#include "ZKUITestSupport.h"

#include "engine/ui/Label.h"

namespace
{
// Has the UI of ZKUITest but builds no store or manager, so a purchase can be tried while there is
// no purchase manager.
class PlatformStoreNotReady : public ZKUITest
{
};

TEST_F(PlatformStoreNotReady, BuyingBeforeTheStoreIsReadySaysSoAndLocksNothing)
{
    // The precondition of the test: with a manager present, the call below would not take the path
    // that shows the notice.
    ASSERT_EQ(ZKIAPManager::Instance(), nullptr);
    ZKShopPurchaseLogic::BuyShopItem(4001, GoldPack);
    ASSERT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(ZKUIGlobalError::Instance()->m_Title->GetText(), "Notice");
    EXPECT_EQ(ZKUIGlobalError::Instance()->m_Context->GetText(), "The store is not ready yet. Try again soon.");
    // With no purchase under way, no answer would come to release a lock, so one taken here would
    // leave the player stuck.
    EXPECT_FALSE(locker->IsLocking());
}
} // namespace
