/*
 * Tracks tutorial targets in two static lists of handles. One follows enabling and disabling and
 * serves the lookup by name; the other holds plain targets from Start until destruction, so their
 * touch catchers can be switched together. Handles whose object is gone are skipped or pruned
 * along the way.
 */
#include "ZKTutorialFocusObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace
{
std::vector<engine::Handle<ZKTutorialFocusObject>> s_enabled;
std::vector<engine::Handle<ZKTutorialFocusObject>> s_plain;

// Removes the target and, in the same pass, any handle that no longer resolves.
void Drop(std::vector<engine::Handle<ZKTutorialFocusObject>>& list, const ZKTutorialFocusObject* target)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [target](const auto& h) { return !h.Get() || h.Get() == target; }),
               list.end());
}
} // namespace

ZKTutorialFocusObject* ZKTutorialFocusObject::FindTutorialFocusObjectByName(std::string_view name)
{
    // Runs from the back, where the latest enabled target sits, so the newest of several equal
    // names wins.
    for (auto it = s_enabled.rbegin(); it != s_enabled.rend();)
    {
        ZKTutorialFocusObject* target = it->Get();
        if (target == nullptr)
        {
            // A reverse iterator's base lies one element further on, hence the step before
            // erasing. With A, dead, C and the walk at the dead one, erase returns C's new place,
            // and the reverse iterator made from it refers to A.
            it = decltype(it)(s_enabled.erase(std::next(it).base()));
            continue;
        }
        if (target->m_FocusObjectName == name)
            return target;
        ++it;
    }
    return nullptr;
}

void ZKTutorialFocusObject::SetEnableLockerAll(bool on)
{
    for (const auto& handle : s_plain)
        if (ZKTutorialFocusObject* target = handle.Get())
            if (engine::ui::Widget* collider = target->m_collider.Get())
                collider->SetHitTarget(on);
}

std::vector<ZKTutorialFocusObject*> ZKTutorialFocusObject::EnabledTargets()
{
    std::vector<ZKTutorialFocusObject*> out;
    for (const auto& handle : s_enabled)
        if (ZKTutorialFocusObject* target = handle.Get())
            out.push_back(target);
    return out;
}

engine::ui::Panel* ZKTutorialFocusObject::WidgetPanel() const
{
    const engine::ui::Sprite* sprite = m_sprite.Get();
    return sprite ? sprite->FindPanel() : nullptr;
}

ZKTutorialFocusObject* ZKTutorialFocusObject::Mark(engine::Object& object, std::string name)
{
    ZKTutorialFocusObject* focus = object.GetComponent<ZKTutorialFocusObject>();
    if (focus == nullptr)
    {
        // The name is in place before the component's enable reads it.
        auto made = std::make_unique<ZKTutorialFocusObject>();
        made->m_FocusObjectName = std::move(name);
        return static_cast<ZKTutorialFocusObject*>(object.AddComponent(std::move(made)));
    }
    // A component already enabled keeps its place in the list; only its name changes.
    focus->m_FocusObjectName = std::move(name);
    return focus;
}

void ZKTutorialFocusObject::OnEnable()
{
    if (m_FocusObjectName.empty())
        m_FocusObjectName = GetObject().GetName();
    // Dropping first avoids a double entry and moves a re-enabled target to the newest place.
    Drop(s_enabled, this);
    s_enabled.emplace_back(this);
}

void ZKTutorialFocusObject::OnDisable()
{
    Drop(s_enabled, this);
}

void ZKTutorialFocusObject::Start()
{
    m_collider = GetObject().GetComponent<engine::ui::Widget>();
    m_sprite = GetObject().GetComponentInChildren<engine::ui::Sprite>(true);
    // Decided once here; a button added to the object later does not change it.
    m_plain = IsPlainTarget();
    if (!m_plain)
        return;
    Drop(s_plain, this);
    s_plain.emplace_back(this);
    // A plain target starts without taking touches, until SetEnableLockerAll switches it on.
    if (engine::ui::Widget* collider = m_collider.Get())
        collider->SetHitTarget(false);
}

void ZKTutorialFocusObject::OnDestroy()
{
    Drop(s_enabled, this);
    Drop(s_plain, this);
}

bool ZKTutorialFocusObject::IsPlainTarget() const
{
    const engine::Object& o = GetObject();
    return o.GetComponent<engine::ui::Button>() == nullptr && o.GetComponent<engine::ui::DragScrollView>() == nullptr;
}
