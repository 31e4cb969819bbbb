/*
 * Runs a derived screen's set-up once and keeps the widgets it binds. OnInit calls the Bind
 * methods, which store one handle per name, grouped by widget type, and the getters read those
 * slots back by index. Child objects bound as transforms live in a list of their own. A failed
 * set-up empties both stores so that it can be repeated.
 */
#include "ZKUIBase.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <exception>
#include <string>

bool ZKUIBase::InitOnce()
{
    if (m_initialized)
        return false;
    bool ok = false;
    // Stands when OnInit returns false without throwing; a caught exception replaces it.
    std::string why = "its set-up reported failure";
    try
    {
        ok = OnInit();
    }
    catch (const std::exception& e)
    {
        why = e.what();
    }
    catch (...)
    {
        why = "an unknown exception";
    }
    if (!ok)
    {
        // What the failed set-up bound goes, so the next try binds afresh.
        m_bound.clear();
        m_transforms.clear();
        m_transformsBound = false;
        engine::Log::Error("UI set-up of '" + GetObject().GetName() + "' failed: " + why);
        return false;
    }
    m_initialized = true;
    return true;
}

// Makes one slot per name, in list order. A name without a match still gets an empty slot, so
// later indexes hold: for A, B, C with B missing, C stays at index 2.
bool ZKUIBase::BindFound(std::type_index type, Names names, const std::vector<engine::Component*>& found)
{
    // Binding again would append to the same slots, leaving the new names at indexes the caller
    // does not expect.
    if (m_bound.contains(type))
    {
        engine::Log::Error("'" + GetObject().GetName() + "' binds one widget type twice");
        return false;
    }
    std::vector<engine::Handle<engine::Component>>& slots = m_bound[type];
    slots.reserve(names.size());
    for (std::string_view name : names)
    {
        engine::Component* match = nullptr;
        for (engine::Component* c : found)
            if (c->GetObject().GetName() == name)
            {
                match = c;
                break;
            }
        slots.emplace_back(match);
    }
    return true;
}

engine::Component* ZKUIBase::Find(std::type_index type, int index) const
{
    // The key is the exact type used to bind, so a widget bound as a derived type is not found
    // when asked for as its base.
    const auto it = m_bound.find(type);
    if (it == m_bound.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return nullptr;
    return it->second[static_cast<size_t>(index)].Get();
}

bool ZKUIBase::BindButton(Names names)
{
    return Bind<engine::ui::Button>(names);
}
bool ZKUIBase::BindLabel(Names names)
{
    return Bind<engine::ui::Label>(names);
}
bool ZKUIBase::BindSprite(Names names)
{
    return Bind<engine::ui::Sprite>(names);
}
bool ZKUIBase::BindTexture(Names names)
{
    return Bind<engine::ui::TextureWidget>(names);
}

namespace
{
// Depth first, the root itself included: a match deep under the first child wins over the second
// child.
engine::Object* FindInTree(engine::Object& root, std::string_view name)
{
    if (root.GetName() == name)
        return &root;
    for (size_t i = 0; i < root.GetChildCount(); ++i)
        if (engine::Object* hit = FindInTree(*root.GetChild(i), name))
            return hit;
    return nullptr;
}
} // namespace

bool ZKUIBase::BindTransform(Names names)
{
    if (m_transformsBound)
    {
        engine::Log::Error("'" + GetObject().GetName() + "' binds its transforms twice");
        return false;
    }
    m_transformsBound = true;
    // A name that is not found leaves an empty slot, which GetTransform returns as null.
    for (std::string_view name : names)
        m_transforms.emplace_back(FindInTree(GetObject(), name));
    return true;
}

engine::ui::Button* ZKUIBase::GetButton(int index) const
{
    return Get<engine::ui::Button>(index);
}
engine::ui::Label* ZKUIBase::GetLabel(int index) const
{
    return Get<engine::ui::Label>(index);
}
engine::ui::Sprite* ZKUIBase::GetSprite(int index) const
{
    return Get<engine::ui::Sprite>(index);
}
engine::ui::TextureWidget* ZKUIBase::GetTexture(int index) const
{
    return Get<engine::ui::TextureWidget>(index);
}
engine::Object* ZKUIBase::GetTransform(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_transforms.size())
        return nullptr;
    return m_transforms[static_cast<size_t>(index)].Get();
}

void ZKUIBase::BindEvent(engine::Object* object, ZKUIEventType type, ZKUIEventHandler::Key key,
                         ZKUIEventHandler::Callback callback)
{
    // A null object is passed over, so the result of GetTransform can be handed in unchecked.
    if (object)
        object->GetOrAddComponent<ZKUIEventHandler>()->Add(type, key, std::move(callback));
}
