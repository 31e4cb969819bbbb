/*
 * Answers star chest questions by index, handing back 0, null or a fallback text where there is no
 * such record. GetStarChestByIndex is the lookup the indexed count methods build on, and the
 * season goes unchanged to the chest's own GetMaxStarCount.
 */
#include "ZKChestData.h"

#include "ZKContentListUtil.h"

uint32_t ZKChestData::GetSeasonRewardIDByAt(int32_t idx) const
{
    return ZKContentValueAt(TicketSeasonRewardIDList, idx);
}

ZKChestData* ZKChestCategory::GetStarChestByIndex(int32_t index) const
{
    return ZKContentRecordAt(StarChestList, index);
}

int32_t ZKChestCategory::GetStarChestMaxCount(int32_t index, int32_t season) const
{
    const ZKChestData* chest = GetStarChestByIndex(index);
    return chest ? chest->GetMaxStarCount(season) : 0;
}

int32_t ZKChestCategory::GetStarChestPrevStarMaxCountGap(int32_t index, int32_t season) const
{
    const ZKChestData* chest = GetStarChestByIndex(index);
    if (!chest)
        return 0;
    // With counts 10 and 25, index 1 gives 15. Index 0 asks for -1 here, and a null for that
    // leaves the gap at the full 10.
    const ZKChestData* prev = GetStarChestByIndex(index - 1);
    return chest->GetMaxStarCount(season) - (prev ? prev->GetMaxStarCount(season) : 0);
}

ZKChestData* ZKChestCategory::GetLastStarChest() const
{
    return StarChestList.empty() ? nullptr : StarChestList.back().get();
}

int32_t ZKChestCategory::GetLastStarChestMaxStarCount(int32_t season) const
{
    const ZKChestData* chest = GetLastStarChest();
    return chest ? chest->GetMaxStarCount(season) : 0;
}

std::string ZKChestCategory::GetInstaExplainText(int32_t idx) const
{
    const ZKInstaExplainTextData* text = ZKContentRecordAt(InstaExplainTextList, idx);
    return text ? text->Explain : "-error-";
}
