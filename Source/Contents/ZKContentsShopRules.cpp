/*
 * Answers the shop requests' questions about rows, costs and refill counts, and carries out the
 * balance changes they ask for. Rows come from the shop table picked in Shops(), while spending,
 * hearts, gold and purchase counts go to the static ZKContentsRules. Separate objects of this
 * class therefore act on the same account and differ only in the tables they were given. A missing
 * table gives null, an empty list or default values rather than an error.
 */
#include "ZKContentsShopRules.h"

#include "ZKContentsRequestRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKGameConstants.h"
#include "ZKUserMailBox.h"

using namespace ZKContentsTables;

const ZKShopCategory* ZKContentsShopRules::Shops() const
{
    // Picked again on each call, so a table loaded after this object was built is still found;
    // null until then.
    return Pick(m_shops);
}

const ZKShopItemData* ZKContentsShopRules::ShopRow(uint32_t itemUID) const
{
    const ZKShopCategory* shops = Shops();
    // UID 0 stands for no item and is turned away before the lookup.
    return shops && itemUID != 0 ? shops->GetShopItemDataByItemUID(itemUID) : nullptr;
}

const ZKShopItemData* ZKContentsShopRules::InAppRow(uint32_t itemUID) const
{
    const ZKShopCategory* shops = Shops();
    const ZKShopData* store = shops ? shops->GetByShopType(ZKShopType::InApp) : nullptr;
    return store && itemUID != 0 ? store->GetShopItemDataByID(itemUID) : nullptr;
}

std::vector<uint32_t> ZKContentsShopRules::InAppProductUIDs() const
{
    std::vector<uint32_t> list;
    const ZKShopCategory* shops = Shops();
    // The rows keep their table order, and null rows or rows not marked useable are left out.
    // Without the in-app store the list stays empty.
    if (const ZKShopData* store = shops ? shops->GetByShopType(ZKShopType::InApp) : nullptr)
        for (const auto& row : store->ShopItemDatas)
            if (row && row->IsUseable)
                list.push_back(row->UID);
    return list;
}

ZKIShopRules::Values ZKContentsShopRules::ShopValues() const
{
    Values v = CommonValue(
        [](const ZKContentsCommonCategory& c)
        {
            return Values{c.SteminaImmediateBuyCost, c.SteminaImmediateBuyReawrdCount,
                          c.RewardAdsStaminaRewardCount, c.PremiumTicketDurationDay, 0};
        });
    // This ID lives in the daily reward table, so it is filled in separately and can be set even
    // when the common table has not loaded.
    if (const ZKDailyRewardCategory* daily = Pick(m_daily))
        v.PremiumTicketRewardID = daily->GetPremiumTicketDailyRewardIDAt(0);
    return v;
}

bool ZKContentsShopRules::IsHeartFreeTime() const
{
    return ZKContentsRules::IsHeartFreeTime();
}

int32_t ZKContentsShopRules::AdsHeartStock() const
{
    return ZKContentsRules::GetAdsHeartCount();
}

void ZKContentsShopRules::UseAdsHeart()
{
    ZKContentsRules::UseAdsHeart();
}

void ZKContentsShopRules::AddHearts(int32_t n)
{
    ZKContentsRules::AddHearts(n);
}

void ZKContentsShopRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

void ZKContentsShopRules::Spend(ZKBuyPriceType currency, int32_t amount)
{
    // A currency outside these three changes no balance and reports nothing, so the caller can't
    // tell from here that no charge was made.
    switch (currency)
    {
    case ZKBuyPriceType::Gold:
        ZKContentsRules::SpendGold(amount);
        break;
    case ZKBuyPriceType::Chocolate:
        ZKContentsRules::SpendChocolate(amount);
        break;
    case ZKBuyPriceType::Watermelone:
        ZKContentsRules::SpendWatermelon(amount);
        break;
    }
}

void ZKContentsShopRules::AddPurchaseCount()
{
    ZKContentsRules::AddPurchaseCount();
}

void ZKContentsShopRules::MailPremiumContinueTickets(int32_t count)
{
    ZKContentsRewardGrantRules mail;
    // The tickets are sent as mail and not added to a held count here.
    mail.AddMail(ZKGameConstants::Table.ContinueTicketItemUID, count,
                 static_cast<int32_t>(ZKMailType::PremiumContinueTicketRewardItem),
                 mail.MailLifeTimeSec(true));
}

int64_t ZKContentsShopRules::LocalNow() const
{
    return ZKContentsRules::LocalNow();
}

int64_t ZKContentsShopRules::SecondsUntilNext0900(int32_t extraDays) const
{
    return ZKContentsRules::SecondsUntilNext0900(extraDays);
}

uint32_t ZKContentsShopRules::WatermelonShopRewardID(const ZKShopItemData& row) const
{
    // As the local data queries choose: a bought alternative stays chosen.
    if (ZKContentsRules::IsAlternativeRewardBought(row.RewardID))
        return row.RewardID;
    // The order matters. With RewardID 10 and AlternativeRewardID 20 and neither bought, 10 is
    // returned while it is still new, otherwise 20. Once 20 is recorded as bought, this check
    // returns 20 even if 10 would count as new.
    if (ZKContentsRules::IsAlternativeRewardBought(row.AlternativeRewardID))
        return row.AlternativeRewardID;
    return ZKContentsRules::IsRewardItemNew(row.RewardID) ? row.RewardID : row.AlternativeRewardID;
}

void ZKContentsShopRules::AddBoughtAlternativeReward(uint32_t rewardID)
{
    ZKContentsRules::AddBoughtAlternativeReward(rewardID);
}

int32_t ZKContentsShopRules::PuzzleTicketRefillCount() const
{
    return ZKContentsRules::GetPuzzleTicketRefillCount();
}

int32_t ZKContentsShopRules::TriPeaksTicketRefillCount() const
{
    return ZKContentsRules::GetTriPeaksTicketRefillCount();
}

int32_t ZKContentsShopRules::MergeMatchTicketRefillCount() const
{
    return ZKContentsRules::GetMergeMatchTicketRefillCount();
}

uint32_t ZKContentsShopRules::FirstRewardItem(uint32_t shopItemUID) const
{
    const ZKShopItemData* row = ShopRow(shopItemUID);
    // AssignDrop gives null for a drop of another kind, so such a reward ends in 0 just like an
    // unknown shop item.
    const ZKRewardDropAssign* drop = row ? AssignDrop(row->RewardID) : nullptr;
    if (!drop || drop->Datas.empty() || !drop->Datas.front() || drop->Datas.front()->Datas.empty())
        return 0;
    return drop->Datas.front()->Datas.front()->ItemRefUID;
}
