#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"

#include <vector>

namespace engine::ui
{
class Widget;
}
class ZKUICharacterRenderTexture_Base;

// Scales the widgets that show a character texture so one texture pixel
// covers one screen pixel in the UI's 720 x 1280 units, and points them at
// the texture of its render-texture component.
class ZKUICharacterRenderTextureSyncer_Base : public engine::Component
{
public:
    std::vector<engine::Handle<engine::ui::Widget>> m_UITextureContainer;
    engine::Handle<ZKUICharacterRenderTexture_Base> m_RenderTexture;

    static inline int ms_ChangeScaleCount = 0;
    static inline int ms_SyncCount = 0;

    // 1280 / height on a screen at least as wide as 720 x 1280, else 720 / width.
    static float ScaleFor(int screenWidth, int screenHeight);

    // The texture the widgets show now.
    engine::TextureId GetShownTexture() const { return m_shown; }
    void Sync(int screenWidth, int screenHeight);

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::TextureId m_shown = engine::NoTexture;
    bool m_pointed = false;
};

// The in-game screen's widget of the character texture.
class ZKUICharacterIngameRenderTextureSyncer final : public ZKUICharacterRenderTextureSyncer_Base
{
};
