/*
 * Checks an id from the save against the loaded tables and hands back one that can be used, or 0.
 * Weapon and Album work alike: a known id is returned unchanged, otherwise a fallback is worked
 * out and the mismatch goes to the shared log unless the saved id is 0. The caller's saved value
 * is not altered here.
 */
#include "ZKSavedIds.h"

#include "ZKAlbumData.h"
#include "ZKContentsCommonData.h"
#include "ZKItemData.h"

#include "engine/Log.h"

void ZKSavedIdLog::ReportOnce(const char* kind, int64_t id, const std::string& fallback)
{
    // The insert reports whether the pair is new, so a second "weapon" 7 stays silent while
    // "album" 7 still gets its own line.
    if (m_logged.emplace(kind, id).second)
        engine::Log::Warning(std::string("saved ") + kind + " " + std::to_string(id) +
                             " is not in the tables; using " + fallback);
}

bool ZKSavedIds::IsWeapon(const ZKItemCategory& items, uint32_t uid)
{
    const ZKItemData* item = items.GetItemByUID(uid);
    return item != nullptr && item->itemType() == ZKItemType::Weapon;
}

uint32_t ZKSavedIds::DefaultWeapon(const ZKContentsCommonCategory* common, const ZKItemCategory& items)
{
    // Entries that the item table does not hold as weapons are passed over, so a nonzero result
    // has passed IsWeapon.
    if (common != nullptr)
        for (const auto& entry : common->InitGiveWeaponItemDataList)
            if (IsWeapon(items, entry->ItemLinkUID))
                return entry->ItemLinkUID;
    return 0;
}

uint32_t ZKSavedIds::Weapon(uint32_t saved, const ZKContentsCommonCategory* common, const ZKItemCategory& items,
                            ZKSavedIdLog& log)
{
    if (IsWeapon(items, saved))
        return saved;
    const uint32_t fallback = DefaultWeapon(common, items);
    if (saved != 0)
        log.ReportOnce("weapon", saved, "weapon " + std::to_string(fallback));
    return fallback;
}

uint32_t ZKSavedIds::Album(uint32_t saved, const ZKAlbumDataCategory& albums, ZKSavedIdLog& log)
{
    if (albums.GetAlbumDataByUID(saved) != nullptr)
        return saved;
    const ZKAlbumData* first = albums.GetAlbumDataByAt(0);
    const uint32_t fallback = first != nullptr ? first->UID : 0;
    if (saved != 0)
        log.ReportOnce("album", saved, "album " + std::to_string(fallback));
    return fallback;
}
