/*
 * Sends shop requests through the registered handlers and checks the response together with what
 * is left in the account, its dirty flag, the sync count and the save. The fixture links shop rows
 * to rewards by reward number and sets balances close to the prices; its helpers build a request,
 * send it and return the typed response. Tables of cases usually run on one shared account, so a
 * case sets the fields it depends on or builds on the case before it. The later store tests cut
 * writes short or make them fail, to pin down when a charged purchase must be on the file.
 */
#include "ZKRequestShopTestRules.h"
#include "ZKShopHandlers.h"

#include "ZKLogCapture.h"
#include "ZKSaveJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace
{
using BuyShopError = ZKBuyShopItemResponse::Error;

// Shop rows of the tests: 10 a gold booster, 11 a chocolate costume, 12 a
// watermelon-shop row with an alternative, 13 a PvP-shop weapon, 20 to 25
// store products (a plain one, a buy-once one, the premium ticket, the piggy
// bank, the sale, one not on sale).
class ZKShopRequestsTest : public ZKRequestFamilyTest<ZKTestShopRules>
{
protected:
    // The last argument of a row is the key of its entry in the grants: buying row 10 rolls reward
    // 100 and yields one item 501. Balances sit at the edges of the prices: 20 chocolate pays row
    // 11 exactly, while 99 watermelons are one short of row 12.
    void SetUp() override
    {
        ZKShopHandlers::Register(*world.processor, rules);
        Row(10, ZKBuyPriceType::Gold, 50, 100);
        Row(11, ZKBuyPriceType::Chocolate, 20, 110);
        Row(12, ZKBuyPriceType::Watermelone, 100, 120).AlternativeRewardID = 121;
        // This row is gated by the best PvP score instead of the stage level, so the stage level
        // 40 set below has no say in whether it can be bought.
        auto& pvp = Row(13, ZKBuyPriceType::Gold, 10, 130);
        pvp.BuyNeedLevelType = ZKBuyNeedLevelType::BestPvpScore;
        pvp.BuyNeedLevel = 1500;
        Store(20, ZKInAppShopType::Simple, 200);
        Store(21, ZKInAppShopType::Bundle, 210).ItemBuyType = ZKItemBuyType::Once;
        // Reward 0 means the row names no drop of its own. The piggy bank pays the gold saved in
        // the account, and the ticket test expects two continue tickets, as in drop 4000, which no
        // row refers to.
        Store(22, ZKInAppShopType::PremiumTicket, 0);
        Store(23, ZKInAppShopType::PiggyBank, 0);
        Store(24, ZKInAppShopType::Sale, 240);
        Store(25, ZKInAppShopType::Simple, 250).IsUseable = false;
        auto& grants = world.grants.drops;
        grants[100].ItemList = {{501, 1}};
        grants[110].ItemList = {{601, 1}};
        grants[120].ItemList = {{701, 1}};
        grants[121].GoldCount = 40;
        grants[130].ItemList = {{801, 1}};
        grants[200].GoldCount = 500;
        grants[210].ChocolateCount = 30;
        grants[240].GoldCount = 900;
        grants[4000].ContinueTicketCount = 2;

        auto& user = Account().UserData;
        user.Gold = 100;
        user.Chocolate = 20;
        user.Watermelone = 99;
        user.BestClearStageLevel = 40;
        // The heart count follows from this clock: two whole intervals before Now stand for two
        // hearts, the base of the later heart counts.
        user.HeartModifyTimeSec = ZKTestShopRules::Now - 2 * ZKTestShopRules::Interval;
        world.data->Update();
        // Zeroed after the update, so that a sync made while setting up is not counted against the
        // request under test.
        world.syncs = 0;
    }

    // Returns the new row so the caller can fill in what the parameters leave out. SetUp finishes
    // with each reference before it adds the next row.
    ZKShopItemData& Row(uint32_t uid, ZKBuyPriceType price, int32_t amount, uint32_t reward)
    {
        auto& row = rules.AddRow(uid);
        row.ItemBuyPriceType = price;
        row.BuyPriceAmount = amount;
        row.RewardID = reward;
        return row;
    }
    // The extra true makes the row a store product. The two kinds do not mix: a store row is
    // refused by Buy with DataError, and a plain row by BuyCash with NotExistProductItem.
    ZKShopItemData& Store(uint32_t uid, ZKInAppShopType type, uint32_t reward)
    {
        auto& row = rules.AddRow(uid, true);
        row.InAppShopType = type;
        row.RewardID = reward;
        return row;
    }
    // The refusal tests leave the type at its default even for rows of other shops; the type
    // matters where the watermelon shop picks between a row's two rewards.
    std::shared_ptr<const ZKBuyShopItemResponse> Buy(uint32_t uid,
                                                     ZKShopBuyType type = ZKShopBuyType::Booster)
    {
        auto q = std::make_shared<ZKBuyShopItemRequest>();
        q->ItemUID = uid;
        q->BuyType = type;
        return world.Send<ZKBuyShopItemResponse>(q);
    }
    // The three identifiers differ, so a response that echoes the wrong one is noticed: uid 20
    // travels with product 1020 and "product.20".
    std::shared_ptr<const ZKBuyCashItemResponse> BuyCash(uint32_t uid)
    {
        auto q = std::make_shared<ZKBuyCashItemRequest>();
        q->ItemUID = uid;
        q->ProductUID = uid + 1000;
        q->ProductID = "product." + std::to_string(uid);
        return world.Send<ZKBuyCashItemResponse>(q);
    }
    // For requests sent without setting a field. The response type is looked up from the request's
    // Kind, so a test names only the request.
    template <class Req, class Resp = ZKResponseOfKind<Req::Kind>> std::shared_ptr<const Resp> Ask()
    {
        return world.Send<Resp>(std::make_shared<Req>());
    }
};

TEST_F(ZKShopRequestsTest, TheStoreListHoldsTheUsableProductsInTableOrderAndChangesNothing)
{
    const auto r = Ask<ZKGetCashShopItemListRequest>();
    ASSERT_TRUE(r && r->IsSuccess && r->ProductUIDList);
    // Rows 10 to 13 are not store products and 25 is not usable, which leaves five of the ten
    // rows.
    EXPECT_EQ(*r->ProductUIDList, (std::vector<uint32_t>{20, 21, 22, 23, 24}));
    EXPECT_FALSE(world.data->IsAccountDirty());
    EXPECT_EQ(world.syncs, 0) << "the list is kept local";
}

TEST_F(ZKShopRequestsTest, HeartsForGoldAreRefusedInTheUnlimitedTimeAndWithTooLittleGold)
{
    struct Case
    {
        const char* name;
        bool heartFree;
        int32_t gold;
        bool success;
    };
    // Two hearts cost 30 gold. The first case has 100 gold, so only the unlimited time can be the
    // reason for its refusal; 29 and 30 then test both sides of the price.
    const Case cases[] = {
        {"unlimited hearts", true, 100, false},
        {"one gold short", false, 29, false},
        {"the exact price", false, 30, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.heartFree = c.heartFree;
        Account().UserData.Gold = c.gold;
        Account().UserData.HeartModifyTimeSec = ZKTestShopRules::Now - 2 * ZKTestShopRules::Interval;
        world.data->Update();
        // Taken after the case has set its fields, so a difference can only come from the request.
        const std::string before = Save();
        const auto r = Ask<ZKBuyHeartRequest>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsSuccess, c.success);
        if (!c.success)
        {
            EXPECT_EQ(Save(), before);
            EXPECT_FALSE(world.data->IsAccountDirty());
            continue;
        }
        EXPECT_EQ(Account().UserData.Gold, 0);
        EXPECT_EQ(r->GoldChange, -30);
        EXPECT_EQ(r->HeartAdded, 2);
        // Two hearts from the clock plus the two bought.
        EXPECT_EQ(rules.Hearts(), 4);
        EXPECT_EQ(r->HeartModifyTimeSec, Account().UserData.HeartModifyTimeSec);
        // The count runs on from SetUp over all cases, so this also proves that the two refusals
        // did not sync. A further successful case would have to reset it first.
        EXPECT_EQ(world.syncs, 1);
    }
}

TEST_F(ZKShopRequestsTest, AShopPurchaseIsRefusedForEachReasonBeforeAnythingIsSpent)
{
    struct Case
    {
        const char* name;
        uint32_t uid;
        // Left empty where the account from SetUp already causes the refusal, as with its 99
        // watermelons.
        std::function<void(ZKLocalData_Account&)> setUp;
        BuyShopError error;
    };
    const Case cases[] = {
        {"no such row", 99, {}, BuyShopError::DataError},
        {"a store product bought for gold", 20, {}, BuyShopError::DataError},
        {"below the stage level", 10, [](ZKLocalData_Account& a) { a.UserData.BestClearStageLevel = 0; },
         BuyShopError::NotEnoughNeedLevel},
        {"a PvP row below the best score whatever the level", 13,
         [](ZKLocalData_Account& a)
         {
             // The stage level and the current score both exceed the 1500 needed and only the best
             // score, 1499, falls short, so a check against either of the wrong values would let
             // the purchase through.
             a.UserData.BestClearStageLevel = 5000;
             a.PvpData.TotalBestScore = 1499;
             a.PvpData.Score = 1600;
         },
         BuyShopError::NotEnoughNeedLevel},
        {"99 watermelons for 100", 12, {}, BuyShopError::NotEnoughGoods},
        {"one gold short", 10, [](ZKLocalData_Account& a) { a.UserData.Gold = 49; },
         BuyShopError::NotEnoughGoods},
        {"one chocolate short", 11, [](ZKLocalData_Account& a) { a.UserData.Chocolate = 19; },
         BuyShopError::NotEnoughGoods},
    };
    // Level 1 refuses the case with stage level 0 but is met by the 40 from SetUp, so row 10 can
    // serve for the missing gold as well.
    rules.rows[10]->BuyNeedLevel = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto r = Unchanged(c.setUp, [&] { return Buy(c.uid); });
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        // The list is not cleared between cases; a roll made by an earlier case would still show
        // here.
        EXPECT_TRUE(world.grants.rolled.empty()) << "nothing was rolled";
    }
}

TEST_F(ZKShopRequestsTest, AShopPurchaseSpendsItsCurrencyThenGrantsItsRewardWithTheGoldCounted)
{
    struct Case
    {
        const char* name;
        uint32_t uid;
        ZKShopBuyType type;
        int32_t gold, chocolate, watermelons; // the changes reported
        uint32_t rewardID;
    };
    const Case cases[] = {
        {"gold", 10, ZKShopBuyType::Booster, -50, 0, 0, 100},
        {"chocolate", 11, ZKShopBuyType::Costume, 0, -20, 0, 110},
        {"watermelons, first reward", 12, ZKShopBuyType::WatermeloneShop, 0, 0, -100, 120},
        {"PvP shop at the best score", 13, ZKShopBuyType::Weapon, -10, 0, 0, 130},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A reference into the live account, so the checks after the purchase read the new
        // balances.
        auto& user = Account().UserData;
        user.Gold = 100;
        user.Chocolate = 20;
        user.Watermelone = 100;
        // Exactly the score row 13 needs: the limit itself is enough.
        Account().PvpData.TotalBestScore = 1500;
        const auto r = Buy(c.uid, c.type);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->GoldChange, c.gold);
        EXPECT_EQ(r->ChocolateChange, c.chocolate);
        EXPECT_EQ(r->WatermeloneChange, c.watermelons);
        // All three balances are checked in each case, so a purchase that also touched another
        // currency fails. For row 10 gold goes from 100 to 50 while 20 chocolate and 100
        // watermelons stay.
        EXPECT_EQ(user.Gold, 100 + c.gold);
        EXPECT_EQ(user.Chocolate, 20 + c.chocolate);
        EXPECT_EQ(user.Watermelone, 100 + c.watermelons);
        EXPECT_EQ(r->ShopRewardID, c.rewardID);
        EXPECT_EQ(r->ItemUID, c.uid);
        EXPECT_EQ(r->BuyType, c.type);
        ASSERT_TRUE(r->Reward && r->Reward->ItemList);
        // Rolls pile up over the cases, hence the last one is compared.
        EXPECT_EQ(world.grants.rolled.back(), c.rewardID);
        EXPECT_TRUE(world.data->IsAccountDirty());
    }
    // The first watermelon purchase keeps the row's alternative as bought;
    // with the first reward owned the alternative pays, counted as gold earned.
    EXPECT_EQ(Account().SummerEventData.BuyAlternativeRewardIdList, std::vector<uint32_t>{121});
    // From here on the first reward of row 12 counts as owned. Gold is set to 0 below, so the 40
    // found afterwards can only be the payment of reward 121.
    rules.alternativeOwnedFor = 12;
    Account().UserData.Watermelone = 100;
    Account().UserData.Gold = 0;
    const auto r = Buy(12, ZKShopBuyType::WatermeloneShop);
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->ShopRewardID, 121u);
    EXPECT_EQ(Account().UserData.Gold, 40);
    // Only gold received is counted: the 50 and 10 spent on rows 10 and 13 earlier leave no trace
    // in this sum.
    EXPECT_EQ(world.grants.countedGold, 40);
    // Another shop than the watermelon shop pays the row's reward.
    Account().UserData.Watermelone = 100;
    // The first reward is still marked as owned here, so it is the buy type alone that brings back
    // reward 120.
    EXPECT_EQ(Buy(12, ZKShopBuyType::Consume)->ShopRewardID, 120u);
}

TEST_F(ZKShopRequestsTest, AStorePurchaseWithoutItsStoreRowIsRefusedAndBooksNothing)
{
    // 99 has no row at all, while 10 exists but is not a store product; both must end in the same
    // error.
    for (uint32_t uid : {99u, 10u})
    {
        SCOPED_TRACE(uid);
        const std::string before = Save();
        const auto r = BuyCash(uid);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, ZKBuyCashItemResponse::Error::NotExistProductItem);
        EXPECT_EQ(Save(), before);
        EXPECT_FALSE(world.data->IsAccountDirty());
        EXPECT_TRUE(world.grants.rolled.empty());
    }
}

TEST_F(ZKShopRequestsTest, AStorePurchasePaysByProductTypeAndCountsThePurchase)
{
    struct Case
    {
        const char* name;
        uint32_t uid;
        int32_t gold; // the gold the booking pays
        bool firstOnce;
    };
    Account().UserData.PiggyGold = 640;
    Account().UserData.SaleShopOpenTimeSec = 12345;
    // The order matters, since the account is not reset. Product 21 is a first purchase only once,
    // and the first piggy bank purchase takes the 640 gold, so the second succeeds and pays 0.
    // Product 21 shows 0 gold because its reward is 30 chocolate.
    const Case cases[] = {
        {"a plain product", 20, 500, false},          {"the buy-once product", 21, 0, true},
        {"the buy-once product again", 21, 0, false}, {"the piggy bank", 23, 640, false},
        {"the piggy bank emptied", 23, 0, false},     {"the sale", 24, 900, false},
    };
    int32_t purchases = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int32_t gold = Account().UserData.Gold;
        const auto r = BuyCash(c.uid);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->IsFirstOnceBuy, c.firstOnce);
        EXPECT_EQ(r->ItemUID, c.uid);
        EXPECT_EQ(r->ProductUID, c.uid + 1000);
        EXPECT_EQ(r->ProductID, "product." + std::to_string(c.uid));
        ASSERT_TRUE(r->Reward);
        EXPECT_EQ(r->Reward->GoldChange, c.gold);
        EXPECT_EQ(Account().UserData.Gold - gold, c.gold);
        // Every successful booking counts, including the repeated buy-once product and the emptied
        // piggy bank, so the six cases end at 6.
        EXPECT_EQ(Account().UserData.TotalPurchaseCount, ++purchases);
    }
    EXPECT_EQ(Account().UserData.OnlyonePurchase01, 1);
    EXPECT_EQ(Account().UserData.PiggyGold, 0);
    EXPECT_EQ(Account().UserData.SaleShopOpenTimeSec, 0) << "the sale shop closes";
    EXPECT_EQ(world.grants.countedGold, 0) << "store gold does not count toward the gold achievement";
}

TEST_F(ZKShopRequestsTest, ThePremiumTicketEndsAtNineOnItsLastDayAndPaysItsFirstDayAtOnce)
{
    // Cuts the time of day off a clock in seconds: 90000 % 86400 is 3600, which leaves 86400. It
    // is worked out before the loop because the cases overwrite localNow.
    const int64_t midnight = rules.localNow - rules.localNow % 86400;
    struct Case
    {
        const char* name;
        int64_t boughtAt;
        int64_t end, nextReward;
    };
    // The next reward is due at the first 09:00 after the purchase and the ticket ends six days
    // after that. At 08:00 this is still today's 09:00; at 10:00 it is tomorrow's, which makes the
    // end seven days after today's 09:00.
    const Case cases[] = {
        {"bought at 08:00", midnight + 8 * 3600, midnight + 9 * 3600 + 6 * 86400, midnight + 9 * 3600},
        {"bought at 10:00", midnight + 10 * 3600, midnight + 9 * 3600 + 7 * 86400,
         midnight + 9 * 3600 + 86400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.localNow = c.boughtAt;
        rules.premiumMails.clear();
        const int32_t tickets = Account().UserData.ContinueTicket;
        const auto r = BuyCash(22);
        ASSERT_TRUE(r && r->IsSuccess);
        // The first case's ticket is still running when the second is bought, yet the end is again
        // reckoned from the purchase and not added to the old end.
        EXPECT_EQ(Account().UserData.PremiumTicketEndTimeSec, c.end);
        EXPECT_EQ(Account().UserData.PremiumTicketNextRewardTimeSec, c.nextReward);
        EXPECT_EQ(rules.premiumMails, std::vector<int32_t>{1});
        ASSERT_TRUE(r->PremiumTicketReward);
        EXPECT_EQ(r->PremiumTicketReward->ContinueTicketChange, 2);
        EXPECT_EQ(Account().UserData.ContinueTicket - tickets, 2);
        // The ticket's payment is reported in its own field, and the general reward stays empty.
        EXPECT_FALSE(r->Reward);
    }
}

TEST_F(ZKShopRequestsTest, RestoringTheBuyOncePurchaseMarksItBought)
{
    const auto r = Ask<ZKRestoreCashItemRequest>();
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(Account().UserData.OnlyonePurchase01, 1);
    // No Update runs between the request and this check, so the request itself must have written
    // the save.
    EXPECT_EQ(world.Saved().UserData.OnlyonePurchase01, 1) << "written at once";
}

// The store has the money: whenever the app ends after the booking, frames
// later or in the middle of a later write, the next start has the purchase.
TEST_F(ZKShopRequestsTest, ABookedPurchaseSurvivesTheAppEndingAtAnyFrameAfterIt)
{
    // Plays the next start of the app: a second manager loads what the same store holds. The store
    // is disarmed first, or the planned crash could hit the loading too. The account is returned
    // as a copy because the manager ends with the lambda.
    const auto nextStart = [&]
    {
        world.store.inner.Disarm();
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = "/data";
        settings.Store = &world.store;
        settings.UnixNow = [] { return ZKTestShopRules::Now; };
        ZKLocalDataManager next(std::move(settings));
        next.Init();
        next.LoadAll();
        return next.Account;
    };
    const ZKLogCapture quiet; // the cut writes report their failures
    world.store.inner.chunk = 1 << 16;
    // The account and the files are both kept, so each round can begin from the same state in
    // memory and on the store.
    const ZKLocalData_Account start = Account();
    const auto saved = world.store.inner.files;
    int writeCalls = 0;
    // For each number of frames, the round with cut -1 runs uncut and records how many store calls
    // the last frame's write makes. The inner bound is read again after it, so with 5 calls the
    // next rounds stop at calls 0 to 4. With no later frame nothing is cut, and the booking alone
    // must have saved the purchase.
    for (int frames = 0; frames <= 3; ++frames)
        for (int cut = -1; cut < std::max(writeCalls, 1); ++cut)
        {
            SCOPED_TRACE("ends in frame " + std::to_string(frames) + ", store call " + std::to_string(cut));
            world.store.inner.files = saved;
            Account() = start;
            ASSERT_TRUE(BuyCash(20)->IsSuccess);
            for (int f = 0; f < frames; ++f)
            {
                // A later request in that frame changes the save again.
                Account().UserData.AddGold(1);
                world.data->MarkAccountDirty();
                // Restarted in each frame, so that the number recorded covers the last write
                // alone.
                world.store.inner.calls = 0;
                // Only the last frame is cut; the frames before it write in full.
                if (f == frames - 1 && cut >= 0)
                    world.store.inner.crashAfterCalls = cut;
                world.data->Update();
                if (f == frames - 1 && cut < 0)
                    writeCalls = world.store.inner.calls;
            }
            const ZKLocalData_Account after = nextStart();
            EXPECT_EQ(after.UserData.TotalPurchaseCount, 1);
            // A lower bound, because the single gold pieces added by later frames may be lost with
            // a cut write. After three frames the loaded gain may lie between 500 and 503, but the
            // 500 paid by the purchase must be there.
            EXPECT_GE(after.UserData.Gold, start.UserData.Gold + 500);
            // The top of the loop restores only the files and the account, so the manager's own
            // flags are cleared here for the next round.
            world.data->ClearFlags();
        }
    EXPECT_GT(writeCalls, 3) << "the cuts fell inside the writes";
}

// A full disk found by an earlier write holds the later writes until its
// notice is confirmed; a purchase the store has charged is tried at once
// all the same, so it is on the file as soon as space is back.
TEST_F(ZKShopRequestsTest, AStorePurchaseAfterAFullDiskIsWrittenAtOnceWhenSpaceIsBack)
{
    const ZKLogCapture quiet; // the full disk is reported
    auto& inner = world.store.inner;
    // Makes the store's Write call fail, so that the Update below runs into the full disk before
    // any purchase is made.
    inner.failCall = "Write";
    inner.failWith = std::make_error_code(std::errc::no_space_on_device);
    world.data->MarkAccountDirty();
    world.data->Update();
    ASSERT_TRUE(world.data->IsDiskFull());
    inner.failCall.clear();
    // The disk-full state is deliberately still set, and no Update follows, so the purchase has to
    // write by itself in spite of it.
    ASSERT_TRUE(BuyCash(20)->IsSuccess);
    EXPECT_EQ(world.Saved().UserData.TotalPurchaseCount, 1);
    EXPECT_FALSE(world.data->IsDiskFull()) << "the write went through";

    // Still full: the purchase is not booked, so the store keeps it open for
    // a later try; what it would have paid is taken back, so no later write
    // saves goods the store never hears were granted.
    const ZKLocalData_Account booked = Account();
    // The save can fail at two steps, while it is written and when it is renamed. Both must refuse
    // the purchase with SaveFailed, whatever the system's error.
    const struct
    {
        const char* call;
        std::errc error;
    } cases[] = {{"Write", std::errc::no_space_on_device}, {"Rename", std::errc::permission_denied}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.call);
        // Both states are cleared in each round, so the refusal comes from this round's failing
        // call and not from what the last one left behind.
        world.data->ClearDiskFull();
        world.data->ClearSaveError();
        inner.failCall = c.call;
        inner.failWith = std::make_error_code(c.error);
        const auto refused = BuyCash(20);
        ASSERT_FALSE(refused->IsSuccess);
        EXPECT_EQ(refused->ErrorCode, ZKBuyCashItemResponse::Error::SaveFailed);
        EXPECT_FALSE(refused->Reward) << "nothing paid is shown";
        // Compares the whole account, so the purchase count has to go back along with the gold.
        EXPECT_EQ(Account(), booked) << "the goods are taken back in memory too";
        EXPECT_EQ(world.Saved().UserData.TotalPurchaseCount, 1);
    }

    // Space is back: the store's next try books it, once.
    inner.failCall.clear();
    world.data->ClearDiskFull();
    world.data->ClearSaveError();
    ASSERT_TRUE(BuyCash(20)->IsSuccess);
    // One booking before the failures and one now; the two refused tries in between add nothing.
    EXPECT_EQ(world.Saved().UserData.TotalPurchaseCount, 2);
    EXPECT_EQ(world.Saved().UserData.Gold, booked.UserData.Gold + 500);
}

TEST_F(ZKShopRequestsTest, AnAdHeartIsAddedOutsideTheUnlimitedTimeAndReportedAlways)
{
    for (bool heartFree : {false, true})
    {
        SCOPED_TRACE(heartFree);
        rules.heartFree = heartFree;
        Account().UserData.HeartModifyTimeSec = ZKTestShopRules::Now - 2 * ZKTestShopRules::Interval;
        const auto r = Ask<ZKRewardAdsHeartRequest>();
        ASSERT_TRUE(r && r->IsSuccess);
        // The clock gives two hearts. In the unlimited time the ad leaves them at 2, though the
        // response still reports one added; otherwise they rise to 3.
        EXPECT_EQ(rules.Hearts(), heartFree ? 2 : 3);
        EXPECT_EQ(r->HeartAdded, 1);
        EXPECT_EQ(r->HeartModifyTimeSec, Account().UserData.HeartModifyTimeSec);
    }
}

// The lobby offers an ad heart only while the stock holds one; a caller that
// does not count them is refused once the stock is spent.
TEST_F(ZKShopRequestsTest, AnAdHeartSpendsOneOfTheStockAndIsRefusedWithoutOne)
{
    rules.adHearts = 2;
    const int32_t hearts = rules.Hearts();
    EXPECT_TRUE(Ask<ZKRewardAdsHeartRequest>()->IsSuccess);
    EXPECT_TRUE(Ask<ZKRewardAdsHeartRequest>()->IsSuccess);
    EXPECT_EQ(rules.adHearts, 0);
    // Read after the second ad, so the refused third request can be shown to leave the heart clock
    // alone.
    const int64_t clock = Account().UserData.HeartModifyTimeSec;
    const auto r = Ask<ZKRewardAdsHeartRequest>();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsSuccess);
    EXPECT_EQ(r->HeartAdded, 0);
    EXPECT_EQ(Account().UserData.HeartModifyTimeSec, clock);
    EXPECT_EQ(rules.Hearts(), hearts + 2);
}

TEST_F(ZKShopRequestsTest, ATicketAdSetsTheModesTicketsToItsRefillCount)
{
    struct Case
    {
        const char* name;
        ZKRequestKind kind;
        int32_t theme, before, after;
    };
    // The refill count replaces the old number and is not added to it: 12 tickets drop to 10, and
    // 1 becomes 5. The count depends on the mode and, for puzzle, also on the theme entered.
    const Case cases[] = {
        {"puzzle theme 1 above the refill", ZKRequestKind::RewardAdsPuzzleTicket, 1, 12, 10},
        {"puzzle theme 2", ZKRequestKind::RewardAdsPuzzleTicket, 2, 0, 7},
        {"TriPeaks theme 3", ZKRequestKind::RewardAdsTriPeaksTicket, 3, 1, 5},
        {"Merge Match", ZKRequestKind::RewardAdsMergeMatchTicket, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Account().PuzzleContentsData.CurrEnterTheme = c.theme;
        Account().TriPeaksData.CurrEnterTheme = c.theme;
        // Starts empty for each case, and an empty optional never equals a number, so an answer
        // without a count fails the comparison.
        std::optional<int32_t> answered;
        int32_t saved = 0;
        switch (c.kind)
        {
        case ZKRequestKind::RewardAdsPuzzleTicket:
            Account().PuzzleContentsData.PuzzleTicket = c.before;
            answered = Ask<ZKRewardAdsPuzzleTicketRequest>()->PuzzleTicket;
            saved = Account().PuzzleContentsData.PuzzleTicket;
            break;
        case ZKRequestKind::RewardAdsTriPeaksTicket:
            Account().TriPeaksData.Ticket = c.before;
            answered = Ask<ZKRewardAdsTriPeaksTicketRequest>()->Ticket;
            saved = Account().TriPeaksData.Ticket;
            break;
        default:
            Account().MergeMatchData.Ticket = c.before;
            answered = Ask<ZKRewardAdsMergeMatchTicketRequest>()->Ticket;
            saved = Account().MergeMatchData.Ticket;
            break;
        }
        EXPECT_EQ(answered, c.after);
        EXPECT_EQ(saved, c.after);
        EXPECT_TRUE(world.data->IsAccountDirty());
    }
}
} // namespace
