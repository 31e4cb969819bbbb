/*
 * Runs the random test when its flag is set and puts the result on screen. Update calls RunTest,
 * which keeps the numbers in m_last, replaces the texture and fills the labels. The panel owns the
 * texture, so it releases the old one on each run and the last one when destroyed.
 */
#include "ZKTestRandomPanel.h"

#include "ZKAppContext.h"

#include "engine/Platform.h"
#include "engine/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void ZKTestRandomPanel::Awake()
{
    // From the clock, as a play's generator is with a seed of 0.
    m_random.SetSeed(0);
}

void ZKTestRandomPanel::Update()
{
    if (!m_StartTest)
        return;
    RunTest();
    // Several requests before one update still make a single run.
    m_StartTest = false;
}

void ZKTestRandomPanel::RunTest()
{
    m_last = m_Test.Run(m_random);
    engine::Texture2D picture(ZKTestRandom::Size, ZKTestRandom::Size);
    for (int y = 0; y < ZKTestRandom::Size; ++y)
        for (int x = 0; x < ZKTestRandom::Size; ++x)
        {
            // The pixel is split from ARGB into red, green, blue and alpha order: 0xFF660000
            // becomes {0x66, 0, 0, 0xFF}.
            const uint32_t argb = m_last.pixels[static_cast<size_t>(y * ZKTestRandom::Size + x)];
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
        }
    if (engine::Platform* platform = ZKAppContext::Get().Platform)
    {
        // The id is about to be overwritten, so the old texture must be released now or nothing
        // could free it later.
        if (m_texture != engine::NoTexture)
            platform->ReleaseTexture(m_texture);
        m_texture = platform->CreateTexture(picture);
    }
    if (engine::ui::TextureWidget* widget = m_UITexture.Get())
        widget->SetMainTexture(m_texture);
    // The shorter of the two lists sets the limit, so a panel may have fewer labels than buckets.
    for (size_t i = 0; i < m_LabelList.size() && i < m_last.labels.size(); ++i)
        if (engine::ui::Label* label = m_LabelList[i].Get())
            label->SetText(m_last.labels[i]);
    if (engine::ui::Label* total = m_TotalLabelList.Get())
        total->SetText(m_last.total);
}

void ZKTestRandomPanel::OnDestroy()
{
    if (m_texture == engine::NoTexture)
        return;
    if (engine::Platform* platform = ZKAppContext::Get().Platform)
        platform->ReleaseTexture(m_texture);
    // Clearing the id keeps a second call from releasing the same texture again.
    m_texture = engine::NoTexture;
}
