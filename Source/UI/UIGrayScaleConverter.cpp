/*
 * Passes a grey intensity on to one sprite or to a list of sprites. Start applies it once, then
 * Update compares it with the last applied value and calls the sprites only after a change, so
 * other code just writes m_Intensity.
 */
#include "UIGrayScaleConverter.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

void UIGrayScaleConverter::Start()
{
    if (engine::ui::Sprite* sprite = m_Sprite.Get())
    {
        m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
        mLastIntensity = m_Intensity;
        sprite->SetGreyIntensity(m_Intensity);
    }
}

void UIGrayScaleConverter::Update()
{
    engine::ui::Sprite* sprite = m_Sprite.Get();
    if (!sprite)
        return;
    // Clamping comes before the comparison, so a value set to 1.7 becomes 1 and is applied once,
    // not on every frame.
    m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
    if (m_Intensity == mLastIntensity)
        return;
    mLastIntensity = m_Intensity;
    sprite->SetGreyIntensity(m_Intensity);
}

void UIGrayScaleListConverter::Start()
{
    std::vector<engine::ui::Sprite*> sprites;
    GetObject().GetComponentsInChildren<engine::ui::Sprite>(sprites, true);
    // The list is fixed here, so sprites added below this object later are not greyed.
    mSprites.assign(sprites.begin(), sprites.end());
    m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
    mLastIntensity = m_Intensity;
    Apply();
}

void UIGrayScaleListConverter::Update()
{
    if (mSprites.empty())
        return;
    m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
    if (m_Intensity == mLastIntensity)
        return;
    mLastIntensity = m_Intensity;
    Apply();
}

void UIGrayScaleListConverter::Apply()
{
    for (const auto& s : mSprites)
        if (engine::ui::Sprite* sprite = s.Get())
            sprite->SetGreyIntensity(m_Intensity);
}
