// A person's play through the SDL2 back end, off-screen: the whole game
// boots with the game's HUD, effects and view ports, the field's stage
// button is clicked, the start banner plays, every swap is a mouse drag
// pushed as SDL events from one block's centre to its neighbour's, a clear
// shows the win banner, the result box is answered with a click, and the
// game is back in the field. Pictures at fixed points of the play are
// written to <build>/screens/.

#include "ZKAppView.h"
#include "ZKAtlasLibrary.h"
#include "ZKBlock.h"
#include "ZKEffectPool.h"
#include "ZKFieldData.h"
#include "ZKFieldSceneFramework.h"
#include "ZKGameHud.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameContext.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameViewPorts.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIBootSteps.h"
#include "ZKUIGlobalError.h"
#include "ZKUIRoot.h"
#include "ZKViewPresentation.h"
#include "ZKWindowPlay.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class ViewPlayWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
               ("view-play-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKUIBootSteps::Register();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
        view = std::make_unique<ZKAppView>(world, *loop);
        screen = std::make_unique<ZKGameScreen>(world, *loop);
        ZKGameScreen::RegisterSceneParts();
        // The parts zk-game registers: the HUD, the effects, the ports.
        ZKGameHud::Register();
        ZKIngameEffectScene::Register();
        ZKIngameViewPorts::Register();
        // The same factory, keeping the presentation made so the test can
        // find the block views on screen.
        ZKIngameSceneParts::Get().Presentation = [this]
        {
            auto made = ZKViewPresentation::Create();
            shown = dynamic_cast<ZKViewPresentation*>(made.get());
            return made;
        };
        manager = ZKHeadlessBoot::Start(world);
    }
    void TearDown() override
    {
        screen.reset();
        view.reset();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }

    void Frame()
    {
        world.RunFrame(kFrame);
        ++frames;
    }
    template <class Done> bool RunUntil(Done done, int limit)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    void Shoot(const std::string& name)
    {
        WriteScreen(*platform, "play-" + name);
        std::cout << "at frame " << frames << "\n";
    }

    // Mouse events as the window system sends them, each read in a frame.
    void Mouse(Uint32 type, engine::Vector2 at)
    {
        PushMouse(type, at);
        Frame();
    }
    void Click(engine::Vector2 at)
    {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Mouse(SDL_MOUSEBUTTONUP, at);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        ZKWindowPlay::Drag(from, to, [this] { Frame(); });
    }
    // A world point of the UI as a window pixel (720 x 1280, y down).
    engine::Vector2 ToScreen(engine::Vector3 point) const
    {
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        return {360 + (point.x - eye.x), 640 - (point.y - eye.y)};
    }
    engine::Vector2 CellOnScreen(ZKGridPoint p) const
    {
        const engine::Vector2 w = shown->GetMapper().CellToWorld(p.x, p.y);
        return ToScreen({w.x, w.y, 0});
    }
    engine::Vector2 ButtonOnScreen(const std::string& name) const
    {
        engine::Object* box = &ZKUIGlobalError::Instance()->GetObject();
        engine::Object* button = box->FindChild(name);
        return button ? ToScreen(button->GetTransform().GetPosition()) : engine::Vector2{-1, -1};
    }
    ZKIngameSceneFramework* Scene() const
    {
        return manager && !manager->IsLoading()
                   ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework())
                   : nullptr;
    }
    // The effect of the kind on screen, none when it is not.
    static const ZKUIEffect* Showing(ZKIngameEffectKind kind)
    {
        for (const ZKUIEffect* e : ZKEffectPool::Shared().GetActiveList())
            if (e->GetKind() == kind)
                return e;
        return nullptr;
    }
    bool AtInput() const
    {
        ZKIngameSceneFramework* scene = Scene();
        ZKIngameContext* c = scene ? scene->GetContext() : nullptr;
        return c && c->GetGameMode() && c->GetGameMode()->CurrentKind() == ZKIngameProcessKind::InputIdle &&
               shown && !shown->HasQueuedPresentation();
    }
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> screen;
    ZKSceneFrameworkManager* manager = nullptr;
    ZKViewPresentation* shown = nullptr;
    int frames = 0;
};

TEST_F(ViewPlayWindow, APlayerPicksAStageSwapsToItsResultAndReturnsToTheField)
{
    ASSERT_TRUE(RunUntil([this] { return ZKHeadlessBoot::IsInField(manager); }, 1200));
    auto* field = dynamic_cast<ZKFieldSceneFramework*>(manager->CurrentFramework());
    ASSERT_NE(field, nullptr);
    // The stage of the normal field's first level.
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const ZKFieldCategory::FieldList* levels = fields ? fields->GetNormalFieldList(0) : nullptr;
    ASSERT_TRUE(levels && !levels->empty() && levels->front());
    const uint32_t first = levels->front()->StageMapUID;
    size_t index = 0;
    while (index < field->GetStages().size() && field->GetStages()[index].uid != first)
        ++index;
    ASSERT_LT(index, field->GetStages().size()) << "stage " << first << " is listed";
    Frame();
    Shoot("1-field");
    const engine::Rect button = field->GetStageButton(index);
    Click({button.x + button.width / 2, button.y + button.height / 2});

    // The start banner holds the board; the picture shows it at rest,
    // before its icons fly to the HUD.
    ASSERT_TRUE(RunUntil([] { return Showing(ZKIngameEffectKind::StageStartDirectMatch) != nullptr; }, 1200))
        << "the stage opens with its banner";
    RunUntil([] { return Showing(ZKIngameEffectKind::StageStartDirectMatch)->GetElapsed() >= 0.8f; }, 120);
    Shoot("2-start-banner");
    ASSERT_TRUE(RunUntil([this] { return AtInput(); }, 1200)) << "the stage opens for input";
    EXPECT_EQ(Showing(ZKIngameEffectKind::StageStartDirectMatch), nullptr) << "input waits for the banner";
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsAttached());
    EXPECT_EQ(Scene()->GetStartInfo().Setting.StageUID, first);
    Shoot("3-board");

    ZKIngameContext& play = *Scene()->GetContext();
    // The board comes from the clock: a failure names the seed that plays it again.
    SCOPED_TRACE("play seed " + std::to_string(play.GetPlaySeed()));
    int swaps = 0;
    bool winShot = false;
    const auto shootWin = [&]
    {
        // A clear shows its win banner before the bonus and the result.
        if (!winShot && Showing(ZKIngameEffectKind::GameWinAnim))
        {
            winShot = true;
            // Once it has faded in.
            RunUntil(
                []
                {
                    const ZKUIEffect* win = Showing(ZKIngameEffectKind::GameWinAnim);
                    return !win || win->GetElapsed() >= 0.6f;
                },
                60);
            Shoot("5-win-banner");
        }
        return winShot;
    };
    while (swaps < 60 && !ZKUIGlobalError::IsActive())
    {
        if (!RunUntil([&]
                      {
                          shootWin();
                          return AtInput() || ZKUIGlobalError::IsActive();
                      }, 3000))
        {
            ZKIngameContext* c = Scene() ? Scene()->GetContext() : nullptr;
            FAIL() << "the play stopped after " << swaps << " swaps (process "
                   << (c && c->GetGameMode() ? static_cast<int>(c->GetGameMode()->CurrentKind()) : -1)
                   << ", presentation queued " << (shown && shown->HasQueuedPresentation()) << ", moves left "
                   << (c ? c->GetInfo().RemainMoveTurn : -1) << ", busy " << (c ? c->GetInfo().TargetMoveBusy : -1) << " "
                   << (c ? c->GetInfo().SkillCollectMoveBusy : -1) << " " << (c ? c->GetInfo().CarpetMissionMoveBusy : -1) << " "
                   << (c ? c->GetInfo().CellChangeBusy : -1) << " " << (c ? c->GetInfo().AttackMoveBusy : -1) << " "
                   << (c ? c->GetInfo().GimmickMoveBusy : -1) << ")";
        }
        if (ZKUIGlobalError::IsActive())
            break;
        ZKGridPoint a, b;
        ASSERT_TRUE(ZKWindowPlay::FindSwap(play, a, b)) << "the board keeps a move";
        const int32_t movesBefore = play.GetInfo().RemainMoveTurn;
        Drag(CellOnScreen(a), CellOnScreen(b));
        // The drag became the swap: a move is spent once the play takes it.
        ASSERT_TRUE(RunUntil(
            [&] { return play.GetInfo().RemainMoveTurn != movesBefore || ZKUIGlobalError::IsActive(); }, 600))
            << "swap " << swaps << " of " << a.x << "," << a.y << " with " << b.x << "," << b.y;
        ++swaps;
        if (swaps == 1)
        {
            RunUntil([this] { return AtInput(); }, 600);
            Shoot("4-after-first-swap");
        }
    }
    ASSERT_TRUE(RunUntil([&]
                             {
                                 shootWin();
                                 return ZKUIGlobalError::IsActive();
                             }, 6000))
        << "the stage ends in a result";
    EXPECT_EQ(winShot, play.GetState().IsClear) << "a clear, and only a clear, shows the win banner";
    Frame();
    Shoot("6-result");
    const bool yesNo = ZKUIGlobalError::Instance()->GetButtonType() == ZKUIGlobalError::ButtonType::YesNo;
    // A clear is confirmed; a failed stage is left.
    Click(ButtonOnScreen(yesNo ? "Group_YesNo/Button_No" : "Group_Confirm/Button_Confirm"));
    EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "the click closed the box";
    ASSERT_TRUE(RunUntil([this] { return ZKHeadlessBoot::IsInField(manager); }, 1200)) << "back in the field";
    Frame();
    Shoot("7-field-again");
    std::cout << "played " << swaps << " swaps in " << frames << " frames\n";
}
} // namespace
