/*
 * Draws a character at a layout point, straight onto the list or, when a usable target is set,
 * into its texture. DrawAt picks the way and converts point and scale; DrawInto picks whose
 * character is drawn.
 */
#include "ZKCharacterUIRenderer.h"

#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUICharacterRenderTexture_Base.h"

void ZKCharacterUIRenderer::DrawAt(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                                   float pixelsPerUnit)
{
    const ZKUICharacterRenderTexture_Base* target = Target.Get();
    if (target && target->RenderTexture() != engine::NoTexture && target->CurrWidth() > 0 && target->CurrHeight() > 0)
    {
        // The texture spans the screen's pixels; its widget, centred on the
        // 720 x 1280 layout, is that many pixels at the syncer's scale.
        const float w = static_cast<float>(target->CurrWidth()), h = static_cast<float>(target->CurrHeight());
        const float unitsPerPixel = ZKUICharacterRenderTextureSyncer_Base::ScaleFor(target->CurrWidth(), target->CurrHeight());
        const engine::Vector2 corner{360 - w * unitsPerPixel / 2, 640 - h * unitsPerPixel / 2};
        // Undoes the widget's placement. If ScaleFor gives 0.5 for a 1440 x 2560 texture, the
        // corner is (0, 0), the layout point (360, 640) becomes pixel (720, 1280), and
        // pixelsPerUnit is doubled for the drawing.
        const engine::Vector2 pixel{(screen.x - corner.x) / unitsPerPixel, (screen.y - corner.y) / unitsPerPixel};
        list.SetTarget(target->RenderTexture(), true);
        DrawInto(list, sprites, pixel, pixelsPerUnit / unitsPerPixel);
        // Without this, later commands would land in the texture.
        list.SetTarget(engine::NoTexture);
        return;
    }
    DrawInto(list, sprites, screen, pixelsPerUnit);
}

void ZKCharacterUIRenderer::DrawInto(engine::DrawList& list, engine::ui::SpriteSource& sprites, engine::Vector2 screen,
                                     float pixelsPerUnit)
{
    // The manager is asked for only when no Source is set; its Draw also adds the running change
    // effect.
    if (ZKCharacterRenderManager* manager = Source ? nullptr : ZKCharacterBoot::GetManager())
        manager->Draw(sprites, list, screen, pixelsPerUnit * SkeletonScale);
    else if (Source)
        Source->DrawCharacter(sprites, list, screen, pixelsPerUnit * SkeletonScale);
}
