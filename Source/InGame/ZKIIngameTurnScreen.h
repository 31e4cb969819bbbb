#pragma once

#include "ZKGridPoint.h"

#include <cstdint>
#include <functional>

enum class ZKActorSide : int32_t;

// What the turn states show on the main screen as they change it: the
// move-turn counter, the PvP turn clock, the skill gauges after a skill, the
// turns-left warning, the emotions sent, the block picked by a tap, the
// block-select mode and the finish-time bonus. A state tells the screen at once, so the HUD follows the
// play without polling it. The HUD implements it; a screen that shows no
// turns keeps the empty forms.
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
    // A PvP turn begins: the turn moves to the actor's panel; true when the
    // screen showed the change (the turn-change direct follows it then).
    virtual bool SetCurrentPlayerUI(int32_t /*actorId*/) { return false; }
    // A skill of the side was used: its charge was spent outside any block's
    // landing, so the gauge reads it again.
    virtual void SyncCurrSkillCollectCount(ZKActorSide /*side*/) {}

    // A PvP side is away: the disconnect panel with its subject and its
    // message, the message filled with the seconds of that side's allowance
    // left. Hidden again once the play goes on or its result starts.
    virtual void ShowPvpDisconnect(uint32_t /*subjectTextId*/, uint32_t /*messageTextId*/,
                                   int32_t /*remainSeconds*/)
    {
    }
    virtual void HidePvpDisconnect() {}

    // Few turns are left: the player's panel warns with the number.
    virtual void ShowRemainTurnBalloon(int32_t /*turns*/) {}
    // An actor sent an emotion: it shows over that actor's panel.
    virtual void ShowEmotionBalloon(int32_t /*actorId*/, uint32_t /*emotionUid*/) {}

    // A tap picked the block on that cell for a tap-then-tap swap: the focus
    // marker stands over it until the pick is dropped.
    virtual void PlaySelectedBlockDirect(ZKGridPoint /*cell*/) {}
    virtual void StopSelectedBlockDirect() {}

    // A skill or item of the side waits for its target block (exactly one of
    // the two uids is set): the board dims, the chosen button is lifted and
    // its cancel button shows. Cancel undoes all of it.
    virtual void StartBlockSelectMode(ZKActorSide /*side*/, uint32_t /*skillUid*/, uint32_t /*itemUid*/) {}
    virtual void CancelBlockSelectMode() {}
    // A consume item of the actor was used or its count set: its button
    // shows the uses left (count) and, while any are free, the free mark.
    virtual void SetItemCount(int32_t /*actorId*/, uint32_t /*itemUid*/, int32_t /*count*/,
                              int32_t /*freeCount*/)
    {
    }

    // The finish-time bonus: its dim, the skip button (onSkip runs on its
    // click) and the gold counter that takes the mission icons' place.
    virtual void SetActiveFinishTimeDirectGroup(bool /*on*/) {}
    virtual void SetFinishTimeSkipFunc(std::function<void()> /*onSkip*/) {}
    virtual void SetActiveFinishTimeSkipBtn(bool /*on*/) {}
    virtual void PlayFinishTimeSkipButtonDirect() {}
    virtual void SettingForGoldUI() {}
    virtual void SetRewardGold(int32_t /*gold*/) {}
    virtual void SetGoldNoDirect(int32_t /*gold*/) {}
    // A stage ended in a clear: the actor panels and the pause button fade
    // out (true), as no item or pause can be used any more.
    virtual void SetActiveActorManagerAlpha(bool /*on*/) {}
};
