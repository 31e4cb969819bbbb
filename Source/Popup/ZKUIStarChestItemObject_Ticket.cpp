/*
 * Builds and fills the road's closing row, which holds the ticket chest. Build makes two icon
 * layouts, a lit and an unlit background, and an open button with a grey twin in the same place;
 * Set picks one of each pair. The number of groups in the reward drop chooses the layout, and the
 * first item of each group fills an icon. Presses come back through handles to the row, ending
 * either in the stored reward callback or in the avatar preview.
 */
#include "ZKUIStarChestItemObject_Ticket.h"

#include "ZKContentsTables.h"
#include "ZKPopupText.h"
#include "ZKUIStarChestItemRewardObject.h"
#include "ZKUITemplate.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <span>

namespace
{
namespace PB = ZKPopupBuild;
using R = ZKUIStarChestItemObject_Ticket;

// The icon's picture answers a press with the row's icon handler; the icon
// is found again through the row, which may be gone by then.
void Pressable(R* row, bool avatarLayout, size_t index)
{
    // The icon must already be in its array, since its picture is read here; that is why Build
    // fills each array before making its icons pressable. The handler keeps the layout and index
    // rather than the icon, so a press reads what the latest Set put there.
    const ZKPopupItemIcon& icon = avatarLayout ? row->m_RewardIconSetterAvatar[index] : row->m_RewardIconSetter[index];
    engine::ui::Sprite* picture = icon.Picture.Get();
    if (!picture)
        return;
    picture->SetHitTarget(true);
    PB::B::AddButton(*picture, [row = engine::Handle<R>(row), avatarLayout, index]
                     {
                         R* r = row.Get();
                         if (!r || ZKPopupRequest::IsInputLocked())
                             return;
                         r->OnClickRewardItem(avatarLayout ? r->m_RewardIconSetterAvatar[index]
                                                           : r->m_RewardIconSetter[index]);
                     });
}

void Build(engine::Object& root)
{
    auto* row = root.AddComponent<R>();
    engine::ui::Sprite* on = PB::B::AddSprite(root, "BG_On", PB::B::CommonAtlas, "UI_Panel", {600, 380}, {}, 0);
    on->SetColor({1.0f, 0.86f, 0.45f, 1});
    engine::ui::Sprite* off = PB::B::AddSprite(root, "BG_Off", PB::B::CommonAtlas, "UI_Panel", {600, 380}, {}, 0);
    off->SetColor({0.86f, 0.82f, 0.78f, 1});
    engine::ui::Sprite* frameOn = PB::B::AddSprite(root, "Frame_On", PB::B::CommonAtlas, "UI_Frame", {600, 380}, {}, 1);
    frameOn->SetColor({0.95f, 0.6f, 0.1f, 1});
    engine::ui::Sprite* frameOff = PB::B::AddSprite(root, "Frame_Off", PB::B::CommonAtlas, "UI_Frame", {600, 380}, {}, 1);
    // Panel and frame go into one list for each state, so Set can switch the whole background by
    // walking a list.
    row->m_BGOnSprite = {on, frameOn};
    row->m_BGOffSprite = {off, frameOff};
    PB::Caption(root, "Label_Title", 34, {560, 44}, {0, 150, 0}, ZKPopupText::Get(R::Texts::Title, "Ticket chest"), 5);
    // Both reward groups start hidden. Set shows the one that fits the drop, and with no drop
    // neither appears.
    engine::Object* normal = PB::B::Child(root, "Group_RewardNormal", {0, 30, 0}, false);
    row->m_RewardIconNormal = normal;
    // Three icons stand 170 apart around the middle, at x = -170, 0 and 170.
    for (size_t i = 0; i < R::NormalIconCount; ++i)
        row->m_RewardIconSetter[i] =
            PB::ItemIcon(*normal, "Icon_" + std::to_string(i), {-170.0f + 170.0f * static_cast<float>(i), 0, 0}, 110, 6);
    for (size_t i = 0; i < R::NormalIconCount; ++i)
        Pressable(row, false, i);
    engine::Object* avatar = PB::B::Child(root, "Group_RewardTicket", {0, 30, 0}, false);
    row->m_RewardIconTicket = avatar;
    row->m_RewardIconDropSprite = PB::B::AddSprite(*avatar, "Sprite_Drop", PB::B::CommonAtlas, "Icon_Star",
                                                   {130, 130}, {-200, 0, 0}, 6);
    // Four smaller icons stand 110 apart, at x = -70, 40, 150 and 260, leaving the left side to
    // the drop's own picture at -200.
    for (size_t i = 0; i < R::AvatarIconCount; ++i)
        row->m_RewardIconSetterAvatar[i] =
            PB::ItemIcon(*avatar, "Icon_" + std::to_string(i), {-70.0f + 110.0f * static_cast<float>(i), 0, 0}, 86, 6);
    for (size_t i = 0; i < R::AvatarIconCount; ++i)
        Pressable(row, true, i);
    engine::Object* get = PB::TextButton(root, "Button_Enter", "UI_Button_Green", {0, -130, 0},
                                         ZKPopupText::Get(R::Texts::Open, "Open the chest"),
                                         [row = engine::Handle<R>(row)]
                                         {
                                             if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                                                 r->OnClickEnter();
                                         },
                                         {280, 80});
    row->m_GetButtonGroup = get;
    // This grey twin has no button handler, so a press on it does not reach OnClickEnter. It sits
    // exactly where the green button does, and Set shows one or the other.
    engine::Object* getOff = PB::B::Child(root, "Group_GetOff", {0, -130, 0});
    row->m_GetOffButtonGroup = getOff;
    engine::ui::Sprite* grey = PB::B::AddSprite(*getOff, "Button_Off", PB::B::CommonAtlas, "UI_Button_Grey", {280, 80}, {}, 20);
    (void)grey;
    PB::B::AddSprite(*getOff, "Lock", PB::B::CommonAtlas, "hud_lock", {56, 56}, {}, 21);
}
} // namespace

void ZKUIStarChestItemObject_Ticket::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A path already registered is kept, so calling this again has no effect.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIStarChestItemObject_Ticket";
    library.Register(TemplatePath, std::move(node), Build);
}

ZKUIStarChestItemObject_Ticket* ZKUIStarChestItemObject_Ticket::Create()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    return object ? object->GetComponent<R>() : nullptr;
}

// The info callback is unnamed and dropped, as this row has no info button. The button and
// background are settled before the drop is looked up, so they are right even when the reward is
// unknown.
void ZKUIStarChestItemObject_Ticket::Set(RewardCallback onReward, InfoCallback, uint32_t rewardID, bool canOpen)
{
    // Each Set replaces the earlier callback, and OnDestroy clears it, so whatever it captured is
    // released with the row.
    m_onReward = std::move(onReward);
    PB::SetShown(m_GetButtonGroup, canOpen);
    PB::SetShown(m_GetOffButtonGroup, !canOpen);
    for (const auto& sprite : m_BGOnSprite)
        if (engine::ui::Sprite* s = sprite.Get())
            s->SetEnabled(canOpen);
    for (const auto& sprite : m_BGOffSprite)
        if (engine::ui::Sprite* s = sprite.Get())
            s->SetEnabled(!canOpen);
    const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(rewardID);
    // Both layouts are hidden before the lookup's result is tested, so a reused row does not go on
    // showing an earlier reward when this one has no drop.
    PB::SetShown(m_RewardIconNormal, false);
    PB::SetShown(m_RewardIconTicket, false);
    if (!drop)
        return;
    // Only exactly four groups give the avatar layout. Two groups fill the first two normal icons;
    // five groups also use the normal layout, and the loop below stops after its three icons.
    const bool avatarLayout = drop->Datas.size() == AvatarIconCount;
    std::span<ZKPopupItemIcon> icons =
        avatarLayout ? std::span<ZKPopupItemIcon>(m_RewardIconSetterAvatar) : std::span<ZKPopupItemIcon>(m_RewardIconSetter);
    if (avatarLayout)
    {
        // A drop without a picture name leaves the star that Build put there, or the picture of an
        // earlier Set.
        if (engine::ui::Sprite* picture = m_RewardIconDropSprite.Get(); picture && !drop->IconSprite.empty())
        {
            picture->SetAtlas(drop->IconAtlas);
            picture->SetSpriteName(drop->IconSprite);
        }
        PB::SetShown(m_RewardIconTicket, true);
    }
    else
        PB::SetShown(m_RewardIconNormal, true);
    // Icons past the groups keep what they showed.
    for (size_t i = 0; i < drop->Datas.size() && i < icons.size(); ++i)
    {
        // An empty group is skipped without closing the gap: icon i belongs to group i, so with
        // group 1 empty, icons 0 and 2 are still filled and icon 1 keeps what it had.
        const auto& group = drop->Datas[i];
        if (!group || group->Datas.empty() || !group->Datas.front())
            continue;
        const ZKRewardDropAssignItem& first = *group->Datas.front();
        const ZKItemData* item = ZKContentsTables::Item(first.ItemRefUID);
        // An unknown item gives empty picture names but still reaches SetIcon with its id and
        // count. The money test below copes with it as well, since a dynamic_cast of null yields
        // null.
        std::string atlas = item ? item->IconAtlas : std::string();
        std::string sprite = item ? item->IconSprite : std::string();
        // Gold shows the drop's own picture of a heap of coins.
        if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item);
            money && money->MoneyType == ZKMoneyType::Gold && !drop->IconSprite.empty())
        {
            atlas = drop->IconAtlas;
            sprite = drop->IconSprite;
        }
        PB::SetIcon(icons[i], first.ItemRefUID, first.MaxCount, atlas, sprite);
    }
}

void ZKUIStarChestItemObject_Ticket::OnClickEnter()
{
    // TicketComplete tells the receiver that the press came from this row and not from a step's
    // ticket cell, which reports TicketChest. Without a callback the press does nothing.
    if (m_onReward)
        m_onReward(ZKStarChestKind::TicketComplete);
}

void ZKUIStarChestItemObject_Ticket::OnClickRewardItem(const ZKPopupItemIcon& icon)
{
    // Other items say nothing here.
    ZKUIStarChestItemRewardObject::PreviewIfAvatar(icon.ItemUID);
}
