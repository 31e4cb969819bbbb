/*
 * Builds what a stage entry starts from: the level and stage as given, plus the player's count of
 * each listed consume item. The stage is checked first, so an unknown one yields null before the
 * inventory is read.
 */
#include "ZKTriPeaksStartInfoBuilder.h"

#include "ZKGameConstants.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTriPeaksData.h"

std::unique_ptr<ZKTriPeaksStageStartInfo> ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(
    int32_t level, uint32_t stageUID, ZKInventoryState* inventory, ZKTriPeaksStageCategory* stages,
    const ZKItemCategory* items)
{
    if (stages == nullptr)
        stages = ZKTagCategoryInstance<ZKTriPeaksStageCategory>::Get();
    // Without a stage table no stage can be confirmed, so that too gives null.
    if (stages == nullptr || stages->GetStageByUID(stageUID) == nullptr)
        return nullptr;
    auto info = std::make_unique<ZKTriPeaksStageStartInfo>();
    info->level = level;
    info->stageUID = stageUID;
    info->items = BuildConsumeItemList(inventory, items);
    return info;
}

std::vector<ZKTriPeaksStartItem> ZKTriPeaksStartInfoBuilder::BuildConsumeItemList(ZKInventoryState* inventory,
                                                                                  const ZKItemCategory* items)
{
    if (items == nullptr)
        items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    std::vector<ZKTriPeaksStartItem> out;
    for (uint32_t uid : ZKGameConstants::Table.TriPeaksConsumeItemUIDs)
    {
        // The list's uid only finds the table row; the stock is counted under the row's
        // ConsumeRefUID. If item 11 refers to 900 and the inventory holds three of 900, the entry
        // is {11, 3}.
        const auto* row = items ? items->GetItemByUID<ZKItemData_TripeaksConsume>(uid) : nullptr;
        int32_t count = 0;
        if (row != nullptr && inventory != nullptr)
            if (const ZKInventoryItem* entry = inventory->FindItemByUID(row->ConsumeRefUID))
                count = entry->GetCount();
        // Added even at 0, so the result keeps the length and order of the game's list. A missing
        // row or inventory also counts as 0.
        out.push_back({uid, count});
    }
    return out;
}
