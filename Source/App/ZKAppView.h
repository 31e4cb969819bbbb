#pragma once

#include <functional>

namespace engine
{
class PlatformLoop;
class World;
struct InputEvent;
} // namespace engine

// Joins the app frame to a back end: the scene and then the loading screen
// are drawn each frame, the back key goes down the back-key chain, and the
// platform services' answers are handed out once per frame.
class ZKAppView final
{
public:
    ZKAppView(engine::World& world, engine::PlatformLoop& loop);
    ~ZKAppView();
    ZKAppView(const ZKAppView&) = delete;
    ZKAppView& operator=(const ZKAppView&) = delete;

    int GetBackKeysTaken() const { return m_backTaken; }

    // Who hears the keys besides the back key and typed text: only a
    // developer build sets one, so a player's build drops them.
    using KeyListener = std::function<void(const engine::InputEvent&)>;
    static void SetKeyListener(KeyListener listener) { s_keys = std::move(listener); }

private:
    engine::World& m_world;
    engine::PlatformLoop& m_loop;
    int m_sceneDrawer = 0;
    int m_loadingDrawer = 0;
    int m_dispatchHook = 0;
    int m_backTaken = 0;
    static inline KeyListener s_keys;
};
