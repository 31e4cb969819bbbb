#pragma once

#include "ZKIngameEnums.h"

#include <cstdint>

// The special input mode of the current turn and the PvP turn timer.
class ZKIngameInputMode final
{
public:
    ZKInputModeKind Mode = ZKInputModeKind::None;
    bool TimerEnabled = false; // the context turns it on exactly for PvP stages
    bool TimeUp = false;
    float ElapsedTime = 0.0f;
    float BotActTime = 0.0f; // 0 while no bot action is scheduled
    float TimeLimit = 0.0f;

    bool Init() { return true; }
    void Reset();
    void ClearMode() { Mode = ZKInputModeKind::None; }
    // The first mode entered in a turn stays until the next turn clears it.
    bool TryEnterMode(ZKInputModeKind mode);
    bool IsNone() const { return Mode == ZKInputModeKind::None; }

    void ResetTimer();
    // A frame never counts for less than the unscaled frame time, so a paused
    // or slowed game still runs the turn clock out.
    void UpdateTimer(float delta, float unscaledFrameTime);
    void AddBotActTime(float seconds) { BotActTime += seconds; }
    // Rounded to the nearest millisecond, halves to even: both PvP devices
    // send the same number for the same float.
    int32_t GetElapsedMilliseconds() const;
};
