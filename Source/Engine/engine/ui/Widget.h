#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <vector>

namespace engine::ui
{

class Panel;

// The batch a widget was drawn in: consecutive widgets of a panel on one
// picture. Its final render queue counts up from 3000 across the frame's draw
// calls; its sorting order is the panel's.
struct DrawCall
{
    int renderQueue = 0;
    int sortingOrder = 0;
};

// Where a widget's transform sits on its rectangle.
enum class Pivot
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// The pivot as a fraction of the size: x from the left, y from the bottom.
Vector2 PivotOffset(Pivot pivot);

// A rectangle of the UI: size, pivot, colour and depth. The UI's space has y up
// and its origin at the root's centre; drawing maps it onto the screen.
class Widget : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    // Own alpha times every parent widget's and the panel's.
    float GetFinalAlpha() const;
    // Its alpha times its parents' below its panel: the final alpha without the panel's.
    float GetAlphaInPanel() const;

    int GetDepth() const { return m_depth; }
    void SetDepth(int depth)
    {
        if (depth != m_depth)
            NoteTreeChanged();
        m_depth = depth;
    }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // Sizes never go below 2, the least a widget can be and still be hit.
    void SetWidth(float w);
    void SetHeight(float h);
    void SetDimensions(float w, float h)
    {
        SetWidth(w);
        SetHeight(h);
    }
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot p) { m_pivot = p; }

    // Takes events from the input (the collider of the widget).
    bool IsHitTarget() const { return m_hitTarget; }
    void SetHitTarget(bool on)
    {
        if (on != m_hitTarget)
            NoteTreeChanged();
        m_hitTarget = on;
    }

    // Rounds position and size to whole units each time the layout runs.
    bool IsPixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool on) { m_pixelPerfect = on; }
    void MakePixelPerfect();

    // Left, bottom, right, top in the widget's own space.
    Rect GetLocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned box around the world corners.
    Rect GetWorldBounds() const;
    // The world point lies on the rectangle (rotation and scale undone).
    bool Contains(Vector3 worldPoint) const;
    // The same for a point already in the widget's own space.
    bool ContainsLocal(Vector3 localPoint) const;

    // The nearest panel up the tree, this object included.
    Panel* FindPanel() const;

    // Anchors: with a target every edge follows the target's matching edge
    // plus an offset, each time the layout runs.
    enum class AnchorSides
    {
        None,
        All,
        BottomAndTop,
    };
    void SetAnchor(const Widget* target, AnchorSides sides, float left = 0, float bottom = 0, float right = 0,
                   float top = 0);
    void ClearAnchor() { SetAnchor(nullptr, AnchorSides::None); }
    AnchorSides GetAnchorSides() const { return m_anchorSides; }
    // Follows the anchor target (when set) and pixel-perfect.
    void UpdateLayout();

    // The draw call of the last drawing pass; none when it did not draw the
    // widget or the widget is off since.
    const DrawCall* GetDrawCall() const { return m_drawn && IsActiveAndEnabled() ? &m_drawCall : nullptr; }
    // The drawing pass's: none clears it.
    void SetDrawCall(const DrawCall* call)
    {
        m_drawn = call != nullptr;
        m_drawCall = call ? *call : DrawCall{};
    }

protected:
    void LateUpdate() override { UpdateLayout(); }

private:
    Color m_color = Color::White();
    int m_depth = 0;
    float m_width = 100;
    float m_height = 100;
    Pivot m_pivot = Pivot::Center;
    bool m_hitTarget = false;
    bool m_pixelPerfect = false;
    Handle<Widget> m_anchorTarget;
    AnchorSides m_anchorSides = AnchorSides::None;
    Rect m_anchorOffsets; // left, bottom, right, top as x, y, width, height
    bool m_drawn = false;
    DrawCall m_drawCall;
};

// Soft clipping shows only the region (centre offset and size in the panel's
// space); softness fades the edge when drawn.
enum class Clipping
{
    None,
    SoftClip,
};

// A group of widgets drawn and hit together. Panels sort by sorting order,
// then depth; widgets inside a panel by depth.
class Panel : public Component
{
public:
    int GetDepth() const { return m_depth; }
    void SetDepth(int depth)
    {
        if (depth != m_depth)
            NoteTreeChanged();
        m_depth = depth;
    }
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order)
    {
        if (order != m_sortingOrder)
            NoteTreeChanged();
        m_sortingOrder = order;
    }
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    // Own alpha times the parent panels'.
    float GetFinalAlpha() const;

    Clipping GetClipping() const { return m_clipping; }
    void SetClipping(Clipping c) { m_clipping = c; }
    Vector2 GetClipOffset() const { return m_clipOffset; }
    void SetClipOffset(Vector2 o) { m_clipOffset = o; }
    Vector2 GetClipSize() const { return m_clipSize; }
    void SetClipSize(Vector2 s) { m_clipSize = s; }
    Vector2 GetClipSoftness() const { return m_clipSoftness; }
    void SetClipSoftness(Vector2 s) { m_clipSoftness = s; }

    // The clip region's world corners (bottom-left, top-left, top-right,
    // bottom-right); without clipping, none.
    bool GetWorldCorners(std::array<Vector3, 4>& out) const;
    // A world point inside this panel's clip and every clipping parent's.
    bool IsVisible(Vector3 worldPoint) const;

    // The widgets this panel draws (not those of panels below it), active only.
    std::vector<Widget*> CollectWidgets() const;
    // The same, appended to `out`.
    void AppendWidgets(std::vector<Widget*>& out) const;
    // One above the deepest widget this panel draws.
    int NextFreeDepth() const;
    // The panel above this one, when any.
    Panel* GetParentPanel() const;

    // How far a rectangle (world space) must move to sit inside the clip
    // region; zero without clipping or when it already fits.
    Vector2 CalculateConstrainOffset(const Rect& worldBounds) const;

private:
    int m_depth = 0;
    int m_sortingOrder = 0;
    float m_alpha = 1;
    Clipping m_clipping = Clipping::None;
    Vector2 m_clipOffset;
    Vector2 m_clipSize{300, 200};
    Vector2 m_clipSoftness{4, 4};
};

// Drawing and hit order of panels: layer, sorting order, depth, then creation.
bool PanelDrawsBefore(const Panel& a, const Panel& b);
// Every active panel of a tree in drawing order.
std::vector<Panel*> CollectPanels(Object& root);
// The same, appended to `out`.
void AppendPanels(Object& root, std::vector<Panel*>& out);

} // namespace engine::ui
