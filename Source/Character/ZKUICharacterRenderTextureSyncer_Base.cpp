/*
 * Keeps the listed widgets in step with the render texture's size and id, checked in each late
 * update and at once when enabled. Sync does two separate jobs, scaling and pointing, and skips
 * each while nothing has changed for it.
 */
#include "ZKUICharacterRenderTextureSyncer_Base.h"

#include "ZKUICharacterRenderTexture_Base.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

float ZKUICharacterRenderTextureSyncer_Base::ScaleFor(int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // 720 / 1280 is 0.5625. A 1080 x 1920 screen has just that shape and gives 1280 / 1920 =
    // 0.667; a 1080 x 2400 one (0.45) is narrower and gives 720 / 1080 = 0.667.
    return 720.0f / 1280.0f <= w / h ? 1280.0f / h : 720.0f / w;
}

void ZKUICharacterRenderTextureSyncer_Base::Sync(int screenWidth, int screenHeight)
{
    const float scale = ScaleFor(screenWidth, screenHeight);
    engine::ui::Widget* first = m_UITextureContainer.empty() ? nullptr : m_UITextureContainer[0].Get();
    // The first widget's scale stands for all of them: with an empty list, or a first widget that
    // is gone, none is rescaled.
    if (first && first->GetObject().GetTransform().GetLocalScale().x != scale)
    {
        for (auto& widget : m_UITextureContainer)
            if (engine::ui::Widget* w = widget.Get())
                w->GetObject().GetTransform().SetLocalScale({scale, scale, scale});
        ++ms_ChangeScaleCount;
    }
    const ZKUICharacterRenderTexture_Base* source = m_RenderTexture.Get();
    // m_pointed tells the first call from a later one whose texture is NoTexture, as m_shown
    // starts with that value too.
    if (!source || (m_pointed && m_shown == source->RenderTexture()))
        return;
    m_shown = source->RenderTexture();
    m_pointed = true;
    for (auto& widget : m_UITextureContainer)
        if (engine::ui::Widget* w = widget.Get())
        {
            w->GetObject().SetActive(false);
            if (auto* shown = dynamic_cast<engine::ui::TextureWidget*>(w))
                shown->SetMainTexture(m_shown);
            w->SetWidth(static_cast<float>(source->CurrWidth()));
            w->SetHeight(static_cast<float>(source->CurrHeight()));
            w->GetObject().SetActive(true);
        }
}

void ZKUICharacterRenderTextureSyncer_Base::OnEnable() { LateUpdate(); }

void ZKUICharacterRenderTextureSyncer_Base::LateUpdate()
{
    if (const ZKUICharacterRenderTexture_Base* source = m_RenderTexture.Get())
        Sync(source->CurrWidth(), source->CurrHeight());
}
