/*
 * Owns the objects of a game and runs their lives: creation, activation, the steps of a frame and
 * destruction. RunFrame drives the phases in a fixed order, and what Destroy marks stays alive
 * until RunDestroys near the end of the frame. Queues hold handles, not pointers, so that entries
 * whose target has died meanwhile are skipped. Component hooks can call back into this class at
 * nearly any point, so flags are set before the hook they guard. m_components gives the update
 * order; a destroyed component leaves a null there until RunDestroys packs the list, which keeps
 * indices steady during a walk.
 */
#include "engine/World.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine
{
namespace
{
World* g_current = nullptr;
}

World* World::Current()
{
    return g_current;
}
void World::SetCurrent(World* world)
{
    g_current = world;
}

World::World() : m_slots(std::make_shared<SlotTable>()) {}

void World::SetAudioDevice(std::unique_ptr<AudioDevice> device)
{
    // Handing in null brings back the silent device, so GetAudio always has something to
    // dereference.
    m_audio = device ? std::move(device) : std::make_unique<NullAudioDevice>(m_clock);
}

World::~World()
{
    // Routines go first: their frames may point at components.
    m_routines.StopAll();
    while (!m_objects.empty())
    {
        // The roots are fetched again on each round because an OnDestroy may create new objects.
        // With no root left to destroy, the break keeps the loop from spinning on objects already
        // being destroyed.
        auto roots = GetRootObjects();
        if (roots.empty())
            break;
        for (Object* root : roots)
            DestroyImmediate(root);
    }
    // Catches routines started by the hooks that ran during the destruction above.
    m_routines.StopAll();
    if (g_current == this)
        g_current = nullptr;
}

void World::Track(Tracked& t)
{
    t.m_slotRef.table = m_slots;
    t.m_slotRef.index = m_slots->Acquire(&t);
    t.m_slotRef.generation = m_slots->Generation(t.m_slotRef.index);
}

void World::Untrack(Tracked& t)
{
    // The reference is cleared below, so a second call finds no table and does not release the
    // slot twice.
    if (t.m_slotRef.table)
        m_slots->Release(t.m_slotRef.index);
    t.m_slotRef = {};
}

Object* World::CreateObject(std::string name, Object* parent)
{
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* o = owned.get();
    // The serial only grows and records creation order; m_worldIndex changes when FreeObject moves
    // an object into a gap.
    o->m_serial = m_nextSerial++;
    o->m_worldIndex = m_objects.size();
    o->m_sceneId = m_scenes.GetCreationSceneId();
    m_objects.push_back(std::move(owned));
    Track(*o);
    if (parent)
    {
        o->m_transform.m_parent = &parent->m_transform;
        parent->m_transform.m_children.push_back(&o->m_transform);
    }
    // An object made under an inactive parent starts inactive, without a RefreshActive pass.
    o->m_activeInHierarchy = parent ? parent->m_activeInHierarchy : true;
    NoteTreeChanged();
    return o;
}

void World::Register(Component& c)
{
    Track(c);
    // DestroyImmediate and FreeObject use this index to null the right entry, so it must follow
    // each move within the list.
    c.m_listIndex = m_components.size();
    m_components.push_back(&c);
}

// Awake runs once, even for a disabled component, while OnEnable also needs the component enabled
// and its object active. Those conditions are read after Awake, which may have changed them.
void World::Activate(Component& c)
{
    if (c.m_destroyed)
        return;
    if (!c.m_awoken)
    {
        c.m_awoken = true;
        c.Awake();
    }
    if (c.m_enabled && !c.m_enableCalled && c.m_object->m_activeInHierarchy && !c.m_destroyed)
    {
        c.m_enableCalled = true;
        c.OnEnable();
        QueueStart(c);
    }
}

// OnDisable is called only to match an earlier OnEnable. Routines stop in either case, unlike in
// OnEnabledChanged, where disabling a component leaves its routines running.
void World::Deactivate(Component& c)
{
    if (c.m_enableCalled)
    {
        c.m_enableCalled = false;
        c.OnDisable();
    }
    c.StopAllRoutines();
}

void World::QueueStart(Component& c)
{
    // A component switched off and on again before RunStarts must not enter the queue twice.
    if (c.m_started || c.m_startQueued)
        return;
    c.m_startQueued = true;
    m_startQueue.emplace_back(&c);
}

void World::OnEnabledChanged(Component& c)
{
    // Here only the flag has changed; Activate reads it once the object becomes active.
    if (!c.m_object->m_activeInHierarchy || !c.m_awoken || c.m_destroyed)
        return;
    if (c.m_enabled && !c.m_enableCalled)
    {
        c.m_enableCalled = true;
        c.OnEnable();
        QueueStart(c);
    }
    else if (!c.m_enabled && c.m_enableCalled)
    {
        c.m_enableCalled = false;
        c.OnDisable();
    }
}

// Brings the cached active flag in line with the object's own flag and its parent's, then carries
// a change down the tree. If the result is the same, the walk ends at once: switching off an
// object below an inactive parent calls no hooks.
void World::RefreshActive(Object& o)
{
    const Object* parent = o.GetParent();
    const bool now = o.m_activeSelf && !o.m_destroying && (parent ? parent->m_activeInHierarchy : true);
    if (now == o.m_activeInHierarchy)
        return;
    o.m_activeInHierarchy = now;
    NoteTreeChanged();
    // A hook may destroy this very object; the handle reveals that before o is touched again.
    Handle<Object> self(&o);
    for (size_t i = 0; i < o.m_components.size(); ++i)
    {
        Component& c = *o.m_components[i];
        if (now)
            Activate(c);
        else
            Deactivate(c);
        if (!self)
            return;
    }
    // Hooks may reshape the tree; walk what was there, skipping the dead.
    const size_t base = m_refreshChildren.size();
    for (Transform* t : o.m_transform.m_children)
        m_refreshChildren.emplace_back(&t->GetObject());
    const size_t end = m_refreshChildren.size();
    // By index: the children's own runs may grow the list under this one.
    for (size_t i = base; i < end; ++i)
        if (Object* child = m_refreshChildren[i].Get(); child && child->GetParent() == &o)
            RefreshActive(*child);
    // Drops just this call's run. With base 3 and two children, entries 3 and 4 are its own, and a
    // nested call starts at 5 and cuts back to 5 before returning.
    m_refreshChildren.resize(base);
}

void World::Destroy(Object* object)
{
    if (!object || object->m_destroyPending || object->m_destroying)
        return;
    // The mark keeps repeated requests to one queue entry; until the destroy step the object goes
    // on as before.
    object->m_destroyPending = true;
    m_pendingObjects.emplace_back(object);
}

void World::Destroy(Component* component)
{
    if (!component || component->m_destroyPending || component->m_destroyed)
        return;
    component->m_destroyPending = true;
    m_pendingComponents.emplace_back(component);
}

void World::DestroyAfter(Object* object, double seconds)
{
    if (!object)
        return;
    if (seconds <= 0)
    {
        Destroy(object);
        return;
    }
    // Due on the world's clock: 2.5 seconds asked for at time 10 fall due at 12.5. The object is
    // not marked as pending, so an earlier Destroy still works and leaves an empty handle here.
    m_delayed.push_back({Handle<Object>(object), m_clock.GetTimeAsDouble() + seconds});
}

void World::DestroyImmediate(Component* component)
{
    if (!component || component->m_destroyed)
        return;
    Component& c = *component;
    if (c.m_enableCalled)
    {
        c.m_enableCalled = false;
        c.OnDisable();
    }
    c.StopAllRoutines();
    // Set before OnDestroy, so a nested request for the same component returns at the top.
    c.m_destroyed = true;
    NoteTreeChanged();
    if (c.m_awoken)
        c.OnDestroy();
    c.StopAllRoutines(); // OnDestroy may have started one
    Untrack(c);
    // Nulled, not erased: erasing would shift the entries under a running update loop and make the
    // stored indices wrong.
    m_components[c.m_listIndex] = nullptr;
    m_componentsDirty = true;
    auto& list = c.m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // The component may be gone after this, so everything that uses c has to come earlier.
    if (it != list.end())
        list.erase(it);
}

void World::DestroyImmediate(Object* object)
{
    if (!object || object->m_destroying)
        return;
    Object& o = *object;
    // Besides blocking a second destruction, this flag makes RefreshActive work out the object as
    // inactive.
    o.m_destroying = true;
    // Leaving: every component of the tree sees OnDisable and loses its routines.
    RefreshActive(o);
    // RefreshActive returns early for an object that was already inactive, so its routines are
    // stopped here.
    for (auto& c : o.m_components)
        c->StopAllRoutines();
    NoteTreeChanged();
    for (size_t i = 0; i < o.m_components.size(); ++i)
    {
        Component& c = *o.m_components[i];
        if (c.m_destroyed)
            continue;
        c.m_destroyed = true;
        // A component that never had Awake gets no OnDestroy either.
        if (c.m_awoken)
            c.OnDestroy();
        c.StopAllRoutines();
    }
    // The children go after the object's own OnDestroy calls. Handles are needed because one
    // child's hook may destroy a sibling; its handle then gives null, which DestroyImmediate
    // ignores.
    std::vector<Handle<Object>> children;
    for (Transform* t : o.m_transform.m_children)
        children.emplace_back(&t->GetObject());
    for (auto& h : children)
        DestroyImmediate(h.Get());
    FreeObject(o);
}

void World::FreeObject(Object& o)
{
    // Children made in OnDestroy go with their parent.
    while (!o.m_transform.m_children.empty())
    {
        Object& child = o.m_transform.m_children.back()->GetObject();
        // Such a child is being destroyed further up the call stack, and that call will free it;
        // here it only leaves the list so that the loop can end.
        if (child.m_destroying)
            child.m_transform.Detach();
        else
            DestroyImmediate(&child);
    }
    o.m_transform.Detach();
    NoteTreeChanged();
    for (auto& c : o.m_components)
    {
        Untrack(*c);
        m_components[c->m_listIndex] = nullptr;
    }
    m_componentsDirty = true;
    Untrack(o);
    const size_t index = o.m_worldIndex;
    // Keeps the object alive until the function returns, when the list is whole again. The last
    // object fills the gap: removing index 1 of 5 moves the one at index 4 to index 1.
    std::unique_ptr<Object> dying = std::move(m_objects[index]);
    if (index + 1 != m_objects.size())
    {
        m_objects[index] = std::move(m_objects.back());
        m_objects[index]->m_worldIndex = index;
    }
    m_objects.pop_back();
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    const int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

// Only empties the function; the entry stays until RunDestroys, so a RunHooks loop in progress
// keeps its indices.
void World::RemoveFrameHook(int id)
{
    for (auto& h : m_hooks)
        if (h.id == id)
            h.fn = nullptr;
}

void World::RunHooks(FramePhase phase)
{
    m_phase = phase;
    // The count is fixed first, so a hook added by a hook waits for the next run of its phase.
    // Adding one may also reallocate m_hooks, another reason to call a copy.
    const size_t n = m_hooks.size();
    for (size_t i = 0; i < n; ++i)
        if (m_hooks[i].phase == phase && m_hooks[i].fn)
        {
            auto fn = m_hooks[i].fn; // the hook may remove itself
            fn();
        }
}

void World::RunStarts()
{
    m_phase = FramePhase::Start;
    std::vector<Handle<Component>> queue;
    // Swapped out so that components queued by a Start land in a fresh list and wait for the next
    // frame.
    queue.swap(m_startQueue);
    for (auto& h : queue)
    {
        Component* c = h.Get();
        if (!c)
            continue;
        // Cleared even if Start is skipped below, so that a component now disabled can queue again
        // at its next OnEnable.
        c->m_startQueued = false;
        if (c->m_started || !c->m_enableCalled)
            continue;
        c->m_started = true;
        c->Start();
    }
}

void World::RunDestroys()
{
    m_phase = FramePhase::Destroy;
    const double now = m_clock.GetTimeAsDouble();
    for (auto& d : m_delayed)
        if (d.due <= now)
        {
            // This only queues the object; the loop below destroys it in the same step.
            Destroy(d.object.Get());
            d.object.Reset();
        }
    std::erase_if(m_delayed, [](const Delayed& d) { return d.object.IsEmpty() || !d.object; });
    // OnDestroy may destroy more; those go in this same step.
    while (!m_pendingObjects.empty() || !m_pendingComponents.empty())
    {
        // Taken out of the member first, since OnDestroy may append to it during the walk.
        // Components go before objects.
        std::vector<Handle<Component>> components;
        components.swap(m_pendingComponents);
        for (auto& h : components)
            DestroyImmediate(h.Get());
        std::vector<Handle<Object>> objects;
        objects.swap(m_pendingObjects);
        for (auto& h : objects)
            DestroyImmediate(h.Get());
    }
    if (m_componentsDirty)
    {
        m_componentsDirty = false;
        size_t out = 0;
        for (Component* c : m_components)
            if (c)
            {
                // Packing keeps the update order and renews each index: with the middle one of
                // three gone, the third moves from 2 to 1.
                c->m_listIndex = out;
                m_components[out++] = c;
            }
        m_components.resize(out);
    }
    std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });
    m_routines.Compact();
}

void World::RunFrame(double unscaledDelta)
{
    // Queued scene loads run before the clock moves, with IsInFrame() false, so their objects can
    // get Start in this same frame.
    m_inFrame = false;
    m_scenes.RunQueued();
    m_inFrame = true;
    m_clock.BeginFrame(unscaledDelta);

    RunHooks(FramePhase::Input);

    RunStarts();
    RunHooks(FramePhase::Start);

    m_phase = FramePhase::Update;
    // The null test skips components destroyed by an earlier Update; one still waiting for Start
    // gets no Update. Components added during the loop lie past n.
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->m_enableCalled)
            c->Update();
    RunHooks(FramePhase::Update);

    m_phase = FramePhase::Routines;
    m_routines.ResumeFrameStep();
    RunHooks(FramePhase::Routines);

    m_phase = FramePhase::LateUpdate;
    for (size_t i = 0, n = m_components.size(); i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_started && c->m_enableCalled)
            c->LateUpdate();
    RunHooks(FramePhase::LateUpdate);

    RunHooks(FramePhase::Render);

    m_phase = FramePhase::EndOfFrame;
    m_routines.ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);

    RunDestroys();
    RunHooks(FramePhase::Destroy);
    m_inFrame = false;
}

template <class F> void World::ForEachComponent(F&& f)
{
    // Messages reach enabled components on active objects, even those whose Start has not run yet.
    const size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = m_components[i]; c && c->m_enableCalled)
            f(*c);
}

void World::SendApplicationPause(bool paused)
{
    ForEachComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused)
{
    ForEachComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit()
{
    ForEachComponent([&](Component& c) { c.OnApplicationQuit(); });
}

void World::SendScreenResize(int width, int height)
{
    ForEachComponent([&](Component& c) { c.OnScreenResize(width, height); });
}

std::vector<Object*> World::GetRootObjects() const
{
    std::vector<Object*> roots;
    for (const auto& o : m_objects)
        if (!o->m_transform.GetParent() && !o->m_destroying)
            roots.push_back(o.get());
    // FreeObject's gap filling disturbs the order of m_objects, so creation order has to be
    // restored by serial.
    std::sort(roots.begin(), roots.end(),
              [](const Object* a, const Object* b) { return a->m_serial < b->m_serial; });
    return roots;
}

namespace
{
// An object is tested before its children, and an inactive one hides its whole subtree from the
// search.
Object* FindByName(Object& o, std::string_view name)
{
    if (!o.IsActiveInHierarchy())
        return nullptr;
    if (o.GetName() == name)
        return &o;
    for (size_t i = 0; i < o.GetChildCount(); ++i)
        if (Object* hit = FindByName(*o.GetChild(i), name))
            return hit;
    return nullptr;
}
} // namespace

Object* World::Find(std::string_view nameOrPath) const
{
    const size_t slash = nameOrPath.find('/');
    for (Object* root : GetRootObjects())
    {
        if (slash == std::string_view::npos)
        {
            if (Object* hit = FindByName(*root, nameOrPath))
                return hit;
        }
        else if (root->GetName() == nameOrPath.substr(0, slash) && root->IsActiveInHierarchy())
        {
            // For "Panel/Button" the root must be called "Panel", and "Button" is looked up below
            // it. If that fails, a later root of the same name still gets its turn.
            if (Object* hit = root->FindChild(nameOrPath.substr(slash + 1));
                hit && hit->IsActiveInHierarchy())
                return hit;
        }
    }
    return nullptr;
}

} // namespace engine
