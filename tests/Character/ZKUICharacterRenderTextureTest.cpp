// The character's texture follows the screen's size: one new texture per
// size however often the size is asked, and the widgets' scale rule.
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUICharacterRenderTexture_Base.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(ZKUICharacterRenderTextureTest, AResizeStormMakesOneTexturePerSize)
{
    // The platform outlives the world, whose texture is released at its end.
    engine::HeadlessPlatform platform;
    engine::World world;
    world.MakeCurrent();
    engine::PixelSize screen{1080, 1920};
    auto* texture = world.CreateObject("Texture")->AddComponent<ZKUICharacterIngameRenderTexture>();
    texture->TexturePlatform = &platform;
    texture->ScreenSize = [&] { return screen; };
    ASSERT_TRUE(texture->Initialize());
    EXPECT_EQ(texture->CreateRenderTextureCount(), 1);
    const engine::TextureId first = texture->RenderTexture();
    EXPECT_NE(first, engine::NoTexture);
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    EXPECT_EQ(texture->CreateRenderTextureCount(), 1);
    // A rotation, held for several frames, then back: two more.
    screen = {1920, 1080};
    for (int i = 0; i < 5; ++i)
        world.RunFrame(0.016);
    EXPECT_EQ(texture->CreateRenderTextureCount(), 2);
    EXPECT_EQ(texture->CurrWidth(), 1920);
    EXPECT_EQ(texture->CurrHeight(), 1080);
    screen = {1080, 1920};
    for (int i = 0; i < 5; ++i)
        world.RunFrame(0.016);
    EXPECT_EQ(texture->CreateRenderTextureCount(), 3);
    // A release is followed by a new texture at the next frame.
    texture->Release();
    EXPECT_EQ(texture->RenderTexture(), engine::NoTexture);
    world.RunFrame(0.016);
    EXPECT_EQ(texture->CreateRenderTextureCount(), 4);
    EXPECT_NE(texture->RenderTexture(), engine::NoTexture);
}

// On the software renderer a window of another size is drawn at the logical
// size and copied scaled: the texture is made at that size, so it lands on
// the frame one for one, not stretched onto it every frame.
TEST(ZKUICharacterRenderTextureTest, TheTextureIsMadeAtTheSizeTheFrameIsDrawnAt)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    options.window = {540, 960};
    auto made = engine::SdlPlatform::Create(options);
    ASSERT_TRUE(made.ok()) << made.error().ToString();
    auto platform = std::move(*made);
    ASSERT_EQ(platform->GetWindowSize(), (engine::PixelSize{540, 960}));
    {
        engine::World world;
        world.MakeCurrent();
        auto* texture = world.CreateObject("Texture")->AddComponent<ZKUICharacterIngameRenderTexture>();
        texture->TexturePlatform = platform.get();
        ASSERT_TRUE(texture->Initialize());
        EXPECT_EQ(texture->CurrWidth(), 720);
        EXPECT_EQ(texture->CurrHeight(), 1280);
    }
}

TEST(ZKUICharacterRenderTextureTest, TheTextureIsGivenBackAtQuitBeforeTheWindowCloses)
{
    // The game's window closes before its world ends: a play left by quitting
    // must not hand its texture to a closed window.
    engine::World world;
    world.MakeCurrent();
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    auto* texture = world.CreateObject("Texture")->AddComponent<ZKUICharacterIngameRenderTexture>();
    texture->TexturePlatform = platform.get();
    texture->ScreenSize = [] { return engine::PixelSize{720, 1280}; };
    texture->Initialize();
    ASSERT_NE(texture->RenderTexture(), engine::NoTexture);
    world.SendApplicationQuit();
    EXPECT_EQ(texture->RenderTexture(), engine::NoTexture);
    platform.reset();
}

TEST(ZKUICharacterRenderTextureTest, TheSyncerScalesTexturePixelsToScreenUnits)
{
    struct Case
    {
        int w, h;
        float scale;
    };
    const Case cases[] = {{1080, 1920, 1280.0f / 1920}, {1080, 2400, 720.0f / 1080}, {1536, 2048, 0.625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ZKUICharacterRenderTextureSyncer_Base::ScaleFor(c.w, c.h), c.scale, 1e-5f)
            << c.w << "x" << c.h;

    // The platform outlives the world, whose texture is released at its end.
    engine::HeadlessPlatform platform;
    engine::World world;
    world.MakeCurrent();
    auto* texture = world.CreateObject("Texture")->AddComponent<ZKUICharacterIngameRenderTexture>();
    texture->TexturePlatform = &platform;
    texture->ScreenSize = [] { return engine::PixelSize{1080, 1920}; };
    texture->Initialize();
    engine::Object* holder = world.CreateObject("Syncer");
    auto* syncer = holder->AddComponent<ZKUICharacterRenderTextureSyncer_Base>();
    auto* widget = world.CreateObject("Widget", holder)->AddComponent<engine::ui::TextureWidget>();
    syncer->m_UITextureContainer.emplace_back(widget);
    syncer->m_RenderTexture = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    const int changes = ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount;
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    EXPECT_EQ(ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount, changes + 1);
    EXPECT_NEAR(widget->GetObject().GetTransform().GetLocalScale().x, 1280.0f / 1920, 1e-5f);
    EXPECT_EQ(widget->GetWidth(), 1080);
    EXPECT_EQ(syncer->GetShownTexture(), texture->RenderTexture());
    // The widget itself shows the texture, and follows a new one.
    EXPECT_EQ(widget->GetMainTexture(), texture->RenderTexture());
    texture->ScreenSize = [] { return engine::PixelSize{1080, 2400}; };
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    EXPECT_EQ(widget->GetMainTexture(), texture->RenderTexture());
    EXPECT_EQ(widget->GetHeight(), 2400);
}
} // namespace
