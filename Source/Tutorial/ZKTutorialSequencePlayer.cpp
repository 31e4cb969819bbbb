/*
 * Runs one tutorial row from its announcement to its end. Init stores the row, Begin registers for
 * input and shows the row at once or after a delay, End announces the close and hides the layer's
 * objects, and Release drops the row and the layer. A null m_row marks a step that isn't set up or
 * has been released; Begin, the delay routine and the matching tests check for it. End has to come
 * before Release, because its messages and hide delay are read from fields that Release clears.
 */
#include "ZKTutorialSequencePlayer.h"

#include "ZKIngameSceneMessages.h"
#include "ZKInputHelper.h"
#include "ZKMessageSender.h"
#include "ZKTimeUtil.h"
#include "ZKTutorialMainUI.h"
#include "ZKTutorialNames.h"
#include "ZKUIMessages.h"

#include <memory>

ZKTutorialSequencePlayer::~ZKTutorialSequencePlayer()
{
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
}

bool ZKTutorialSequencePlayer::Init(const ZKTutorialData& tutorial, int index, const ZKTutorialSequenceData* row,
                                    ZKTutorialMainUI* mainUI, bool isFirst, bool isLast)
{
    if (row == nullptr)
        return false;
    m_mainUI = mainUI;
    m_row = row;
    m_tutorialId = tutorial.UID;
    m_index = index;
    m_isFirst = isFirst;
    m_isLast = isLast;
    return true;
}

bool ZKTutorialSequencePlayer::Begin()
{
    if (m_row == nullptr)
        return false;
    // Registered before the delay, so the step takes input events while nothing is shown yet.
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->AddLast(this);
    if (m_row->DelayShowTime <= 0)
    {
        Show();
        ApplyLocker();
    }
    else if (ZKTutorialMainUI* ui = m_mainUI.Get())
    {
        // The locker is on during the wait; ApplyLocker decides after Show whether it stays.
        ui->SetActiveLocker(true);
        ui->StartRoutine(DelayShowRoutine(weak_from_this()));
    }
    m_running = true;
    return true;
}

engine::Routine ZKTutorialSequencePlayer::DelayShowRoutine(std::weak_ptr<ZKTutorialSequencePlayer> step)
{
    float elapsed = 0;
    for (;;)
    {
        {
            // The strong reference ends with this inner block, before the co_await, so a waiting
            // routine doesn't keep the step alive. With a delay of 0.5 and frames of 0.2 the sum
            // runs 0, 0.2, 0.4, 0.6, and the step shows after the third frame.
            const auto held = step.lock();
            if (!held || held->m_row == nullptr)
                co_return;
            if (held->m_row->DelayShowTime <= elapsed)
                break;
        }
        co_await engine::EndOfFrame{};
        elapsed += ZKTimeUtil::GetDeltaTime();
    }
    // The reference was given up on leaving the loop, so the step is locked and tested again, now
    // for the layer as well.
    if (const auto held = step.lock(); held && held->m_row != nullptr && held->m_mainUI.Get() != nullptr)
    {
        held->Show();
        held->ApplyLocker();
    }
}

void ZKTutorialSequencePlayer::SendSequence(bool shown) const
{
    auto message = std::make_shared<ZKTutorialSequenceMessage>();
    message->ID = m_tutorialId;
    message->Value = m_index;
    message->Flag = shown;
    ZKMessageSender::Send(message);
}

void ZKTutorialSequencePlayer::Show()
{
    SendSequence(true);
    SendFocusBlocks(true);
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
    {
        ui->SetActive(true);
        ui->StartSequence(m_row, m_isFirst, m_isLast);
    }
}

void ZKTutorialSequencePlayer::SendFocusBlocks(bool shown)
{
    if (m_row == nullptr || m_row->FocusBlockList.empty())
        return;
    auto focus = std::make_shared<ZKTutorialFocusBlockMessage>();
    focus->On = shown;
    focus->Raise = m_row->IncHighPanelDepth;
    if (shown)
        for (const auto& cell : m_row->FocusBlockList)
            if (cell)
                focus->Points.push_back({cell->CoordX, cell->CoordY});
    focus->Delay = shown ? m_row->DelayShowTime : m_row->DelayHideTime;
    ZKMessageSender::Send(focus);
}

void ZKTutorialSequencePlayer::ApplyLocker()
{
    ZKTutorialMainUI* ui = m_mainUI.Get();
    if (ui == nullptr || m_row == nullptr)
        return;
    // The locker is on just for an EndTurn row with value 1; for another row this call takes off
    // the one Begin set for the delay.
    ui->SetActiveLocker(m_row->CompleteType == ZKTutorialCompleteType::EndTurn && m_row->CompleteValue1 == 1);
}

void ZKTutorialSequencePlayer::End()
{
    SendSequence(false);
    SendFocusBlocks(false);
    if (ZKTutorialMainUI* ui = m_mainUI.Get(); ui && m_row)
    {
        if (m_row->DelayHideTime <= 0)
            ui->DeactiveIndiatorAndStoryObject();
        else
            ui->StartDeactiveIndiatorAndStoryObjectLater(m_row->DelayHideTime);
    }
    m_running = false;
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
}

void ZKTutorialSequencePlayer::Release()
{
    // With the row gone, a delay routine still waiting for this step ends at its next check.
    m_row = nullptr;
    m_tutorialId = 0;
    m_index = -1;
    if (ZKTutorialMainUI* ui = m_mainUI.Get())
        ui->EndSequence();
    m_mainUI.Reset();
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
}

bool ZKTutorialSequencePlayer::IsWaitingFor(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) const
{
    return ZKTutorialNames::IsMatch(m_row, op, value1, value2);
}

bool ZKTutorialSequencePlayer::IsCompleteType(ZKTutorialCompleteType op) const
{
    return m_row != nullptr && m_row->CompleteType == op;
}

bool ZKTutorialSequencePlayer::OnInputEvent(ZKInputEventType /*event*/)
{
    if (m_row != nullptr)
        if (ZKTutorialMainUI* ui = m_mainUI.Get(); ui && ui->GetActive())
            ui->ProcessBackButton();
    return true;
}
