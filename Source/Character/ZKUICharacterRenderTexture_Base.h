#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Platform.h"

#include <functional>

// The character drawn into a texture of exactly the pixels the screen is drawn
// at (Platform::GetDrawingSize), made again only when that size changes; the
// UI shows the texture.
class ZKUICharacterRenderTexture_Base : public engine::Component
{
public:
    // Where textures come from and how large the screen is; the app's
    // platform by default.
    engine::Platform* TexturePlatform = nullptr;
    std::function<engine::PixelSize()> ScreenSize;

    bool Initialize();
    virtual void Release();

    engine::TextureId RenderTexture() const { return m_texture; }
    int CurrWidth() const { return m_width; }
    int CurrHeight() const { return m_height; }
    int CreateRenderTextureCount() const { return m_created; }

    // The size check: a new texture when there is none or the screen's size changed.
    void CheckSize();

    void Update() override { CheckSize(); }
    void OnDestroy() override { Release(); }
    // The game's window closes before its world ends: the texture goes back first.
    void OnApplicationQuit() override { Release(); }

protected:
    engine::Platform* GetPlatform() const;

private:
    engine::PixelSize GetScreenSize() const;

    engine::TextureId m_texture = engine::NoTexture;
    bool m_hasTexture = false;
    int m_width = 0;
    int m_height = 0;
    int m_created = 0;
};

// The in-game screen's character texture.
class ZKUICharacterIngameRenderTexture final : public ZKUICharacterRenderTexture_Base
{
};
