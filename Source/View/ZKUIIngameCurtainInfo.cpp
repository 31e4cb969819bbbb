/*
 * Builds a curtain from a cloth sprite, an edge line and a counter, and keeps the three together
 * while the cloth shakes or shrinks. Initialize sizes the parts and stores the full height; it
 * does not activate the object, which is left to SetActive. After that the height tween changes
 * only the cloth, the animator supplies only the time of the hit clip, and Pose reads both on each
 * Update to place the parts.
 */
#include "ZKUIIngameCurtainInfo.h"

#include "ZKBoardCoordinateMapper.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKUIBoard.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIOverlayParts.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZKUIIngameCurtainInfo* ZKUIIngameCurtainInfo::Create(engine::Object& parent)
{
    engine::Object* root = ZKUIOverlayParts::Node(parent, "UIIngameCurtainInfo", false);
    auto* curtain = root->AddComponent<ZKUIIngameCurtainInfo>();
    // The cloth hangs from its top edge, so shrinking it slides it up.
    engine::ui::Sprite* cloth = ZKUIOverlayParts::Picture(*root, "Cloth", std::string(ClothSprite), {78, 78}, 0);
    cloth->SetPivot(engine::ui::Pivot::Top);
    curtain->m_BGSprite = cloth;
    auto* tween = cloth->GetObject().AddComponent<engine::ui::TweenHeight>();
    // The tween stays off until StartHideDirectHide, so it cannot touch the height that Initialize
    // gives the cloth.
    tween->SetEnabled(false);
    curtain->_tweener = tween;
    curtain->_lineGroup = ZKUIOverlayParts::Node(*root, "Line");
    curtain->m_edge = ZKUIOverlayParts::Picture(*curtain->_lineGroup.Get(), "Edge", "White_All", {78, 4}, 1);
    curtain->_missionIcon = ZKUIIngameCurtainMissionIconObject::Create(*root);
    auto* anim = root->AddComponent<ZKUIClipAnimator>();
    anim->AddClip(curtain->_hitAnim, HitClipSeconds);
    anim->AddClip(curtain->_hideAnim, HideClipSeconds);
    curtain->_anim = anim;
    return curtain;
}

bool ZKUIIngameCurtainInfo::Initialize(const ZKCurtainMissionInfo* area,
                                       const ZKBoardCoordinateMapper& mapper)
{
    if (area == nullptr)
        return false;
    m_curtainId = area->Id;
    // The board view's own rule, so the cloth sits where the board's
    // curtain cells are on both boards of a PvP play.
    const ZKOverlayPlacement at = GetCurtainPlacement(mapper, area->X, area->Y, area->Width, area->Height);
    GetObject().GetTransform().SetLocalPosition({at.Centre.x, at.Centre.y, 0});
    m_fullHeight = at.Size.y;
    if (engine::ui::Sprite* cloth = m_BGSprite.Get())
        cloth->SetDimensions(at.Size.x, at.Size.y);
    if (engine::Object* line = _lineGroup.Get())
    {
        if (engine::ui::Sprite* edge = m_edge.Get())
            edge->SetDimensions(at.Size.x, 4);
        line->SetActive(true);
    }
    if (ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get())
    {
        icon->SetActive(false);
        // The counter follows the first requirement only; with an empty list it stays hidden, and
        // front() is not reached.
        if (!area->Requirements.empty())
        {
            icon->SetActive(true);
            icon->Set(area->Requirements.front().Required, area->Requirements.front());
        }
    }
    if (engine::ui::TweenHeight* tween = _tweener.Get())
    {
        tween->SetEnabled(false);
        // Both ends are set to the full height, so the tween holds no range left over from an
        // earlier slide.
        tween->from = tween->to = at.Size.y;
    }
    ResetHideAnimation();
    // Posed here as well, so the parts fit the new area before the next Update.
    Pose();
    return true;
}

void ZKUIIngameCurtainInfo::Pose()
{
    engine::ui::Sprite* cloth = m_BGSprite.Get();
    if (cloth == nullptr)
        return;
    // The hit clip shakes the cloth and swells the counter, dying out.
    float shake = 0;
    float swell = 1;
    const ZKUIClipAnimator* anim = _anim.Get();
    // Only an enabled, playing hit clip moves anything here; during the hide clip shake stays 0
    // and swell stays 1.
    if (anim != nullptr && anim->IsEnabled() && anim->IsPlaying() && anim->GetCurrent() == _hitAnim)
    {
        const float u = std::min(anim->GetNormalizedTime(), 1.0f);
        // Three full swings under a falling factor: at u = 1/12 the sine is 1 and the shake is 6 *
        // 11/12 = 5.5 units, and at u = 1 it is 0. The swell peaks at 1.25 half-way.
        shake = HitShake * std::sin(6.0f * std::numbers::pi_v<float> * u) * (1.0f - u);
        swell = 1.0f + 0.25f * std::sin(std::numbers::pi_v<float> * u);
    }
    // The top edge stays fixed while the height falls. For a full height of 156 the top is at 78;
    // with 78 of the cloth left, the edge line sits at 0 and the counter at 39.
    const float top = m_fullHeight * 0.5f;
    const float height = cloth->GetHeight();
    cloth->GetTransform().SetLocalPosition({shake, top, 0});
    // The edge line and the counter ride up with the cloth as it slides.
    if (engine::Object* line = _lineGroup.Get())
        line->GetTransform().SetLocalPosition({shake, top - height, 0});
    if (ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get())
    {
        engine::Transform& t = icon->GetObject().GetTransform();
        t.SetLocalPosition({shake, top - height * 0.5f, 0});
        t.SetLocalScale({swell, swell, 1});
    }
}

void ZKUIIngameCurtainInfo::Update()
{
    Pose();
}

void ZKUIIngameCurtainInfo::ResetHideAnimation()
{
    if (ZKUIClipAnimator* anim = _anim.Get())
    {
        anim->Stop();
        anim->SetEnabled(false);
    }
}

void ZKUIIngameCurtainInfo::SetActive(bool on)
{
    GetObject().SetActive(on);
    if (!on)
        m_curtainId = -1;
}

void ZKUIIngameCurtainInfo::IncMissionIconObjectCount()
{
    if (ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get())
        icon->IncCurrCount();
    if (ZKUIClipAnimator* anim = _anim.Get())
    {
        // ResetHideAnimation leaves the animator disabled, and Pose ignores a disabled one, so it
        // has to be enabled for the shake to show.
        anim->SetEnabled(true);
        anim->Stop();
        anim->Play(_hitAnim);
    }
}

void ZKUIIngameCurtainInfo::StartHideDirectHide(float duration)
{
    if (ZKUIClipAnimator* anim = _anim.Get())
    {
        anim->SetEnabled(true);
        anim->Stop();
        // Playing the hide clip takes the place of the hit clip, which ends any shake still under
        // way. The visible slide comes from the tween below.
        anim->Play(_hideAnim);
    }
    engine::ui::TweenHeight* tween = _tweener.Get();
    const engine::ui::Sprite* cloth = m_BGSprite.Get();
    if (tween == nullptr || cloth == nullptr)
        return;
    tween->SetDuration(duration);
    // Starting from the present height rather than the full one keeps the cloth from jumping if it
    // is already part-way up. The id is kept, so the curtain can still be found by it until
    // SetActive(false).
    tween->from = cloth->GetHeight();
    tween->to = 0;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

engine::Vector3 ZKUIIngameCurtainInfo::GetMissionIconObjectWorldPos() const
{
    const ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get();
    // Without a counter the curtain's own position, the centre of its area, stands in.
    return icon != nullptr ? icon->GetWorldPosition() : GetObject().GetTransform().GetPosition();
}
