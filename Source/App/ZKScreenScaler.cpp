#include "ZKScreenScaler.h"

#include "ZKAppEnvironment.h"

#include "engine/ui/UIRoot.h"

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
    // The UI root's own rule, so the safe area and the UI agree at exact halves.
    static_assert(ZKAppEnvironment::GetReferenceWidth() == engine::ui::UIRoot::ManualWidth &&
                  ZKAppEnvironment::GetReferenceHeight() == engine::ui::UIRoot::ManualHeight);
    return engine::ui::ScaledHeight(width, height);
}

float ZKScreenScaler::ToUIUnits(float pixels, int width, int height)
{
    const int uiHeight = GetScaledHeight(width, height);
    if (GetTopInsetPixels() == 0 || height <= 0 || uiHeight == 0)
        return pixels;
    // Multiplied first: a whole inset stays whole (90 px of 2340 is 60 units, not 60.000002).
    return pixels * static_cast<float>(uiHeight) / static_cast<float>(height);
}
