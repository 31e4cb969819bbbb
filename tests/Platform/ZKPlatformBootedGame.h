#pragma once

// The game as zk-game puts it together, headless over one data folder that
// outlives its starts: a player past the first level in the field, with the
// test store ready, and taps that come in as the window system sends them.
// A drawn game runs on SDL's off-screen window and keeps its pictures in
// <build>/screens/.
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKAppView.h"
#include "ZKBootServices.h"
#include "ZKDispatchQueue.h"
#include "ZKGameParts.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKInAppPurchase.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginServices.h"
#include "ZKPlatformSwitches.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"

#include "engine/AtomicFile.h"
#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <iostream>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class ZKPlatformBootedGame : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit ZKPlatformBootedGame(bool drawn = false) : m_drawn(drawn) {}

    void SetUp() override
    {
        if (m_drawn)
        {
            m_sdl = MakeOffscreenPlatform();
            ASSERT_NE(m_sdl, nullptr);
        }
        loop = std::make_unique<engine::PlatformLoop>(world, Platform());
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-booted-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_data);
        ZKHeadlessBoot::Prepare(world, Platform(), m_data);
        ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
        ZKPlatformSwitches::Reset();
    }
    void TearDown() override
    {
        Stop();
        ZKIngameSceneParts::Reset();
        ZKPlatformSwitches::Reset();
        loop.reset();
        std::filesystem::remove_all(m_data);
    }
    engine::Platform& Platform()
    {
        return m_sdl ? static_cast<engine::Platform&>(*m_sdl) : static_cast<engine::Platform&>(m_headless);
    }
    ZKSceneFrameworkManager* Start()
    {
        ZKBootServices::UnregisterAll();
        ZKGameParts::Register();
        ZKGameRequestBoot::Register();
        view = std::make_unique<ZKAppView>(world, *loop);
        screen = std::make_unique<ZKGameScreen>(world, *loop);
        return ZKHeadlessBoot::Start(world);
    }
    // The process ends: what was not written is gone.
    void Stop()
    {
        world.SendApplicationQuit();
        ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
        screen.reset();
        view.reset();
        ZKBootServices::UnregisterAll();
        ZKLoginServices::Reset();
        ZKDispatchQueue::Clear();
        ZKAppEnvironment::Reset();
    }
    // A player past the first level, so the login opens the field; `prepare`
    // changes the account before it is written. Returns once the field
    // shows with the store ready, or the frames ran out.
    ZKSceneFrameworkManager* StartInField(const std::function<void(ZKLocalData_Account&)>& prepare = {})
    {
        ZKSceneFrameworkManager* m = Start();
        if (!Frames([&] { return InStage(m) || ZKHeadlessBoot::IsInField(m); }))
            return m;
        auto* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        saves->Account.UserData.BestClearStageLevel = 1;
        // The beginner's gift was taken, so the field's buttons are free.
        saves->Account.OnlyClientData.BeginUserRewardCount = 1;
        if (prepare)
            prepare(saves->Account);
        saves->MarkAccountDirty();
        saves->WriteNow();
        Stop();
        return StartAgain();
    }
    ZKSceneFrameworkManager* StartAgain()
    {
        ZKSceneFrameworkManager* m = Start();
        Frames([&] { return InField(m); });
        return m;
    }
    static bool InField(ZKSceneFrameworkManager* m)
    {
        return ZKHeadlessBoot::IsInField(m) && ZKShopPurchaseLogic::IsStoreReady();
    }
    static bool InStage(ZKSceneFrameworkManager* m)
    {
        const auto* scene = dynamic_cast<const ZKIngameSceneFramework*>(m->CurrentFramework());
        return scene && scene->IsLoaded() && !m->IsLoading();
    }
    bool Frames(const std::function<bool()>& done, int limit = 1200)
    {
        for (int i = 0; i < limit && !done(); ++i)
            world.RunFrame(kFrame);
        return done();
    }
    void Idle(int frames) { Frames([] { return false; }, frames); }
    // Presses and releases on a widget's object where the UI draws it, all
    // heard in one frame.
    void Tap(const engine::Object& object, int times = 1)
    {
        const ZKUIRoot* ui = ZKUIRoot::Instance();
        ASSERT_TRUE(ui && ui->UIRoot());
        engine::InputEvent e;
        // The UI's camera stands at its root.
        e.position = ui->UIRoot()->WorldToScreen(object.GetTransform().GetPosition(),
                                                 ui->GetObject().GetTransform().GetPosition());
        for (int i = 0; i < times; ++i)
            for (const auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp})
            {
                e.kind = kind;
                if (!m_sdl)
                {
                    m_headless.Push(e);
                    continue;
                }
                PushButton(kind == engine::InputEvent::Kind::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                           e.position.x, e.position.y);
            }
        world.RunFrame(kFrame);
    }
    // A press or release of the drawn game's window, as the window system
    // sends it, at a point of its 720 x 1280 pixels.
    static void PushButton(Uint32 type, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The drawn game's frame, kept as <build>/screens/<name>.png.
    void Shoot(const std::string& name)
    {
        ASSERT_TRUE(m_sdl) << "only a drawn game has pictures";
        world.RunFrame(kFrame);
        auto frame = m_sdl->Capture();
        ASSERT_TRUE(frame.ok());
        const auto folder = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "screens";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        EXPECT_TRUE(engine::AtomicFile::Write(file, frame->EncodeToPng()).ok());
        std::cout << "screen written to " << file.string() << "\n";
    }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }

    engine::World world;
    bool m_drawn = false;
    std::unique_ptr<engine::SdlPlatform> m_sdl;
    engine::HeadlessPlatform m_headless;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> screen;
    std::filesystem::path m_data;
};
