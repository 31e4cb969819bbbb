#pragma once

// The time of one frame as the play sees it. Headless runs hand in a fixed
// step; nothing in a play reads a clock of its own.
struct ZKIngameFrame
{
    float Delta = 1.0f / 60.0f;         // scaled
    float UnscaledDelta = 1.0f / 60.0f; // what the PvP turn clock counts
    float TimeScale = 1.0f;             // 0 while paused
};
