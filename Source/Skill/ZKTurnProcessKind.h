#pragma once

#include "ZKTurnProcessList.h"

#include <cstdint>

enum class ZKTurnProcessKind : int32_t
{
    None = 0,
#define ZK_TURN_PROCESS_ENUM(Name, Value, Class) Name = Value,
    ZK_TURN_PROCESSES(ZK_TURN_PROCESS_ENUM)
#undef ZK_TURN_PROCESS_ENUM
        MaxCount = 6,
};

// The argument of an entry: the kind it is meant for.
struct ZKTurnProcessArg
{
    ZKTurnProcessKind Kind = ZKTurnProcessKind::None;
};
