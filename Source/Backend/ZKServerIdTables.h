#pragma once

#include "ZKUserAuthServerRecords.h"

class ZKAchievementCategory;
class ZKAlbumDataCategory;
class ZKCollectionCategory;
class ZKItemCategory;

// The id check of a backend copy against the loaded tables. A table that is
// not given takes every id of its kind.
struct ZKServerIdTables
{
    const ZKItemCategory* Items = nullptr;
    const ZKAlbumDataCategory* Albums = nullptr;
    const ZKAchievementCategory* Achievements = nullptr;
    const ZKCollectionCategory* Collections = nullptr;

    bool Knows(ZKServerIdKind kind, uint32_t id) const;
    // The check over these tables; they must outlive it.
    ZKServerIdCheck Check() const;
    // The single instances of the loaded tables.
    static ZKServerIdTables FromLoadedTables();
};
