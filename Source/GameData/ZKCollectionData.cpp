/*
 * Builds two lookups over DataList, one by effect and one by group. They are empty until
 * InitCollectEffectDataContainer has run, whereas GetCollectionDataByID scans DataList itself and
 * works without them.
 */
#include "ZKCollectionData.h"

#include <algorithm>

namespace
{
constexpr size_t GroupCapacity = 8;

void Append(ZKCollectionCategory::CollectionList& list, ZKCollectionData* data)
{
    if (list.empty())
        list.reserve(GroupCapacity);
    list.push_back(data);
}
} // namespace

bool ZKCollectionData::IsMailEffectType() const
{
    // A range test, so it depends on enumerator order: a mail effect declared outside these two
    // bounds would not count.
    return EffectType >= ZKCollectEffectType::Mail_Heart &&
           EffectType <= ZKCollectEffectType::Mail_AdsSkipTicket;
}

ZKCollectionData* ZKCollectionCategory::GetCollectionDataByID(uint32_t id) const
{
    for (const auto& data : DataList)
        if (data->UID == id)
            return data.get();
    return nullptr;
}

const ZKCollectionCategory::CollectionList*
ZKCollectionCategory::GetCollectEffectDataList(ZKCollectEffectType effectType) const
{
    auto it = m_CollectEffectDataContainer.find(effectType);
    return it == m_CollectEffectDataContainer.end() ? nullptr : &it->second;
}

bool ZKCollectionCategory::InitCollectEffectDataContainer()
{
    // Without this a second run would list each collection twice.
    Clear();
    for (const auto& data : DataList)
    {
        // operator[] creates a list only for an effect that occurs, which is why
        // GetCollectEffectDataList can answer null.
        Append(m_CollectEffectDataContainer[data->EffectType], data.get());
        Append(m_CollectGroupDataContainer[data->GroupID], data.get());
    }
    // Only the group lists are sorted: levels 2, 1, 3 become 1, 2, 3, while the effect lists stay
    // in DataList order.
    for (auto& [group, list] : m_CollectGroupDataContainer)
        std::stable_sort(list.begin(), list.end(),
                         [](const ZKCollectionData* a, const ZKCollectionData* b)
                         { return a->Level < b->Level; });
    return true;
}

void ZKCollectionCategory::Clear()
{
    m_CollectEffectDataContainer.clear();
    m_CollectGroupDataContainer.clear();
}
