#pragma once

#include "ZKAnalyticsEvents.h"
#include "ZKRequestShared.h"
#include "ZKRewardApply.h"

#include <string>

class ZKGoodsState;
class ZKInventoryState;
class ZKSNSState;

// Who earned, as the item-earn events name them.
using ZKEarnEventContext = ZKAnalyticsPlayer;

// One item-earn event per goods kind the grant raised and per granted item
// that has an event of its own (heart times, hearts and heart times by mail,
// ads-skip tickets, consume items, boosters, weapons), at the place given.
// Totals are the goods module's (the items': the inventory's) values when it
// is called, so it belongs after the grant has been applied to the modules:
// the totals then include it. Without a module its totals read 0.
void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKGoodsState* goods,
                     const ZKEarnEventContext& who, ZKInventoryState* inventory = nullptr);

// The goods balances the earn events report as totals.
struct ZKEarnTotals
{
    int32_t Hearts = 0;
    int32_t AdsSkipTicket = 0;
    int32_t Gold = 0;
    int32_t Chocolate = 0;
    int32_t Watermelone = 0;
    int32_t ContinueTicket = 0;
};
ZKEarnTotals ZKEarnTotalsOf(const ZKGoodsState* goods);
// The same events for a caller that knows the balances but holds no goods
// module (the analytics catalogue).
void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKEarnTotals& totals,
                     const ZKEarnEventContext& who, ZKInventoryState* inventory = nullptr);
