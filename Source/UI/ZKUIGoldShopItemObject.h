#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine
class ZKItemData;
class ZKRewardDropBase;

enum class ZKGoldShopType : int32_t
{
    Simple = 0,
    Bundle = 1,
    ChocoBundle = 2,
    StarTicket = 3,
    Sale = 4,
    SummerEvent = 5,
    HalloweenEvent = 6,
    PiggyBank = 7,
    PremiumTicket = 8,
};

// What a shop list knows of one offer.
struct ZKGoldShopItemInfo
{
    ZKGoldShopType shopType = ZKGoldShopType::Simple;
    bool onceOnly = false;
    uint32_t shopId = 0;
    uint32_t shopItemId = 0;
    bool recommended = false;
    int32_t bonusPercent = 0;
    uint32_t rewardDropId = 0;
    std::string priceText;
};

// One item of a bundle offer: its icon and amount.
class ZKUIGoldShopRewardItemObject final : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> m_IconSprite;
    engine::Handle<engine::ui::Label> m_CountLabel;
    engine::Handle<engine::ui::Label> m_CountLabel2; // a copy of the first, when there is one

    void Set(const std::string& atlasPath, const std::string& spriteName, const std::string& countText,
             uint32_t itemId, int32_t count);
    void Clear();
    void SetActive(bool active);
    uint32_t ItemUID() const { return m_itemId; }
    int32_t ItemCount() const { return m_count; }

private:
    uint32_t m_itemId = 0;
    int32_t m_count = 0;
};

// One entry of the in-app shop lists: the offer's name and icon, its store
// price, the items of a bundle, the bonus, the badges and, for the sale, a
// live countdown. A tap hands the shop and the offer to the list, which
// starts the purchase; the widget knows nothing of purchasing.
class ZKUIGoldShopItemObject final : public engine::Component
{
public:
    static constexpr const char* SimplePath = "Prefab/UI/Popup/GoldShop/UIGoldShopItemObject_Simple";
    static constexpr const char* BundlePath = "Prefab/UI/Popup/GoldShop/UIGoldShopItemObject_Bundle";
    static constexpr const char* ChocoBundlePath = "Prefab/UI/Popup/GoldShop/UIGoldShopItemObject_ChocoBundle";
    static constexpr const char* OncePath = "Prefab/UI/Popup/GoldShop/UIGoldShopItemObject_Once";
    static constexpr float CountdownInterval = 0.2f;

    engine::Handle<engine::ui::Sprite> m_MainIconSprite;
    engine::Handle<engine::ui::Label> m_PriceLabel;
    engine::Handle<engine::ui::Label> m_DisplayLabel;
    engine::Handle<engine::Object> m_OnceBuyGroup;
    engine::Handle<engine::Object> m_RecommandGroup;
    engine::Handle<engine::Object> m_AdsGroup;
    engine::Handle<engine::ui::Label> m_BonusLabel;
    engine::Handle<engine::Object> m_BonusGroup;
    engine::Handle<engine::Object> m_NotBonusGroup;
    engine::Handle<engine::Object> m_SaleUIGroup;
    engine::Handle<engine::ui::Label> m_SaleTimeLabel;
    engine::Handle<engine::Object> m_SummerEventUIGroup;
    engine::Handle<engine::ui::Label> m_SummerEventTimeLabel;
    std::vector<engine::Handle<ZKUIGoldShopRewardItemObject>> m_GoldShopReawrdItemList;
    std::vector<engine::Handle<ZKUIGoldShopRewardItemObject>> m_GoldShopReawrdItemListSmall;

    // Where the widget looks drops and items up; the game's tables when unset.
    std::function<const ZKRewardDropBase*(uint32_t)> m_RewardLookup;
    std::function<const ZKItemData*(uint32_t)> m_ItemLookup;
    // Seconds the sale has left (the contents rules hand it); no countdown without it.
    std::function<int64_t()> m_SaleRemainSec;

    static ZKUIGoldShopItemObject* CreateSimple();
    static ZKUIGoldShopItemObject* CreateBundle();
    static ZKUIGoldShopItemObject* CreateChocoBundle();
    static ZKUIGoldShopItemObject* CreateOnce();

    using ClickHandler = std::function<void(uint32_t shopId, uint32_t shopItemId)>;
    void SetEventListener(ClickHandler onClick) { m_fnClick = std::move(onClick); }
    void OnClickEnter();

    void Set(const ZKGoldShopItemInfo* info);
    void SetBonusLabel(int32_t percent);
    void SetActiveBonusGroup(bool on);
    void SetActiveNotBonusGroup(bool on);

    ZKGoldShopType GoldShopType() const { return m_shopType; }
    uint32_t ShopItemUID() const { return m_shopItemId; }
    bool IsOnceBuyItem() const { return m_onceOnly; }
    bool IsRecommand() const { return m_recommended; }

protected:
    void OnDisable() override;
    void OnDestroy() override { m_fnClick = nullptr; }

private:
    const ZKRewardDropBase* FindDrop(uint32_t id) const;
    const ZKItemData* FindItem(uint32_t id) const;
    void StopCountdowns();
    void WriteSaleCountdown();
    void FillSlots(const ZKRewardDropBase* drop);

    uint32_t m_shopId = 0;
    uint32_t m_shopItemId = 0;
    bool m_onceOnly = false;
    bool m_recommended = false;
    ZKGoldShopType m_shopType = ZKGoldShopType::Simple;
    ClickHandler m_fnClick;
    engine::RoutineId m_saleCountdown{};
};
