#pragma once

#include <cstdint>
#include <vector>

// A consume item the player brings into a play: its item and how many.
struct ZKTriPeaksStartItem
{
    uint32_t itemUID = 0;
    int32_t count = 0;
    bool operator==(const ZKTriPeaksStartItem&) const = default;
};

// What one entry into a TriPeaks stage starts from.
struct ZKTriPeaksStageStartInfo
{
    int32_t level = 0;
    uint32_t stageUID = 0;
    // Set, no stage request is sent and items are used without one.
    bool testPlay = false;
    std::vector<ZKTriPeaksStartItem> items;
};
