/*
 * Picks the next choice for a play that runs without a person: first the given plan, entry by
 * entry, then a greedy rule that looks only at the present state. It returns choices and leaves
 * carrying them out to the caller.
 */
#include "ZKTriPeaksSimplePlayer.h"

#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"

std::optional<ZKTriPeaksChoice> ZKTriPeaksSimplePlayer::Choose(ZKTriPeaksComboBoard& board,
                                                              const ZKTriPeaksIngameInfoData& info)
{
    // A planned choice is handed out without a check against the board, so the plan must fit the
    // state the play starts from. m_next never goes back.
    if (m_next < m_plan.size())
        return m_plan[m_next++];
    return Greedy(board, info);
}

std::optional<ZKTriPeaksChoice> ZKTriPeaksSimplePlayer::Greedy(ZKTriPeaksComboBoard& board,
                                                              const ZKTriPeaksIngameInfoData& info)
{
    const ZKTriPeaksCardInfo* main = board.GetMainCard(0);
    const ZKTriPeaksBoardCard* best = nullptr;
    // Strictly deeper wins, so among equals the first open card stays: depths 2, 4, 4 give the
    // second card.
    for (const ZKTriPeaksBoardCard* c : board.GetGrid().GetOpenCards(false))
        if (ZKTriPeaksCardInfo::IsPlayable(main, &c->info) && (best == nullptr || c->depth > best->depth))
            best = c;
    if (best != nullptr)
        return ZKTriPeaksChoice::Board(best->index);
    if (board.CanPopSlotCard() && !board.IsMainCardWild())
        return ZKTriPeaksChoice::Slot();
    // Finds the first item of the kind with stock left, so an entry with a count of 0 does not
    // hide a later one of the same kind.
    const auto item = [&info](ZKTriPeaksConsumeKind kind) -> const ZKTriPeaksConsumeItem*
    {
        for (int32_t i = 0; i < info.GetConsumeItemCount(); ++i)
        {
            const ZKTriPeaksConsumeItem* it = info.GetConsumeItem(i);
            if (it->GetKind() == kind && it->GetTotalCount() > 0)
                return it;
        }
        return nullptr;
    };
    // Stock alone is not enough: when the board refuses more slot cards, the choice falls through
    // to the wild card.
    if (const auto* more = item(ZKTriPeaksConsumeKind::B); more && board.CanUseAddSlotCardItem())
        return ZKTriPeaksChoice::Item(more->GetItemUID());
    if (const auto* wild = item(ZKTriPeaksConsumeKind::C); wild && !board.IsMainCardWild())
        return ZKTriPeaksChoice::Item(wild->GetItemUID());
    return std::nullopt;
}
