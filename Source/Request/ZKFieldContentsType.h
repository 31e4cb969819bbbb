#pragma once

#include <cstdint>

// The lobby tabs: where the field opens and what its left-bar buttons select.
// Owned here so the requests' UI messages and the app frame's scene
// arguments speak of the same tabs.
enum class ZKFieldContentsType : int32_t
{
    Home = 0,
    Deco = 1,
    Costume = 2,
    Guitar = 3,
    Album = 4,
    Accessory = 5,
    PuzzleContents = 6,
    TriPeaks = 7,
    MergeMatch = 8,
    Pvp = 9,
    MaxCount = 10,
};
