#include "ZKUIIngamePossibleMatchInfo.h"

#include "ZKHudBuild.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

namespace
{
using B = ZKHudBuild;

} // namespace

ZKUIPossibleSwapEffect* ZKUIPossibleSwapEffect::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIPossibleSwapEffect", {}, false);
    auto* effect = root->AddComponent<ZKUIPossibleSwapEffect>();
    engine::ui::Sprite* glow = B::AddSprite(*root, "Glow", B::CommonAtlas, "UI_Frame", {80, 80}, {}, 55);
    glow->SetColor({1.0f, 0.95f, 0.55f, 1});
    auto* pulse = B::AddTween<engine::ui::TweenColor>(glow->GetObject());
    pulse->SetStyle(engine::ui::Tween::Style::PingPong);
    effect->m_twColor = pulse;
    return effect;
}

void ZKUIPossibleSwapEffect::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

void ZKUIPossibleSwapEffect::SetActive(bool on)
{
    GetObject().SetActive(on);
    if (!on)
        return;
    // Each showing pulses from its brightest.
    if (engine::ui::TweenColor* pulse = m_twColor.Get())
        B::Glide(*pulse, engine::Color{1.0f, 0.95f, 0.55f, 1}, engine::Color{1.0f, 0.95f, 0.55f, 0.35f},
                 PulseSeconds);
}

void ZKUIPossibleSwapEffect::SetWorldPosition(engine::Vector3 position)
{
    GetTransform().SetPosition(position);
}

ZKUIIngamePossibleMatchInfo* ZKUIIngamePossibleMatchInfo::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIIngamePossibleMatchInfo");
    auto* info = root->AddComponent<ZKUIIngamePossibleMatchInfo>();
    engine::Object* position = B::Child(*root, "ArrowPosition");
    engine::Object* rotate = B::Child(*position, "ArrowRotate");
    engine::Object* nudge = B::Child(*rotate, "ArrowNudge");
    // Drawn pointing right (angle 0); the rotation turns it to the swap.
    B::AddSprite(*nudge, "Arrow", B::CommonAtlas, "hud_hint_arrow", {72, 48}, {}, 58);
    auto* tween = B::AddTween<engine::ui::TweenPosition>(*nudge);
    tween->SetStyle(engine::ui::Tween::Style::PingPong);
    tween->from = {};
    tween->to = {ArrowNudge, 0, 0};
    tween->SetDuration(ArrowNudgeSeconds);
    info->m_PossibleMatchArrowPositionParent = position;
    info->m_PossibleMatchArrowRotateParent = rotate;
    info->m_PossibleMatchArrowTween = tween;
    info->m_PossibleMatchEffectParent = B::Child(*root, "EffectParent");
    info->Awake();
    return info;
}

void ZKUIIngamePossibleMatchInfo::Awake()
{
    engine::Object* parent = m_PossibleMatchEffectParent.Get();
    if (!parent)
        return;
    for (auto& place : m_effects)
        if (!place.Get())
            if (ZKUIPossibleSwapEffect* effect = ZKUIPossibleSwapEffect::Create(*parent))
            {
                effect->SetParent(*parent);
                effect->SetActive(false);
                place = effect;
            }
}

void ZKUIIngamePossibleMatchInfo::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

void ZKUIIngamePossibleMatchInfo::SetActive(bool on)
{
    GetObject().SetActive(on);
}

void ZKUIIngamePossibleMatchInfo::SetRotatePossibleMatchArrowGroup(engine::Vector3 worldPosition,
                                                                   float angleDegrees)
{
    if (engine::Object* position = m_PossibleMatchArrowPositionParent.Get())
        position->GetTransform().SetPosition(worldPosition);
    if (engine::Object* rotate = m_PossibleMatchArrowRotateParent.Get())
        rotate->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(angleDegrees, {0, 0, 1}));
    if (engine::ui::TweenPosition* tween = m_PossibleMatchArrowTween.Get())
    {
        tween->PlayForward();
        tween->ResetToBeginning();
    }
}

void ZKUIIngamePossibleMatchInfo::SetActivePossibleMatchEffectAll(bool on)
{
    for (const auto& place : m_effects)
        if (ZKUIPossibleSwapEffect* effect = place.Get())
            effect->SetActive(on);
}

ZKUIPossibleSwapEffect* ZKUIIngamePossibleMatchInfo::GetPossibleSwapEffect(int index) const
{
    if (index < 0 || index >= SwapEffectCount)
        return nullptr;
    return m_effects[static_cast<size_t>(index)].Get();
}
