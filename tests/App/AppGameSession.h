#pragma once

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKAppView.h"
#include "ZKBootServices.h"
#include "ZKDispatchQueue.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameSceneParts.h"
#include "ZKLobbyBoot.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginServices.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKTriPeaksSceneBoot.h"
#include "ZKTutorialController.h"
#include "ZKTutorialMainUI.h"
#include "ZKUIFieldContents_Home.h"

#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The game as zk-game puts it together, started and stopped as a process
// would be, over a world and its platform loop.
struct AppGameSession
{
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> screen;

    ZKSceneFrameworkManager* Start(engine::World& world, engine::PlatformLoop& loop)
    {
        ZKBootServices::UnregisterAll();
        ZKGameParts::Register();
        ZKGameRequestBoot::Register();
        view = std::make_unique<ZKAppView>(world, loop);
        screen = std::make_unique<ZKGameScreen>(world, loop);
        return ZKHeadlessBoot::Start(world);
    }
    // A window test's data folder, one per test: CTest runs a fixture's
    // tests side by side.
    static std::filesystem::path TestDataFolder(const std::string& prefix)
    {
        return std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
               (prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The headless app over an off-screen platform and its data folder, every
    // stage open and the built atlases in use; ReleaseWindow undoes it.
    static void PrepareWindow(engine::World& world, engine::Platform& platform,
                              const std::filesystem::path& data)
    {
        ZKHeadlessBoot::Prepare(world, platform, data);
        ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
    }
    static void ReleaseWindow()
    {
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
    }
    static void SaveFirstLevelCleared() { ZKHeadlessBoot::SaveFirstLevelCleared(); }
    // The home's Start button once the home shows it; null before.
    static const engine::Object* HomeStartButton()
    {
        const ZKUIFieldContents_Home* home = ZKUIFieldContents_Home::Get();
        const engine::Object* button = home ? home->m_LevelStartButton.Get() : nullptr;
        return button && button->IsActiveInHierarchy() ? button : nullptr;
    }
    // A new player who skips the tutorial on screen: its skip button shows
    // after a few seconds, and a press on it ends the tutorial as its last
    // step would. False when no tutorial shows within `limit` frames.
    template <class RunUntil, class Press>
    static bool SkipTheShownTutorial(RunUntil runUntil, Press press, int limit)
    {
        const auto skip = []() -> const engine::Object*
        {
            const ZKTutorialController* tutorial = ZKTutorialController::Instance();
            const ZKTutorialMainUI* ui = tutorial ? tutorial->GetMainUI() : nullptr;
            const engine::Object* button = ui && ui->GetActive() ? ui->m_TutorialSkipBtn.Get() : nullptr;
            return button && button->IsActiveInHierarchy() ? button : nullptr;
        };
        if (!runUntil([&] { return skip() != nullptr; }, limit))
            return false;
        press(*skip());
        return runUntil(
            []
            {
                const ZKTutorialController* tutorial = ZKTutorialController::Instance();
                return tutorial && tutorial->CurrentTutorial() == nullptr;
            },
            240);
    }
    void Stop()
    {
        ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
        screen.reset();
        view.reset();
        ZKBootServices::UnregisterAll();
        // Later tests of the bare app frame get its plain field back.
        ZKLobbyBoot::Unregister();
        ZKTriPeaksSceneBoot::Unregister();
        ZKLoginServices::Reset();
        ZKDispatchQueue::Clear();
        ZKAppEnvironment::Reset();
    }
};
