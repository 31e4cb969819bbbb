#pragma once

#include "ZKIngameProcess.h"

// The first state of a play: the start presentation, then the first turn.
class ZKIngameProcess_StartDirect final : public ZKIngameProcess
{
public:
    enum class Step
    {
        StartDirect = 0,
        EndStageDirect = 1,
        EndDirect = 2,
        MultiRoundMoveToStart = 3,
    };
    Step GetStep() const { return m_step; }

protected:
    void OnStep() override;
    bool OnEnter(const ZKIngameProcessArg* arg) override;

private:
    // What the tutorial due at the start gives the play: a full first skill,
    // free uses of a consume item. Such a play cannot be resumed.
    void ApplyTutorialStart();

    Step m_step = Step::StartDirect;
    bool m_multiRoundMove = true;
};
