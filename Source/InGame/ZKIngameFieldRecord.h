#pragma once

#include <cstdint>

// The stage entry a play was chosen from, as far as a start needs it. Uid 0
// marks a synthetic entry (the tutorial stages).
struct ZKIngameFieldRecord
{
    uint32_t UID = 0;
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
};
