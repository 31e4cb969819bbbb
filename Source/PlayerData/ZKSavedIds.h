#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

class ZKAlbumDataCategory;
class ZKContentsCommonCategory;
class ZKItemCategory;

// Ids a save names that the tables no longer know, logged the first time
// each is met. The local data manager holds the one its save's readers share.
class ZKSavedIdLog final
{
public:
    void ReportOnce(const char* kind, int64_t id, const std::string& fallback);

private:
    std::set<std::pair<std::string, int64_t>> m_logged;
};

// What a saved id falls back to when the tables do not know it. The login
// repair and the screens' queries both ask here, so a screen read before the
// repair shows what the repair then saves.
namespace ZKSavedIds
{
bool IsWeapon(const ZKItemCategory& items, uint32_t uid);
// The first initial weapon, the one a new account selects; 0 when none.
uint32_t DefaultWeapon(const ZKContentsCommonCategory* common, const ZKItemCategory& items);
// The saved weapon while the item table has it as a weapon, else the
// default; an unknown one (0 is none chosen) is logged.
uint32_t Weapon(uint32_t saved, const ZKContentsCommonCategory* common, const ZKItemCategory& items,
                ZKSavedIdLog& log);
// The saved album while the album table has it, else the table's first (0
// when it has none); an unknown one is logged, 0 (not chosen yet) is not.
uint32_t Album(uint32_t saved, const ZKAlbumDataCategory& albums, ZKSavedIdLog& log);
} // namespace ZKSavedIds
