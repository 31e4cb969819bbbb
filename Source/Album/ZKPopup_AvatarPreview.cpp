/*
 * Shows one item on the heroine together with its collection or effect and the way to get it.
 * Build lays out the template once with the item-dependent groups hidden; OnShow stores the item's
 * UID and UpdateUIState fills everything from it. m_itemUID is the shared state: the update
 * methods look the item up again through ZKAvatarServices, whose callbacks are tested before each
 * call. A tap on a collection icon swaps the UID and refreshes, while buying and the star pass go
 * out through the services and return through handle-guarded callbacks that refresh the collection
 * and the button area.
 */
#include "ZKPopup_AvatarPreview.h"

#include "ZKAvatarServices.h"
#include "ZKCharacterBoot.h"
#include "ZKCollectionData.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKUIMessages.h"
#include "ZKUINumberText.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_AvatarPreview;
using G = ZKGetterOwnType;

std::string Text(uint32_t id, std::string_view fallback)
{
    return ZKPopupText::Get(id, fallback);
}

// The space depends on whether anything has been written yet, not on the part's position, so the
// result starts without one even when the first parts are empty.
std::string Join(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : " ") + part;
    return out;
}

// Only the first {0} is replaced, and a text without the marker comes back unchanged: "day {0}"
// with "3" gives "day 3", while a translation that leaves the number out still shows.
std::string Format1(std::string text, const std::string& value)
{
    const size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

// A backdrop of the button area, hidden until the item's state shows it.
engine::Object* ButtonBackdrop(engine::Object& parent, const char* name, engine::Vector2 size,
                               engine::Color color)
{
    engine::Object* group = PB::B::Child(parent, name, {}, false);
    engine::ui::Sprite* bg = PB::B::AddSprite(*group, "BG", PB::B::CommonAtlas, "UI_Panel", size, {}, 14);
    bg->SetColor(color);
    return group;
}

// A description with {0} for its value; one that names another value or
// holds a lone brace cannot be formatted and gives nothing.
std::optional<std::string> FormatValue(const std::string& text, const std::string& value)
{
    // Works through the text one character at a time: "+{0}% {{x}}" with the value "5" gives "+5%
    // {x}".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Doubled braces are tested before {0}, so "{{0}}" comes out as the literal "{0}" and not
        // as the value. The extra steps on i skip the rest of a marker, the loop's own ++i its
        // last character.
        const char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{')
            out += '{', ++i;
        else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}')
            out += '}', ++i;
        else if (c == '{' && text.compare(i, 3, "{0}") == 0)
            out += value, i += 2;
        else if (c == '{' || c == '}')
            return std::nullopt;
        else
            out += c;
    }
    return out;
}

// Lays out the popup under root and keeps handles to the parts that later refreshes change. Groups
// that depend on the item are created hidden, so none of them shows before UpdateUIState has
// chosen.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 1120});
    popup->m_NameLabel = PB::Caption(panel, "Label_Name", 42, {580, 60}, {0, 505, 0});
    // Both pose headings share one place, which works because UpdateUIState shows exactly one of
    // them.
    popup->m_BGSitGroup = PB::B::Child(panel, "BG_Sit", {}, false);
    PB::Caption(*popup->m_BGSitGroup.Get(), "Label_Pose", 26, {300, 40}, {0, 455, 0},
                Text(901512, "Sitting"));
    popup->m_BGStandGroup = PB::B::Child(panel, "BG_Stand", {}, false);
    PB::Caption(*popup->m_BGStandGroup.Get(), "Label_Pose", 26, {300, 40}, {0, 455, 0},
                Text(901513, "Standing"));
    // Frame and clip share their centre; at 340 against 300 the frame leaves a rim of 20 on each
    // side of the picture.
    PB::B::AddSprite(panel, "Frame", PB::B::CommonAtlas, "UI_Frame", {340, 340}, P::TexturePanelPosition, 15);
    // The try-on: her picture clipped to the frame, moved and scaled by the framing.
    engine::Object* clip = PB::B::Child(panel, "TexturePanel", P::TexturePanelPosition);
    auto* texturePanel = clip->AddComponent<engine::ui::Panel>();
    texturePanel->SetClipping(engine::ui::Clipping::SoftClip);
    texturePanel->SetClipSize(popup->m_PanelClipSize_Sit);
    texturePanel->SetClipSoftness({0, 0});
    // Over the popup's own pictures.
    texturePanel->SetDepth(41);
    popup->m_TexturePanel = texturePanel;
    // ShowCharacter moves and scales this child and not the clip itself, so the window stays in
    // the frame while the picture shifts inside it.
    popup->m_ChTextureOffsetTransform = PB::B::Child(*clip, "ChTextureOffset");
    // The character hangs under root, outside the clipped panel. OnInitialize links her to the
    // offset node through the render texture.
    engine::Object* character = PB::B::Child(root, "PreviewCharacter");
    auto* render = character->AddComponent<ZKUICharacterPreviewRender>();
    render->m_chParent = PB::B::Child(*character, "Parts");
    popup->m_CharacterRender = render;
    // The anchor carries the base height, because UpdateUIState overwrites the notice's own local
    // position. With the default offset of 20 the notice stands at 45 + 20 = 65.
    engine::Object* notice = PB::B::Child(panel, "NotCurrentPoseAnchor", {0, 45, 0});
    popup->m_NotCurrentAvatarStageGroup = PB::B::Child(*notice, "NotCurrentPose", {}, false);
    PB::Caption(*popup->m_NotCurrentAvatarStageGroup.Get(), "Label", 24, {560, 40}, {},
                Text(901510, "Worn in an album of the other pose"));

    // The collection: its name, its effect and its members, each a try-on.
    popup->m_CollectionGroup = PB::B::Child(panel, "Group_Collection", {0, -60, 0}, false);
    engine::Object& collection = *popup->m_CollectionGroup.Get();
    popup->m_CollectionNameLabel = PB::Caption(collection, "Label_CollectionName", 28, {560, 40}, {0, 40, 0});
    engine::ui::Label* effect = PB::Caption(collection, "Label_CollectionDesc", 22, {560, 32}, {0, 6, 0});
    effect->SetColor({0.35f, 0.45f, 0.2f, 1});
    popup->m_CollectionDescriptionLabel = effect;
    engine::Object* icons = PB::B::Child(collection, "Grid", {0, -60, 0});
    auto* grid = icons->AddComponent<engine::ui::Grid>();
    grid->SetArrangement(engine::ui::Grid::Arrangement::Horizontal);
    grid->SetCellSize(96, 96);
    grid->SetPivot(engine::ui::Pivot::Center);
    // Alphabetic order equals slot order here because the names run from Icon_0 to Icon_5. With
    // more than ten slots, Icon_10 would sort before Icon_2.
    grid->SetSorting(engine::ui::ChildSorting::Alphabetic);
    grid->SetHideInactive(true);
    popup->m_CollectionGrid = grid;
    for (size_t i = 0; i < P::CollectionIconSlots; ++i)
    {
        engine::Object* slot = PB::B::Child(*icons, "Icon_" + std::to_string(i));
        engine::ui::Sprite* frame =
            PB::B::AddSprite(*slot, "Frame", PB::B::CommonAtlas, "UI_Panel", {86, 86}, {}, 22);
        frame->SetHitTarget(true);
        // The click keeps the slot number and not an item, since a slot stands for another item
        // whenever the collection changes; OnClickEnter reads m_iconItems at the time of the tap.
        // The handle covers a popup that is gone by then.
        PB::B::AddButton(*frame,
                         [self = engine::Handle<P>(popup), i]
                         {
                             if (P* p = self.Get())
                                 p->OnClickEnter(i);
                         });
        // The depths 22, 23 and 25 stack frame, picture and check mark in that order.
        popup->m_CollectionIconSprites[i] =
            PB::B::AddSprite(*slot, "Sprite", PB::B::CommonAtlas, "UI_Panel", {72, 72}, {}, 23);
        engine::Object* check = PB::B::Child(*slot, "Check", {28, -28, 0}, false);
        PB::B::AddSprite(*check, "Sprite_Check", PB::B::CommonAtlas, "hud_check", {34, 34}, {}, 25);
        popup->m_CollectionIcons[i] = slot;
        popup->m_CompleteGroupCheckImg[i] = check;
    }
    // An accessory's effect, where a costume or guitar shows its collection.
    engine::ui::Label* accessory =
        PB::Caption(panel, "Label_AccessoryDesc", 26, {560, 70}, {0, -20, 0}, {}, 20);
    accessory->SetColor({0.35f, 0.45f, 0.2f, 1});
    // The caption is switched off by hand, and UpdateAccessoryDescription turns it on for
    // accessories only.
    accessory->GetObject().SetActive(false);
    popup->m_AccessoryDescriptionLabel = accessory;

    // The button area: owned, the price, the lock line or the star-pass offer.
    engine::Object* buttons = PB::B::Child(panel, "ButtonPos", {0, -280, 0});
    // ButtonPos keeps the fixed height of -280 and Area takes the shift per kind.
    // UpdatePriceAndLock puts Area at 80 for an accessory, which gives -200, and at 0 for the
    // other kinds.
    engine::Object& area = *PB::B::Child(*buttons, "Area", {0, 0, 0});
    popup->m_ButtonPosTransform = &area;
    // The open colour backs items still to be had, the shut one those that carry the "Owned"
    // caption.
    const engine::Color open{0.93f, 0.98f, 0.88f, 1}, shut{0.92f, 0.90f, 0.88f, 1};
    popup->m_BGPrice = ButtonBackdrop(area, "BG_Price", {560, 190}, open);
    popup->m_BGCanNotPrice = ButtonBackdrop(area, "BG_CanNotPrice", {560, 110}, shut);
    PB::Caption(*popup->m_BGCanNotPrice.Get(), "Label", 30, {400, 50}, {}, Text(901507, "Owned"));
    popup->m_BGPrice_Accessory = ButtonBackdrop(area, "BG_Price_Accessory", {560, 250}, open);
    popup->m_BGCanNotPrice_Accessory = ButtonBackdrop(area, "BG_CanNotPrice_Accessory", {560, 110}, shut);
    PB::Caption(*popup->m_BGCanNotPrice_Accessory.Get(), "Label", 30, {400, 50}, {}, Text(901507, "Owned"));
    popup->m_PriceGroup = PB::B::Child(area, "Group_Price", {0, 20, 0}, false);
    engine::Object* buy = PB::TextButton(*popup->m_PriceGroup.Get(), "Button_Buy", "UI_Button_Green", {},
                                         Text(901500, "Buy"), PB::On(popup, &P::OnClickBuyItem), {300, 90});
    engine::ui::Label* price = PB::Caption(*buy, "Label_Price", 26, {200, 36}, {18, -66, 0});
    popup->m_PriceLabel = price;
    // Chocolate is only the starting picture; UpdatePriceAndLock replaces it with the currency of
    // the item's shop row.
    popup->m_PriceIcon = PB::B::AddSprite(*buy, "Sprite_Price", PB::B::CommonAtlas,
                                          ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate),
                                          {40, 40}, {-62, -66, 0}, 21);
    popup->m_LockGroup = PB::B::Child(area, "Group_Lock", {}, false);
    popup->m_LockLabel = PB::Caption(*popup->m_LockGroup.Get(), "Label_Lock", 26, {520, 80}, {});
    popup->m_BuyStartPassGroup = PB::B::Child(area, "Group_StarPass", {}, false);
    PB::TextButton(*popup->m_BuyStartPassGroup.Get(), "Button_StarPass", "UI_Button_Red", {},
                   Text(901511, "Star pass"), PB::On(popup, &P::OnClickStarPassBuy), {300, 90});
    PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {0, -480, 0}, Text(901515, "Close"),
                   PB::On(popup, &P::OnClickClose));
}
} // namespace

// May be called again without effect: once the path is found in the library, nothing more is
// registered.
void ZKPopup_AvatarPreview::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AvatarPreview";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// OnShow casts its arguments with static_cast and relies on this type check having passed.
bool ZKPopup_AvatarPreview::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_AvatarPreview*>(&args) != nullptr;
}

// Connects the preview character to the picture in the frame. If one of the three parts is
// missing, or no texture comes back, m_RenderTexture stays empty and the popup still shows, only
// without her. The middle node undoes the clip's own place: the clip stands at y 270, its child at
// -270, so the child lands on the panel's middle.
bool ZKPopup_AvatarPreview::OnInitialize()
{
    engine::Object* offset = m_ChTextureOffsetTransform.Get();
    engine::ui::Panel* clip = m_TexturePanel.Get();
    ZKUICharacterPreviewRender* character = m_CharacterRender.Get();
    if (!offset || !clip || !character)
        return true;
    // The texture's widget stands at the screen's middle, inside the clip.
    engine::Object* middle = PB::B::Child(clip->GetObject(), "ScreenMiddle", TexturePanelPosition * -1.0f);
    if (ZKUICharacterPreviewRenderTexture* texture =
            ZKCharacterBoot::AttachPreview(*offset, *middle, *character, {}, CharacterHeight, 1))
        m_RenderTexture = texture;
    return true;
}

// Runs as a repeated check because the popup's depth can change after it has been built. Without a
// panel of its own on the popup object, the clip keeps the depth Build gave it.
void ZKPopup_AvatarPreview::Update()
{
    // Her frame stays level with the popup's own layer, which the opener
    // raises over the popups opened before (the closet under it): a depth of
    // its own would fall under that layer and its background.
    engine::ui::Panel* clip = m_TexturePanel.Get();
    const auto* own = GetObject().GetComponent<engine::ui::Panel>();
    // The depth is written only when it differs, so a settled popup does not touch its panel
    // again.
    if (clip && own && clip->GetDepth() != own->GetDepth())
        clip->SetDepth(own->GetDepth());
}

// The handle is empty when no texture was attached, and then there is nothing to release.
void ZKPopup_AvatarPreview::OnRelease()
{
    if (ZKUICharacterPreviewRenderTexture* texture = m_RenderTexture.Get())
        texture->Release();
}

// Keeps a shared reference to the arguments, not just the one passed in, because OnBuyResultClosed
// needs them long after this call has returned. The first refresh passes true, so she appears in
// the outfit at once.
bool ZKPopup_AvatarPreview::OnShow(ZKPopupArgs& args)
{
    m_args = std::dynamic_pointer_cast<ZKPopupArgs_AvatarPreview>(GetData());
    m_itemUID = static_cast<ZKPopupArgs_AvatarPreview&>(args).ItemUID;
    UpdateUIState(true);
    return true;
}

// The callback is cleared before the reference is dropped: another holder of the same arguments
// would otherwise keep the opener's callback alive. A purchase that finishes after this point
// finds m_args empty and reports to no one.
void ZKPopup_AvatarPreview::OnHide()
{
    if (m_args)
        m_args->OnItemBought = nullptr;
    m_args.reset();
}

// Turns the way an item is obtained into its lock line, the star-pass look or the star-pass offer.
// UpdatePriceAndLock asks only after it has ruled out owned and buyable items, so the texts assume
// that the item cannot be bought now. A missing service leaves a name empty or a level at 0.
ZKPopup_AvatarPreview::Lock ZKPopup_AvatarPreview::LockFor(const ZKItemData& item)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const std::string sentence = Text(2053, "to get it");
    switch (item.GetterOwnType())
    {
    case G::Shop:
    {
        // The reasons are tried in order: a collection that is still locked, then a level not yet
        // reached, then the general line about more stages.
        if (item.LockCollecionUID() != 0 && s.IsCollectionLocked &&
            s.IsCollectionLocked(item.LockCollecionUID()))
            return {Join({Text(673538, "Complete"),
                          s.CollectionName ? s.CollectionName(item.LockCollecionUID()) : std::string{},
                          Text(678146, "to unlock")})};
        const ZKShopItemData* row = s.FindShopItem ? s.FindShopItem(item.GetterOwnLinkID()) : nullptr;
        const int32_t best = s.BestClearLevel ? s.BestClearLevel() : 0;
        // The level counts only for an item without a lock collection. With BuyNeedLevel 20 and a
        // best level of 12 the line reads "Opens at level 20"; at 20 the comparison fails and the
        // general line follows.
        if (item.LockCollecionUID() == 0 && row && best < row->BuyNeedLevel)
            return {Format1(Text(675330, "Opens at level {0}"), std::to_string(row->BuyNeedLevel))};
        return {Join({Text(7684, "Clear"), Text(1141763, "more stages"), Text(678146, "to unlock")})};
    }
    case G::Achievement:
        return {Join({Text(669186, "Achieve"), s.AchievementText ? s.AchievementText(item) : std::string{},
                      sentence})};
    case G::DailyReward:
        // The link ID counts days from 0 and the line counts from 1, so link 0 reads "day 1". The
        // two event rewards below do the same.
        return {Text(630018, "Daily reward") + " " +
                Format1(Text(620290, "day {0}"), std::to_string(item.GetterOwnLinkID() + 1))};
    case G::StarChestFree:
        return {Text(675842, "From the star chest")};
    case G::StarChestTicket:
        // Owning the pass decides between a line in the star-pass look and an offer without text,
        // in whose place the star-pass button shows.
        if (s.HasStarPass && s.HasStarPass())
            return {Text(1089283, "From the star pass chest"), true, false};
        return {{}, false, true};
    case G::AlbumComplete:
        return {Join({Text(7684, "Complete"),
                      s.AlbumName ? s.AlbumName(item.GetterOwnLinkID()) : std::string{}, sentence})};
    case G::PuzzleContents:
        return {Join({Text(680450, "Clear puzzle stages"), sentence})};
    case G::WatermeloneShop:
        return {Text(687106, "From the watermelon shop")};
    case G::HalloweenShop:
        return {Text(710914, "From the Halloween shop")};
    case G::SummerEventDailyReward:
        return {Text(687362, "Summer reward") + " " +
                Format1(Text(620290, "day {0}"), std::to_string(item.GetterOwnLinkID() + 1))};
    case G::HalloweenEventDailyReward:
        return {Text(711170, "Halloween reward") + " " +
                Format1(Text(620290, "day {0}"), std::to_string(item.GetterOwnLinkID() + 1))};
    // An item without a getter has no condition to name, and UpdatePriceAndLock already treats it
    // like an owned one. A value outside the cases gets the same empty lock.
    case G::None:
        break;
    }
    return {};
}

// Refills the whole popup for m_itemUID, which must be set first because most of the steps below
// look the item up by it. An unknown item returns before anything changes. immediateChange goes
// through ShowCharacter to TryOn and decides whether she switches at once.
void ZKPopup_AvatarPreview::UpdateUIState(bool immediateChange)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item)
        return;
    // Looking at a chocolate item that just opened for sale is what its new mark asks.
    if (s.ClearNewChocoMark)
        s.ClearNewChocoMark(m_itemUID);
    PB::SetText(m_NameLabel, item->Name);
    const ZKAvatarStateType pose = item->GetAvatarState();
    // Without a service to ask, the current pose counts as sitting.
    const ZKAvatarStateType current = s.CurrentPose ? s.CurrentPose() : ZKAvatarStateType::Sit;
    const bool stand = pose == ZKAvatarStateType::Stand;
    PB::SetShown(m_BGSitGroup, !stand);
    PB::SetShown(m_BGStandGroup, stand);
    PB::SetShown(m_NotCurrentAvatarStageGroup, pose != current);
    if (engine::Object* notice = m_NotCurrentAvatarStageGroup.Get())
        notice->GetTransform().SetLocalPosition(
            {0, stand ? m_CurrentAvatarNotEquipOffsetStand : m_CurrentAvatarNotEquipOffsetSit, 0});
    ShowCharacter(*item, immediateChange);
    UpdateCollection();
    UpdatePriceAndLock();
    UpdateAccessoryDescription();
}

// The fallback constants are UIDs of items, not of collections, so the fallback takes a second
// lookup: a costume that returns 0 gets the collection of item FallbackCostumeCollectionItem. The
// result is 0 when that item cannot be found either.
uint32_t ZKPopup_AvatarPreview::GetCollectionUID(const ZKItemData& item)
{
    if (item.CollectionUID() != 0)
        return item.CollectionUID();
    const auto& find = ZKAvatarServices::Get().FindItem;
    const ZKItemData* fixed =
        find ? find(item.itemType() == ZKItemType::Costume ? FallbackCostumeCollectionItem
                                                           : FallbackOtherCollectionItem)
             : nullptr;
    return fixed ? fixed->CollectionUID() : 0;
}

// Shows the collection's texts and members, or hides the group when there is no row. Accessories
// are ruled out here, since GetCollectionUID would hand them the fallback collection.
void ZKPopup_AvatarPreview::UpdateCollection()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    const ZKCollectionData* row = nullptr;
    if (item && item->itemType() != ZKItemType::Accessory && s.FindCollection)
        if (const uint32_t uid = GetCollectionUID(*item); uid != 0)
            row = s.FindCollection(uid);
    PB::SetShown(m_CollectionGroup, row != nullptr);
    // Cleared before the early return, so that a slot left from an earlier item reads 0, which
    // OnClickEnter ignores.
    m_iconItems.fill(0);
    if (!row)
        return;
    PB::SetText(m_CollectionNameLabel, row->Name);
    PB::SetText(m_CollectionDescriptionLabel,
                ZKPopupText::Format(row->Description, std::to_string(row->EffectValue)));
    const std::vector<uint32_t>& members = row->CollectItemIDList;
    // Goes through the slots and not the members: with four members, slots 4 and 5 find none and
    // are hidden, and a seventh member would have no slot. A member that cannot be found hides its
    // slot too.
    for (size_t i = 0; i < CollectionIconSlots; ++i)
    {
        const ZKItemData* member = i < members.size() && s.FindItem ? s.FindItem(members[i]) : nullptr;
        PB::SetShown(m_CollectionIcons[i], member != nullptr);
        PB::SetShown(m_CompleteGroupCheckImg[i], false);
        if (!member)
            continue;
        m_iconItems[i] = member->UID;
        const bool owned = s.Owns && s.Owns(member->UID);
        // Decides the shade only. Star-chest ticket items stay in colour because the star pass can
        // be offered for them; other items that are neither owned nor buyable turn grey.
        const bool open =
            owned || (s.Buyable && s.Buyable(*member)) || member->GetterOwnType() == G::StarChestTicket;
        if (engine::ui::Sprite* icon = m_CollectionIconSprites[i].Get())
        {
            PB::B::ShowItemPicture(*icon, member, "UI_Panel");
            icon->SetGreyIntensity(open ? 0.0f : 1.0f);
        }
        PB::SetShown(m_CompleteGroupCheckImg[i], owned);
    }
    // Laid out after the loop, when each slot has its final visibility, since the grid is set to
    // leave out inactive ones.
    if (engine::ui::Grid* grid = m_CollectionGrid.Get())
        grid->Reposition();
}

void ZKPopup_AvatarPreview::UpdateAccessoryDescription()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    engine::ui::Label* label = m_AccessoryDescriptionLabel.Get();
    if (!label)
        return;
    // The cast tests for a missing item and for another kind at once: both give null, and the
    // label is hidden.
    const auto* accessory = dynamic_cast<const ZKItemData_Accessory*>(item);
    label->GetObject().SetActive(accessory != nullptr);
    if (!accessory)
        return;
    if (accessory->EffectType == ZKCollectEffectType::None)
        label->SetText(Text(679938, "No effect"));
    else if (const auto text = FormatValue(accessory->Description, std::to_string(accessory->EffectValue)))
        label->SetText(*text);
}

// Starts from a whole outfit for the item's pose and replaces just the item's own part, so the
// rest stays as worn. The kind tells TryOn which part is being looked at, and with the pose it
// picks the framing.
void ZKPopup_AvatarPreview::ShowCharacter(const ZKItemData& item, bool immediateChange)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKAvatarStateType pose = item.GetAvatarState();
    const bool stand = pose == ZKAvatarStateType::Stand;
    // The outfit of an album of the item's pose, the item in its kind's place.
    ZKCharacterOutfit outfit = s.TryOnOutfit ? s.TryOnOutfit(pose) : ZKCharacterOutfit{};
    // The costume's kind and framing are the starting values, which is why the Costume case below
    // sets nothing but the outfit.
    ZKCharacterRenderType kind = ZKCharacterRenderType::Costume;
    const Framing* framing = stand ? &m_Costume_Stand : &m_Costume_Sit;
    switch (item.itemType())
    {
    case ZKItemType::Guitar:
        kind = ZKCharacterRenderType::Guitar;
        outfit.Guitar = item.UID;
        framing = stand ? &m_Guitar_Stand : &m_Guitar_Sit;
        break;
    case ZKItemType::Accessory:
        kind = ZKCharacterRenderType::Accessory;
        outfit.Accessory = item.UID;
        framing = stand ? &m_Accessory_Stand : &m_Accessory_Sit;
        break;
    case ZKItemType::Costume:
        outfit.Costume = item.UID;
        break;
    default:
        // Any other kind puts nothing new on her and uses the seated costume framing, whatever the
        // pose.
        framing = &m_Costume_Sit;
        break;
    }
    if (engine::Object* offset = m_ChTextureOffsetTransform.Get())
    {
        // She is 280 tall at scale 1, so a guitar's 1.45 makes her 406 in a window of 300, and the
        // offset chooses the part that shows. For a standing guitar her feet are at -185, which is
        // 35 below the window's lower edge at -150.
        offset->GetTransform().SetLocalPosition({framing->Offset.x, framing->Offset.y, 0});
        offset->GetTransform().SetLocalScale({framing->Scale.x, framing->Scale.y, 0});
    }
    if (engine::ui::Panel* clip = m_TexturePanel.Get())
        clip->SetClipSize(stand ? m_PanelClipSize_Stand : m_PanelClipSize_Sit);
    // A change of pose starts her over rather than blending between the poses.
    if (pose != m_lastPose)
    {
        // The pose is remembered from item to item and overrides the caller's wish. It starts as
        // Sit, so a first standing item counts as a change as well.
        m_lastPose = pose;
        immediateChange = true;
    }
    if (ZKUICharacterPreviewRender* character = m_CharacterRender.Get())
        character->TryOn(kind, outfit.Costume, outfit.Guitar, outfit.Accessory, immediateChange, outfit.Skin,
                         m_Tint);
}

// Hides all seven groups first, so each path below only has to show what it needs and nothing is
// left over from the item before. One backdrop is then shown, with the price, the lock line or the
// offer on it unless the item counts as owned.
void ZKPopup_AvatarPreview::UpdatePriceAndLock()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    for (const auto* group : {&m_PriceGroup, &m_LockGroup, &m_BuyStartPassGroup, &m_BGPrice, &m_BGCanNotPrice,
                              &m_BGPrice_Accessory, &m_BGCanNotPrice_Accessory})
        PB::SetShown(*group, false);
    if (!item)
        return;
    const bool accessory = item->itemType() == ZKItemType::Accessory;
    // Placed for every state: an owned costume after an accessory would
    // otherwise keep the accessory's place over its collection.
    if (engine::Object* area = m_ButtonPosTransform.Get())
        area->GetTransform().SetLocalPosition({0, accessory ? m_ButtonPosAccessoryY : 0.0f, 0});
    // An item without a getter is treated as owned: there is no price or condition to show for it.
    if ((s.Owns && s.Owns(m_itemUID)) || item->GetterOwnType() == G::None)
    {
        PB::SetShown(accessory ? m_BGCanNotPrice_Accessory : m_BGCanNotPrice, true);
        return;
    }
    PB::SetShown(accessory ? m_BGPrice_Accessory : m_BGPrice, true);
    // Being buyable comes before any lock: LockFor is not asked while the item is on sale.
    if (s.Buyable && s.Buyable(*item))
    {
        PB::SetShown(m_PriceGroup, true);
        const ZKShopItemData* row = s.FindShopItem ? s.FindShopItem(item->GetterOwnLinkID()) : nullptr;
        // Without a shop row the price stays blank, and the icon is left alone because the row
        // names its currency.
        PB::SetText(m_PriceLabel, row ? ZKUIUtilText::FormatThousands(row->BuyPriceAmount) : std::string{});
        if (engine::ui::Sprite* icon = m_PriceIcon.Get(); icon && row)
            icon->SetSpriteName(
                ZKUIUtilText::GetCurrencySpriteName(static_cast<ZKCurrencyType>(row->ItemBuyPriceType)));
        return;
    }
    const Lock lock = LockFor(*item);
    // Offer alone decides, so exactly one of the two groups shows.
    PB::SetShown(m_BuyStartPassGroup, lock.Offer);
    PB::SetShown(m_LockGroup, !lock.Offer);
    PB::SetText(m_LockLabel, lock.Text);
    // The star pass's own line stands out from the conditions.
    if (engine::ui::Label* label = m_LockLabel.Get())
        label->SetColor(lock.StarPass ? engine::Color{0.80f, 0.25f, 0.35f, 1} : PB::B::TextColor);
}

// Asks Buyable again at the tap, since the button may have been drawn before the item's state
// changed. The request names the shop row through GetterOwnLinkID, not the item's UID.
void ZKPopup_AvatarPreview::OnClickBuyItem()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item || !(s.Buyable && s.Buyable(*item)) || !s.BuyShopItem)
        return;
    // Whatever is neither an accessory nor a guitar is bought as a costume.
    const ZKShopBuyType type = item->itemType() == ZKItemType::Accessory ? ZKShopBuyType::Accessory
                               : item->itemType() == ZKItemType::Guitar  ? ZKShopBuyType::Guitar
                                                                         : ZKShopBuyType::Costume;
    // The answer may come after the popup is gone; the handle then yields null and the answer is
    // dropped.
    const engine::Handle<P> self(this);
    s.BuyShopItem(type, item->GetterOwnLinkID(),
                  [self](const ZKRequestRecordPtr& response)
                  {
                      if (P* p = self.Get())
                          p->OnBuyResponse(response);
                  });
}

// Handles the answer to a purchase. A missing response counts as a failure, and on success the
// refresh waits until the player has closed the result.
void ZKPopup_AvatarPreview::OnBuyResponse(const ZKRequestRecordPtr& response)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    // Stays null without a response, so the test for too few goods below checks it first and such
    // a failure goes to the error message.
    const auto* bought = response ? ZKRecordAs<ZKBuyShopItemResponse>(response.get()) : nullptr;
    if (!response || !response->IsSuccess)
    {
        // Too little gold (or chocolate, or melons) opens the shop; anything else is an error.
        if (bought && bought->ErrorCode == ZKBuyShopItemResponse::Error::NotEnoughGoods)
        {
            if (s.OpenGoldShop)
                s.OpenGoldShop();
        }
        else if (s.ShowError)
            s.ShowError();
        return;
    }
    const engine::Handle<P> self(this);
    // The same closing step is handed to the result display or, where there is none, run directly,
    // so the refresh does not depend on that service.
    const auto closed = [self]
    {
        if (P* p = self.Get())
            p->OnBuyResultClosed();
    };
    if (s.ShowBought)
        s.ShowBought(m_itemUID, closed);
    else
        closed();
}

// Ends a purchase in a fixed order: this popup's own display, then the opener's callback, then
// closing if the opener asked for it. Closing last lets the callback run while the arguments are
// still in place.
void ZKPopup_AvatarPreview::OnBuyResultClosed()
{
    UpdateCollection();
    UpdatePriceAndLock();
    // The local copy keeps the arguments alive for the rest of the method even if the callback
    // leads to OnHide, which resets m_args.
    const std::shared_ptr<ZKPopupArgs_AvatarPreview> args = m_args;
    if (!args)
        return;
    if (args->OnItemBought)
        args->OnItemBought(m_itemUID);
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    // Both kind and pose must match, since the collection icons can lead to other items. Opened
    // for a sitting guitar, the popup stays open after a costume or a standing guitar is bought.
    if (args->CloseOnBuy && item && item->itemType() == args->MatchType &&
        item->GetAvatarState() == args->MatchPose)
        Confirm();
}

// Repeats the conditions under which LockFor makes the offer, so a tap does nothing once the pass
// is owned or the item has changed.
void ZKPopup_AvatarPreview::OnClickStarPassBuy()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item || item->GetterOwnType() != G::StarChestTicket || (s.HasStarPass && s.HasStarPass()) ||
        !s.OpenStarPass)
        return;
    const engine::Handle<P> self(this);
    s.OpenStarPass(
        [self](bool bought)
        {
            if (P* p = self.Get())
                p->OnStarTicketResult(bought);
        });
}

// Refreshing is enough to replace the offer: LockFor asks HasStarPass again and, once that is
// true, returns the chest line. The message follows the popup's own refresh.
void ZKPopup_AvatarPreview::OnStarTicketResult(bool bought)
{
    if (!bought)
        return;
    UpdateCollection();
    UpdatePriceAndLock();
    // The star chest, open under the try-on, shows the pass at once.
    ZKMessageSender::SendAndFlush(std::make_shared<ZKBuyStarTicketByAvatarPreViewMessage>());
}

// Ignores a slot out of range, a hidden icon, whose entry is 0, and the item already on show.
void ZKPopup_AvatarPreview::OnClickEnter(size_t slot)
{
    if (slot >= CollectionIconSlots || m_iconItems[slot] == 0 || m_iconItems[slot] == m_itemUID)
        return;
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    // Both items are looked up before m_itemUID changes, because the old kind is needed for the
    // comparison at the end.
    const ZKItemData* before = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    const ZKItemData* next = s.FindItem ? s.FindItem(m_iconItems[slot]) : nullptr;
    if (!next)
        return;
    m_itemUID = next->UID;
    // Another kind switches at once, and so does an old item that cannot be found. From one
    // sitting costume to another the value is false, and ShowCharacter still turns it to true if
    // the pose differs.
    UpdateUIState(!before || before->itemType() != next->itemType());
}
