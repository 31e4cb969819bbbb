#pragma once

#include "ZKGimmickProcess.h"

#include <memory>
#include <vector>

class ZKGimmickProcessFactory;

// The gimmicks that act on their own once per turn: one process per kind,
// run at the turn start (chocolate count, power outlets) and the turn end
// (chocolate spread, cannons), each run closed by the block process's
// end-of-step update.
class ZKGimmickSystem final
{
public:
    // False without a factory; otherwise every kind the factory makes, in
    // list order.
    bool Init(ZKBoardModel* board, ZKBlockHitProcessor* process, const ZKGimmickProcessFactory* factory);
    void Release();
    // Whether any process acted. specialInputMode: a skill's target
    // selection or the like, as the replicated commands set it.
    bool RunTurnStart(bool specialInputMode);
    bool RunTurnEnd(bool specialInputMode);

    size_t GetProcessCount() const { return m_processes.size(); }
    const ZKGimmickProcess* GetProcess(size_t index) const
    {
        return index < m_processes.size() ? m_processes[index].get() : nullptr;
    }

private:
    template <class Run> bool RunAll(Run run);

    ZKBoardModel* m_board = nullptr;
    ZKBlockHitProcessor* m_process = nullptr;
    std::vector<std::unique_ptr<ZKGimmickProcess>> m_processes;
};
