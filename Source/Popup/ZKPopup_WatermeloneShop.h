#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupRepeat.h"
#include "ZKPopup_GoldShopBought.h"
#include "ZKRequestRecord.h"
#include "ZKShopData.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class TweenScale;
} // namespace ui
} // namespace engine
class ZKShopItemData;
class ZKUIGoldShopItemObject;
class ZKUIWatermeloneRewardItemObject;

class ZKPopupArgs_WatermeloneShop final : public ZKPopupArgs
{
public:
    explicit ZKPopupArgs_WatermeloneShop(ZKPopupType type = ZKPopupType::WatermeloneShop) : ZKPopupArgs(type)
    {
    }
};

// The summer event's shop: one row per item of the event shop, bought with
// watermelons, the player's watermelons and the shop's time left. The
// Halloween candy shop is the same popup over its own shop.
class ZKPopup_WatermeloneShop : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_WatermeloneShop";
    static constexpr const char* CandyTemplatePath = "Prefab/UI/Popup/UIPopup_HalloweenCandyShop";
    static constexpr float RefreshSeconds = 0.2f;
    // Bought, these two show as a store product's result.
    static constexpr uint32_t ProductItemUIDs[] = {1503747, 1504003};
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // kind: WatermeloneShop or HalloweenCandyShop; onEnd runs however it closes.
    static bool Open(ZKPopupType kind, std::function<void()> onEnd);
    struct Texts
    {
        static constexpr uint32_t Title = 902040;
        static constexpr uint32_t CandyTitle = 902041;
        static constexpr uint32_t TimeLeft = 688130;
        static constexpr uint32_t HeartsFullTitle = 510722;
        static constexpr uint32_t HeartsFull = 688642;
        static constexpr uint32_t Confirm = 901310;
        static constexpr uint32_t ContinueExplain = 902312;
    };
    // Seconds the continue ticket's explanation takes to grow in.
    static constexpr float ExplainGrowSeconds = 0.25f;

    ZKShopType _shopType = ZKShopType::Watermelone;
    engine::Handle<engine::ui::Label> m_WatermeloneCountLabel;
    engine::Handle<engine::ui::Label> m_TimeLabel;
    engine::Handle<engine::Object> m_ListRoot;
    // The event currency's picture, on the counter and every row.
    std::string m_CurrencySprite = "t_Watermelone";
    std::vector<engine::Handle<ZKUIWatermeloneRewardItemObject>> m_RewardItemObjectList;
    // What a tap on an offer's picture shows: what a continue ticket does,
    // and the store product's card (its whole bundle) over the list.
    engine::Handle<engine::ui::TweenScale> _continueExplainGroup;
    engine::Handle<engine::Object> m_GoldShopCardGroup;
    engine::Handle<ZKUIGoldShopItemObject> _goldShopItemObject;

    void SetUpRewardItems();
    void UpdateUIState();
    void UpdateBuyStates();
    void UpdateTimeLabel();
    void OnBuyItem(uint32_t shopItemUID, uint32_t itemUID);
    void OnClick_Close() { Close(); }
    void OnRewardItemClick(uint32_t itemUID, ZKUIWatermeloneRewardItemObject* view);
    void PlayContinueExplain();
    void ShowGoldShopCard(const ZKShopItemData* item);
    void OnClickHideGoldShopObject();
    void HideExplanations();

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

private:
    void OnBuyResponse(const ZKRequestRecordPtr& answer);
    ZKPopupBoughtReceiver m_bought;
    ZKPopupRepeat m_refresh{RefreshSeconds};
    // From a buy's tap until what it gave was put away: one purchase at a time.
    bool m_buying = false;
    uint32_t m_buyingShopItemUID = 0;
};
