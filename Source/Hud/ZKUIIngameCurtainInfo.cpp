/*
 * Builds and drives the view of one curtain on the board: a cloth sprite, a line along its lower
 * edge, an icon for its mission and two clips. Create makes the tree inactive, and Initialize then
 * places and sizes it for one area. The hide shrinks the cloth from the height it has at that
 * moment, so Initialize has to size it first. Parts are reached through handles and tested before
 * use, so a missing part skips just its own step.
 */
#include "ZKUIIngameCurtainInfo.h"

#include "ZKBoardCoordinateMapper.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKHudBuild.h"
#include "ZKUIBoard.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameCurtainMissionIconObject.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

ZKUIIngameCurtainInfo* ZKUIIngameCurtainInfo::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "UIIngameCurtainInfo", {}, false);
    auto* curtain = root->AddComponent<ZKUIIngameCurtainInfo>();
    engine::ui::Sprite* cloth =
        ZKHudBuild::AddSprite(*root, "Cloth", "Atlas/IngameAtlas", "", {78, 78}, {}, 0);
    curtain->m_BGSprite = cloth;
    auto* tween = cloth->GetObject().AddComponent<engine::ui::TweenHeight>();
    // Off until StartHideDirectHide gives it real ends, so it does not drive the cloth's height
    // before then.
    tween->SetEnabled(false);
    curtain->_tweener = tween;
    curtain->_lineGroup = ZKHudBuild::Child(*root, "Line");
    curtain->m_edge = ZKHudBuild::AddSprite(*curtain->_lineGroup.Get(), "Edge", "Atlas/IngameAtlas",
                                            "White_All", {78, 4}, {}, 1);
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
    // Kept until SetActive(false) puts -1 back, so a hidden view belongs to no curtain.
    m_curtainId = area->Id;
    // The board view's own rule, so the cloth sits where the board's
    // curtain cells are on both boards of a PvP play.
    const ZKOverlayPlacement at = GetCurtainPlacement(mapper, area->X, area->Y, area->Width, area->Height);
    GetObject().GetTransform().SetLocalPosition({at.Centre.x, at.Centre.y, 0});
    if (engine::ui::Sprite* cloth = m_BGSprite.Get())
        cloth->SetDimensions(at.Size.x, at.Size.y);
    if (engine::Object* line = _lineGroup.Get())
    {
        // The origin is the cloth's centre, so half its height down is its lower edge: a cloth 156
        // high puts the line at -78.
        line->GetTransform().SetLocalPosition({0, -at.Size.y * 0.5f, 0});
        if (engine::ui::Sprite* edge = m_edge.Get())
            edge->SetDimensions(at.Size.x, 4);
        line->SetActive(true);
    }
    if (ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get())
    {
        // Off first, so a view used again for an area without requirements does not keep the
        // earlier icon. The first requirement is the one shown.
        icon->SetActive(false);
        if (!area->Requirements.empty())
        {
            icon->SetActive(true);
            icon->Set(area->Requirements.front().Required, area->Requirements.front());
        }
    }
    if (engine::ui::TweenHeight* tween = _tweener.Get())
    {
        tween->SetEnabled(false);
        // Both ends rest at the full height, so the tween has no way to go until a hide sets them.
        tween->from = tween->to = at.Size.y;
    }
    ResetHideAnimation();
    return true;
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
        // ResetHideAnimation leaves the animator disabled, so it is enabled again before the clip
        // is played.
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
        anim->Play(_hideAnim);
    }
    engine::ui::TweenHeight* tween = _tweener.Get();
    const engine::ui::Sprite* cloth = m_BGSprite.Get();
    if (tween == nullptr || cloth == nullptr)
        return;
    tween->SetDuration(duration);
    // Taken from the cloth as it stands, so the shrink begins without a jump.
    tween->from = cloth->GetHeight();
    tween->to = 0;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

engine::Vector3 ZKUIIngameCurtainInfo::GetMissionIconObjectWorldPos() const
{
    const ZKUIIngameCurtainMissionIconObject* icon = _missionIcon.Get();
    // Without an icon the curtain's own position stands in for it.
    return icon != nullptr ? icon->GetWorldPosition() : GetObject().GetTransform().GetPosition();
}
