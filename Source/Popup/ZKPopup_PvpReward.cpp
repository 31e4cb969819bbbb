/*
 * Supplies the PvP parts of the shared season-reward popup: the claim request, the reward lookup
 * by rank and the three ranking lines. BuildRow creates a line and stores its handle, and ShowRow
 * picks the same handle through RowItem to fill it.
 */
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

void ZKPopup_PvpReward::BuildRow(Row row, engine::Object& panel, float y, engine::Color tint)
{
    ZKUIPvpRankItem* line = ZKUIPvpRankItem::Create(&panel);
    // A failed creation still stores null in the handle, which makes ShowRow return early for that
    // row.
    if (line)
        PlaceLine(*line, y, tint);
    RowItem(row, m_MyPvpRankItem, m_FirstPvpRankItem, m_NextPvpRankItem) = line;
}

void ZKPopup_PvpReward::ShowRow(Row row, const ZKSeasonRewardLine* line)
{
    ZKUIPvpRankItem* item = RowItem(row, m_MyPvpRankItem, m_FirstPvpRankItem, m_NextPvpRankItem).Get();
    // A null `line` blanks the row with empty texts and zeros.
    if (!item)
        return;
    // No portrait: a line stands for a season's place, not a player's look.
    if (line)
        item->Set(line->ID, line->Name, line->RegionCode, line->Rank, line->Score, 0, false);
    else
        item->Set("", "", "", 0, 0, 0, false);
}
