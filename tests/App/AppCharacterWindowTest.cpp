// The heroine as the booted game draws her in its off-screen window: in a
// play through her own texture, over the board's corner, smiling; in the
// lobby in three outfits and both poses; the album's page turn. Pictures are
// kept in <build>/character-shots/ for a person to look at.
#include "AppGameSession.h"
#include "ZKAlbumChangeDirect.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumUIManager.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterRenderObject.h"
#include "ZKCharacterUIRenderer.h"
#include "ZKHeadlessBoot.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKUICharacterRenderTexture_Base.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIRoot.h"

#include "AppWindowTestSupport.h"
#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class AppCharacterWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data = AppGameSession::TestDataFolder("character-window");
        AppGameSession::PrepareWindow(world, *platform, data);
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
    }
    void TearDown() override
    {
        game.Stop();
        manager = nullptr;
        AppGameSession::ReleaseWindow();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Start() { manager = game.Start(world, *loop); }
    void Frame() { world.RunFrame(kFrame); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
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
    bool InField() const { return ZKHeadlessBoot::IsInField(manager); }
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void StartPastTheFirstLevel()
    {
        Start();
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 1200))
            << "a new player plays the first level";
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        manager = nullptr;
        Start();
        ASSERT_TRUE(RunUntil([&] { return InField(); }, 1200));
    }
    // Where the window shows a UI object.
    static engine::Vector2 OnScreen(const engine::Object& object)
    {
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        return {360 + (at.x - eye.x), 640 - (at.y - eye.y)};
    }
    void Click(engine::Vector2 at)
    {
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    template <class P> P* Await(ZKPopupType type, int limit = 600)
    {
        return AwaitOpenPopup<P>(type, limit,
                                 [this](auto done, int frames) { return RunUntil(done, frames); });
    }
    // The window's picture in <build>/character-shots/.
    engine::Texture2D Shot(const std::string& name)
    {
        auto picture = platform->Capture();
        EXPECT_TRUE(picture.ok());
        if (!picture.ok())
            return engine::Texture2D(1, 1);
        const auto folder = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "character-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(engine::AtomicFile::Write(folder / (name + ".png"), picture->EncodeToPng()).ok());
        return std::move(picture).value();
    }
    // How many colours a box of the picture holds: her drawing has many, a
    // plain backdrop few.
    static size_t Colours(const engine::Texture2D& picture, int x0, int y0, int x1, int y1)
    {
        std::set<uint32_t> colours;
        for (int y = std::max(0, y0); y < std::min(picture.GetHeight(), y1); y += 2)
            for (int x = std::max(0, x0); x < std::min(picture.GetWidth(), x1); x += 2)
            {
                const engine::Color32 c = picture.GetPixel(x, y);
                colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
            }
        return colours.size();
    }

    // The window outlives the world, whose character texture goes with it.
    std::unique_ptr<engine::SdlPlatform> platform;
    engine::World world;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
};
} // namespace

TEST_F(AppCharacterWindow, InAPlaySheIsDrawnThroughHerTextureOverTheBoardsCornerAndSmiles)
{
    // As zk-game does: her drawings join the window's loop.
    ZKCharacterBoot::AttachToLoop(*loop);
    StartPastTheFirstLevel();
    ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 600));
    Click(OnScreen(*AppGameSession::HomeStartButton()));
    auto* enter = Await<ZKPopup_IngameEnterNew>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr);
    Frames(30);
    const engine::Object* play = enter->GetObject().FindChild("Panel/Button_Play");
    ASSERT_NE(play, nullptr);
    Click(OnScreen(*play));
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    Frames(60);

    // The screen's character texture, and the widget that shows it.
    auto* texture = world.FindObjectOfType<ZKUICharacterIngameRenderTexture>(false);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->RenderTexture(), engine::NoTexture);
    EXPECT_EQ(texture->CurrWidth(), platform->GetWindowSize().width);
    const auto* widget = texture->GetObject().GetComponent<engine::ui::TextureWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->GetMainTexture(), texture->RenderTexture());
    auto* renderer = world.FindObjectOfType<ZKCharacterUIRenderer>(false);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Target.Get(), texture);

    // Her feet stand above the board, whose top edge is at 390 on the screen.
    // The in-game screen is a UI root of its own, centred on the window.
    const auto* hud = renderer->GetObject().GetComponentInParent<engine::ui::UIRoot>();
    ASSERT_NE(hud, nullptr);
    const engine::Vector3 at = renderer->GetObject().GetTransform().GetPosition();
    const engine::Vector3 centre = hud->GetObject().GetTransform().GetPosition();
    const engine::Vector2 feet{360 + (at.x - centre.x), 640 - (at.y - centre.y)};
    EXPECT_LT(feet.y, 390);
    EXPECT_GT(feet.y, 200);
    const engine::Texture2D plain = Shot("ingame-heroine");
    const int x = static_cast<int>(feet.x), y = static_cast<int>(feet.y);
    EXPECT_GT(Colours(plain, x - 40, y - 120, x + 40, y), 40u) << "she is drawn there";

    auto* album = world.FindObjectOfType<ZKAlbumUIManager>(false);
    ASSERT_NE(album, nullptr);
    album->PlayCharacterSmile();
    Frames(20);
    const engine::Texture2D smiling = Shot("ingame-heroine-smile");
    size_t changed = 0;
    for (int py = y - 120; py < y; ++py)
        for (int px = x - 40; px < x + 40; ++px)
            changed += plain.GetPixel(px, py) != smiling.GetPixel(px, py);
    EXPECT_GT(changed, 20u) << "her face changes with the smile";
}

// Her outfits and both poses as the lobby shows them, and the page turn to the
// next album (a standing one): the room frozen, folding away from the right
// corner over the new album, and the effect gone at its end.
TEST_F(AppCharacterWindow, TheLobbyShowsHerOutfitsAndPosesAndTurnsThePageToTheNextAlbum)
{
    ZKCharacterBoot::AttachToLoop(*loop);
    StartPastTheFirstLevel();
    ASSERT_TRUE(RunUntil([&] { return InField() && AppGameSession::HomeStartButton(); }, 600));
    Frames(120);
    ZKCharacterRenderManager* heroine = ZKCharacterBoot::GetManager();
    ASSERT_NE(heroine, nullptr);
    const auto costume = [&] { return heroine->GetCurrentResourceName(ZKCharacterRenderType::Costume); };
    EXPECT_EQ(costume(), "Prefab/Avatar/Costume_1");
    // The home's Level button stands clear of her body (half as wide as she
    // is drawn either side of her feet, up to her head).
    {
        ZKAlbumSceneManager* room = ZKAlbumSceneManager::Get();
        ASSERT_NE(room, nullptr);
        const engine::Object* place = room->_trCharacterPosition.Get();
        ASSERT_NE(place, nullptr);
        const engine::Vector2 feet = OnScreen(*place);
        const auto* level = AppGameSession::HomeStartButton()->GetComponent<engine::ui::Widget>();
        ASSERT_NE(level, nullptr);
        const engine::Vector2 middle = OnScreen(level->GetObject());
        const float right = middle.x + level->GetWidth() / 2, top = middle.y - level->GetHeight() / 2;
        EXPECT_TRUE(right < feet.x - 85 || top > feet.y) << "the Level button covers her";
    }
    Shot("lobby-outfit-1-sit");
    // The room puts her under its UI, her change effect just above her parts.
    EXPECT_EQ(heroine->m_CurrSortingOrder, ZKAlbumSceneManager::CharacterSortingOrder);
    EXPECT_EQ(heroine->GetEffectRendererOrder(), ZKAlbumSceneManager::CharacterSortingOrder + 2);
    for (ZKCharacterRenderType kind :
         {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        EXPECT_EQ(heroine->GetCurrentRenderObject(kind)->GetSortingOrder(),
                  ZKAlbumSceneManager::CharacterSortingOrder);
    // Her balloon points from the manager's anchor of the album's pose.
    const auto over = [&](const engine::Object* anchor)
    {
        ZKAlbumSceneManager* room = ZKAlbumSceneManager::Get();
        return room->_trCharacterPosition.Get()->GetTransform().TransformPoint(
            anchor->GetTransform().GetLocalPosition() * (ZKAlbumSceneManager::CharacterHeight / 320.0f));
    };
    const auto balloonOver = [&](ZKAvatarStateType pose)
    { return over(heroine->GetBalloonTransformByType(pose)); };
    // The home's music notes leave from her guitar's anchor of the album's pose.
    const auto guitarOver = [&](ZKAvatarStateType pose)
    { return over(heroine->GetGuitarTransformByType(pose)); };
    const auto expectNear = [](engine::Vector3 a, engine::Vector3 b, const char* what)
    {
        EXPECT_NEAR(a.x, b.x, 0.01f) << what;
        EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    };
    expectNear(ZKAlbumSceneManager::Get()->GetCharacterBalloonTransform(),
               balloonOver(ZKAvatarStateType::Sit), "the sitting album's balloon");
    expectNear(ZKUIFieldContents_Home::GuitarPosition(), guitarOver(ZKAvatarStateType::Sit),
               "the notes leave her sitting guitar");
    // One change at a time: a second inside half a second would replace the first.
    heroine->ChangeCostume(ZKAvatarStateType::Sit, ZKAvatarSkinType::Normal, 1103, nullptr);
    // Mid-swap, the frame the new costume comes in: no jump in her pose or place.
    ASSERT_TRUE(RunUntil([&] { return costume() == "Prefab/Avatar/Costume_3"; }, 90));
    Shot("lobby-outfit-swap-exchange");
    Frames(60);
    heroine->ChangeGuitar(ZKAvatarStateType::Sit, ZKAvatarSkinType::Normal, 1203, nullptr);
    Frames(90);
    EXPECT_EQ(costume(), "Prefab/Avatar/Costume_3");
    Shot("lobby-outfit-2-sit");

    ZKAlbumSceneManager* room = ZKAlbumSceneManager::Get();
    ASSERT_NE(room, nullptr);
    const engine::Texture2D before = Shot("page-turn-0-before");
    std::optional<bool> changed;
    room->RequestChangeAlbum(7502, [&](bool ok) { changed = ok; });
    ASSERT_TRUE(RunUntil([&] { return ZKAlbumChangeDirect::Running() != nullptr; }, 120));
    EXPECT_EQ(changed, true);
    Frames(1);
    auto* turn = ZKAlbumChangeDirect::Running();
    ASSERT_NE(turn, nullptr);
    EXPECT_NE(turn->GetSnapshot(), engine::NoTexture);
    int index = 1;
    std::vector<engine::Texture2D> frames;
    for (const float progress : {0.2f, 0.5f, 0.8f})
    {
        ASSERT_TRUE(RunUntil([&] { return turn->GetTurnProgress() >= progress; }, 240));
        frames.push_back(Shot("page-turn-" + std::to_string(index++)));
    }
    // The right-bottom corner turns first: early on the bottom right is the
    // new album or the page's back, the top left still the frozen room.
    const auto same = [](const engine::Texture2D& a, const engine::Texture2D& b, int x, int y)
    { return a.GetPixel(x, y) == b.GetPixel(x, y); };
    const auto changedIn = [&](const engine::Texture2D& a, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                n += !same(a, before, x, y);
        return n;
    };
    EXPECT_EQ(changedIn(frames[0], 0, 120, 200, 320), 0);
    EXPECT_GT(changedIn(frames[0], 500, 850, 720, 1150), 500);
    EXPECT_GT(changedIn(frames[2], 0, 120, 200, 320), 500)
        << "late in the turn the page has left the top too";
    ASSERT_TRUE(RunUntil([&] { return ZKAlbumChangeDirect::Running() == nullptr; }, 240));
    Frames(2);
    EXPECT_FALSE(turn->GetObject().IsActiveSelf());
    EXPECT_EQ(room->GetAlbumUID(), 7502u);
    Frames(60);
    // The standing album dresses her in the table's first standing parts, in its own skin.
    EXPECT_EQ(costume(), "Prefab/Avatar/Costume_2");
    EXPECT_EQ(heroine->GetCurrentResourceName(ZKCharacterRenderType::Guitar), "Prefab/Avatar/Guitar_2");
    expectNear(room->GetCharacterBalloonTransform(), balloonOver(ZKAvatarStateType::Stand),
               "the standing album's balloon");
    expectNear(ZKUIFieldContents_Home::GuitarPosition(), guitarOver(ZKAvatarStateType::Stand),
               "the notes leave her standing guitar");
    Shot("lobby-outfit-3-stand");
}
