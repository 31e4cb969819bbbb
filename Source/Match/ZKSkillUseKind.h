#pragma once

#include <cstdint>

// How a skill was set off: an actor's charged skill, a consume item or a
// boost at the start of the play. The executers and their render records
// carry it.
enum class ZKSkillUseKind : int32_t
{
    UseSkill = 0,
    UseItem = 1,
    UseBoost = 2,
};
