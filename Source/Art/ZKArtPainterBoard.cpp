// The board's boxes, devices and floors that are drawn as what they are: the
// line decreaser's spark coil, the ice brick crate, the rabbit candy box, the
// cookie tin, the strongbox, the light bottle, the cookie, oil and grass
// floors, the power outlet, the hoop, the flowerpot and the garden plot. Each
// keeps a silhouette and a colour of its own, so none is told by letters; the
// pieces a multi-cell gimmick lays over its picture (cookies, padlocks, ice
// bricks, sweets, glows) sit in the room these pictures leave for them.
#include "ZKArtColour.h"
#include "ZKArtPainter.h"
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
using F = ZKArtFigure;
using ZKArtPaths::Ellipse;
using ZKArtPaths::RoundRect;
using namespace ZKArtColour;

const Colour kWhite{1, 1, 1};
const Colour kInk{0.12, 0.1, 0.1};
const Colour kGold{1.0, 0.78, 0.2};

void Dot(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void Fill(cairo_t* cr, Colour c, double a = 1)
{
    Set(cr, c, a);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Colour c, double width)
{
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A spark coil on a stand: copper windings, a ring and an orb on top. The
// orb carries the colour it drains, and its emblem; the bare stand has an
// empty cup and no spark.
void LineDecreaser(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const double cx = w / 2, r = std::min(w, h) * 0.42;
    const Colour steel = FromRgb(0x78909C), copper = FromRgb(0xC77B3A);
    const bool colored = d.emblem != F::Badge;
    // The stand.
    cairo_move_to(cr, cx - r * 0.8, h - 5);
    cairo_line_to(cr, cx - r * 0.55, h - 5 - r * 0.35);
    cairo_line_to(cr, cx + r * 0.55, h - 5 - r * 0.35);
    cairo_line_to(cr, cx + r * 0.8, h - 5);
    cairo_close_path(cr);
    Paint(cr, steel, h - 5 - r * 0.35, h - 5, 2.5);
    // The coil.
    const double top = h * 0.38, bottom = h - 5 - r * 0.35;
    RoundRect(cr, cx - r * 0.3, top, r * 0.6, bottom - top, r * 0.1);
    Paint(cr, copper, top, bottom, 2);
    for (double y = top + 5; y < bottom - 2; y += 5)
    {
        cairo_move_to(cr, cx - r * 0.3, y);
        cairo_line_to(cr, cx + r * 0.3, y + 1.5);
    }
    Stroke(cr, Darker(copper, 0.55), 1.5);
    // The ring under the orb.
    Ellipse(cr, cx, top, r * 0.62, r * 0.16);
    Paint(cr, Lighter(steel, 0.3), top - r * 0.16, top + r * 0.16, 2);
    const double oy = h * 0.24, orr = r * 0.38;
    if (!colored)
    {
        // The bare stand: an empty cup waiting for its charge.
        cairo_move_to(cr, cx - orr, oy + orr * 0.2);
        cairo_line_to(cr, cx - orr * 0.45, top);
        cairo_line_to(cr, cx + orr * 0.45, top);
        cairo_line_to(cr, cx + orr, oy + orr * 0.2);
        cairo_close_path(cr);
        Paint(cr, Darker(steel, 0.8), oy, top, 2.5);
        Ellipse(cr, cx, oy + orr * 0.2, orr, orr * 0.3);
        Paint(cr, Darker(steel, 0.45), oy, oy + orr * 0.5, 2);
        return;
    }
    const Colour orb = FromRgb(d.color);
    {
        // The spark it throws at the line it empties.
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx + s * orr * 0.9, oy - orr * 0.5);
            cairo_line_to(cr, cx + s * orr * 1.5, oy - orr * 0.9);
            cairo_line_to(cr, cx + s * orr * 1.35, oy - orr * 0.2);
            cairo_line_to(cr, cx + s * orr * 2.0, oy - orr * 0.55);
        }
        Stroke(cr, FromRgb(0xFFF176), 2.5);
    }
    Dot(cr, cx, oy, orr);
    Paint(cr, orb, oy - orr, oy + orr, 2.5);
    Ellipse(cr, cx - orr * 0.35, oy - orr * 0.4, orr * 0.32, orr * 0.2);
    Fill(cr, kWhite, 0.55);
    {
        const Colour ink = Darker(orb, 0.7);
        ZKPaintEmblem(cr, d.emblem, ink.r, ink.g, ink.b, cx, oy + orr * 0.1, orr * 0.5);
    }
}

// A frosted crate of ice: pale glass walls, frost on the rim, a snowflake on
// the front; the bricks it holds are laid over it.
void IceBrickBox(cairo_t* cr, Colour c, double w, double h)
{
    const double m = w * 0.05;
    RoundRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.08);
    Set(cr, Lighter(c, 0.45), 0.92);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(c, 0.55), 3);
    RoundRect(cr, m * 2.4, m * 2.4, w - 4.8 * m, h - 4.8 * m, w * 0.05);
    Set(cr, Darker(c, 0.8), 0.45);
    cairo_fill_preserve(cr);
    Stroke(cr, kWhite, 2.5);
    // Frost along the top rim.
    cairo_move_to(cr, m * 2, m * 1.6);
    for (int i = 0; i <= 8; ++i)
    {
        const double x = m * 2 + (w - 4 * m) * i / 8.0;
        cairo_line_to(cr, x, m * (i % 2 ? 3.2 : 1.6));
    }
    Stroke(cr, kWhite, 3);
    // A snowflake low on the front.
    const double sx = w / 2, sy = h * 0.78, sr = w * 0.1;
    for (int i = 0; i < 3; ++i)
    {
        const double a = i * kPi / 3;
        cairo_move_to(cr, sx - sr * std::cos(a), sy - sr * std::sin(a));
        cairo_line_to(cr, sx + sr * std::cos(a), sy + sr * std::sin(a));
    }
    Stroke(cr, kWhite, 3);
    // Glints on the glass.
    cairo_move_to(cr, w * 0.16, h * 0.3);
    cairo_line_to(cr, w * 0.26, h * 0.2);
    cairo_move_to(cr, w * 0.16, h * 0.42);
    cairo_line_to(cr, w * 0.34, h * 0.24);
    Stroke(cr, kWhite, 3);
}

// The rabbit candy's box: a pink carton with a bunny's ears on its lid, a
// bow and a window the sweets show through.
void CandyBox(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, r = std::min(w, h) * 0.42;
    for (int s = -1; s <= 1; s += 2)
    {
        Ellipse(cr, cx + s * r * 0.38, h * 0.2, r * 0.18, r * 0.36);
        Paint(cr, c, h * 0.05, h * 0.35, 2);
        Ellipse(cr, cx + s * r * 0.38, h * 0.22, r * 0.07, r * 0.24);
        Fill(cr, FromRgb(0xF06292));
    }
    RoundRect(cr, cx - r * 0.9, h * 0.34, r * 1.8, h * 0.58, r * 0.18);
    Paint(cr, c, h * 0.34, h * 0.92);
    RoundRect(cr, cx - r * 0.95, h * 0.3, r * 1.9, r * 0.34, r * 0.12);
    Paint(cr, Darker(c, 0.85), h * 0.3, h * 0.3 + r * 0.34, 2.5);
    // The window.
    RoundRect(cr, cx - r * 0.55, h * 0.52, r * 1.1, h * 0.3, r * 0.15);
    Set(cr, kWhite, 0.85);
    cairo_fill_preserve(cr);
    Stroke(cr, Darker(c, 0.55), 2);
    // The bow on the lid.
    for (int s = -1; s <= 1; s += 2)
    {
        cairo_move_to(cr, cx, h * 0.38);
        cairo_line_to(cr, cx + s * r * 0.35, h * 0.3);
        cairo_line_to(cr, cx + s * r * 0.35, h * 0.46);
        cairo_close_path(cr);
    }
    Paint(cr, FromRgb(0xEC407A), h * 0.3, h * 0.46, 1.5);
}

// A round biscuit tin seen from above a little: a navy tin with a gold rim
// and its lid off, the cookies laid over its floor. Mask 1: its cookies shown.
void CookieTin(cairo_t* cr, const ZKSpriteDrawing& d, Colour c, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    const double rx = w * 0.45, ry = h * 0.42;
    Ellipse(cr, cx, cy + h * 0.03, rx, ry);
    Paint(cr, c, 0, h, 3);
    Ellipse(cr, cx, cy, rx * 0.86, ry * 0.84);
    Set(cr, kGold);
    cairo_set_line_width(cr, std::max(3.0, w * 0.035));
    cairo_stroke(cr);
    // A paper doily with a crimped edge, not a dial: bumps all round.
    for (int i = 0; i < 20; ++i)
    {
        const double a = i * kPi / 10;
        Dot(cr, cx + std::cos(a) * rx * 0.7, cy + std::sin(a) * ry * 0.68, std::min(rx, ry) * 0.1);
    }
    Ellipse(cr, cx, cy, rx * 0.72, ry * 0.7);
    Fill(cr, kWhite);
    Ellipse(cr, cx, cy, rx * 0.58, ry * 0.56);
    Fill(cr, FromRgb(0xF3DDB8));
    if (!(d.mask & 1))
        return;
    const double cr0 = std::min(w, h) * 0.17;
    for (const auto& [dx, dy] : {std::pair{-0.22, -0.12}, {0.22, -0.12}, {0.0, 0.2}})
    {
        Dot(cr, cx + dx * w, cy + dy * h, cr0);
        Paint(cr, FromRgb(0xC68B59), cy + dy * h - cr0, cy + dy * h + cr0, 1.5);
        for (const auto& [px, py] : {std::pair{-0.4, -0.3}, {0.35, -0.2}, {0.0, 0.35}})
            Dot(cr, cx + dx * w + px * cr0, cy + dy * h + py * cr0, cr0 * 0.16);
        Fill(cr, FromRgb(0x4E342E));
    }
}

// A riveted strongbox: a slate chest with steel bands and a keyhole plate;
// mask 1 hangs a padlock on it (the board lays its own locks over it).
void StrongBox(cairo_t* cr, const ZKSpriteDrawing& d, Colour c, double w, double h)
{
    const double m = w * 0.06;
    const double lidH = h * 0.3;
    RoundRect(cr, m, h * 0.12, w - 2 * m, lidH, w * 0.08);
    Paint(cr, Lighter(c, 0.15), h * 0.12, h * 0.12 + lidH);
    RoundRect(cr, m, h * 0.12 + lidH - 2, w - 2 * m, h * 0.84 - lidH - m, w * 0.04);
    Paint(cr, c, h * 0.4, h - m);
    const Colour steel = FromRgb(0xB0BEC5);
    for (const double x : {0.22, 0.78})
    {
        cairo_rectangle(cr, w * x - w * 0.05, h * 0.12, w * 0.1, h * 0.82 - m);
        Paint(cr, steel, h * 0.12, h - m, 1.5);
    }
    for (const double x : {0.22, 0.78})
        for (const double y : {0.2, 0.5, 0.8})
            Dot(cr, w * x, h * y, std::max(1.5, w * 0.018));
    Fill(cr, Darker(steel, 0.5));
    // The keyhole plate on the seam.
    const double px = w / 2, py = h * 0.12 + lidH;
    RoundRect(cr, px - w * 0.09, py - h * 0.07, w * 0.18, h * 0.2, w * 0.03);
    Paint(cr, kGold, py - h * 0.07, py + h * 0.13, 1.5);
    Dot(cr, px, py + h * 0.01, w * 0.025);
    cairo_move_to(cr, px - w * 0.015, py + h * 0.02);
    cairo_line_to(cr, px + w * 0.015, py + h * 0.02);
    cairo_line_to(cr, px, py + h * 0.08);
    cairo_close_path(cr);
    Fill(cr, kInk);
    if (!(d.mask & 1))
        return;
    // The padlock hung below the plate.
    const double lx = w / 2, ly = h * 0.7, lr = w * 0.16;
    cairo_new_sub_path(cr);
    cairo_arc(cr, lx, ly - lr * 0.35, lr * 0.55, kPi, 2 * kPi);
    Stroke(cr, Darker(kGold, 0.55), lr * 0.25);
    RoundRect(cr, lx - lr * 0.8, ly - lr * 0.3, lr * 1.6, lr * 1.2, lr * 0.22);
    Paint(cr, FromRgb(0xFFB300), ly - lr * 0.3, ly + lr * 0.9, 2);
    Dot(cr, lx, ly + lr * 0.2, lr * 0.17);
    Fill(cr, kInk);
}

// A stoppered glass bottle with a light glowing inside; the glows the
// board counts are laid over it.
void LightBottle(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, r = std::min(w, h) * 0.42;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, h * 0.62, 1, cx, h * 0.62, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g * 0.8, c.b * 0.4, 0.8);
    cairo_move_to(cr, cx - r * 0.22, h * 0.2);
    cairo_line_to(cr, cx - r * 0.22, h * 0.36);
    cairo_curve_to(cr, cx - r * 0.85, h * 0.42, cx - r * 0.8, h * 0.6, cx - r * 0.8, h * 0.72);
    cairo_curve_to(cr, cx - r * 0.8, h * 0.92, cx + r * 0.8, h * 0.92, cx + r * 0.8, h * 0.72);
    cairo_curve_to(cr, cx + r * 0.8, h * 0.6, cx + r * 0.85, h * 0.42, cx + r * 0.22, h * 0.36);
    cairo_line_to(cr, cx + r * 0.22, h * 0.2);
    cairo_close_path(cr);
    cairo_set_source(cr, glow);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glow);
    Stroke(cr, FromRgb(0x5D7F8C), 2.5);
    // The cork.
    RoundRect(cr, cx - r * 0.3, h * 0.08, r * 0.6, h * 0.14, r * 0.08);
    Paint(cr, FromRgb(0xA1663A), h * 0.08, h * 0.22, 2);
    // Light rays round the glass and a glint on it.
    for (int i = 0; i < 4; ++i)
    {
        const double a = -kPi * 0.85 + i * kPi * 0.2 + (i > 1 ? kPi * 0.1 : 0);
        cairo_move_to(cr, cx + std::cos(a) * r * 0.95, h * 0.66 + std::sin(a) * r * 0.95);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.15, h * 0.66 + std::sin(a) * r * 1.15);
    }
    Stroke(cr, FromRgb(0xFFB300), 2);
    cairo_move_to(cr, cx - r * 0.55, h * 0.6);
    cairo_curve_to(cr, cx - r * 0.6, h * 0.7, cx - r * 0.55, h * 0.78, cx - r * 0.45, h * 0.82);
    Stroke(cr, kWhite, 3);
}

// The floor's cookie: a square biscuit over the cell, its edge crimped and
// docked with holes; the second layer shows as a biscuit under the first.
void CookieFloor(cairo_t* cr, const ZKSpriteDrawing& d, Colour c, double w, double h)
{
    const auto biscuit = [&](double x, double y, double bw, double bh, Colour col)
    {
        // A crimped edge: little bumps all round.
        const int bumps = 6;
        const double br = bw / bumps / 2;
        RoundRect(cr, x + br * 0.6, y + br * 0.6, bw - br * 1.2, bh - br * 1.2, br);
        for (int i = 0; i < bumps; ++i)
        {
            Dot(cr, x + br + i * 2 * br, y + br * 0.8, br * 0.8);
            Dot(cr, x + br + i * 2 * br, y + bh - br * 0.8, br * 0.8);
            Dot(cr, x + br * 0.8, y + br + i * 2 * br * bh / bw, br * 0.8);
            Dot(cr, x + bw - br * 0.8, y + br + i * 2 * br * bh / bw, br * 0.8);
        }
        Set(cr, col);
        cairo_fill(cr);
        RoundRect(cr, x + br * 1.6, y + br * 1.6, bw - br * 3.2, bh - br * 3.2, br * 0.6);
        Paint(cr, Lighter(col, 0.1), y, y + bh, 1.5);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Dot(cr, x + bw * (0.3 + 0.2 * i), y + bh * (0.3 + 0.2 * j), std::max(1.5, bw * 0.028));
        Fill(cr, Darker(col, 0.55));
    };
    if (d.pips >= 2)
    {
        // Two layers: a toasted biscuit under, peeking out below and right.
        biscuit(5, 7, w - 6, h - 8, Darker(c, 0.7));
        biscuit(1, 1, w - 8, h - 10, Darker(c, 0.9));
    }
    else
        biscuit(3, 3, w - 6, h - 6, c);
}

// A slick of oil over the cell: a dark puddle with a rainbow sheen and a drop.
void OilPuddle(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx - w * 0.4, cy + h * 0.05);
    cairo_curve_to(cr, cx - w * 0.5, cy - h * 0.3, cx - w * 0.1, cy - h * 0.42, cx + w * 0.1, cy - h * 0.3);
    cairo_curve_to(cr, cx + w * 0.45, cy - h * 0.38, cx + w * 0.5, cy + h * 0.05, cx + w * 0.38,
                   cy + h * 0.2);
    cairo_curve_to(cr, cx + w * 0.3, cy + h * 0.45, cx - w * 0.05, cy + h * 0.4, cx - w * 0.15,
                   cy + h * 0.35);
    cairo_curve_to(cr, cx - w * 0.4, cy + h * 0.4, cx - w * 0.45, cy + h * 0.25, cx - w * 0.4, cy + h * 0.05);
    cairo_close_path(cr);
    Paint(cr, c, 0, h, 2.5);
    // The sheen.
    const uint32_t sheen[] = {0x7E57C2, 0x26C6DA, 0xFFEE58};
    for (int i = 0; i < 3; ++i)
    {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + w * 0.05, cy + h * 0.05, w * (0.14 + 0.04 * i), kPi * 1.1, kPi * 1.6);
        Set(cr, FromRgb(sheen[i]), 0.75);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A drop falling into it.
    const double dx = cx + w * 0.22, dy = cy - h * 0.1, dr = w * 0.09;
    cairo_move_to(cr, dx, dy - dr * 1.8);
    cairo_curve_to(cr, dx + dr * 0.4, dy - dr, dx + dr, dy - dr * 0.2, dx + dr, dy + dr * 0.2);
    cairo_arc(cr, dx, dy + dr * 0.2, dr, 0, kPi);
    cairo_curve_to(cr, dx - dr, dy - dr * 0.2, dx - dr * 0.4, dy - dr, dx, dy - dr * 1.8);
    cairo_close_path(cr);
    Paint(cr, Darker(c, 0.7), dy - dr * 1.8, dy + dr * 1.2, 1.5);
    Ellipse(cr, dx - dr * 0.35, dy, dr * 0.22, dr * 0.35);
    Fill(cr, kWhite, 0.7);
}

// A patch of lawn over the cell: tufts of blades on a green ground.
void GrassFloor(cairo_t* cr, Colour c, double w, double h)
{
    RoundRect(cr, 2, 2, w - 4, h - 4, 6);
    Paint(cr, Darker(c, 0.85), 0, h, 2);
    const Colour blade = Lighter(c, 0.3);
    for (const auto& [tx, ty] : {std::pair{0.25, 0.35}, {0.7, 0.3}, {0.45, 0.62}, {0.2, 0.8}, {0.78, 0.72}})
    {
        const double x = w * tx, y = h * ty, s = w * 0.1;
        cairo_move_to(cr, x - s, y + s * 0.6);
        cairo_curve_to(cr, x - s * 0.8, y, x - s * 0.9, y - s * 0.6, x - s * 1.1, y - s * 0.9);
        cairo_curve_to(cr, x - s * 0.3, y - s * 0.4, x - s * 0.2, y, x - s * 0.15, y + s * 0.2);
        cairo_curve_to(cr, x - s * 0.1, y - s * 0.6, x, y - s * 1.0, x + s * 0.1, y - s * 1.3);
        cairo_curve_to(cr, x + s * 0.3, y - s * 0.8, x + s * 0.3, y - s * 0.2, x + s * 0.25, y + s * 0.2);
        cairo_curve_to(cr, x + s * 0.5, y - s * 0.3, x + s * 0.8, y - s * 0.6, x + s * 1.2, y - s * 0.7);
        cairo_curve_to(cr, x + s * 0.9, y - s * 0.2, x + s, y + s * 0.2, x + s, y + s * 0.6);
        cairo_close_path(cr);
        Paint(cr, blade, y - s * 1.3, y + s * 0.6, 1.5);
    }
}

// A power socket on the floor: a cream plate with two slots and a bolt.
void Outlet(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
    RoundRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.3);
    Paint(cr, FromRgb(0xFFF8E1), cy - r, cy + r, 3);
    Dot(cr, cx, cy + r * 0.05, r * 0.68);
    Paint(cr, FromRgb(0xECEFF1), cy - r * 0.63, cy + r * 0.73, 2);
    for (int s = -1; s <= 1; s += 2)
        RoundRect(cr, cx + s * r * 0.3 - r * 0.08, cy - r * 0.25, r * 0.16, r * 0.42, r * 0.06);
    Fill(cr, kInk);
    // The bolt in the plate's corner, in the power's colour.
    const double bx = cx + r * 0.62, by = cy - r * 0.62, bs = r * 0.42;
    cairo_move_to(cr, bx + bs * 0.2, by - bs);
    cairo_line_to(cr, bx - bs * 0.6, by + bs * 0.15);
    cairo_line_to(cr, bx - bs * 0.05, by + bs * 0.15);
    cairo_line_to(cr, bx - bs * 0.25, by + bs);
    cairo_line_to(cr, bx + bs * 0.6, by - bs * 0.2);
    cairo_line_to(cr, bx + bs * 0.05, by - bs * 0.2);
    cairo_close_path(cr);
    Paint(cr, c, by - bs, by + bs, 1.5);
}

// The hoop the balls go through: a backboard, an orange ring and a net.
void Hoop(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, r = std::min(w, h) * 0.42;
    RoundRect(cr, cx - r, h * 0.08, 2 * r, h * 0.5, r * 0.12);
    Paint(cr, kWhite, h * 0.08, h * 0.58, 2.5);
    cairo_rectangle(cr, cx - r * 0.4, h * 0.24, r * 0.8, h * 0.24);
    Stroke(cr, FromRgb(0xE53935), 2.5);
    // The net hangs from the ring.
    const double ry = h * 0.5, rw = r * 0.62;
    for (int i = 0; i <= 4; ++i)
    {
        const double x = cx - rw + i * rw / 2;
        cairo_move_to(cr, x, ry);
        cairo_line_to(cr, cx - rw * 0.55 + i * rw * 0.275, h * 0.9);
    }
    for (const double t : {0.35, 0.7})
    {
        const double y = ry + (h * 0.9 - ry) * t, half = rw * (1 - 0.45 * t);
        cairo_move_to(cr, cx - half, y);
        cairo_line_to(cr, cx + half, y);
    }
    Stroke(cr, FromRgb(0x90A4AE), 2);
    Ellipse(cr, cx, ry, rw, r * 0.12);
    Set(cr, c);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A clay pot with a flower growing from it; the pips count its blooms left.
void Flowerpot(cairo_t* cr, Colour c, double w, double h)
{
    const double cx = w / 2, r = std::min(w, h) * 0.42;
    // The stem and leaves first, so the pot covers their foot.
    cairo_move_to(cr, cx, h * 0.55);
    cairo_line_to(cr, cx, h * 0.28);
    Stroke(cr, FromRgb(0x388E3C), 3);
    for (int s = -1; s <= 1; s += 2)
        Ellipse(cr, cx + s * r * 0.25, h * 0.42, r * 0.22, r * 0.1);
    Paint(cr, FromRgb(0x66BB6A), h * 0.38, h * 0.46, 1.5);
    for (int i = 0; i < 5; ++i)
    {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Dot(cr, cx + std::cos(a) * r * 0.22, h * 0.22 + std::sin(a) * r * 0.22, r * 0.17);
    }
    Paint(cr, FromRgb(0xF06292), h * 0.05, h * 0.4, 1.5);
    Dot(cr, cx, h * 0.22, r * 0.12);
    Fill(cr, FromRgb(0xFFEB3B));
    // The pot, a rim over a tapering body.
    cairo_move_to(cr, cx - r * 0.7, h * 0.58);
    cairo_line_to(cr, cx + r * 0.7, h * 0.58);
    cairo_line_to(cr, cx + r * 0.5, h * 0.84);
    cairo_line_to(cr, cx - r * 0.5, h * 0.84);
    cairo_close_path(cr);
    Paint(cr, c, h * 0.58, h * 0.84);
    RoundRect(cr, cx - r * 0.82, h * 0.5, r * 1.64, h * 0.11, r * 0.08);
    Paint(cr, Lighter(c, 0.15), h * 0.5, h * 0.61, 2.5);
}

// The ground a merge garden's flowers grow in: a soil bed in a wooden frame.
void GardenPlot(cairo_t* cr, Colour c, double w, double h)
{
    RoundRect(cr, 3, 3, w - 6, h - 6, 10);
    Paint(cr, FromRgb(0x8D6E63), 0, h, 2.5);
    RoundRect(cr, 9, 9, w - 18, h - 18, 6);
    Paint(cr, c, 9, h - 9, 2);
    for (const auto& [x, y] : {std::pair{0.3, 0.3}, {0.65, 0.25}, {0.5, 0.55}, {0.25, 0.7}, {0.72, 0.72}})
        Ellipse(cr, w * x, h * y, w * 0.05, h * 0.025);
    Fill(cr, Lighter(c, 0.25));
}
} // namespace

bool ZKPaintBoardPiece(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const Colour c = FromRgb(d.color);
    switch (d.figure)
    {
    case F::LineDecreaser:
        LineDecreaser(cr, d, w, h);
        return true;
    case F::IceBrickBox:
        IceBrickBox(cr, c, w, h);
        return true;
    case F::CandyBox:
        CandyBox(cr, c, w, h);
        return true;
    case F::CookieTin:
        CookieTin(cr, d, c, w, h);
        return true;
    case F::StrongBox:
        StrongBox(cr, d, c, w, h);
        return true;
    case F::LightBottle:
        LightBottle(cr, c, w, h);
        return true;
    case F::CookieFloor:
        CookieFloor(cr, d, c, w, h);
        return true;
    case F::OilFloor:
        OilPuddle(cr, c, w, h);
        return true;
    case F::GrassFloor:
        GrassFloor(cr, c, w, h);
        return true;
    case F::Outlet:
        Outlet(cr, c, w, h);
        return true;
    case F::Hoop:
        Hoop(cr, c, w, h);
        return true;
    case F::Flowerpot:
        Flowerpot(cr, c, w, h);
        return true;
    case F::GardenPlot:
        GardenPlot(cr, c, w, h);
        return true;
    default:
        return false;
    }
}
