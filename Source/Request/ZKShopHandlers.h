#pragma once

class ZKLocalRequestProcessor;
class ZKIShopRules;

// The shop, heart and rewarded-ad requests: the store's product list,
// hearts for gold, booking a store purchase and restoring the one-time one,
// the gold, chocolate and watermelon shops, and the rewards of watched ads.
namespace ZKShopHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIShopRules& rules);
}
