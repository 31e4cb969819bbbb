/*
 * Finds a loading group by type and picks one of its entries, by stage first and by a draw
 * otherwise.
 */
#include "ZKLoadingData.h"

#include <algorithm>

const ZKLoadingData* ZKLoadingGroupData::ChooseLoading(uint32_t stageID,
                                                       const std::function<float()>& draw) const
{
    if (LoadingDataList.empty())
        return nullptr;
    if (stageID != 0)
        for (const auto& entry : LoadingDataList)
            if (entry->TargetStageID == stageID)
                return entry.get();
    const float r = std::clamp(draw(), 0.0f, 1.0f);
    // Without the min, a draw of exactly 1 would index past the end: with 4 entries, 0.5 gives 2,
    // but 1.0 gives 4 and is held to 3.
    const size_t index = std::min(LoadingDataList.size() - 1,
                                  static_cast<size_t>(r * static_cast<float>(LoadingDataList.size())));
    return LoadingDataList[index].get();
}

ZKLoadingGroupData* ZKLoadingCategory::GetDataByType(int32_t type) const
{
    const auto* found = Datas.Find(type);
    return found ? found->get() : nullptr;
}
