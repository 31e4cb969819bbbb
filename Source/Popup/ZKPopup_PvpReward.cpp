#include "ZKPopup_PvpReward.h"

#include "ZKGameDataQuery.h"
#include "ZKRequestSender.h"
#include "ZKUIPvpRankItem.h"

void ZKPopup_PvpReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKUIPvpRankItem::RegisterTemplate(library);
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

void ZKPopup_PvpReward::BuildMyLine(engine::Object& panel, float y, engine::Color tint)
{
    ZKUIPvpRankItem* line = ZKUIPvpRankItem::Create(&panel);
    if (line)
        PlaceLine(*line, y, tint);
    m_MyPvpRankItem = line;
}

void ZKPopup_PvpReward::ShowMyLine(const ZKSeasonRewardLine* mine)
{
    ZKUIPvpRankItem* line = m_MyPvpRankItem.Get();
    if (!line)
        return;
    // No portrait: the line stands for the season's place, not the player's look.
    if (mine)
        line->Set(mine->ID, mine->Name, mine->RegionCode, mine->Rank, mine->Score, 0, false);
    else
        line->Set("", "", "", 0, 0, 0, false);
}
