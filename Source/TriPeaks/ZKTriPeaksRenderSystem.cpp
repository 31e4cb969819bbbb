/*
 * Turns what the board reports into things to see. A command done or undone becomes a record,
 * filled from the board at that moment and queued on the manager, or a direct change on the views.
 * Tick drives the manager and the scheduled callbacks and lowers the busy flag that queuing a
 * record raised. Init must come first, since the handlers do nothing without a board; Release
 * takes the pointers away again.
 */
#include "ZKTriPeaksRenderSystem.h"

#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"

bool ZKTriPeaksRenderSystem::Init(ZKTriPeaksComboBoard* board, ZKITriPeaksViews* views,
                                  ZKTriPeaksIngameInfoData* info, const ZKTriPeaksRenderTuning& tuning)
{
    m_board = board;
    m_views = views;
    m_info = info;
    ZKTriPeaksRenderParts parts;
    // Processors call back through this pointer to refresh the plus-card and exit groups, so the
    // system must outlive them.
    parts.system = this;
    parts.board = board;
    parts.views = views;
    parts.info = info;
    parts.tuning = tuning;
    return m_manager.Init(parts);
}

void ZKTriPeaksRenderSystem::Release()
{
    // With these cleared, a late command or refresh call returns early instead of reaching a board
    // or view that may be gone.
    m_views = nullptr;
    m_board = nullptr;
    m_info = nullptr;
    m_manager.Release();
}

void ZKTriPeaksRenderSystem::Reset()
{
    ClearRenderWork();
    m_busy = false;
}

void ZKTriPeaksRenderSystem::ClearRenderWork()
{
    // Comes before ClearSteps, so the steps are zeroed once the work that opened them has been
    // stopped.
    m_manager.Flush(false);
    // The flights stopped in the air never end their steps: nothing is playing now.
    if (m_info != nullptr)
        m_info->ClearSteps();
    m_busy = false;
}

void ZKTriPeaksRenderSystem::Tick()
{
    // The manager moves first, then the waiting callbacks, and the busy test comes last, so it
    // sees the outcome of both.
    m_manager.Tick();
    m_manager.GetRoutineHost().Resume();
    if (m_busy && !m_manager.IsBusy())
        m_busy = false;
}

bool ZKTriPeaksRenderSystem::EnqueueRenderData(std::unique_ptr<ZKTriPeaksRenderData> record)
{
    // Raised whatever the manager answers. If it did not take the record, the next Tick finds it
    // idle and lowers the flag.
    m_busy = true;
    return m_manager.AddRenderData(std::move(record));
}

void ZKTriPeaksRenderSystem::QueueGameWin()
{
    EnqueueRenderData(CreateRenderData<ZKTriPeaksRenderData_GameWin>());
}

// Picks the cards linked to this one that are open, or closed, on the board now. A done command
// asks for the open ones to turn them up, an undone one for the closed ones to turn them down. An
// unknown index gives an empty list. The board is not checked here; both handlers do that first.
std::vector<int32_t> ZKTriPeaksRenderSystem::Links(int32_t cardIndex, bool open) const
{
    std::vector<int32_t> out;
    if (const ZKTriPeaksBoardCard* c = m_board->GetBoardCard(cardIndex))
        for (const ZKTriPeaksBoardCard* l : c->links)
            if (l->open == open)
                out.push_back(l->index);
    return out;
}

void ZKTriPeaksRenderSystem::Face(ZKTriPeaksCardInfo& into) const
{
    // After an ice break emptied the pile the main card has no face: show none.
    into.CopyFrom(m_board->GetMainCard(0));
}

// What value and valueExt mean depends on the type. Faces, links and counts are copied into the
// record here, so later moves on the board do not change what an already queued record shows.
void ZKTriPeaksRenderSystem::OnCommandDone(float delay, ZKTriPeaksCommandType type, int32_t value,
                                           int32_t valueExt)
{
    using C = ZKTriPeaksCommandType;
    if (m_board == nullptr)
        return;
    // Takes a record of any class; the delay must be set before the move gives the pointer away.
    const auto queue = [this, delay](auto record)
    {
        record->delay = delay;
        EnqueueRenderData(std::move(record));
    };
    switch (type)
    {
    case C::Merge:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_MergeMainCard>();
        r->cardIndex = value;
        Face(r->face);
        r->links = Links(value, true);
        queue(std::move(r));
        break;
    }
    case C::PopSlot:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_PopSlotCard>();
        Face(r->face);
        // Stored with the record because the combo may have changed by the time it plays.
        r->comboRunning = m_board->GetComboCount() > 0;
        r->rewardsGiven = m_board->GetRewardsGiven();
        queue(std::move(r));
        break;
    }
    case C::UseWildCardItem:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_UseWildCard>();
        Face(r->face);
        queue(std::move(r));
        break;
    }
    case C::UseAddSlotCardItem:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddSlotCardByConsume>();
        r->count = value;
        queue(std::move(r));
        break;
    }
    case C::SlotCard1:
    case C::SlotCard2:
    case C::SlotCard3:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddSlotCardByGimmick>();
        r->cardIndex = value;
        // Anything below 1 becomes 0: the gimmick card still leaves and its links still open, but
        // no card flies to the pile.
        r->count = valueExt >= 1 ? valueExt : 0;
        r->links = Links(value, true);
        queue(std::move(r));
        break;
    }
    case C::NumberUp:
    case C::NumberDown:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_UpdateCardNumber>();
        r->cardIndex = value;
        const ZKTriPeaksBoardCard* c = m_board->GetBoardCard(value);
        // The number is read back from the board, so up and down share one path. A cell the board
        // does not know gets None.
        r->number = c ? c->GetNumber() : ZKTriPeaksCardNumber::None;
        queue(std::move(r));
        break;
    }
    case C::AddGold:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddGoldByGimmick>();
        r->cardIndex = value;
        r->gold = valueExt;
        queue(std::move(r));
        break;
    }
    case C::AddCombo:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddCombo>();
        // Here value is the amount and valueExt the cell, the other way round from AddGold above.
        r->cardIndex = valueExt;
        r->added = value;
        r->comboCount = m_board->GetComboCount();
        queue(std::move(r));
        break;
    }
    case C::ComboReward:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddComboReward>();
        r->gold = value;
        queue(std::move(r));
        break;
    }
    // No record is queued and the delay is not used: the gauge falls at once, possibly while an
    // earlier combo icon is still flying. The AddCombo processor compares the gauge on arrival for
    // that reason.
    case C::DelCombo:
        if (m_views != nullptr)
        {
            m_views->DelCombo(value);
            m_views->DelComboReward(valueExt);
            m_views->UpdateComboUI(false);
        }
        break;
    default:
        break; // twins, the cat, jewels, ice and hats show through the cards themselves
    }
}

// The counterpart of OnCommandDone, with value and valueExt read the same way for each type. Card
// flights are queued as reverse records; gold and combo changes are taken back on the views at
// once, without the delay.
void ZKTriPeaksRenderSystem::OnCommandUndone(float delay, ZKTriPeaksCommandType type, int32_t value,
                                             int32_t valueExt)
{
    using C = ZKTriPeaksCommandType;
    if (m_board == nullptr)
        return;
    const auto queue = [this, delay](auto record)
    {
        record->delay = delay;
        EnqueueRenderData(std::move(record));
    };
    switch (type)
    {
    case C::Merge:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_MergeMainCard_R>();
        r->cardIndex = value;
        Face(r->face);
        r->links = Links(value, false);
        queue(std::move(r));
        break;
    }
    case C::PopSlot:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_PopSlotCard_R>();
        Face(r->face);
        queue(std::move(r));
        break;
    }
    case C::SlotCard1:
    case C::SlotCard2:
    case C::SlotCard3:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_AddSlotCardByGimmick_R>();
        r->cardIndex = value;
        // Passed on as it comes; the processor ignores counts that are not above 0.
        r->count = valueExt;
        r->links = Links(value, false);
        queue(std::move(r));
        break;
    }
    case C::NumberUp:
    case C::NumberDown:
    {
        auto r = CreateRenderData<ZKTriPeaksRenderData_UpdateCardNumber>();
        r->cardIndex = value;
        const ZKTriPeaksBoardCard* c = m_board->GetBoardCard(value);
        r->number = c ? c->GetNumber() : ZKTriPeaksCardNumber::None;
        queue(std::move(r));
        break;
    }
    case C::AddGold:
        if (m_views != nullptr)
        {
            // Puts back the mark that the forward processor cleared, then takes off the same
            // amount of gold.
            m_views->SetCardTypeEx(value, ZKTriPeaksCardType::Gold);
            m_views->DelGold(valueExt);
        }
        break;
    case C::AddCombo:
        if (m_views != nullptr)
        {
            m_views->DelCombo(value);
            m_views->UpdateComboUI(false);
        }
        break;
    case C::DelCombo:
        if (m_views != nullptr)
        {
            m_views->AddCombo(value);
            m_views->AddComboReward(valueExt);
            m_views->UpdateComboUI(false);
        }
        break;
    case C::ComboReward:
        if (m_views != nullptr)
        {
            // The 1 mirrors the single reward that the AddComboReward processor adds; the two must
            // stay equal, or an undo would leave the rewards out of step.
            m_views->DelComboReward(1);
            m_views->UpdateComboUI(false);
            m_views->DelGold(value);
        }
        break;
    default:
        break;
    }
}

void ZKTriPeaksRenderSystem::SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount)
{
    if (m_views != nullptr)
        m_views->SetConsumeItemCount(kind, total, freeCount);
}

void ZKTriPeaksRenderSystem::PlayMissMatch(int32_t cardIndex)
{
    if (m_views != nullptr)
        m_views->PlayCardMissMatch(cardIndex);
}

// Reads the board as it is now and does not follow it by itself, so it has to be called again
// after a move that could change one of the three answers.
void ZKTriPeaksRenderSystem::RefreshConsumeItems()
{
    if (m_views == nullptr || m_board == nullptr)
        return;
    m_views->SetConsumeItemUseable(ZKTriPeaksConsumeKind::A, m_board->CanUndo());
    m_views->SetConsumeItemUseable(ZKTriPeaksConsumeKind::B, m_board->CanUseAddSlotCardItem());
    m_views->SetConsumeItemUseable(ZKTriPeaksConsumeKind::C, !m_board->IsMainCardWild());
}

void ZKTriPeaksRenderSystem::ShakePlayableCards()
{
    if (m_views == nullptr || m_board == nullptr)
        return;
    const ZKTriPeaksCardInfo* main = m_board->GetMainCard(0);
    // Every candidate is compared with the same main card, and matching cards shake in the view
    // without any change to the board.
    for (const ZKTriPeaksBoardCard* c : m_board->GetGrid().GetOpenCards(false))
        if (ZKTriPeaksCardInfo::IsPlayable(main, &c->info))
            m_views->PlayCardShake(c->index);
}

void ZKTriPeaksRenderSystem::ShakeMainCard()
{
    if (m_views != nullptr)
        m_views->ShakeMainCard();
}

// Asks the board, not the card count in the view, so the answer is right even while cards are
// still flying. The group shows when no slot card can be popped.
void ZKTriPeaksRenderSystem::RefreshPlusCardGroup()
{
    if (m_views != nullptr && m_board != nullptr)
        m_views->SetActivePlusCardGroup(!m_board->CanPopSlotCard());
}

void ZKTriPeaksRenderSystem::RefreshExitGroup()
{
    // A cleared board may have no move left either, so that case is ruled out first to keep the
    // exit group from showing after a win.
    if (m_views != nullptr && m_board != nullptr)
        m_views->SetActiveExitGroup(!m_board->IsCleared() && m_board->IsNoMoveLeft());
}
