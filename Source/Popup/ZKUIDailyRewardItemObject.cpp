/*
 * Builds and fills one calendar tile. Build creates the widgets and stores handles to them in the
 * component, and the later setters write only through those handles. Set keeps the day index,
 * which a press on the background hands to the listener. The second reward and the glow have their
 * own setters, so filling a tile for a day with two rewards takes a further call after Set.
 */
#include "ZKUIDailyRewardItemObject.h"

#include "ZKPopupText.h"
#include "ZKTransformUtil.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using T = ZKUIDailyRewardItemObject;
} // namespace

ZKUIDailyRewardItemObject* ZKUIDailyRewardItemObject::Build(engine::Object& root)
{
    auto* tile = root.AddComponent<T>();
    engine::ui::Sprite* bg = PB::B::AddSprite(root, "BG", PB::B::CommonAtlas, "UI_Frame", {140, 180}, {}, 20);
    bg->SetHitTarget(true);
    // The button holds a handle instead of a raw pointer, so a press after the component is gone
    // finds null and does nothing. Presses are also dropped while popup input is locked.
    PB::B::AddButton(*bg, [tile = engine::Handle<T>(tile)]
                     {
                         if (T* t = tile.Get(); t && !ZKPopupRequest::IsInputLocked())
                             t->OnClickEnter();
                     });
    engine::Object* tomorrow = PB::B::Child(root, "Group_BGTomorrow");
    tile->m_BGTomorrowGroup = tomorrow;
    PB::B::AddSprite(*tomorrow, "Shade", "", "", {134, 174}, {}, 21)->SetColor({1, 1, 1, 0.35f});
    tile->m_DayLabel = PB::Caption(root, "Label_Day", 24, {130, 30}, {0, 66, 0}, {}, 23);
    tile->m_RewardIconSetter01 = PB::ItemIcon(root, "Icon_01", {0, 8, 0}, 74, 22);
    tile->m_RewardIconSetter02 = PB::ItemIcon(root, "Icon_02", {38, -22, 0}, 44, 24);
    engine::Object* check = PB::B::Child(root, "Group_Check", {}, false);
    tile->m_AlreadyGetRewardCheckGroup = check;
    PB::B::AddSprite(*check, "Shade", "", "", {134, 174}, {}, 28)->SetColor({1, 1, 1, 0.5f});
    PB::B::AddSprite(*check, "Check", PB::B::CommonAtlas, "hud_check", {72, 72}, {0, 4, 0}, 30);
    engine::Object* effect = PB::B::Child(root, "Group_Effect", {}, false);
    tile->m_EfectGroup = effect;
    PB::B::AddSprite(*effect, "Glow", PB::B::CommonAtlas, "hud_hint_glow", {156, 196}, {}, 19);
    return tile;
}

bool ZKUIDailyRewardItemObject::Set(ZKDailyRewardDayState state, uint32_t itemUID, int32_t dayIndex, int32_t count,
                                    const std::string& atlas, const std::string& sprite)
{
    m_dayIndex = dayIndex;
    // The stored index counts from zero and the label from one: dayIndex 0 reads "Day 1" and 6
    // reads "Day 7". The listener still gets the zero-based value.
    PB::SetText(m_DayLabel, ZKPopupText::Format(ZKPopupText::Get(DayText, "Day {0}"), std::to_string(dayIndex + 1)));
    PB::SetIcon(m_RewardIconSetter01, itemUID, count, atlas, sprite);
    UpdateCheckGroups(state);
    return true;
}

void ZKUIDailyRewardItemObject::UpdateCheckGroups(ZKDailyRewardDayState state)
{
    // Any state other than these two leaves the groups exactly as they were. AlreadyGetReward
    // shows the check and hides the tomorrow shade; Tomorrow does the reverse, so the two marks
    // are not switched on together here.
    if (state != ZKDailyRewardDayState::Tomorrow && state != ZKDailyRewardDayState::AlreadyGetReward)
        return;
    const bool taken = state == ZKDailyRewardDayState::AlreadyGetReward;
    PB::SetShown(m_AlreadyGetRewardCheckGroup, taken);
    PB::SetShown(m_AlreadyGetRewardCheckGroup2, taken);
    PB::SetShown(m_BGTomorrowGroup, !taken);
}

void ZKUIDailyRewardItemObject::UpdateRewardIcon2(uint32_t itemUID, const std::string& atlas,
                                                  const std::string& sprite, int32_t count)
{
    PB::SetIcon(m_RewardIconSetter02, itemUID, count, atlas, sprite);
}

void ZKUIDailyRewardItemObject::SetActiveEffect(bool on)
{
    PB::SetShown(m_EfectGroup, on);
}

void ZKUIDailyRewardItemObject::OnClickEnter()
{
    // The listener is optional; without one the press has no effect.
    if (m_listener)
        m_listener(m_dayIndex);
}

void ZKUIDailyRewardItemObject::SetActive(bool on)
{
    // Compares with the object's own flag, not its parents' state, so a repeated call with the
    // same value does not toggle the object again.
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

void ZKUIDailyRewardItemObject::SetParent(engine::Object* parent)
{
    // A null parent leaves the tile where it is instead of detaching it.
    if (parent)
        ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &GetObject().GetTransform());
}
