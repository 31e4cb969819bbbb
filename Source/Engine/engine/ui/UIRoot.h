#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UIOrder.h"

#include <memory>
#include <vector>

namespace engine::ui
{

class Widget;

// The UI's height in units for a screen of this many pixels: 1280 for screens
// as wide as 9:16 or wider, else 720 across (720 / aspect), rounded half to even.
// A screen with no area yet (a window still opening) keeps 1280.
int ScaledHeight(int screenWidth, int screenHeight);

// The top of one UI tree: its size in units follows the screen.
class UIRoot final : public Component
{
public:
    static constexpr int ManualWidth = 720;
    static constexpr int ManualHeight = 1280;

    void SetScreenSize(int width, int height);
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }
    int GetActiveHeight() const { return ScaledHeight(m_screenWidth, m_screenHeight); }
    // The UI's width in units at the active height.
    float GetActiveWidth() const;
    // Units per screen pixel.
    float GetPixelSizeAdjustment() const;

    // A screen point (pixels, y down, origin top-left) into the UI's space
    // seen by a camera at `cameraPosition`, and back.
    Vector3 ScreenToWorld(Vector2 screen, Vector3 cameraPosition = {}) const;
    Vector2 WorldToScreen(Vector3 world, Vector3 cameraPosition = {}) const;

    // The widgets the last drawing pass gave a draw call: the next pass takes
    // them back first, without walking the whole tree.
    std::vector<Handle<Widget>>& GetDrawnWidgets() const { return m_drawn; }
    // What the tree under `root` draws and hits, brought up to date; kept
    // between calls so hit tests and drawing walk the tree only after it changed.
    // Each tree asked through this root keeps its own (a frame draws several:
    // the screen, its popups, the character's room), at an address that holds
    // while this root lives.
    const UIOrder& GetOrder(Object& root) const;

protected:
    void OnScreenResize(int width, int height) override { SetScreenSize(width, height); }

private:
    int m_screenWidth = ManualWidth;
    int m_screenHeight = ManualHeight;
    mutable std::vector<Handle<Widget>> m_drawn;
    mutable std::vector<std::unique_ptr<UIOrder>> m_orders;
};

} // namespace engine::ui
