// The album's page turn: which corner turns, the waits (never negative), the
// main widget's height per screen, the fold angle and the mask's whole-unit
// place, the page split at the fold; and three frames of the turn drawn.
#include "ZKAlbumChangeDirect.h"
#include "ZKAtlasLibrary.h"
#include "ZKCharacterTestSupport.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace
{
class ZKAlbumChangeDirectTest : public ZKCharacterWorld
{
protected:
    ZKAlbumChangeDirectTest()
    {
        direct = world.CreateObject("AlbumChange")->AddComponent<ZKAlbumChangeDirect>();
    }
    ZKAlbumChangeDirect* direct = nullptr;
};

TEST_F(ZKAlbumChangeDirectTest, NextTurnsTheRightCornerAndPreviousTheLeft)
{
    int captures = 0, changes = 0;
    direct->Capture = [&]
    {
        ++captures;
        return engine::NoTexture;
    };
    direct->PlayAlbumChangeDirect(true, [&] { ++changes; });
    EXPECT_EQ(direct->GetActiveMask(), nullptr);
    Frames(1);
    EXPECT_EQ(direct->GetActiveMask(), &direct->m_TextureMaskRB);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(changes, 0);
    Frames(1);
    EXPECT_EQ(changes, 1);
    // A restart before the end takes the other corner.
    direct->PlayAlbumChangeDirect(false, nullptr);
    Frames(1);
    EXPECT_EQ(direct->GetActiveMask(), &direct->m_TextureMaskLB);
    Frames(100);
    EXPECT_FALSE(direct->IsRunning());
}

TEST_F(ZKAlbumChangeDirectTest, TheFrozenPictureCoversTheChangeThenFoldsAwayAndTheEffectSwitchesOff)
{
    constexpr engine::TextureId frozen = 77;
    direct->Capture = [] { return frozen; };
    direct->PlayAlbumChangeDirect(true, nullptr);
    EXPECT_EQ(ZKAlbumChangeDirect::Running(), direct);
    // Area of the screen the frozen picture still covers, and of the page's back.
    const auto areas = [&]
    {
        engine::DrawList list;
        direct->Draw(list);
        float picture = 0, back = 0;
        for (const auto& c : list.GetCommands())
            if (c.kind == engine::DrawList::Kind::Quad)
                (c.texture == frozen ? picture : back) += c.rect.width * c.rect.height;
        return std::pair{picture / (720 * 1280), back / (720 * 1280)};
    };
    Frames(1);
    EXPECT_EQ(direct->GetSnapshot(), frozen);
    // While the new album is built behind it, the whole screen is the frozen one.
    EXPECT_NEAR(areas().first, 1.0f, 0.01f);
    Frames(3);
    EXPECT_NEAR(areas().first, 1.0f, 0.02f);
    Frames(12); // a quarter of the way: the corner has lifted
    const auto [early, earlyBack] = areas();
    EXPECT_LT(early, 0.99f);
    EXPECT_GT(earlyBack, 0.005f);
    Frames(20);
    EXPECT_LT(areas().first, early) << "the page keeps turning away";
    Frames(60);
    EXPECT_FALSE(direct->IsRunning());
    EXPECT_EQ(ZKAlbumChangeDirect::Running(), nullptr);
    EXPECT_FALSE(direct->GetObject().IsActiveSelf()) << "the effect's object is switched off at its end";
    EXPECT_EQ(direct->GetSnapshot(), engine::NoTexture);
    EXPECT_EQ(areas().first + areas().second, 0.0f);
}

TEST_F(ZKAlbumChangeDirectTest, AClipShorterThanTheLockDelayHasNoSecondWait)
{
    direct->m_AnimationClipLength = 0.3f;
    direct->PlayAlbumChangeDirect(true, nullptr);
    // Five frame ends, the 0.5 s lock delay, no tail, one frame end.
    Frames(5);
    Frames(5, 0.1);
    EXPECT_TRUE(direct->IsRunning());
    Frames(2, 0.1);
    EXPECT_FALSE(direct->IsRunning());
}

TEST(ZKAlbumChangeFoldTest, TheMainWidgetHeightFollowsTheScreen)
{
    EXPECT_EQ(ZKAlbumChangeDirect::MainWidgetHeight(1080, 2400), 1600);
    EXPECT_EQ(ZKAlbumChangeDirect::MainWidgetHeight(1080, 1920), 1280);
}

TEST(ZKAlbumChangeFoldTest, TheFoldAngleFollowsTheFrontCornerAndTheMaskSitsOnWholeUnits)
{
    ZKAlbumChangeDirectTextureMask lb;
    const engine::Vector2 c = lb.Corner(720, 1280);
    EXPECT_EQ(c.x, -360);
    EXPECT_EQ(c.y, -640);
    // Straight above: no turn; straight right: half a turn back.
    EXPECT_NEAR(ZKAlbumChangeDirectTextureMask::FoldFor(c, {-360, 0, 0}, 0).moverRotation, 0, 1e-3f);
    EXPECT_NEAR(ZKAlbumChangeDirectTextureMask::FoldFor(c, {0, -640, 0}, 0).moverRotation, -180, 1e-3f);
    const auto fold = ZKAlbumChangeDirectTextureMask::FoldFor(c, {-100.7f, -300.3f, 0}, 2.6f);
    EXPECT_EQ(fold.maskPosition.x, std::trunc((-360 - 100.7f) / 2));
    EXPECT_EQ(fold.maskPosition.y, std::trunc((-640 - 300.3f) / 2));
    EXPECT_EQ(fold.maskPosition.z, 2);
    EXPECT_NEAR(fold.gradRotation, fold.maskRotation + 90, 1e-4f);
}

TEST(ZKAlbumChangeFoldTest, ThePageSplitsAtTheFoldAndTheFlapLandsMirrored)
{
    // The bottom-right corner folded half way up the right side: the lower
    // quarter turns over onto the page above the line.
    const auto split =
        ZKAlbumChangeDirectTextureMask::SplitPage({-360, -640, 720, 1280}, {360, -640}, {360, 0});
    ASSERT_EQ(split.flap.size(), 4u);
    ASSERT_EQ(split.flapSource.size(), 4u);
    for (const engine::Vector2 p : split.flapSource)
        EXPECT_LE(p.y, -320 + 1e-3f);
    for (const engine::Vector2 p : split.flap)
        EXPECT_GE(p.y, -320 - 1e-3f);
    for (const engine::Vector2 p : split.flat)
        EXPECT_GE(p.y, -320 - 1e-3f);
    // Without a turn the page lies flat whole.
    EXPECT_EQ(ZKAlbumChangeDirectTextureMask::SplitPage({0, 0, 10, 10}, {10, 0}, {10, 0}).flat.size(), 4u);
}

// The shade lies on the flap along the fold line: darkest on the line,
// gone at its width into the flap, and nowhere past the flap's edges.
TEST(ZKAlbumChangeFoldTest, TheShadeFadesFromTheFoldLineIntoTheFlap)
{
    struct Case
    {
        engine::Vector2 corner, front;
    };
    for (const Case& c :
         {Case{{360, -640}, {360, 0}}, Case{{360, -640}, {-60, -200}}, Case{{-360, -640}, {100, -300}}})
    {
        const auto split =
            ZKAlbumChangeDirectTextureMask::SplitPage({-360, -640, 720, 1280}, c.corner, c.front);
        const auto fold = ZKAlbumChangeDirectTextureMask::FoldFor(c.corner, {c.front.x, c.front.y, 0}, 0);
        const auto shade = ZKAlbumChangeDirectTextureMask::FoldShade(split, fold, 40, {0, 0, 0, 100});
        ASSERT_GE(shade.size(), 3u);
        ASSERT_EQ(shade.size() % 3, 0u);
        const engine::Vector2 d{c.front.x - c.corner.x, c.front.y - c.corner.y},
            m{(c.front.x + c.corner.x) / 2, (c.front.y + c.corner.y) / 2};
        const float len = std::hypot(d.x, d.y);
        int onLine = 0, atWidth = 0;
        for (const engine::Vertex2D& v : shade)
        {
            // Its depth into the flap, which lies on the front corner's side.
            const float depth = ((v.position.x - m.x) * d.x + (v.position.y - m.y) * d.y) / len;
            EXPECT_GE(depth, -1e-2f);
            EXPECT_LE(depth, 40 + 1e-2f);
            EXPECT_NEAR(v.color.a, 100 * (1 - depth / 40), 1.01f);
            onLine += depth < 1e-2f;
            atWidth += depth > 40 - 1e-2f;
            // Inside the page.
            EXPECT_GE(v.position.x, -360 - 1e-2f);
            EXPECT_LE(v.position.x, 360 + 1e-2f);
        }
        EXPECT_GT(onLine, 0);
        EXPECT_GT(atWidth, 0);
    }
    // No flap, no shade.
    const auto flat = ZKAlbumChangeDirectTextureMask::SplitPage({0, 0, 10, 10}, {10, 0}, {10, 0});
    EXPECT_TRUE(ZKAlbumChangeDirectTextureMask::FoldShade(flat, {}, 40, {0, 0, 0, 100}).empty());
}

// Three frames of the turn: the old album peeling from the bottom right over
// the new one. The old one is frozen into a render target first.
TEST_F(ZKAlbumChangeDirectTest, ThreeFramesOfThePageTurn)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    auto made = engine::SdlPlatform::Create(options);
    ASSERT_TRUE(made.ok());
    auto platform = std::move(*made);
    ZKAtlasLibrary atlases(*platform);
    ASSERT_TRUE(atlases.LoadFolder(ZK_ART_DIR).ok());
    auto* oldOne = Make<ZKCharacterRenderLoader>();
    auto* newOne = Make<ZKCharacterRenderLoader>();
    oldOne->ResourceNames = [](ZKCharacterRenderType t, uint32_t uid)
    {
        const char* k = t == ZKCharacterRenderType::Costume  ? "Costume"
                        : t == ZKCharacterRenderType::Guitar ? "Guitar"
                                                             : "Accessory";
        return std::string("Prefab/Avatar/") + k + "_" + std::to_string(uid);
    };
    newOne->ResourceNames = oldOne->ResourceNames;
    for (auto type :
         {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        for (uint32_t look : {1u, 3u})
            ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), oldOne->ResourceNames(type, look),
                                                   type, ZKAvatarStateType::Sit);
    oldOne->InitShowCharacterDecoAll(1, 1, 1, ZKAvatarSkinType::Normal, nullptr);
    newOne->InitShowCharacterDecoAll(3, 3, 3, ZKAvatarSkinType::Twist, nullptr);
    Frames(4);
    const auto album =
        [&](engine::DrawList& list, ZKCharacterRenderLoader& who, engine::Color32 top, engine::Color32 bottom)
    {
        list.VerticalGradient({0, 0, 720, 1280}, top, bottom);
        list.Quad({60, 120, 600, 80}, {255, 255, 255, 120});
        who.DrawCharacter(atlases, list, {360, 1050}, 1.5f);
    };
    // The old album frozen, as the window's last frame would be.
    const engine::TextureId frozen = platform->CreateRenderTarget(720, 1280);
    {
        engine::DrawList list;
        list.SetTarget(frozen);
        album(list, *oldOne, {250, 200, 220, 255}, {200, 120, 160, 255});
        list.SetTarget(engine::NoTexture);
        platform->Render(list);
    }
    direct->Capture = [&] { return frozen; };
    direct->PlayAlbumChangeDirect(true, nullptr);
    std::filesystem::create_directories(ZK_CHARACTER_SHOT_DIR);
    const float shots[] = {0.2f, 0.5f, 0.8f};
    int index = 1;
    for (float progress : shots)
    {
        for (int i = 0; i < 240 && direct->GetTurnProgress() < progress; ++i)
            Frames(1);
        ASSERT_GE(direct->GetTurnProgress(), progress);
        ASSERT_EQ(direct->GetSnapshot(), frozen);
        engine::DrawList list;
        album(list, *newOne, {200, 230, 250, 255}, {110, 160, 220, 255});
        direct->Draw(list);
        platform->Render(list);
        auto picture = platform->Capture();
        ASSERT_TRUE(picture.ok());
        // Apart from the lobby's own page-turn frames in the same folder.
        const std::string file = "album-direct-turn-" + std::to_string(index++) + ".png";
        EXPECT_TRUE(engine::AtomicFile::Write(std::filesystem::path(ZK_CHARACTER_SHOT_DIR) / file,
                                              picture->EncodeToPng())
                        .ok());
    }
    platform->ReleaseTexture(frozen);
}
// In a window the room alone is drawn into one kept snapshot (her own
// texture drawn on the way), the page drawn from it into its texture, and
// the room's page widget shows that under the lobby; the textures are kept
// across turns and made again only for a UI of another size.
TEST_F(ZKAlbumChangeDirectTest, TheRoomAloneIsFrozenIntoOneKeptSnapshotMadeAgainOnlyForANewSize)
{
    engine::HeadlessPlatform window({720, 1280});
    direct->TexturePlatform = &window;
    int roomDraws = 0;
    constexpr engine::TextureId herTexture = 900;
    const auto drawRoom = [&](engine::DrawList& room)
    {
        ++roomDraws;
        room.Quad({0, 0, 720, 1280}, {200, 180, 150, 255});
        room.SetTarget(herTexture, true);
        room.Quad({0, 0, 100, 100}, {255, 0, 0, 255});
        room.SetTarget(engine::NoTexture);
        room.Quad({300, 300, 100, 100}, {0, 0, 255, 255});
    };
    // Runs one turn, drawing the window's targets each frame; answers the
    // targets set in the frame the room was frozen.
    const auto turn = [&]
    {
        direct->PlayAlbumChangeDirect(true, nullptr);
        std::vector<engine::TextureId> frozenFrame;
        bool pageShown = false;
        for (int i = 0; i < 200 && direct->IsRunning(); ++i)
        {
            const int before = roomDraws;
            engine::DrawList list;
            direct->DrawTargets(list, drawRoom, {});
            if (roomDraws != before)
                for (const auto& c : list.GetCommands())
                    if (c.kind == engine::DrawList::Kind::SetTarget)
                        frozenFrame.push_back(c.texture);
            const engine::ui::TextureWidget* page = direct->GetPageWidget();
            pageShown =
                pageShown || (page && page->GetMainTexture() != engine::NoTexture && page->GetAlpha() > 0);
            Frames(1);
        }
        EXPECT_TRUE(pageShown) << "the room's widget shows the page";
        return frozenFrame;
    };
    const std::vector<engine::TextureId> first = turn();
    EXPECT_EQ(roomDraws, 1) << "the room is drawn once, when it is frozen";
    ASSERT_EQ(first.size(), 6u);
    const engine::TextureId snapshot = first[0], page = first[4];
    // Into the snapshot; her texture on the way, then back to the snapshot,
    // not the screen; to the screen; the page drawn; to the screen.
    EXPECT_EQ(first, (std::vector<engine::TextureId>{snapshot, herTexture, snapshot, engine::NoTexture, page,
                                                     engine::NoTexture}));
    EXPECT_NE(snapshot, page);
    EXPECT_EQ(direct->CreateRenderTextureCount(), 1);
    EXPECT_EQ(direct->GetPageWidget()->GetAlpha(), 0.0f) << "no page after the turn";

    EXPECT_EQ(turn()[0], snapshot) << "the second turn freezes into the same texture";
    EXPECT_EQ(roomDraws, 2);
    EXPECT_EQ(direct->CreateRenderTextureCount(), 1);

    // A UI of another size: one new pair of textures.
    engine::HeadlessPlatform taller({720, 1600});
    direct->TexturePlatform = &taller;
    turn();
    turn();
    EXPECT_EQ(direct->CreateRenderTextureCount(), 2);
    EXPECT_EQ(direct->GetTextureSize(), (engine::PixelSize{720, 1600}));
    // The window goes before the world: its textures are given back first.
    ZKAlbumChangeDirect::GiveBackTextures();
    EXPECT_EQ(direct->GetTextureSize(), (engine::PixelSize{}));
    direct->TexturePlatform = nullptr;
}

// On a window larger than the UI the snapshot and the page take the
// screen's pixels: the room is drawn into them scaled to those pixels, and
// the page's widget still spans the UI.
TEST_F(ZKAlbumChangeDirectTest, OnALargerWindowTheSnapshotTakesTheScreensPixels)
{
    engine::HeadlessPlatform window({720, 1280});
    window.SetWindowSize({1080, 1920});
    direct->TexturePlatform = &window;
    direct->PlayAlbumChangeDirect(true, nullptr);
    std::vector<engine::Rect> roomQuads;
    for (int i = 0; i < 200 && direct->IsRunning(); ++i)
    {
        engine::DrawList list;
        bool drawn = false;
        direct->DrawTargets(list,
                            [&](engine::DrawList& room)
                            {
                                drawn = true;
                                room.Quad({0, 0, 720, 1280}, {200, 180, 150, 255});
                                room.Quad({100, 200, 10, 20}, {0, 0, 255, 255});
                            },
                            {});
        if (drawn)
            for (const auto& c : list.GetCommands())
                if (c.kind == engine::DrawList::Kind::Quad && c.texture == engine::NoTexture)
                    roomQuads.push_back(c.rect);
        if (const engine::ui::TextureWidget* page = direct->GetPageWidget())
        {
            EXPECT_NEAR(page->GetWidth(), 720, 1e-3f);
            EXPECT_NEAR(page->GetHeight(), 1280, 1e-3f);
        }
        Frames(1);
    }
    EXPECT_EQ(direct->GetTextureSize(), (engine::PixelSize{1080, 1920}));
    ASSERT_GE(roomQuads.size(), 2u);
    EXPECT_NEAR(roomQuads[0].width, 1080, 1e-3f);
    EXPECT_NEAR(roomQuads[0].height, 1920, 1e-3f);
    EXPECT_NEAR(roomQuads[1].x, 150, 1e-3f);
    EXPECT_NEAR(roomQuads[1].y, 300, 1e-3f);
    EXPECT_NEAR(roomQuads[1].width, 15, 1e-3f);
    ZKAlbumChangeDirect::GiveBackTextures();
    direct->TexturePlatform = nullptr;
}

// The page is the main widget, as tall as the UI: on a tall screen it
// reaches above and below the 720 x 1280 layout, frozen and while it turns,
// and the turn starts at the widget's own corner, not the layout's.
TEST_F(ZKAlbumChangeDirectTest, ThePageSpansTheUIWhateverItsHeight)
{
    struct Case
    {
        engine::PixelSize screen;
        float top, bottom; // the UI's edges over the layout, y down
    };
    const Case cases[] = {{{1080, 2400}, -160, 1440}, {{1080, 1920}, 0, 1280}, {{720, 1280}, 0, 1280}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        engine::HeadlessPlatform window({720, 1280});
        window.SetWindowSize(c.screen);
        direct->TexturePlatform = &window;
        direct->PlayAlbumChangeDirect(true, nullptr);
        struct Span
        {
            float top = 1e9f, bottom = -1e9f;
        } frozen, flat;
        float firstBack = -1;
        for (int i = 0; i < 200 && direct->IsRunning(); ++i)
        {
            engine::DrawList targets;
            direct->DrawTargets(targets,
                                [](engine::DrawList& r) {
                                    r.Quad({0, 0, 720, 1280}, {200, 180, 150, 255});
                                },
                                {});
            engine::DrawList list;
            direct->Draw(list);
            const float progress = direct->GetTurnProgress();
            const bool turning = direct->GetActiveMask() && progress > 0;
            float back = 0;
            for (const auto& q : list.GetCommands())
            {
                if (q.kind != engine::DrawList::Kind::Quad)
                    continue;
                if (q.texture == engine::NoTexture)
                    back += q.rect.width * q.rect.height;
                else
                {
                    Span& span = progress == 0 ? frozen : flat;
                    if (progress < 0.15f)
                    {
                        span.top = std::min(span.top, q.rect.y);
                        span.bottom = std::max(span.bottom, q.rect.y + q.rect.height);
                    }
                }
            }
            if (turning && firstBack < 0)
                firstBack = back / (720 * (c.bottom - c.top));
            Frames(1);
        }
        EXPECT_NEAR(frozen.top, c.top, 1);
        EXPECT_NEAR(frozen.bottom, c.bottom, 1);
        // Early in the turn the far side of the page still lies flat, edge to edge.
        EXPECT_NEAR(flat.top, c.top, 2);
        EXPECT_NEAR(flat.bottom, c.bottom, 2);
        // The first turning frame lifts no more than a sliver of the corner.
        EXPECT_GE(firstBack, 0);
        EXPECT_LT(firstBack, 0.005f);
        ZKAlbumChangeDirect::GiveBackTextures();
        direct->TexturePlatform = nullptr;
    }
}

} // namespace
