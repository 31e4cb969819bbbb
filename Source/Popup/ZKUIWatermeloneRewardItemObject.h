#pragma once

#include "ZKPopupBuild.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Button;
class Label;
class Sprite;
} // namespace engine::ui

// One offer of an event shop: the item, its count and its price in the
// event's currency; sold out once the account owns it, buyable only while
// the currency covers the price.
class ZKUIWatermeloneRewardItemObject final : public engine::Component
{
public:
    using BuyCallback = std::function<void(uint32_t shopItemUID, uint32_t itemUID)>;
    using ImageCallback = std::function<void(uint32_t itemUID, ZKUIWatermeloneRewardItemObject* view)>;

    // The row's widgets under `parent`, at `at`, priced in the currency's picture.
    static ZKUIWatermeloneRewardItemObject* Create(engine::Object& parent, std::string name,
                                                   engine::Vector3 at, const std::string& currency);

    engine::Handle<engine::ui::Label> m_PriceLabel;
    engine::Handle<engine::ui::Label> m_Namelabel;
    ZKPopupItemIcon m_RewardIconSetter01;
    engine::Handle<engine::Object> m_CantBuyGroup;
    engine::Handle<engine::Object> m_CanBuyGroup;
    engine::Handle<engine::ui::Button> m_CanBuyButton;
    std::vector<engine::Handle<engine::ui::Sprite>> m_SpriteListForGray;

    bool Initialize(BuyCallback onBuy, ImageCallback onImage, uint32_t shopItemUID, uint32_t rewardUID,
                    uint32_t itemUID, const std::string& name, int32_t count, int32_t price,
                    const std::string& atlas, const std::string& sprite);
    void SetBuyState(bool canBuy, bool affordable);
    void OnClickItem();
    void OnClickImage();
    void SetItemName(const std::string& text);
    void SetActive(bool active);

    uint32_t ShopItemUID() const { return m_shopItemUID; }
    uint32_t RewardUID() const { return m_rewardUID; }
    uint32_t ItemUID() const { return m_itemUID; }
    int32_t Price() const { return m_price; }

private:
    BuyCallback m_onBuy;
    ImageCallback m_onImage;
    uint32_t m_shopItemUID = 0;
    uint32_t m_rewardUID = 0;
    uint32_t m_itemUID = 0;
    int32_t m_price = 0;
};
