#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine
{
class Object;
}

namespace engine::ui
{

class UIRoot;
class Widget;

// What a component on a hit widget's object hears from the input. Implement
// the ones needed; the input finds every handler on the object.
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    // Right after a press: where it landed, in world space.
    virtual void OnPressAt(Vector3 /*worldPoint*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*over*/) {}
    // Moved while pressed, past the drag threshold; delta in UI units.
    virtual void OnDrag(Vector2 /*delta*/) {}
    // With each drag step: the whole way since the press, in UI units.
    virtual void OnDragFromPress(Vector2 /*sincePress*/) {}
    virtual void OnDragStart() {}
    virtual void OnDragEnd() {}
    // Another object is dragged over this one.
    virtual void OnDragOver(Object& /*dragged*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnScroll(float /*delta*/) {}
};

// An event camera: it sees the widgets on the layers of its mask; cameras with
// a higher depth are asked first.
class UICamera final : public Component
{
public:
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth)
    {
        if (depth != m_depth)
            NoteTreeChanged();
        m_depth = depth;
    }
    uint32_t GetEventMask() const { return m_eventMask; }
    void SetEventMask(uint32_t mask) { m_eventMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (m_eventMask >> layer) & 1u; }
    // The depth it sees, from the near clip (before its plane, negative) to
    // the far clip (behind it). A far clip of 0 is the near-only mode: what
    // sits behind the camera's plane (a render placed back there) neither
    // draws nor takes events; far mode lets it.
    float GetFarClip() const { return m_farClip; }
    void SetFarClip(float f) { m_farClip = f; }
    float GetNearClip() const { return m_nearClip; }
    void SetNearClip(float n) { m_nearClip = n; }
    bool SeesDepth(float worldZ) const;

private:
    float m_depth = 0;
    uint32_t m_eventMask = 0xffffffffu;
    float m_farClip = 0;
    float m_nearClip = -10;
};

// The widget under a point: cameras by depth (highest first), then each
// camera's widgets by panel order and widget depth (topmost first). Only
// active hit targets inside their panels' clips count.
struct HitResult
{
    Widget* widget = nullptr;
    UICamera* camera = nullptr;
    Vector3 worldPoint;
};
HitResult HitTest(Object& root, const UIRoot& uiRoot, Vector2 screen);

// Turns the back end's pointer stream into widget events. Time comes with each
// event (seconds), so double clicks are decided without a clock of its own.
class UIInput final
{
public:
    UIInput(Object& root, UIRoot& uiRoot);

    // Movement (pixels) past which a press becomes a drag and stops being a click.
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }
    void SetDoubleClickTime(double seconds) { m_doubleClickTime = seconds; }

    // True when the event reached a widget.
    bool Process(const InputEvent& event, double time);
    // The back key: deselects and cancels every press; true when something was held or selected.
    bool Cancel();
    // Forgets every pointer without a click, telling the pressed widgets they were released.
    void ClearTouches();

    // Hears every click the input delivers (the clicked object), before the
    // object's own handlers; a tutorial step waits for any click this way.
    using ClickObserver = std::function<void(Object& clicked)>;
    static int AddClickObserver(ClickObserver observer);
    static void RemoveClickObserver(int id);
    // The same for the start of every drag (the pressed object), before its
    // own handlers hear it.
    static int AddDragStartObserver(ClickObserver observer);
    static void RemoveDragStartObserver(int id);

    Object* GetHovered() const;
    Object* GetPressed(int pointer) const;
    Object* GetSelected() const { return m_selected.Get(); }
    bool IsAnyPressed() const;

private:
    struct Touch
    {
        Handle<Object> pressed;
        Handle<Object> over;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        Handle<Object> lastClick;
        double lastClickTime = -1e9;
    };

    void Select(const Handle<Object>& object);
    void Release(Touch& touch, bool allowClick, double time);

    Handle<Object> m_root;
    Handle<UIRoot> m_uiRoot;
    std::map<int, Touch> m_touches;
    Handle<Object> m_hovered;
    Handle<Object> m_selected;
    float m_dragThreshold = 10.0f;
    double m_doubleClickTime = 0.25;
};

} // namespace engine::ui
