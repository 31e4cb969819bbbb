#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <string_view>
#include <vector>

// Components of a type T on scene objects, and layers. An absent object
// gives null (or an empty list) and changes nothing. Searches visit an
// object before its children and the children in index order, inactive
// ones included unless a row says otherwise.
class ZKSceneObjectUtil final
{
public:
    template <class T> static T* GetComponentSafe(const engine::Object* object)
    {
        return object ? object->GetComponent<T>() : nullptr;
    }

    template <class T> static T* GetOrAddComponent(engine::Object* object)
    {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }

    // The engine's own lookup, which skips inactive objects.
    template <class T> static T* GetComponentInChildrenSafe(const engine::Object* object)
    {
        return object ? object->GetComponentInChildren<T>(false) : nullptr;
    }

    template <class T> static T* FindComponentDeep(const engine::Object* object)
    {
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }

    template <class T> static T* FindComponentInParents(const engine::Object* object)
    {
        return object ? object->GetComponentInParent<T>() : nullptr;
    }

    // A negative index gives null as well.
    template <class T> static T* GetChildComponent(const engine::Object* object, int index)
    {
        if (!object || index < 0 || static_cast<size_t>(index) >= object->GetChildCount())
            return nullptr;
        return object->GetChild(static_cast<size_t>(index))->GetComponent<T>();
    }

    template <class T> static T* FindChildComponent(const engine::Object* object, std::string_view path)
    {
        const engine::Object* child = object ? object->FindChild(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    // All T of the first object, in pre-order, that has any.
    template <class T> static std::vector<T*> GetComponentsDeep(const engine::Object* object)
    {
        if (!object)
            return {};
        std::vector<T*> own = object->GetComponents<T>();
        if (!own.empty())
            return own;
        for (size_t i = 0; i < object->GetChildCount(); ++i)
            if (auto found = GetComponentsDeep<T>(object->GetChild(i)); !found.empty())
                return found;
        return {};
    }

    template <class T>
    static void CollectComponentsInChildren(const engine::Object* object, std::vector<T*>& out)
    {
        CollectComponents<T>(object, true, out);
    }

    template <class T>
    static void CollectComponents(const engine::Object* object, bool descend, std::vector<T*>& out)
    {
        if (!object)
            return;
        if (T* own = object->GetComponent<T>())
            out.push_back(own);
        if (!descend)
            return;
        for (size_t i = 0; i < object->GetChildCount(); ++i)
            CollectComponents<T>(object->GetChild(i), true, out);
    }

    static void SetLayer(engine::Object* object, int layer, bool descend);
    // Only objects on the old layer change; descending ignores the parent's match.
    static void ReplaceLayer(engine::Object* object, int newLayer, bool descend, int oldLayer);

    static void DestroyComponentSafe(engine::Component* component);
};
