#pragma once

#include "ZKTutorialData.h"

#include <cstdint>

// The tutorial steps inside a play as the in-game scene sees them; the
// tutorial implements it.
class ZKIIngameTutorialController
{
public:
    virtual ~ZKIIngameTutorialController() = default;

    // A running step holds the pause menu and the back key.
    virtual bool IsStepRunning() const = 0;
    // The current step holds the play's turn until it ends.
    virtual bool IsHoldingTurn() const { return false; }
    // The current step asks for the player's skill gauge full.
    virtual bool IsSkillFull() const { return false; }
    // The running step waits for this operation.
    virtual bool IsWaitingFor(ZKTutorialCompleteType /*op*/) const { return false; }
    virtual void Release() = 0;
    // The running step has begun (a step current but not begun waits for the play).
    virtual bool IsStepShown() const { return IsStepRunning(); }
    // Once a frame, from the scene.
    virtual void Tick() {}
    // A play of the stage has started (or resumed): its stage-start
    // tutorials get ready; answers the tutorial due now, if any.
    virtual const ZKTutorialData* OnStageStart(uint32_t /*stageUid*/, bool /*resumed*/) { return nullptr; }
    // What the player did, and the moment the board waits for the player
    // (a step that waits for the play shows then).
    virtual void OnOperation(ZKTutorialCompleteType /*op*/, uint32_t /*value1*/, uint32_t /*value2*/) {}
    virtual void OnInputReady(bool /*effectsIdle*/) {}
    // Once a frame, from the scene: whether the play is over (its end and
    // result; a revival makes it go on).
    virtual void SetPlayOver(bool /*over*/) {}
};
