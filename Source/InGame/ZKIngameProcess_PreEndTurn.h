#pragma once

#include "ZKIngameProcess.h"

// The end-of-turn gimmicks, each followed by a fall-and-match pass when it
// changed the board, then EndTurn.
class ZKIngameProcess_PreEndTurn final : public ZKIngameProcess
{
public:
    enum class Step
    {
        GimmickProcess = 0,
        MoveBalloon = 1,
        FlipBlackout = 2,
        DestroyBalloon = 3,
        FlipGimmicks = 4,
        GoEndTurn = 5,
        ColorPlate = 6,
        MovingWalk = 7,
        FullStepDown = 8,
        Match = 9,
    };
    Step GetStep() const { return m_step; }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;

private:
    // After a step that changed the board: fall and match, then resume.
    void AfterChange(bool changed, Step resume);

    Step m_step = Step::GoEndTurn;
    Step m_resume = Step::FlipGimmicks;
};
