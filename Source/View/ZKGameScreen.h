#pragma once

#include "engine/Handle.h"
#include "engine/Platform.h"
#include "engine/ui/TextMetrics.h"

#include <memory>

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

// Joins the game's UI to a back end: each frame the UI root's tree is drawn
// over the scene with the shared atlases, and the pointer (mouse or touch)
// goes to the UI's widgets, the board's block views among them; a press the
// UI does not take goes to the field's stage buttons.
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

    engine::World& m_world;
    engine::PlatformLoop& m_loop;
    engine::ui::PlatformTextMetrics m_metrics;
    int m_drawer = 0;
    engine::Handle<engine::Object> m_inputRoot;
    std::unique_ptr<engine::ui::UIInput> m_input;
};
