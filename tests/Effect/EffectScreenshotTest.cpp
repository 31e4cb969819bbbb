// Off-screen pictures of a rainbow and rainbow combination on a full 9x9
// board at fixed frames, drawn from the effects' looks with the game's own
// art: the sphere at the swap, bolts to every cell, their hits with their
// sparks, and the bursts with their particles once the board goes. Every look names a sprite the art draws.
// And the perspective flights' paths over the board, each to its target.
#include "ZKEffectBoardPlays.h"
#include "ZKEffectTestKit.h"
#include "ZKGamePropertyData.h"
#include "ZKUIEffectPersFlight.h"

#include "ZKArtPainter.h"
#include "ZKSpriteRegistry.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace
{
// Odd on purpose of the arithmetic: Side / 2 is integer 4, a true middle cell, so the board sits
// centred on the picture. An even side would push it half a cell off. The shot frames lean on it
// too: 9 * 9 = 81 bolts are out before the burst at frame 90.
constexpr int Side = 9;
constexpr int Width = 900;
constexpr int Height = 900;
constexpr double PixelsPerUnit = 156.0; // a cell is half a world unit, 78 pixels

// World units with y up and row 0 at the top: cell (0, 0) is (-2, 2), (4, 4) is the origin and (8,
// 8) is (2, -2).
engine::Vector3 CellWorld(int x, int y)
{
    return {(x - Side / 2) * 0.5f, (Side / 2 - y) * 0.5f, 0.0f};
}

// A fixed pattern, so each run draws the same board. One step in x moves the index by 7 % 6 = 1
// and one step in y by 3, so side-by-side cells never share a colour: (0, 0) is Red, (1, 0) Green,
// (0, 1) Yellow, and (0, 2) Red again.
ZKBlockColor CellColor(int x, int y)
{
    constexpr std::array<ZKBlockColor, 6> six{ZKBlockColor::Red,    ZKBlockColor::Green,
                                              ZKBlockColor::Purple, ZKBlockColor::Yellow,
                                              ZKBlockColor::Sky,    ZKBlockColor::Orange};
    return six[static_cast<size_t>((x * 7 + y * 3) % 6)];
}

// Stand-alone block pictures built here, not looked up in the registry. At 70 pixels in a 78 pixel
// cell they leave 4 pixels of the cell showing on each side.
ZKSpriteEntry BlockEntry(ZKBlockColor color)
{
    ZKSpriteEntry e;
    e.width = e.height = 70;
    switch (color)
    {
    case ZKBlockColor::Red:
        e.drawing = {ZKArtFigure::Circle, 0xE53935};
        break;
    case ZKBlockColor::Green:
        e.drawing = {ZKArtFigure::RoundSquare, 0x43A047};
        break;
    case ZKBlockColor::Purple:
        e.drawing = {ZKArtFigure::Diamond, 0x8E44AD};
        break;
    case ZKBlockColor::Yellow:
        e.drawing = {ZKArtFigure::Star, 0xFDD835};
        break;
    case ZKBlockColor::Sky:
        e.drawing = {ZKArtFigure::Drop, 0x29B6F6};
        break;
    // Orange, the sixth colour of CellColor, lands here.
    default:
        e.drawing = {ZKArtFigure::Hexagon, 0xFB8C00};
        break;
    }
    return e;
}

// Draws the entry centred on pixel (px, py). Cairo applies the last transform first, so the
// picture is moved to its own middle, then scaled, then turned, then put in place; in another
// order it would turn or grow about its corner.
void DrawAt(cairo_t* cr, const ZKSpriteEntry& entry, double px, double py, double angleDegrees, double sx,
            double sy, const engine::Color& tint, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Counter-clockwise on screen, where y grows downwards.
    cairo_rotate(cr, -angleDegrees * std::numbers::pi / 180.0);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -entry.width / 2.0, -entry.height / 2.0);
    // Drawn into a group so the whole figure fades as one picture. Fading its shapes one by one
    // would let overlapping parts show through each other, and the group's alpha is also needed as
    // the mask for the tint.
    cairo_push_group(cr);
    ZKArtPainter::Draw(cr, entry);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    // The picture, then its silhouette in the play's tint over it (none:
    // the picture as drawn).
    cairo_set_source(cr, picture);
    if (tint.a <= 0.0f)
        cairo_paint_with_alpha(cr, alpha);
    else
    {
        // With alpha and tint.a both 1, an opaque pixel ends as 0.6 tint, 0.55 * 0.4 = 0.22
        // picture and 0.18 backdrop, so a tinted effect lets a little of the board through.
        cairo_paint_with_alpha(cr, alpha * 0.55);
        cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, alpha * tint.a * 0.6);
        cairo_mask(cr, picture);
    }
    // The popped group belongs to the caller; cairo holds its own reference for as long as the
    // pattern is a source.
    cairo_pattern_destroy(picture);
    cairo_restore(cr);
}

// The backdrop and the board's cells, 78 pixels each, about the picture's middle.
void PaintBoard(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.26);
    cairo_paint(cr);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
        {
            // Must agree with CellWorld at PixelsPerUnit: cell (0, 0) is 450 - 4 * 78 = 138 here,
            // and 450 - 2 * 156 = 138 through the world. If one changes alone, effects slide off
            // their cells.
            const double px = Width / 2.0 + (x - Side / 2) * 78.0, py = Height / 2.0 - (Side / 2 - y) * 78.0;
            cairo_set_source_rgb(cr, (x + y) % 2 ? 0.24 : 0.28, (x + y) % 2 ? 0.27 : 0.31, 0.40);
            cairo_rectangle(cr, px - 39, py - 39, 78, 78);
            cairo_fill(cr);
        }
}

// A picture to take and the frame to take it after. The list must be in rising frame order,
// because the test walks it with one index and stops at the last entry's frame.
struct Shot
{
    int frame;
    const char* name;
};
} // namespace

TEST(EffectScreenshot, RainbowAndRainbowOnAFullBoard)
{
    ZKEffectTest::Screen s;
    const ZKSpriteRegistry& art = ZKSpriteRegistry::Get();
    // The blocks are painted by the test and are not effects, so it has to remember which ones
    // have burst and stop drawing them.
    std::array<bool, Side * Side> gone{};
    const std::filesystem::path dir = ZK_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    // At frame 24 the bolts have reached cell (5, 2), at 70 cell (6, 7), and at 96 the burst of
    // frame 90 has had seven updates.
    const std::array<Shot, 3> shots{{{24, "effects-rainbow-rainbow-f024.png"},
                                     {70, "effects-rainbow-rainbow-f070.png"},
                                     {96, "effects-rainbow-rainbow-f096.png"}}};
    size_t shot = 0;
    int missingSprites = 0;

    for (int frame = 0; frame <= shots.back().frame; ++frame)
    {
        // The play: the sphere where the two rainbows met, a bolt a frame to
        // every cell with its hit, then every block bursts at once.
        if (frame == 0)
            s.manager.PlayCandyLightningSphere(CellWorld(4, 4), 1.6f);
        // Frames 1 to 81 cover the cells row by row: frame 15 gives i = 14, cell (5, 1). Frame 41
        // is the middle cell itself, a bolt with the same start and end.
        if (frame >= 1 && frame <= Side * Side)
        {
            const int i = frame - 1;
            const int x = i % Side, y = i / Side;
            s.manager.PlayBlockCandyLightning(CellWorld(4, 4), CellWorld(x, y));
            s.manager.PlayCandyLightningHit(CellWorld(x, y), 0.4f);
        }
        if (frame == 90)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x)
                {
                    s.manager.PlayBlockDestroyed(CellColor(x, y), CellWorld(x, y), 1.0f);
                    gone[static_cast<size_t>(x + y * Side)] = true;
                }
        // Runs after the frame's plays, so an effect started on a pictured frame has already been
        // stepped once when it is drawn.
        s.pool.Update(ZKEffectTest::Dt);
        // The index cannot run past the list: it is raised beyond the last entry only on the
        // loop's final frame.
        if (frame != shots[shot].frame)
            continue;

        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
        cairo_t* cr = cairo_create(surface);
        PaintBoard(cr);
        const auto toPixel = [](engine::Vector3 w) {
            return std::pair{Width / 2.0 + w.x * PixelsPerUnit, Height / 2.0 - w.y * PixelsPerUnit};
        };
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (!gone[static_cast<size_t>(x + y * Side)])
                {
                    const auto [px, py] = toPixel(CellWorld(x, y));
                    // A tint alpha of 0 takes DrawAt's plain path, so blocks keep their own
                    // colours.
                    DrawAt(cr, BlockEntry(CellColor(x, y)), px, py, 0, 1, 1, {1, 1, 1, 0}, 1.0);
                }
        // In the order the screen sorts them, activation order breaking ties.
        std::vector<const ZKUIEffect*> effects(s.pool.GetActiveList().begin(), s.pool.GetActiveList().end());
        // Stable, because equal sorting orders must keep the active list's order; a plain sort may
        // swap them and change which picture lies on top.
        std::stable_sort(effects.begin(), effects.end(),
                         [](const ZKUIEffect* a, const ZKUIEffect* b)
                         { return a->GetSortingOrder() < b->GetSortingOrder(); });
        for (const ZKUIEffect* effect : effects)
        {
            const ZKEffectLook& look = effect->GetLook();
            const ZKSpriteEntry* entry = art.Find(look.Atlas, effect->GetShownSprite());
            if (!entry)
            {
                // Counted and not asserted at once, so the remaining effects are still drawn and
                // the pictures written before the test fails at its end.
                ++missingSprites;
                continue;
            }
            const auto [px, py] = toPixel(effect->GetWorldPosition());
            // DrawAt multiplies by the entry's height, so for a bolt that height is divided out
            // first: a scale.y of 2 comes out 2 * 156 = 312 pixels long at Size 1, whatever the
            // sprite's height.
            const engine::Vector3 scale = effect->GetLocalScale();
            // Long sprites are drawn a world unit long: the bolt's length is its scale.
            const double sy = look.Sprite == "fx_bolt" ? scale.y * PixelsPerUnit / entry->height : scale.y;
            DrawAt(cr, *entry, px, py, look.Angle, scale.x * look.Size, sy * look.Size, look.Tint,
                   look.Alpha);
        }
        // The bursts' particles over the effects, fading as they age.
        const ZKSpriteEntry* spark = art.Find(ZKEffectLook{}.Atlas, std::string(ZKEffectParticles::Sprite));
        ASSERT_NE(spark, nullptr);
        for (const ZKEffectParticle& p : s.pool.GetParticles().GetParticles())
        {
            const auto [px, py] = toPixel(p.Position);
            DrawAt(cr, *spark, px, py, 0, p.Size, p.Size, p.Tint, ZKEffectParticles::AlphaOf(p));
        }
        cairo_destroy(cr);
        const std::filesystem::path file = dir / shots[shot].name;
        EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        EXPECT_TRUE(std::filesystem::exists(file));
        ++shot;
    }
    EXPECT_EQ(shot, shots.size());
    EXPECT_EQ(missingSprites, 0);
}

TEST(EffectScreenshot, EveryKindsLookIsDrawnByTheArt)
{
    const ZKSpriteRegistry& art = ZKSpriteRegistry::Get();
    for (ZKIngameEffectKind kind : ZKEffectTest::AllKinds())
    {
        const ZKEffectClip& clip = ZKEffectClipTable::Defaults().Get(kind);
        EXPECT_NE(art.Find(ZKEffectLook{}.Atlas, clip.Sprite), nullptr) << ZKGetEffectKindName(kind);
    }
    for (const char* extra : {"fx_combo_big", "fx_web_2", "fx_fish", "fx_fish_trail", "fx_bees"})
        EXPECT_NE(art.Find(ZKEffectLook{}.Atlas, extra), nullptr) << extra;
    // Every frame of every sheet, all of one size.
    for (const char* sheet : {"fx_bolt", "fx_linelight", "fx_fish", "fx_fish_trail", "fx_bees"})
    {
        const int32_t frames = ZKEffectSheetFrames(sheet);
        EXPECT_GT(frames, 1) << sheet;
        // Frame 0 sets the size the others are held to. DrawAt sizes a picture from its entry, so
        // an odd frame would make the effect change size as the sheet plays.
        const ZKSpriteEntry* first = art.Find(ZKEffectLook{}.Atlas, ZKEffectSheetFrameName(sheet, 0));
        ASSERT_NE(first, nullptr) << sheet;
        for (int32_t f = 1; f < frames; ++f)
        {
            const ZKSpriteEntry* frame = art.Find(ZKEffectLook{}.Atlas, ZKEffectSheetFrameName(sheet, f));
            ASSERT_NE(frame, nullptr) << sheet << " " << f;
            EXPECT_EQ(frame->width, first->width) << sheet << " " << f;
            EXPECT_EQ(frame->height, first->height) << sheet << " " << f;
        }
    }
}

TEST(EffectScreenshot, PerspectiveFlightsOnTheDefaultTuningComeDownOnTheirTargets)
{
    // The board view's units (78 a cell, one a pixel) through the board's
    // own cameras: each flight's path as a trail, its target as a ring, the
    // pictures where they landed.
    ZKEffectTest::Screen s;
    const ZKGamePropertyData game;
    s.manager.SetProperties(&game, nullptr);
    const auto cameras = ZKEffectPinholeCamera::BoardCameras();
    s.manager.SetPerspectiveCameras({&cameras[0], &cameras[1], &cameras[2]});
    namespace P = ZKEffectBoardPlays;
    using K = ZKIngameEffectKind;
    const auto cell = [](int x, int y) { return engine::Vector3{(x - 4) * 78.0f, (4 - y) * 78.0f, 0.0f}; };
    struct Flown
    {
        K kind;
        engine::Vector3 from, to;
        // Points at an effect the pool owns. It is still read after the flight has ended, which
        // works because no play follows the launches that could reuse the effect.
        const ZKUIEffectPerspectiveMove* flight = nullptr;
        std::vector<engine::Vector3> trail{};
    };
    std::vector<Flown> flown{{K::KeyMoveToCar, cell(1, 7), cell(0, 1)},
                             {K::GimmickBeeMoveTarget, cell(3, 8), cell(4, 0)},
                             {K::GimmickFirecrackerMoveTarget, cell(6, 7), cell(8, 2)},
                             {K::GimmickLadyBugMoveTarget, cell(2, 4), cell(7, 4)},
                             {K::BlockFish, cell(8, 8), cell(5, 6)}};
    for (Flown& f : flown)
    {
        if (f.kind == K::GimmickBeeMoveTarget)
            P::PlayBeeMoveTarget(s.manager, f.from, f.to, 0.8f);
        else if (f.kind == K::GimmickFirecrackerMoveTarget)
            P::PlayFirecrackerMoveTarget(s.manager, f.from, f.to, 0.8f);
        else if (f.kind == K::GimmickLadyBugMoveTarget)
            P::PlayFlockMoveTarget(s.manager, f.kind, f.from, f.to);
        else if (f.kind == K::BlockFish)
            P::PlayFishMoveTarget(s.manager, f.from, f.to, 0.8f, ZKBlockColor::Green);
        else
            P::PlayPerspectiveMoveTarget(s.manager, f.kind, f.from, f.to, 0.8f);
        for (const ZKUIEffect* e : s.pool.GetActiveList())
            if (e->GetKind() == f.kind)
                f.flight = dynamic_cast<const ZKUIEffectPerspectiveMove*>(e);
        ASSERT_NE(f.flight, nullptr) << ZKGetEffectKindName(f.kind);
    }
    for (int frame = 0; frame < 120; ++frame)
    {
        // Recorded before the update, so the trail starts at the launch point, and it stops
        // growing once the flight has arrived.
        for (Flown& f : flown)
            if (!f.flight->HasArrived())
                f.trail.push_back(f.flight->GetFlightPoint());
        s.pool.Update(ZKEffectTest::Dt);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    PaintBoard(cr);
    // One view unit is one pixel here, so PixelsPerUnit plays no part: cell (1, 7) is (-234, -234)
    // and lands on pixel (216, 684).
    const auto toPixel = [](engine::Vector3 p) { return std::pair{Width / 2.0 + p.x, Height / 2.0 - p.y}; };
    const ZKSpriteRegistry& art = ZKSpriteRegistry::Get();
    for (const Flown& f : flown)
    {
        ASSERT_TRUE(f.flight->HasArrived()) << ZKGetEffectKindName(f.kind);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.3);
        cairo_set_line_width(cr, 3.0);
        for (size_t i = 0; i < f.trail.size(); ++i)
        {
            const auto [px, py] = toPixel(f.trail[i]);
            i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        // The trail holds only points from before arrival, so the landing point is added by hand
        // to close the last step.
        const auto [lx, ly] = toPixel(f.flight->GetFlightPoint());
        cairo_line_to(cr, lx, ly);
        cairo_stroke(cr);
        const auto [tx, ty] = toPixel(f.to);
        cairo_set_source_rgb(cr, 0.3, 1.0, 0.5);
        // The stroke before this cleared the path; otherwise cairo would join the trail's end to
        // the ring with a line.
        cairo_arc(cr, tx, ty, 30.0, 0.0, 2.0 * std::numbers::pi);
        cairo_stroke(cr);
        const ZKEffectLook& look = f.flight->GetLook();
        // Drawn at full alpha instead of the look's own, so the landed picture shows however far
        // the effect had faded.
        if (const ZKSpriteEntry* entry = art.Find(look.Atlas, f.flight->GetShownSprite()))
            DrawAt(cr, *entry, lx, ly, look.Angle, look.Size, look.Size, look.Tint, 1.0);
        // Landed on its target: a pixel off at most.
        EXPECT_NEAR(lx, tx, 1.0) << ZKGetEffectKindName(f.kind);
        EXPECT_NEAR(ly, ty, 1.0) << ZKGetEffectKindName(f.kind);
    }
    cairo_destroy(cr);
    const std::filesystem::path dir = ZK_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "effects-perspective-flights.png";
    EXPECT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}
