#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

class World;

// A named object in a world's tree: one transform, any number of components,
// its own active flag, a layer, and the scene it belongs to.
class Object final : public Tracked
{
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& GetWorld() const { return *m_world; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Object* GetParent() const;
    Object* GetChild(size_t index) const;
    size_t GetChildCount() const { return m_transform.GetChildCount(); }
    Object* FindChild(std::string_view path) const;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    // Editor and save flags of the object (HideFlags bits); the engine keeps them only.
    uint32_t GetHideFlags() const { return m_hideFlags; }
    void SetHideFlags(uint32_t flags) { m_hideFlags = flags; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Keep-alive belongs to the root: marking any object keeps its whole tree.
    void SetKeepAlive();
    bool IsKeepAlive() const;
    int GetSceneId() const;

    // Deferred: the object goes at the end of the frame.
    void Destroy();
    bool IsDestroyPending() const { return m_destroyPending; }

    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const
    {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed)
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed)
                out.push_back(t);
        return out;
    }
    template <class T> T* GetOrAddComponent()
    {
        if (T* t = GetComponent<T>())
            return t;
        return AddComponent<T>();
    }
    // This object first, then depth-first in child order; inactive objects
    // only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (size_t i = 0; i < GetChildCount(); ++i)
            if (T* t = GetChild(i)->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed)
                out.push_back(t);
        for (size_t i = 0; i < GetChildCount(); ++i)
            GetChild(i)->GetComponentsInChildren<T>(out, includeInactive);
    }
    // This object, then each parent up to the root.
    template <class T> T* GetComponentInParent() const
    {
        for (const Object* o = this; o; o = o->GetParent())
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& GetComponentList() const { return m_components; }
    // Creation order within the world; a stable key where order decides.
    uint64_t GetSerial() const { return m_serial; }

private:
    friend class World;
    friend class Transform;

    World* m_world;
    std::string m_name;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    uint32_t m_hideFlags = 0;
    int m_sceneId = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_keepAlive = false;
    bool m_destroyPending = false;
    bool m_destroying = false;
    uint64_t m_serial = 0;
    size_t m_worldIndex = 0;
};

} // namespace engine
