#pragma once

class ZKAlbumDataCategory;
class ZKChestCategory;
class ZKCollectionCategory;
class ZKContentsCommonCategory;
class ZKDailyRewardCategory;
class ZKQuestCategory;
class ZKRewardDropCategory;
class ZKShopCategory;
class ZKTutorialCategory;

// The data tables the runtime modules read, set once the tables have loaded
// (before the modules are reset); a table not set reads as empty.
struct ZKUserDataTables
{
    const ZKQuestCategory* Quests = nullptr;
    const ZKTutorialCategory* Tutorials = nullptr;
    const ZKAlbumDataCategory* Albums = nullptr;
    const ZKCollectionCategory* Collections = nullptr;
    const ZKContentsCommonCategory* Common = nullptr;
    const ZKChestCategory* Chests = nullptr;
    const ZKRewardDropCategory* Drops = nullptr;
    const ZKDailyRewardCategory* Daily = nullptr;
    const ZKShopCategory* Shops = nullptr;

    // The single instances of the loaded tables.
    static ZKUserDataTables FromLoadedTables();
};
