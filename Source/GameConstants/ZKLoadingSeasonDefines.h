#pragma once

#include <cstdint>

// The game defines' seasonal windows of the loading pictures: start month,
// start day and length in days of each, tried in this order.
struct ZKLoadingSeasonDefines
{
    static constexpr int32_t Windows[3][3] = {{7, 12, 31}, {10, 18, 31}, {12, 1, 31}};
};
