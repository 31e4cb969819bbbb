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
// A handler may destroy objects; the list is taken before any is called, on
// the stack for the few handlers an object has.
template <class Fn> void Notify(Object* object, Fn&& fn)
{
    if (!object)
        return;
    std::array<PointerHandler*, 8> few;
    std::vector<PointerHandler*> many;
    size_t count = 0;
    for (const auto& c : object->GetComponentList())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && !c->IsDestroyed())
        {
            if (count == few.size())
                many.assign(few.begin(), few.end());
            if (count < few.size())
                few[count] = h;
            else
                many.push_back(h);
            ++count;
        }
    for (PointerHandler* h : many.empty() ? std::span<PointerHandler*>(few.data(), count) : std::span(many))
        fn(*h);
}
} // namespace

bool UICamera::SeesDepth(float worldZ) const
{
    const float d = worldZ - GetTransform().GetPosition().z;
    return d >= m_nearClip && d <= m_farClip;
}

HitResult HitTest(Object& root, const UIRoot& uiRoot, Vector2 screen)
{
    const UIOrder& order = uiRoot.GetOrder(root);
    for (UICamera* cam : order.GetCameras())
    {
        const Vector3 world = uiRoot.ScreenToWorld(screen, cam->GetTransform().GetPosition());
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
    const auto it = m_touches.find(pointer);
    return it == m_touches.end() ? nullptr : it->second.pressed.Get();
}

bool UIInput::IsAnyPressed() const
{
    return std::any_of(m_touches.begin(), m_touches.end(),
                       [](const auto& t) { return t.second.pressed.Get(); });
}

void UIInput::Select(Object* object)
{
    Object* old = m_selected.Get();
    if (old == object)
        return;
    m_selected = object;
    Notify(old, [](PointerHandler& h) { h.OnSelect(false); });
    Notify(object, [](PointerHandler& h) { h.OnSelect(true); });
}

void UIInput::Release(Touch& touch, bool allowClick, double time)
{
    Object* pressed = touch.pressed.Get();
    const bool wasDragging = touch.dragging;
    touch.pressed.Reset();
    touch.dragging = false;
    if (!pressed)
        return;
    Notify(pressed, [](PointerHandler& h) { h.OnPress(false); });
    if (wasDragging)
        Notify(pressed, [](PointerHandler& h) { h.OnDragEnd(); });
    if (!allowClick || wasDragging || touch.over.Get() != pressed)
        return;
    const bool isDouble = touch.lastClick.Get() == pressed && time - touch.lastClickTime <= m_doubleClickTime;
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
        Touch& t = m_touches[e.pointer];
        // A down without its up (a lost finger): the old press ends unclicked.
        Release(t, false, time);
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        Object* obj = hit.widget ? &hit.widget->GetObject() : nullptr;
        t.pressed = obj;
        t.over = obj;
        t.pressPosition = e.position;
        t.lastPosition = e.position;
        t.dragging = false;
        Notify(obj, [](PointerHandler& h) { h.OnPress(true); });
        Notify(obj, [&hit](PointerHandler& h) { h.OnPressAt(hit.worldPoint); });
        Select(obj);
        return obj != nullptr;
    }
    case InputEvent::Kind::PointerMove:
    {
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
        Object* obj = hit.widget ? &hit.widget->GetObject() : nullptr;
        auto it = m_touches.find(e.pointer);
        Object* pressed = it == m_touches.end() ? nullptr : it->second.pressed.Get();
        if (!pressed)
        {
            if (e.pointer == 0 && obj != m_hovered.Get())
            {
                Object* old = m_hovered.Get();
                m_hovered = obj;
                Notify(old, [](PointerHandler& h) { h.OnHover(false); });
                Notify(obj, [](PointerHandler& h) { h.OnHover(true); });
            }
            return obj != nullptr;
        }
        Touch& t = it->second;
        const Vector2 delta = e.position - t.lastPosition;
        t.lastPosition = e.position;
        if (!t.dragging && (e.position - t.pressPosition).Length() > m_dragThreshold)
        {
            t.dragging = true;
            Notify(pressed, [](PointerHandler& h) { h.OnDragStart(); });
        }
        if (t.dragging)
        {
            const float k = uiRoot->GetPixelSizeAdjustment();
            const Vector2 units{delta.x * k, -delta.y * k};
            Notify(pressed, [units](PointerHandler& h) { h.OnDrag(units); });
        }
        t.over = obj;
        if (obj && obj != pressed && t.pressed.Get())
            Notify(obj, [pressed](PointerHandler& h) { h.OnDragOver(*pressed); });
        return true;
    }
    case InputEvent::Kind::PointerUp:
    {
        auto it = m_touches.find(e.pointer);
        if (it == m_touches.end())
            return false;
        const HitResult hit = HitTest(*root, *uiRoot, e.position);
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
    const bool any = IsAnyPressed() || m_selected.Get();
    ClearTouches();
    Select(nullptr);
    return any;
}

void UIInput::ClearTouches()
{
    for (auto& [id, t] : m_touches)
        Release(t, false, 0.0);
    m_touches.clear();
    Object* hovered = m_hovered.Get();
    m_hovered.Reset();
    Notify(hovered, [](PointerHandler& h) { h.OnHover(false); });
}

} // namespace engine::ui
