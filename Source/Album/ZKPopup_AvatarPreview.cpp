#include "ZKPopup_AvatarPreview.h"

#include "ZKAvatarServices.h"
#include "ZKCharacterBoot.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKUINumberText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_AvatarPreview;
using G = ZKGetterOwnType;

std::string Text(uint32_t id, std::string_view fallback)
{
    return ZKPopupText::Get(id, fallback);
}

std::string Join(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : " ") + part;
    return out;
}

std::string Format1(std::string text, const std::string& value)
{
    const size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {640, 900});
    popup->m_NameLabel = PB::Caption(panel, "Label_Name", 42, {580, 60}, {0, 385, 0});
    popup->m_BGSitGroup = PB::B::Child(panel, "BG_Sit", {}, false);
    PB::Caption(*popup->m_BGSitGroup.Get(), "Label_Pose", 26, {300, 40}, {0, 330, 0},
                Text(901512, "Sitting"));
    popup->m_BGStandGroup = PB::B::Child(panel, "BG_Stand", {}, false);
    PB::Caption(*popup->m_BGStandGroup.Get(), "Label_Pose", 26, {300, 40}, {0, 330, 0},
                Text(901513, "Standing"));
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
    popup->m_ChTextureOffsetTransform = PB::B::Child(*clip, "ChTextureOffset");
    engine::Object* character = PB::B::Child(root, "PreviewCharacter");
    auto* render = character->AddComponent<ZKUICharacterPreviewRender>();
    render->m_chParent = PB::B::Child(*character, "Parts");
    popup->m_CharacterRender = render;
    popup->m_NotCurrentAvatarStageGroup = PB::B::Child(panel, "NotCurrentPose", {0, -95, 0}, false);
    PB::Caption(*popup->m_NotCurrentAvatarStageGroup.Get(), "Label", 24, {560, 40}, {},
                Text(901510, "Worn in an album of the other pose"));
    popup->m_BGCanNotPrice = PB::B::Child(panel, "BG_CanNotPrice", {0, -200, 0}, false);
    PB::Caption(*popup->m_BGCanNotPrice.Get(), "Label", 30, {400, 50}, {}, Text(901507, "Owned"));
    popup->m_PriceGroup = PB::B::Child(panel, "Group_Price", {0, -200, 0}, false);
    engine::Object* buy = PB::TextButton(*popup->m_PriceGroup.Get(), "Button_Buy", "UI_Button_Green", {},
                                         Text(901500, "Buy"), PB::On(popup, &P::OnClickBuyItem), {300, 90});
    engine::ui::Label* price = PB::Caption(*buy, "Label_Price", 26, {280, 36}, {0, -70, 0});
    popup->m_PriceLabel = price;
    popup->m_LockGroup = PB::B::Child(panel, "Group_Lock", {0, -200, 0}, false);
    popup->m_LockLabel = PB::Caption(*popup->m_LockGroup.Get(), "Label_Lock", 26, {560, 80}, {});
    popup->m_BuyStartPassGroup = PB::B::Child(panel, "Group_StarPass", {0, -200, 0}, false);
    PB::TextButton(*popup->m_BuyStartPassGroup.Get(), "Button_StarPass", "UI_Button_Red", {},
                   Text(901511, "Star pass"), PB::On(popup, &P::OnClickStarPassBuy), {300, 90});
    PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {0, -370, 0}, Text(901515, "Close"),
                   PB::On(popup, &P::OnClickClose));
}
} // namespace

void ZKPopup_AvatarPreview::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AvatarPreview";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_AvatarPreview::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_AvatarPreview*>(&args) != nullptr;
}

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

void ZKPopup_AvatarPreview::OnRelease()
{
    if (ZKUICharacterPreviewRenderTexture* texture = m_RenderTexture.Get())
        texture->Release();
}

bool ZKPopup_AvatarPreview::OnShow(ZKPopupArgs& args)
{
    m_args = std::dynamic_pointer_cast<ZKPopupArgs_AvatarPreview>(GetData());
    m_itemUID = static_cast<ZKPopupArgs_AvatarPreview&>(args).ItemUID;
    UpdateUIState(true);
    return true;
}

void ZKPopup_AvatarPreview::OnHide()
{
    if (m_args)
        m_args->OnItemBought = nullptr;
    m_args.reset();
}

ZKPopup_AvatarPreview::Lock ZKPopup_AvatarPreview::LockFor(const ZKItemData& item)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const std::string sentence = Text(2053, "to get it");
    switch (item.GetterOwnType())
    {
    case G::Shop:
    {
        if (item.LockCollecionUID() != 0 && s.IsCollectionLocked &&
            s.IsCollectionLocked(item.LockCollecionUID()))
            return {Join({Text(673538, "Complete"),
                          s.CollectionName ? s.CollectionName(item.LockCollecionUID()) : std::string{},
                          Text(678146, "to unlock")})};
        const ZKShopItemData* row = s.FindShopItem ? s.FindShopItem(item.GetterOwnLinkID()) : nullptr;
        const int32_t best = s.BestClearLevel ? s.BestClearLevel() : 0;
        if (item.LockCollecionUID() == 0 && row && best < row->BuyNeedLevel)
            return {Format1(Text(675330, "Opens at level {0}"), std::to_string(row->BuyNeedLevel))};
        return {Join({Text(7684, "Clear"), Text(1141763, "more stages"), Text(678146, "to unlock")})};
    }
    case G::Achievement:
        return {Join({Text(669186, "Achieve"), s.AchievementText ? s.AchievementText(item) : std::string{},
                      sentence})};
    case G::DailyReward:
        return {Text(630018, "Daily reward") + " " +
                Format1(Text(620290, "day {0}"), std::to_string(item.GetterOwnLinkID() + 1))};
    case G::StarChestFree:
        return {Text(675842, "From the star chest")};
    case G::StarChestTicket:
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
    case G::None:
        break;
    }
    return {};
}

void ZKPopup_AvatarPreview::UpdateUIState(bool immediateChange)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item)
        return;
    PB::SetText(m_NameLabel, item->Name);
    ShowCharacter(*item, immediateChange);
    const ZKAvatarStateType pose = item->GetAvatarState();
    const ZKAvatarStateType current = s.CurrentPose ? s.CurrentPose() : ZKAvatarStateType::Sit;
    PB::SetShown(m_BGSitGroup, pose == ZKAvatarStateType::Sit);
    PB::SetShown(m_BGStandGroup, pose == ZKAvatarStateType::Stand);
    PB::SetShown(m_NotCurrentAvatarStageGroup, pose != current);
    UpdatePriceAndLock();
}

void ZKPopup_AvatarPreview::ShowCharacter(const ZKItemData& item, bool immediateChange)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKAvatarStateType pose = item.GetAvatarState();
    const bool stand = pose == ZKAvatarStateType::Stand;
    // The outfit of an album of the item's pose, the item in its kind's place.
    ZKCharacterOutfit outfit = s.TryOnOutfit ? s.TryOnOutfit(pose) : ZKCharacterOutfit{};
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
        framing = &m_Costume_Sit;
        break;
    }
    if (engine::Object* offset = m_ChTextureOffsetTransform.Get())
    {
        offset->GetTransform().SetLocalPosition({framing->Offset.x, framing->Offset.y, 0});
        offset->GetTransform().SetLocalScale({framing->Scale.x, framing->Scale.y, 0});
    }
    if (engine::ui::Panel* clip = m_TexturePanel.Get())
        clip->SetClipSize(stand ? m_PanelClipSize_Stand : m_PanelClipSize_Sit);
    // A change of pose starts her over rather than blending between the poses.
    if (pose != m_lastPose)
    {
        m_lastPose = pose;
        immediateChange = true;
    }
    if (ZKUICharacterPreviewRender* character = m_CharacterRender.Get())
        character->TryOn(kind, outfit.Costume, outfit.Guitar, outfit.Accessory, immediateChange, outfit.Skin,
                         m_Tint);
}

void ZKPopup_AvatarPreview::UpdatePriceAndLock()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    for (const auto* group : {&m_PriceGroup, &m_LockGroup, &m_BuyStartPassGroup, &m_BGCanNotPrice})
        PB::SetShown(*group, false);
    if (!item)
        return;
    if ((s.Owns && s.Owns(m_itemUID)) || item->GetterOwnType() == G::None)
    {
        PB::SetShown(m_BGCanNotPrice, true);
        return;
    }
    if (s.Buyable && s.Buyable(*item))
    {
        PB::SetShown(m_PriceGroup, true);
        const ZKShopItemData* row = s.FindShopItem ? s.FindShopItem(item->GetterOwnLinkID()) : nullptr;
        PB::SetText(m_PriceLabel, row ? ZKUINumberText::Grouped(row->BuyPriceAmount) : std::string{});
        return;
    }
    const Lock lock = LockFor(*item);
    PB::SetShown(m_BuyStartPassGroup, lock.Offer);
    PB::SetShown(m_LockGroup, !lock.Offer);
    PB::SetText(m_LockLabel, lock.Text);
}

void ZKPopup_AvatarPreview::OnClickBuyItem()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item || !(s.Buyable && s.Buyable(*item)) || !s.BuyShopItem)
        return;
    const ZKShopBuyType type = item->itemType() == ZKItemType::Accessory ? ZKShopBuyType::Accessory
                               : item->itemType() == ZKItemType::Guitar  ? ZKShopBuyType::Guitar
                                                                         : ZKShopBuyType::Costume;
    const engine::Handle<P> self(this);
    s.BuyShopItem(type, item->GetterOwnLinkID(),
                  [self](const ZKRequestRecordPtr& response)
                  {
                      if (P* p = self.Get())
                          p->OnBuyResponse(response);
                  });
}

void ZKPopup_AvatarPreview::OnBuyResponse(const ZKRequestRecordPtr& response)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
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

void ZKPopup_AvatarPreview::OnBuyResultClosed()
{
    UpdatePriceAndLock();
    const std::shared_ptr<ZKPopupArgs_AvatarPreview> args = m_args;
    if (!args)
        return;
    if (args->OnItemBought)
        args->OnItemBought(m_itemUID);
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (args->CloseOnBuy && item && item->itemType() == args->MatchType &&
        item->GetAvatarState() == args->MatchPose)
        Confirm();
}

void ZKPopup_AvatarPreview::OnClickStarPassBuy()
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    if (!item || item->GetterOwnType() != G::StarChestTicket || (s.HasStarPass && s.HasStarPass()) ||
        !s.OpenStarPass)
        return;
    const engine::Handle<P> self(this);
    s.OpenStarPass(
        [self](bool boughtPass)
        {
            if (P* p = self.Get(); p && boughtPass)
                p->UpdatePriceAndLock();
        });
}
