#pragma once

#include <cstdint>
#include <string_view>

// The tutorial's fixed texts and the objects its rows name.
namespace ZKTutorialTexts
{
inline constexpr uint32_t Skip = 901630;
inline constexpr std::string_view HandPath = "Prefab/Tutorial/Hand";
inline constexpr std::string_view TalkBalloonPath = "Prefab/Tutorial/TalkBalloon";
} // namespace ZKTutorialTexts
