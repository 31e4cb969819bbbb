// A frame that changes parts of the one shown draws only those parts: what
// the window shows then is what drawing the frame whole shows.
#include "SdlTestSupport.h"

#include "engine/DrawList.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using engine::Color32;
using engine::DrawList;
using engine::Rect;
using engine::SdlPlatform;
using engine::TextureId;

constexpr Color32 kGrey{40, 50, 60, 255};
constexpr Color32 kRed{230, 20, 20, 255};
constexpr Color32 kBlue{20, 40, 220, 200};
constexpr Color32 kWhite{255, 255, 255, 255};

std::unique_ptr<SdlPlatform> Make(bool skipUnchanged)
{
    SdlPlatform::Options options;
    options.skipUnchangedFrames = skipUnchanged;
    return MakeOffscreenPlatform(options);
}

// A 64 x 64 picture with see-through corners, drawn 1:1.
engine::Texture2D Picture()
{
    engine::Texture2D p(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const bool corner = (x < 8 || x >= 56) && (y < 8 || y >= 56);
            p.SetPixel(x, y,
                       corner ? Color32{0, 0, 0, 0} : Color32{static_cast<uint8_t>(x * 4), 90, 160, 200});
        }
    return p;
}

struct Handles
{
    TextureId picture = engine::NoTexture;
    TextureId target = engine::NoTexture; // 200 x 200
};

struct Scene
{
    const char* what;
    int frames;
    // Frame `f` of the scene; the last one is also drawn once more.
    std::function<void(DrawList&, int f, const Handles&)> draw;
};

void Background(DrawList& l)
{
    l.SetClearColor(kGrey);
    l.VerticalGradient({0, 0, 720, 640}, {10, 60, 90, 255}, {90, 30, 10, 255});
    l.Text("Level 12", {200, 700, 320, 60}, 40, kWhite, engine::TextAlign::Center);
}

// The frames drawn one after another with the unchanged parts kept, against
// the last frame drawn whole, twice (a target filled after the screen shows
// it shows its filling the second time).
void Compare(const Scene& s, double& redrawn)
{
    std::vector<Color32> parts, whole;
    redrawn = 0;
    {
        auto platform = Make(true);
        ASSERT_TRUE(platform);
        const Handles h{platform->CreateTexture(Picture()), platform->CreateRenderTarget(200, 200)};
        DrawList list;
        for (int f = 0; f <= s.frames; ++f)
        {
            list.Clear();
            s.draw(list, std::min(f, s.frames - 1), h);
            platform->Render(list);
            // The first frame is whole, and with a target the next one too.
            if (f > 1)
                redrawn = std::max(redrawn, platform->GetDrawStats().redrawn);
        }
        auto shot = platform->Capture();
        ASSERT_TRUE(shot.ok()) << shot.error().ToString();
        parts = shot->GetPixels();
    }
    {
        auto platform = Make(false);
        ASSERT_TRUE(platform);
        const Handles h{platform->CreateTexture(Picture()), platform->CreateRenderTarget(200, 200)};
        DrawList list;
        s.draw(list, s.frames - 1, h);
        platform->Render(list);
        platform->Render(list);
        auto shot = platform->Capture();
        ASSERT_TRUE(shot.ok()) << shot.error().ToString();
        whole = shot->GetPixels();
    }
    ASSERT_EQ(parts.size(), whole.size());
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!(parts[i] == whole[i]) && differ++ == 0)
            first = i;
    EXPECT_EQ(differ, 0u) << "pixels that differ from the frame drawn whole, the first at " << first % 720
                          << ", " << first / 720;
}

TEST(SdlChangedParts, AFrameDrawnInPartsShowsWhatItDrawnWholeShows)
{
    const Scene scenes[] = {
        {"a square moving over a gradient", 6,
         [](DrawList& l, int f, const Handles&)
         {
             Background(l);
             l.Quad({100.0f + 7.5f * static_cast<float>(f), 300, 50, 50}, kRed);
         }},
        {"a see-through picture moving under a see-through square", 5,
         [](DrawList& l, int f, const Handles& h)
         {
             Background(l);
             l.Quad({300, 200.0f + 3.0f * static_cast<float>(f), 64, 64}, kWhite, h.picture);
             l.Quad({320, 230, 80, 80}, kBlue);
         }},
        {"a square passing over a stretched picture", 7,
         [](DrawList& l, int f, const Handles& h)
         {
             // A part never draws the picture another way than the rest of it
             // (a kept copy and a clipped stretch may stand a pixel apart).
             Background(l);
             l.Quad({100, 100, 403, 397}, kWhite, h.picture);
             if (f > 0 && f < 6)
                 l.Quad({120.0f + 40.0f * static_cast<float>(f), 250, 30, 30}, kRed);
         }},
        {"a label's text changing", 3,
         [](DrawList& l, int f, const Handles&)
         {
             Background(l);
             const char* texts[] = {"29:47", "29:46", "1:05:00"};
             l.Text(texts[f], {400, 40, 100, 30}, 28, kWhite, engine::TextAlign::Right);
         }},
        {"a picture in a target, shown before it is filled", 5,
         [](DrawList& l, int f, const Handles& h)
         {
             Background(l);
             l.Quad({100, 800, 200, 200}, kWhite, h.target);
             l.SetTarget(h.target, true);
             l.Quad({10.0f + 20.0f * static_cast<float>(f), 60, 40, 40}, kRed);
             l.SetTarget(engine::NoTexture);
         }},
        {"a picture in a target, filled before it is shown", 5,
         [](DrawList& l, int f, const Handles& h)
         {
             l.SetTarget(h.target, true);
             l.Quad({60, 10.0f + 20.0f * static_cast<float>(f), 40, 40}, kRed);
             l.SetTarget(engine::NoTexture);
             Background(l);
             l.Quad({400, 800, 200, 200}, kWhite, h.target);
         }},
        {"marks appearing at the end of the frame and gone again", 4,
         [](DrawList& l, int f, const Handles&)
         {
             Background(l);
             for (int i = 0; i < (f == 1 || f == 2 ? 3 : 0); ++i)
                 l.Quad({500.0f + 20.0f * static_cast<float>(i), 900, 16, 16}, kRed);
         }},
        {"a square moving out of a clip", 5,
         [](DrawList& l, int f, const Handles&)
         {
             Background(l);
             l.PushClip({100, 100, 200, 200});
             l.Quad({250.0f + 10.0f * static_cast<float>(f), 150, 60, 60}, kRed);
             l.PopClip();
             l.Quad({260, 260, 30, 30}, kBlue);
         }},
        {"more small changes than parts are kept", 4,
         [](DrawList& l, int f, const Handles&)
         {
             Background(l);
             for (int i = 0; i < 24; ++i)
                 l.Quad({30.0f * static_cast<float>(i), 1000.0f + static_cast<float>((f + i) % 3) * 5.0f, 20,
                         20},
                        kRed);
         }},
    };
    for (const Scene& s : scenes)
    {
        SCOPED_TRACE(s.what);
        double redrawn = 1;
        Compare(s, redrawn);
        EXPECT_LT(redrawn, 0.5) << "the frames changed little of the screen and were drawn in parts";
    }
}

// A frame whose change covers most of the screen is drawn whole, and one
// that changes nothing is not drawn.
TEST(SdlChangedParts, TheShareOfTheScreenDrawnFollowsWhatChanged)
{
    auto platform = Make(true);
    ASSERT_TRUE(platform);
    DrawList list;
    const auto frame = [&](float x, float size)
    {
        list.Clear();
        Background(list);
        list.Quad({x, 0, size, size}, kRed);
        platform->Render(list);
        return platform->GetDrawStats();
    };
    struct Step
    {
        const char* what;
        float x, size;
        bool unchanged;
        double atLeast, atMost;
    } steps[] = {
        {"the first frame, whole", 0, 40, false, 1.0, 1.0},
        {"the same frame", 0, 40, true, 0.0, 0.0},
        {"a small square moved", 10, 40, false, 0.001, 0.01},
        {"a square covering most of the screen", 0, 700, false, 1.0, 1.0},
        {"back to the small square: most of the screen changed", 0, 40, false, 1.0, 1.0},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.what);
        const SdlPlatform::DrawStats d = frame(s.x, s.size);
        EXPECT_EQ(d.unchanged, s.unchanged);
        EXPECT_GE(d.redrawn, s.atLeast);
        EXPECT_LE(d.redrawn, s.atMost);
    }
}

// Clips that do not meet let nothing through, text included.
TEST(SdlChangedParts, NothingIsDrawnInsideClipsThatDoNotMeet)
{
    auto platform = Make(false);
    ASSERT_TRUE(platform);
    DrawList list;
    list.SetClearColor(kGrey);
    list.PushClip({0, 0, 100, 100});
    list.PushClip({300, 300, 100, 100});
    list.Text("Hidden", {0, 600, 720, 80}, 60, kWhite, engine::TextAlign::Center);
    list.Quad({0, 0, 720, 1280}, kRed);
    list.PopClip();
    list.PopClip();
    platform->Render(list);
    auto shot = platform->Capture();
    ASSERT_TRUE(shot.ok()) << shot.error().ToString();
    size_t drawn = 0;
    for (const Color32& c : shot->GetPixels())
        drawn += c == kGrey ? 0 : 1;
    EXPECT_EQ(drawn, 0u);
}
} // namespace
