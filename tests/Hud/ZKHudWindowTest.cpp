// The HUD's buttons pressed as a person presses them: the whole game booted
// off-screen on the SDL2 back end, a stage entered, and each button clicked
// with the window system's own mouse events at the place the window shows
// it. What the click stands for must follow: the pause menu, an item's use,
// the emotion picker and its balloon, the charged weapon's target mode.
// Plays dragged as a person drags them follow: a PvP match against the bot
// through its turn and back, one seen from the top seat, a tall board's
// opening scroll and round scroll, the finish-time streak and a curtain's
// counter, pictured at fixed frames in <build>/hud-shots/. A tapped block
// shows the focus marker on its cell until the second tap. Flights to and
// from the HUD leave and land on their widgets as the window shows them.
#include "Kinds/ZKRenderKindPort.h"
#include "ZKAICategory.h"
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKAppView.h"
#include "ZKContentsRules.h"
#include "ZKEffectPool.h"
#include "ZKFieldData.h"
#include "ZKGameParts.h"
#include "ZKGameScreen.h"
#include "ZKHeadlessBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameProcess_InputIdle.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStartInfo.h"
#include "ZKLocalData_Account.h"
#include "ZKPlayerInputController.h"
#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKRenderBlock.h"
#include "ZKRenderBlockManager.h"
#include "ZKStageCategory.h"
#include "ZKStageStartInfo.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextLookup.h"
#include "ZKUIActorObject.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIBoard.h"
#include "ZKUIEffectDirects.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIIngameFocusBlock.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameMain.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUIRoot.h"
#include "ZKViewPresentation.h"
#include "ZKWindowPlay.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class ZKHudWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
               ("hud-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
        // The parts zk-game registers: the HUD, the effects, the popups.
        ZKGameParts::Register();
        view = std::make_unique<ZKAppView>(world, *loop);
        screen = std::make_unique<ZKGameScreen>(world, *loop);
        ZKIngameSceneParts::Get().Presentation = [this]
        {
            auto made = ZKViewPresentation::Create();
            shown = dynamic_cast<ZKViewPresentation*>(made.get());
            return made;
        };
        manager = ZKHeadlessBoot::Start(world);
        ASSERT_TRUE(RunUntil([this] { return ZKHeadlessBoot::IsInField(manager); }, 1200));
        stages = std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                                          ZKTagCategoryInstance<ZKFieldCategory>::Get());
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

    void Frame() { world.RunFrame(kFrame); }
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
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager && !manager->IsLoading()
                          ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework())
                          : nullptr;
        return scene && scene->IsLoaded() ? scene : nullptr;
    }
    ZKUIIngameMain* Hud() const
    {
        auto* hud = Scene() ? dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen()) : nullptr;
        return hud ? hud->GetScreen() : nullptr;
    }
    ZKIngameContext& Play() const { return *Scene()->GetContext(); }
    // The play waits for its own player's input, nothing left to show.
    bool AtMyInput() const
    {
        ZKIngameSceneFramework* scene = Scene();
        ZKIngameContext* c = scene ? scene->GetContext() : nullptr;
        if (!c || !c->GetGameMode() || c->GetGameMode()->CurrentKind() != ZKIngameProcessKind::InputIdle ||
            !shown || shown->HasQueuedPresentation() || !Hud())
            return false;
        const ZKActor* current = c->GetActors().GetCurrentActor();
        return current == nullptr || current->IsMySide();
    }
    // The sample's hammer waits for the block it breaks; its shuffle picks
    // its own blocks.
    static constexpr uint32_t Hammer = 1701;
    static constexpr uint32_t Shuffle = 1702;
    // A single-player stage entered with both items in hand, every item
    // unlocked.
    void Enter(uint32_t stageUid, int32_t hammers = 2)
    {
        StartEntering(stageUid, hammers);
        ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000))
            << "stage " << stageUid << " opens for input";
    }
    void StartEntering(uint32_t stageUid, int32_t hammers = 2)
    {
        ZKContentsRules::Account().UserData.BestClearStageLevel = 500;
        auto start = ZKStageStartInfo::Build(*stages, ZKTagCategoryInstance<ZKFieldCategory>::Get(),
                                             ZKTagCategoryInstance<ZKAICategory>::Get(), stageUid);
        ASSERT_TRUE(start.ok());
        auto args = std::make_shared<ZKIngameSceneArgs>();
        ZKIngameStartInfo info = *start;
        info.RandomSeed = 4711;
        info.Players[0].ConsumeItems = {{Hammer, hammers}, {Shuffle, 1}};
        args->StartInfo = info;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, std::move(args)));
    }
    // A PvP map entered by its uid, as the developer's start does: a match
    // against the battle bot.
    void EnterMatch(uint32_t stageUid)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StageUID = stageUid;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, std::move(args)));
        ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 6000))
            << "map " << stageUid << " opens for input";
    }
    // The same match started again with the bot moving first, so the player
    // plays the second seat: the top half.
    void EnterMatchAsSecond(uint32_t stageUid)
    {
        EnterMatch(stageUid);
        auto args = std::make_shared<ZKIngameSceneArgs>();
        ZKIngameStartInfo start = Play().GetStartInfo();
        start.FirstActorId = start.MyActorId == 1 ? 2 : 1;
        args->StartInfo = start;
        // Back through the field, as a player leaves and plays again; the new
        // play's presentation is the one waited for.
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InField));
        ASSERT_TRUE(RunUntil([this] { return ZKHeadlessBoot::IsInField(manager); }, 1200));
        shown = nullptr;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, std::move(args)));
        ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 6000)) << "map " << stageUid << " opens again";
    }

    // A widget's centre as a window pixel, through the HUD's own root.
    engine::Vector2 OnWindow(const engine::ui::Widget* widget) const
    {
        EXPECT_NE(widget, nullptr);
        if (!widget)
            return {-1000, -1000};
        const auto* root = Hud()->GetObject().GetComponent<engine::ui::UIRoot>();
        return root->WorldToScreen(widget->GetTransform().GetPosition());
    }
    void Click(const engine::ui::Widget* widget)
    {
        const engine::Vector2 at = OnWindow(widget);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // A cell's centre where the scene's UI draws the board.
    engine::Vector2 CellOnWindow(ZKGridPoint p) const
    {
        const engine::Vector2 cell = shown->GetMapper().CellToWorld(p.x, p.y);
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        return {360 + (cell.x - eye.x), 640 - (cell.y - eye.y)};
    }
    // Where the game's UI tree draws a point of its world, as a window pixel.
    static engine::Vector2 BoardOnWindow(engine::Vector3 world)
    {
        const ZKUIRoot* ui = ZKUIRoot::Instance();
        const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
        return ui->UIRoot()->WorldToScreen(world, eye);
    }
    // Where the window shows the first effect of a kind now drawn; none
    // while none is.
    std::optional<engine::Vector2> DrawnOnWindow(ZKIngameEffectKind kind) const
    {
        const auto* effects = dynamic_cast<ZKIngameEffectScene*>(Scene()->GetEffectManager());
        if (!effects)
            return std::nullopt;
        const ZKEffectLookView& looks = effects->GetLookView();
        for (size_t i = 0; i < looks.GetShown().size(); ++i)
            if (looks.GetShown()[i]->GetKind() == kind)
                if (const engine::ui::Sprite* widget = looks.GetWidget(i))
                    return BoardOnWindow(widget->GetTransform().GetPosition());
        return std::nullopt;
    }
    // Where the window shows the place of the first effect of a kind, read
    // off the effect itself: its look stands at that place in the layer.
    std::optional<engine::Vector2> PlacedOnWindow(ZKIngameEffectKind kind) const
    {
        const engine::Object* layer = shown->GetBoardView()->GetEffectParent();
        for (const ZKUIEffect* e : ZKEffectPool::Shared().GetActiveList())
            if (e->GetKind() == kind)
                return BoardOnWindow(layer->GetTransform().TransformPoint(e->GetWorldPosition()));
        return std::nullopt;
    }
    // A flight to or from the HUD, started through the board's ports.
    struct HudFlight
    {
        const char* What;
        ZKIngameEffectKind Kind;
        std::function<void(ZKIRenderKindPort&)> Start;
        // The widget it leaves (false) or lands on (true).
        std::function<const engine::ui::Widget*()> Widget;
        bool Lands;
    };
    // Flies each flight alone, frame by frame, and measures on the window how
    // far from its widget's centre it leaves or lands; its first frame or its
    // last (the landing) is pictured.
    void ExpectOnTheirWidgets(const std::vector<HudFlight>& flights, const std::string& shots)
    {
        auto* port = dynamic_cast<ZKIRenderKindPort*>(&shown->GetPorts());
        ASSERT_NE(port, nullptr);
        for (const HudFlight& f : flights)
        {
            SCOPED_TRACE(f.What);
            ZKEffectPool::Shared().DeactivateAll();
            f.Start(*port);
            // Its place as it starts: the first frame already moves it.
            const auto start = PlacedOnWindow(f.Kind);
            ASSERT_TRUE(start.has_value()) << "it starts";
            std::vector<engine::Vector2> way{*start};
            // The window's last frame that still shows it.
            std::optional<decltype(platform->Capture())> landing;
            for (int frame = 0; frame < 240; ++frame)
            {
                Frame();
                const auto at = DrawnOnWindow(f.Kind);
                if (!at)
                    break;
                if (way.size() == 1)
                {
                    ASSERT_LT((*PlacedOnWindow(f.Kind) - *at).Length(), 0.5f) << "drawn where it is placed";
                    if (!f.Lands)
                        Shoot(shots + "-" + f.What);
                }
                way.push_back(*at);
                if (f.Lands)
                    landing.emplace(platform->Capture());
            }
            ASSERT_GT(way.size(), 5u) << "it flies over several frames";
            if (landing)
                Keep(shots + "-" + f.What, *landing);
            const engine::Vector2 widget = OnWindow(f.Widget());
            const engine::Vector2 end = f.Lands ? way.back() : way.front();
            EXPECT_LT((end - widget).Length(), 4.0f)
                << "at (" << end.x << ", " << end.y << "), the widget at (" << widget.x << ", " << widget.y
                << ")";
            const engine::Vector2 other = f.Lands ? way.front() : way.back();
            EXPECT_GT((other - widget).Length(), 100.0f) << "its other end is away on the board";
        }
    }
    const ZKUIIngameTopInfo& Top() const { return *Hud()->GetTopInfo(); }
    // An effect the board's ports place at a HUD place, and where the window
    // shows that place.
    struct HudPlaced
    {
        const char* What;
        ZKIngameEffectKind Kind;
        std::function<void(ZKIRenderKindPort&)> Start;
        std::function<engine::Vector2()> Place;
    };
    // Starts each alone and measures on the window how far from its place it
    // is drawn; its first frame is pictured.
    void ExpectAtTheirPlaces(const std::vector<HudPlaced>& placed, const std::string& shots)
    {
        auto* port = dynamic_cast<ZKIRenderKindPort*>(&shown->GetPorts());
        ASSERT_NE(port, nullptr);
        for (const HudPlaced& p : placed)
        {
            SCOPED_TRACE(p.What);
            ZKEffectPool::Shared().DeactivateAll();
            p.Start(*port);
            Frame();
            const auto at = DrawnOnWindow(p.Kind);
            ASSERT_TRUE(at.has_value()) << "it shows";
            Shoot(shots + "-" + p.What);
            const engine::Vector2 place = p.Place();
            EXPECT_LT((*at - place).Length(), 4.0f) << "at (" << at->x << ", " << at->y << "), its place at ("
                                                    << place.x << ", " << place.y << ")";
        }
    }
    // A point of the HUD's world as a window pixel.
    engine::Vector2 HudOnWindow(engine::Vector3 world) const
    {
        return Hud()->GetObject().GetComponent<engine::ui::UIRoot>()->WorldToScreen(world);
    }
    // A start banner played through the board's ports carries its pictures
    // to the HUD: once landed, each stands on its widget as the window shows
    // it. The landing frame is pictured.
    void ExpectTheBannersPicturesOnTheirWidgets(ZKIngameEffectKind kind,
                                                const std::function<void(ZKIRenderKindPort&)>& start,
                                                const std::vector<const engine::ui::Widget*>& widgets,
                                                const std::string& shot)
    {
        auto* port = dynamic_cast<ZKIRenderKindPort*>(&shown->GetPorts());
        ASSERT_NE(port, nullptr);
        ZKEffectPool::Shared().DeactivateAll();
        start(*port);
        const auto banner = [kind]() -> const ZKUIEffectBanner*
        {
            for (const ZKUIEffect* e : ZKEffectPool::Shared().GetActiveList())
                if (e->GetKind() == kind)
                    return dynamic_cast<const ZKUIEffectBanner*>(e);
            return nullptr;
        };
        ASSERT_NE(banner(), nullptr) << "the banner shows";
        // The carried pictures as the banner draws them, frame by frame, up
        // to their landing or the banner's last frame.
        std::vector<engine::Vector2> drawn;
        std::optional<decltype(platform->Capture())> landing;
        for (int frame = 0; frame < 600; ++frame)
        {
            Frame();
            const ZKUIEffectBanner* b = banner();
            const engine::Object* root = b ? b->GetScreenObject() : nullptr;
            if (!root)
                break;
            drawn.clear();
            for (size_t i = 0; i < root->GetChildCount(); ++i)
                if (const engine::Object* child = root->GetChild(i);
                    child->GetName() == "Icon" && child->IsActiveSelf())
                    drawn.push_back(BoardOnWindow(child->GetTransform().GetPosition()));
            landing.emplace(platform->Capture());
            const auto& icons = b->GetIcons();
            if (!icons.empty() &&
                std::all_of(icons.begin(), icons.end(), [](const auto& i) { return i.Landed; }))
                break;
        }
        ASSERT_TRUE(landing.has_value()) << "it plays";
        Keep(shot, *landing);
        ASSERT_EQ(drawn.size(), widgets.size());
        for (size_t i = 0; i < widgets.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "picture " << i);
            const engine::Vector2 widget = OnWindow(widgets[i]);
            EXPECT_LT((drawn[i] - widget).Length(), 4.0f)
                << "at (" << drawn[i].x << ", " << drawn[i].y << "), the widget at (" << widget.x << ", "
                << widget.y << ")";
        }
    }
    // The weapon's ready flight, from the player's portrait to the weapon.
    std::vector<HudFlight> ReadyFlights() const
    {
        const auto ready = [](ZKIRenderKindPort& port)
        {
            const int32_t me = static_cast<int32_t>(ZKActorSide::Me);
            port.PlayReadyForActiveSkill(port.GetHudPosition(ZKHudPlace::ActorUserIcon, me),
                                         port.GetHudPosition(ZKHudPlace::ActorSkillIcon, me));
        };
        return {
            {"ready-from-the-portrait", ZKIngameEffectKind::ReadyForActiveSkill, ready,
             [this] { return Me()->_userIcon.Get(); }, false},
            {"ready-to-the-weapon", ZKIngameEffectKind::ReadyForActiveSkill, ready,
             [this] { return Me()->_weaponIcon.Get(); }, true},
        };
    }
    // The focus marker the HUD shows over a picked block.
    const engine::ui::Widget* FocusMarker() const
    {
        return Hud()->m_FocusBlock.Get()->GetObject().GetChild(0)->GetComponent<engine::ui::Sprite>();
    }
    // The marker shows, standing on the cell as the window shows it.
    void ExpectTheMarkerOn(ZKGridPoint cell)
    {
        const ZKUIBoard* view = shown->GetBoardView();
        ASSERT_NE(view, nullptr);
        const engine::ui::Widget* marker = FocusMarker();
        ASSERT_NE(marker, nullptr);
        ASSERT_TRUE(marker->GetObject().IsActiveInHierarchy()) << "the marker shows";
        const engine::Vector2 drawn =
            BoardOnWindow(view->GetCellObject(cell.x, cell.y)->GetTransform().GetPosition());
        // Drawn over the blocks, in the board's own tree.
        ASSERT_TRUE(marker->GetObject().GetTransform().IsChildOf(view->GetEffectParent()->GetTransform()));
        const engine::Vector2 at = BoardOnWindow(marker->GetObject().GetTransform().GetPosition());
        EXPECT_LT((at - drawn).Length(), 1.0f) << "the marker at (" << at.x << ", " << at.y
                                               << "), the cell at (" << drawn.x << ", " << drawn.y << ")";
    }
    // The marker stands on its cell at the board window's corners and
    // inside; the middle pick is pictured.
    void ExpectTheMarkerOnItsCells(const std::string& shot)
    {
        const ZKBoardModel& board = Play().GetBoard();
        const std::vector<ZKGridPoint> cells = {
            {board.GetLeft(), board.GetTop()},
            {board.GetRight() - 1, board.GetTop()},
            {board.GetLeft() + 2, board.GetTop() + 4},
            {board.GetRight() - 1, board.GetBottom() - 1},
        };
        for (const ZKGridPoint cell : cells)
        {
            SCOPED_TRACE(testing::Message() << "cell " << cell.x << "," << cell.y);
            Hud()->PlaySelectedBlockDirect(cell);
            Frame();
            ExpectTheMarkerOn(cell);
        }
        Hud()->PlaySelectedBlockDirect({board.GetLeft() + 2, board.GetTop() + 4});
        Frame();
        Shoot(shot);
    }
    bool InInput() const
    {
        const ZKIngameGameMode* mode = Play().GetGameMode();
        return mode && mode->CurrentKind() == ZKIngameProcessKind::InputIdle;
    }
    // A matching swap of the player's dragged from cell to cell (one that
    // `prefer` takes when there is one); false when the board has none or
    // the play does not take it.
    bool DragASwap(const std::function<bool(ZKGridPoint, ZKGridPoint)>& prefer = {})
    {
        ZKGridPoint a, b;
        if (!ZKWindowPlay::FindSwap(Play(), a, b, prefer))
            return false;
        ZKWindowPlay::Drag(CellOnWindow(a), CellOnWindow(b), [this] { Frame(); });
        // The play leaves its input to run the move.
        return RunUntil([this] { return !InInput(); }, 120);
    }
    bool MyTurn() const
    {
        const ZKActor* current = Play().GetActors().GetCurrentActor();
        return current && current->IsMySide();
    }
    ZKUIActorObject* Me() const { return Hud()->GetUIActorObjectByPlayerType(ZKActorSide::Me); }
    // The blocks that show the possible-match hint.
    int Hinted() const
    {
        int n = 0;
        const ZKRenderBlockManager& blocks = shown->GetBlockManager();
        for (int32_t i = 0; i < blocks.GetCount(); ++i)
            if (const ZKRenderBlock* b = blocks.GetByIndex(i);
                b && b->GetCurrentStateKind() == ZKRenderBlockStateKind::PossibleSwap)
                ++n;
        return n;
    }
    // The window's last frame as <build>/hud-shots/<name>.png, for a person to look at.
    void Shoot(const std::string& name) { Keep(name, platform->Capture()); }
    template <class Picture> void Keep(const std::string& name, const Picture& picture)
    {
        ASSERT_TRUE(picture.ok());
        std::filesystem::create_directories(ZK_HUD_SHOT_DIR);
        const auto file = std::filesystem::path(ZK_HUD_SHOT_DIR) / (name + ".png");
        ASSERT_TRUE(engine::AtomicFile::Write(file, picture->EncodeToPng()).ok());
        std::cout << "screen written to " << file.string() << "\n";
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    std::unique_ptr<ZKAppView> view;
    std::unique_ptr<ZKGameScreen> screen;
    ZKSceneFrameworkManager* manager = nullptr;
    ZKViewPresentation* shown = nullptr;
    std::unique_ptr<ZKTableStartInfoSource> stages;
};

engine::ui::Widget* WidgetOf(engine::Object* object, const char* child)
{
    engine::Object* o = object ? object->FindChild(child) : nullptr;
    return o ? o->GetComponent<engine::ui::Widget>() : nullptr;
}
} // namespace

// A single-player stage: the item buttons and the pause icon.
TEST_F(ZKHudWindowTest, AClickOnAnItemUsesItAndOneOnThePauseIconPauses)
{
    Enter(102);
    ZKUIItemObject* item = Me()->GetItemButton(0);
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->IsLocked());
    ASSERT_EQ(item->ItemID(), Hammer);
    Click(item->m_ItemSprite.Get());
    ASSERT_TRUE(RunUntil([&] { return Hud()->IsBlockSelectModeOn(); }, 120))
        << "the hammer waits for its block";
    // The cancel button over the chosen item ends the wait.
    Click(WidgetOf(Hud()->m_BlockSelectInfo.Get()->m_ItemCancelBtn.Get(), "BG"));
    ASSERT_TRUE(RunUntil([&] { return !Hud()->IsBlockSelectModeOn(); }, 120))
        << "the cancel click ends the wait";
    // The shuffle goes off at once and costs its one use.
    ZKUIItemObject* shuffle = Me()->GetItemButton(1);
    ASSERT_NE(shuffle, nullptr);
    ASSERT_EQ(shuffle->ItemID(), Shuffle);
    const std::string before = shuffle->m_ItemCountLabel.Get()->GetText();
    Click(shuffle->m_ItemSprite.Get());
    EXPECT_TRUE(RunUntil([&] { return shuffle->m_ItemCountLabel.Get()->GetText() != before; }, 600))
        << "the shuffle was used";
    ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000));

    Click(WidgetOf(Hud()->m_PauseBtn.Get(), "Icon"));
    EXPECT_TRUE(RunUntil([] { return ZKPopupOpener::IsPopupShown(ZKPopupType::IngamePause); }, 120))
        << "the pause icon opens the pause menu";
}

// A PvP match against the bot: the own portrait, an emotion, the weapon.
TEST_F(ZKHudWindowTest, AClickOnThePortraitSendsAnEmotionAndOneOnTheChargedWeaponAimsIt)
{
    EnterMatch(112);
    ZKUIActorObject* me = Me();
    ASSERT_NE(me, nullptr);
    Click(me->_userIcon.Get());
    ASSERT_TRUE(me->_emotionSelectGroup.Get()->IsActiveInHierarchy()) << "the portrait opens the picker";
    Frame();
    Shoot("pvp-emotions-window");
    Click(me->_emotionSelectSprites[0].Get());
    EXPECT_TRUE(RunUntil([&] { return me->_emotionBalloonGroup.Get()->IsActiveSelf(); }, 120))
        << "the emotion shows on the own panel";
    EXPECT_FALSE(me->_emotionSelectGroup.Get()->IsActiveSelf()) << "a pick closes the picker";

    ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000));
    ZKActor* actor = Play().GetActors().FindActorBySide(ZKActorSide::Me);
    ASSERT_NE(actor, nullptr);
    ZKSkillInstance* skill = actor->GetSkillSet().GetSkillAt(0);
    ASSERT_NE(skill, nullptr);
    skill->FillCollected();
    Frame();
    Click(me->_weaponIcon.Get());
    EXPECT_TRUE(RunUntil([this] { return Hud()->IsBlockSelectModeOn() || !AtMyInput(); }, 120))
        << "the charged weapon is aimed or goes off";
}

// The rival's portrait opens the rival's card over the running match.
TEST_F(ZKHudWindowTest, AClickOnTheRivalsPortraitShowsTheirCard)
{
    EnterMatch(112);
    ZKUIActorObject* rival = Hud()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy);
    ASSERT_NE(rival, nullptr);
    Click(rival->_userIcon.Get());
    ZKPopupObject* card = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            card = ZKPopupOpener::GetPopup<ZKPopupObject>(ZKPopupType::PvpUserInfo);
            return card && card->IsShow() && card->CanCloseNow();
        },
        600))
        << "the rival's card opens";
    Frame();
    Shoot("pvp-userinfo-window");
}

// Left alone at the input, the player is shown a possible match on the
// blocks; a touch on the board takes the hint away.
TEST_F(ZKHudWindowTest, AnIdlePlayerIsShownAPossibleMatchUntilTheBoardIsTouched)
{
    Enter(102);
    EXPECT_EQ(Hinted(), 0) << "no hint before the idle time";
    ASSERT_TRUE(RunUntil([this] { return Hinted() > 0; }, 600)) << "the hint shows after the idle time";
    EXPECT_GE(Hinted(), 2) << "the moved block and the blocks it would match";
    // At a fixed frame into the hint's clip.
    for (int i = 0; i < 20; ++i)
        Frame();
    Shoot("possible-match");
    // A press on one of the hinted blocks, as a player starts the move.
    const ZKRenderBlock* any = nullptr;
    for (int32_t i = 0; i < shown->GetBlockManager().GetCount() && !any; ++i)
        if (const ZKRenderBlock* b = shown->GetBlockManager().GetByIndex(i);
            b && b->GetCurrentStateKind() == ZKRenderBlockStateKind::PossibleSwap)
            any = b;
    ASSERT_NE(any, nullptr);
    const engine::Vector2 at = CellOnWindow({any->GetGridX(), any->GetGridY()});
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    Frame();
    EXPECT_EQ(Hinted(), 0) << "a press on the board stops the hint";
    PushMouse(SDL_MOUSEBUTTONUP, at);
    Frame();
    EXPECT_EQ(Hinted(), 0);
}

// A PvP match against the bot played with the mouse: the player's swaps
// until the turn goes over, the bot's turn played on the screen, then the
// player's turn again and a swap of it taken.
TEST_F(ZKHudWindowTest, APvpMatchIsDraggedThroughTheBotsTurnAndBackToThePlayers)
{
    EnterMatch(112);
    ASSERT_FALSE(shown->GetMapper().IsMirrored()) << "the first mover plays the bottom half";
    int swaps = 0;
    while (MyTurn() && swaps < 8)
    {
        ASSERT_TRUE(RunUntil([this] { return AtMyInput() || !MyTurn(); }, 3000)) << "after swap " << swaps;
        if (!MyTurn())
            break;
        ASSERT_TRUE(DragASwap()) << "swap " << swaps << " of the player's turn is taken";
        ++swaps;
        RunUntil([this] { return AtMyInput() || !MyTurn(); }, 3000);
    }
    ASSERT_FALSE(MyTurn()) << "the turn goes over to the bot after " << swaps << " swaps";
    // The bot's move on the screen, at a fixed frame into its turn.
    ASSERT_TRUE(RunUntil([this] { return !InInput(); }, 1200)) << "the bot moves";
    for (int i = 0; i < 12; ++i)
        Frame();
    Shoot("pvp-bots-turn");
    ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 6000)) << "the player's turn comes back";
    Frame();
    Shoot("pvp-players-turn-again");
    for (int i = 0; i < 30; ++i)
        Frame();
    Shoot("pvp-players-turn-again-later");
    EXPECT_TRUE(DragASwap()) << "a swap of the player's second turn is taken";
}

// The player seated at the top half sees the board turned: their own half
// at the bottom of the screen, where a drag of theirs plays it.
TEST_F(ZKHudWindowTest, ThePlayerOfTheTopHalfDragsOnTheTurnedBoard)
{
    EnterMatchAsSecond(112);
    ASSERT_NE(Play().GetStartInfo().FirstActorId, Play().GetStartInfo().MyActorId) << "the bot moves first";
    ASSERT_TRUE(shown->GetMapper().IsMirrored()) << "the second mover plays the top half, turned";
    const ZKActor* me = Play().GetActors().FindActorBySide(ZKActorSide::Me);
    ASSERT_NE(me, nullptr);
    const ZKPlayArea own = me->GetOwnArea();
    EXPECT_EQ(own.MinY, Play().GetBoard().GetTop());
    // The own rows are drawn below the rival's.
    EXPECT_GT(CellOnWindow({0, own.MinY}).y, CellOnWindow({0, own.MaxY}).y);
    EXPECT_GT(CellOnWindow({0, own.MaxY - 1}).y, 640.0f);
    Frame();
    Shoot("pvp-top-half-turned");
    ASSERT_TRUE(DragASwap()) << "a drag on the turned board is a swap of the player's own half";
    ASSERT_TRUE(RunUntil([this] { return AtMyInput() || !MyTurn(); }, 3000));
    Shoot("pvp-top-half-after-swap");
}

// Stage 111's two rounds of nine rows: the player's hammer breaks the
// upper round's bricks, the board scrolls to the lower round, pictured
// half-way and settled.
TEST_F(ZKHudWindowTest, ATallStageScrollsToItsNextRoundOnceItsBricksAreBroken)
{
    Enter(111, 9);
    ZKBoardModel& board = Play().GetBoard();
    const int firstTop = board.GetTop();
    ASSERT_LT(board.GetBottom(), board.GetHeight()) << "the play starts on the upper round";
    const auto brickInWindow = [&](ZKGridPoint& at)
    {
        for (int y = board.GetTop(); y < board.GetBottom(); ++y)
            for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                if (const ZKBlock* b = board.GetBlock(x, y); b && b->Type == ZKBlockType::G_Brick)
                {
                    at = {x, y};
                    return true;
                }
        return false;
    };
    // One swap first, as a player opens.
    ASSERT_TRUE(DragASwap());
    ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000));
    ZKGridPoint brick;
    int hammered = 0;
    while (board.GetTop() == firstTop && brickInWindow(brick) && hammered < 9)
    {
        ZKUIItemObject* hammer = Me()->GetItemButton(0);
        ASSERT_NE(hammer, nullptr);
        Click(hammer->m_ItemSprite.Get());
        ASSERT_TRUE(RunUntil([&] { return Hud()->IsBlockSelectModeOn(); }, 120)) << "hammer " << hammered;
        const engine::Vector2 at = CellOnWindow(brick);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
        ++hammered;
        ASSERT_TRUE(RunUntil([&] { return board.GetTop() != firstTop || AtMyInput(); }, 3000));
    }
    ASSERT_TRUE(RunUntil([&] { return board.GetTop() != firstTop; }, 600))
        << "the window moves on once the upper round's bricks are gone (" << hammered << " hammers)";
    const int nextTop = board.GetTop();
    ZKUIBoard* view = shown->GetBoardView();
    ASSERT_NE(view, nullptr);
    // Half-way down the scroll, then settled on the new window.
    const float halfWay = 0.5f * static_cast<float>(firstTop + nextTop);
    ASSERT_TRUE(RunUntil([&] { return view->GetMultiRoundOffsetRows() >= halfWay; }, 600))
        << "the views scroll";
    EXPECT_LT(view->GetMultiRoundOffsetRows(), static_cast<float>(nextTop) - 0.01f) << "still on the way";
    Frame();
    Shoot("tall-stage-round-scroll");
    ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000)) << "the lower round opens for input";
    EXPECT_NEAR(view->GetMultiRoundOffsetRows(), static_cast<float>(nextTop), 0.01f);
    Frame();
    Shoot("tall-stage-next-round");
    EXPECT_TRUE(DragASwap()) << "the lower round plays";
}

// A tall stage opens on its last rows under the start banner and scrolls up
// to its first window before the player may swap; pictured on the way.
TEST_F(ZKHudWindowTest, ATallStageOpensOnItsLastRowsAndScrollsUpToItsFirstWindow)
{
    StartEntering(111);
    ASSERT_TRUE(RunUntil([this] { return Scene() && shown && shown->GetBoardView(); }, 1200));
    const ZKBoardModel& board = Play().GetBoard();
    ASSERT_EQ(board.GetTop(), 0);
    const float hidden = static_cast<float>(board.GetHeight() - board.GetVisibleRows());
    ASSERT_GT(hidden, 0.0f) << "a board taller than its window";
    const ZKUIBoard* view = shown->GetBoardView();
    // Each frame's offset from the play's first state until the player may
    // swap.
    std::vector<float> offsets;
    bool shotHalf = false;
    for (int frame = 0; frame < 3000 && !AtMyInput(); ++frame)
    {
        Frame();
        const ZKIngameGameMode* mode = Play().GetGameMode();
        if (offsets.empty() && (mode == nullptr || mode->CurrentKind() != ZKIngameProcessKind::StartGame))
            continue;
        offsets.push_back(view->GetMultiRoundOffsetRows());
        // Under the banner, then half a second on, when the banner has
        // gone and the scroll has not yet started.
        if (offsets.size() == 1)
            Shoot("tall-stage-opening-under-banner");
        if (offsets.size() == 90)
            Shoot("tall-stage-opening-last-rows");
        if (!shotHalf && offsets.back() <= hidden * 0.5f)
        {
            shotHalf = true;
            Shoot("tall-stage-opening-half-way");
        }
    }
    ASSERT_TRUE(AtMyInput()) << "the stage opens for input";
    ASSERT_FALSE(offsets.empty());
    EXPECT_NEAR(offsets.front(), hidden, 0.01f) << "the play opens on the board's last rows";
    EXPECT_NEAR(*std::max_element(offsets.begin(), offsets.end()), hidden, 0.01f);
    EXPECT_NEAR(offsets.back(), 0.0f, 0.01f) << "the scroll has landed when the player may swap";
    const auto landed = std::find_if(offsets.begin(), offsets.end(), [](float r) { return r < 0.01f; });
    // Seconds of the scroll, not a frame or two of it.
    EXPECT_GT(std::distance(offsets.begin(), landed), 30) << "the board scrolls over the opening";
    EXPECT_TRUE(shotHalf) << "the scroll passes half-way";
    Frame();
    Shoot("tall-stage-opening-first-window");
    EXPECT_NEAR(view->GetMultiRoundOffsetRows(), 0.0f, 0.01f);
    EXPECT_TRUE(DragASwap()) << "the first window plays";
}

// A turn left at a clear flies from the turn label to its block as a white
// streak with its tail behind it, pictured half-way and at the block.
TEST_F(ZKHudWindowTest, TheFinishTimeStreakFliesWithItsTailFromTheTurnLabel)
{
    Enter(101);
    auto* port = dynamic_cast<ZKIRenderKindPort*>(&shown->GetPorts());
    ASSERT_NE(port, nullptr);
    const ZKBoardModel& board = Play().GetBoard();
    port->PlayFinishTimeMoveToTarget(port->GetMoveTurnLabelPos(), {board.GetLeft() + 2, board.GetTop() + 6},
                                     ZKBlockColor::Red);
    const auto streak = []() -> const ZKUIEffect*
    {
        for (const ZKUIEffect* e : ZKEffectPool::Shared().GetActiveList())
            if (e->GetKind() == ZKIngameEffectKind::FinishTimeMoveToTarget)
                return e;
        return nullptr;
    };
    ASSERT_NE(streak(), nullptr);
    // The default tuning flies it in 0.4 s, then it waits 0.15 s. Three
    // quarters of the flight on, having swung back, the head is about
    // half-way.
    for (int frame = 0; frame < 18; ++frame)
        Frame();
    ASSERT_NE(streak(), nullptr);
    const ZKEffectLine* tail = streak()->GetLine();
    ASSERT_NE(tail, nullptr);
    ASSERT_EQ(tail->Points.size(), 20u);
    const engine::Vector3 run = tail->Points.back() - tail->Points.front();
    EXPECT_GT(run.xy().Length(), 150.0f) << "the tail is long";
    EXPECT_EQ(streak()->GetLook().Tint.g, 1.0f) << "white, whatever the block";
    Shoot("finish-time-streak-half-way");
    // A third of the wait at the block: the tail shrinks into it.
    for (int frame = 0; frame < 9; ++frame)
        Frame();
    ASSERT_NE(streak(), nullptr) << "waiting at the block";
    Shoot("finish-time-streak-at-the-block");
    ASSERT_TRUE(RunUntil([&] { return streak() == nullptr; }, 60)) << "then it ends";
}

// Stage 110's curtain counts the red blocks matched beside it: the counter
// on the cloth goes up as a swap's reds reach it, pictured at a fixed frame.
TEST_F(ZKHudWindowTest, ACurtainsCounterCountsTheRedsMatchedOnTheBoard)
{
    Enter(110);
    ZKUIBoard* view = shown->GetBoardView();
    ASSERT_NE(view, nullptr);
    ZKUIIngameCurtainInfo* curtain = view->GetCurtainOverlay(0);
    ASSERT_NE(curtain, nullptr);
    ZKUIIngameCurtainMissionIconObject* counter = curtain->GetMissionIconObject();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->GetTargetBlockType(), ZKBlockColor::Red);
    const int before = counter->GetCurrCount();
    Frame();
    Shoot("curtain-counter-closed");
    // Swaps that move a red block, until one's reds are counted.
    const ZKBoardModel& board = Play().GetBoard();
    const auto red = [&](ZKGridPoint a, ZKGridPoint b)
    {
        for (const ZKGridPoint p : {a, b})
            if (const ZKBlock* block = board.GetBlock(p.x, p.y); block && block->Color == ZKBlockColor::Red)
                return true;
        return false;
    };
    int swaps = 0;
    while (counter->GetCurrCount() == before && swaps < 12)
    {
        ASSERT_TRUE(DragASwap(red)) << "swap " << swaps;
        ++swaps;
        RunUntil([&] { return counter->GetCurrCount() != before || AtMyInput(); }, 3000);
    }
    ASSERT_NE(counter->GetCurrCount(), before) << "the reds of " << swaps << " swaps reach the counter";
    // A fixed frame into the cloth's hit.
    for (int i = 0; i < 6; ++i)
        Frame();
    Shoot("curtain-counter-counted");
    std::cout << "the curtain counts " << counter->GetCurrCount() << " of " << counter->GetMaxCount()
              << " after " << swaps << " swaps\n";
}

// A gimmick's flight from a cell to a HUD place, as the board's plays start it.
std::function<void(ZKIRenderKindPort&)> ToHud(ZKGimmickEffect effect, ZKFloatPoint from, ZKHudPlace place,
                                              int32_t index)
{
    return [=](ZKIRenderKindPort& port)
    {
        ZKGimmickEffectCall call;
        call.Effect = effect;
        call.From = from;
        call.To = port.GetHudPosition(place, index);
        call.Color = ZKBlockColor::Red;
        call.Value = index;
        port.PlayGimmickEffect(call);
    };
}

// Flights from the board to the HUD's counters, and the finish-time streak
// from the turn label, leave and land where the window shows their widgets.
TEST_F(ZKHudWindowTest, FlightsToTheTopHudLandOnTheirWidgets)
{
    Enter(101);
    const ZKGridPoint cell{Play().GetBoard().GetLeft() + 2, Play().GetBoard().GetTop() + 6};
    const ZKFloatPoint from(static_cast<float>(cell.x), static_cast<float>(cell.y));
    ASSERT_NE(Top().m_MissionIconGroup.Get()->GetMissionIconObject(0), nullptr) << "a mission shown";
    const std::vector<HudFlight> flights = {
        {"streak-from-the-turn-label", ZKIngameEffectKind::FinishTimeMoveToTarget,
         [&](ZKIRenderKindPort& port)
         { port.PlayFinishTimeMoveToTarget(port.GetMoveTurnLabelPos(), cell, ZKBlockColor::Red); },
         [&] { return Top().m_RemainMoveTurnLabel.Get(); }, false},
        {"clock-to-the-turn-icon", ZKIngameEffectKind::ClockMoveToTarget,
         ToHud(ZKGimmickEffect::ClockMoveToTarget, from, ZKHudPlace::MoveTurnIcon, 0),
         [&] { return Top().m_RemainMoveTurnIcon.Get(); }, true},
        {"piece-to-its-mission-icon", ZKIngameEffectKind::GeneralMoveToMission,
         ToHud(ZKGimmickEffect::GeneralMoveToMission, from, ZKHudPlace::MissionIcon, 0),
         [&] { return Top().m_MissionIconGroup.Get()->GetMissionIconObject(0)->m_MissionIconSprite.Get(); },
         true},
    };
    ExpectOnTheirWidgets(flights, "hud-flight");
}

// The weapon's ready flight leaves the player's portrait and lands on the
// weapon icon, seen from either seat: the top one sees the board turned.
TEST_F(ZKHudWindowTest, TheWeaponsReadyFlightRunsFromThePortraitToTheWeapon)
{
    EnterMatch(112);
    ExpectOnTheirWidgets(ReadyFlights(), "hud-flight-bottom-seat");
}

TEST_F(ZKHudWindowTest, TheWeaponsReadyFlightRunsFromThePortraitToTheWeaponOnTheTurnedBoard)
{
    EnterMatchAsSecond(112);
    auto* port = dynamic_cast<ZKIRenderKindPort*>(&shown->GetPorts());
    ASSERT_TRUE(port && port->IsBoardMirrored()) << "the top seat sees the board turned";
    ExpectOnTheirWidgets(ReadyFlights(), "hud-flight-top-seat");
}

TEST_F(ZKHudWindowTest, TheFocusMarkerStandsOnItsCell)
{
    Enter(101);
    ExpectTheMarkerOnItsCells("hud-focus");
}

TEST_F(ZKHudWindowTest, TheFocusMarkerStandsOnItsCellOfATallBoard)
{
    Enter(111);
    ExpectTheMarkerOnItsCells("hud-focus-tall");
}

TEST_F(ZKHudWindowTest, TheFocusMarkerStandsOnItsCellOfTheTurnedBoard)
{
    EnterMatchAsSecond(112);
    ExpectTheMarkerOnItsCells("hud-focus-top-seat");
}

// A block tapped through the window is picked and the focus marker stands on
// its cell; tapped again, the marker goes. A second tap on a neighbour swaps
// the two, and the marker goes with the pick.
TEST_F(ZKHudWindowTest, ATappedBlockShowsTheFocusMarkerUntilTheSecondTap)
{
    Enter(101);
    ZKGridPoint a, b;
    ASSERT_TRUE(ZKWindowPlay::FindSwap(Play(), a, b));
    const engine::ui::Widget* marker = FocusMarker();
    ASSERT_NE(marker, nullptr);
    const ZKIngameProcess_InputIdle& idle = *Play().GetGameMode()->GetInputIdle();
    // A press and a release on the cell, no drag between.
    const auto tap = [this](ZKGridPoint p)
    {
        const engine::Vector2 at = CellOnWindow(p);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
        Frame();
    };
    ASSERT_FALSE(marker->GetObject().IsActiveInHierarchy()) << "no marker before a tap";
    for (const bool swap : {false, true})
    {
        SCOPED_TRACE(swap ? "a neighbour tapped" : "tapped again");
        tap(a);
        ASSERT_EQ(idle.GetSelectedBlockUid(), Play().GetBoard().GetBlock(a)->Uid)
            << "the tap picks the block";
        ExpectTheMarkerOn(a);
        if (!swap)
            Shoot("hud-focus-tapped");
        tap(swap ? b : a);
        EXPECT_EQ(idle.GetSelectedBlockUid(), 0u);
        EXPECT_FALSE(marker->GetObject().IsActiveInHierarchy()) << "the marker is gone";
    }
    EXPECT_TRUE(RunUntil([this] { return !InInput(); }, 120)) << "the second tap swapped the two";
}

// The gold made on the board lands on the reward counter's coin; the score
// burst, the fish upgrade's start and the line bar's light stand on their
// places as the window shows them.
TEST_F(ZKHudWindowTest, TheRewardCounterTheFishUpgradeAndTheLineBarTakeTheirEffectsOnTheirWidgets)
{
    Enter(101);
    Hud()->SettingForGoldUI();
    const ZKGridPoint cell{Play().GetBoard().GetLeft() + 2, Play().GetBoard().GetTop() + 6};
    const auto coin = [this] { return Top().m_GoldRewardInfo.Get()->m_Icon.Get(); };
    ExpectOnTheirWidgets({{"gold-to-the-reward-counter", ZKIngameEffectKind::IngameMakeGold,
                           [&](ZKIRenderKindPort& port)
                           {
                               ZKRenderFlight gold;
                               gold.Look = ZKRenderFlightLook::Gold;
                               gold.End = ZKRenderFlightEnd::RewardGold;
                               gold.From.Cell = cell;
                               port.PlayFlight(gold);
                           },
                           coin, true}},
                         "hud-flight");
    // The bar stands over the board's third row, as the line decreasers of a
    // stage raise it; hidden, it waits below the window.
    ZKUIBoard* view = shown->GetBoardView();
    ASSERT_NE(view->GetAreaLineBarTransform(), nullptr);
    view->InitAreaLineBarHeight(3);
    view->SetActiveAreaLineBar(true);
    ExpectAtTheirPlaces(
        {
            {"score-on-the-reward-counter", ZKIngameEffectKind::AddScoreDirect,
             [](ZKIRenderKindPort& port) { port.PlayAddScoreDirect(100); }, [&] { return OnWindow(coin()); }},
            {"fish-upgrade-start", ZKIngameEffectKind::BlockFishUpgradeBooster,
             [](ZKIRenderKindPort& port) { port.PlayBlockFishUpgradeBooster(); },
             [this] { return HudOnWindow(Hud()->GetFishUpgradeStartWorldPos()); }},
            {"light-on-the-line-bar", ZKIngameEffectKind::GimmickLineDecreaserLineLight,
             [](ZKIRenderKindPort& port)
             {
                 ZKGimmickEffectCall light;
                 light.Effect = ZKGimmickEffect::LineDecreaserLineLight;
                 light.From = light.To = port.GetHudPosition(ZKHudPlace::AreaLineBar, 0);
                 light.Duration = 1.0f;
                 light.Flag = true;
                 port.PlayGimmickEffect(light);
             },
             [view] { return BoardOnWindow(view->GetAreaLineBarTransform()->GetTransform().GetPosition()); }},
        },
        "hud-placed");
}

// The stage's start banner carries each mission's picture to its HUD icon;
// PvP's carries both players' portraits to their panels.
TEST_F(ZKHudWindowTest, TheStartBannersCarryTheirPicturesToTheirWidgets)
{
    Enter(101);
    const ZKUIMissionIconGroup* missions = Top().m_MissionIconGroup.Get();
    ASSERT_EQ(missions->GetActiveMissionIconObjectCount(), 1);
    ExpectTheBannersPicturesOnTheirWidgets(
        ZKIngameEffectKind::StageStartDirectMatch,
        [](ZKIRenderKindPort& port) { port.PlayStageStartDirect({}, false); },
        {missions->GetMissionIconObject(0)->m_MissionIconSprite.Get()}, "hud-flight-stage-start");
}

TEST_F(ZKHudWindowTest, ThePvpStartBannerCarriesThePortraitsToTheirPanels)
{
    EnterMatch(112);
    ExpectTheBannersPicturesOnTheirWidgets(
        ZKIngameEffectKind::PvpStartDirect, [](ZKIRenderKindPort& port) { port.PlayPvpStartDirect(false); },
        {Hud()->GetUIActorObjectByPlayerType(ZKActorSide::Me)->_userIcon.Get(),
         Hud()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->_userIcon.Get()},
        "hud-flight-pvp-start");
}

// A stage's start banner stands on its difficulty's band, plate and note and
// says its difficulty; each stage entered through the field as a player does.
TEST_F(ZKHudWindowTest, TheStartBannerShowsItsStagesDifficulty)
{
    struct Case
    {
        uint32_t Stage;
        uint32_t Label;
        const char* Number;
    };
    const Case cases[] = {{101, 669442, "01"}, {104, 1219587, "02"}, {110, 1219843, "03"}};
    bool first = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stage " << c.Stage);
        if (!first)
        {
            ASSERT_TRUE(manager->NextScene(ZKSceneType::InField));
            ASSERT_TRUE(RunUntil([this] { return ZKHeadlessBoot::IsInField(manager); }, 1200));
        }
        first = false;
        shown = nullptr;
        StartEntering(c.Stage);
        const auto banner = []() -> const ZKUIEffect_StageStartDirect*
        {
            for (const ZKUIEffect* e : ZKEffectPool::Shared().GetActiveList())
                if (e->GetKind() == ZKIngameEffectKind::StageStartDirectMatch)
                    return dynamic_cast<const ZKUIEffect_StageStartDirect*>(e);
            return nullptr;
        };
        ASSERT_TRUE(RunUntil([&] { return Scene() && banner() != nullptr; }, 2000)) << "the banner shows";
        const ZKUIEffect_StageStartDirect* b = banner();
        EXPECT_EQ(b->GetLabelTextId(), c.Label);
        EXPECT_EQ(b->GetText().Title, ZKTextLookup::GetText(c.Label));
        EXPECT_EQ(b->GetBGSprite(), std::string("new_missionStartBG") + c.Number);
        EXPECT_EQ(b->GetTitleSprite(), std::string("new_missionStartTitle") + c.Number);
        EXPECT_EQ(b->GetIconSprite(), std::string("icon_beamnote") + c.Number);
        // The banner as the window shows it, at full opacity.
        ASSERT_TRUE(RunUntil([&] { return banner() == nullptr || banner()->GetBannerAlpha() >= 1.0f; }, 120));
        Shoot("start-banner-" + std::to_string(c.Stage));
        ASSERT_TRUE(RunUntil([this] { return AtMyInput(); }, 3000));
    }
}
