#include "ZKRewardReceiverSteps.h"

#include "ZKGoodsState.h"
#include "ZKRewardApply.h"
#include "ZKSNSState.h"

#include "ZKAnalytics.h"

namespace
{
void LogItemEarn(const char* event, const char* item, int32_t amount, int32_t total, const std::string& place,
                 const ZKEarnEventContext& who)
{
    ZKAnalytics::LogEvent(event, {{"UserID", who.UserID},
                                  {"AuthID", who.AuthID},
                                  {"ItemName", item},
                                  {"RewardAmount", ZKPadded(amount, 6)},
                                  {"TotalAmount", ZKPadded(total, 6)},
                                  {"Place", place},
                                  {"BestClearFieldLevel", ZKPadded(who.BestClearStageLevel, 4)}});
}
} // namespace

void ZKLogRewardEarn(const ZKRewardResult* result, const std::string& place, const ZKGoodsState* goods,
                     const ZKEarnEventContext& who)
{
    if (!result)
        return;
    const auto total = [goods](auto read) { return goods ? (goods->*read)() : 0; };
    const ZKRewardResult& r = *result;
    if (r.HeartChange > 0)
        LogItemEarn("itemern_Heart", "heart", r.HeartChange, total(&ZKGoodsState::GetHeartCount), place, who);
    if (r.AdsSkipTicketChange > 0)
        LogItemEarn("itemern_AdsTicket", "AdsSkipTicket", r.AdsSkipTicketChange,
                    total(&ZKGoodsState::GetAdsSkipTicket), place, who);
    if (r.GoldChange > 0)
        LogItemEarn("itemern_Gold", "gold", r.GoldChange, total(&ZKGoodsState::GetGold), place, who);
    if (r.ChocolateChange > 0)
        LogItemEarn("itemern_Choco", "choco", r.ChocolateChange, total(&ZKGoodsState::GetChocolate), place,
                    who);
    // Candies are counted with the watermelons.
    for (int32_t melons : {r.WatermeloneChange, r.HalloweenCandyChange})
        if (melons > 0)
            LogItemEarn("itemern_Watermelone", "melon", melons, total(&ZKGoodsState::GetWatermelone), place,
                        who);
    if (r.ContinueTicketChange > 0)
        LogItemEarn("itemern_ContinueTicket", "ContinueTicket", r.ContinueTicketChange,
                    total(&ZKGoodsState::GetContinueTicket), place, who);
}

