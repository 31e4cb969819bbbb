/*
 * Supplies Merge Match's own parts to the shared season reward popup: its layout and title, the
 * request that claims the reward, the gold a rank earns and the next rank edge, both looked up in
 * the game data.
 */
#include "ZKPopup_MergeMatchReward.h"

#include "ZKGameDataQuery.h"
#include "ZKRequestSender.h"

void ZKPopup_MergeMatchReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    RegisterLayout<ZKPopup_MergeMatchReward>(library, TemplatePath, "UIPopup_MergeMatchReward", 901812, "Merge Match");
}

std::function<void()> ZKPopup_MergeMatchReward::Claim(bool isPrevSeason, std::function<void()> done)
{
    return ClaimWith(&ZKRequestSender::GetRankRewardMergeMatch, isPrevSeason, std::move(done));
}

int32_t ZKPopup_MergeMatchReward::RewardOf(int32_t rank) const
{
    return GoldOfDrop(ZKGameDataQuery::GetMMRankRewardID(rank));
}

int32_t ZKPopup_MergeMatchReward::NextRewardEdge(int32_t rank) const
{
    return ZKGameDataQuery::GetMMRankPrevRank(rank);
}
