#pragma once

#include "ZKRequestShared.h"
#include "ZKRewardApply.h"

#include <string>

class ZKGoodsState;
class ZKSNSState;

// Who earned, as the item-earn events name them.
struct ZKEarnEventContext
{
    std::string UserID;
    std::string AuthID;
    int32_t BestClearStageLevel = 0;
};

// One item-earn event per goods kind the grant raised, at the place given.
// Totals are the goods module's values when it is called, so it belongs after
// the grant has been applied to the module: the totals then include it.
// Without a goods module the totals read 0.
void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKGoodsState* goods,
                     const ZKEarnEventContext& who);

