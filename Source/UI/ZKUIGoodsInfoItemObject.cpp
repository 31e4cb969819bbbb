/*
 * Runs one small counter: a shown number, a pop on change and a countdown after which it slides
 * out again. Init writes the starting value directly, while later values go through
 * SetValueWithTween. Showing and increasing both set m_life, which Update counts down each frame
 * until it plays the slide-out.
 */
#include "ZKUIGoodsInfoItemObject.h"

#include "UIPlayTweenEx.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tween.h"

namespace
{
// A counter that was only shown, never increased, stays in this long.
constexpr float kShownLife = 10;
} // namespace

void ZKUIGoodsInfoItemObject::WriteLabel()
{
    if (engine::ui::Label* label = m_ValueLabel.Get())
        label->SetText(ZKUIUtilText::FormatThousands(m_value));
}

bool ZKUIGoodsInfoItemObject::Init(int32_t value)
{
    m_value = value;
    WriteLabel();
    if (UIPlayTweenEx* play = m_PlayTween.Get())
        play->Initialize();
    return true;
}

void ZKUIGoodsInfoItemObject::SetValueWithTween(int32_t value)
{
    if (value == m_value)
        return;
    if (engine::ui::TweenScale* pop = m_AddedTween.Get())
    {
        pop->PlayForward();
        pop->ResetToBeginning();
    }
    m_value = value;
    WriteLabel();
}

void ZKUIGoodsInfoItemObject::UpdateValue(int32_t value)
{
    // With 5 shown, a polled 3 is written at once, while a polled 8 is dropped and left to
    // IncValue.
    if (value < m_value)
        SetValueWithTween(value);
}

void ZKUIGoodsInfoItemObject::IncValue(int32_t amount)
{
    // An amount of zero changes no text and plays no pop, but the sound and the restarted life
    // still follow.
    SetValueWithTween(static_cast<int32_t>(int64_t{m_value} + amount));
    if (ZKUISound* sound = m_IncSound.Get())
        sound->Play();
    m_life = m_MaxLifeTime;
}

void ZKUIGoodsInfoItemObject::SetActive(bool show)
{
    UIPlayTweenEx* play = m_PlayTween.Get();
    // Init hid the fading part; it has to be there to fade in.
    if (show && play)
        if (engine::ui::PlayTween* trigger = play->m_PlayTween.Get())
            ZKObjectSpawnUtil::SetActiveIfChanged(&trigger->GetObject(), true);
    if (play)
        play->Play(show);
    if (show)
        m_life = kShownLife;
}

void ZKUIGoodsInfoItemObject::Update()
{
    // A spent life stays at or below zero, so the slide-out plays once per countdown and not every
    // frame.
    if (m_life <= 0)
        return;
    m_life -= GetWorld().GetClock().GetDeltaTime();
    if (m_life <= 0)
        if (UIPlayTweenEx* play = m_PlayTween.Get())
            play->Play(false);
}
