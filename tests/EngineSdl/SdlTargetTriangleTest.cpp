// On the software renderer the back end draws pictures into a cleared render
// target, and turned pictures on the screen, itself: the target and the
// screen must hold what SDL's own triangles and stretched blits leave there,
// pixel for pixel, whatever the turn, size, tint, fade, clip or order.
#include "engine-sdl/SdlPlatform.h"

#include "engine/DrawList.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using engine::Color32;
using engine::DrawList;
using engine::SdlPlatform;
using engine::TextureId;
using engine::Vector2;
using engine::Vertex2D;

// 16 x 16 texels of their own colours: solid, see-through and half faded by
// turns; the lowest rows' ends are see-through, wider row by row.
engine::Texture2D Pattern()
{
    // Alpha is picked in order. The row's ends come first: the margin is 0 up to row 11, then 2,
    // 4, 6 and 8, so row 12 loses two texels at each end and row 15 is wholly see-through. Then
    // come the diagonals where x + y divides by 4, then solid texels where x * y divides by 3,
    // then a ramp. Texel (2, 2) gets 0, (3, 2) gets 255 and (1, 1) gets 40 + 13 + 3 = 56.
    engine::Texture2D t(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const int margin = std::max(0, (y - 11) * 2);
            const bool end = x < margin || x > 15 - margin;
            const int a = end || (x + y) % 4 == 0 ? 0 : (x * y) % 3 == 0 ? 255 : 40 + 13 * x + 3 * y;
            // The casts lose nothing: red and green stop at 240, blue falls no lower than 255 -
            // 225 = 30, and the ramp peaks at 255, at texel (14, 11).
            t.SetPixel(x, y,
                       {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16),
                        static_cast<uint8_t>(255 - x * y), static_cast<uint8_t>(a)});
        }
    return t;
}

// A picture's part turned about its centre, as the skeleton lays one down.
void Turned(DrawList& list, TextureId picture, Vector2 centre, Vector2 half, float degrees, Color32 colour,
            engine::Rect uv)
{
    // With y growing downwards, a positive angle turns the picture clockwise on the screen.
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    // The corners run top left, top right, bottom right, bottom left, and uvs must keep the same
    // order. As half is measured from the centre, the picture is twice that wide and high.
    const Vector2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    std::vector<Vertex2D> v;
    for (int k = 0; k < 4; ++k)
        v.push_back(
            {{centre.x + corners[k].x * c - corners[k].y * s, centre.y + corners[k].x * s + corners[k].y * c},
             colour,
             uvs[k]});
    // Two triangles that share the diagonal from corner 0 to corner 2, so that seam is part of
    // what gets compared.
    list.Geometry(std::move(v), {0, 1, 2, 0, 2, 3}, picture);
}

// One drawing to compare. It must draw the same each time it is called, because it is replayed on
// two platforms and, without a first of its own, in both frames.
struct Scene
{
    const char* what;
    std::function<void(DrawList&, TextureId picture)> draw; // into a 360 x 640 target
    // The first frame's instead, when set: the second must clear what it left.
    std::function<void(DrawList&, TextureId picture)> first = nullptr;
};

// Two frames of the scene, as captured: drawn into a 360 x 640 target shown
// 1:1 over the dark clear colour and over white (the second frame starts from
// a target the first drew on), or straight on the screen over the same, with
// one more picture that moves in the second frame (drawn in parts where
// unchanged frames are skipped).
std::vector<Color32> Drawn(SdlPlatform::Options options, const Scene& scene, bool inTarget)
{
    // The options came by value, so the caller's own are left as they were.
    options.offscreen = true;
    auto made = SdlPlatform::Create(options);
    if (!made.ok())
    {
        // An ASSERT cannot be used in a function that returns a value. The empty result makes
        // ExpectSame fail as well.
        ADD_FAILURE() << made.error().ToString();
        return {};
    }
    std::unique_ptr<SdlPlatform> platform = std::move(made).value();
    const TextureId picture = platform->CreateTexture(Pattern());
    const TextureId target = platform->CreateRenderTarget(360, 640);
    DrawList list;
    list.SetClearColor({10, 20, 30, 255});
    for (int frame = 0; frame < 2; ++frame)
    {
        list.Clear();
        if (inTarget)
            list.SetTarget(target, true);
        else
            list.Quad({360, 0, 360, 1280}, {255, 255, 255, 255});
        (frame == 0 && scene.first ? scene.first : scene.draw)(list, picture);
        if (inTarget)
        {
            // Back to the screen, with the white strip laid down before the target is shown on it.
            // The target then appears at (0, 0) over the dark colour and at (360, 640) over white,
            // so wrong alpha in it shows against both.
            list.SetTarget(engine::NoTexture);
            list.Quad({360, 0, 360, 1280}, {255, 255, 255, 255});
            list.Quad({0, 0, 360, 640}, {255, 255, 255, 255}, target);
            list.Quad({360, 640, 360, 640}, {255, 255, 255, 255}, target);
        }
        else if (frame == 0)
            Turned(list, picture, {500, 900}, {120, 80}, 21, {255, 255, 255, 255}, {0, 0, 1, 1});
        else
            Turned(list, picture, {530, 880}, {120, 80}, 24, {255, 200, 150, 180}, {0, 0, 1, 1});
        // Both frames go through the same platform, so the second meets the target or screen the
        // first left behind. Just the second is captured.
        platform->Render(list);
    }
    auto frame = platform->Capture();
    if (!frame.ok())
    {
        ADD_FAILURE() << frame.error().ToString();
        return {};
    }
    return frame->GetPixels();
}

// Every turn, size, tint, fade, clip and order the two tests draw.
std::vector<Scene> Scenes()
{
    const Color32 white{255, 255, 255, 255};
    const engine::Rect whole{0, 0, 1, 1};
    // The scenes capture by value because they are called after this function has returned and its
    // locals are gone.
    std::vector<Scene> scenes = {
        {"one picture, large, turned a little",
         [=](DrawList& l, TextureId p) {
             Turned(l, p, {180, 300}, {140, 200}, 7.5f, white, whole);
         }},
        {"turned the other way, tinted and half faded",
         [=](DrawList& l, TextureId p) {
             Turned(l, p, {170, 330}, {120, 90}, -33, {200, 120, 255, 128}, whole);
         }},
        {"a part of the picture, upside down and small",
         [=](DrawList& l, TextureId p) {
             // The part runs from 0.25 to 0.75 across and from 0.5 to 0.75 down: texels 4 to 12 of
             // rows 8 to 12. Texels outside it must not bleed in.
             Turned(l, p, {90.3f, 100.7f}, {11.2f, 7.9f}, 181, white, {0.25f, 0.5f, 0.5f, 0.25f});
         }},
        {"half out of the target's left and bottom",
         [=](DrawList& l, TextureId p) {
             Turned(l, p, {10, 630}, {100, 60}, 60, white, whole);
         }},
        {"an upright picture among turned ones, all overlapping",
         [=](DrawList& l, TextureId p)
         {
             Turned(l, p, {180, 320}, {150, 150}, 20, white, whole);
             Turned(l, p, {200, 300}, {100, 120}, 0, {255, 255, 255, 200}, whole);
             Turned(l, p, {160, 360}, {90, 40}, -75, {90, 255, 160, 255}, whole);
         }},
        {"turned pictures cut by a clip",
         [=](DrawList& l, TextureId p)
         {
             // The clip covers the first picture alone; the second is drawn after PopClip and must
             // come out uncut.
             l.PushClip({50, 120, 200, 301});
             Turned(l, p, {150, 260}, {160, 120}, 41, white, whole);
             l.PopClip();
             Turned(l, p, {150, 500}, {60, 60}, 45, white, whole);
         }},
        {"upright pictures stretched and shrunk, tinted and faded, over turned ones",
         [=](DrawList& l, TextureId p)
         {
             Turned(l, p, {180, 320}, {150, 150}, 33, white, whole);
             // The edges fall between pixels, here at 120.6 - 70.3 = 50.3 on the left, so the
             // rounding of a stretched blit's edges is compared too.
             Turned(l, p, {120.6f, 200.2f}, {70.3f, 95.8f}, 0, {255, 255, 255, 255}, whole);
             Turned(l, p, {240.4f, 420.9f}, {5.3f, 3.1f}, 0, {120, 200, 90, 255}, whole);
             Turned(l, p, {200, 330}, {37.5f, 61.25f}, 0, {255, 140, 60, 77}, {0.25f, 0.125f, 0.5f, 0.75f});
             // Half turns and quarter turns have edges along the axes like an upright picture, but
             // their texels run backwards or sideways.
             Turned(l, p, {100, 500}, {100, 2}, 180, white, whole);
             Turned(l, p, {260, 150}, {40, 80}, 90, {255, 255, 255, 128}, whole);
         }},
        {"upright pictures cut by a clip and by the target's edges",
         [=](DrawList& l, TextureId p)
         {
             l.PushClip({60, 100, 150, 250});
             // It spans 30 to 210 across and the clip begins at 60, so the left 30 pixels are cut.
             // The next picture lies wholly inside the clip.
             Turned(l, p, {120, 200}, {90, 70}, 0, white, whole);
             Turned(l, p, {140, 210}, {30, 20}, 0, {255, 255, 255, 200}, whole);
             l.PopClip();
             Turned(l, p, {5, 630}, {60, 40}, 0, white, whole);
             Turned(l, p, {350, 10}, {25, 25}, 0, {90, 90, 255, 255}, whole);
         }},
        {"a small picture where a large one stood the frame before",
         [=](DrawList& l, TextureId p) {
             // This is the second frame. It ends up below both large pictures of the first, so
             // whatever the clearing missed would lie uncovered.
             Turned(l, p, {300, 560}, {20, 30}, 17, white, whole);
         },
         [=](DrawList& l, TextureId p)
         {
             Turned(l, p, {150, 250}, {140, 200}, 25, white, whole);
             Turned(l, p, {200, 400}, {90, 120}, 0, white, whole);
         }},
        {"a plain one SDL draws the frame before, then only a turned picture",
         [=](DrawList& l, TextureId p) {
             Turned(l, p, {100, 100}, {40, 30}, 30, white, whole);
         },
         [=](DrawList& l, TextureId p)
         {
             // The turned picture is the same in both frames; the quad, which the second frame
             // lacks, is what has to be cleared away.
             Turned(l, p, {100, 100}, {40, 30}, 30, white, whole);
             l.Quad({150, 300, 150, 200}, {30, 160, 90, 180});
         }},
        {"the see-through ends of rows, of the whole picture and of its lower half, turned a little and much",
         [=](DrawList& l, TextureId p)
         {
             Turned(l, p, {120, 150}, {100, 120}, 3, white, whole);
             Turned(l, p, {250, 200}, {90, 60}, -8, {255, 255, 255, 160}, {0, 0.5f, 1, 0.5f});
             Turned(l, p, {150, 420}, {110, 80}, 64, white, {0, 0.5f, 1, 0.5f});
             Turned(l, p, {280, 520}, {60, 90}, 172, {200, 255, 120, 255}, whole);
         }},
        {"a turned picture over a plain one SDL draws",
         [=](DrawList& l, TextureId p)
         {
             l.Quad({40, 40, 200, 200}, {30, 160, 90, 180});
             Turned(l, p, {140, 140}, {90, 90}, 12, {255, 255, 255, 230}, whole);
         }},
    };
    // The seed is fixed, so a failure comes back on the next run. The numbers are drawn here and
    // not inside the scenes, so both renderers get the same forty pictures.
    std::mt19937 random(50);
    std::uniform_real_distribution<float> at(-40, 400), size(2, 150), turn(-180, 180);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<std::array<float, 5>> many;
    std::vector<Color32> tints;
    for (int i = 0; i < 40; ++i)
    {
        // Values in braces are evaluated from left to right, which keeps the order of the random
        // draws fixed. The range from -40 to 400 puts some centres outside the 360 pixel width,
        // and the factor 1.6 stretches it to 640 for the height.
        many.push_back({at(random), at(random) * 1.6f, size(random), size(random), turn(random)});
        tints.push_back({static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)),
                         static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random))});
    }
    const Scene crowd{"forty pictures at random places, sizes, turns and tints", [=](DrawList& l, TextureId p)
                      {
                          for (size_t i = 0; i < many.size(); ++i)
                              Turned(l, p, {many[i][0], many[i][1]}, {many[i][2], many[i][3]}, many[i][4],
                                     i % 3 ? tints[i] : white, whole);
                      }};
    // Every other one upright and on whole or half pixels, as a still skeleton lays most of its parts.
    const Scene uprightCrowd{
        "forty pictures, every other one upright", [=](DrawList& l, TextureId p)
        {
            for (size_t i = 0; i < many.size(); ++i)
            {
                // Across, the place is rounded to halves, so 10.3 becomes 10.5; down, it is
                // rounded to whole pixels.
                const Vector2 place{std::round(many[i][0] * 2) / 2, std::round(many[i][1])};
                Turned(l, p, place, {many[i][2], many[i][3] / 2}, i % 2 ? 0 : many[i][4],
                       i % 3 ? tints[i] : white, whole);
            }
        }};
    scenes.push_back(crowd);
    scenes.push_back(uprightCrowd);
    return scenes;
}

// Wants two frames of equal size, 720 pixels wide. It reports how many pixels differ and where the
// first one is: index 2000 is column 560 of row 2.
void ExpectSame(const std::vector<Color32>& sdl, const std::vector<Color32>& own)
{
    ASSERT_EQ(sdl.size(), own.size());
    ASSERT_FALSE(sdl.empty());
    size_t differ = 0, first = sdl.size();
    for (size_t i = 0; i < sdl.size(); ++i)
        if (!(sdl[i] == own[i]))
        {
            ++differ;
            first = std::min(first, i);
        }
    EXPECT_EQ(differ, 0u) << "first at " << first % 720 << ", " << first / 720;
    // Something was drawn at all: the area is not left as cleared.
    size_t drawn = 0;
    // Two blank frames would be equal too, so the top left 360 x 640, where both ways of drawing
    // put the scene over the dark colour, must hold something else.
    for (size_t y = 0; y < 640; ++y)
        for (size_t x = 0; x < 360; ++x)
            drawn += own[y * 720 + x] == Color32{10, 20, 30, 255} ? 0 : 1;
    EXPECT_GT(drawn, 0u);
}

TEST(SdlTargetTriangles, TurnedPicturesInATargetAreDrawnAsSdlDrawsThem)
{
    // The two sides differ in this one flag. The other side keeps the default options, so the
    // comparison has a point only while the flag is on by default.
    SdlPlatform::Options sdl, own;
    sdl.rasteriseInTargets = false;
    for (const Scene& scene : Scenes())
    {
        SCOPED_TRACE(scene.what);
        ExpectSame(Drawn(sdl, scene, true), Drawn(own, scene, true));
    }
}

TEST(SdlTargetTriangles, TurnedPicturesOnTheScreenAreDrawnAsSdlDrawsThem)
{
    for (const bool parts : {false, true})
        for (const Scene& scene : Scenes())
        {
            SCOPED_TRACE(std::string(scene.what) + (parts ? ", the second frame in parts" : ""));
            SdlPlatform::Options sdl, own;
            sdl.rasteriseOnScreen = false;
            // Both sides get the same setting, so the rasteriser stays the one difference between
            // them.
            sdl.skipUnchangedFrames = own.skipUnchangedFrames = parts;
            ExpectSame(Drawn(sdl, scene, false), Drawn(own, scene, false));
        }
}
} // namespace
