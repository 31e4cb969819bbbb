/*
 * Owns one process object per kind and runs one of them at a time. Update carries out a requested
 * change first, then advances and steps the current process, and ChangeState is the single way in.
 * Player commands reach InputIdle while it is current; item use, shop, retry and error handling go
 * out through the request sender or m_parts.outside and come back in callbacks. Those callbacks
 * capture this together with an alive token and test the token before touching the machine,
 * because an answer may arrive after Release.
 */
#include "ZKTriPeaksProcessMachine.h"

#include "ZKGameDataQuery.h"
#include "ZKRequestSender.h"
#include "ZKStageRecords.h"
#include "ZKTimeUtil.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksRenderSystem.h"
#include "ZKTriPeaksStartInfoBuilder.h"

// The factory must already hold its parts, since Create sets each process up from the factory's
// copy and not from the one stored here.
bool ZKTriPeaksProcessMachine::Initialize(const ZKTriPeaksProcessFactory& factory, const ZKTriPeaksProcessParts& parts)
{
    m_parts = parts;
    // Starts at 1, so slot 0 stays null. A kind the factory doesn't make leaves a null slot too,
    // which Find passes on and ChangeState refuses.
    for (int32_t k = 1; k < static_cast<int32_t>(ZKTriPeaksProcessKind::MaxCount); ++k)
        m_table[static_cast<size_t>(k)] = factory.Create(static_cast<ZKTriPeaksProcessKind>(k));
    // The static_cast holds because the factory builds exactly this class for InputIdle. The
    // pointer is kept so that item answers can reach InputIdle without a lookup.
    m_inputIdle = static_cast<ZKTriPeaksProcess_InputIdle*>(Find(ZKTriPeaksProcessKind::InputIdle));
    return true;
}

// The current process is dropped without Exit. Every process gets its Release before the first one
// is destroyed, so none is released while another is already gone.
void ZKTriPeaksProcessMachine::Release()
{
    for (auto& p : m_table)
        if (p)
            p->Release();
    for (auto& p : m_table)
        p.reset();
    m_current = nullptr;
    m_inputIdle = nullptr;
    m_parts = {};
    // Replacing the flag drops the last owner of the old one, so tokens handed out earlier expire
    // here, while callbacks made after a new Initialize get a token that is valid again.
    m_alive = std::make_shared<bool>(true);
}

// A negative kind becomes a huge size_t and fails the range test, so it gives null just like one
// past the end.
ZKTriPeaksProcess* ZKTriPeaksProcessMachine::Find(ZKTriPeaksProcessKind kind) const
{
    const auto k = static_cast<size_t>(kind);
    return k < m_table.size() ? m_table[k].get() : nullptr;
}

void ZKTriPeaksProcessMachine::Leave()
{
    if (m_current == nullptr)
        return;
    ZKTriPeaksProcess* p = m_current;
    // Cleared before Exit, so code called from Exit sees no current process and a nested Leave
    // returns at once instead of exiting twice.
    m_current = nullptr;
    p->Exit();
}

// A change requested during one call is carried out at the start of the next. After a successful
// change the call ends, so the new process is entered now and gets its first Update on the
// following call.
void ZKTriPeaksProcessMachine::Update()
{
    if (m_current == nullptr)
        return;
    if (m_current->IsChangeRequested())
    {
        // None as next kind means leaving without a successor; the machine then does nothing until
        // something calls ChangeState.
        if (m_current->GetNextKind() == ZKTriPeaksProcessKind::None)
        {
            Leave();
            return;
        }
        // ChangeState refuses a kind without a process and the process that is already current.
        // The current process then simply goes on below.
        if (ChangeState(m_current->GetNextKind(), nullptr))
            return;
    }
    m_current->Update(ZKTimeUtil::GetTimeScale());
    m_current->AdvanceTime(ZKTimeUtil::GetDeltaTime());
    for (int32_t i = 0;; ++i)
    {
        if (m_current == nullptr || !m_current->IsReady())
            return;
        m_current->Step();
        // Read again after Step, because a step may switch directly: StartGame calls
        // GoToInputIdle, so InputIdle is the one tested here.
        ZKTriPeaksProcess* p = m_current;
        if (p == nullptr || p->IsChangeRequested())
            return;
        // Kinds below FinishTimeDirect, and ResultGame, get a single step per call. Others may
        // repeat while ready, but i > 8 ends the loop after the tenth step (i = 9), so a process
        // that stays ready can't hang the frame.
        if (p->GetKind() < ZKTriPeaksProcessKind::FinishTimeDirect || i > 8 ||
            p->GetKind() == ZKTriPeaksProcessKind::ResultGame)
            return;
    }
}

// Returns false and changes nothing when the target is missing or already current, so a process is
// not entered again over itself. Otherwise the old process has exited before the new one becomes
// current, and it is current before its Enter runs.
bool ZKTriPeaksProcessMachine::ChangeState(ZKTriPeaksProcessKind kind, const ZKTriPeaksProcessParam* param)
{
    ZKTriPeaksProcess* target = Find(kind);
    if (target == nullptr || target == m_current)
        return false;
    Leave();
    m_current = target;
    target->Enter(param);
    return true;
}

void ZKTriPeaksProcessMachine::EndGame(bool win)
{
    // Lives on the stack for this call, so a process must take what it needs from the param while
    // entering and not keep the pointer.
    const ZKTriPeaksEndGameParam param(win);
    ChangeState(ZKTriPeaksProcessKind::EndGame, &param);
}

// The table and the alive flag stay as they are, so ChangeState works afterwards and answers still
// on their way are still accepted.
void ZKTriPeaksProcessMachine::Reset()
{
    Leave();
}

// Having no current process counts as idle too, for example before StartGame or after a change to
// None.
bool ZKTriPeaksProcessMachine::IsIdle() const
{
    return m_current == nullptr || m_current == m_inputIdle;
}

// The null test is needed besides the comparison: with no process and no InputIdle both pointers
// are null and would compare equal.
void ZKTriPeaksProcessMachine::SelectBoardCard(int32_t index)
{
    // A board tap goes through while flights play; slot taps and items wait.
    if (m_inputIdle != nullptr && m_current == m_inputIdle)
        m_inputIdle->SelectBoardCard(index);
}

void ZKTriPeaksProcessMachine::PopSlotCard()
{
    if (m_inputIdle != nullptr && m_current == m_inputIdle && !m_parts.info->IsBusy())
        m_inputIdle->PopSlotCard();
}

void ZKTriPeaksProcessMachine::UseConsumeItem(uint32_t itemUID)
{
    if (m_inputIdle != nullptr && m_current == m_inputIdle && !m_parts.info->IsBusy())
        m_inputIdle->UseConsumeItem(itemUID);
}

// Free uses and test plays apply at once without a request. Otherwise the item takes effect after
// the server has accepted the use.
void ZKTriPeaksProcessMachine::SpendConsumeItem(uint32_t itemUID)
{
    ZKTriPeaksConsumeItem* item = m_parts.info->FindConsumeItem(itemUID);
    if (item == nullptr || m_inputIdle == nullptr)
        return;
    if (m_parts.info->IsTestPlay() || item->GetFreeCount() > 0)
    {
        m_inputIdle->ApplyConsumeItem(itemUID);
        return;
    }
    // Both ids are copied now, because the answer comes later; the log then names the stage in
    // which the item was spent. The item itself is looked up again by itemUID when it is applied.
    const uint32_t ref = item->GetConsumeRefUID();
    const uint32_t stage = m_parts.info->GetStageUID();
    ZKRequestSender::UseConsumeItem(ref,
                                    [this, alive = GetAliveToken(), itemUID, ref, stage](const ZKRequestRecordPtr& r)
                                    {
                                        if (alive.expired())
                                            return;
                                        // A null record counts as a failure, like a refused use:
                                        // the item is not applied and the error dialog opens.
                                        if (r && r->IsSuccess)
                                        {
                                            LogConsumeItemUse(stage, ref);
                                            if (m_inputIdle != nullptr)
                                                m_inputIdle->ApplyConsumeItem(itemUID);
                                        }
                                        else
                                            ShowUseItemError();
                                    });
}

// After a purchase the owned count is read anew from the inventory and replaces the old one, so a
// purchase that raises the inventory from 0 to 3 sets 3 rather than adding to what is shown.
void ZKTriPeaksProcessMachine::OpenConsumeItemShop(uint32_t itemUID)
{
    m_parts.outside->OpenConsumeItemShop(itemUID,
                                         [this, alive = GetAliveToken(), itemUID](bool bought)
                                         {
                                             if (!bought || alive.expired())
                                                 return;
                                             const ZKTriPeaksConsumeItem* item =
                                                 m_parts.info->FindConsumeItem(itemUID);
                                             if (item == nullptr || m_inputIdle == nullptr)
                                                 return;
                                             const uint32_t ref = item->GetConsumeRefUID();
                                             m_inputIdle->SetConsumeItemCount(
                                                 ref, m_parts.outside->GetInventoryCount(ref));
                                         });
}

// The first value of a pair is an inventory item's UID, not a consume item's. A pair no consume
// item draws on is passed over.
void ZKTriPeaksProcessMachine::ApplyConsumeItemCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts)
{
    if (m_inputIdle == nullptr)
        return;
    for (const auto& [uid, count] : counts)
        m_inputIdle->SetConsumeItemCount(uid, count);
}

// The logged name is built from the item's index, so index 2 gives "consume_2". The amount is
// fixed at 1, as one call stands for one use.
void ZKTriPeaksProcessMachine::LogConsumeItemUse(uint32_t stageUID, uint32_t inventoryItemUID)
{
    const std::string name = "consume_" + std::to_string(ZKGameDataQuery::GetConsumeItemIndex(inventoryItemUID));
    m_parts.outside->LogConsumeItemUse(name, 1, m_parts.outside->GetInventoryCount(inventoryItemUID), "tps",
                                       stageUID);
}

// Once the player confirms the error, the stage ends through ReturnToField; play does not resume.
void ZKTriPeaksProcessMachine::ShowUseItemError()
{
    m_parts.outside->ShowConfirmError([this, alive = GetAliveToken()]
                                      {
                                          if (!alive.expired())
                                              ReturnToField();
                                      });
}

void ZKTriPeaksProcessMachine::SendEndStageCleared()
{
    m_parts.outside->EndStage(true);
}

// The common way out without a clear: after an item error, a declined retry or a retry that could
// not be entered.
void ZKTriPeaksProcessMachine::ReturnToField()
{
    m_parts.outside->EndStage(false);
}

void ZKTriPeaksProcessMachine::OfferRetry()
{
    // Copied into the retry callback, so accepting enters the level that was offered even if the
    // play's info has changed by then.
    const int32_t level = m_parts.info->GetLevel();
    m_parts.outside->OpenRetryEnter(
        level,
        [this, alive = GetAliveToken(), level]
        {
            if (!alive.expired())
                RetryStage(level);
        },
        [this, alive = GetAliveToken()]
        {
            if (!alive.expired())
                ReturnToField();
        });
}

void ZKTriPeaksProcessMachine::RetryStage(int32_t level)
{
    ZKRequestSender::EnterTriPeaksStageLevel(level, true, false,
                                             [this, alive = GetAliveToken()](const ZKRequestRecordPtr& r)
                                             {
                                                 if (!alive.expired())
                                                     OnRetryEntered(r);
                                             });
}

void ZKTriPeaksProcessMachine::OnRetryEntered(const ZKRequestRecordPtr& response)
{
    std::unique_ptr<ZKTriPeaksStageStartInfo> info;
    // The cast gives null for a missing record and for a record of another type, so both end up in
    // ReturnToField together with a refused entry.
    const auto* entered = dynamic_cast<const ZKEnterTriPeaksStageLevelResponse*>(response.get());
    // A refused entry gives no start info.
    if (entered != nullptr && entered->IsSuccess && m_parts.system != nullptr)
        info = ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(entered->Level, entered->StageMapUID,
                                                               m_parts.system->GetInventory(),
                                                               m_parts.system->GetTables().stages,
                                                               m_parts.system->GetTables().items);
    // Also reached when the builder itself returns nothing; RestartStage is therefore not called
    // with an empty pointer.
    if (!info)
    {
        ReturnToField();
        return;
    }
    m_parts.outside->RestartStage(std::move(info));
}
