#pragma once

#include "ZKSimPlayResult.h"

#include "engine/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Runs many independent plays on a pool of threads. Play i gets a seed made
// from the base seed and i, and its result lands at index i, so what comes
// back depends on the base seed and the count only, never on the thread count.
class ZKSimRunner final
{
public:
    using PlayFunction = std::function<engine::Result<ZKSimPlayResult>(int32_t seed)>;
    // Called on the caller's thread each time a play finishes.
    using ProgressFunction = std::function<void(size_t done, size_t total)>;

    struct Options
    {
        size_t Plays = 1;
        uint32_t BaseSeed = 1;
        unsigned Jobs = 1;
    };

    // The seed of play i: 1 .. 2147483646, the range a play's generator
    // takes as given (0 would take the clock).
    static int32_t SeedOf(uint32_t baseSeed, uint64_t index);

    // Every play's result in play order, or the error of the first play that
    // failed (by index, whatever the thread count); no play starts after one
    // has failed.
    static engine::Result<std::vector<ZKSimPlayResult>> Run(const Options& options, const PlayFunction& play,
                                                            const ProgressFunction& progress = {});
};
