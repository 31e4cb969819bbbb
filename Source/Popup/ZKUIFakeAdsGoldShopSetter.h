#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>

class ZKUIGoldShopItemObject;

// Fills one gold shop card of the house advert with a fixed offer, each time
// its object becomes active, and says whether that offer may be shown now:
// the sale and seasonal offers only while their period runs.
class ZKUIFakeAdsGoldShopSetter final : public engine::Component
{
public:
    // Editor fields.
    uint32_t m_ShopItemUID = 0;
    engine::Handle<ZKUIGoldShopItemObject> m_GoldShopObject;
    // The periods the offer follows; the contents rules' when unset.
    std::function<bool()> m_IsSaleOpen;
    // The running seasonal event's type: 1 summer, 2 Halloween, 0 none.
    std::function<int32_t()> m_RunningEventType;

    bool IsCanShow() const;
    void ApplyShopItem();

protected:
    void OnEnable() override { ApplyShopItem(); }
};
