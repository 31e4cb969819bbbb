#pragma once

#include "ZKFieldContentsType.h"

#include <cstdint>
#include <string_view>

enum class ZKSceneType : int32_t
{
    None = 0,
    Intro = 1,
    Login = 2,
    InField = 3,
    InGame = 4,
    InGameTripeaks = 5,
    InGameData = 6,
    Tool = 1000,
    TestTvq = 1001,
    StageEditor = 1002,
    TriPeaksSimulator = 1003,
    AlbumDataEditor = 1004,
    AlbumDataSimulator = 1005,
    LoadingEditor = 1006,
    ShopEditor = 1007,
    EffectEditor = 1008,
    ServerLogViewer = 1009,
    AchievementEditor = 1010,
};

std::string_view ZKSceneTypeName(ZKSceneType type);

// How a scene change uses the loading screen.
enum class ZKLoadingShowType : int32_t
{
    All = 0,      // show before the change, hide when the new scene is ready
    OnlyShow = 1, // show, and leave it up when the load ends
    OnlyHide = 2, // do not show; hide when the new scene is ready
};

// The engine scenes the frameworks load.
namespace ZKSceneNames
{
constexpr std::string_view Intro = "05.Scene_Intro";
constexpr std::string_view InField = "30.Scene_InField";
constexpr std::string_view InGame = "40.Scene_InGame";
constexpr std::string_view InGameTriPeaks = "41.Scene_InGameTriPeaks";
} // namespace ZKSceneNames
