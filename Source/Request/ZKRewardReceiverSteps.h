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
