#pragma once

#include "ZKIngameProcess.h"

// The last state of a play: the result request, the result popup, the
// revival offer after a failure, and leaving or re-entering the stage.
class ZKIngameProcess_ResultGame final : public ZKIngameProcess
{
public:
    enum class Step
    {
        None = 0,
        ProcessNormal = 1,
        NormalLoseProcess = 2,
        ProcessPvp = 3,
    };
    Step GetStep() const { return m_step; }

protected:
    bool OnEnter(const ZKIngameProcessArg* arg) override;
    void OnStep() override;

private:
    void ClearFlow();
    void FailFlow();
    void PvpResultFlow();
    void RequestRevival(bool isAds);
    bool ReplayResultCommand();
    bool IsNoItemClear() const;
    int64_t PlaySeconds() const;
    // The gold the Merge Match levels made in this play pay on a clear.
    int64_t MergeMatchLadderGold() const;

    Step m_step = Step::None;
};
