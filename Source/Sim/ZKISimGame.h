#pragma once

#include "ZKSimPlayResult.h"
#include "ZKSimStage.h"

#include "engine/Result.h"

#include <cstdint>
#include <string_view>

// The game as the simulator sees it: a stage looked up by uid or name, and
// one whole bot play of it from a seed. Play is called from several threads
// at once, so an implementation keeps no state between plays.
class ZKISimGame
{
public:
    virtual ~ZKISimGame() = default;

    virtual engine::Result<ZKSimStage> FindStage(std::string_view name) const = 0;
    virtual engine::Result<ZKSimPlayResult> Play(const ZKSimStage& stage, int32_t seed) const = 0;
};
