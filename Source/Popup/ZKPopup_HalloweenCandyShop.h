#pragma once

#include "ZKPopup_WatermeloneShop.h"

// The Halloween event's shop: the watermelon shop over the Halloween shop.
class ZKPopup_HalloweenCandyShop final : public ZKPopup_WatermeloneShop
{
};
