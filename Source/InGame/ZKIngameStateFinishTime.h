#pragma once

#include "ZKIngameProcess.h"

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

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;

private:
    void CloseOrContinue();

    Step m_step = Step::None;
    bool m_isSkipped = false;
    bool m_turnsConverted = false;
};
