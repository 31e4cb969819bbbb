#pragma once

#include "engine/CustomRenderer.h"

class ZKCharacterRenderLoader;

// Draws the character render manager's parts inside a UI tree, its feet at
// this object, so the in-game screen shows her where the album puts her.
class ZKCharacterUIRenderer final : public engine::CustomRenderer
{
public:
    // Skeleton units per world unit: the character's height over the place's.
    float SkeletonScale = 1.0f;
    // Null: the boot's manager.
    ZKCharacterRenderLoader* Source = nullptr;

    void DrawAt(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                float pixelsPerUnit) override;
};
