/*
 * Collects the loaded instance of each data table into one struct of plain pointers for the
 * runtime modules to read through.
 */
#include "ZKUserDataTables.h"

#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTutorialData.h"

ZKUserDataTables ZKUserDataTables::FromLoadedTables()
{
    // These are the pointers as they stand at this call; a category instance replaced later does
    // not reach a struct already filled, so take a new one after each table load.
    ZKUserDataTables t;
    t.Quests = ZKTagCategoryInstance<ZKQuestCategory>::Get();
    t.Tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    t.Albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    t.Collections = ZKTagCategoryInstance<ZKCollectionCategory>::Get();
    t.Common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    t.Chests = ZKTagCategoryInstance<ZKChestCategory>::Get();
    t.Drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    t.Daily = ZKTagCategoryInstance<ZKDailyRewardCategory>::Get();
    t.Shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    return t;
}
