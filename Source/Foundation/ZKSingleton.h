#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TypeName.h"
#include "engine/World.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// The one slot through which every manager of kind T is reached. Component
// kinds live on scene objects and the slot holds a handle, so a manager
// destroyed elsewhere reads as absent instead of dangling. Plain kinds are
// ordinary objects; the holder owns the ones CreateInstance makes.
//
// The holder decides nothing about when managers are made: the boot and the
// scenes call the creation operations in their own order.
template <class T> class ZKSingleton final
{
public:
    static constexpr bool IsComponentKind = std::is_base_of_v<engine::Component, T>;
    using Slot = std::conditional_t<IsComponentKind, engine::Handle<T>, T*>;

    static T* Instance()
    {
        if constexpr (IsComponentKind)
            return s_handle.Get();
        else
            return s_plain;
    }

    // Owners (the data-table manager) write the slot directly; nothing is owned.
    static void SetInstance(T* instance)
    {
        if constexpr (IsComponentKind)
            s_handle = engine::Handle<T>(instance);
        else
        {
            if (s_owned.get() != instance)
                s_owned.reset();
            s_plain = instance;
        }
    }

    // Empties the slot and destroys nothing.
    static void ClearInstance()
    {
        if constexpr (IsComponentKind)
            s_handle.Reset();
        else
            s_plain = nullptr;
    }

    // A present, living candidate.
    static bool Exists(const Slot& candidate)
    {
        if constexpr (IsComponentKind)
            return static_cast<bool>(candidate);
        else
            return candidate != nullptr;
    }
    static bool Exists() { return Exists(CurrentSlot()); }

    // There is no authoring editor to search, so this is Exists.
    static bool FindExisting(const Slot& candidate) { return Exists(candidate); }

    // Variant 1: a new object of that name carrying the manager.
    static void CreateObject(std::string name, bool keepAlive) requires IsComponentKind
    {
        if (Exists())
            return;
        engine::World* world = engine::World::Current();
        if (!world)
        {
            engine::Log::Error("ZKSingleton: no world to create " + name + " in");
            return;
        }
        engine::Object* object = world->CreateObject(name);
        if (keepAlive)
            object->SetKeepAlive();
        Attach(*object);
    }
    static void CreateNamedObject(std::string name, bool keepAlive) requires IsComponentKind
    {
        CreateObject(std::move(name), keepAlive);
    }

    static void CreateDefaultObject(bool keepAlive) requires IsComponentKind
    {
        CreateObject(" < Singleton > " + engine::SimpleTypeName<T>(), keepAlive);
    }

    // Variant 2: with a manager already present the object handed in is
    // surplus and is destroyed (deferred); otherwise it is kept alive, takes
    // the kind's type name and carries the manager.
    static void CreateOnObject(engine::Object* target) requires IsComponentKind
    {
        if (!target)
            return;
        if (Exists())
        {
            target->GetWorld().Destroy(target);
            return;
        }
        target->SetKeepAlive();
        target->SetName(engine::TypeName<T>());
        Attach(*target);
    }

    // Variant 3: with a manager already present the object handed in is left
    // untouched.
    static void CreateOnNamedObject(engine::Object* target, std::string name) requires IsComponentKind
    {
        if (!target || Exists())
            return;
        target->SetKeepAlive();
        target->SetName(std::move(name));
        Attach(*target);
    }
    static void CreateOnNamedObject(engine::Object* target, std::string name, engine::Vector3 localPosition,
                                    engine::Quaternion localRotation) requires IsComponentKind
    {
        CreateOnNamedObject(target, std::move(name));
        Place(localPosition, localRotation);
    }

    // Variant 4: a kept-alive copy of the template at the resource path.
    // A second call while the manager exists makes nothing: a second copy
    // would run two managers of one kind.
    static void CreateFromTemplate(std::string_view resourcePath, std::string name) requires IsComponentKind
    {
        if (FindExisting(CurrentSlot()))
            return;
        engine::World* world = engine::World::Current();
        if (!world)
        {
            engine::Log::Error("ZKSingleton: no world to create " + name + " in");
            return;
        }
        engine::Object* object = world->GetTemplates().Instantiate(resourcePath);
        if (!object)
        {
            engine::Log::Error("ZKSingleton: no template at " + std::string(resourcePath) + " for " + name);
            return;
        }
        object->SetKeepAlive();
        object->SetName(std::move(name));
        Attach(*object);
    }
    static void CreateFromTemplate(std::string_view resourcePath, std::string name,
                                   engine::Vector3 localPosition,
                                   engine::Quaternion localRotation) requires IsComponentKind
    {
        CreateFromTemplate(resourcePath, std::move(name));
        Place(localPosition, localRotation);
    }

    // Variant 5: plain kinds, made with the parameterless constructor once.
    static void CreateInstance() requires(!IsComponentKind)
    {
        if (s_plain)
            return;
        s_owned = std::make_unique<T>();
        s_plain = s_owned.get();
    }

    // Component kinds: the manager's whole object goes at once. Plain kinds:
    // the slot empties (and an instance the holder made is released).
    static void DestroyInstance()
    {
        if constexpr (IsComponentKind)
        {
            if (T* instance = s_handle.Get())
                instance->GetWorld().DestroyImmediate(&instance->GetObject());
            s_handle.Reset();
        }
        else
        {
            s_plain = nullptr;
            s_owned.reset();
        }
    }

private:
    static Slot CurrentSlot()
    {
        if constexpr (IsComponentKind)
            return s_handle;
        else
            return s_plain;
    }

    // Reuses a component the object already carries.
    static void Attach(engine::Object& target)
    {
        T* component = target.GetComponent<T>();
        if (!component)
            component = target.AddComponent<T>();
        s_handle = engine::Handle<T>(component);
    }

    static void Place(engine::Vector3 localPosition, engine::Quaternion localRotation)
    {
        if (T* instance = s_handle.Get())
        {
            instance->GetTransform().SetLocalPosition(localPosition);
            instance->GetTransform().SetLocalRotation(localRotation);
        }
    }

    static inline engine::Handle<T> s_handle;
    static inline T* s_plain = nullptr;
    static inline std::unique_ptr<T> s_owned;
};
