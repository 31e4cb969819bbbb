/*
 * Carries the outcome of a handled request from its response into the runtime modules: goods and
 * items, feed posts and quest values. The functions keep no state and accept absent modules and
 * lists. Rewards must be applied once per result, since the amounts are added to what the modules
 * hold.
 */
#include "ZKRewardApply.h"

#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKSNSState.h"
#include "ZKUserQuestList.h"

#include <string>

void ZKApplyRewardResult(ZKRewardResult* result, ZKGoodsState* goods, ZKInventoryState* inventory)
{
    if (!result)
        return;
    if (goods)
    {
        const ZKRewardResult& r = *result;
        if (r.GoldChange != 0)
            goods->AddGold(r.GoldChange);
        if (r.WatermeloneChange != 0)
            goods->AddWatermelone(r.WatermeloneChange);
        // Halloween candies share the watermelon count.
        if (r.HalloweenCandyChange != 0)
            goods->AddWatermelone(r.HalloweenCandyChange);
        if (r.ContinueTicketChange != 0)
            goods->AddContinueTicket(r.ContinueTicketChange);
        if (r.ChocolateChange != 0)
            goods->AddChocolate(r.ChocolateChange);
        if (r.AdsSkipTicketChange != 0)
            goods->AddAdsSkipTicket(r.AdsSkipTicketChange);
        // The times replace the held ones instead of being added, and as 0 is skipped, a result
        // cannot clear a time through here.
        if (r.HeartModifyTimeSec != 0)
            goods->SetHeartChargeTime(r.HeartModifyTimeSec);
        if (r.EndHeartFreeTimeSec != 0)
            goods->SetInfiniteHeartEndTime(r.EndHeartFreeTimeSec);
        if (r.EndMaxUpHeartTimeSec != 0)
            goods->SetHeartMaxUpEndTime(r.EndMaxUpHeartTimeSec);
    }
    if (!inventory || !result->ItemList)
        return;
    for (ZKItemGrant& grant : *result->ItemList)
    {
        if (grant.ItemUID == 0)
            continue;
        // Read before the count is added: with 5 pieces held and 3 granted, PieceCount becomes 5.
        // An item not held yet leaves the field as it was.
        if (const ZKInventoryItem* held = inventory->FindItemByUID(grant.ItemUID))
        {
            if (held->GetItemType() == ZKItemType::Piece)
                grant.PieceCount = held->GetCount();
        }
        inventory->AddItemCount(grant.ItemUID, grant.Count);
    }
}

int64_t ZKAddFeedPost(ZKSNSState* feed, const ZKSNSServerItemPtr& post)
{
    return post ? ZKAddFeedPost(feed, *post) : 0;
}

int64_t ZKAddFeedPost(ZKSNSState* feed, const ZKSNSServerItem& post)
{
    // Without a feed the post is dropped here, but its uid is still answered.
    if (feed)
    {
        auto item = feed->NewItem();
        item->Set(post.ItemUID, static_cast<ZKSNSPostType>(post.Type), post.TypeValue01, post.TypeValue02,
                  post.CreatedUtcSec, post.LikeModifyUtcSec, post.IsGetRewarded);
        feed->AddItem(std::move(item));
    }
    return post.ItemUID;
}

void ZKApplyQuestUpdates(ZKUserQuestList* quests, const ZKOptionalList<ZKQuestServerItem>& list)
{
    if (quests && list)
        for (const ZKQuestServerItem& q : *list)
            quests->SetQuest(q.QuestGroupID, q.DuringQuestID, q.QuestValue, q.IsComplete);
}

std::string ZKPadded(int64_t value, int width)
{
    // The sign does not count towards the width: -7 at width 3 gives -007. Longer numbers are not
    // cut, so 1234 at width 3 stays 1234.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}
