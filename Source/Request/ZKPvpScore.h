#pragma once

#include "ZKLocalContentsData.h"

#include <cstdint>

namespace ZKPvpScore
{
// After the rules applied a score change: the score never stays below 0,
// whatever floor the rules keep. The change the player really got.
inline int64_t KeepAtLeastZero(ZKLocalPvpData& pvp, int64_t applied)
{
    if (pvp.Score < 0)
    {
        applied -= pvp.Score;
        pvp.Score = 0;
    }
    return applied;
}
} // namespace ZKPvpScore
