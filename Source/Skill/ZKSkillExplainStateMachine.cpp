/*
 * Owns one process per listed kind and moves the turn along in two ways. A process may call
 * ChangeTo while it runs, which takes effect within the frame, or finish and name its successor,
 * which Update enters on the next frame.
 */
#include "ZKSkillExplainStateMachine.h"

#include "ZKSkillExplainProcessFactory.h"

bool ZKSkillExplainStateMachine::Init(const ZKSkillExplainProcessFactory& factory)
{
    Release();
#define ZK_TURN_PROCESS_CREATE(Name, Value, Class)                                                           \
    if (std::unique_ptr<ZKTurnProcess> process = factory.Create(ZKTurnProcessKind::Name))                    \
        m_processes[ZKTurnProcessKind::Name] = std::move(process);
    ZK_TURN_PROCESSES(ZK_TURN_PROCESS_CREATE)
#undef ZK_TURN_PROCESS_CREATE
    return true;
}

// Drops the current process without calling its Exit; only Stop does that.
void ZKSkillExplainStateMachine::Release()
{
    for (auto& [kind, process] : m_processes)
        process->Release();
    m_processes.clear();
    m_current = nullptr;
}

bool ZKSkillExplainStateMachine::ChangeTo(ZKTurnProcessKind kind, const ZKTurnProcessArg* arg)
{
    const auto found = m_processes.find(kind);
    if (found == m_processes.end() || found->second.get() == m_current)
        return false;
    // Exit of the old process comes before Enter of the new one. The old object stays in the map,
    // so a process may call this from its own OnRun.
    Stop();
    m_current = found->second.get();
    m_current->Enter(arg);
    return true;
}

void ZKSkillExplainStateMachine::Stop()
{
    if (m_current != nullptr)
        m_current->Exit();
    m_current = nullptr;
}

void ZKSkillExplainStateMachine::Update(float delta)
{
    m_runsInFrame = 0;
    if (m_current == nullptr)
        return;
    if (m_current->IsDone())
    {
        const ZKTurnProcessKind next = m_current->GetNextKind();
        if (next == ZKTurnProcessKind::None)
        {
            Stop();
            return;
        }
        // The new process starts in the next frame.
        if (ChangeTo(next))
            return;
    }
    m_current->Update();
    m_current->Tick(delta);
    // A fresh turn takes three runs in one frame: StartGame and StartTurn change the machine
    // directly, then ExecuteSkill finishes and ends the loop. Queued presentation ends it earlier.
    while (m_current != nullptr && m_current->IsReady())
    {
        m_current->Run();
        ++m_runsInFrame;
        if (m_current == nullptr || m_runsInFrame >= MaxRunsPerFrame || m_current->IsDone())
            break;
    }
}
