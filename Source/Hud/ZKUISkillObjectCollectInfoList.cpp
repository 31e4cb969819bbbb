/*
 * Finds and switches off counters through handles, passing over those that are gone.
 */
#include "ZKUISkillObjectCollectInfoList.h"

#include "ZKUISkillObjectCollectInfo.h"

#include "engine/Object.h"

ZKUISkillObjectCollectInfo* ZKUISkillObjectCollectInfoList::GetCollectInfo(ZKBlockColor color) const
{
    // Hidden counters match too, so the one returned may need activating.
    for (const auto& handle : m_CollectInfoContainer)
        if (ZKUISkillObjectCollectInfo* info = handle.Get(); info && info->m_BlockType == color)
            return info;
    return nullptr;
}

void ZKUISkillObjectCollectInfoList::DeactiveAll()
{
    for (const auto& handle : m_CollectInfoContainer)
        if (ZKUISkillObjectCollectInfo* info = handle.Get())
        {
            // Reset before hiding, so a counter hidden in mid-pop is at rest when shown again.
            info->ResetInfo();
            info->GetObject().SetActive(false);
        }
}

void ZKUISkillObjectCollectInfoList::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}
