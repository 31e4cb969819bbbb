#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class ZKUIFakeAdsGoldShopSetter;

// One promotion of the house advert: shown only when its offer may be.
class ZKUIFakeAdsItemGroup final : public engine::Component
{
public:
    engine::Handle<ZKUIFakeAdsGoldShopSetter> m_Setter;

    bool IsCanShow() const;
};
