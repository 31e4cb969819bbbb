/*
 * Ties one World to one Platform through two frame hooks that live as long as the loop object. The
 * input hook drains the platform's events and routes each by kind to a handler, to the world or to
 * a flag. The render hook rebuilds m_frame from the sorted drawers and gives it to the platform.
 * Both share m_paused, m_events and m_frame, so they belong on the thread that runs the world.
 */
#include "engine/PlatformLoop.h"

#include "engine/World.h"

#include <algorithm>

namespace engine
{

PlatformLoop::PlatformLoop(World& world, Platform& platform) : m_world(world), m_platform(platform)
{
    m_hooks.push_back(m_world.AddFrameHook(FramePhase::Input, [this] { ReadInput(); }));
    m_hooks.push_back(m_world.AddFrameHook(FramePhase::Render, [this] { Draw(); }));
}

PlatformLoop::~PlatformLoop()
{
    // The hooks capture this, so they must go before the members do; the world must therefore
    // outlive the loop.
    for (const int id : m_hooks)
        m_world.RemoveFrameHook(id);
}

int PlatformLoop::AddDrawer(int order, Drawer drawer)
{
    const int id = m_nextDrawer++;
    m_drawers.push_back({id, order, std::move(drawer)});
    // Equal orders fall back to the id, so the earlier added draws first: orders 5, 0, 5 with ids
    // 1, 2, 3 draw as 2, 1, 3.
    std::stable_sort(m_drawers.begin(), m_drawers.end(),
                     [](const Entry& a, const Entry& b)
                     { return a.order != b.order ? a.order < b.order : a.id < b.id; });
    return id;
}

void PlatformLoop::RemoveDrawer(int id)
{
    std::erase_if(m_drawers, [id](const Entry& e) { return e.id == id; });
}

void PlatformLoop::ReadInput()
{
    m_events.clear();
    m_platform.PollEvents(m_events);
    for (const InputEvent& e : m_events)
    {
        switch (e.kind)
        {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::Wheel:
            // m_paused is tested per event, so a Pause drops the input behind it in the same
            // batch, and a Resume lets later input through.
            if (m_pointer && !m_paused)
                m_pointer(e);
            break;
        case InputEvent::Kind::Back:
            if (m_back && !m_paused)
                m_back();
            break;
        case InputEvent::Kind::Pause:
        case InputEvent::Kind::Resume:
        {
            // Focus loss then minimising is one pause, not two.
            const bool paused = e.kind == InputEvent::Kind::Pause;
            if (paused != m_paused)
            {
                m_paused = paused;
                m_world.SendApplicationPause(paused);
            }
            break;
        }
        case InputEvent::Kind::Resize:
            m_world.SendScreenResize(e.width, e.height);
            break;
        case InputEvent::Kind::Quit:
            m_quit = true;
            break;
        case InputEvent::Kind::Key:
        case InputEvent::Kind::Text:
            if (m_key && !m_paused)
                m_key(e);
            break;
        }
    }
}

void PlatformLoop::Draw()
{
    m_frame.Clear();
    // A copy: a drawer may add or remove drawers.
    const std::vector<Entry> drawers = m_drawers;
    // A drawer removed during this loop still draws this frame, and one added starts with the
    // next.
    for (const Entry& e : drawers)
        e.drawer(m_frame);
    m_platform.Render(m_frame);
}

} // namespace engine
