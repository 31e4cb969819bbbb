/*
 * Owns the gimmick processes and runs them in list order at the turn start and the turn end. Init
 * must come first; without processes a run only closes the step.
 */
#include "ZKGimmickSystem.h"

#include "ZKBlockHitProcessor.h"
#include "ZKGimmickProcessFactory.h"

bool ZKGimmickSystem::Init(ZKBoardModel* board, ZKBlockHitProcessor* process,
                           const ZKGimmickProcessFactory* factory)
{
    if (!factory)
        return false;
    // Clears an earlier set so that a second Init does not double the processes; a null factory
    // returns before this and leaves the old set in place.
    Release();
    m_board = board;
    m_process = process;
#define ZK_GIMMICK_PROCESS_MAKE(name, number)                                                                \
    if (auto p = factory->Create(ZKGimmickProcessKind::name))                                                \
        m_processes.push_back(std::move(p));
    ZK_GIMMICK_PROCESS_KINDS(ZK_GIMMICK_PROCESS_MAKE)
#undef ZK_GIMMICK_PROCESS_MAKE
    return true;
}

void ZKGimmickSystem::Release()
{
    m_board = nullptr;
    m_process = nullptr;
    for (auto& p : m_processes)
        p->Release();
    m_processes.clear();
}

template <class Run> bool ZKGimmickSystem::RunAll(Run run)
{
    bool any = false;
    // The call stands left of the || so that every process runs even after one has acted.
    for (auto& p : m_processes)
        any = run(*p) || any;
    if (m_process)
        m_process->FinishStep();
    return any;
}

bool ZKGimmickSystem::RunTurnStart(bool specialInputMode)
{
    return RunAll([&](ZKGimmickProcess& p) { return p.RunTurnStart(specialInputMode); });
}

bool ZKGimmickSystem::RunTurnEnd(bool specialInputMode)
{
    return RunAll([&](ZKGimmickProcess& p) { return p.RunTurnEnd(specialInputMode); });
}
