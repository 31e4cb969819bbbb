#pragma once

#include "ZKBootServices.h"
#include "ZKDispatchQueue.h"
#include "ZKGameRequestBoot.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginServices.h"
#include "ZKSingleton.h"

#include "engine/World.h"

#include <filesystem>

// The request boot's steps over a test's local data manager, as the game
// runs them at start, and their teardown, as at the end of a run.
inline void ZKRunGameRequestBoot(ZKLocalDataManager& data)
{
    ZKSingleton<ZKLocalDataManager>::SetInstance(&data);
    ZKGameRequestBoot::Register();
    ZKBootServices::Run(ZKBootStep::ContentsManagers);
    ZKBootServices::Run(ZKBootStep::PlayerLogic);
}

// A world over an empty data folder of its own and preferences in memory,
// made current, with no work left on the main thread's queue.
inline void ZKUseEmptyDataFolder(engine::World& world, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    world.GetDataFolder().SetOverride(folder);
    world.GetPreferences().UseMemoryOnly();
    world.MakeCurrent();
    ZKDispatchQueue::Clear();
}

inline void ZKStopGameRequestBoot()
{
    ZKBootServices::ReleaseAll();
    ZKBootServices::UnregisterAll();
    ZKLoginServices::Reset();
    ZKSingleton<ZKLocalDataManager>::ClearInstance();
}
