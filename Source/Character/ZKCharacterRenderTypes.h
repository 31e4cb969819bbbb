#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"

#include <array>
#include <cstdint>
#include <string>

enum class ZKCharacterRenderType : int32_t
{
    Costume = 0,
    Guitar = 1,
    Accessory = 2,
    MaxCount = 3,
};

// The member names are the animator's trigger and state names.
enum class ZKCharacterAnimTrigger : int32_t
{
    idle = 0,
    play = 1,
    stop = 2,
};
enum class ZKCharacterAnimState : int32_t
{
    idle = 0,
    start = 1,
    play = 2,
    stop = 3,
};

inline constexpr std::array<const char*, 3> ZKCharacterAnimTriggerNames{"idle", "play", "stop"};
inline constexpr std::array<const char*, 4> ZKCharacterAnimStateNames{"idle", "start", "play", "stop"};

inline bool ZKIsCharacterRenderType(ZKCharacterRenderType type)
{
    return type == ZKCharacterRenderType::Costume || type == ZKCharacterRenderType::Guitar ||
           type == ZKCharacterRenderType::Accessory;
}

// Item uid to the part's template path and pose, through the item table.
namespace ZKCharacterResourceName
{
// Empty for an unknown uid or a kind that is none of the three.
std::string GetResourceName(ZKCharacterRenderType type, uint32_t itemUID);
// Sit for an unknown uid.
ZKAvatarStateType GetAvatarStateType(uint32_t itemUID);
} // namespace ZKCharacterResourceName
