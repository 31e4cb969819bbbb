/*
 * Finds the node the in-game effects hang in and turns world points and window pixels into that
 * node's local coordinates. Of gathers layer, root and eye once, and the conversions then work
 * from those stored values.
 */
#include "ZKEffectLayerSpace.h"

#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

engine::Object* ZKEffectLayerSpace::LayerOf(engine::Object* boardFrame)
{
    if (boardFrame)
        return boardFrame;
    const ZKUIRoot* root = ZKUIRoot::Instance();
    return root ? root->IngameParent() : nullptr;
}

ZKEffectLayerSpace ZKEffectLayerSpace::Of(engine::Object* boardFrame)
{
    ZKEffectLayerSpace space;
    space.Layer = LayerOf(boardFrame);
    if (const ZKUIRoot* root = ZKUIRoot::Instance())
    {
        space.Root = root->UIRoot();
        if (const engine::ui::UICamera* camera = root->UICamera())
            space.Eye = camera->GetObject().GetTransform().GetPosition();
    }
    return space;
}

engine::Vector3 ZKEffectLayerSpace::FromWorld(engine::Vector3 world) const
{
    return Layer ? Layer->GetTransform().InverseTransformPoint(world) : world;
}

engine::Vector3 ZKEffectLayerSpace::FromWindow(engine::Vector2 pixel) const
{
    // Without a layer or a root the pixel's own numbers come back, so (120, 40) gives (120, 40,
    // 0).
    if (!IsKnown())
        return {pixel.x, pixel.y, 0.0f};
    return FromWorld(Root->ScreenToWorld(pixel, Eye));
}
