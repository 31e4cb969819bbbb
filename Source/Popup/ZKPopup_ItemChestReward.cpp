/*
 * Plays a reward chest as a chain of timed routines. OnShow trims the reward list and starts two
 * of them: one shows the burst glow, the other swaps the closed chest for the open one, moves the
 * icon out and then shows the take button. That button either presents the items made from pieces
 * one by one and then offers the exit button, or goes straight to closing. The routines share
 * m_args, which OnHide sets to null, and the visibility of the button groups, which tells the
 * click and close handlers what stage the popup has reached.
 */
#include "ZKPopup_ItemChestReward.h"

#include "ZKContentsTables.h"
#include "ZKMessageSender.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKUIMessages.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ItemChestReward;
// Shared by both chest sprites, the glow and the icon parent, so the sprites swap in place and the
// icon starts from the chest.
constexpr engine::Vector3 ChestAt{0, 40, 0};

// Creates the widgets and stores handles to them in the popup. OnShow sets the visibility of the
// chest, glow, icons and buttons anew, so the states given here hold only until then.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 720});
    popup->m_TitleLabel =
        PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 290, 0}, ZKPopupText::Get(P::Texts::Title, "A chest for you!"));
    engine::ui::Sprite* shut = PB::B::AddSprite(panel, "Chest_Closed", PB::B::CommonAtlas, "UI_Frame", {240, 200}, ChestAt, 20);
    shut->SetColor({0.75f, 0.45f, 0.15f, 1});
    popup->m_ChestClosedSprite = shut;
    engine::ui::Sprite* open = PB::B::AddSprite(panel, "Chest_Open", PB::B::CommonAtlas, "UI_Panel", {260, 220}, ChestAt, 20);
    open->SetColor({1.0f, 0.8f, 0.35f, 1});
    open->SetEnabled(false);
    popup->m_ChestOpenSprite = open;
    engine::Object* boom = PB::B::Child(panel, "BoomEffect", ChestAt, false);
    popup->m_BoomEffect = boom;
    PB::B::AddSprite(*boom, "Glow", PB::B::CommonAtlas, "hud_hint_glow", {360, 320}, {}, 19);
    engine::Object* icons = PB::B::Child(panel, "RewardItemIconParent", ChestAt);
    popup->m_RewardItemIconParent = icons;
    // An empty marker: PlayOpenDirect reads its position as the point where the icons come to
    // rest, so moving it here moves the end of the flight.
    popup->m_MoveToEndPosition1 = PB::B::Child(panel, "MoveToEndPosition1", {0, 175, 0});
    for (size_t i = 0; i < P::MaxRewardIconCount; ++i)
        popup->ItemIconList.push_back({PB::ItemIcon(*icons, "ChestRewardItemIcon_" + std::to_string(i), {}, 150, 30)});
    engine::Object* locker = PB::B::Child(panel, "Group_Locker", {}, false);
    popup->m_LockerGroup = locker;
    // Alpha 0 keeps the blocker invisible while it covers the whole 600 by 720 panel.
    PB::B::AddSprite(*locker, "Blocker", "", "", {600, 720}, {}, 40)->SetColor({1, 1, 1, 0});
    engine::Object* openButton = PB::TextButton(panel, "Button_OpenReward", "UI_Button_Green", {0, -250, 0},
                                                ZKPopupText::Get(P::Texts::Open, "Take it"),
                                                PB::On(popup, &P::OnClickOpenReward));
    popup->m_NoneAdsButtonGroup = openButton;
    popup->m_AdsButtonGroup = PB::B::Child(panel, "Group_Ads", {}, false);
    // The exit button takes the same spot as the open button, so the two must not be shown
    // together; PlayMadeItemDirect hides one before it shows the other.
    engine::Object* exit = PB::TextButton(panel, "Button_Exit", "UI_Button_Grey", {0, -250, 0},
                                          ZKPopupText::Get(P::Texts::Ok, "OK"), PB::On(popup, &P::OnClickClose));
    popup->m_ExitButtonGroup = exit;
    // The blocker stands over the buttons only while it is up.
    PB::LiftAbovePanel(*locker, 45);
}

// A handle whose object is gone is skipped, so the routines can go on moving icons without
// checking them first.
void Place(const engine::Handle<engine::Object>& object, engine::Vector3 at)
{
    if (engine::Object* o = object.Get())
        o->GetTransform().SetLocalPosition(at);
}
} // namespace

void ZKPopup_ItemChestReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The first call registers; later ones find the path taken and leave.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_ItemChestReward";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// Returns false for args of another type, and also when no entry with an item is left.
bool ZKPopup_ItemChestReward::OnShow(ZKPopupArgs& args)
{
    m_args = dynamic_cast<ZKPopup_ItemChestRewardArgs*>(&args);
    // Routines left over from an earlier show would go on changing this one's chest and buttons,
    // so they stop before anything is reset.
    StopAllRoutines();
    if (!m_args)
        return false;
    std::vector<ZKRewardEntry>& entries = m_args->RewardEntryList;
    // The list in the args shrinks here: UIDs {0, 5, 7} become {5, 7}, and the resize further down
    // cuts them to {5}, as there is one icon.
    std::erase_if(entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    for (Icon& icon : ItemIconList)
    {
        // Zero means the icon's item makes nothing; OnClickOpenReward takes up only icons where
        // this is set.
        icon.MakeItemLinkUID = 0;
        icon.MakeItemCount = 0;
        PB::SetShown(icon.Setter.Root, false);
    }
    PB::SetShown(m_BoomEffect, false);
    // PlayCloseDirect turns the title off at its end, so a popup shown again has to turn it back
    // on.
    if (engine::ui::Label* title = m_TitleLabel.Get())
        title->GetObject().SetActive(true);
    m_madeItems.clear();
    PB::SetShown(m_ExitButtonGroup, false);
    PB::SetShown(m_AdsButtonGroup, false);
    PB::SetShown(m_NoneAdsButtonGroup, false);
    if (engine::ui::Sprite* shut = m_ChestClosedSprite.Get())
        shut->SetEnabled(true);
    if (engine::ui::Sprite* open = m_ChestOpenSprite.Get())
        open->SetEnabled(false);
    StartRoutine(PlayBoomDirect());
    StartRoutine(PlayOpenDirect());
    if (entries.empty())
        return false;
    if (entries.size() > ItemIconList.size())
        entries.resize(ItemIconList.size());
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // An item missing from the tables still gets its icon, with empty atlas and sprite names.
        const ZKItemData* item = ZKContentsTables::Item(entries[i].ItemUID);
        PB::SetIcon(ItemIconList[i].Setter, entries[i].ItemUID, entries[i].Count, item ? item->IconAtlas : std::string(),
                    item ? item->IconSprite : std::string());
        // The icon waits hidden at its parent's origin, which is the chest, until PlayOpenDirect
        // shows and moves it.
        PB::SetShown(ItemIconList[i].Setter.Root, false);
        Place(ItemIconList[i].Setter.Root, {});
    }
    PB::SetShown(m_LockerGroup, true);
    return true;
}

// While the exit button is not up, a close request counts as a press of the open button, or as
// nothing if that button is hidden or input is locked. True is returned in those cases too,
// although nothing may have closed.
bool ZKPopup_ItemChestReward::TryClose()
{
    if (!m_args)
        return false;
    if (PB::IsShown(m_ExitButtonGroup))
        return ZKPopupObject::TryClose();
    if (PB::IsShown(m_NoneAdsButtonGroup) && !ZKPopupRequest::IsInputLocked())
        OnClickOpenReward();
    return true;
}

// Runs beside PlayOpenDirect on its own delay. With the default times the chest opens after 0
// seconds, the glow comes at 1 and the icon starts to move at 1.2.
engine::Routine ZKPopup_ItemChestReward::PlayBoomDirect()
{
    co_await engine::Seconds(m_ChestPlayBoomEffectDelayTime);
    PB::SetShown(m_BoomEffect, true);
}

engine::Routine ZKPopup_ItemChestReward::PlayOpenDirect()
{
    co_await engine::Seconds(m_ChestOpenDelayTime);
    if (engine::ui::Sprite* shut = m_ChestClosedSprite.Get())
        shut->SetEnabled(false);
    if (engine::ui::Sprite* open = m_ChestOpenSprite.Get())
        open->SetEnabled(true);
    // The args are read only after the waits, as OnHide may have set them to null by then; the
    // count is then 0 and nothing flies.
    co_await engine::Seconds(m_FirstItemOpenDelayTime);
    // The rewards fly from the chest to their places.
    const size_t count = m_args ? std::min(m_args->RewardEntryList.size(), ItemIconList.size()) : 0;
    // Both positions are relative to the panel, so their difference is the target as the icons'
    // parent sees it: (0, 175, 0) minus (0, 40, 0) gives (0, 135, 0). If either object is gone the
    // icons stay at the chest.
    const engine::Object* end = m_MoveToEndPosition1.Get();
    const engine::Object* parent = m_RewardItemIconParent.Get();
    const engine::Vector3 to = end && parent ? end->GetTransform().GetLocalPosition() - parent->GetTransform().GetLocalPosition()
                                             : engine::Vector3{};
    for (size_t i = 0; i < count; ++i)
        PB::SetShown(ItemIconList[i].Setter.Root, true);
    const float duration = std::max(m_ItemMoveToEndDuration, 0.0f);
    // Progress follows frame time: 0.25 of 0.5 seconds gives k = 0.5 and a height of 67.5. The
    // loop ends before k reaches 1, so the placement after it sets the exact end point; with a
    // duration of 0 that placement is the whole move.
    for (float t = 0; t < duration; t += engine::Time::GetDeltaTime())
    {
        const float k = duration > 0 ? t / duration : 1.0f;
        for (size_t i = 0; i < count; ++i)
            Place(ItemIconList[i].Setter.Root, {to.x * k, to.y * k, 0});
        co_await engine::NextFrame{};
    }
    for (size_t i = 0; i < count; ++i)
        Place(ItemIconList[i].Setter.Root, to);
    PB::SetShown(m_NoneAdsButtonGroup, true);
}

// The returned pointer goes into the args' own list, so it holds only while that list is
// unchanged.
const ZKRewardEntry* ZKPopup_ItemChestReward::FindEntry(uint32_t itemUID) const
{
    if (!m_args || itemUID == 0)
        return nullptr;
    const auto& entries = m_args->RewardEntryList;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [itemUID](const ZKRewardEntry& e) { return e.ItemUID == itemUID; });
    return it != entries.end() ? &*it : nullptr;
}

// Gathers afresh what the icons' pieces make. An empty list means there is nothing more to
// present, so the click closes the popup at once.
void ZKPopup_ItemChestReward::OnClickOpenReward()
{
    m_madeItems.clear();
    for (const Icon& icon : ItemIconList)
        if (icon.MakeItemLinkUID != 0)
        {
            ZKRewardEntry made;
            made.ItemUID = icon.MakeItemLinkUID;
            made.Count = icon.MakeItemCount;
            m_madeItems.push_back(made);
        }
    if (m_madeItems.empty())
        return OnClickClose();
    // Hidden before the routine starts, so that TryClose, which tests this button, does not start
    // it a second time.
    PB::SetShown(m_NoneAdsButtonGroup, false);
    StartRoutine(PlayMadeItemDirect());
}

engine::Routine ZKPopup_ItemChestReward::PlayMadeItemDirect()
{
    for (size_t i = 0; i < m_madeItems.size(); ++i)
    {
        // The pause falls between two results, not before the first: three items wait twice.
        if (i > 0)
            co_await engine::Seconds(m_PieceItemGetRewardShowDelay);
        // Shared ownership keeps the flag alive for the callbacks even if this routine is stopped
        // first.
        auto done = std::make_shared<bool>(false);
        auto args = std::make_shared<ZKPopup_ItemGetResultArgs>();
        args->RewardEntry = m_madeItems[i];
        // Both callbacks set the same flag, so the wait ends whichever of them is called.
        args->SetCallbacks([done](ZKPopupArgs&) { *done = true; }, [done](ZKPopupArgs&) { *done = true; });
        // The wait is entered only if the popup was opened; otherwise the loop goes on to the next
        // item.
        if (ZKPopupOpener::OpenPopup(args))
        {
            const std::function<bool()> answered = [done] { return *done; };
            co_await engine::Until(answered);
        }
    }
    PB::SetShown(m_AdsButtonGroup, false);
    PB::SetShown(m_NoneAdsButtonGroup, false);
    PB::SetShown(m_ExitButtonGroup, true);
}

void ZKPopup_ItemChestReward::OnClickClose()
{
    // Closing starts once; the buttons are gone meanwhile.
    if (!PB::IsShown(m_LockerGroup) && !PB::IsShown(m_ExitButtonGroup) && !PB::IsShown(m_NoneAdsButtonGroup))
        return;
    PB::SetShown(m_ExitButtonGroup, false);
    PB::SetShown(m_AdsButtonGroup, false);
    PB::SetShown(m_NoneAdsButtonGroup, false);
    PB::SetShown(m_LockerGroup, false);
    StartRoutine(PlayCloseDirect());
}

engine::Routine ZKPopup_ItemChestReward::PlayCloseDirect()
{
    // The goods displays count the reward in.
    ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
    ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
    // Each shown reward flies to its counter, or to the mail button.
    for (const Icon& icon : ItemIconList)
        if (const ZKRewardEntry* entry = FindEntry(icon.Setter.ItemUID); entry && PB::IsShown(icon.Setter.Root))
            PB::FlyIcon(icon.Setter, entry->IsMail, nullptr);
    if (engine::ui::Sprite* open = m_ChestOpenSprite.Get())
        open->SetEnabled(false);
    if (engine::ui::Sprite* shut = m_ChestClosedSprite.Get())
        shut->SetEnabled(true);
    co_await engine::Seconds(m_ChestCloseDuration);
    co_await engine::EndOfFrame{};
    if (engine::ui::Label* title = m_TitleLabel.Get())
        title->GetObject().SetActive(false);
    // Comes last because hiding drops m_args, which FindEntry needs for the flights above.
    Close(true);
}
