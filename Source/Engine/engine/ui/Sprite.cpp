/*
 * Sanitises the fractions a sprite is drawn with, so stored values are finite and within 0..1.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
float Unit(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

void Sprite::SetFillAmount(float f)
{
    m_fill = Unit(f);
}

void Sprite::SetDrawRegion(Region r)
{
    // Right and top fall back to 1 when not finite, leaving the region open on that side.
    const float l = Unit(r.left), rt = std::isfinite(r.right) ? Unit(r.right) : 1.0f;
    const float b = Unit(r.bottom), t = std::isfinite(r.top) ? Unit(r.top) : 1.0f;
    m_region = {std::min(l, rt), std::min(b, t), std::max(l, rt), std::max(b, t)};
}

void Sprite::SetGreyIntensity(float g)
{
    m_grey = Unit(g);
}

} // namespace engine::ui
