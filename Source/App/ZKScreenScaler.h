#pragma once

#include "engine/Math.h"

// The safe area and the UI's height for the screen's shape: what the UI lays
// out against so notches and bars never cover it.
class ZKScreenScaler final
{
public:
    // Once: insets from the screen's safe area (pixels, measured from the top).
    static void Initialize(int screenHeight, const engine::Rect& safeArea);
    static void RefreshSafeArea(int screenHeight, const engine::Rect& safeArea);
    static void Reset(); // a fresh process, for tests

    static int GetTopInsetPixels();
    static int GetBottomInsetPixels();
    static bool HasTopInset() { return GetTopInsetPixels() != 0; }
    // 1280 for screens at least as wide as 9:16; taller screens get more UI height.
    static int GetScaledHeight(int width, int height);
    // Screen pixels to UI units; unchanged without a top inset.
    static float ToUIUnits(float pixels, int width, int height);

private:
    static inline bool s_initialized = false;
    static inline float s_top = 0.0f;
    static inline float s_bottom = 0.0f;
};
