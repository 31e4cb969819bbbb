#pragma once

// The move-turn counter of the main screen as the turn states drive it: a
// state that counts or resets the play's turns tells the screen at once, so
// the counter follows the play without polling it. The HUD implements it; a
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
};
