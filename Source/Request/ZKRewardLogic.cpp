/*
 * Turns a drop id and a stream of random draws into a summary of goods counts, direct items and
 * mailed items, and turns a granted result into popup lines. RollRewardDrop looks at the drop's
 * dynamic type and passes it to RollAssign or RollRandom, which fill one shared summary through
 * Append and AddToSummary. The code keeps no state between calls, so the outcome rests on the
 * tables and on the order in which draws are taken. Adding, removing or moving a draw therefore
 * shifts the results that follow it for the same generator.
 */
#include "ZKRewardLogic.h"

#include "ZKLocalCollectionData.h"

#include "ZKGameConstantsTable.h"
#include "ZKItemData.h"
#include "ZKMathUtil.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace
{
// The list comes into being with its first grant, so an absent list means nothing was granted.
// Repeated uids are not merged: two grants of 3 stay two lines of 3.
void Append(ZKOptionalList<ZKItemGrant>& list, uint32_t uid, int32_t count)
{
    if (!list)
        list.emplace();
    list->push_back(ZKItemGrant{uid, count});
}

// Multiplies in 64 bits and then clamps, since the int32 product could overflow: 1,500,000,000
// times 2 gives 3,000,000,000, which is stored as 2,147,483,647.
int32_t Times(int32_t count, int32_t factor)
{
    const int64_t v = int64_t{count} * factor;
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// An item that is neither weapon nor consume reports -1, which matches no grade of 0 or more in
// PickItemByGrade.
int32_t Grade(const ZKItemData& item)
{
    if (const auto* weapon = dynamic_cast<const ZKItemData_Weapon*>(&item))
        return weapon->Grade;
    if (const auto* consume = dynamic_cast<const ZKItemData_Consume*>(&item))
        return consume->Grade;
    return -1;
}

void RollAssign(const ZKRewardLogic::Tables& tables, const ZKRewardDropAssign& drop, const ZKRewardDraw& draw,
                ZKRewardSummary& summary)
{
    for (const auto& group : drop.Datas)
    {
        const ZKRewardDropAssignItem* entry = group ? group->ChooseEntry(draw) : nullptr;
        if (!entry)
            continue;
        // The count is rolled before the item is looked up, so an entry whose item is missing
        // still takes its count draws and the groups after it see the same draws as otherwise.
        const int32_t count = ZKRewardDropRollCount(entry->MinCount, entry->MaxCount, draw);
        // An entry naming no item is a table fault; it gives nothing.
        const ZKItemData* item = tables.Items->GetItemByUID(entry->ItemRefUID);
        if (!item)
            continue;
        // Mailed goods stay item lines: a gold uid sent by mail lands in MailItemList and leaves
        // GoldCount alone. The same uid with another payment type goes through AddToSummary and
        // raises GoldCount.
        if (entry->PaymentsType == ZKPaymentsType::Mail)
            Append(summary.MailItemList, item->UID, count);
        else
            ZKRewardLogic::AddToSummary(summary, *tables.Constants, item->UID, count);
    }
}

void RollRandom(const ZKRewardLogic::Tables& tables, const ZKRewardDropRandom& drop, const ZKRewardDraw& draw,
                ZKRewardSummary& summary)
{
    for (const auto& group : drop.Datas)
    {
        const ZKRewardDropRandomItemBase* entry = group ? group->ChooseEntry(draw) : nullptr;
        // The cast also yields null for a null entry, so an empty group, a failed choice and a
        // non-consume entry all end here before any further draw is taken.
        const auto* consume = dynamic_cast<const ZKRewardDropRandomItemConsume*>(entry);
        if (!consume)
            continue;
        // The comparison is strict, so a rate of 0 never turns critical. With a rate of 0.25 a
        // draw of 0.2 is critical and a draw of 0.25 is not.
        const bool critical = std::clamp(draw(), 0.0f, 1.0f) < consume->CriRate;
        const int32_t count = critical ? ZKRewardDropRollCount(consume->CriMinCount, consume->CriMaxCount, draw)
                                       : ZKRewardDropRollCount(consume->MinCount, consume->MaxCount, draw);
        // The list index counts from 0 and grades from 1, so picking index 2 asks for grade 3.
        const int32_t grade = ZKMathUtil::PickWeightedIndex(consume->GradeRateList, draw) + 1;
        const ZKItemData* item = ZKRewardLogic::PickItemByGrade(*tables.Items, ZKItemType::Consume, grade, draw);
        if (!item)
            continue;
        // The test is for Immediate, so any other payment type goes to the mail. RollAssign tests
        // for Mail instead and hands out the rest directly; a new payment type would take
        // different ways in the two.
        Append(consume->PaymentsType == ZKPaymentsType::Immediate ? summary.ItemList : summary.MailItemList, item->UID,
               count);
    }
}
} // namespace

ZKRewardSummaryPtr ZKRewardLogic::RollRewardDrop(const Tables& tables, uint32_t dropID, const ZKRewardDraw& draw)
{
    auto summary = std::make_shared<ZKRewardSummary>();
    // The summary is made before this test, so callers get an empty summary rather than a null
    // pointer when a table or the generator is absent.
    if (!tables.Drops || !tables.Items || !tables.Constants || !draw)
        return summary;
    // An unknown id may come back as null; both casts then fail and the summary stays empty.
    const ZKRewardDropBase* drop = tables.Drops->GetByID(dropID);
    if (const auto* assign = dynamic_cast<const ZKRewardDropAssign*>(drop))
        RollAssign(tables, *assign, draw, *summary);
    else if (const auto* random = dynamic_cast<const ZKRewardDropRandom*>(drop))
        RollRandom(tables, *random, draw, *summary);
    return summary;
}

void ZKRewardLogic::AddToSummary(ZKRewardSummary& s, const ZKGameConstantsTable& c, uint32_t uid, int32_t count)
{
    // This array and the uid array below are matched by position, so a new goods kind must be
    // added at the same place in both. The sixth place, for example, pairs HeartCount with
    // StaminaItemUID.
    int32_t* goods[] = {&s.GoldCount,           &s.WatermeloneCount, &s.HalloweenCandyCount,
                        &s.ContinueTicketCount, &s.ChocolateCount,   &s.HeartCount,
                        &s.StarTicketCount,     &s.AdsSkipTicketCount};
    const uint32_t uids[] = {c.GoldItemUID,           c.WatermeloneItemUID, c.HalloweenCandyItemUID,
                             c.ContinueTicketItemUID, c.ChocolateItemUID,   c.StaminaItemUID,
                             c.StarTicketItemUID,     c.AdsSkipTicketItemUID};
    // A constant of 0 is skipped, so a goods kind without a uid cannot catch a grant whose uid is
    // 0.
    for (size_t i = 0; i < std::size(uids); ++i)
        if (uids[i] != 0 && uid == uids[i])
        {
            *goods[i] = static_cast<int32_t>(std::clamp<int64_t>(int64_t{*goods[i]} + count, INT32_MIN, INT32_MAX));
            return;
        }
    if (c.PuzzleTicketItemUID != 0 && uid == c.PuzzleTicketItemUID)
        return;
    Append(s.ItemList, uid, count);
}

ZKRewardSummaryPtr ZKRewardLogic::MakeGoodsSummary(const Tables& tables, uint32_t itemUID, int32_t count)
{
    auto summary = std::make_shared<ZKRewardSummary>();
    // Goods such as gold need a row in the item table too, although AddToSummary would recognise
    // them by the constants alone.
    if (tables.Items && tables.Constants && tables.Items->GetItemByUID(itemUID))
        AddToSummary(*summary, *tables.Constants, itemUID, count);
    return summary;
}

// Works in place, so repeated calls compound: a factor of 2 and then one of 3 leave six times the
// first counts.
void ZKRewardLogic::MultiplySummary(ZKRewardSummary& s, const ZKItemCategory& items, int32_t factor)
{
    for (int32_t* count : {&s.HeartCount, &s.GoldCount, &s.ChocolateCount, &s.StarTicketCount,
                           &s.AdsSkipTicketCount, &s.WatermeloneCount, &s.HalloweenCandyCount,
                           &s.ContinueTicketCount})
        *count = Times(*count, factor);
    if (s.ItemList)
        for (ZKItemGrant& grant : *s.ItemList)
        {
            // An avatar is owned once, however many came.
            const ZKItemData* item = items.GetItemByUID(grant.ItemUID);
            // An item the table lacks is not known to be an avatar, so its count is multiplied.
            if (!item || !item->IsAvatar())
                grant.Count = Times(grant.Count, factor);
        }
    if (s.MailItemList)
        for (ZKItemGrant& grant : *s.MailItemList)
            grant.Count = Times(grant.Count, factor);
}

const ZKItemData* ZKRewardLogic::PickItemByGrade(const ZKItemCategory& items, ZKItemType type, int32_t grade,
                                                 const ZKRewardDraw& draw)
{
    if (type != ZKItemType::Weapon && type != ZKItemType::Consume)
        return nullptr;
    std::vector<ZKItemData*> list;
    items.GetItemListByType(type, list);
    // Removing the other grades keeps the rest in order, which the draw below relies on to give
    // the same item for the same draw.
    std::erase_if(list, [grade](const ZKItemData* item) { return Grade(*item) != grade; });
    // Leaves before the draw, so a grade without items takes none from the generator.
    if (list.empty())
        return nullptr;
    const float r = std::clamp(draw(), 0.0f, 1.0f);
    // Scales the draw to an index: with 5 items, 0.5 gives 2. A draw of exactly 1.0 gives 5, which
    // is past the end, so it is held at 4.
    return list[std::min(list.size() - 1, static_cast<size_t>(r * static_cast<float>(list.size())))];
}

std::vector<ZKRewardEntry> ZKRewardLogic::GetRewardEntryList(const ZKRewardResult* result, bool isBuy,
                                                             const ZKGameConstantsTable& c)
{
    std::vector<ZKRewardEntry> list;
    if (!result)
        return list;
    const std::pair<uint32_t, int32_t> goods[] = {
        {c.GoldItemUID, result->GoldChange},
        {c.WatermeloneItemUID, result->WatermeloneChange},
        {c.HalloweenCandyItemUID, result->HalloweenCandyChange},
        {c.ContinueTicketItemUID, result->ContinueTicketChange},
        {c.ChocolateItemUID, result->ChocolateChange},
        {c.StaminaItemUID, result->HeartChange},
        {c.StarTicketItemUID, result->StarTicketChange},
        {c.AdsSkipTicketItemUID, result->AdsSkipTicketChange},
    };
    // A negative change is goods spent and gets no line. The icon names are left empty here, and
    // only direct items carry a piece count.
    for (const auto& [uid, change] : goods)
        if (change > 0)
            list.push_back(ZKRewardEntry{false, uid, change, {}, {}, 0, isBuy});
    if (result->MailItemList)
        for (const ZKItemGrant& grant : *result->MailItemList)
            list.push_back(ZKRewardEntry{true, grant.ItemUID, grant.Count, {}, {}, 0, isBuy});
    if (result->ItemList)
        for (const ZKItemGrant& grant : *result->ItemList)
            list.push_back(ZKRewardEntry{false, grant.ItemUID, grant.Count, {}, {}, grant.PieceCount, isBuy});
    return list;
}

// Builds a separate record with the values at the time of the call.
ZKSNSServerItemPtr ZKRewardLogic::ToSNSPostRecord(const ZKLocalSNSItemData& post)
{
    auto record = std::make_shared<ZKSNSServerItem>();
    record->ItemUID = post.UID;
    record->Type = post.Type;
    record->TypeValue01 = post.TypeValue01;
    record->TypeValue02 = post.TypeValue02;
    record->CreatedUtcSec = post.CreatedUtcSec;
    record->LikeModifyUtcSec = post.LikeModifyUtcSec;
    record->IsGetRewarded = post.IsGetRewarded;
    return record;
}
