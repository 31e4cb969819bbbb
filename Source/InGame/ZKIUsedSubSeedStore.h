#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <vector>

// The device's memory of the sub-seeds already played on one stage layout,
// so that a stage rotates through its seeds before any repeats.
struct ZKUsedSubSeedRecord
{
    uint32_t StageMapUID = 0; // 0: no layout
    std::vector<int32_t> IgnoreRandomSeedList;
};

class ZKIUsedSubSeedStore
{
public:
    virtual ~ZKIUsedSubSeedStore() = default;
    virtual ZKUsedSubSeedRecord& GetRecord() = 0;
    virtual engine::Status Save() = 0;
};
