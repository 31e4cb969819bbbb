#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"

#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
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

// The try-on of one costume, guitar or accessory: its picture and name, the
// pose it is made for, and what it takes to get it: a price button for a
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

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Sprite> m_ItemIcon;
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

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState();
    void UpdatePriceAndLock();
    void OnBuyResponse(const ZKRequestRecordPtr& response);
    void OnBuyResultClosed();

    uint32_t m_itemUID = 0;
    std::shared_ptr<ZKPopupArgs_AvatarPreview> m_args;
};
