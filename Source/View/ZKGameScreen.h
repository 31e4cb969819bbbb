#pragma once

#include "engine/Handle.h"
#include "engine/Platform.h"
#include "engine/ui/TextMetrics.h"

#include <functional>
#include <memory>
#include <set>

namespace engine
{
class Object;
class PlatformLoop;
class World;
namespace ui
{
class UIInput;
}
} // namespace engine

// Which UI tree hears a pointer: the UI over the scene (popups, the board's
// views) first, then the HUD drawn under it. A press the HUD takes keeps the
// rest of its pointer's events, so the board never hears a tap on a HUD
// button; a press the HUD did not take never reaches it afterwards, so a drag
// begun on the board presses no HUD button on its way.
class ZKPointerRoute final
{
public:
    using Layer = std::function<bool(const engine::InputEvent&)>;

    // True when either layer took the event.
    bool Route(const engine::InputEvent& event, const Layer& over, const Layer& hud);

private:
    std::set<int> m_hudPointers;
};

// Joins the game's UI to a back end: each frame the UI root's tree is drawn
// over the scene with the shared atlases, the input locker's layer over it,
// and the pointer (mouse or touch) goes to the locker's layer (which keeps
// every press while a lock is held), then to the UI's widgets, the board's block views among them, then to the
// in-game HUD's buttons; a press neither takes goes to the field's stage
// buttons.
class ZKGameScreen final
{
public:
    ZKGameScreen(engine::World& world, engine::PlatformLoop& loop);
    ~ZKGameScreen();
    ZKGameScreen(const ZKGameScreen&) = delete;
    ZKGameScreen& operator=(const ZKGameScreen&) = delete;

    // The in-game scene's parts that show a play: the board views as its
    // presentation and the error box as its notice.
    static void RegisterSceneParts();

    void OnPointer(const engine::InputEvent& event);

private:
    engine::ui::UIInput* Input();
    engine::ui::UIInput* LockerInput();

    engine::World& m_world;
    engine::PlatformLoop& m_loop;
    engine::ui::PlatformTextMetrics m_metrics;
    int m_drawer = 0;
    int m_lockerDrawer = 0;
    int m_errorDrawer = 0;
    // The input of one drawn tree, made again when the tree is new.
    struct TreeInput
    {
        engine::Handle<engine::Object> root;
        std::unique_ptr<engine::ui::UIInput> input;
        engine::ui::UIInput* For(engine::Object* tree);
    };
    TreeInput m_input;
    TreeInput m_lockerInput;
    ZKPointerRoute m_route;
};
