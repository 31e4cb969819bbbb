#pragma once

// What the window tests share: the game booted in the off-screen window over
// a save folder of each test's own, frames run until something holds, and
// clicks where the window shows an object or a popup's button.
//
// The base holds the booted game (`world`, `platform`, `data`, `loop`, `game`,
// `manager`); a fixture names this base a friend, and its own `Frame` (one
// that also steps another device) is the frame every wait and click runs.

#include "AppGameSession.h"
#include "ZKAppContext.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameSceneParts.h"
#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKUIRoot.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// The popup of the kind once it is open and done opening; none when
// `runUntil` (a fixture's frame loop: condition, frame limit) gives up.
template <class P, class RunUntil> P* AwaitOpenPopup(ZKPopupType type, int limit, RunUntil&& runUntil)
{
    P* popup = nullptr;
    runUntil(
        [&]
        {
            popup = ZKPopupOpener::GetPopup<P>(type);
            return popup && popup->IsShow() && popup->CanCloseNow();
        },
        limit);
    return popup && popup->IsShow() ? popup : nullptr;
}

template <class Fixture> class AppWindowTest : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The window and the boot over <build>/tmp/<folder>-<test name>, emptied
    // first; `openEveryStage` lets the player into any stage.
    void OpenWindow(const std::string& folder, bool openEveryStage)
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
               (folder + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        ZKHeadlessBoot::Prepare(world, *platform, data);
        if (openEveryStage)
            ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    // Stops the game and drops the window and the save folder.
    void CloseWindow()
    {
        game.Stop();
        manager = nullptr;
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }

    void Frame() { world.RunFrame(kFrame); }
    template <class Done> bool RunUntil(Done done, int limit)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Self().Frame();
        }
        return done();
    }
    bool InField() const { return ZKHeadlessBoot::IsInField(manager); }
    // The home is up with its Start.
    bool AtHome() const { return InField() && AppGameSession::HomeStartButton(); }

    // A press and a release at a point of the 720x1280 window, a frame each.
    void Click(engine::Vector2 at)
    {
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Self().Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Self().Frame();
    }
    // A click where the window shows the object.
    void ClickObject(const engine::Object& object)
    {
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        Click({360 + (at.x - eye.x), 640 - (at.y - eye.y)});
    }
    // A click on a popup's button where the window shows it.
    void Press(const ZKPopupObject& popup, const std::string& path)
    {
        const engine::Object* button = popup.GetObject().FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsActiveInHierarchy()) << path;
        ClickObject(*button);
    }
    // The popup of the kind once it is open and done opening; none after
    // `limit` frames.
    template <class P> P* Await(ZKPopupType type, int limit = 600)
    {
        return AwaitOpenPopup<P>(type, limit,
                                 [this](auto done, int frames) { return RunUntil(done, frames); });
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;

private:
    Fixture& Self() { return static_cast<Fixture&>(*this); }
};
