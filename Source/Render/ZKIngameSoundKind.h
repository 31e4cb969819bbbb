#pragma once

#include "ZKIngameSoundKindList.h"

#include <cstdint>
#include <string_view>

enum class ZKIngameSoundKind : int32_t
{
    None = 0,
#define ZK_INGAME_SOUND_MEMBER_(name, number, id) name = number,
    ZK_INGAME_SOUND_KINDS(ZK_INGAME_SOUND_MEMBER_)
#undef ZK_INGAME_SOUND_MEMBER_
        MaxCount = 117,
};

// Kind to sound id; 0 (no sound) for every value outside the list.
namespace ZKIngameSoundTable
{
uint32_t GetSoundID(ZKIngameSoundKind kind);
std::string_view GetName(ZKIngameSoundKind kind);
} // namespace ZKIngameSoundTable
