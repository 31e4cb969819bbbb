#pragma once

// The whole game started headless, as the app frame's tests and benchmarks
// boot it: fresh process state, a data folder of its own, the shipped assets.
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKDispatchQueue.h"
#include "ZKFoundationStartup.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginServices.h"
#include "ZKMain.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"

#include "engine/Platform.h"
#include "engine/World.h"

#include <filesystem>

namespace ZKHeadlessBoot
{
// Before the entry: as a fresh process would be, with the data in `data`.
inline void Prepare(engine::World& world, engine::Platform& platform, const std::filesystem::path& data)
{
    ZKAppEnvironment::Reset();
    ZKBootServices::UnregisterAll();
    ZKBootLoadProcess::RegisterBuiltInSteps();
    ZKLoginServices::Reset();
    ZKDispatchQueue::Clear();
    std::filesystem::remove_all(data);
    world.GetDataFolder().SetOverride(data);
    world.GetPreferences().UseMemoryOnly();
    world.GetResources().SetRoot(ZK_ASSETS_DIR);
    world.MakeCurrent();
    ZKAppContext& c = ZKAppContext::Get();
    c = {};
    c.AssetsRoot = ZK_ASSETS_DIR;
    c.Platform = &platform;
    c.Locale = "en_US.UTF-8";
}

// The entry object; the manager it makes.
inline ZKSceneFrameworkManager* Start(engine::World& world)
{
    world.CreateObject("Main")->AddComponent<ZKMain>();
    return ZKSingleton<ZKSceneFrameworkManager>::Instance();
}

inline bool IsInField(const ZKSceneFrameworkManager* m)
{
    return m && m->CurrentSceneType() == ZKSceneType::InField && !m->IsLoading();
}

// Starts the game and runs frames of the given length until the field is
// up (at most 600); the manager, or none when the field never came.
inline ZKSceneFrameworkManager* StartIntoField(engine::World& world, double frame)
{
    ZKSceneFrameworkManager* manager = Start(world);
    for (int i = 0; i < 600 && !IsInField(manager); ++i)
        world.RunFrame(frame);
    return IsInField(manager) ? manager : nullptr;
}

// Books the first level as cleared, as its clear would: no play in
// progress after it, so the next start opens the field. The beginner's
// gift of that level counts as taken, so the home is free to press.
inline void SaveFirstLevelCleared()
{
    auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
    saves->Account.UserData.BestClearStageLevel = 1;
    saves->Account.OnlyClientData.LastTryStageLevel = 0;
    saves->Account.OnlyClientData.BeginUserRewardCount = 1;
    saves->MarkAccountDirty();
    saves->WriteNow();
}

// After the view has gone: the manager's teardown and the process state.
inline void Release()
{
    ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
    ZKFoundationStartup::Disconnect();
    ZKDispatchQueue::Clear();
    ZKLoginServices::Reset();
    ZKBootServices::UnregisterAll();
}
} // namespace ZKHeadlessBoot
