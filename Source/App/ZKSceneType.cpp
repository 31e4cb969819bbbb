/*
 * Gives each scene kind a fixed name for messages, such as the warning NextScene logs when it
 * refuses a change.
 */
#include "ZKSceneType.h"

std::string_view ZKSceneTypeName(ZKSceneType type)
{
    // With no default label, a compiler that warns about unhandled enumerators can point out a new
    // kind that lacks a case.
    switch (type)
    {
    case ZKSceneType::None:
        return "None";
    case ZKSceneType::Intro:
        return "Intro";
    case ZKSceneType::Login:
        return "Login";
    case ZKSceneType::InField:
        return "InField";
    case ZKSceneType::InGame:
        return "InGame";
    case ZKSceneType::InGameTripeaks:
        return "InGameTripeaks";
    case ZKSceneType::InGameData:
        return "InGameData";
    case ZKSceneType::Tool:
        return "Tool";
    case ZKSceneType::TestTvq:
        return "TestTvq";
    case ZKSceneType::StageEditor:
        return "StageEditor";
    case ZKSceneType::TriPeaksSimulator:
        return "TriPeaksSimulator";
    case ZKSceneType::AlbumDataEditor:
        return "AlbumDataEditor";
    case ZKSceneType::AlbumDataSimulator:
        return "AlbumDataSimulator";
    case ZKSceneType::LoadingEditor:
        return "LoadingEditor";
    case ZKSceneType::ShopEditor:
        return "ShopEditor";
    case ZKSceneType::EffectEditor:
        return "EffectEditor";
    case ZKSceneType::ServerLogViewer:
        return "ServerLogViewer";
    case ZKSceneType::AchievementEditor:
        return "AchievementEditor";
    }
    // Reached only by a number that is no enumerator, for example 7 cast to the type. The views
    // refer to string literals, so they stay valid for the whole run.
    return "None";
}
