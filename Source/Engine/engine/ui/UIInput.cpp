/*
 * Finds the topmost widget under a screen point and turns pointer events into calls on the
 * PointerHandler components of that widget's object. A down stores the hit object as the pointer's
 * press, moves while it is held drive that press, and the up decides whether it ends as a click, a
 * double click or a drag. State per pointer lives in m_touches, while hover and selection are
 * single values for the whole input. The observer lists are function-level statics, so all UIInput
 * instances share them. Handlers can destroy objects, so handles are resolved again between steps.
 */
#include "engine/ui/UIInput.h"

#include "engine/Object.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine::ui
{

namespace
{
using ObserverList = std::vector<std::pair<int, UIInput::ClickObserver>>;

ObserverList& ClickObservers()
{
    static ObserverList observers;
    return observers;
}

ObserverList& DragStartObservers()
{
    static ObserverList observers;
    return observers;
}

int AddObserver(ObserverList& list, UIInput::ClickObserver observer)
{
    // One counter serves both lists, so click and drag observers don't share ids. The first id
    // given is 1.
    static int next = 0;
    list.emplace_back(++next, std::move(observer));
    return next;
}

void RemoveObserver(ObserverList& list, int id)
{
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& o) { return o.first == id; }),
               list.end());
}

// A copy: an observer may remove itself, or destroy the object.
void TellObservers(const ObserverList& list, const Handle<Object>& target)
{
    // Because the copy is walked, an observer removed during the pass is still called in it, and
    // one added is first called in the next. The target is resolved for each observer, so the rest
    // are skipped once one has destroyed it.
    for (const auto observers = list; const auto& [id, observer] : observers)
        if (Object* object = target.Get())
            observer(*object);
}

// A handler may destroy objects: the list is taken before any is called (on
// the stack for the few handlers an object has), and one destroyed by then is
// skipped. Callers hold handles, not pointers, across the calls for the same reason.
template <class Fn> void Notify(const Handle<Object>& target, Fn&& fn)
{
    Object* object = target.Get();
    if (!object)
        return;
    struct Entry
    {
        // The handle tells whether the component still exists; the raw handler pointer beside it
        // is used only after that check.
        Handle<Component> component;
        PointerHandler* handler = nullptr;
    };
    std::array<Entry, 8> few;
    std::vector<Entry> many;
    size_t count = 0;
    for (const auto& c : object->GetComponentList())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && !c->IsDestroyed())
        {
            // The ninth handler moves the first eight into the vector, and later ones follow
            // there, so the order stays that of the component list. With eight or fewer the vector
            // stays empty and the array is walked.
            if (count == few.size())
                many.assign(few.begin(), few.end());
            if (count < few.size())
                few[count] = {c.get(), h};
            else
                many.push_back({c.get(), h});
            ++count;
        }
    for (const Entry& e : many.empty() ? std::span<Entry>(few.data(), count) : std::span(many))
        if (e.component.Get())
            fn(*e.handler);
}
} // namespace

bool UICamera::SeesDepth(float worldZ) const
{
    // Depth is relative to the camera, both ends included. With the default clips of -10 and 0, a
    // camera at z 5 sees world z from -5 to 5.
    const float d = worldZ - GetTransform().GetPosition().z;
    return d >= m_nearClip && d <= m_farClip;
}

HitResult HitTest(Object& root, const UIRoot& uiRoot, Vector2 screen)
{
    const UIOrder& order = uiRoot.GetOrder(root);
    for (UICamera* cam : order.GetCameras())
    {
        // The same pixel is a different world point for each camera, as it is offset by the
        // camera's position.
        const Vector3 world = uiRoot.ScreenToWorld(screen, cam->GetTransform().GetPosition());
        // Panels and targets are stored in drawing order, so both are walked backwards to meet the
        // topmost first. Testing before the decrement keeps the unsigned index from wrapping when
        // there are no panels.
        for (size_t p = order.GetPanelCount(); p-- > 0;)
        {
            const Panel& panel = order.GetPanel(p);
            if (panel.GetFinalAlpha() <= 0.0f || !panel.IsVisible(world))
                continue;
            const std::span<Widget* const> targets = order.GetHitTargets(p);
            // Siblings share their parent's inverse: one walk up the chain per
            // parent, not per widget.
            const Transform* parent = nullptr;
            Vector3 inParent;
            // Null is a valid parent, so a null `parent` can't mean "not computed yet". Without
            // this flag a first widget with no parent would be tested against an unset point.
            bool parentKnown = false;
            for (auto w = targets.rbegin(); w != targets.rend(); ++w)
            {
                if (!cam->Sees((*w)->GetObject().GetLayer()))
                    continue;
                const Transform& t = (*w)->GetTransform();
                if (!parentKnown || t.GetParent() != parent)
                {
                    parent = t.GetParent();
                    inParent = parent ? parent->InverseTransformPoint(world) : world;
                    parentKnown = true;
                }
                if ((*w)->ContainsLocal(t.ParentToLocal(inParent)) && cam->SeesDepth(t.GetPosition().z))
                    return {*w, cam, world};
            }
        }
    }
    return {};
}

UIInput::UIInput(Object& root, UIRoot& uiRoot) : m_root(&root), m_uiRoot(&uiRoot) {}

Object* UIInput::GetHovered() const
{
    return m_hovered.Get();
}

Object* UIInput::GetPressed(int pointer) const
{
    // A lookup with find, so that asking about an unknown pointer adds no entry.
    const auto it = m_touches.find(pointer);
    return it == m_touches.end() ? nullptr : it->second.pressed.Get();
}

bool UIInput::IsAnyPressed() const
{
    // Entries stay in the map after their press ends, so a non-empty map doesn't mean something is
    // held.
    return std::any_of(m_touches.begin(), m_touches.end(),
                       [](const auto& t) { return t.second.pressed.Get(); });
}

int UIInput::AddClickObserver(ClickObserver observer)
{
    return AddObserver(ClickObservers(), std::move(observer));
}

void UIInput::RemoveClickObserver(int id)
{
    RemoveObserver(ClickObservers(), id);
}

int UIInput::AddDragStartObserver(ClickObserver observer)
{
    return AddObserver(DragStartObservers(), std::move(observer));
}

void UIInput::RemoveDragStartObserver(int id)
{
    RemoveObserver(DragStartObservers(), id);
}

void UIInput::Select(const Handle<Object>& object)
{
    // Copied because m_selected changes before any handler runs: a handler asking for the
    // selection already gets the new object. Selecting the same object again sends nothing.
    const Handle<Object> old = m_selected;
    if (old.Get() == object.Get())
        return;
    m_selected = object;
    Notify(old, [](PointerHandler& h) { h.OnSelect(false); });
    Notify(object, [](PointerHandler& h) { h.OnSelect(true); });
}

void UIInput::Release(Touch& touch, bool allowClick, double time)
{
    // The press is taken out of the touch before handlers are called, so they no longer see it as
    // held and a nested release finds nothing to end.
    const Handle<Object> pressed = touch.pressed;
    const bool wasDragging = touch.dragging;
    touch.pressed.Reset();
    touch.dragging = false;
    if (!pressed.Get())
        return;
    Notify(pressed, [](PointerHandler& h) { h.OnPress(false); });
    if (wasDragging)
        Notify(pressed, [](PointerHandler& h) { h.OnDragEnd(); });
    // A click needs an up over the object that was pressed, without a drag between. `pressed` is
    // resolved again since the handlers above may have destroyed it, and two null objects would
    // compare equal.
    if (!allowClick || wasDragging || !pressed.Get() || touch.over.Get() != pressed.Get())
        return;
    // With the default 0.25 seconds, clicks at 1.0 and 1.2 on one object make a double click; at
    // 1.0 and 1.5 they are two single ones. The second click of a pair still sends OnClick first.
    const bool isDouble =
        touch.lastClick.Get() == pressed.Get() && time - touch.lastClickTime <= m_doubleClickTime;
    TellObservers(ClickObservers(), pressed);
    if (!pressed.Get())
        return;
    Notify(pressed, [](PointerHandler& h) { h.OnClick(); });
    if (isDouble)
    {
        Notify(pressed, [](PointerHandler& h) { h.OnDoubleClick(); });
        // A third click starts a new pair.
        touch.lastClick.Reset();
        touch.lastClickTime = -1e9;
    }
    else
    {
        touch.lastClick = pressed;
        touch.lastClickTime = time;
    }
}

bool UIInput::Process(const InputEvent& e, double time)
{
    Object* root = m_root.Get();
    UIRoot* uiRoot = m_uiRoot.Get();
    if (!root || !uiRoot)
        return false;
    switch (e.kind)
    {
    case InputEvent::Kind::PointerDown:
    {
        // Creates the entry on a pointer's first down. It outlives the up so that lastClick is
        // still there for the next down.
        Touch& t = m_touches[e.pointer];
        // A down without its up (a lost finger): the old press ends unclicked.
        Release(t, false, time);
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        const Handle<Object> target(hit.widget ? &hit.widget->GetObject() : nullptr);
        t.pressed = target;
        t.over = target;
        t.pressPosition = e.position;
        t.lastPosition = e.position;
        t.dragging = false;
        Notify(target, [](PointerHandler& h) { h.OnPress(true); });
        Notify(target, [&hit](PointerHandler& h) { h.OnPressAt(hit.worldPoint); });
        // A down on empty space gives a null target, which clears the selection.
        Select(target);
        return hit.widget != nullptr;
    }
    case InputEvent::Kind::PointerMove:
    {
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        const Handle<Object> target(hit.widget ? &hit.widget->GetObject() : nullptr);
        auto it = m_touches.find(e.pointer);
        const Handle<Object> pressed = it == m_touches.end() ? Handle<Object>() : it->second.pressed;
        if (!pressed.Get())
        {
            // Only pointer 0 hovers, and only while it holds no live press.
            if (e.pointer == 0 && target.Get() != m_hovered.Get())
            {
                const Handle<Object> old = m_hovered;
                m_hovered = target;
                Notify(old, [](PointerHandler& h) { h.OnHover(false); });
                Notify(target, [](PointerHandler& h) { h.OnHover(true); });
            }
            return hit.widget != nullptr;
        }
        Touch& t = it->second;
        const Vector2 delta = e.position - t.lastPosition;
        t.lastPosition = e.position;
        // Measured in pixels, in a straight line from the press. At a threshold of 10, a move of
        // (6, 8) is exactly 10 and stays a press, while (6, 9) starts a drag. Coming back near the
        // start doesn't undo it.
        if (!t.dragging && (e.position - t.pressPosition).Length() > m_dragThreshold)
        {
            t.dragging = true;
            TellObservers(DragStartObservers(), pressed);
            Notify(pressed, [](PointerHandler& h) { h.OnDragStart(); });
        }
        if (t.dragging)
        {
            // Pixels become UI units and y is flipped, as the screen counts down and the UI up. On
            // a 1440 by 2560 screen k is 0.5, so a delta of (10, -20) pixels arrives as (5, 10).
            const float k = uiRoot->GetPixelSizeAdjustment();
            const Vector2 units{delta.x * k, -delta.y * k};
            Notify(pressed, [units](PointerHandler& h) { h.OnDrag(units); });
            const Vector2 way = e.position - t.pressPosition;
            const Vector2 wayUnits{way.x * k, -way.y * k};
            Notify(pressed, [wayUnits](PointerHandler& h) { h.OnDragFromPress(wayUnits); });
        }
        t.over = target;
        if (target.Get() && target.Get() != pressed.Get() && t.pressed.Get())
            Notify(target,
                   [&pressed](PointerHandler& h)
                   {
                       // Resolved for each handler, since an earlier one may have destroyed the
                       // dragged object and OnDragOver takes a reference.
                       if (Object* dragged = pressed.Get())
                           h.OnDragOver(*dragged);
                   });
        return true;
    }
    case InputEvent::Kind::PointerUp:
    {
        auto it = m_touches.find(e.pointer);
        if (it == m_touches.end())
            return false;
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        // Hit tested again at the up position, because Release compares `over` with the pressed
        // object to allow the click.
        it->second.over = hit.widget ? &hit.widget->GetObject() : nullptr;
        const bool had = it->second.pressed.Get() != nullptr;
        Release(it->second, true, time);
        return had;
    }
    case InputEvent::Kind::Wheel:
    {
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        Object* obj = hit.widget ? &hit.widget->GetObject() : nullptr;
        const float d = e.wheel;
        Notify(obj, [d](PointerHandler& h) { h.OnScroll(d); });
        return obj != nullptr;
    }
    case InputEvent::Kind::Back:
        return Cancel();
    default:
        return false;
    }
}

bool UIInput::Cancel()
{
    // Read first, as the two calls below clear what it looks at.
    const bool any = IsAnyPressed() || m_selected.Get();
    ClearTouches();
    Select(nullptr);
    return any;
}

void UIInput::ClearTouches()
{
    // The time passed doesn't matter: with clicks disallowed, Release returns before using it.
    for (auto& [id, t] : m_touches)
        Release(t, false, 0.0);
    m_touches.clear();
    const Handle<Object> hovered = m_hovered;
    m_hovered.Reset();
    Notify(hovered, [](PointerHandler& h) { h.OnHover(false); });
}

} // namespace engine::ui
