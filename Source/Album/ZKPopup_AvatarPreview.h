#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"
#include "ZKUICharacterPreviewRender.h"

#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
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
// on the item's kind), its name, the pose it is made for, and what it takes to get it: a price button for a
// shop item on sale now, the star-pass offer for a star-chest ticket item,
// else a line naming the condition. A purchase of the kind and pose it was
// opened for closes it.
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
    static constexpr engine::Vector3 TexturePanelPosition{0, 120, 0};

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
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::ui::Label> m_LockLabel;
    engine::Handle<engine::Object> m_BuyStartPassGroup;
    engine::Handle<engine::Object> m_BGCanNotPrice;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    void OnClickBuyItem();
    void OnClickStarPassBuy();
    void OnClickClose() { Close(); }
    uint32_t GetItemUID() const { return m_itemUID; }
    const ZKUICharacterPreviewRender* GetCharacterRender() const { return m_CharacterRender.Get(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override;
    void OnRelease() override;

private:
    void UpdateUIState(bool immediateChange);
    void ShowCharacter(const ZKItemData& item, bool immediateChange);
    void UpdatePriceAndLock();
    void OnBuyResponse(const ZKRequestRecordPtr& response);
    void OnBuyResultClosed();

    uint32_t m_itemUID = 0;
    ZKAvatarStateType m_lastPose = ZKAvatarStateType::Sit;
    std::shared_ptr<ZKPopupArgs_AvatarPreview> m_args;
};
