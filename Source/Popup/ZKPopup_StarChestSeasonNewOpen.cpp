/*
 * Announces a new season with one of two looks: the avatar items its ticket gives, or a general
 * star and ticket block. Build creates both blocks at the same spot and stores handles to them on
 * the popup. UpdateUIState later reads the reward tables, shows one block and hides the other, so
 * Build has to fill the handles and icon slots first.
 */
#include "ZKPopup_StarChestSeasonNewOpen.h"

#include "ZKContentsTables.h"
#include "ZKPopupText.h"
#include "ZKUIStarChestTicketRewardUI.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_StarChestSeasonNewOpen;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {620, 760});
    PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 310, 0}, ZKPopupText::Get(P::Texts::Title, "A new season!"));
    PB::Caption(panel, "Label_Body", 28, {540, 80}, {0, 235, 0},
                ZKPopupText::Get(P::Texts::Body, "New star chests wait. The star ticket gives even more."));
    engine::Object* normal = PB::B::Child(panel, "Group_NormalReward", {0, 30, 0});
    popup->m_NormalRewardGroup = normal;
    PB::B::AddSprite(*normal, "Star", PB::B::CommonAtlas, "Icon_Star", {150, 150}, {-90, 0, 0}, 20);
    PB::B::AddSprite(*normal, "Ticket", PB::B::CommonAtlas, "Icon_Ticket", {150, 150}, {90, 0, 0}, 20);
    engine::Object* avatar = PB::B::Child(panel, "Group_AvatarReward", {0, 30, 0}, false);
    popup->m_AvatarRewardGroup = avatar;
    popup->m_AvatarMainIconSprite =
        PB::B::AddSprite(*avatar, "Sprite_Main", PB::B::CommonAtlas, "Icon_Ticket", {160, 160}, {0, 90, 0}, 20);
    engine::Object* gridObject = PB::B::Child(*avatar, "Grid", {-180, -90, 0});
    auto* grid = gridObject->AddComponent<engine::ui::Grid>();
    grid->SetCellSize(120, 120);
    popup->m_AvatarRewardGroupGrid = grid;
    // Slots are appended in grid order, and UpdateUIState pairs slot i with avatar item i.
    for (size_t i = 0; i < P::AvatarSlotCount; ++i)
        popup->m_AvatarIconSetter.push_back(PB::ItemIcon(*gridObject, "Avatar_" + std::to_string(i), {}, 96, 22));
    PB::TextButton(panel, "Button_Ok", "UI_Button_Green", {0, -290, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                   [popup = engine::Handle<P>(popup)]
                   {
                       if (P* p = popup.Get(); p && p->IsShow())
                           p->Confirm();
                   });
}
} // namespace

void ZKPopup_StarChestSeasonNewOpen::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A path that is already registered keeps its first entry, so calling this again changes
    // nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_StarChestSeasonNewOpen";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

void ZKPopup_StarChestSeasonNewOpen::UpdateUIState()
{
    RewardIDList = ZKUIStarChestTicketRewardUI::SeasonTicketRewardIDs();
    // The list is appended to below, so it must start empty or a second showing would repeat the
    // avatars of the first.
    AvatarItemList.clear();
    for (uint32_t id : RewardIDList)
        if (const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(id))
            for (const auto& group : drop->Datas)
            {
                if (!group)
                    continue;
                // A null entry yields a null item and is passed over, as is an item that is no
                // costume, guitar or accessory. Duplicates stay: an item found in two groups takes
                // two places in the list.
                for (const auto& entry : group->Datas)
                    if (const ZKItemData* item = entry ? ZKContentsTables::Item(entry->ItemRefUID) : nullptr;
                        item && (item->itemType() == ZKItemType::Costume || item->itemType() == ZKItemType::Guitar ||
                                 item->itemType() == ZKItemType::Accessory))
                        AvatarItemList.push_back(item->UID);
            }
    // The avatars are gathered from every reward ID, but the first ID alone decides the look and
    // the main picture. With four groups in its drop the avatar look is possible; with three the
    // general block shows, even if avatars were found.
    const ZKRewardDropAssign* chestDrop = RewardIDList.empty() ? nullptr : ZKContentsTables::AssignDrop(RewardIDList[0]);
    const bool avatarLook = chestDrop && chestDrop->Datas.size() == AvatarGroupCount;
    if (avatarLook)
        if (engine::ui::Sprite* main = m_AvatarMainIconSprite.Get())
        {
            main->SetAtlas(chestDrop->IconAtlas);
            main->SetSpriteName(chestDrop->IconSprite);
        }
    if (AvatarItemList.empty() || !avatarLook)
    {
        PB::SetShown(m_AvatarRewardGroup, false);
        PB::SetShown(m_NormalRewardGroup, true);
        return;
    }
    PB::SetShown(m_AvatarRewardGroup, true);
    PB::SetShown(m_NormalRewardGroup, false);
    // With two avatars and four slots, slots 0 and 1 get icons while 2 and 3 are hidden. Avatars
    // beyond the last slot are not drawn.
    for (size_t i = 0; i < m_AvatarIconSetter.size(); ++i)
    {
        if (i >= AvatarItemList.size())
        {
            PB::SetShown(m_AvatarIconSetter[i].Root, false);
            continue;
        }
        const ZKItemData* item = ZKContentsTables::Item(AvatarItemList[i]);
        PB::SetIcon(m_AvatarIconSetter[i], AvatarItemList[i], 1, item ? item->IconAtlas : std::string(),
                    item ? item->IconSprite : std::string());
    }
    // Runs after the loop so that the layout works from the slots' final state.
    if (engine::ui::Grid* grid = m_AvatarRewardGroupGrid.Get())
        grid->Reposition();
}
