#pragma once

#include "engine/DrawList.h"
#include "engine/Platform.h"

#include <functional>
#include <vector>

namespace engine
{

class World;

// Joins a world to its back end: in the frame's input step the events are
// read and handed on (pause and resume, resizes and quit to the components,
// pointer and back key to the game's handlers); in the render step every
// drawer fills the frame's draw list, in drawer order, and the back end shows it.
class PlatformLoop final
{
public:
    using PointerHandler = std::function<void(const InputEvent&)>;
    using BackHandler = std::function<void()>;
    using KeyHandler = std::function<void(const InputEvent&)>;
    using Drawer = std::function<void(DrawList&)>;

    PlatformLoop(World& world, Platform& platform);
    ~PlatformLoop();
    PlatformLoop(const PlatformLoop&) = delete;
    PlatformLoop& operator=(const PlatformLoop&) = delete;

    void SetPointerHandler(PointerHandler handler) { m_pointer = std::move(handler); }
    void SetBackHandler(BackHandler handler) { m_back = std::move(handler); }
    // Key and typed-text events; none set, they are dropped.
    void SetKeyHandler(KeyHandler handler) { m_key = std::move(handler); }
    // Lower orders draw first (behind).
    int AddDrawer(int order, Drawer drawer);
    void RemoveDrawer(int id);

    bool IsQuitRequested() const { return m_quit; }
    bool IsPaused() const { return m_paused; }
    Platform& GetPlatform() { return m_platform; }
    const DrawList& GetFrame() const { return m_frame; }

private:
    void ReadInput();
    void Draw();

    struct Entry
    {
        int id;
        int order;
        Drawer drawer;
    };
    World& m_world;
    Platform& m_platform;
    std::vector<int> m_hooks;
    std::vector<Entry> m_drawers;
    int m_nextDrawer = 1;
    std::vector<InputEvent> m_events;
    DrawList m_frame;
    PointerHandler m_pointer;
    BackHandler m_back;
    KeyHandler m_key;
    bool m_quit = false;
    bool m_paused = false;
};

} // namespace engine
