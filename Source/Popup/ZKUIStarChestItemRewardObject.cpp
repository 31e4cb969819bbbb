/*
 * Builds and runs one reward cell of a chest step, used for the normal and the ticket reward
 * alike. Build lays out the cell and ties its buttons to the click methods; Set stores the kind,
 * flags, star count and callbacks that those methods read later, and shows the matching parts. A
 * take press goes to the reward callback, while the other presses end in a toast, the info
 * callback or an avatar preview.
 */
#include "ZKUIStarChestItemRewardObject.h"

#include "ZKContentsTables.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKSocialServices.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using C = ZKUIStarChestItemRewardObject;

// Wraps a click method as a button handler. The cell is held by handle and looked up at press
// time, so a press after it is gone does nothing, as does one made while popup input is locked.
template <class F> std::function<void()> Call(C* cell, F f)
{
    return [cell = engine::Handle<C>(cell), f]
    {
        if (C* c = cell.Get(); c && !ZKPopupRequest::IsInputLocked())
            (c->*f)();
    };
}
} // namespace

ZKUIStarChestItemRewardObject* ZKUIStarChestItemRewardObject::Build(engine::Object& root)
{
    auto* cell = root.AddComponent<C>();
    engine::ui::Sprite* on = PB::B::AddSprite(root, "BG_On", PB::B::CommonAtlas, "UI_Frame", {190, 180}, {}, 20);
    on->SetColor({1.0f, 0.85f, 0.35f, 1});
    cell->m_BGOnSprite = on;
    engine::ui::Sprite* off = PB::B::AddSprite(root, "BG_Off", PB::B::CommonAtlas, "UI_Frame", {190, 180}, {}, 20);
    off->SetColor({0.75f, 0.72f, 0.7f, 1});
    cell->m_BGOffSprite = off;
    cell->m_RewardIconsetter = PB::ItemIcon(root, "Icon_Reward", {0, 32, 0}, 72, 22);
    // The picture takes presses of its own, apart from the button below it, so the reward can be
    // looked at whether or not it can be taken.
    if (engine::ui::Sprite* picture = cell->m_RewardIconsetter.Picture.Get())
    {
        picture->SetHitTarget(true);
        PB::B::AddButton(*picture, Call(cell, &C::OnClickRewardItem));
    }
    engine::Object* get = PB::TextButton(root, "Button_Get", "UI_Button_Green", {0, -62, 0},
                                         ZKPopupText::Get(Texts::Take, "Take"), Call(cell, &C::OnClickReward),
                                         {150, 48});
    cell->m_GetButtonGroup = get;
    // The info group shares the take button's place, and Set shows exactly one of the two.
    engine::Object* info = PB::B::Child(root, "Group_Info", {0, -62, 0});
    cell->m_InfoButtonGroup = info;
    engine::ui::Sprite* infoBG = PB::B::AddSprite(*info, "Button_Info", PB::B::CommonAtlas, "UI_Button_Grey",
                                                  {150, 48}, {}, 24);
    infoBG->SetHitTarget(true);
    PB::B::AddButton(*infoBG, Call(cell, &C::OnClickInfo));
    PB::B::AddSprite(*info, "Star", PB::B::CommonAtlas, "Icon_Star", {34, 34}, {-42, 0, 0}, 26);
    PB::Caption(*info, "Label_Info", 26, {90, 40}, {16, 0, 0}, "?", 26)->SetColor({1, 1, 1, 1});
    engine::Object* got = PB::B::Child(root, "Group_AlreadyGet", {}, false);
    cell->m_AlreadyGetGroup = got;
    // The depths stack the marks over the cell: the shade at 27 dims the background, icon and
    // buttons, while the check at 28 and the lock at 29 stay clear above it.
    engine::ui::Sprite* shade = PB::B::AddSprite(*got, "Shade", "", "", {186, 176}, {}, 27);
    shade->SetColor({1, 1, 1, 0.45f});
    PB::B::AddSprite(*got, "Check", PB::B::CommonAtlas, "hud_check", {70, 70}, {0, 32, 0}, 28);
    engine::Object* lock = PB::B::Child(root, "Group_Lock", {}, false);
    cell->m_LockGroup = lock;
    PB::B::AddSprite(*lock, "Lock", PB::B::CommonAtlas, "hud_lock", {60, 60}, {62, 56, 0}, 29);
    engine::Object* focus = PB::B::Child(root, "TutorialFocus", {}, false);
    cell->m_TutorialFocusObject = focus;
    return cell;
}

void ZKUIStarChestItemRewardObject::Set(RewardCallback onReward, InfoCallback onInfo, int32_t needStars,
                                        ZKStarChestKind kind, uint32_t rewardDropID, bool collectable, bool collected,
                                        bool locked)
{
    // These values are kept because the presses come later: OnClickInfo picks its answer from
    // them, and OnClickReward passes the kind on.
    m_kind = kind;
    m_locked = locked;
    m_collected = collected;
    m_needStars = needStars;
    m_onReward = std::move(onReward);
    m_onInfo = std::move(onInfo);
    PB::SetShown(m_AlreadyGetGroup, collected);
    PB::SetShown(m_LockGroup, locked);
    // A taken reward keeps the lit background but loses the take button. With collectable false
    // and collected true, the cell shows the lit frame, the check mark and the info button.
    const bool lit = collectable || collected;
    if (engine::ui::Sprite* on = m_BGOnSprite.Get())
        on->SetEnabled(lit);
    if (engine::ui::Sprite* off = m_BGOffSprite.Get())
        off->SetEnabled(!lit);
    PB::SetShown(m_GetButtonGroup, collectable);
    PB::SetShown(m_InfoButtonGroup, !collectable);
    // From here on only the icon is at stake. With an id of 0, or a drop whose first group is
    // missing or empty, the cell returns with its state updated and its icon as it was.
    if (rewardDropID == 0)
        return;
    const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(rewardDropID);
    if (!drop || drop->Datas.empty() || !drop->Datas.front() || drop->Datas.front()->Datas.empty())
        return;
    // The cell has a single icon, so only the first item of the first group is shown, with its
    // MinCount as the number. An item missing from the tables still sets the id and count, with
    // empty picture names.
    const ZKRewardDropAssignItem& first = *drop->Datas.front()->Datas.front();
    const ZKItemData* item = ZKContentsTables::Item(first.ItemRefUID);
    PB::SetIcon(m_RewardIconsetter, first.ItemRefUID, first.MinCount, item ? item->IconAtlas : std::string(),
                item ? item->IconSprite : std::string());
}

void ZKUIStarChestItemRewardObject::SetActiveTutorialFocusObject(bool on)
{
    PB::SetShown(m_TutorialFocusObject, on);
}

void ZKUIStarChestItemRewardObject::OnClickReward()
{
    // The kind is what lets one callback serve both cells of a row.
    if (m_onReward)
        m_onReward(m_kind);
}

void ZKUIStarChestItemRewardObject::OnClickInfo()
{
    // The order of the tests matters: a taken reward says so even when its ticket is locked, and
    // the lock is answered before the star count, because more stars would not open a locked
    // ticket chest.
    if (m_collected)
        return ZKPopupOpener::ShowToast(ZKPopupText::Get(Texts::AlreadyTaken, "You have taken this reward."), 0, 0,
                                        true);
    if (m_kind == ZKStarChestKind::TicketChest && m_locked)
    {
        // A locked ticket cell shows no toast of its own; the callback decides what happens, and
        // without one the press passes silently.
        if (m_onInfo)
            m_onInfo();
        return;
    }
    // A needed count of 30 turns the fallback text into "Collect 30 stars to open it."
    ZKPopupOpener::ShowToast(ZKPopupText::Format(ZKPopupText::Get(Texts::NeedStars, "Collect {0} stars to open it."),
                                                 std::to_string(m_needStars)),
                             0, 0, true);
}

// Returns true only when the preview was really opened. An unknown item, one that is no avatar, or
// an unset preview service gives false, so the caller can answer the press in another way;
// OnClickRewardItem does so, while the ticket row ignores the result.
bool ZKUIStarChestItemRewardObject::PreviewIfAvatar(uint32_t itemUID)
{
    const ZKItemData* item = ZKContentsTables::Item(itemUID);
    const auto& preview = ZKSocialServices::Get().OpenAvatarPreview;
    if (!item || !item->IsAvatar() || !preview)
        return false;
    preview(item->UID, nullptr);
    return true;
}

void ZKUIStarChestItemRewardObject::OnClickRewardItem()
{
    // An avatar is tried on; any other reward tells what it needs.
    if (!PreviewIfAvatar(m_RewardIconsetter.ItemUID))
        OnClickInfo();
}
