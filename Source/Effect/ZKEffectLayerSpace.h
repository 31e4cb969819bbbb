#pragma once

#include "engine/Math.h"

namespace engine
{
class Object;
namespace ui
{
class UIRoot;
}
} // namespace engine

// The node the in-game effects hang in, as the game's UI root draws it. A
// point of another UI tree (the HUD draws through a root and an eye of its
// own) reaches it through the window, where both trees agree.
struct ZKEffectLayerSpace
{
    const engine::Object* Layer = nullptr;
    const engine::ui::UIRoot* Root = nullptr;
    engine::Vector3 Eye;

    // The board view's effect layer, or the UI's in-game parent without one.
    static ZKEffectLayerSpace Of(engine::Object* boardFrame);
    static engine::Object* LayerOf(engine::Object* boardFrame);

    bool IsKnown() const { return Layer != nullptr && Root != nullptr; }
    // A point of the game's UI tree, in its world.
    engine::Vector3 FromWorld(engine::Vector3 world) const;
    // A window pixel, y down from the top-left.
    engine::Vector3 FromWindow(engine::Vector2 pixel) const;
};
