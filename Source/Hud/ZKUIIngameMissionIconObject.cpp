/*
 * Shows one goal: its picture, the number still to collect and a check. Create builds the three
 * parts and keeps them in handles. Set and the two Inc methods change the stored counts and end in
 * Refresh, the one place that turns counts into label and check. SetPicture touches only the
 * picture, so it may come before or after the counts.
 */
#include "ZKUIIngameMissionIconObject.h"

#include "ZKHudBuild.h"
#include "ZKMissionTarget.h"
#include "ZKUIUtil.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

ZKUIIngameMissionIconObject* ZKUIIngameMissionIconObject::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "MissionIcon", {}, false);
    auto* icon = root->AddComponent<ZKUIIngameMissionIconObject>();
    icon->m_MissionIconSprite = ZKHudBuild::AddSprite(*root, "Icon", "", "", {72, 72}, {0, 8, 0}, 4);
    icon->m_MissionIconSprite.Get()->SetType(engine::ui::Sprite::Type::Simple);
    icon->m_CurrCountLabel = ZKHudBuild::AddLabel(*root, "Count", 30, {90, 36}, {0, -44, 0}, 8);
    icon->m_CheckSprite = ZKHudBuild::AddSprite(*root, "Check", ZKHudBuild::CommonAtlas, "hud_check",
                                                {40, 40}, {24, -30, 0}, 9);
    icon->m_CheckSprite.Get()->SetType(engine::ui::Sprite::Type::Simple);
    // The new counts are 0 of 0, which Refresh would read as done, so the check is hidden by hand
    // until real counts arrive.
    icon->m_CheckSprite.Get()->GetObject().SetActive(false);
    return icon;
}

bool ZKUIIngameMissionIconObject::Set(int current, int target)
{
    m_currCount = current;
    m_maxCount = target;
    Refresh();
    return true;
}

void ZKUIIngameMissionIconObject::SetPicture(const ZKMissionTarget& target)
{
    engine::ui::Sprite* sprite = m_MissionIconSprite.Get();
    if (!sprite)
        return;
    const ZKAnimalSize animal = target.IsAnimal ? ZKAnimalSize::Animal_1x1 : ZKAnimalSize::None;
    std::string name = ZKUIUtil::GetMissionIconSpriteName(target.Color, target.BlockType, target.CoverType,
                                                          target.CementType, target.CellType, animal);
    // Leaving before SetAtlas keeps the last atlas and the last sprite name together as a pair.
    if (name.empty())
        return;
    sprite->SetAtlas(ZKUIUtil::GetBlockAtlasPath(target.Color, target.BlockType, target.CoverType,
                                                 target.CementType, target.CellType));
    sprite->SetSpriteName(std::move(name));
}

void ZKUIIngameMissionIconObject::IncCurrCount()
{
    // Stopping at the maximum means no surplus is stored: at 8 of 8 a further count changes
    // nothing, and a later IncMaxCount gives 8 of 9, so 1 is left and the check goes away. Set
    // applies no such cap.
    if (m_currCount < m_maxCount)
        ++m_currCount;
    Refresh();
}

void ZKUIIngameMissionIconObject::IncMaxCount()
{
    ++m_maxCount;
    Refresh();
}

// The counts stay stored, so the next Set or Inc call runs Refresh and brings the label or the
// check back.
bool ZKUIIngameMissionIconObject::ShowOnlyIcon()
{
    if (engine::ui::Sprite* check = m_CheckSprite.Get())
        check->GetObject().SetActive(false);
    if (engine::ui::Label* label = m_CurrCountLabel.Get())
        label->GetObject().SetActive(false);
    return true;
}

void ZKUIIngameMissionIconObject::Refresh()
{
    // 5 of 8 puts 3 on the label; at 8 of 8 the label is switched off and the check on.
    const int remain = std::max(0, m_maxCount - m_currCount);
    if (engine::ui::Label* label = m_CurrCountLabel.Get())
    {
        label->SetText(std::to_string(remain));
        label->GetObject().SetActive(remain > 0);
    }
    if (engine::ui::Sprite* check = m_CheckSprite.Get())
        check->GetObject().SetActive(remain == 0);
}

engine::Vector3 ZKUIIngameMissionIconObject::GetWorldPosition() const
{
    const engine::ui::Sprite* sprite = m_MissionIconSprite.Get();
    return sprite ? sprite->GetObject().GetTransform().GetPosition() : GetTransform().GetPosition();
}

engine::Vector2 ZKUIIngameMissionIconObject::GetIconSize() const
{
    const engine::ui::Sprite* sprite = m_MissionIconSprite.Get();
    return sprite ? engine::Vector2{sprite->GetWidth(), sprite->GetHeight()} : engine::Vector2{};
}

void ZKUIIngameMissionIconObject::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

bool ZKUIIngameMissionIconObject::IsActive() const
{
    return GetObject().IsActiveSelf();
}
