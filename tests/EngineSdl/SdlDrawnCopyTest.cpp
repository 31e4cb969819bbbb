// On the software renderer the back end keeps resized copies of pictures
// (and of opaque gradients) to blit them 1:1: a frame drawn from the copies
// must look as it does drawn directly, and the copies must stay bounded and
// go with their picture.
#include "SdlTestSupport.h"

#include "engine/DrawList.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{
using engine::Color32;
using engine::DrawList;
using engine::Rect;
using engine::SdlPlatform;
using engine::TextureId;

std::unique_ptr<SdlPlatform> Make(bool keepCopies)
{
    SdlPlatform::Options options;
    options.offscreen = true;
    options.keepDrawnCopies = keepCopies;
    auto created = SdlPlatform::Create(options);
    if (!created.ok())
    {
        ADD_FAILURE() << created.error().ToString();
        return nullptr;
    }
    return std::move(created).value();
}

// 8 x 8 texels, each its own colour, the right half see-through by degrees.
engine::Texture2D Pattern()
{
    engine::Texture2D t(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            t.SetPixel(x, y,
                       {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32),
                        static_cast<uint8_t>(200 - x * y), static_cast<uint8_t>(x < 4 ? 255 : 60 + x * 20)});
    return t;
}

engine::Texture2D Plain(Color32 c)
{
    engine::Texture2D t(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t.SetPixel(x, y, c);
    return t;
}

struct Scene
{
    const char* what;
    // Fills the frame; `picture` is the pattern's texture, `target` a 200 x 200 render target.
    std::function<void(DrawList&, TextureId picture, TextureId target)> draw;
};

std::vector<Color32> DrawThrice(bool keepCopies, const Scene& scene, size_t& made, size_t& scaled)
{
    auto platform = Make(keepCopies);
    if (!platform)
        return {};
    const TextureId picture = platform->CreateTexture(Pattern());
    const TextureId target = platform->CreateRenderTarget(200, 200);
    DrawList list;
    list.SetClearColor({10, 20, 30, 255});
    scene.draw(list, picture, target);
    made = 0;
    // Seen, copied, drawn from the copy.
    for (int i = 0; i < 3; ++i)
    {
        platform->Render(list);
        made += platform->GetDrawStats().copiesMade;
    }
    scaled = platform->GetDrawStats().scaled;
    auto frame = platform->Capture();
    if (!frame.ok())
    {
        ADD_FAILURE() << frame.error().ToString();
        return {};
    }
    return frame->GetPixels();
}

// Stretching a copy may pick its texels a pixel off from where stretching
// while blending picks them, and SDL's 1:1 blend rounds a step or two
// otherwise: a pixel matches when the direct frame has its colour, within two
// steps, at most a pixel away.
bool NearSome(const std::vector<Color32>& frame, size_t at, Color32 c)
{
    const int x = static_cast<int>(at % 720), y = static_cast<int>(at / 720);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= 720 || ny >= 1280)
                continue;
            const Color32 o = frame[static_cast<size_t>(ny) * 720 + static_cast<size_t>(nx)];
            if (std::abs(o.r - c.r) <= 2 && std::abs(o.g - c.g) <= 2 && std::abs(o.b - c.b) <= 2)
                return true;
        }
    return false;
}

TEST(SdlDrawnCopies, AFrameDrawnFromKeptCopiesLooksAsDrawnDirectly)
{
    const Color32 white{255, 255, 255, 255};
    const Scene scenes[] = {
        {"a part of the picture drawn three times its size",
         [&](DrawList& l, TextureId p, TextureId) {
             l.Quad({100, 100, 12, 12}, white, p, {0.25f, 0.25f, 0.5f, 0.5f});
         }},
        {"the whole picture drawn larger, tinted and half faded, twice",
         [&](DrawList& l, TextureId p, TextureId)
         {
             l.Quad({50, 300, 333, 170}, {255, 128, 64, 128}, p);
             l.Quad({60, 320, 333, 170}, {255, 128, 64, 128}, p);
         }},
        {"the picture drawn smaller than its texels",
         [&](DrawList& l, TextureId p, TextureId) {
             l.Quad({10, 10, 5, 3}, white, p);
         }},
        {"the picture half off the screen's left and bottom",
         [&](DrawList& l, TextureId p, TextureId) {
             l.Quad({-150, 1100, 400, 400}, white, p);
         }},
        {"the picture cut by a clip",
         [&](DrawList& l, TextureId p, TextureId)
         {
             // Texels of 32 pixels, the clip on their edges: the texels a clipped stretch starts at are its
             // own.
             l.PushClip({160, 192, 96, 64});
             l.Quad({128, 128, 256, 256}, white, p);
             l.PopClip();
         }},
        {"a render target stretched into (directly) and drawn, then the picture stretched on the screen",
         [&](DrawList& l, TextureId p, TextureId t)
         {
             l.SetTarget(t);
             l.Quad({0, 0, 200, 150}, white, p);
             l.SetTarget(engine::NoTexture);
             l.Quad({300, 600, 200, 200}, white, t);
             l.Quad({320, 620, 100, 100}, white, p);
         }},
        {"a part of the picture shaded and faded from its top to its bottom, at a fraction of a pixel",
         [&](DrawList& l, TextureId p, TextureId)
         {
             const Color32 top{255, 255, 255, 255}, bottom{120, 160, 255, 140};
             l.Geometry({{{100.4f, 200.6f}, top, {0.0f, 0.25f}},
                         {{170.4f, 200.6f}, top, {0.5f, 0.25f}},
                         {{170.4f, 270.6f}, bottom, {0.5f, 0.75f}},
                         {{100.4f, 270.6f}, bottom, {0.0f, 0.75f}}},
                        {0, 1, 2, 0, 2, 3}, p);
         }},
        {"the screen's gradient, with a plain quad over it",
         [&](DrawList& l, TextureId, TextureId)
         {
             l.VerticalGradient({0, 0, 720, 1280}, {70, 90, 170, 255}, {30, 40, 90, 255});
             l.Quad({60, 400, 600, 600}, {0, 0, 0, 90});
         }},
        {"a wall's gradient and a floor's meeting at a fraction of a pixel, over a plain quad",
         [&](DrawList& l, TextureId, TextureId)
         {
             l.Quad({0, 700, 720, 200}, {255, 0, 0, 255});
             l.VerticalGradient({0, 0, 720, 793.6f}, {170, 220, 250, 255}, {250, 230, 200, 255});
             l.VerticalGradient({0.3f, 793.6f, 719.4f, 486.4f}, {236, 196, 150, 255}, {200, 150, 110, 255});
         }},
    };
    for (const Scene& s : scenes)
    {
        SCOPED_TRACE(s.what);
        size_t madeKept = 0, madeDirect = 0, scaledKept = 0, scaledDirect = 0;
        const std::vector<Color32> kept = DrawThrice(true, s, madeKept, scaledKept);
        const std::vector<Color32> direct = DrawThrice(false, s, madeDirect, scaledDirect);
        ASSERT_FALSE(kept.empty());
        EXPECT_GT(madeKept, 0u) << "the frame drew nothing from a copy";
        EXPECT_EQ(madeDirect, 0u);
        size_t differ = 0, firstX = 0, firstY = 0;
        for (size_t i = 0; i < kept.size(); ++i)
            if (!NearSome(direct, i, kept[i]) && differ++ == 0)
            {
                firstX = i % 720;
                firstY = i / 720;
            }
        EXPECT_EQ(differ, 0u) << "pixels the directly drawn frame has nowhere near, the first at " << firstX
                              << ", " << firstY;
    }
}

TEST(SdlDrawnCopies, CopiesAreMadeForSizesSeenAgainStayBoundedAndGoWithTheirPicture)
{
    auto platform = Make(true);
    ASSERT_TRUE(platform);
    const Color32 white{255, 255, 255, 255};
    DrawList list;
    const auto frame = [&](const std::function<void()>& fill)
    {
        list.Clear();
        fill();
        platform->Render(list);
        return platform->GetDrawStats();
    };

    // A burst growing every frame is never seen twice at one size.
    const TextureId picture = platform->CreateTexture(Pattern());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame(
                      [&] {
                          list.Quad({0, 0, 20.0f + 3.0f * static_cast<float>(i), 20}, white, picture);
                      })
                      .copiesMade,
                  0u)
            << "frame " << i;

    // Nor is a wobble between sizes it comes back to, a frame at each.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frame(
                      [&]
                      {
                          const float w = i % 2 == 0 ? 40.0f : 44.0f;
                          list.Quad({0, 0, w, w}, white, picture);
                      })
                      .copiesMade,
                  0u)
            << "wobble frame " << i;

    // Screen-sized stretches of many parts: the copies held stay within four screens.
    for (int round = 0; round < 2; ++round)
        for (int part = 0; part < 8; ++part)
        {
            const SdlPlatform::DrawStats s = frame(
                [&] {
                    list.Quad({0, 0, 720, 1280}, white, picture,
                              {static_cast<float>(part) / 8.0f, 0, 0.125f, 1});
                });
            EXPECT_LE(s.copiesHeld, 4u) << "round " << round << ", part " << part;
        }

    // A picture released and another made in its place never draws the old one's copy.
    const TextureId red = platform->CreateTexture(Plain({255, 0, 0, 255}));
    for (int i = 0; i < 2; ++i)
        frame([&] { list.Quad({100, 100, 40, 40}, white, red); });
    EXPECT_GE(platform->GetDrawStats().copiesHeld, 1u);
    platform->ReleaseTexture(red);
    const TextureId green = platform->CreateTexture(Plain({0, 255, 0, 255}));
    for (int i = 0; i < 3; ++i)
        frame([&] { list.Quad({100, 100, 40, 40}, white, green); });
    auto shot = platform->Capture();
    ASSERT_TRUE(shot.ok()) << shot.error().ToString();
    EXPECT_EQ(shot->GetPixel(120, 120), (Color32{0, 255, 0, 255}));
}
} // namespace

// Screen-sized copies drawn every frame fill the room for copies; pieces
// wobbling through sizes that other pieces had the frame before find none
// and are drawn directly, and the big ones are never made again.
TEST(SdlDrawnCopies, CopiesDrawnEveryFrameStayWhileOthersFindNoRoom)
{
    auto platform = Make(true);
    ASSERT_TRUE(platform);
    const Color32 white{255, 255, 255, 255};
    const TextureId picture = platform->CreateTexture(Pattern());
    DrawList list;
    size_t madeLate = 0;
    for (int f = 0; f < 40; ++f)
    {
        list.Clear();
        for (int part = 0; part < 4; ++part)
            list.Quad({0, 0, 720, 1280}, white, picture, {static_cast<float>(part) / 4.0f, 0, 0.25f, 1});
        for (int i = 0; i < 12; ++i)
        {
            const float size = 40.0f + static_cast<float>((f + i) % 12);
            list.Quad({60.0f * static_cast<float>(i), 100, size, size}, white, picture);
        }
        platform->Render(list);
        if (f >= 5)
            madeLate += platform->GetDrawStats().copiesMade;
    }
    EXPECT_EQ(madeLate, 0u) << "copies made again once the screen-sized ones were held";
    EXPECT_EQ(platform->GetDrawStats().copiesHeld, 4u);
}
