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

void Sprite::SetGreyIntensity(float g)
{
    m_grey = Unit(g);
}

} // namespace engine::ui
