#pragma once

// The tables of the contents rules' context, each falling back to the loaded
// single instance. Internal to the rules.

#include "ZKContentsRules.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentsCommonData.h"
#include "ZKFieldData.h"
#include "ZKItemData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialData.h"

namespace ZKContentsTables
{
template <class T> const T* Pick(const T* given)
{
    return given ? given : ZKTagCategoryInstance<T>::Get();
}

inline const ZKContentsCommonCategory* Common() { return Pick(ZKContentsRules::Context().Common); }
inline ZKItemCategory* Items()
{
    ZKItemCategory* given = ZKContentsRules::Context().Items;
    return given ? given : ZKTagCategoryInstance<ZKItemCategory>::Get();
}
inline const ZKChestCategory* Chests() { return Pick(ZKContentsRules::Context().Chests); }
inline const ZKQuestCategory* Quests() { return Pick(ZKContentsRules::Context().Quests); }
inline const ZKRewardDropCategory* Drops() { return Pick(ZKContentsRules::Context().Drops); }
inline const ZKTutorialCategory* Tutorials() { return Pick(ZKContentsRules::Context().Tutorials); }
inline const ZKAchievementCategory* Achievements() { return Pick(ZKContentsRules::Context().Achievements); }
inline const ZKAlbumDataCategory* Albums() { return Pick(ZKContentsRules::Context().Albums); }
inline const ZKCollectionCategory* Collections() { return Pick(ZKContentsRules::Context().Collections); }
inline const ZKFieldCategory* Fields() { return Pick(ZKContentsRules::Context().Fields); }
inline const ZKTriPeaksFieldCategory* TriPeaksFields() { return Pick(ZKContentsRules::Context().TriPeaksFields); }

// A value of the contents-common table; the fallback before the tables load.
template <class Pick> auto CommonValue(Pick pick, decltype(pick(*Common())) fallback = {})
{
    const ZKContentsCommonCategory* common = Common();
    return common ? pick(*common) : fallback;
}

inline const ZKItemData* Item(uint32_t uid)
{
    const ZKItemCategory* items = Items();
    return items && uid != 0 ? items->GetItemByUID(uid) : nullptr;
}

inline const ZKRewardDropAssign* AssignDrop(uint32_t dropID)
{
    const ZKRewardDropCategory* drops = Drops();
    return drops ? dynamic_cast<const ZKRewardDropAssign*>(drops->GetByID(dropID)) : nullptr;
}

// The held count of a booster or consume item, by its place in the
// constants' list (three slots); null for any other item.
int32_t* BoosterCount(ZKLocalUserData& user, uint32_t uid);
int32_t* ConsumeCount(ZKLocalUserData& user, uint32_t uid);

// The first item of `type` in an assign drop; 0 when none.
uint32_t FirstItemOfType(uint32_t dropID, ZKItemType type);
} // namespace ZKContentsTables
