/*
 * Answers the shop and ad-reward requests against the local account. Handlers check what can
 * refuse the request, then change the account through the rules or directly, fill the response
 * with the changes and mark the account dirty. Store purchases and restores go further and write
 * the file at once through WriteAtOnce. A store purchase that cannot be written is rolled back and
 * refused.
 */
#include "ZKShopHandlers.h"

#include "ZKIShopRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"

#include "engine/Log.h"

namespace
{
using Kind = ZKRequestKind;
constexpr int64_t DaySeconds = 86400;

void GetCashShopItemList(ZKRequestFrame<Kind::GetCashShopItemList>& frame, ZKIShopRules& rules)
{
    frame.GetResponse().ProductUIDList = rules.InAppProductUIDs();
}

void BuyHeart(ZKRequestFrame<Kind::BuyHeart>& frame, ZKIShopRules& rules)
{
    auto& data = frame.Processor().Data();
    auto& user = data.Account.UserData;
    // Taken once, so the cost that is checked is also the one spent and reported.
    const ZKIShopRules::Values values = rules.ShopValues();
    if (rules.IsHeartFreeTime())
    {
        engine::Log::Warning("BuyHeart refused: the hearts are unlimited now");
        return frame.Refuse();
    }
    // Gold equal to the cost is enough: 900 gold at a cost of 900 buys the hearts and leaves 0.
    // Both refusals come before the first change to the account.
    if (user.Gold < values.HeartBuyCost)
    {
        engine::Log::Warning("BuyHeart refused: not enough gold");
        return frame.Refuse();
    }
    auto& r = frame.GetResponse();
    rules.Spend(ZKBuyPriceType::Gold, values.HeartBuyCost);
    r.GoldChange = -values.HeartBuyCost;
    rules.AddHearts(values.HeartBuyCount);
    r.HeartAdded = values.HeartBuyCount;
    // Read after the hearts were added, so the response carries the time as it stands with them.
    r.HeartModifyTimeSec = user.HeartModifyTimeSec;
    data.MarkAccountDirty();
}

// The store has charged for it: try the write even while an earlier full
// disk holds the others back, so the purchase is on the file as soon as there
// is space; a write that fails again raises the flag again. False: the
// account is not on the file.
bool WriteAtOnce(ZKLocalDataManager& data)
{
    data.ClearDiskFull();
    data.WriteNow();
    // The dirty flag is the success signal, so callers must mark the account dirty before calling.
    // Without the mark, a clean account would read as saved.
    return !data.IsAccountDirty();
}

// The store took the money before this request: the purchase is booked and
// written to the file at once, so ending the app right after cannot lose it.
void BuyCashItem(ZKRequestFrame<Kind::BuyCashItem>& frame, ZKIShopRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& processor = frame.Processor();
    auto& data = processor.Data();
    auto& user = data.Account.UserData;
    const ZKShopItemData* row = rules.InAppRow(q.ItemUID);
    if (!row)
    {
        // Without its row nothing says what was bought: nothing is paid.
        engine::Log::Error("BuyCashItem refused: no store entry " + std::to_string(q.ItemUID));
        return frame.Refuse(ZKBuyCashItemResponse::Error::NotExistProductItem);
    }
    // Goods the file does not hold are not granted: the store keeps the
    // purchase open and hands it over again.
    const ZKLocalData_Account unpaid = data.Account;
    // The flag belongs to the account, not to the row, so the first purchase of any Once row sets
    // it. Later ones are still granted but are not reported as the first.
    if (row->ItemBuyType == ZKItemBuyType::Once && user.OnlyonePurchase01 != 1)
    {
        user.OnlyonePurchase01 = 1;
        r.IsFirstOnceBuy = true;
    }
    switch (row->InAppShopType)
    {
    case ZKInAppShopType::PremiumTicket:
    {
        const int32_t days = rules.ShopValues().PremiumTicketDays;
        const int64_t now = rules.LocalNow();
        const int64_t next0900 = now + rules.SecondsUntilNext0900(0);
        // The next 09:00 counts as the first of the days, hence days minus 1. With 30 days the end
        // lies 29 times 86,400, or 2,505,600 seconds, after it; with 1 day it is that 09:00
        // itself. Both times are set from now, whatever they held before.
        user.PremiumTicketEndTimeSec = next0900 + int64_t{days - 1} * DaySeconds;
        user.PremiumTicketNextRewardTimeSec = next0900;
        rules.MailPremiumContinueTickets(1);
        // This reward is paid with the purchase and goes into a field of its own, leaving Reward
        // unset for a ticket.
        r.PremiumTicketReward =
            processor.GrantRewardDrop(rules.ShopValues().PremiumTicketRewardID, false, true);
        break;
    }
    case ZKInAppShopType::PiggyBank:
    {
        // Copied before the piggy bank is emptied, as the grant and the response both need the
        // amount. No drop is rolled, so the result is built by hand with the gold alone.
        const int32_t gold = user.PiggyGold;
        rules.AddGold(gold, false);
        r.Reward = std::make_shared<ZKRewardResult>();
        r.Reward->GoldChange = gold;
        user.PiggyGold = 0;
        break;
    }
    default:
        // A sale is granted like the other store entries and also resets its opening time.
        if (row->InAppShopType == ZKInAppShopType::Sale)
            user.SaleShopOpenTimeSec = 0;
        r.Reward = processor.GrantRewardDrop(row->RewardID, false, false);
        break;
    }
    r.ProductUID = q.ProductUID;
    r.ItemUID = q.ItemUID;
    r.ProductID = q.ProductID;
    // Counted before the write, so the goods and the count are saved together.
    rules.AddPurchaseCount();
    data.MarkAccountDirty();
    if (WriteAtOnce(data))
        return;
    engine::Log::Error("BuyCashItem refused: the purchase could not be saved; the store keeps it for later");
    // Puts the whole account back as it was before the first change, including the once flag, the
    // ticket times and the piggy gold. Any account change added to this handler must come after
    // the copy was taken to be undone here.
    data.Account = unpaid;
    // The response was already filled, so its goods and the first-purchase mark are cleared; a
    // refused purchase must not show rewards the account does not have.
    r.Reward.reset();
    r.PremiumTicketReward.reset();
    r.IsFirstOnceBuy = false;
    frame.Refuse(ZKBuyCashItemResponse::Error::SaveFailed);
}

// Sets the once flag and grants no goods, so repeating a restore changes nothing more.
void RestoreCashItem(ZKRequestFrame<Kind::RestoreCashItem>& frame)
{
    auto& data = frame.Processor().Data();
    data.Account.UserData.OnlyonePurchase01 = 1;
    data.MarkAccountDirty();
    WriteAtOnce(data);
}

// A price in one of the three currencies, or nothing for another type.
int32_t* Purse(ZKLocalUserData& user, ZKBuyPriceType type)
{
    // The pointer leads into the account itself. BuyShopItem uses it just to read the balance and
    // leaves the payment to the rules. Null means the row has no price in these currencies, and
    // nothing is charged.
    switch (type)
    {
    case ZKBuyPriceType::Gold:
        return &user.Gold;
    case ZKBuyPriceType::Chocolate:
        return &user.Chocolate;
    case ZKBuyPriceType::Watermelone:
        return &user.Watermelone;
    }
    return nullptr;
}

void BuyShopItem(ZKRequestFrame<Kind::BuyShopItem>& frame, ZKIShopRules& rules)
{
    using E = ZKBuyShopItemResponse::Error;
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& processor = frame.Processor();
    auto& data = processor.Data();
    auto& account = data.Account;
    const ZKShopItemData* row = rules.ShopRow(q.ItemUID);
    // A store entry is paid in money, which only a store purchase books.
    if (!row || rules.InAppRow(q.ItemUID) == row)
        return frame.Refuse(E::DataError);
    // The score and the stage level are brought to one 64-bit type so that both compare with the
    // same need. A need of 50 refuses 49 and accepts 50.
    const int64_t reached = row->BuyNeedLevelType == ZKBuyNeedLevelType::BestPvpScore
                                ? account.PvpData.TotalBestScore
                                : int64_t{account.UserData.BestClearStageLevel};
    if (reached < row->BuyNeedLevel)
        return frame.Refuse(E::NotEnoughNeedLevel);
    const int32_t price = row->BuyPriceAmount;
    if (const int32_t* purse = Purse(account.UserData, row->ItemBuyPriceType))
    {
        // The last refusal in this handler. From here on the price is spent, so a new check
        // belongs above this point.
        if (*purse < price)
            return frame.Refuse(E::NotEnoughGoods);
        rules.Spend(row->ItemBuyPriceType, price);
        // Reports the price as a negative change in the currency that paid it. A currency added to
        // Purse needs a case here too, or the payment would be missing from the response.
        switch (row->ItemBuyPriceType)
        {
        case ZKBuyPriceType::Gold:
            r.GoldChange = -price;
            break;
        case ZKBuyPriceType::Chocolate:
            r.ChocolateChange = -price;
            break;
        case ZKBuyPriceType::Watermelone:
            r.WatermeloneChange = -price;
            break;
        }
    }
    uint32_t rewardID = row->RewardID;
    if (q.BuyType == ZKShopBuyType::WatermeloneShop)
    {
        // Once bought, the row pays its alternative from then on.
        rewardID = rules.WatermelonShopRewardID(*row);
        if (row->AlternativeRewardID != 0)
            rules.AddBoughtAlternativeReward(row->AlternativeRewardID);
    }
    r.ShopRewardID = rewardID;
    r.ItemUID = q.ItemUID;
    r.BuyType = q.BuyType;
    r.Reward = processor.GrantRewardDrop(rewardID, true, false);
    data.MarkAccountDirty();
}

// An ad heart is owed only while the ad-heart stock holds one.
void RewardAdsHeart(ZKRequestFrame<Kind::RewardAdsHeart>& frame, ZKIShopRules& rules)
{
    if (rules.AdsHeartStock() <= 0)
        return frame.Refuse();
    // The stock is used up before the hearts are considered, so an ad watched during unlimited
    // hearts still costs one, although no hearts are added then.
    rules.UseAdsHeart();
    auto& data = frame.Processor().Data();
    auto& r = frame.GetResponse();
    const int32_t count = rules.ShopValues().AdsHeartCount;
    if (!rules.IsHeartFreeTime())
        rules.AddHearts(count);
    r.HeartModifyTimeSec = data.Account.UserData.HeartModifyTimeSec;
    r.HeartAdded = count;
    data.MarkAccountDirty();
}

// A watched ad sets the mode's tickets to its refill count, up or down.
template <Kind K, class Count> void RefillTickets(ZKRequestFrame<K>& frame, int32_t& tickets, Count count)
{
    // The parameter refers to the account's own field, so this assignment is the change that gets
    // saved. It replaces the count and does not add: 2 tickets with a refill of 5 become 5, and so
    // do 7.
    tickets = count();
    // The puzzle response names its field differently from the other two. The choice is made at
    // compile time because the branch not taken would not compile for that response type.
    if constexpr (K == Kind::RewardAdsPuzzleTicket)
        frame.GetResponse().PuzzleTicket = tickets;
    else
        frame.GetResponse().Ticket = tickets;
    frame.Processor().Data().MarkAccountDirty();
}
} // namespace

// The handlers keep a reference to the rules, so the rules must live for as long as the processor
// can call them.
void ZKShopHandlers::Register(ZKLocalRequestProcessor& processor, ZKIShopRules& rules)
{
    processor.Register<Kind::GetCashShopItemList>([&rules](ZKRequestFrame<Kind::GetCashShopItemList>& f)
                                                  { GetCashShopItemList(f, rules); });
    processor.Register<Kind::BuyHeart>([&rules](ZKRequestFrame<Kind::BuyHeart>& f) { BuyHeart(f, rules); });
    processor.Register<Kind::BuyCashItem>([&rules](ZKRequestFrame<Kind::BuyCashItem>& f)
                                          { BuyCashItem(f, rules); });
    processor.Register<Kind::RestoreCashItem>([](ZKRequestFrame<Kind::RestoreCashItem>& f)
                                              { RestoreCashItem(f); });
    processor.Register<Kind::BuyShopItem>([&rules](ZKRequestFrame<Kind::BuyShopItem>& f)
                                          { BuyShopItem(f, rules); });
    processor.Register<Kind::RewardAdsHeart>([&rules](ZKRequestFrame<Kind::RewardAdsHeart>& f)
                                             { RewardAdsHeart(f, rules); });
    // The three ad refills differ only in the account field they pass and the count they ask for.
    // The count is a callable, so it is read when the request runs, not at registration.
    processor.Register<Kind::RewardAdsPuzzleTicket>(
        [&rules](ZKRequestFrame<Kind::RewardAdsPuzzleTicket>& f)
        {
            RefillTickets(f, f.Processor().Data().Account.PuzzleContentsData.PuzzleTicket,
                          [&] { return rules.PuzzleTicketRefillCount(); });
        });
    processor.Register<Kind::RewardAdsTriPeaksTicket>(
        [&rules](ZKRequestFrame<Kind::RewardAdsTriPeaksTicket>& f)
        {
            RefillTickets(f, f.Processor().Data().Account.TriPeaksData.Ticket,
                          [&] { return rules.TriPeaksTicketRefillCount(); });
        });
    processor.Register<Kind::RewardAdsMergeMatchTicket>(
        [&rules](ZKRequestFrame<Kind::RewardAdsMergeMatchTicket>& f)
        {
            RefillTickets(f, f.Processor().Data().Account.MergeMatchData.Ticket,
                          [&] { return rules.MergeMatchTicketRefillCount(); });
        });
}
