/*
 * Reports a granted reward as item-earn events and changes neither the reward nor the balances.
 * The overload that takes a goods module reads its balances through ZKEarnTotalsOf and forwards to
 * the overload that takes totals, which does the work. That one walks the hearts, the ads-skip
 * tickets, the named items and then the remaining currencies, using the item table to tell what
 * each granted uid is. Balances are read once per reward, so events about the same currency share
 * one total.
 */
#include "ZKRewardReceiverSteps.h"

#include "ZKGameDataQuery.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKRewardApply.h"
#include "ZKSNSState.h"
#include "ZKTagCategoryInstance.h"


namespace
{
void LogItemEarn(const char* event, const std::string& item, int32_t amount, int32_t total,
                 const std::string& place, const ZKEarnEventContext& who)
{
    ZKAnalyticsEvents::LogItemEarn(event, who, item, amount, total, place);
}
// Gives null when there is no item table, which the callers take as an item with nothing to
// report.
template <class T> const T* Row(const ZKItemCategory* items, uint32_t uid)
{
    return items ? items->GetItemByUID<T>(uid) : nullptr;
}

// The heart times that come as items: an unlimited-heart item names its seconds.
void HeartTimeEarn(const ZKItemData_Event* event, bool mailed, const std::string& place,
                   const ZKEarnEventContext& who)
{
    // Callers pass the lookup's result unchecked, so a null row simply sends nothing.
    if (!event)
        return;
    // With a Value01 of 1800 the name is infiniteheart_1800, or infiniteheart_mail_1800 when
    // mailed. Amount and total are both 1, as the length is carried by the name.
    if (event->EventItemType == ZKEventItemType::Infinite_Heart)
        LogItemEarn("itemern_Heart",
                    (mailed ? "infiniteheart_mail_" : "infiniteheart_") + std::to_string(event->Value01), 1,
                    1, place, who);
    else if (event->EventItemType == ZKEventItemType::Maxup_Heart)
        LogItemEarn("itemern_Heart", mailed ? "maxupheart_mail" : "maxupheart", 1, 1, place, who);
}
} // namespace

ZKEarnTotals ZKEarnTotalsOf(const ZKGoodsState* goods)
{
    if (!goods)
        return {};
    // The values fill ZKEarnTotals by position, and its fields are all int32_t. Reordering the
    // struct without this line would still compile and report balances under the wrong currency.
    return {goods->GetHeartCount(), goods->GetAdsSkipTicket(), goods->GetGold(),
            goods->GetChocolate(),  goods->GetWatermelone(),   goods->GetContinueTicket()};
}

void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKGoodsState* goods,
                     const ZKEarnEventContext& who, ZKInventoryState* inventory)
{
    if (result)
        ZKLogRewardEarn(result, place, ZKEarnTotalsOf(goods), who, inventory);
}

void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKEarnTotals& totals,
                     const ZKEarnEventContext& who, ZKInventoryState* inventory)
{
    if (!result)
        return;
    // The inventory's own table is preferred, with the shared instance used when no inventory is
    // passed. If that is null too, events that need a row are left out while the plain goods
    // changes are still reported.
    const ZKItemCategory* items =
        inventory ? &inventory->GetItemTable() : ZKTagCategoryInstance<ZKItemCategory>::Get();
    const ZKRewardResult& r = *result;
    // An absent list is read as this empty one, so the loops below need no test of their own. It
    // is static so that it outlives the references bound to it.
    static const std::vector<ZKItemGrant> none;
    const std::vector<ZKItemGrant>& direct = r.ItemList ? *r.ItemList : none;
    const std::vector<ZKItemGrant>& mailed = r.MailItemList ? *r.MailItemList : none;
    const auto money = [items](const ZKItemGrant& grant, ZKMoneyType type)
    {
        const auto* row = Row<ZKItemData_Money>(items, grant.ItemUID);
        return row && row->MoneyType == type;
    };

    const int32_t hearts = totals.Hearts;
    if (r.HeartChange > 0)
        LogItemEarn("itemern_Heart", "heart", r.HeartChange, hearts, place, who);
    for (const ZKItemGrant& grant : direct)
        HeartTimeEarn(Row<ZKItemData_Event>(items, grant.ItemUID), false, place, who);
    for (const ZKItemGrant& grant : mailed)
    {
        // Hearts sent by mail are recognised by their money type and get a name of their own,
        // while the total is the same balance the direct hearts report. Anything else is tried as
        // a heart time.
        if (money(grant, ZKMoneyType::Stamina))
            LogItemEarn("itemern_Heart", "heart_mail", grant.Count, hearts, place, who);
        else
            HeartTimeEarn(Row<ZKItemData_Event>(items, grant.ItemUID), true, place, who);
    }
    const int32_t tickets = totals.AdsSkipTicket;
    if (r.AdsSkipTicketChange > 0)
        LogItemEarn("itemern_AdsTicket", "AdsSkipTicket", r.AdsSkipTicketChange, tickets, place, who);
    // Tickets can also arrive as item lines. Each line sends its own event with the same total:
    // lines of 1 and 2 at a balance of 5 both report 5.
    for (const ZKItemGrant& grant : direct)
        if (money(grant, ZKMoneyType::AdsSkipTicket))
            LogItemEarn("itemern_AdsTicket", "AdsSkipTicket", grant.Count, tickets, place, who);
    // Consume items, boosters and weapons by their own names; their totals are
    // what the inventory holds after the grant.
    struct Kind
    {
        ZKItemType Type;
        const char* Event;
        std::string (*Name)(uint32_t);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // a constant.
    static constexpr Kind kinds[] = {
        {ZKItemType::Consume, "itemern_Consume",
         [](uint32_t uid) { return "consume_" + std::to_string(ZKGameDataQuery::GetConsumeItemIndex(uid)); }},
        {ZKItemType::Boost, "itemern_Booster",
         [](uint32_t uid) { return "booster_" + std::to_string(ZKGameDataQuery::GetBoosterItemIndex(uid)); }},
        {ZKItemType::Weapon, "itemern_Weapon", [](uint32_t uid) { return "Weapon_" + std::to_string(uid); }},
    };
    // The kinds form the outer loop, so events come out as consume items, boosters and then
    // weapons, whatever the order of the grants.
    for (const Kind& kind : kinds)
        for (const ZKItemGrant& grant : direct)
        {
            const ZKItemData* row = items ? items->GetItemByUID(grant.ItemUID) : nullptr;
            if (!row || row->itemType() != kind.Type)
                continue;
            // The total falls back to 0 without an inventory or when it holds no such item.
            const ZKInventoryItem* held = inventory ? inventory->FindItemByUID(grant.ItemUID) : nullptr;
            LogItemEarn(kind.Event, kind.Name(grant.ItemUID), grant.Count, held ? held->GetCount() : 0, place,
                        who);
        }
    if (r.GoldChange > 0)
        LogItemEarn("itemern_Gold", "gold", r.GoldChange, totals.Gold, place, who);
    if (r.ChocolateChange > 0)
        LogItemEarn("itemern_Choco", "choco", r.ChocolateChange, totals.Chocolate, place,
                    who);
    // Candies are counted with the watermelons.
    for (int32_t melons : {r.WatermeloneChange, r.HalloweenCandyChange})
        if (melons > 0)
            LogItemEarn("itemern_Watermelone", "melon", melons, totals.Watermelone, place,
                        who);
    if (r.ContinueTicketChange > 0)
        LogItemEarn("itemern_ContinueTicket", "ContinueTicket", r.ContinueTicketChange,
                    totals.ContinueTicket, place, who);
}
