#include "ZKScreenScaler.h"

#include "ZKAppEnvironment.h"

#include <cmath>

void ZKScreenScaler::Initialize(int screenHeight, const engine::Rect& safeArea)
{
    if (s_initialized)
        return;
    s_initialized = true;
    s_top = 0.0f;
    s_bottom = 0.0f;
    RefreshSafeArea(screenHeight, safeArea);
}

void ZKScreenScaler::RefreshSafeArea(int screenHeight, const engine::Rect& safeArea)
{
    // Our safe area is measured from the top of the screen.
    s_top = safeArea.y;
    s_bottom = static_cast<float>(screenHeight) - (safeArea.y + safeArea.height);
}

void ZKScreenScaler::Reset()
{
    s_initialized = false;
    s_top = 0.0f;
    s_bottom = 0.0f;
}

int ZKScreenScaler::GetTopInsetPixels()
{
    return static_cast<int>(std::ceil(s_top));
}

int ZKScreenScaler::GetBottomInsetPixels()
{
    return static_cast<int>(std::ceil(s_bottom));
}

int ZKScreenScaler::GetScaledHeight(int width, int height)
{
    const int refW = ZKAppEnvironment::GetReferenceWidth();
    const int refH = ZKAppEnvironment::GetReferenceHeight();
    if (width <= 0 || height <= 0)
        return refH;
    // Compared as integers, so exactly 9:16 is not lost to rounding.
    if (static_cast<long long>(refW) * height <= static_cast<long long>(width) * refH)
        return refH;
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    return static_cast<int>(std::nearbyint(refW / aspect)); // halves to even
}

float ZKScreenScaler::ToUIUnits(float pixels, int width, int height)
{
    const int uiHeight = GetScaledHeight(width, height);
    if (GetTopInsetPixels() == 0 || height <= 0 || uiHeight == 0)
        return pixels;
    // Multiplied first: a whole inset stays whole (90 px of 2340 is 60 units, not 60.000002).
    return pixels * static_cast<float>(uiHeight) / static_cast<float>(height);
}
