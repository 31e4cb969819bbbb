/*
 * Owns one render target of the screen's size: CheckSize compares the sizes and, on a change,
 * gives the old target back through Release before it asks the platform for the next.
 */
#include "ZKUICharacterRenderTexture_Base.h"

#include "ZKAppContext.h"

engine::Platform* ZKUICharacterRenderTexture_Base::GetPlatform() const
{
    return TexturePlatform ? TexturePlatform : ZKAppContext::Get().Platform;
}

engine::PixelSize ZKUICharacterRenderTexture_Base::GetScreenSize() const
{
    if (ScreenSize)
        return ScreenSize();
    const engine::Platform* platform = GetPlatform();
    return platform ? platform->GetDrawingSize() : engine::PixelSize{};
}

bool ZKUICharacterRenderTexture_Base::Initialize()
{
    CheckSize();
    return true;
}

void ZKUICharacterRenderTexture_Base::Release()
{
    if (m_hasTexture)
        if (engine::Platform* platform = GetPlatform())
            platform->ReleaseTexture(m_texture);
    m_texture = engine::NoTexture;
    m_hasTexture = false;
}

void ZKUICharacterRenderTexture_Base::CheckSize()
{
    const engine::PixelSize screen = GetScreenSize();
    if (m_hasTexture && screen.width == m_width && screen.height == m_height)
        return;
    m_width = screen.width;
    m_height = screen.height;
    // Release is virtual, so a subclass's override runs at each change of size too, with the new
    // width and height already set.
    Release();
    engine::Platform* platform = GetPlatform();
    m_texture = platform && m_width > 0 && m_height > 0 ? platform->CreateRenderTarget(m_width, m_height)
                                                        : engine::NoTexture;
    // Set even when no texture could be made, so a missing platform or a 0 x 0 screen is not tried
    // again until the size changes or Release is called.
    m_hasTexture = true;
    ++m_created;
}
