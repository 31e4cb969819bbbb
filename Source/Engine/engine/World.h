#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/ComponentTypes.h"
#include "engine/DataFolder.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/ResourceLibrary.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The steps of one frame, in the order they run.
enum class FramePhase
{
    Input,      // frame hooks only: the back end feeds input here
    Start,      // Start of components that have not started
    Update,     // Update
    Routines,   // next-frame, seconds, condition and routine waits
    LateUpdate, // LateUpdate
    Render,     // frame hooks only: drawing reads the finished state
    EndOfFrame, // end-of-frame waits
    Destroy,    // deferred and delayed destruction
};

// Everything one game runs in: objects, clock, routines, scenes, templates,
// resources, preferences and the data folder. Two worlds can live side by
// side; World::Current() is the one the static helpers reach.
class World final
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static void SetCurrent(World* world);
    void MakeCurrent() { SetCurrent(this); }

    Object* CreateObject(std::string name = "Object", Object* parent = nullptr);
    // Deferred to the frame's destroy step.
    void Destroy(Object* object);
    void Destroy(Component* component);
    // Destroyed in the destroy step once this many scaled seconds have passed.
    void DestroyAfter(Object* object, double seconds);
    void DestroyImmediate(Object* object);
    void DestroyImmediate(Component* component);

    // One frame: scene loads asked for earlier, then every FramePhase in order.
    void RunFrame(double unscaledDelta);
    bool IsInFrame() const { return m_inFrame; }
    FramePhase GetPhase() const { return m_phase; }

    // Runs after the phase's own work, in registration order.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void SendScreenResize(int width, int height);

    // Moves on with every change to what the trees hold or how it is ordered:
    // objects made, parented, reordered or destroyed, components added,
    // destroyed or enabled, active flags, and the keys components order their
    // trees by. A cache of a tree keeps the count it was built at and builds
    // again once it moved.
    uint64_t GetTreeVersion() const { return m_treeVersion; }
    void NoteTreeChanged() { ++m_treeVersion; }

    // Roots in creation order.
    std::vector<Object*> GetRootObjects() const;
    size_t GetObjectCount() const { return m_objects.size(); }
    // The first active object of that name, depth-first over the roots; a
    // path with slashes walks down from a root.
    Object* Find(std::string_view nameOrPath) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (Object* root : GetRootObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    Clock& GetClock() { return m_clock; }
    const Clock& GetClock() const { return m_clock; }
    RoutineScheduler& GetRoutines() { return m_routines; }
    SceneManager& GetScenes() { return m_scenes; }
    TemplateLibrary& GetTemplates() { return m_templates; }
    ResourceLibrary& GetResources() { return m_resources; }
    ComponentTypes& GetComponentTypes() { return m_types; }
    Preferences& GetPreferences() { return m_preferences; }
    DataFolder& GetDataFolder() { return m_dataFolder; }
    // The null device until a back end hands in its own; sources reach it here.
    AudioDevice& GetAudio() { return *m_audio; }
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    void Track(Tracked& t);
    void Untrack(Tracked& t);
    void Register(Component& c);
    void RefreshActive(Object& o);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void QueueStart(Component& c);
    void OnEnabledChanged(Component& c);
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunDestroys();
    void FreeObject(Object& o);
    template <class F> void ForEachComponent(F&& f);

    std::shared_ptr<SlotTable> m_slots;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<Component*> m_components; // update order; null once destroyed
    bool m_componentsDirty = false;
    std::vector<Handle<Component>> m_startQueue;
    std::vector<Handle<Object>> m_pendingObjects;
    // The children RefreshActive walks, one run a call on top of its
    // caller's: kept, so switching a warm tree on and off allocates nothing.
    std::vector<Handle<Object>> m_refreshChildren;
    std::vector<Handle<Component>> m_pendingComponents;
    struct Delayed
    {
        Handle<Object> object;
        double due;
    };
    std::vector<Delayed> m_delayed;
    struct Hook
    {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> m_hooks;
    int m_nextHookId = 1;
    uint64_t m_nextSerial = 1;
    uint64_t m_treeVersion = 0;
    bool m_inFrame = false;
    FramePhase m_phase = FramePhase::Destroy;

    Clock m_clock;
    RoutineScheduler m_routines{m_clock};
    ComponentTypes m_types;
    ResourceLibrary m_resources;
    SceneManager m_scenes{*this};
    TemplateLibrary m_templates{*this};
    Preferences m_preferences;
    DataFolder m_dataFolder;
    std::unique_ptr<AudioDevice> m_audio = std::make_unique<NullAudioDevice>(m_clock);
};

} // namespace engine
