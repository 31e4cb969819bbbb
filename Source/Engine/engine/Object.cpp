/*
 * Ties an object to its transform, which holds the tree, and to its world, which handles
 * activation, destruction and component registration. Parent, child and path lookups ask the
 * transform and map the answer back to an object, or null. Keep-alive and scene id are read from
 * the root, so a child's own copies do not count.
 */
#include "engine/Object.h"

#include "engine/World.h"

namespace engine
{

Object::Object(World& world, std::string name) : m_world(&world), m_name(std::move(name)), m_transform(*this)
{
}

Object::~Object() = default;

Object* Object::GetParent() const
{
    Transform* p = m_transform.GetParent();
    return p ? &p->GetObject() : nullptr;
}

Object* Object::GetChild(size_t index) const
{
    Transform* c = m_transform.GetChild(index);
    return c ? &c->GetObject() : nullptr;
}

Object* Object::FindChild(std::string_view path) const
{
    Transform* t = m_transform.Find(path);
    return t ? &t->GetObject() : nullptr;
}

void Object::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    m_world->RefreshActive(*this);
}

void Object::SetKeepAlive()
{
    Object* root = &m_transform.GetRoot().GetObject();
    root->m_keepAlive = true;
    root->m_sceneId = SceneManager::KeepAliveSceneId;
}

bool Object::IsKeepAlive() const
{
    return const_cast<Transform&>(m_transform).GetRoot().GetObject().m_keepAlive;
}

int Object::GetSceneId() const
{
    return const_cast<Transform&>(m_transform).GetRoot().GetObject().m_sceneId;
}

void Object::Destroy()
{
    m_world->Destroy(this);
}

Component* Object::AddComponent(std::unique_ptr<Component> component)
{
    if (!component || m_destroying)
        return nullptr;
    // Taken before the move empties the unique_ptr. The owner is set before the world sees the
    // component.
    Component* c = component.get();
    c->m_object = this;
    m_components.push_back(std::move(component));
    m_world->Register(*c);
    m_world->NoteTreeChanged();
    // On an inactive object the component is registered but not activated here.
    if (m_activeInHierarchy)
        m_world->Activate(*c);
    return c;
}

} // namespace engine
