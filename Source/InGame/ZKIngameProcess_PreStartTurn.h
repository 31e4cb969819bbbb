#pragma once

#include "ZKBoardTypes.h"
#include "ZKIngameProcess.h"

// Prepares a turn: the actor whose turn it is, the stored record for a
// resume, the per-turn state, the start-of-turn gimmicks and a still board.
class ZKIngameProcess_PreStartTurn final : public ZKIngameProcess
{
public:
    enum class Step
    {
        NextRound = 0,
        FirstProcess = 1,
        LineDecreaser = 2,
        StageRule = 3,
        GimmickSystem = 4,
        FullStepDown = 5,
        Match = 6,
        GoStartTurn = 7,
    };
    Step GetStep() const { return m_step; }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;

private:
    // Multi-round boards: the window moves on once its round is done.
    void AdvanceRound();
    void ClearRoundOrWait();
    void ScrollToTarget();
    void NextRound();
    void ShowScroll(int oldTop, int oldBottom, bool newRound, float delay);
    void AnnounceReadySkill();
    bool HasTargetOnBoard() const;
    int FindTargetRow(int firstRow, int endRow) const;
    bool IsMissionType(ZKBlockType a, ZKBlockType b = ZKBlockType::None) const;
    void BeginTurn();
    void ShowTurnOwner();
    void UpdateLineDecreasers();
    void MakeFirecrackers();

    Step m_step = Step::FirstProcess;
};
