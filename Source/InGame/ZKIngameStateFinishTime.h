#pragma once

#include "ZKIngameProcess.h"

#include <memory>

// The bonus after a clear outside PvP: the special blocks left on the board
// go off, the remaining moves become stripe bombs that go off in turn.
class ZKIngameStateFinishTime final : public ZKIngameProcess
{
public:
    enum class Step
    {
        None = 0,
        DestroyOtherBlocks = 1,
        ProcessOtherBlocks = 2,
        Setting = 3,
        FullStepDown = 4,
        Match = 5,
    };
    Step GetStep() const { return m_step; }
    // The player skips the bonus presentation; the bonus itself still resolves.
    void Skip();

    bool IsSkipped() const { return m_isSkipped; }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;
    void OnUpdate(const ZKIngameFrame& frame) override;
    void OnExit() override;

private:
    void CloseOrContinue();
    // The skip button, once the bonus has run its delay.
    void ArmSkipButton();

    Step m_step = Step::None;
    bool m_isSkipped = false;
    bool m_turnsConverted = false;
    bool m_skipCountdown = false;
    float m_skipTimer = 0.0f;
    // The stage's clear gold, paid with the bonus's own.
    int32_t m_clearGold = 0;
    // The screen's skip action reaches this state only while it lives.
    std::shared_ptr<ZKIngameStateFinishTime*> m_self = std::make_shared<ZKIngameStateFinishTime*>(this);
};
