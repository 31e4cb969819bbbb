/*
 * Builds and drives the swap hint: one arrow and a fixed set of glowing markers. The arrow hangs
 * from three nested objects, so its place, its turn and its nudge are set apart from one another.
 * SetRotatePossibleMatchArrowGroup places and turns the arrow, while the markers are reached one
 * by one through GetPossibleSwapEffect. Awake fills the marker places, hidden at first, and
 * SetActivePossibleMatchEffectAll shows or hides them together.
 */
#include "ZKUIIngamePossibleMatchInfo.h"

#include "ZKHudBuild.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <cmath>

namespace
{
using B = ZKHudBuild;

} // namespace

ZKUIPossibleSwapEffect* ZKUIPossibleSwapEffect::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIPossibleSwapEffect", {}, false);
    auto* effect = root->AddComponent<ZKUIPossibleSwapEffect>();
    engine::ui::Sprite* glow = B::AddSprite(*root, "Glow", B::CommonAtlas, "hud_hint_glow", {80, 80}, {}, 55);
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
    // Showing a marker that is already on starts its pulse over, since the glide is not tied to a
    // change of state.
    if (!on)
        return;
    // Each showing pulses from its brightest.
    if (engine::ui::TweenColor* pulse = m_twColor.Get())
        B::Glide(*pulse, engine::Color{1, 1, 1, 1}, engine::Color{1, 1, 1, 0.35f}, PulseSeconds);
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
    // The tween moves this object along its own x axis. Because it sits below ArrowRotate, that
    // axis points where the arrow does, so at 90 degrees the same 0 to 16 nudge goes up.
    engine::Object* nudge = B::Child(*rotate, "ArrowNudge");
    info->m_arrow = B::AddSprite(*nudge, "Arrow", B::CommonAtlas, ArrowSpriteFor(0), {60, 60}, {}, 58);
    auto* tween = B::AddTween<engine::ui::TweenPosition>(*nudge);
    tween->SetStyle(engine::ui::Tween::Style::PingPong);
    tween->from = {};
    tween->to = {ArrowNudge, 0, 0};
    tween->SetDuration(ArrowNudgeSeconds);
    info->m_PossibleMatchArrowPositionParent = position;
    info->m_PossibleMatchArrowRotateParent = rotate;
    info->m_PossibleMatchArrowTween = tween;
    info->m_PossibleMatchEffectParent = B::Child(*root, "EffectParent");
    // Awake makes the markers under m_PossibleMatchEffectParent, so it has to run after that
    // handle is set; a run without it just returns. Places already filled are skipped, so a repeat
    // makes no second set.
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
    // The UI draws pictures upright, so the picture faces the nearest quarter
    // itself; its own turn takes that quarter back, so a drawing that turns
    // pictures shows the exact angle.
    if (engine::ui::Sprite* arrow = m_arrow.Get())
    {
        arrow->SetSpriteName(ArrowSpriteFor(angleDegrees));
        // At 100 degrees the quarter is 90: the up picture is turned by 100 - 90 = 10 degrees and
        // so points at 100. The rounding must match ArrowSpriteFor, which also takes halves away
        // from zero, or picture and counter-turn would be 90 degrees apart.
        const float quarter = std::round(angleDegrees / 90.0f) * 90.0f;
        arrow->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(-quarter, {0, 0, 1}));
    }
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

const char* ZKUIIngamePossibleMatchInfo::ArrowSpriteFor(float angleDegrees)
{
    static constexpr const char* facings[] = {"hud_hint_arrow_right", "hud_hint_arrow_up",
                                              "hud_hint_arrow_left", "hud_hint_arrow_down"};
    // lround has no defined result for NaN or infinity, so those point right.
    if (!std::isfinite(angleDegrees))
        return facings[0];
    // The remainder keeps the sign of the angle, so 4 is added before the second one: -90 gives
    // -1, then 3, down; 450 gives 5, then 1, up.
    const long quarter = std::lround(angleDegrees / 90.0f) % 4;
    return facings[(quarter + 4) % 4];
}

ZKUIPossibleSwapEffect* ZKUIIngamePossibleMatchInfo::GetPossibleSwapEffect(int index) const
{
    if (index < 0 || index >= SwapEffectCount)
        return nullptr;
    return m_effects[static_cast<size_t>(index)].Get();
}
