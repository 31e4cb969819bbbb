#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Object;
class Transform;
class World;

// Base of everything attached to an object. The world calls the life-cycle
// hooks: Awake once when the object is first active, OnEnable / OnDisable as
// the component comes and goes, Start before its first Update, Update and
// LateUpdate each frame while active and enabled, OnDestroy once at the end.
class Component : public Tracked
{
public:
    virtual ~Component();

    Object& GetObject() const { return *m_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const { return m_destroyPending; }
    // Gone from its object's components: its OnDestroy has run or is running.
    bool IsDestroyed() const { return m_destroyed; }

    // The type's full name, as template data files spell it.
    std::string GetTypeName() const;

    // Routines and timers hosted here die with the component and stop when
    // its object is deactivated. Returns a zero id when the host is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    RoutineId Invoke(double delaySeconds, std::function<void()> action);
    // Calls `action` at first, first + interval, ... in scaled time; an
    // interval of 0 calls it once per frame.
    RoutineId InvokeRepeating(double firstSeconds, double intervalSeconds, std::function<void()> action);

    // Editor fields: a template sets `m_...` values through this. Returns
    // false for a field the component does not have or a value it cannot read.
    virtual bool SetField(std::string_view name, std::string_view value);

    // Copy for the engine's object copy; components that can be copied derive
    // from Copyable<T>.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

protected:
    Component() = default;
    Component(const Component& other) : Tracked(other), m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The window's new size in pixels.
    virtual void OnScreenResize(int /*width*/, int /*height*/) {}

    // For setters of a key the object's tree is ordered by (see World::GetTreeVersion).
    void NoteTreeChanged() const;

private:
    friend class World;
    friend class Object;

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyPending = false;
    bool m_destroyed = false;
    size_t m_listIndex = 0;
    std::vector<RoutineId> m_routines;
};

// Gives a component the engine's object copy by its C++ copy constructor.
template <class Derived, class Base = Component> class Copyable : public Base
{
public:
    std::unique_ptr<Component> CloneComponent() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
