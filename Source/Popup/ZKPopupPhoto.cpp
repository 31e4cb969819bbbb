/*
 * Makes a platform texture from a photo and puts it on a widget; Show starts with Clear, so the
 * object holds one texture at most.
 */
#include "ZKPopupPhoto.h"

#include "ZKAppContext.h"

#include "engine/Platform.h"
#include "engine/Texture2D.h"
#include "engine/ui/Sprite.h"

void ZKPopupPhoto::Show(engine::ui::TextureWidget* widget, const engine::Texture2D* photo)
{
    Clear();
    m_widget = widget;
    engine::Platform* platform = ZKAppContext::Get().Platform;
    if (platform && photo)
        m_texture = platform->CreateTexture(*photo);
    if (widget)
        widget->SetMainTexture(m_texture);
}

void ZKPopupPhoto::Clear()
{
    // The widget must let go of the texture before the platform releases it.
    if (engine::ui::TextureWidget* widget = m_widget.Get())
        widget->SetMainTexture(engine::NoTexture);
    m_widget.Reset();
    if (m_texture == engine::NoTexture)
        return;
    if (engine::Platform* platform = ZKAppContext::Get().Platform)
        platform->ReleaseTexture(m_texture);
    m_texture = engine::NoTexture;
}
