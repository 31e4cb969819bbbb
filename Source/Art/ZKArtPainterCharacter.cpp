// The skeleton character's pieces: a round, big-headed girl whose outfits
// differ in cut as well as colour, so each look reads at a glance.
#include "ZKArtColour.h"
#include "ZKArtPainter.h"
#include "ZKArtPaths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Draws one named piece of the character onto a cairo context, in a box of w by h with y growing
// downwards. ZKPaintCharacterPart is the only entry: it turns the drawing's mask into a look from
// 1 to 4, then uses the code string to pick a helper or an inline shape. The helpers share no data
// but cr, so its current path, source and line settings are the state that passes between steps.
// Shapes are laid down back to front, and a path has to be painted before the next shape begins,
// or the two would merge.
constexpr double kPi = std::numbers::pi;
using ZKArtPaths::Ellipse;
using ZKArtPaths::RoundRect;

using namespace ZKArtColour;

const Colour kSkin{1.0, 0.87, 0.77};
const Colour kHair{0.40, 0.24, 0.16};
const Colour kInk{0.22, 0.14, 0.12};
const Colour kWhite{1, 1, 1};

// Leaves a closed star as the current path for the caller to paint. Corners alternate between r
// and r * inner, starting at -pi/2, which is straight up. With 5 points, r 24 and inner 0.45, ten
// corners lie 36 degrees apart at radii 24 and 10.8.
void StarPath(cairo_t* cr, double cx, double cy, double r, int points, double inner)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i)
    {
        const double a = -kPi / 2 + i * kPi / points;
        const double rr = i % 2 ? r * inner : r;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The stroke takes in and clears the whole current path, so any pending shape must be filled
// before this is called. The round cap set in ZKPaintCharacterPart makes each line reach half its
// width past both ends.
void Line(cairo_t* cr, Colour c, double width, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Widths are fixed distances from the centre, while hems, pockets and belts are measured up from
// h, so a taller box lengthens the outfit without widening it.
void Body(cairo_t* cr, Colour c, int look, double w, double h)
{
    const double cx = w / 2;
    switch (look)
    {
    case 1: // a dress: a round bodice flaring into a skirt with a frill
        cairo_move_to(cr, cx - 30, 14);
        cairo_curve_to(cr, cx - 34, 40, cx - 40, 60, cx - 56, h - 10);
        cairo_curve_to(cr, cx - 20, h - 2, cx + 20, h - 2, cx + 56, h - 10);
        cairo_curve_to(cr, cx + 40, 60, cx + 34, 40, cx + 30, 14);
        cairo_curve_to(cr, cx + 10, 4, cx - 10, 4, cx - 30, 14);
        Paint(cr, c, 0, h);
        // The frill's centres are 22 apart and each oval is 24 wide, so neighbours overlap by 2.
        // The row runs from cx - 56 to cx + 56, the same width as the hem. All five form one path,
        // painted once after the loop.
        for (int i = -2; i <= 2; ++i)
            Ellipse(cr, cx + i * 22, h - 10, 12, 7);
        Paint(cr, Lighter(c, 0.55), h - 18, h, 2);
        Line(cr, Lighter(c, 0.7), 6, cx - 30, 48, cx + 30, 48);
        break;
    case 2: // overalls over a striped shirt: a bib with two buttons
        RoundRect(cr, cx - 38, 8, 76, h - 16, 26);
        Paint(cr, {0.98, 0.96, 0.9}, 0, h);
        // Stripes fall at y 22, 34, 46 and 58. The trousers start at 50 and the bib at 32, so both
        // must be painted after the stripes to cover them.
        for (int i = 0; i < 4; ++i)
            Line(cr, {0.95, 0.45, 0.45}, 4, cx - 34, 22 + i * 12, cx + 34, 22 + i * 12);
        // Both shirt and trousers end at h - 8, and the trousers are 2 wider on each side, so no
        // shirt shows around them.
        RoundRect(cr, cx - 40, 50, 80, h - 58, 18);
        Paint(cr, c, 50, h);
        RoundRect(cr, cx - 24, 32, 48, 34, 8);
        Paint(cr, c, 32, 66);
        Line(cr, Darker(c, 0.7), 6, cx - 22, 34, cx - 30, 10);
        Line(cr, Darker(c, 0.7), 6, cx + 22, 34, cx + 30, 10);
        for (int s = -1; s <= 1; s += 2)
        {
            Ellipse(cr, cx + s * 16, 40, 5, 5);
            Paint(cr, {1.0, 0.85, 0.3}, 35, 45, 1.5);
        }
        break;
    case 3: // a roomy hoodie with a front pocket and strings
        RoundRect(cr, cx - 46, 10, 92, h - 18, 34);
        Paint(cr, c, 0, h);
        RoundRect(cr, cx - 26, h - 50, 52, 28, 10);
        Paint(cr, Darker(c, 0.9), h - 50, h - 22, 2);
        // The strings come before their tips because Line would stroke any ellipses already
        // waiting in the path.
        Line(cr, kWhite, 3, cx - 8, 16, cx - 10, 44);
        Line(cr, kWhite, 3, cx + 8, 16, cx + 10, 44);
        Ellipse(cr, cx - 10, 46, 3, 3);
        Ellipse(cr, cx + 10, 46, 3, 3);
        Set(cr, kWhite);
        cairo_fill(cr);
        break;
    default: // a jumpsuit with a big star and a belt
        RoundRect(cr, cx - 40, 8, 80, h - 14, 30);
        Paint(cr, c, 0, h);
        StarPath(cr, cx, 46, 24, 5, 0.45);
        Paint(cr, kWhite, 22, 70, 2);
        RoundRect(cr, cx - 40, h - 36, 80, 12, 4);
        Paint(cr, Darker(c, 0.6), h - 36, h - 24, 1.5);
        break;
    }
}

void Arm(cairo_t* cr, Colour c, int look, double w, double h)
{
    const double cx = w / 2;
    // A sleeve from the shoulder, the hand below it. The overalls' shirt and
    // the dress have short sleeves; hoodie and jumpsuit long ones.
    const double sleeve = look == 1 || look == 2 ? h * 0.45 : h * 0.8;
    // The skin goes down first and the wider sleeve covers its upper part. With h at 100 the arm
    // spans 20 to 95; a short sleeve ends at 47 and a long one at 82, which leaves 13 of skin as
    // the hand.
    RoundRect(cr, cx - 13, h * 0.2, 26, h * 0.75, 13);
    Paint(cr, kSkin, 0, h, 2);
    RoundRect(cr, cx - 16, 2, 32, sleeve, 14);
    Paint(cr, look == 2 ? Colour{0.98, 0.96, 0.9} : c, 0, sleeve, 2.5);
}

void Leg(cairo_t* cr, Colour c, int look, double w, double h)
{
    const double cx = w / 2;
    const bool bare = look == 1;
    // The leg ends at h - 16 and the shoe starts at h - 22, so the shoe, painted later, hides the
    // join.
    RoundRect(cr, cx - 14, 0, 28, h - 16, 12);
    // Overalls keep the plain outfit colour so the legs match the trousers in Body; the hoodie and
    // jumpsuit get darker legs.
    Paint(cr, bare ? kSkin : (look == 2 ? c : Darker(c, 0.85)), 0, h, 2);
    if (look == 4)
        Line(cr, kWhite, 4, cx - 12, h * 0.5, cx + 12, h * 0.5);
    // A round shoe.
    Ellipse(cr, cx + 2, h - 12, 18, 10);
    Paint(cr, bare ? c : Colour{0.35, 0.25, 0.3}, h - 22, h, 2);
}

void Head(cairo_t* cr, double w, double h)
{
    // Only h sets the size; w just centres it. The bunches reach 1.33 r to each side, so the box
    // must be at least about 1.12 times as wide as it is high to hold them.
    const double cx = w / 2, cy = h * 0.54, r = h * 0.42;
    // Hair behind: two round bunches.
    Ellipse(cr, cx - r * 0.95, cy + r * 0.2, r * 0.38, r * 0.5);
    Ellipse(cr, cx + r * 0.95, cy + r * 0.2, r * 0.38, r * 0.5);
    Paint(cr, kHair, 0, h, 2.5);
    Ellipse(cr, cx, cy, r * 1.02, r * 0.95);
    Paint(cr, kSkin, cy - r, cy + r, 3);
    // A fringe over the brow.
    cairo_new_sub_path(cr);
    // The arc runs over the top of the head from left to right, its ends slightly above the arc's
    // centre. The two curves then return to the left as a scalloped brow line.
    cairo_arc(cr, cx, cy + r * 0.05, r * 1.04, kPi * 1.02, kPi * 1.98);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 0.35, cx + r * 0.3, cy - r * 0.2, cx + r * 0.1, cy - r * 0.45);
    cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.25, cx - r * 0.6, cy - r * 0.3, cx - r * 1.0, cy - r * 0.05);
    cairo_close_path(cr);
    Paint(cr, kHair, 0, cy, 2.5);
}

void Guitar(cairo_t* cr, Colour c, int look, double w, double h)
{
    const double cx = w / 2;
    const Colour neck{0.45, 0.3, 0.2};
    const double bodyTop = look == 4 ? h * 0.5 : (look == 3 ? h * 0.58 : h * 0.45);
    RoundRect(cr, cx - 6, 6, 12, bodyTop + 10, 4);
    Paint(cr, neck, 0, bodyTop, 2);
    RoundRect(cr, cx - 11, 0, 22, 20, 5);
    Paint(cr, Darker(neck, 0.8), 0, 20, 2);
    switch (look)
    {
    case 1: // acoustic: a figure of eight with a sound hole
    case 3: // ukulele: the same, small
    {
        // One scale shrinks the whole body, while the bottom stays near the foot of the box: the
        // lower edge is h - 4 * s - 4, so h - 8 for the acoustic and h - 6.8 for the ukulele.
        const double s = look == 3 ? 0.7 : 1.0;
        const double by = h - 48 * s - 4;
        Ellipse(cr, cx, by, 44 * s, 44 * s);
        Ellipse(cr, cx, by - 50 * s, 32 * s, 30 * s);
        Paint(cr, c, by - 80 * s, by + 44 * s);
        Ellipse(cr, cx, by - 22 * s, 12 * s, 12 * s);
        Set(cr, Darker(c, 0.35));
        cairo_fill(cr);
        break;
    }
    case 2: // electric: pointed horns
        cairo_move_to(cr, cx - 40, h - 70);
        cairo_line_to(cr, cx - 44, bodyTop + 10);
        cairo_line_to(cr, cx - 10, bodyTop + 40);
        cairo_line_to(cr, cx + 10, bodyTop + 40);
        // The right horn rises 10 higher than the left, which gives the body its lopsided cut.
        cairo_line_to(cr, cx + 46, bodyTop);
        cairo_line_to(cr, cx + 40, h - 60);
        cairo_curve_to(cr, cx + 30, h - 4, cx - 30, h - 4, cx - 40, h - 70);
        cairo_close_path(cr);
        Paint(cr, c, bodyTop, h);
        RoundRect(cr, cx - 14, h - 60, 28, 10, 3);
        Paint(cr, {0.9, 0.9, 0.9}, h - 60, h - 50, 1.5);
        break;
    default: // bass: long and round, two pickups
        Ellipse(cr, cx, h - 44, 40, 40);
        Ellipse(cr, cx, h - 80, 30, 28);
        Paint(cr, c, bodyTop, h);
        for (int i = 0; i < 2; ++i)
        {
            RoundRect(cr, cx - 12, h - 70 + i * 20, 24, 8, 3);
            Paint(cr, {0.15, 0.15, 0.15}, h - 70, h - 30, 1);
        }
        break;
    }
    // The strings come last for every look, so they run over the headstock, neck and body.
    for (int i = -1; i <= 1; ++i)
        Line(cr, {0.95, 0.95, 0.9}, 1, cx + i * 3, 8, cx + i * 3, h - 36);
}

void Accessory(cairo_t* cr, Colour c, int look, double w, double h)
{
    const double cx = w / 2;
    switch (look)
    {
    case 1: // a big bow
        // Each half starts and ends at the knot's centre and is painted on its own; s mirrors it.
        // The knot follows, covering the point where they meet.
        for (int s = -1; s <= 1; s += 2)
        {
            cairo_move_to(cr, cx, h * 0.55);
            cairo_curve_to(cr, cx + s * 30, h * 0.05, cx + s * 62, h * 0.2, cx + s * 56, h * 0.6);
            cairo_curve_to(cr, cx + s * 50, h * 0.9, cx + s * 24, h * 0.85, cx, h * 0.55);
            Paint(cr, c, 0, h);
        }
        Ellipse(cr, cx, h * 0.55, 12, 12);
        Paint(cr, Darker(c, 0.85), 0, h);
        break;
    case 2: // a cap with a peak
        cairo_new_sub_path(cr);
        // With y downwards, pi to 2 * pi is the upper half circle. The radius stays 54 whatever h
        // is, so the button on top needs h of about 72 or more to fit.
        cairo_arc(cr, cx, h * 0.85, 54, kPi, 2 * kPi);
        cairo_close_path(cr);
        Paint(cr, c, 0, h);
        RoundRect(cr, cx - 10, h * 0.78, 80, 14, 7);
        Paint(cr, Darker(c, 0.75), h * 0.78, h, 2);
        Ellipse(cr, cx, h * 0.85 - 54, 7, 7);
        Paint(cr, kWhite, 0, h, 1.5);
        break;
    case 3: // a crown of flowers
        for (int i = -2; i <= 2; ++i)
        {
            // The row arches: the middle flower sits 12 higher than the outer two, and its
            // neighbours 6 higher.
            const double x = cx + i * 24, y = h * 0.62 - (2 - std::abs(i)) * 6;
            for (int p = 0; p < 5; ++p)
                Ellipse(cr, x + std::cos(p * 2 * kPi / 5) * 8, y + std::sin(p * 2 * kPi / 5) * 8, 7, 7);
            // In C++ -1 % 2 is -1, which still counts as true, so the flowers at -1 and 1 are both
            // white and the other three take the colour.
            Paint(cr, i % 2 ? Colour{1, 1, 1} : c, y - 16, y + 16, 1.5);
            Ellipse(cr, x, y, 5, 5);
            Paint(cr, {1.0, 0.7, 0.2}, y - 5, y + 5, 1);
        }
        break;
    default: // headphones: a band and two cups
        cairo_new_sub_path(cr);
        // The band stops 9 degrees short of level on each side, about 57 from the centre, close to
        // the cups' centres at 56.
        cairo_arc(cr, cx, h * 0.95, 58, kPi * 1.05, kPi * 1.95);
        Set(cr, Darker(c, 0.6));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        for (int s = -1; s <= 1; s += 2)
        {
            RoundRect(cr, cx + s * 56 - 14, h * 0.5, 28, 38, 12);
            Paint(cr, c, h * 0.5, h, 2.5);
        }
        break;
    }
}

// Any kind other than eyes_open or eyes_smile draws closed eyes, and that includes every piece
// name the dispatcher does not know.
void Eyes(cairo_t* cr, const std::string& kind, double w, double h)
{
    const double cx = w / 2, cy = h / 2, dx = w * 0.3;
    for (int s = -1; s <= 1; s += 2)
    {
        const double x = cx + s * dx;
        if (kind == "eyes_open")
        {
            Ellipse(cr, x, cy, 9, 12);
            Set(cr, kInk);
            cairo_fill(cr);
            // The shine is shifted right in both eyes, not mirrored, so the light seems to come
            // from one side.
            Ellipse(cr, x + 3, cy - 5, 3.5, 3.5);
            Set(cr, kWhite);
            cairo_fill(cr);
        }
        else
        {
            // Closed: a line bowed down; smiling: bowed up.
            const bool smile = kind == "eyes_smile";
            cairo_move_to(cr, x - 10, cy);
            // A cubic curve reaches three quarters of its control offset, so a smiling eye peaks
            // 7.5 above cy and a closed one dips 4.5 below.
            cairo_curve_to(cr, x - 4, cy + (smile ? -10 : 6), x + 4, cy + (smile ? -10 : 6), x + 10, cy);
            Set(cr, kInk);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    }
}

// Closing the path gives the open mouth a straight upper lip, and its lowest point is 7.75 below
// cy. The other form is an open curve and is only stroked.
void Mouth(cairo_t* cr, bool open, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    if (open)
    {
        cairo_move_to(cr, cx - 12, cy - 5);
        cairo_curve_to(cr, cx - 10, cy + 12, cx + 10, cy + 12, cx + 12, cy - 5);
        cairo_close_path(cr);
        Paint(cr, {0.85, 0.3, 0.35}, cy - 5, cy + 10, 2);
        return;
    }
    cairo_move_to(cr, cx - 8, cy - 2);
    cairo_curve_to(cr, cx - 4, cy + 5, cx + 4, cy + 5, cx + 8, cy - 2);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
} // namespace

void ZKPaintCharacterPart(cairo_t* cr, const ZKSpriteDrawing& d, double w, double h)
{
    const Colour c = FromRgb(d.color);
    // A mask of 0 or less becomes 1 and anything above 4 becomes 4, so the default branches in the
    // helpers stand for look 4.
    const int look = std::clamp(d.mask, 1, 4);
    // Cap style is part of the context's state and is not restored here, so later strokes on the
    // same cr inherit it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const std::string& piece = d.code;
    if (piece == "body")
        Body(cr, c, look, w, h);
    else if (piece == "arm")
        Arm(cr, c, look, w, h);
    else if (piece == "leg")
        Leg(cr, c, look, w, h);
    else if (piece == "head")
        Head(cr, w, h);
    else if (piece == "guitar")
        Guitar(cr, c, look, w, h);
    else if (piece == "accessory")
        Accessory(cr, c, look, w, h);
    else if (piece == "stool")
    {
        RoundRect(cr, 8, 4, w - 16, 20, 10);
        Paint(cr, {0.55, 0.38, 0.26}, 4, 24);
        Line(cr, {0.45, 0.3, 0.2}, 8, 26, 24, 18, h - 2);
        Line(cr, {0.45, 0.3, 0.2}, 8, w - 26, 24, w - 18, h - 2);
    }
    else if (piece == "hand")
    {
        Ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
        Paint(cr, kSkin, 0, h, 2);
    }
    else if (piece == "blush")
    {
        for (int s = -1; s <= 1; s += 2)
            Ellipse(cr, w / 2 + s * w * 0.36, h / 2, 12, 7);
        Set(cr, {1.0, 0.5, 0.55}, 0.6);
        cairo_fill(cr);
    }
    else if (piece == "mouth" || piece == "mouth_smile")
        Mouth(cr, piece == "mouth_smile", w, h);
    else if (piece == "sparkle")
    {
        StarPath(cr, w / 2, h / 2, w / 2 - 2, 4, 0.3);
        Set(cr, {1.0, 0.97, 0.75});
        cairo_fill(cr);
    }
    else if (piece == "puff")
    {
        // A soft glow under the sparkle's four points, smooth at its full size.
        const double cx = w / 2, cy = h / 2;
        // Alpha falls from 0.9 at the centre to 0 at w / 2. A gradient extends its last stop
        // outwards, so painting the whole surface leaves no visible square edge.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.98, 0.85, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 0.45, 1.0, 0.97, 0.8, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.97, 0.75, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        // cairo_set_source holds its own reference, so this releases only ours, and the pattern
        // stays usable until the source changes.
        cairo_pattern_destroy(glow);
        StarPath(cr, cx, cy, w / 2 - 4, 4, 0.3);
        Set(cr, {1.0, 0.97, 0.75}, 0.85);
        cairo_fill(cr);
    }
    else if (piece == "heart")
    {
        // top is the notch between the lobes, not the highest point; the control points at y 0
        // pull the lobes above it.
        const double cx = w / 2, top = h * 0.3, bottom = h - 4;
        cairo_move_to(cr, cx, bottom);
        cairo_curve_to(cr, cx - w * 0.55, h * 0.55, cx - w * 0.42, 0, cx, top);
        cairo_curve_to(cr, cx + w * 0.42, 0, cx + w * 0.55, h * 0.55, cx, bottom);
        cairo_close_path(cr);
        Set(cr, kWhite);
        cairo_fill(cr);
    }
    else if (piece == "note")
    {
        // An eighth note: the head low left, the stem and its flag.
        Ellipse(cr, w * 0.36, h - 12, 12, 9);
        // The head must be filled before the stem, as Line would otherwise stroke its outline and
        // clear it.
        Set(cr, kWhite);
        cairo_fill(cr);
        Line(cr, kWhite, 5, w * 0.36 + 10, h - 14, w * 0.36 + 10, 4);
        cairo_move_to(cr, w * 0.36 + 10, 4);
        cairo_curve_to(cr, w - 2, 10, w - 4, 24, w - 10, 32);
        Set(cr, kWhite);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    else if (piece == "star")
    {
        // A five-pointed star reaches r above its centre but only about 0.81 r below, so it is
        // lowered by 2 to look centred. With w at 64 that is 29 above and 23.5 below.
        StarPath(cr, w / 2, h / 2 + 2, w / 2 - 3, 5, 0.45);
        Set(cr, kWhite);
        cairo_fill(cr);
    }
    else if (piece == "ring")
    {
        // A soft band, brightest in its middle.
        for (int i = 0; i < 4; ++i)
        {
            cairo_new_path(cr);
            Ellipse(cr, w / 2, h / 2, w / 2 - 8, h / 2 - 8);
            // Widths shrink 12, 9, 6, 3 while alpha grows 0.22, 0.42, 0.62, 0.82. The strokes
            // overlap on the same centre line, so the middle builds up to about 0.97 and the rim
            // stays at 0.22. The inset of 8 leaves room for half the widest stroke.
            Set(cr, kWhite, 0.22 + 0.2 * i);
            cairo_set_line_width(cr, 12 - 3 * i);
            cairo_stroke(cr);
        }
    }
    else
        Eyes(cr, piece, w, h);
}
