#include "ZKCharacterUIRenderer.h"

#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"

void ZKCharacterUIRenderer::DrawAt(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                                   float pixelsPerUnit)
{
    if (ZKCharacterRenderManager* manager = Source ? nullptr : ZKCharacterBoot::GetManager())
        manager->Draw(sprites, list, screen, pixelsPerUnit * SkeletonScale);
    else if (Source)
        Source->DrawCharacter(sprites, list, screen, pixelsPerUnit * SkeletonScale);
}
