#pragma once

#include <cstdint>

// The states of one play, in the order of their kind numbers. The enumeration,
// the factory switch and the tests that visit every state expand this list.
#define ZK_INGAME_PROCESSES(X)                                                                               \
    X(StartGame, ZKIngameProcess_StartDirect)                                                                \
    X(PreStartTurn, ZKIngameProcess_PreStartTurn)                                                            \
    X(StartTurn, ZKIngameProcess_StartTurn)                                                                  \
    X(ShuffleBlock, ZKIngameProcess_ShuffleBlock)                                                            \
    X(ProcessBlockLoop, ZKIngameProcess_BlockLoop)                                                           \
    X(InputIdle, ZKIngameProcess_InputIdle)                                                                  \
    X(PreEndTurn, ZKIngameProcess_PreEndTurn)                                                                \
    X(EndTurn, ZKIngameProcess_EndTurn)                                                                      \
    X(EndGame, ZKIngameStateEndGame)                                                                         \
    X(FinishTimeDirect, ZKIngameStateFinishTime)                                                             \
    X(ResultGame, ZKIngameProcess_ResultGame)

// Kind numbers are logged and compared across devices; None is "no state".
enum class ZKIngameProcessKind : int32_t
{
    None = 0,
#define ZK_INGAME_PROCESS_KIND(kind, cls) kind,
    ZK_INGAME_PROCESSES(ZK_INGAME_PROCESS_KIND)
#undef ZK_INGAME_PROCESS_KIND
        MaxCount,
};

static_assert(static_cast<int32_t>(ZKIngameProcessKind::StartGame) == 1);
static_assert(static_cast<int32_t>(ZKIngameProcessKind::ResultGame) == 11);

inline constexpr int32_t ZKIngameProcessKindCount = static_cast<int32_t>(ZKIngameProcessKind::MaxCount);

const char* ZKIngameProcessKindName(ZKIngameProcessKind kind);

// What EndTurn decides: the stage goes on, or ends cleared or failed.
enum class ZKStageResult : int32_t
{
    Continue = 0,
    Cleared = 1,
    Failed = 2,
};
