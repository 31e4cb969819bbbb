/*
 * Chooses the seed of a play and keeps, in the store's record, which sub-seeds of one stage were
 * already picked. The record covers a single stage at a time, with a StageMapUID of 0 standing for
 * none yet. Its changes are saved before the seed is returned.
 */
#include "ZKIngameSeedSelector.h"

#include "ZKIUsedSubSeedStore.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace
{
void ClearAndSave(ZKIUsedSubSeedStore& store)
{
    store.GetRecord() = ZKUsedSubSeedRecord{};
    if (auto st = store.Save(); !st)
        engine::Log::Warning("used sub-seeds not saved: " + st.error().ToString());
}
} // namespace

int32_t ZKIngameSeedSelector::Select(uint32_t stageUid, int32_t randomSeed, std::span<const int32_t> subSeeds,
                                     ZKIUsedSubSeedStore& store, ZKTickSource ticks)
{
    ZKUsedSubSeedRecord& record = store.GetRecord();
    if (subSeeds.empty())
    {
        if (record.StageMapUID != 0 && record.StageMapUID != stageUid)
            ClearAndSave(store);
        return randomSeed;
    }

    std::vector<int32_t> candidates;
    // A record of another stage leaves the candidates empty, which starts a new round below.
    if (record.StageMapUID == stageUid || record.StageMapUID == 0)
        for (int32_t seed : subSeeds)
        {
            const auto& used = record.IgnoreRandomSeedList;
            if (std::find(used.begin(), used.end(), seed) == used.end())
                candidates.push_back(seed);
        }
    // With sub-seeds 11, 22, 33 and 11, 33 used, only 22 is left; the play after that finds none,
    // clears the record and draws from all three.
    if (candidates.empty())
    {
        ClearAndSave(store);
        candidates.assign(subSeeds.begin(), subSeeds.end());
    }

    ZKRandom pick(ticks);
    pick.SetSeed(0);
    const int32_t picked =
        candidates[static_cast<size_t>(pick.Range(0, static_cast<int32_t>(candidates.size())))];

    ZKUsedSubSeedRecord& after = store.GetRecord();
    after.StageMapUID = stageUid;
    if (std::find(after.IgnoreRandomSeedList.begin(), after.IgnoreRandomSeedList.end(), picked) ==
        after.IgnoreRandomSeedList.end())
        after.IgnoreRandomSeedList.push_back(picked);
    if (auto st = store.Save(); !st)
        engine::Log::Warning("used sub-seeds not saved: " + st.error().ToString());
    return picked;
}
