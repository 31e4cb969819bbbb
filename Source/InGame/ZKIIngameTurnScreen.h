#pragma once

#include <cstdint>

enum class ZKActorSide : int32_t;

// What the turn states show on the main screen as they change it: the
// move-turn counter, the PvP turn clock and the skill gauges after a skill.
// A state tells the screen at once, so the HUD follows the play without
// polling it. The HUD implements it; a
// screen that shows no turns keeps the empty forms.
class ZKIIngameTurnScreen
{
public:
    virtual ~ZKIIngameTurnScreen() = default;

    // One turn was used: the shown count drops by one, with its alarm.
    virtual void DecMoveTurnCount() {}
    virtual void PlayDecMoveTurnAlarm() {}
    // The play's remaining turns were set outright (a revival, a forced end).
    virtual void UpdateRemainMoveTurnLabel() {}
    // The PvP turn clock of the actor whose turn it is, each frame it runs:
    // the share of the turn left (1 .. 0) and the seconds left.
    virtual void SetCurrentTimeSlider(int32_t /*actorId*/, float /*ratio*/, float /*remainSeconds*/) {}
    // A skill of the side was used: its charge was spent outside any block's
    // landing, so the gauge reads it again.
    virtual void SyncCurrSkillCollectCount(ZKActorSide /*side*/) {}
};
