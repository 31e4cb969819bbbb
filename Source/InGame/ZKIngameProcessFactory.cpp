/*
 * Turns a kind into a ready state object. An override registered for the kind is asked first,
 * otherwise a switch expanded from the shared state list picks the built-in class, and either
 * result must pass Setup with the bound refs before the caller gets it. Overrides have to be in
 * place before Create runs, since a state already made is not replaced.
 */
#include "ZKIngameProcessFactory.h"

#include "ZKIngameProcess_BlockLoop.h"
#include "ZKIngameProcess_EndTurn.h"
#include "ZKIngameProcess_InputIdle.h"
#include "ZKIngameProcess_PreEndTurn.h"
#include "ZKIngameProcess_PreStartTurn.h"
#include "ZKIngameProcess_ResultGame.h"
#include "ZKIngameProcess_ShuffleBlock.h"
#include "ZKIngameProcess_StartDirect.h"
#include "ZKIngameProcess_StartTurn.h"
#include "ZKIngameStateEndGame.h"
#include "ZKIngameStateFinishTime.h"

#include "engine/Log.h"

#include <string>

std::unique_ptr<ZKIngameProcess> ZKIngameProcessFactory::Create(ZKIngameProcessKind kind) const
{
    std::unique_ptr<ZKIngameProcess> process;
    const auto k = static_cast<int32_t>(kind);
    // The range test guards the index: MaxCount is 12 and the array has 12 slots, so slot 12 would
    // lie past its end.
    if (k >= 1 && k < ZKIngameProcessKindCount && m_overrides[static_cast<size_t>(k)])
        process = m_overrides[static_cast<size_t>(k)]();
    else
        switch (kind)
        {
#define ZK_INGAME_PROCESS_CASE(k, cls)                                                                       \
    case ZKIngameProcessKind::k:                                                                             \
        process = std::make_unique<cls>();                                                                   \
        break;
            ZK_INGAME_PROCESSES(ZK_INGAME_PROCESS_CASE)
#undef ZK_INGAME_PROCESS_CASE
        default:
            return nullptr;
        }
    // A maker may hand back null, so the pointer is tested before Setup; a state whose setup fails
    // is destroyed on return.
    if (!process || !process->Setup(kind, m_refs))
    {
        engine::Log::Error(std::string("in-game state failed its setup: ") + ZKIngameProcessKindName(kind));
        return nullptr;
    }
    return process;
}

void ZKIngameProcessFactory::Override(ZKIngameProcessKind kind, Maker maker)
{
    const auto k = static_cast<int32_t>(kind);
    if (k >= 1 && k < ZKIngameProcessKindCount)
        m_overrides[static_cast<size_t>(k)] = std::move(maker);
}

const char* ZKIngameProcessKindName(ZKIngameProcessKind kind)
{
    switch (kind)
    {
    case ZKIngameProcessKind::None:
        return "None";
#define ZK_INGAME_PROCESS_NAME(k, cls)                                                                       \
    case ZKIngameProcessKind::k:                                                                             \
        return #k;
        // The # operator yields the enumerator's own spelling, so a state added to the list gets
        // its log name with no edit here.
        ZK_INGAME_PROCESSES(ZK_INGAME_PROCESS_NAME)
#undef ZK_INGAME_PROCESS_NAME
    case ZKIngameProcessKind::MaxCount:
        break;
    }
    return "Unknown";
}
