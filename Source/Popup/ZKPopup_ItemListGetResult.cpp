/*
 * Shows several obtained items at once, in one of two layouts built in advance: a row of three or
 * a square of four. UpdateUIState picks the layout by the number of entries, clears both and fills
 * the icons of the chosen one. OnBeginClose then flies each filled icon's picture, going by the
 * UID and count kept in the icon. It has to run before OnHide, which empties the icons.
 */
#include "ZKPopup_ItemListGetResult.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKUISound.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKUINumberText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <span>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ItemListGetResult;

// Hangs the frame, picture and count under one root, so that showing, hiding or moving the root
// acts on all three. The handles go straight into the caller's icon.
void BuildIcon(engine::Object& parent, P::Icon& icon, size_t index, engine::Vector3 at)
{
    engine::Object* root = PB::B::Child(parent, "Icon_" + std::to_string(index), at);
    icon.Root = root;
    PB::B::AddSprite(*root, "Frame", PB::B::CommonAtlas, "UI_Frame", {150, 150}, {0, 20, 0}, 15);
    icon.Picture = PB::B::AddSprite(*root, "Sprite_Item", PB::B::CommonAtlas, "UI_Panel", {120, 120}, {0, 20, 0}, 20);
    icon.Count = PB::Caption(*root, "Label_Count", 34, {160, 44}, {0, -80, 0});
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    popup->m_Sound = PB::CustomSound(root, P::SoundID);
    engine::Object& panel = PB::Panel(root, {620, 720});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 295, 0},
                                      ZKPopupText::Get(ZKPopup_ItemGetResult::Texts::Title, "You got"));
    engine::Object* row = PB::B::Child(panel, "Group_Count2", {}, false);
    popup->m_Count2Group = row;
    // Places the icons at x = -190, 0 and 190; UpdateUIState moves them again to suit the number
    // of entries.
    for (size_t i = 0; i < P::RowCount; ++i)
        BuildIcon(*row, popup->m_RewardItemIconList[i], i, {-190.0f + 190.0f * static_cast<float>(i), 40, 0});
    engine::Object* square = PB::B::Child(panel, "Group_Count4", {}, false);
    popup->m_Count4Group = square;
    // Even indexes go left and the first two go on top: 0 is at (-100, 150), 1 at (100, 150), 2 at
    // (-100, -55) and 3 at (100, -55).
    for (size_t i = 0; i < P::SquareCount; ++i)
        BuildIcon(*square, popup->m_RewardItemIconListFour[i], i,
                  {i % 2 == 0 ? -100.0f : 100.0f, i < 2 ? 150.0f : -55.0f, 0});
    PB::Caption(panel, "Label_RewardComplete", 30, {560, 50}, {0, -215, 0},
                ZKPopupText::Get(ZKPopup_ItemGetResult::Texts::Received, "Received!"));
    PB::TextButton(panel, "Button_Confirm", "UI_Button_Green", {0, -290, 0},
                   ZKPopupText::Get(ZKPopup_ItemGetResult::Texts::Ok, "OK"), PB::On(popup, &P::OnClickConfirm));
}

// A UID of 0 marks a slot as empty for OnBeginClose. The old picture and count text stay in the
// hidden slot until it is filled again.
void Clear(std::span<P::Icon> icons)
{
    for (P::Icon& icon : icons)
    {
        icon.ItemUID = 0;
        icon.ItemCount = 0;
        PB::SetShown(icon.Root, false);
    }
}
} // namespace

void ZKPopup_ItemListGetResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_ItemListGetResult";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_ItemListGetResult::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_ItemListGetResultArgs*>(&args) != nullptr;
}

// CanShow has to have accepted the args, as the static_cast does not check their type.
bool ZKPopup_ItemListGetResult::OnShow(ZKPopupArgs& args)
{
    m_soundsPlayed += PB::PlaySound(m_Sound.Get());
    UpdateUIState(static_cast<const ZKPopup_ItemListGetResultArgs&>(args));
    return true;
}

void ZKPopup_ItemListGetResult::OnBeginClose()
{
    const auto& find = ZKPopupServices::Get().FindItem;
    // The layout shown flies its pictures, each into its own counter.
    const bool square = PB::IsShown(m_Count4Group);
    std::span<Icon> icons = square ? std::span<Icon>(m_RewardItemIconListFour) : std::span<Icon>(m_RewardItemIconList);
    for (const Icon& icon : icons)
        if (icon.ItemUID != 0)
            PB::FlyReward(icon.ItemUID, icon.ItemCount,
                          PB::FlightTargetOf(find ? find(icon.ItemUID) : nullptr, false), icon.Picture.Get(), nullptr);
}

void ZKPopup_ItemListGetResult::OnHide()
{
    // Both layouts are emptied, so a later list never shows an earlier item.
    Clear(m_RewardItemIconList);
    Clear(m_RewardItemIconListFour);
}

void ZKPopup_ItemListGetResult::UpdateUIState(const ZKPopup_ItemListGetResultArgs& args)
{
    PB::SetText(m_TitleLabel, args.Title.empty() ? ZKPopupText::Get(ZKPopup_ItemGetResult::Texts::Title, "You got")
                                                 : args.Title);
    const std::vector<ZKRewardEntry>& entries = args.RewardEntryList;
    // Only exactly four entries use the square. Five entries use the row and show the first three,
    // and an empty list leaves the row without pictures.
    const bool square = entries.size() == SquareCount;
    PB::SetShown(m_Count2Group, !square);
    PB::SetShown(m_Count4Group, square);
    Clear(m_RewardItemIconList);
    Clear(m_RewardItemIconListFour);
    std::span<Icon> icons = square ? std::span<Icon>(m_RewardItemIconListFour) : std::span<Icon>(m_RewardItemIconList);
    const auto& find = ZKPopupServices::Get().FindItem;
    // A row keeps its shown pictures centred.
    const size_t shown = std::min(entries.size(), icons.size());
    for (size_t i = 0; i < shown; ++i)
    {
        const ZKRewardEntry& entry = entries[i];
        // Without a lookup service the item is null too, and no icon is filled.
        const ZKItemData* item = find ? find(entry.ItemUID) : nullptr;
        // An item the tables lack ends the list there.
        if (!item)
            break;
        Icon& icon = icons[i];
        // Set only once the item is known, so that OnBeginClose flies just the icons filled here.
        icon.ItemUID = entry.ItemUID;
        icon.ItemCount = entry.Count;
        PB::SetShown(icon.Root, true);
        if (engine::ui::Sprite* picture = icon.Picture.Get())
            PB::ShowEntryPicture(*picture, item, entry);
        PB::SetText(icon.Count, "x" + ZKUINumberText::Grouped(entry.Count));
        // The square keeps the places Build gave it; only the row is laid out anew.
        if (!square)
            if (engine::Object* root = icon.Root.Get())
            {
                // Spreads the row evenly about x = 0: one picture sits at 0, two at -95 and 95,
                // three at -190, 0 and 190. The loop body runs only when shown is at least 1, so
                // shown - 1 does not wrap around.
                const float step = 190.0f;
                const float first = -step * static_cast<float>(shown - 1) / 2.0f;
                root->GetTransform().SetLocalPosition({first + step * static_cast<float>(i), 40, 0});
            }
    }
}
