/*
 * Moves an actor's area between its two places and shows, fades and fills its time bar. Create
 * builds the parts, Initialize puts them in the waiting state, and PlayAreaDirect starts the slide
 * and the bar's fade together. The bar's group object is switched on before a fade and off after a
 * fade out, with m_barShown telling the finish callback which of the two has ended.
 */
#include "ZKUIPlayerAreaObject.h"

#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <cmath>

ZKUIPlayerAreaObject* ZKUIPlayerAreaObject::Create(engine::Object& parent, float barWidth,
                                                   engine::Vector3 startOffset)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "PlayerArea", startOffset);
    auto* area = root->AddComponent<ZKUIPlayerAreaObject>();
    area->m_AreaStartPos = B::Child(parent, "AreaStartPos", startOffset);
    area->m_AreaEndPos = B::Child(parent, "AreaEndPos");
    area->m_twAreaTransform = B::AddTween<engine::ui::TweenPosition>(*root);
    area->m_AreaLocker = B::Child(*root, "AreaLocker", {}, false);
    engine::Object* bar = B::Child(*root, "TimeBar", {}, false);
    engine::ui::Sprite* bg = B::AddSprite(*bar, "TimeBarBG", B::CommonAtlas, "UI_Bar_BG", {barWidth, 12}, {}, 2);
    // The background sprite stands for the bar, but its parent, the TimeBar group, is what gets
    // switched on and off.
    area->m_TimeBarSprite = bg;
    area->m_TimeBarFill = B::AddFill(bg->GetObject(), "TimeBarFill", "UI_Bar_Fill", {barWidth, 12}, {}, 3);
    auto* fade = B::AddTween<engine::ui::TweenAlpha>(bg->GetObject());
    area->_timeBarAlpha = fade;
    const engine::Handle<ZKUIPlayerAreaObject> handle(area);
    // This runs after a fade in as well, so m_barShown is tested to keep a bar that has just
    // appeared from being switched off.
    fade->AddOnFinished(
        [handle]
        {
            // Faded out: off, so the bar costs nothing until its next turn.
            ZKUIPlayerAreaObject* self = handle.Get();
            const engine::ui::Sprite* sprite = self ? self->m_TimeBarSprite.Get() : nullptr;
            if (sprite && !self->m_barShown)
                sprite->GetObject().GetParent()->SetActive(false);
        });
    return area;
}

// A missing place falls back to the area's present position, so a reset or slide toward it leaves
// the area where it is.
engine::Vector3 ZKUIPlayerAreaObject::PlaceOf(const engine::Handle<engine::Object>& place) const
{
    const engine::Object* p = place.Get();
    return p ? p->GetTransform().GetLocalPosition() : GetTransform().GetLocalPosition();
}

void ZKUIPlayerAreaObject::ResetLockPosition()
{
    // The slide is stopped first; left running, it would carry the area away from the start place
    // again.
    if (engine::ui::TweenPosition* slide = m_twAreaTransform.Get())
        slide->SetEnabled(false);
    GetTransform().SetLocalPosition(PlaceOf(m_AreaStartPos));
}

bool ZKUIPlayerAreaObject::Initialize(const ZKGamePropertyData* properties)
{
    // Kept as a plain pointer and read again at each PlayAreaDirect, so the properties must
    // outlive their use here.
    m_properties = properties;
    ResetLockPosition();
    m_ratio = 0;
    if (engine::ui::Sprite* fill = m_TimeBarFill.Get())
        fill->SetFillAmount(0);
    m_barShown = false;
    if (engine::ui::TweenAlpha* fade = _timeBarAlpha.Get())
        ZKHudBuild::Glide(*fade, 0.0f, 0.0f, 0);
    if (engine::ui::Sprite* bar = m_TimeBarSprite.Get())
        bar->GetObject().GetParent()->SetActive(false);
    SetActiveAreaLocker(true);
    return true;
}

void ZKUIPlayerAreaObject::SetActiveAreaLocker(bool on)
{
    if (engine::Object* locker = m_AreaLocker.Get(); locker && locker->IsActiveSelf() != on)
        locker->SetActive(on);
}

void ZKUIPlayerAreaObject::PlayAreaDirect(bool isCurrent, float duration, float delay)
{
    // The bar comes before the slide's test, so it still fades when there is no slide tween.
    PlayTimeBarShowHide(isCurrent, duration, delay);
    engine::ui::TweenPosition* slide = m_twAreaTransform.Get();
    if (!slide)
        return;
    slide->SetDelay(std::fmax(delay, 0.0f));
    slide->SetCurve(m_properties ? ZKHudBuild::Curve(m_properties->m_AreaLineAnimCurveNormal)
                                 : engine::ui::AnimationCurve{});
    // From where it stands: a slide under way turns toward the end smoothly,
    // and an area already there stays put.
    ZKHudBuild::Glide(*slide, GetTransform().GetLocalPosition(), PlaceOf(m_AreaEndPos), duration);
}

void ZKUIPlayerAreaObject::PlayTimeBarShowHide(bool show, float duration, float delay)
{
    engine::ui::Sprite* bar = m_TimeBarSprite.Get();
    engine::ui::TweenAlpha* fade = _timeBarAlpha.Get();
    if (!bar || !fade)
        return;
    engine::Object& group = *bar->GetObject().GetParent();
    // An inactive group counts as fully faded, whatever alpha its sprite still holds. A visible
    // one goes on from its present value: a bar shown again at 0.4 glides from 0.4 to 1 without a
    // jump.
    const float alpha = group.IsActiveSelf() ? bar->GetAlpha() : 0.0f;
    m_barShown = show;
    // Nothing is visible to fade, so the group goes off at once. This also covers a bar whose fade
    // in has not yet left zero.
    if (!show && alpha <= 0)
    {
        group.SetActive(false);
        return;
    }
    group.SetActive(true);
    fade->SetDelay(std::fmax(delay, 0.0f));
    ZKHudBuild::Glide(*fade, alpha, show ? 1.0f : 0.0f, duration);
    // A fade out without length switches the group off here and does not depend on the finish
    // callback.
    if (duration <= 0 && !show)
        group.SetActive(false);
}

engine::Vector3 ZKUIPlayerAreaObject::UpdateCurrentTimeBarSlider(float ratio)
{
    // Limits the ratio to 0 to 1: 1.3 becomes 1 and -0.2 becomes 0, while NaN and both infinities
    // become 0. The value is stored even when the sprites are gone.
    m_ratio = std::isfinite(ratio) ? std::fmin(std::fmax(ratio, 0.0f), 1.0f) : 0.0f;
    engine::ui::Sprite* fill = m_TimeBarFill.Get();
    const engine::ui::Sprite* bar = m_TimeBarSprite.Get();
    if (!fill || !bar)
        return {};
    fill->SetFillAmount(m_ratio);
    const engine::Transform& t = bar->GetObject().GetTransform();
    const engine::Vector3 local = t.GetLocalPosition();
    const int w = static_cast<int>(bar->GetWidth());
    // Measured from the bar's left edge: with width 200 at local x 0, a ratio of 0.25 gives 0 -
    // 100 + 50 = -50. The half width is an integer division, so a width of 205 starts at -102.
    const engine::Vector3 point{local.x - static_cast<float>(w / 2) + static_cast<float>(w) * m_ratio,
                                local.y, local.z};
    const engine::Object* parent = bar->GetObject().GetParent();
    // The point is in the space of the bar's parent, so it is the parent's transform that takes it
    // to world space.
    return parent ? parent->GetTransform().TransformPoint(point) : point;
}

bool ZKUIPlayerAreaObject::IsTimeBarShown() const
{
    const engine::ui::Sprite* bar = m_TimeBarSprite.Get();
    // The flag alone is not enough: a bar meant to be shown still counts as hidden while an object
    // above it is inactive.
    return m_barShown && bar && bar->GetObject().IsActiveInHierarchy();
}
