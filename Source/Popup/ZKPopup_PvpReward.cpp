#include "ZKPopup_PvpReward.h"

#include "ZKGameDataQuery.h"
#include "ZKRequestSender.h"

void ZKPopup_PvpReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    RegisterLayout<ZKPopup_PvpReward>(library, TemplatePath, "UIPopup_PvpReward", 901827, "PvP");
}

std::function<void()> ZKPopup_PvpReward::Claim(bool isPrevSeason, std::function<void()> done)
{
    return ClaimWith(&ZKRequestSender::GetRankRewardPvp, isPrevSeason, std::move(done));
}

int32_t ZKPopup_PvpReward::RewardOf(int32_t rank) const
{
    return GoldOfDrop(ZKGameDataQuery::GetPvpRankRewardID(rank));
}

int32_t ZKPopup_PvpReward::NextRewardEdge(int32_t rank) const
{
    return ZKGameDataQuery::GetPvpRankPrevRank(rank);
}
