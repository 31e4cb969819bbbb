// A frame that changes parts of the one shown draws only those parts: what
// the window shows then is what drawing the frame whole shows.
#include "SdlTestSupport.h"
#include "XvfbDisplay.h"

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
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

using Maker = std::function<std::unique_ptr<SdlPlatform>(bool skipUnchanged)>;

std::unique_ptr<SdlPlatform> Make(bool skipUnchanged)
{
    SdlPlatform::Options options;
    options.skipUnchangedFrames = skipUnchanged;
    auto platform = MakeOffscreenPlatform(options);
    if (platform && !platform->SetFont(kTestFont, 0))
        ADD_FAILURE() << "no font at " << kTestFont;
    return platform;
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
// Called before frame `f` of the frames drawn in parts.
using Between = std::function<void(SdlPlatform&, int f)>;

void Background(DrawList& l)
{
    l.SetClearColor(kGrey);
    l.VerticalGradient({0, 0, 720, 640}, {10, 60, 90, 255}, {90, 30, 10, 255});
    l.Text("Level 12", {200, 700, 320, 60}, 40, kWhite, engine::TextAlign::Center);
}

// The frames drawn one after another with the unchanged parts kept, against
// the last frame drawn whole, twice (a target filled after the screen shows
// it shows its filling the second time).
// `redrawn`: the most of the screen a frame from `measuredFrom` on drew again;
// `copied`, if asked, the most of the window's pixels such a frame's scaled copy wrote.
void Compare(const Scene& s, double& redrawn, const Maker& make = Make, const Between& between = {},
             int measuredFrom = 2, double* copied = nullptr)
{
    std::vector<Color32> parts, whole;
    int width = 0;
    redrawn = 0;
    {
        auto platform = make(true);
        ASSERT_TRUE(platform);
        const Handles h{platform->CreateTexture(Picture()), platform->CreateRenderTarget(200, 200)};
        DrawList list;
        for (int f = 0; f <= s.frames; ++f)
        {
            if (between)
                between(*platform, f);
            list.Clear();
            s.draw(list, std::min(f, s.frames - 1), h);
            platform->Render(list);
            // The first frame is whole, and with a target the next one too.
            if (f >= measuredFrom)
                redrawn = std::max(redrawn, platform->GetDrawStats().redrawn);
            if (copied && f >= measuredFrom)
                *copied = std::max(*copied, platform->GetDrawStats().copied);
        }
        auto shot = platform->Capture();
        ASSERT_TRUE(shot.ok()) << shot.error().ToString();
        parts = shot->GetPixels();
        width = shot->GetWidth();
    }
    {
        auto platform = make(false);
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
    EXPECT_EQ(differ, 0u) << "pixels that differ from the frame drawn whole, the first at " << first % width
                          << ", " << first / width;
}

// Seventeen small squares: fifteen far apart along the lower screen and two at `pair`.
void ChangingSquares(DrawList& l, Color32 c, std::array<engine::Vector2, 2> pair)
{
    for (int k = 0; k < 15; ++k)
        l.Quad({20.0f + 48.0f * static_cast<float>(k), 850.0f + 29.0f * static_cast<float>(k), 10, 10}, c);
    for (const engine::Vector2& at : pair)
        l.Quad({at.x, at.y, 10, 10}, c);
}

std::vector<Scene> ChangingScenes()
{
    return {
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
        {"a text with no box height changing", 3,
         [](DrawList& l, int f, const Handles&)
         {
             // Drawn down from the box's top, descenders and all.
             Background(l);
             const char* texts[] = {"gyjpq", "gyjpqg", "jpq"};
             l.Text(texts[f], {300, 540, 200, 0}, 40, kWhite);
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
        {"a target drawn stretched, its filling changing", 5,
         [](DrawList& l, int f, const Handles& h)
         {
             l.SetTarget(h.target, true);
             l.Quad({10.0f + 20.0f * static_cast<float>(f), 60, 40, 40}, kRed);
             l.SetTarget(engine::NoTexture);
             Background(l);
             l.Quad({100, 800, 300, 300}, kWhite, h.target);
         }},
        {"more parts than are kept, two merged over a picture another part drew whole", 3,
         [](DrawList& l, int f, const Handles& h)
         {
             Background(l);
             if (f >= 1)
                 l.Quad({100, 100, 443, 397}, kWhite, h.picture, {0.25f, 0.25f, 0.5f, 0.5f});
             if (f >= 2)
                 l.Quad({300, 300, 20, 20}, kRed);
             // Fifteen far apart and two beside the picture's corner: the
             // pair merged first, into a part over the one the picture is in.
             ChangingSquares(l, f >= 2 ? kWhite : kRed,
                             {engine::Vector2{547, 475}, engine::Vector2{520, 501}});
         }},
        {"more parts than are kept, two merged over a moving picture drawn from its copy", 5,
         [](DrawList& l, int f, const Handles& h)
         {
             Background(l);
             l.Quad({100.0f - 3.0f * static_cast<float>(f), 200, 443, 397}, kWhite, h.picture,
                    {0.25f, 0.25f, 0.5f, 0.5f});
             ChangingSquares(l, f % 2 ? kWhite : kRed,
                             {engine::Vector2{538, 565}, engine::Vector2{505, 602}});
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
}

TEST(SdlChangedParts, AFrameDrawnInPartsShowsWhatItDrawnWholeShows)
{
    for (const Scene& s : ChangingScenes())
    {
        SCOPED_TRACE(s.what);
        double redrawn = 1;
        Compare(s, redrawn);
        EXPECT_LT(redrawn, 0.5) << "the frames changed little of the screen and were drawn in parts";
    }
}

// A stretched picture is drawn from its kept copy or stretched anew, and the
// two may stand a pixel apart: a part draws a picture it meets the way the
// shown frame drew it, whatever copies came or went since.
TEST(SdlChangedParts, APartDrawsAPictureTheWayTheShownFrameDrewIt)
{
    const Rect upper{100, 100, 403, 397}, lower{100, 560, 403, 397};
    const Scene copyMadeForAnother{
        "a picture stretched without a copy, then one of its size made for another", 6,
        [=](DrawList& l, int f, const Handles& h)
        {
            Background(l);
            l.Quad(upper, kWhite, h.picture);
            if (f >= 2)
                l.Quad(lower, kWhite, h.picture);
            // Far away, then over the lower picture (its copy is made), then
            // over the edge of the upper one.
            const float x[] = {600, 600, 600, 300, 480, 480};
            const float y[] = {1100, 1100, 1100, 700, 300, 300};
            l.Quad({x[f], y[f], 30, 30}, kRed);
        }};
    double redrawn = 1;
    {
        SCOPED_TRACE(copyMadeForAnother.what);
        Compare(copyMadeForAnother, redrawn);
    }

    // Four screens of copies held, then gone from the screen: the room they
    // took goes to a picture drawn later, so a square passing over its edge
    // no longer redraws all of it.
    const Scene roomOfGoneCopies{
        "copies of pictures gone from the screen, then a picture stretched under a moving square", 26,
        [=](DrawList& l, int f, const Handles& h)
        {
            Background(l);
            const Rect uvs[] = {{0, 0, 1, 1}, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}, {0, 0, 1, 0.5f}};
            if (f < 8)
                l.Quad({0, 0, 720, 1100}, kWhite, h.picture, uvs[f / 2]);
            if (f >= 18)
                l.Quad(upper, kWhite, h.picture);
            l.Quad(
                {f >= 18 ? 440.0f + 2.0f * static_cast<float>(f - 18) : 500.0f + 5.0f * static_cast<float>(f),
                 f >= 18 ? 300.0f : 1100.0f, 30, 30},
                kRed);
        }};
    SCOPED_TRACE(roomOfGoneCopies.what);
    Compare(roomOfGoneCopies, redrawn, Make, {}, 21);
    EXPECT_LT(redrawn, 0.03) << "the still picture was drawn again whole";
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

// The game's window on a display of its own (Xvfb, whose OpenGL is Mesa's on
// the CPU), at `size`; `told` gets what the back end logged as it started.
std::unique_ptr<SdlPlatform> MakeWindow(bool skipUnchanged, engine::PixelSize size,
                                        std::string* told = nullptr, bool keepDrawnCopies = true)
{
    SdlPlatform::Options options;
    options.window = size;
    options.keepDrawnCopies = keepDrawnCopies;
    options.skipUnchangedFrames = skipUnchanged;
    std::string log;
    auto before = engine::Log::SetSink([&](engine::LogLevel, std::string_view t) { (log += t) += '\n'; });
    auto created = SdlPlatform::Create(options);
    engine::Log::SetSink(before);
    if (told)
        *told = log;
    if (!created.ok())
    {
        ADD_FAILURE() << created.error().ToString();
        return nullptr;
    }
    if (!(*created)->SetFont(kTestFont, 0))
        ADD_FAILURE() << "no font at " << kTestFont;
    return std::move(created).value();
}

TEST(SdlWindowRenderer, OpenGlOnTheCpuIsToldFromAGpu)
{
    const struct
    {
        const char* renderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 SWRAST", true},
        {"Software Rasterizer", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlPlatform::IsCpuRasteriser(c.renderer), c.cpu) << c.renderer;
}

// Where OpenGL rasterises on the CPU the window draws on SDL's software
// renderer, unless SDL_RENDER_DRIVER names one, and the log says which.
TEST(SdlWindowRenderer, TheWindowsRendererAndWhyAreLogged)
{
    XvfbDisplay display;
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    const struct
    {
        const char* driver; // SDL_RENDER_DRIVER; null: unset
        const char* told;
    } cases[] = {
        {nullptr, "window: SDL's software renderer"},
        {"software", "window: SDL's software renderer, as SDL_RENDER_DRIVER asks"},
        {"opengl", "window: SDL's opengl renderer (OpenGL on "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.driver ? c.driver : "unset");
        if (c.driver)
            setenv("SDL_RENDER_DRIVER", c.driver, 1);
        std::string told;
        auto window = MakeWindow(true, {720, 1280}, &told);
        unsetenv("SDL_RENDER_DRIVER");
        ASSERT_TRUE(window);
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
}

// In the window the frames drawn in parts show what the last one drawn whole
// shows, and they are drawn in parts there.
TEST(SdlWindowRenderer, AWindowFrameDrawnInPartsShowsWhatItDrawnWholeShows)
{
    XvfbDisplay display;
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    const Maker window = [](bool skip) { return MakeWindow(skip, {720, 1280}); };
    for (const Scene& s : ChangingScenes())
    {
        SCOPED_TRACE(s.what);
        double redrawn = 1;
        Compare(s, redrawn, window);
        EXPECT_LT(redrawn, 0.5);
    }
}

// A window resized to half its size in the middle of the frames shows what a
// window of that size drawing the last frame whole shows, and goes on drawing
// the frames in parts.
constexpr engine::PixelSize kHalf{360, 640};

TEST(SdlWindowRenderer, AResizedWindowShowsTheFrameScaled)
{
    XvfbDisplay display;
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    const Maker window = [](bool skip) {
        return MakeWindow(skip, skip ? engine::PixelSize{720, 1280} : kHalf);
    };
    const Between resize = [](SdlPlatform& platform, int f)
    {
        if (f != 1)
            return;
        SDL_Window* w = nullptr;
        for (Uint32 id = 1; id < 64 && !w; ++id)
            w = SDL_GetWindowFromID(id);
        ASSERT_TRUE(w);
        SDL_SetWindowSize(w, kHalf.width, kHalf.height);
        // The window system resizes it when it gets to it.
        std::vector<engine::InputEvent> events;
        for (int i = 0; i < 500 && !(platform.GetWindowSize() == kHalf); ++i)
        {
            SDL_Delay(2);
            platform.PollEvents(events);
        }
        ASSERT_EQ(platform.GetWindowSize(), kHalf);
    };
    for (const Scene& s : ChangingScenes())
    {
        SCOPED_TRACE(s.what);
        double redrawn = 1;
        // Drawn whole after the resize, and with a target the frame after too.
        Compare(s, redrawn, window, resize, 3);
        EXPECT_LT(redrawn, 0.5) << "the frames at the new size were drawn in parts";
    }
}

// A window of another size than the frame gets only the changed parts,
// scaled: after frames drawn in parts it shows, to the pixel, what SDL's
// scaled copy of the whole last frame shows, however the scale rounds at the
// parts' edges, letterboxed or not, smaller or larger.
TEST(SdlWindowRenderer, AScaledWindowGetsOnlyTheChangedPartsAsTheWholeCopyShowsThem)
{
    XvfbDisplay display("1440x2560x24");
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    std::vector<Scene> scenes = ChangingScenes();
    scenes.push_back({"one-pixel lines stepping over the columns and rows a smaller window leaves out", 7,
                      [](DrawList& l, int f, const Handles&)
                      {
                          Background(l);
                          l.Quad({201.0f + static_cast<float>(f), 100, 1, 200}, kRed);
                          l.Quad({350, 801.0f + static_cast<float>(f), 200, 1}, kWhite);
                      }});
    scenes.push_back({"squares in two corners of the screen changing colour", 4,
                      [](DrawList& l, int f, const Handles&)
                      {
                          Background(l);
                          l.Quad({0, 0, 80, 80}, f % 2 ? kRed : kWhite);
                          l.Quad({620, 1180, 100, 100}, f % 2 ? kWhite : kRed);
                      }});
    const engine::PixelSize sizes[] = {{540, 960}, {500, 960}, {720, 1000}, {719, 1279}, {1080, 1920}};
    for (const engine::PixelSize size : sizes)
    {
        const Maker window = [size](bool skip) { return MakeWindow(skip, size); };
        for (const Scene& s : scenes)
        {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ": " + s.what);
            double redrawn = 1, copied = 0;
            Compare(s, redrawn, window, {}, 2, &copied);
            EXPECT_LT(redrawn, 0.5);
            EXPECT_LT(copied, 0.5) << "the window got more than the changed parts";
        }
    }
}

// Pictures made for the screen (the character's render targets) are made at
// the size the frame is composed at: the logical size on the software
// renderer, whatever the window's, and the window's on OpenGL, which scales
// the logical frame into it.
TEST(SdlWindowRenderer, PicturesForTheScreenAreMadeAtTheSizeTheFrameIsComposedAt)
{
    XvfbDisplay display;
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    const struct
    {
        const char* driver; // SDL_RENDER_DRIVER; null: unset
        engine::PixelSize window;
        engine::PixelSize drawing;
    } cases[] = {
        {nullptr, {720, 1280}, {720, 1280}},
        {nullptr, kHalf, {720, 1280}},
        {"opengl", {720, 1280}, {720, 1280}},
        {"opengl", kHalf, kHalf},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.driver ? c.driver : "unset") + " " + std::to_string(c.window.width));
        if (c.driver)
            setenv("SDL_RENDER_DRIVER", c.driver, 1);
        auto window = MakeWindow(true, c.window);
        unsetenv("SDL_RENDER_DRIVER");
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetLogicalSize(), (engine::PixelSize{720, 1280}));
        EXPECT_EQ(window->GetWindowSize(), c.window);
        EXPECT_EQ(window->GetDrawingSize(), c.drawing);
    }
}
} // namespace

namespace
{
// Where the window is drawn whole (OpenGL), a frame that changed what a target
// holds may show last frame's filling of it: the same frame once more is drawn
// again, and only then left undrawn.
TEST(SdlWindowRenderer, OnOpenGlTheFrameAfterATargetChangedIsDrawnOnceMore)
{
    XvfbDisplay display;
    if (!display.Reason().empty())
        GTEST_SKIP() << display.Reason();
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    auto window = MakeWindow(true, {720, 1280});
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_TRUE(window);
    const Handles h{window->CreateTexture(Picture()), window->CreateRenderTarget(200, 200)};
    const auto frame = [&](bool inTarget, float x)
    {
        DrawList l;
        Background(l);
        if (inTarget)
        {
            l.Quad({100, 800, 200, 200}, kWhite, h.target);
            l.SetTarget(h.target, true);
            l.Quad({x, 60, 40, 40}, kRed);
            l.SetTarget(engine::NoTexture);
        }
        else
            l.Quad({x, 60, 40, 40}, kRed);
        window->Render(l);
        return !window->GetDrawStats().unchanged;
    };
    for (const bool inTarget : {true, false})
    {
        SCOPED_TRACE(inTarget ? "in a target" : "on the screen");
        EXPECT_TRUE(frame(inTarget, 10));
        EXPECT_TRUE(frame(inTarget, 30)) << "moved";
        EXPECT_EQ(frame(inTarget, 30), inTarget) << "the same frame";
        EXPECT_FALSE(frame(inTarget, 30)) << "and again";
    }
}
} // namespace
