#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"
#include "ZKUICharacterPreviewRender.h"

#include "engine/Handle.h"

#include <array>
#include <functional>
#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Grid;
class Label;
class Panel;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopupArgs_AvatarPreview final : public ZKPopupArgs
{
public:
    ZKPopupArgs_AvatarPreview() : ZKPopupArgs(ZKPopupType::AvatarPreview) {}

    bool CloseOnBuy = false;
    ZKAvatarStateType MatchPose = ZKAvatarStateType::Sit;
    ZKItemType MatchType = ZKItemType::Guitar;
    uint32_t ItemUID = 0;
    std::function<void(uint32_t itemUID)> OnItemBought;
};

// The try-on of one costume, guitar or accessory: the heroine wearing it (her
// own preview character, the parts not looked at tinted out of focus, framed
// on the item's kind), its name, the pose it is made for, the collection it
// belongs to (its members, a tap tries one on) or an accessory's effect, and
// what it takes to get it: a price button for a shop item on sale now, the
// star-pass offer for a star-chest ticket item, else a line naming the
// condition. A purchase of the kind and pose it was opened for closes it.
class ZKPopup_AvatarPreview final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_AvatarPreview";

    // The lock line of an item that cannot be bought now; starPass: the
    // star-pass look; offer: the star-pass offer shows instead of a line.
    struct Lock
    {
        std::string Text;
        bool StarPass = false;
        bool Offer = false;
        bool operator==(const Lock&) const = default;
    };
    static Lock LockFor(const ZKItemData& item);

    // A costume without a collection of its own shows this one's; a guitar or
    // an accessory the other's.
    static constexpr uint32_t FallbackCostumeCollectionItem = 5725442;
    static constexpr uint32_t FallbackOtherCollectionItem = 5726722;
    static uint32_t GetCollectionUID(const ZKItemData& item);
    static constexpr size_t CollectionIconSlots = 6;

    // How the character is framed for an item of a kind and pose: where her
    // feet stand in the picture and how much larger she is drawn.
    struct Framing
    {
        engine::Vector2 Offset;
        engine::Vector2 Scale{1, 1};
    };
    Framing m_Costume_Sit{{0, -130}, {1, 1}}, m_Costume_Stand{{0, -140}, {0.88f, 0.88f}};
    Framing m_Guitar_Sit{{0, -150}, {1.45f, 1.45f}}, m_Guitar_Stand{{0, -185}, {1.45f, 1.45f}};
    Framing m_Accessory_Sit{{0, -410}, {1.8f, 1.8f}}, m_Accessory_Stand{{0, -455}, {1.8f, 1.8f}};
    engine::Vector2 m_PanelClipSize_Sit{300, 300}, m_PanelClipSize_Stand{300, 300};
    // The parts not looked at stand in a cool shade.
    ZKUICharacterPreviewRender::FocusTint m_Tint{{0.62f, 0.62f, 0.72f, 1}, 1, {0.62f, 0.62f, 0.72f, 1}, 1,
                                                 {0.62f, 0.62f, 0.72f, 1}, 1};
    // Her height in the picture at scale 1.
    static constexpr float CharacterHeight = 280;
    static constexpr engine::Vector3 TexturePanelPosition{0, 270, 0};
    // The buttons stand higher for an accessory, which shows no collection.
    float m_ButtonPosAccessoryY = 80;
    float m_CurrentAvatarNotEquipOffsetStand = 20, m_CurrentAvatarNotEquipOffsetSit = 20;

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Panel> m_TexturePanel;
    engine::Handle<engine::Object> m_ChTextureOffsetTransform;
    engine::Handle<ZKUICharacterPreviewRender> m_CharacterRender;
    engine::Handle<ZKUICharacterPreviewRenderTexture> m_RenderTexture;
    engine::Handle<engine::Object> m_BGSitGroup;
    engine::Handle<engine::Object> m_BGStandGroup;
    engine::Handle<engine::Object> m_NotCurrentAvatarStageGroup;
    engine::Handle<engine::Object> m_PriceGroup;
    engine::Handle<engine::ui::Label> m_PriceLabel;
    engine::Handle<engine::ui::Sprite> m_PriceIcon;
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::ui::Label> m_LockLabel;
    engine::Handle<engine::Object> m_BuyStartPassGroup;
    engine::Handle<engine::Object> m_BGPrice, m_BGCanNotPrice, m_BGPrice_Accessory, m_BGCanNotPrice_Accessory;
    engine::Handle<engine::Object> m_ButtonPosTransform;
    engine::Handle<engine::Object> m_CollectionGroup;
    engine::Handle<engine::ui::Label> m_CollectionNameLabel;
    engine::Handle<engine::ui::Label> m_CollectionDescriptionLabel;
    engine::Handle<engine::ui::Label> m_AccessoryDescriptionLabel;
    std::array<engine::Handle<engine::Object>, CollectionIconSlots> m_CollectionIcons;
    std::array<engine::Handle<engine::ui::Sprite>, CollectionIconSlots> m_CollectionIconSprites;
    std::array<engine::Handle<engine::Object>, CollectionIconSlots> m_CompleteGroupCheckImg;
    engine::Handle<engine::ui::Grid> m_CollectionGrid;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    void OnClickBuyItem();
    void OnClickStarPassBuy();
    // A member of the collection tapped: it is tried on in place of the one shown.
    void OnClickEnter(size_t slot);
    void OnClickClose() { Close(); }
    uint32_t GetItemUID() const { return m_itemUID; }
    // The item each collection icon stands for (0: the icon is hidden).
    const std::array<uint32_t, CollectionIconSlots>& GetCollectionIconItems() const { return m_iconItems; }
    const ZKUICharacterPreviewRender* GetCharacterRender() const { return m_CharacterRender.Get(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override;
    void OnRelease() override;
    void Update() override;

private:
    void UpdateUIState(bool immediateChange);
    void ShowCharacter(const ZKItemData& item, bool immediateChange);
    void UpdatePriceAndLock();
    void UpdateCollection();
    void UpdateAccessoryDescription();
    void OnStarTicketResult(bool bought);
    void OnBuyResponse(const ZKRequestRecordPtr& response);
    void OnBuyResultClosed();

    uint32_t m_itemUID = 0;
    std::array<uint32_t, CollectionIconSlots> m_iconItems{};
    ZKAvatarStateType m_lastPose = ZKAvatarStateType::Sit;
    std::shared_ptr<ZKPopupArgs_AvatarPreview> m_args;
};
