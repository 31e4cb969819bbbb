#pragma once

#include "engine/CustomRenderer.h"
#include "engine/Handle.h"

class ZKCharacterRenderLoader;
class ZKUICharacterRenderTexture_Base;

// Draws the character render manager's parts inside a UI tree, its feet at
// this object, so the in-game screen shows her where the album puts her.
class ZKCharacterUIRenderer final : public engine::CustomRenderer
{
public:
    // Skeleton units per world unit: the character's height over the place's.
    float SkeletonScale = 1.0f;
    // Null: the boot's manager.
    ZKCharacterRenderLoader* Source = nullptr;
    // Set: she is drawn into this screen-size texture (cleared first), which
    // the screen's texture widget shows; else straight onto the list.
    engine::Handle<ZKUICharacterRenderTexture_Base> Target;

    void DrawAt(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                float pixelsPerUnit) override;

private:
    void DrawInto(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                  float pixelsPerUnit);
};
