#pragma once

#include <cstdint>

// The small enumerations of one play's flow. Values are stored in play
// records and sent between PvP devices, so they never change.

enum class ZKIngameGameKind : int32_t
{
    Normal = 0,
    Puzzle = 1,
    MergeMatch = 2,
    PVP = 3,
};

enum class ZKIngameLoadType : int32_t
{
    None = 0,
    LoadLastStage = 1,
};

enum class ZKIngamePlayKind : int32_t
{
    Normal_Level = 0,
    Normal_Infinite = 1,
    Puzzle_Level = 2,
    MergeMatch = 3,
    Pvp = 4,
};

enum class ZKInputModeKind : int32_t
{
    None = 0,
    UseSkill = 1,
    MakeSpecialBlock = 2,
};

enum class ZKTurnResult : int32_t
{
    None = 0,
    DecTurn = 1,
    KeepTurn = 2,
};
