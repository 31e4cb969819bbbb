#pragma once

#include "ZKIIngameTutorialController.h"
#include "ZKTutorialController.h"

// The in-game scene's tutorial: one controller over the UI root's tutorial
// layer, fed by the play's start and the player's operations.
class ZKIngameTutorial final : public ZKIIngameTutorialController
{
public:
    ZKIngameTutorial();

    bool IsStepRunning() const override { return m_controller.IsStepRunning(); }
    bool IsStepShown() const override { return m_controller.IsCurrentStepBegun(); }
    void Release() override { m_controller.Release(); }
    void Tick() override;
    const ZKTutorialData* OnStageStart(uint32_t stageUid, bool resumed) override;
    bool IsHoldingTurn() const override;
    bool IsSkillFull() const override;
    bool IsWaitingFor(ZKTutorialCompleteType op) const override { return m_controller.IsWaitingFor(op, 0, 0); }
    void OnOperation(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) override;
    void OnInputReady(bool effectsIdle) override;
    void SetPlayOver(bool over) override;

    ZKTutorialController& GetController() { return m_controller; }

private:
    ZKTutorialController m_controller;
    bool m_playOver = false;
};
