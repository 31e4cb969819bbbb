#pragma once

#include "ZKCharacterRenderLoader.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUICharacterRenderTexture_Base.h"

#include "engine/Math.h"

// The avatar preview's own character: dressed apart from the one the lobby
// shows, with the parts that are not being looked at tinted out of focus.
class ZKUICharacterPreviewRender final : public ZKCharacterRenderLoader
{
public:
    // The out-of-focus tints (colour and how far it fills the part).
    struct FocusTint
    {
        engine::Color CostumeUnfocusColor{1, 0, 0, 1};
        float CostumeUnfocusFillPhase = 1;
        engine::Color GuitarUnfocusColor{0, 0, 1, 1};
        float GuitarUnfocusFillPhase = 1;
        engine::Color AccessoryUnfocusColor{0, 0, 1, 1};
        float AccessoryUnfocusFillPhase = 1;
    };

    // The shown part of that kind takes the colour fill; nothing without one.
    void SetColor(ZKCharacterRenderType type, engine::Color color, float fillPhase);
    void ResetColor(ZKCharacterRenderType type);

    // The tint of the shown part of kind `part` while an item of kind
    // `previewed` is looked at: a guitar puts the costume and the accessory
    // out of focus, anything else the guitar; the rest are reset.
    void ApplyFocusTint(ZKCharacterRenderType previewed, ZKCharacterRenderType part, const FocusTint& tint);

    // Dresses the three parts (the previewed item already in its kind's
    // place), tinting each as it shows; an immediate change starts the idle
    // pose from its beginning.
    void TryOn(ZKCharacterRenderType previewed, uint32_t costumeUID, uint32_t guitarUID,
               uint32_t accessoryUID, bool immediateChange, ZKAvatarSkinType skin, const FocusTint& tint);
};

// The avatar preview's character texture.
class ZKUICharacterPreviewRenderTexture final : public ZKUICharacterRenderTexture_Base
{
};

// The avatar preview's widget of its character texture.
class ZKUICharacterPreviewRenderTextureSyncer final : public ZKUICharacterRenderTextureSyncer_Base
{
};
