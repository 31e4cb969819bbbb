#pragma once

#include "ZKRandom.h"

#include <cstdint>
#include <span>

class ZKIUsedSubSeedStore;

// Picks the seed a play's generator starts from: the stage's own seed when it
// has no sub-seeds, else one of the sub-seeds not yet played on this layout.
class ZKIngameSeedSelector final
{
public:
    ZKIngameSeedSelector() = delete;

    // The pick among sub-seeds is meant to differ between plays, so its
    // generator takes the clock through ticks. A store that cannot save is
    // logged; the pick stands.
    static int32_t Select(uint32_t stageUid, int32_t randomSeed, std::span<const int32_t> subSeeds,
                          ZKIUsedSubSeedStore& store, ZKTickSource ticks);
};
