/*
 * Turns a kind into its process by a switch expanded from the process list, so a new list entry
 * gets its case here without an edit.
 */
#include "ZKSkillExplainProcessFactory.h"

#include "ZKTurnProcesses.h"

std::unique_ptr<ZKTurnProcess> ZKSkillExplainProcessFactory::Create(ZKTurnProcessKind kind) const
{
    std::unique_ptr<ZKTurnProcess> process;
    switch (kind)
    {
#define ZK_TURN_PROCESS_CASE(Name, Value, Class)                                                             \
    case ZKTurnProcessKind::Name:                                                                            \
        process = std::make_unique<Class>();                                                                 \
        break;
        ZK_TURN_PROCESSES(ZK_TURN_PROCESS_CASE)
#undef ZK_TURN_PROCESS_CASE
    default:
        // None and MaxCount end here, before the Init call below would go through an empty
        // pointer.
        return nullptr;
    }
    process->Init(kind, m_refs);
    return process;
}
