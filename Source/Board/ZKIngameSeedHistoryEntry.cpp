/*
 * Keeps a stage map number and its list of seeds in memory and stores both as one string under the
 * entry's key. Load and Save start from the same field list and address it by position, while
 * changes in between stay in memory until Save.
 */
#include "ZKIngameSeedHistoryEntry.h"

#include "ZKLocalJson.h"

#include "engine/Preferences.h"

#include <algorithm>
#include <limits>

namespace
{
std::vector<ZKLocalJson::Field> Fields()
{
    // The order matters: index 0 is the map and index 1 the seeds. The bounds are those of the
    // member types Load casts to.
    return {{"StageMapUID", 0, std::numeric_limits<uint32_t>::max(), false, 0, 0, {}},
            {"IgnoreRandomSeedList",
             std::numeric_limits<int32_t>::min(),
             std::numeric_limits<int32_t>::max(),
             true,
             ZKIngameSeedHistoryEntry::MaxSeeds,
             0,
             {}}};
}
} // namespace

void ZKIngameSeedHistoryEntry::Load()
{
    m_data = {};
    m_data.IgnoreRandomSeedList.reserve(4);
    std::vector<ZKLocalJson::Field> f = Fields();
    // If the text is not accepted, the entry stays as cleared above: map 0 and no seeds.
    if (!ZKLocalJson::Read(Prefs().GetString(GetKey()), f))
        return;
    m_data.StageMapUID = static_cast<uint32_t>(f[0].Value);
    for (const int64_t seed : f[1].List)
        m_data.IgnoreRandomSeedList.push_back(static_cast<int32_t>(seed));
}

void ZKIngameSeedHistoryEntry::Save()
{
    std::vector<ZKLocalJson::Field> f = Fields();
    f[0].Value = m_data.StageMapUID;
    f[1].List.assign(m_data.IgnoreRandomSeedList.begin(), m_data.IgnoreRandomSeedList.end());
    Prefs().SetString(GetKey(), ZKLocalJson::Write(f));
    Flush();
}

void ZKIngameSeedHistoryEntry::Reset()
{
    m_data.StageMapUID = 0;
    m_data.IgnoreRandomSeedList.clear();
    Save();
}

void ZKIngameSeedHistoryEntry::AddIgnoredSeed(int32_t seed)
{
    std::vector<int32_t>& list = m_data.IgnoreRandomSeedList;
    // Once 4096 seeds are listed, a new one is dropped silently and the older ones stay.
    if (std::find(list.begin(), list.end(), seed) == list.end() && list.size() < MaxSeeds)
        list.push_back(seed);
}
