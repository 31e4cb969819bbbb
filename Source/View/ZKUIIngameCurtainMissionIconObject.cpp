/*
 * Shows a block colour with the number still to come. Set loads the goal, the collected count and
 * the colour; IncCurrCount and IncMaxCount then change one count each. All three end in Refresh,
 * which derives the label from the two counts, so a new way of changing them has to call it too.
 * Set does not activate the object; the owner does that through SetActive.
 */
#include "ZKUIIngameCurtainMissionIconObject.h"

#include "ZKCurtainRequirement.h"
#include "ZKUIOverlayParts.h"
#include "ZKUIUtil.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

ZKUIIngameCurtainMissionIconObject* ZKUIIngameCurtainMissionIconObject::Create(engine::Object& parent)
{
    engine::Object* root = ZKUIOverlayParts::Node(parent, "CurtainMissionIcon", false);
    auto* icon = root->AddComponent<ZKUIIngameCurtainMissionIconObject>();
    // The picture has no sprite name until Set picks one by colour.
    icon->m_MissionIconSprite = ZKUIOverlayParts::Picture(*root, "Icon", "", {56, 56}, 4);
    engine::Object* count = ZKUIOverlayParts::Node(*root, "Count");
    count->GetTransform().SetLocalPosition({0, -38, 0});
    auto* label = count->AddComponent<engine::ui::Label>();
    label->SetFontSize(28);
    label->SetDimensions(80, 34);
    label->SetAlignment(engine::TextAlign::Center);
    label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
    label->SetDepth(8);
    // White reads on the dark cloth.
    label->SetColor({1, 1, 1, 1});
    icon->m_CurrCountLabel = label;
    icon->m_GoalTransform = ZKUIOverlayParts::Node(*root, "Goal");
    return icon;
}

bool ZKUIIngameCurtainMissionIconObject::Set(int target, const ZKCurtainRequirement& requirement)
{
    m_maxCount = target;
    m_currCount = requirement.Collected;
    m_color = requirement.Color;
    if (engine::ui::Sprite* sprite = m_MissionIconSprite.Get())
        sprite->SetSpriteName(ZKUIUtil::GetCurtainSpriteName(m_color));
    Refresh();
    return true;
}

void ZKUIIngameCurtainMissionIconObject::IncCurrCount()
{
    // Capped at the goal, so extra blocks cannot use up a later IncMaxCount.
    if (m_currCount < m_maxCount)
        ++m_currCount;
    Refresh();
}

void ZKUIIngameCurtainMissionIconObject::IncMaxCount()
{
    ++m_maxCount;
    Refresh();
}

void ZKUIIngameCurtainMissionIconObject::Refresh()
{
    // With 10 wanted and 7 collected the label reads 3. At 0 or less it is hidden, and it comes
    // back if IncMaxCount raises the goal above the count.
    const int remain = m_maxCount - m_currCount;
    if (engine::ui::Label* label = m_CurrCountLabel.Get())
    {
        label->SetText(std::to_string(remain > 0 ? remain : 0));
        label->GetObject().SetActive(remain > 0);
    }
}

engine::Vector3 ZKUIIngameCurtainMissionIconObject::GetWorldPosition() const
{
    // The goal node is a child of the icon, so this point moves with the icon as the curtain poses
    // it.
    const engine::Object* goal = m_GoalTransform.Get();
    return goal != nullptr ? goal->GetTransform().GetPosition() : GetObject().GetTransform().GetPosition();
}

engine::Vector2 ZKUIIngameCurtainMissionIconObject::GetIconSize() const
{
    const engine::ui::Sprite* sprite = m_MissionIconSprite.Get();
    return sprite != nullptr ? engine::Vector2{sprite->GetWidth(), sprite->GetHeight()} : engine::Vector2{};
}

void ZKUIIngameCurtainMissionIconObject::SetActive(bool on)
{
    GetObject().SetActive(on);
}

bool ZKUIIngameCurtainMissionIconObject::IsActive() const
{
    // Reads the icon's own switch only, so it can be true while a parent is inactive.
    return GetObject().IsActiveSelf();
}

void ZKUIIngameCurtainMissionIconObject::SetParent(engine::Object& parent)
{
    GetObject().GetTransform().SetParent(&parent.GetTransform());
}
