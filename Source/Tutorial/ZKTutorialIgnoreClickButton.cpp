/*
 * Each component lists itself in a shared registry on Awake and takes itself off on OnDestroy, so
 * SetEnableLockerAll can switch the hit targets of all of them in one call. The widget is found in
 * Start; an entry that has not reached it yet is passed over.
 */
#include "ZKTutorialIgnoreClickButton.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<engine::Handle<ZKTutorialIgnoreClickButton>> s_registry;
}

void ZKTutorialIgnoreClickButton::SetEnableLockerAll(bool on)
{
    for (auto it = s_registry.rbegin(); it != s_registry.rend();)
    {
        ZKTutorialIgnoreClickButton* entry = it->Get();
        if (entry == nullptr)
        {
            // Erasing needs the forward iterator of this same element; the reverse iterator
            // rebuilt from the result goes on with the entry before it.
            it = decltype(it)(s_registry.erase(std::next(it).base()));
            continue;
        }
        if (engine::ui::Widget* collider = entry->m_collider.Get())
            collider->SetHitTarget(on);
        ++it;
    }
}

int ZKTutorialIgnoreClickButton::RegisteredCount()
{
    return static_cast<int>(std::count_if(s_registry.begin(), s_registry.end(), [](const auto& h) { return h.Get(); }));
}

void ZKTutorialIgnoreClickButton::Awake()
{
    s_registry.emplace_back(this);
}

void ZKTutorialIgnoreClickButton::Start()
{
    m_collider = GetObject().GetComponent<engine::ui::Widget>();
}

void ZKTutorialIgnoreClickButton::OnDestroy()
{
    s_registry.erase(std::remove_if(s_registry.begin(), s_registry.end(),
                                    [this](const auto& h) { return !h.Get() || h.Get() == this; }),
                     s_registry.end());
}
