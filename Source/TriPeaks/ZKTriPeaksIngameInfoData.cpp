/*
 * Stores which stage is being played and owns the consume items brought into it. The lookups are
 * linear searches that hand out borrowed pointers, valid until ClearConsumeItems.
 */
#include "ZKTriPeaksIngameInfoData.h"

void ZKTriPeaksIngameInfoData::SetStage(uint32_t fieldUID, int32_t level, uint32_t stageUID, int32_t seed,
                                        int32_t /*comboCount*/, bool testPlay)
{
    m_fieldUID = fieldUID;
    m_level = level;
    m_stageUID = stageUID;
    m_seed = seed;
    m_testPlay = testPlay;
}

bool ZKTriPeaksIngameInfoData::AddConsumeItem(std::unique_ptr<ZKTriPeaksConsumeItem> item)
{
    // The null test must come first, as the second one reads the item. On refusal the unique_ptr
    // still owns the item and destroys it.
    if (!item || HasConsumeItem(item->GetItemUID()))
        return false;
    m_items.push_back(std::move(item));
    return true;
}

ZKTriPeaksConsumeItem* ZKTriPeaksIngameInfoData::FindConsumeItem(uint32_t itemUID) const
{
    for (const auto& i : m_items)
        if (i->GetItemUID() == itemUID)
            return i.get();
    return nullptr;
}

ZKTriPeaksConsumeItem* ZKTriPeaksIngameInfoData::FindConsumeItemByRef(uint32_t consumeRefUID) const
{
    for (const auto& i : m_items)
        if (i->GetConsumeRefUID() == consumeRefUID)
            return i.get();
    return nullptr;
}

int32_t ZKTriPeaksIngameInfoData::GetConsumeItemIndex(uint32_t itemUID) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->GetItemUID() == itemUID)
            return static_cast<int32_t>(i);
    // Passing this -1 on to GetConsumeItem gives nullptr, so the two can be chained without a
    // check between them.
    return -1;
}

ZKTriPeaksConsumeItem* ZKTriPeaksIngameInfoData::GetConsumeItem(int32_t index) const
{
    if (index < 0 || index >= GetConsumeItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

void ZKTriPeaksIngameInfoData::ClearConsumeItems()
{
    // Each item is released before clear destroys it.
    for (auto& i : m_items)
        i->Release();
    m_items.clear();
}
