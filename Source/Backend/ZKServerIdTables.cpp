/*
 * Looks an id up in the table that its kind selects, and hands that lookup out as a callable for
 * code that knows nothing of the tables.
 */
#include "ZKServerIdTables.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKCollectionData.h"
#include "ZKItemData.h"
#include "ZKTagCategoryInstance.h"

bool ZKServerIdTables::Knows(ZKServerIdKind kind, uint32_t id) const
{
    switch (kind)
    {
    case ZKServerIdKind::Item:
        return !Items || Items->GetItemByUID(id) != nullptr;
    case ZKServerIdKind::Album:
        return !Albums || Albums->GetAlbumDataByUID(id) != nullptr;
    case ZKServerIdKind::AlbumDeco:
        if (!Albums)
            return true;
        // Decorations are looked up album by album, as the id alone does not tell which album
        // holds it.
        for (const auto& album : Albums->AlbumDataList)
            if (album && album->GetAlbumDecoByID(id))
                return true;
        return false;
    case ZKServerIdKind::Achievement:
        return !Achievements || Achievements->GetByID(id) != nullptr;
    case ZKServerIdKind::AvatarCollection:
        return !Collections || Collections->GetCollectionDataByID(id) != nullptr;
    }
    // A kind that no case handles is refused, unlike a missing table.
    return false;
}

ZKServerIdCheck ZKServerIdTables::Check() const
{
    // Captures a copy of the pointers, so the callable may outlive this object.
    return [tables = *this](ZKServerIdKind kind, uint32_t id) { return tables.Knows(kind, id); };
}

ZKServerIdTables ZKServerIdTables::FromLoadedTables()
{
    // Filled in the order of the struct's members.
    return {ZKTagCategoryInstance<ZKItemCategory>::Get(), ZKTagCategoryInstance<ZKAlbumDataCategory>::Get(),
            ZKTagCategoryInstance<ZKAchievementCategory>::Get(),
            ZKTagCategoryInstance<ZKCollectionCategory>::Get()};
}
