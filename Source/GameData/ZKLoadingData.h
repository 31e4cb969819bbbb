/*
 * Declares a tree of records: a category maps an integer type to a group, and a group holds a list
 * of entries. A caller takes the group from GetDataByType, checks it for null, and then calls
 * ChooseLoading on it, which can return null as well.
 */
#pragma once

// Loading screens by loading type; an entry may belong to one stage.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The last argument of the Translation row names the string member that goes with the UID; that
// member has its own row, of kind None and with an empty tag.
#define ZK_LOADING_DESCRIPTION_DATA_FIELDS(F)                                                                \
    F(Translation, uint32_t, LoadingDescriptionUID, "LoadingDescriptionUID", LoadingDescription)             \
    F(None, std::string, LoadingDescription, "")
class ZKLoadingDescriptionData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKLoadingDescriptionData, ZKTagData, "LoadingDescriptionData",
                 ZK_LOADING_DESCRIPTION_DATA_FIELDS)
};

// ChooseLoading looks at TargetStageID alone; the level ranges and IsCashShopLoading play no part
// in its choice.
#define ZK_LOADING_DATA_FIELDS(F)                                                                            \
    F(UInt, uint32_t, TargetStageID, "TargetStageID")                                                        \
    F(List, int32_t, RangeStartStageLevelList, "RangeStartStageLevelList")                                   \
    F(List, int32_t, RangeEndStageLevelList, "RangeEndStageLevelList")                                       \
    F(Translation, uint32_t, LoadingDescriptionUID, "LoadingDescriptionUID", LoadingDescription)             \
    F(Prefab, std::string, LoadingPrefab, "LoadingPrefab")                                                   \
    F(Bool, bool, IsCashShopLoading, "IsCashShopLoading")                                                    \
    F(None, std::string, LoadingDescription, "")
class ZKLoadingData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKLoadingData, ZKTagData, "LoadingData", ZK_LOADING_DATA_FIELDS)
};

#define ZK_LOADING_GROUP_DATA_FIELDS(F)                                                                      \
    F(String, std::string, Name, "Name")                                                                     \
    F(List, ZKLoadingData, LoadingDataList, "LoadingDataList")
class ZKLoadingGroupData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKLoadingGroupData, ZKTagData, "LoadingGroupData", ZK_LOADING_GROUP_DATA_FIELDS)

public:
    // The entry of that stage when one exists (stage 0: none asked), else one
    // drawn uniformly; null for a group without entries.
    const ZKLoadingData* ChooseLoading(uint32_t stageID, const std::function<float()>& draw) const;
};

// The tag of DefaultDescriptionList is not spelled like the member, so treat it as data and not as
// a copy of the name.
#define ZK_LOADING_CATEGORY_FIELDS(F)                                                                        \
    F(Map, int32_t, Datas, "Datas", ZKLoadingGroupData)                                                      \
    F(List, ZKLoadingDescriptionData, DefaultDescriptionList, "DeafultDescriptionList")
class ZKLoadingCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKLoadingCategory, ZKTagCategory, "LoadingCategory", ZK_LOADING_CATEGORY_FIELDS)

public:
    // Null when the map has no such type. The map's entry keeps owning the group, so callers must
    // not delete it.
    ZKLoadingGroupData* GetDataByType(int32_t type) const;
};
