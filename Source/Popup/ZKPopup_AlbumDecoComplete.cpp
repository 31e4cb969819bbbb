/*
 * Shows up to three album rewards in a centred row and sends them flying when the popup starts to
 * close. Build makes the slots once, hidden, and UpdateUIState fills them from the args at each
 * show. The item id and count kept in each slot link the steps: OnBeginClose reads them for the
 * flight and OnHide clears them for the next show.
 */
#include "ZKPopup_AlbumDecoComplete.h"

#include "ZKItemData.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUINumberText.h"
#include "ZKUISound.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_AlbumDecoComplete;
// Distance between the centres of neighbouring slots; with frames 150 wide it leaves a gap of 40.
constexpr float kStep = 190;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    popup->m_Sound = PB::CustomSound(root, P::SoundID);
    engine::Object& panel = PB::Panel(root, {640, 700});
    PB::Caption(panel, "Label_Title", 46, {580, 64}, {0, 285, 0},
                ZKPopupText::Get(P::Texts::Title, "Album complete!"));
    PB::B::AddSprite(panel, "Sprite_Star", PB::B::CommonAtlas, "Icon_Star", {110, 110}, {0, 180, 0}, 20);
    PB::Caption(panel, "Label_Body", 28, {560, 80}, {0, 85, 0},
                ZKPopupText::Get(P::Texts::Body, "Every piece is in place. Here is your reward."));
    engine::Object* grid = PB::B::Child(panel, "RewardGrid", {0, -60, 0});
    for (size_t i = 0; i < P::IconCount; ++i)
    {
        P::Icon& icon = popup->m_RewardItemIconList[i];
        // Slots are created inactive with no position of their own; UpdateUIState sets both once
        // it knows how many rewards there are.
        engine::Object* slot = PB::B::Child(*grid, "Icon_" + std::to_string(i), {}, false);
        icon.Root = slot;
        PB::B::AddSprite(*slot, "Frame", PB::B::CommonAtlas, "UI_Frame", {150, 150}, {0, 10, 0}, 15);
        icon.Picture = PB::B::AddSprite(*slot, "Sprite_Item", PB::B::CommonAtlas, "UI_Panel", {120, 120},
                                        {0, 10, 0}, 20);
        icon.Count = PB::Caption(*slot, "Label_Count", 32, {160, 44}, {0, -85, 0});
    }
    PB::TextButton(panel, "Button_Confirm", "UI_Button_Green", {0, -280, 0},
                   ZKPopupText::Get(P::Texts::Ok, "OK"), PB::On(popup, &P::OnClickConfirm));
}
} // namespace

void ZKPopup_AlbumDecoComplete::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AlbumDecoComplete";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_AlbumDecoComplete::CanShow(const ZKPopupArgs& args)
{
    // OnShow casts the args with static_cast and relies on this check having accepted them.
    return dynamic_cast<const ZKAlbumDecoCompleteArgs*>(&args) != nullptr;
}

bool ZKPopup_AlbumDecoComplete::OnShow(ZKPopupArgs& args)
{
    UpdateUIState(static_cast<const ZKAlbumDecoCompleteArgs&>(args));
    // Adds up what PlaySound returns, which SoundsPlayed then reports.
    m_soundsPlayed += PB::PlaySound(m_Sound.Get());
    return true;
}

// Fills the slots from the front, then places them around the middle. With three shown they stand
// at x -190, 0 and 190, with two at -95 and 95, and a single one at 0. With none shown the placing
// loop does not run, so shown - 1 is never computed from zero.
void ZKPopup_AlbumDecoComplete::UpdateUIState(const ZKAlbumDecoCompleteArgs& args)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    size_t shown = 0;
    for (size_t i = 0; i < IconCount; ++i)
    {
        Icon& icon = m_RewardItemIconList[i];
        // Rewards past the third get no slot, and a slot past the end of the list gets a null
        // entry.
        const ZKRewardEntry* entry = i < args.RewardEntryList.size() ? &args.RewardEntryList[i] : nullptr;
        // FindItem may be unset; then no item is found and the row ends at its first slot.
        const ZKItemData* item = entry && find ? find(entry->ItemUID) : nullptr;
        // An item the tables lack ends the row there.
        if (!item)
        {
            PB::SetShown(icon.Root, false);
            break;
        }
        // Kept for OnBeginClose, where an id other than 0 marks a slot with a reward to fly.
        icon.ItemUID = entry->ItemUID;
        icon.ItemCount = entry->Count;
        PB::SetShown(icon.Root, true);
        if (engine::ui::Sprite* picture = icon.Picture.Get())
            PB::ShowEntryPicture(*picture, item, *entry);
        PB::SetText(icon.Count, "x" + ZKUINumberText::Grouped(entry->Count));
        ++shown;
    }
    // The shown pictures stand centred.
    for (size_t i = 0; i < shown; ++i)
        if (engine::Object* root = m_RewardItemIconList[i].Root.Get())
            root->GetTransform().SetLocalPosition(
                {-kStep * static_cast<float>(shown - 1) / 2 + kStep * static_cast<float>(i), 0, 0});
}

void ZKPopup_AlbumDecoComplete::OnBeginClose()
{
    // The flight is optional, and calling an empty std::function would throw.
    if (!FlyGoods)
        return;
    // Runs as the closing begins, before OnHide resets the ids, and takes each start point from
    // where the slot stands at that moment.
    for (const Icon& icon : m_RewardItemIconList)
        if (icon.ItemUID != 0)
            if (const engine::Object* root = icon.Root.Get())
                FlyGoods(icon.ItemUID, icon.ItemCount, root->GetTransform().GetPosition());
}

void ZKPopup_AlbumDecoComplete::OnHide()
{
    // Without this reset, a later show with fewer rewards would leave old ids in the unused slots,
    // and their goods would fly again.
    for (Icon& icon : m_RewardItemIconList)
    {
        icon.ItemUID = 0;
        icon.ItemCount = 0;
    }
}
