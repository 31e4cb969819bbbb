#pragma once

#include "ZKIngameProcess.h"

// Resolves the board after a command or at a turn's start: the accepted
// action's first step, then fall and match until the board is still.
class ZKIngameProcess_BlockLoop final : public ZKIngameProcess
{
public:
    enum class Phase
    {
        SwapMatch = 0,
        FullStepDown = 1,
        Match = 2,
    };
    int GetPhase() const { return static_cast<int>(m_phase); }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;

private:
    void ReplayIndirectSwaps();

    Phase m_phase = Phase::FullStepDown;
};
