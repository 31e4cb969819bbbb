/*
 * Holds the collection records and two indexes over them, by effect and by group id. Initialize
 * fills the indexes from DataList, so the records have to be there first, and the effect and group
 * queries read only the indexes. The indexes store plain pointers to records that DataList owns;
 * after a change to DataList they must be rebuilt before the next query.
 */
#pragma once

// Avatar collections: a complete collection grants its effect; the
// collections of a group unlock one after another by Level.

#include "ZKItemData.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// EffectType and GroupID choose the two lists a record lands in, and Level decides its place
// within the group.
#define ZK_COLLECTION_DATA_FIELDS(F)                                                                         \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Translation, uint32_t, NameUID, "NameUID", Name)                                                       \
    F(Translation, uint32_t, DescriptionUID, "DescriptionUID", Description)                                  \
    F(UInt, uint32_t, CompleteRewardUID, "CompleteRewardUID")                                                \
    F(Int, int32_t, UseStarTicketSeason, "UseStarTicketSeason", -1)                                          \
    F(Enum, ZKCollectEffectType, EffectType, "EffectType")                                                   \
    F(Enum, ZKEffectCalcType, EffectCalcType, "CollecttionEffectCalcType")                                   \
    F(Int, int32_t, EffectValue, "EffectValue")                                                              \
    F(Int, int32_t, GroupID, "GroupID")                                                                      \
    F(Int, int32_t, Level, "Level")                                                                          \
    F(List, uint32_t, CollectItemIDList, "CollectItemIDList")                                                \
    F(None, std::string, Name, "")                                                                           \
    F(None, std::string, Description, "")
class ZKCollectionData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKCollectionData, ZKTagData, "CollectionData", ZK_COLLECTION_DATA_FIELDS)

public:
    // The effects that arrive as mail (hearts, boosters, consumes, ad skips).
    bool IsMailEffectType() const;
};

#define ZK_COLLECTION_CATEGORY_FIELDS(F) F(List, ZKCollectionData, DataList, "DataList")
class ZKCollectionCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKCollectionCategory, ZKTagCategory, "CollectionCategory", ZK_COLLECTION_CATEGORY_FIELDS)

public:
    using CollectionList = std::vector<ZKCollectionData*>;

    // A linear scan: the first match wins if an id occurs twice, and null means no match.
    ZKCollectionData* GetCollectionDataByID(uint32_t id) const;
    // Null when no collection has the effect.
    const CollectionList* GetCollectEffectDataList(ZKCollectEffectType effectType) const;
    // Group id to its collections by ascending Level (ties keep table order).
    const std::map<int32_t, CollectionList>& GetGroupDataIter() const { return m_CollectGroupDataContainer; }
    // Starts from Clear, so it can be run again after DataList changes. Returns true even when
    // DataList is empty.
    bool InitCollectEffectDataContainer();

    void Initialize() override { InitCollectEffectDataContainer(); }
    // Empties the two indexes and leaves DataList as it is, so effect and group queries find
    // nothing until the next Initialize.
    void Clear() override;

private:
    // A map keeps its nodes in place as it grows, so a list pointer from GetCollectEffectDataList
    // holds until Clear, which a rebuild also runs.
    std::map<ZKCollectEffectType, CollectionList> m_CollectEffectDataContainer;
    std::map<int32_t, CollectionList> m_CollectGroupDataContainer;
};
