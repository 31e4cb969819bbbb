#pragma once

#include "ZKIngameLocalEntry.h"

#include <cstdint>
#include <vector>

// The sub random seeds of one stage map already used on this device. The
// field names are part of the stored format.
struct ZKIngameSeedHistoryData
{
    uint32_t StageMapUID = 0; // 0: none
    std::vector<int32_t> IgnoreRandomSeedList;
    bool operator==(const ZKIngameSeedHistoryData&) const = default;
};

class ZKIngameSeedHistoryEntry final : public ZKIngameLocalEntry
{
public:
    static constexpr size_t MaxSeeds = 4096;

    using ZKIngameLocalEntry::ZKIngameLocalEntry;
    void Load() override;
    void Save() override;
    void Reset() override;
    const ZKIngameSeedHistoryData& GetData() const { return m_data; }
    // In memory; the caller saves. A seed already listed is not added again.
    void SetStageMapUid(uint32_t uid) { m_data.StageMapUID = uid; }
    void AddIgnoredSeed(int32_t seed);

private:
    ZKIngameSeedHistoryData m_data;
};
