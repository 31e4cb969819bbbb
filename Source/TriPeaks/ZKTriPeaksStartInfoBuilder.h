#pragma once

#include "ZKTriPeaksStageStartInfo.h"

#include <memory>

class ZKInventoryState;
class ZKItemCategory;
class ZKTriPeaksStageCategory;

// Start infos for the lobby and the retry: the stage and the consume items
// the player owns.
class ZKTriPeaksStartInfoBuilder final
{
public:
    // None when the category has no such stage. Null tables read the loaded
    // ones.
    static std::unique_ptr<ZKTriPeaksStageStartInfo> BuildStageStartInfo(
        int32_t level, uint32_t stageUID, ZKInventoryState* inventory,
        ZKTriPeaksStageCategory* stages = nullptr, const ZKItemCategory* items = nullptr);
    // One entry per TriPeaks consume item of the game's list, counted by the
    // inventory entry of the item it refers to; 0 when the inventory has none.
    static std::vector<ZKTriPeaksStartItem> BuildConsumeItemList(ZKInventoryState* inventory,
                                                                 const ZKItemCategory* items = nullptr);
};
