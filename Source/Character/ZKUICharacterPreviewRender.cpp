/*
 * Dresses a preview character and tints the parts that are out of focus. TryOn starts the three
 * shows and hands each a callback, which calls ApplyFocusTint for its own part; that ends in
 * SetColor on the current part of the kind.
 */
#include "ZKUICharacterPreviewRender.h"

#include "ZKCharacterRenderObject.h"

#include "engine/Handle.h"

void ZKUICharacterPreviewRender::SetColor(ZKCharacterRenderType type, engine::Color color, float fillPhase)
{
    if (ZKCharacterRenderObject* part = GetCurrentRenderObject(type))
        part->SetColor(color, fillPhase);
}

void ZKUICharacterPreviewRender::ResetColor(ZKCharacterRenderType type)
{
    // A part keeps its last fill, so the reset overwrites it with one of phase zero.
    SetColor(type, engine::Color::White(), 0);
}

void ZKUICharacterPreviewRender::ApplyFocusTint(ZKCharacterRenderType previewed, ZKCharacterRenderType part,
                                                const FocusTint& tint)
{
    const bool guitar = previewed == ZKCharacterRenderType::Guitar;
    // The part in focus is reset rather than skipped, because it may still carry the fill of an
    // earlier preview.
    switch (part)
    {
    case ZKCharacterRenderType::Costume:
        return guitar ? SetColor(part, tint.CostumeUnfocusColor, tint.CostumeUnfocusFillPhase) : ResetColor(part);
    case ZKCharacterRenderType::Guitar:
        return guitar ? ResetColor(part) : SetColor(part, tint.GuitarUnfocusColor, tint.GuitarUnfocusFillPhase);
    case ZKCharacterRenderType::Accessory:
        return guitar ? SetColor(part, tint.AccessoryUnfocusColor, tint.AccessoryUnfocusFillPhase)
                      : ResetColor(part);
    default:
        return;
    }
}

void ZKUICharacterPreviewRender::TryOn(ZKCharacterRenderType previewed, uint32_t costumeUID, uint32_t guitarUID,
                                       uint32_t accessoryUID, bool immediateChange, ZKAvatarSkinType skin,
                                       const FocusTint& tint)
{
    // A callback may run after this object is gone, so it holds a handle and checks it. The kinds
    // and the tint are captured by value, as the caller's tint may not live that long either.
    const engine::Handle<ZKUICharacterPreviewRender> self(this);
    const auto after = [self, previewed, tint](ZKCharacterRenderType part)
    {
        return [self, previewed, tint, part](bool)
        {
            if (ZKUICharacterPreviewRender* preview = self.Get())
                preview->ApplyFocusTint(previewed, part, tint);
        };
    };
    ShowCostume(costumeUID, immediateChange, skin, after(ZKCharacterRenderType::Costume));
    ShowGuitar(guitarUID, immediateChange, skin, after(ZKCharacterRenderType::Guitar));
    ShowAccessory(accessoryUID, immediateChange, skin, after(ZKCharacterRenderType::Accessory));
    if (immediateChange)
        SetCurrentAnimatorStateForRender(ZKCharacterAnimState::idle, 0, 0);
}
