#pragma once

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace engine::ui
{
class SpriteSource;
}

namespace engine
{

// A renderer that draws itself: the UI's scene pass hands it where its
// object lands on screen and how many pixels one world unit there covers,
// and sorts what it draws among the UI's draw calls like any effect.
class CustomRenderer : public Renderer
{
public:
    virtual void DrawAt(DrawList& list, ui::SpriteSource& sprites, Vector2 screen, float pixelsPerUnit) = 0;
};

} // namespace engine
