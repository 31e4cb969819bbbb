/*
 * Runs one play as a state machine and decides how its turns and its stage end. Init makes one
 * state per kind, Start enters the first, and Update advances the current one each frame until a
 * state names no successor. Input, items, skills and recorded commands are passed on to the input
 * idle state, which is kept in a pointer of its own besides the table that owns it. The board,
 * actors, info and host are reached through the borrowed parts, which must be set by Init before
 * the rules or requests are used and are dropped by Release.
 */
#include "ZKIngameGameMode.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameProcess.h"
#include "ZKIngameProcessFactory.h"
#include "ZKIngameProcess_BlockLoop.h"
#include "ZKIngameProcess_InputIdle.h"

#include "engine/Log.h"

#include <string>

namespace
{
// The text ids of the common confirm popup that ends a play.
constexpr int32_t ConfirmTitleText = 510722;
constexpr int32_t ConfirmGiveUpText = 514562;
} // namespace

ZKIngameGameMode::~ZKIngameGameMode() = default;

// Kind value 0 has no state, so the loop starts at 1. A missing state does not stop the loop, so
// one run logs every gap, and OnInitialize still runs before the result turns false.
bool ZKIngameGameMode::Init(const Parts& parts, const ZKIngameProcessFactory& factory)
{
    m_parts = parts;
    m_current = nullptr;
    m_inputIdle = nullptr;
    bool complete = true;
    for (int32_t k = 1; k < ZKIngameProcessKindCount; ++k)
    {
        const auto kind = static_cast<ZKIngameProcessKind>(k);
        m_states[static_cast<size_t>(k)] = factory.Create(kind);
        if (!m_states[static_cast<size_t>(k)])
        {
            engine::Log::Error(std::string("game mode: no state for kind ") + ZKIngameProcessKindName(kind));
            complete = false;
        }
    }
    // Points into m_states and owns nothing. It is null when the factory gave no state of this
    // type, which is why the forwarding methods below test it.
    m_inputIdle = dynamic_cast<ZKIngameProcess_InputIdle*>(GetState(ZKIngameProcessKind::InputIdle));
    return OnInitialize() && complete;
}

bool ZKIngameGameMode::Start()
{
    ChangeState(ZKIngameProcessKind::StartGame);
    return true;
}

// OnFrame comes after the state step, so a mode that adds up time there shows its states the time
// as it stood at the end of the previous frame.
void ZKIngameGameMode::Update(const ZKIngameFrame& frame)
{
    StepStateMachine(frame);
    OnFrame(frame);
}

ZKIngameProcess* ZKIngameGameMode::GetState(ZKIngameProcessKind kind) const
{
    const auto k = static_cast<int32_t>(kind);
    return k >= 1 && k < ZKIngameProcessKindCount ? m_states[static_cast<size_t>(k)].get() : nullptr;
}

// Leaves the old state before entering the new one. The argument needs to live only for this call:
// the GoTo methods pass the address of a local, so a state must copy what it wants to keep.
bool ZKIngameGameMode::ChangeState(ZKIngameProcessKind kind, const ZKIngameProcessArg* arg)
{
    ZKIngameProcess* next = GetState(kind);
    if (next == nullptr)
    {
        engine::Log::Error(std::string("game mode: no state to change to: ") + ZKIngameProcessKindName(kind));
        return false;
    }
    // Changing to the current state does nothing, neither Exit nor Enter. GoToInputIdle during
    // input idle therefore does not set a new time limit.
    if (next == m_current)
        return false;
    if (m_current != nullptr)
        m_current->Exit();
    m_current = next;
    // m_current is already the new state here, so code called from Enter sees the new kind. A
    // refused argument is only logged: the state stays current and the change still counts as
    // done.
    if (!m_current->Enter(arg))
        engine::Log::Error(std::string("game mode: state refused its argument: ") +
                           ZKIngameProcessKindName(kind));
    if (OnStateEntered)
        OnStateEntered(kind);
    return true;
}

// The first test relies on the order of the enum: kinds placed before PreStartTurn become one-step
// kinds.
bool ZKIngameGameMode::IsOneStepKind(ZKIngameProcessKind kind)
{
    return kind < ZKIngameProcessKind::PreStartTurn || kind == ZKIngameProcessKind::InputIdle ||
           kind == ZKIngameProcessKind::EndGame || kind == ZKIngameProcessKind::ResultGame;
}

// Works in two parts: first leave a state that has finished, then update the current one and step
// it while it is ready.
void ZKIngameGameMode::StepStateMachine(const ZKIngameFrame& frame)
{
    if (m_current == nullptr)
        return;
    if (m_current->IsFinished())
    {
        const ZKIngameProcessKind next = m_current->GetNextKind();
        // No successor ends the machine. Later frames return at the top until something changes
        // the state again.
        if (next == ZKIngameProcessKind::None)
        {
            m_current->Exit();
            m_current = nullptr;
            return;
        }
        // After a change the frame ends, so the new state gets its first Update in the next frame.
        // If the change was refused, the old state goes on being updated below.
        if (ChangeState(next))
            return;
    }
    m_current->Update(frame);
    m_current->AddElapsedTime(frame.Delta);
    // Always the state current now: a step may change it.
    for (int steps = 0; m_current != nullptr && m_current->IsReady();)
    {
        m_current->Step();
        ++steps;
        // Several steps may run in one frame, and a state entered by a step can itself be stepped
        // before its first Update. The loop ends at a finished or one-step state, and
        // MaxStepsPerFrame bounds it when a state stays ready.
        if (m_current == nullptr || m_current->IsFinished() || IsOneStepKind(m_current->GetKind()) ||
            steps >= MaxStepsPerFrame)
            break;
    }
}

// Keeps the states and parts, so Start can follow without another Init.
void ZKIngameGameMode::Reset()
{
    if (m_current != nullptr)
        m_current->Exit();
    m_current = nullptr;
}

// OnRelease runs first, while the parts and states still exist. The raw pointers are cleared
// before the states they point to are destroyed. Exit is not called on the current state, unlike
// in Reset.
void ZKIngameGameMode::Release()
{
    OnRelease();
    m_current = nullptr;
    m_inputIdle = nullptr;
    for (auto& state : m_states)
        if (state)
        {
            state->Release();
            state.reset();
        }
    m_parts = {};
}

ZKIngameProcessKind ZKIngameGameMode::CurrentKind() const
{
    return m_current ? m_current->GetKind() : ZKIngameProcessKind::None;
}

bool ZKIngameGameMode::IsGameOver() const
{
    const ZKIngameProcessKind k = CurrentKind();
    return k == ZKIngameProcessKind::EndGame || k == ZKIngameProcessKind::FinishTimeDirect ||
           k == ZKIngameProcessKind::ResultGame;
}

// With no state running a pause is allowed; otherwise the start and the end phases refuse it.
bool ZKIngameGameMode::CanPause() const
{
    if (m_current == nullptr)
        return true;
    return CurrentKind() != ZKIngameProcessKind::StartGame && !IsGameOver();
}

bool ZKIngameGameMode::IsInputIdle() const
{
    // The null test matters: without it, a mode with neither a current state nor an input idle
    // state would compare two nulls and count as idle.
    return m_current != nullptr && m_current == m_inputIdle;
}

bool ZKIngameGameMode::IsBlockLoopInPhaseTwo() const
{
    const auto* loop = dynamic_cast<const ZKIngameProcess_BlockLoop*>(m_current);
    return loop != nullptr && loop->GetPhase() == 2;
}

// Judges the stage from the present info, board and actors without changing them, so it can be
// asked at any time between Init and Release.
ZKStageResult ZKIngameGameMode::GetStageResult() const
{
    const ZKIngameInfoData& info = *m_parts.Info;
    switch (info.StageMode)
    {
    // Missions are checked before turns, so a last move that completes them wins. With 0 turns
    // left and the missions done the stage is Cleared, with one mission open it is Failed, and
    // with 1 turn left it goes on.
    case ZKStageMode::MoveTurn:
        if (info.IsAllMissionComplete())
            return ZKStageResult::Cleared;
        return info.RemainMoveTurn < 1 ? ZKStageResult::Failed : ZKStageResult::Continue;
    // A puzzle is judged only once no move is left. Until then it continues, even with its
    // missions complete.
    case ZKStageMode::Puzzle:
        if (m_parts.BlockProcess->HasMoveInPlayArea())
            return ZKStageResult::Continue;
        return info.IsAllMissionComplete() ? ZKStageResult::Cleared : ZKStageResult::Failed;
    // Running out of moves is the normal end here, so this mode never reports Failed.
    case ZKStageMode::MergeMatch:
        return m_parts.BlockProcess->HasMoveInPlayArea() ? ZKStageResult::Continue : ZKStageResult::Cleared;
    case ZKStageMode::Pvp:
        if (const ZKActor* out = m_parts.Actors->FindActorOutOfHp())
            return out->GetSide() == ZKActorSide::Enemy ? ZKStageResult::Cleared : ZKStageResult::Failed;
        return ZKStageResult::Continue;
    }
    return ZKStageResult::Continue;
}

bool ZKIngameGameMode::GoToPreStartTurn(int32_t actorId)
{
    const ZKIngameProcessArg_PreStartTurn arg(actorId);
    return ChangeState(ZKIngameProcessKind::PreStartTurn, &arg);
}

bool ZKIngameGameMode::GoToInputIdle(float timeLimit)
{
    const ZKIngameProcessArg_InputIdle arg(timeLimit);
    return ChangeState(ZKIngameProcessKind::InputIdle, &arg);
}

bool ZKIngameGameMode::GoToEndGame(bool isClear)
{
    const ZKIngameProcessArg_EndGame arg(isClear);
    return ChangeState(ZKIngameProcessKind::EndGame, &arg);
}

void ZKIngameGameMode::UseItem(int32_t playerId, uint32_t itemUid, ZKGridPoint a, ZKGridPoint b)
{
    if (!IsInputIdle())
        return;
    // Bought consume items are not sold here yet: a use needs a held count.
    if (!ApplyItem(playerId, itemUid, a, b))
        engine::Log::Warning("game mode: a consume item without a held count was not used");
}

// Does not check that input idle is the current state; RequestSkillAt adds that check for its
// callers.
bool ZKIngameGameMode::UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b)
{
    return m_inputIdle != nullptr && m_inputIdle->UseSkillAt(skillUid, a, b);
}

bool ZKIngameGameMode::ApplyItem(int32_t, uint32_t itemUid, ZKGridPoint a, ZKGridPoint b)
{
    return m_inputIdle != nullptr && m_inputIdle->UseItemAt(itemUid, a, b);
}

// Only picks the next actor's id and hands it to PreStartTurn; CurrentActorId is not written here.
void ZKIngameGameMode::NextTurn(bool changeActor)
{
    ZKActorManager& actors = *m_parts.Actors;
    int32_t next = actors.CurrentActorId;
    if (changeActor)
    {
        next = 0;
        // Takes the first actor in list order that is not the current one, so two actors with ids
        // 1 and 2 alternate. If there is no other actor, the id stays 0.
        for (int i = 0; i < actors.GetActorCount(); ++i)
            if (const ZKActor* a = actors.GetActorAt(i); a->GetActorId() != actors.CurrentActorId)
            {
                next = a->GetActorId();
                break;
            }
    }
    // The result is checked before a new turn begins, so a decided stage goes to EndGame and no
    // further turn starts.
    const ZKStageResult result = GetStageResult();
    if (result != ZKStageResult::Continue)
    {
        GoToEndGame(result == ZKStageResult::Cleared);
        return;
    }
    GoToPreStartTurn(next);
}

bool ZKIngameGameMode::StartInputIdleWithTurnLimit()
{
    GoToInputIdle(static_cast<float>(m_parts.Properties->_LimitPlayerTurnTime));
    return true;
}

// Ends the turn in the name of this device's own actor, not of CurrentActorId.
bool ZKIngameGameMode::OnInputTimeout()
{
    return m_inputIdle != nullptr && m_inputIdle->EndTurnByCommand(m_parts.Info->MyActorId);
}

bool ZKIngameGameMode::SendEmotion(int32_t actorId, uint32_t emotionId)
{
    if (m_inputIdle != nullptr)
        m_inputIdle->ShowEmotionOf(actorId, emotionId);
    return true;
}

bool ZKIngameGameMode::SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool success)
{
    return m_inputIdle != nullptr && m_inputIdle->SwapBlocks(a, b, success);
}

bool ZKIngameGameMode::StartFirstTurn()
{
    GoToPreStartTurn(m_parts.Info->FirstActorId);
    return true;
}

// This and the handlers below test only that some state is running, not that it is input idle. The
// input idle state can thus be called while another state is current.
void ZKIngameGameMode::OnSwapBlock(uint32_t srcBlockUid, uint32_t dstBlockUid)
{
    if (m_current != nullptr && m_inputIdle != nullptr)
        m_inputIdle->OnSwapInput(srcBlockUid, dstBlockUid);
}

void ZKIngameGameMode::OnSrcSelectSwapBlock(uint32_t blockUid)
{
    if (!IsGameOver() && m_inputIdle != nullptr)
        m_inputIdle->HandleTouchDown(blockUid);
}

void ZKIngameGameMode::OnSelectBlock(uint32_t blockUid)
{
    if (m_current != nullptr && m_inputIdle != nullptr)
        m_inputIdle->HandleSelectBlock(blockUid);
}

void ZKIngameGameMode::OnSelectSkill(uint32_t skillUid)
{
    if (m_current != nullptr && m_inputIdle != nullptr)
        m_inputIdle->HandleSkillButton(skillUid);
}

void ZKIngameGameMode::OnSelectItem(uint32_t itemUid)
{
    if (m_current != nullptr && m_inputIdle != nullptr)
        m_inputIdle->HandleItemButton(itemUid);
}

void ZKIngameGameMode::OnExecuteSkillForAI(uint32_t skillUid, uint32_t targetBlockUid, uint32_t value03)
{
    if (m_current != nullptr && m_inputIdle != nullptr)
        m_inputIdle->ExecuteSkillForAI(skillUid, targetBlockUid, value03);
}

void ZKIngameGameMode::OnCancelSelectBlockMode()
{
    if (m_inputIdle != nullptr)
        m_inputIdle->CancelSelect();
}

void ZKIngameGameMode::OnSelectEmotion(uint32_t emotionId)
{
    if (m_inputIdle != nullptr)
        m_inputIdle->SendEmotion(emotionId);
}

// The Request methods refuse unless input idle is the current state, then take the same path as
// the direct calls.
bool ZKIngameGameMode::RequestSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b)
{
    return IsInputIdle() && UseSkillAt(skillUid, a, b);
}

bool ZKIngameGameMode::RequestSwap(ZKGridPoint a, ZKGridPoint b, bool success)
{
    return IsInputIdle() && SwapBlocks(a, b, success);
}

void ZKIngameGameMode::ShowEmotion(int32_t actorId, uint32_t emotionId)
{
    if (m_inputIdle != nullptr)
        m_inputIdle->ShowEmotionOf(actorId, emotionId);
}

bool ZKIngameGameMode::ApplyRecordedCommand(const ZKPlayCommand& command)
{
    return m_inputIdle != nullptr && m_inputIdle->ReplayCommand(command);
}

void ZKIngameGameMode::Revive(int32_t actorId, bool isAds)
{
    if (m_inputIdle != nullptr)
        m_inputIdle->ReviveActor(actorId, isAds);
}

void ZKIngameGameMode::ApplyBoughtItems(const std::vector<std::pair<uint32_t, int32_t>>& items)
{
    if (m_inputIdle == nullptr)
        return;
    // The state is asked again for each item, because taking one may move the game out of input
    // idle. The remaining items are then added with the cash shop command kind instead.
    for (const auto& [uid, count] : items)
        if (IsInputIdle())
            m_inputIdle->TakeShopItem(uid, count);
        else
            m_inputIdle->AddBoughtItem(uid, count, ZKPlayCommandKind::BuyItemCashShop);
}

void ZKIngameGameMode::OpenConsumeItemShop(uint32_t itemUid)
{
    if (m_parts.Host == nullptr)
        return;
    // The answer may come after the state has changed, so the callback checks for input idle
    // again. It captures this, so the mode object must still exist when the host calls it.
    m_parts.Host->OpenConsumeItemShop(itemUid, m_parts.Info->IsPuzzleMode(),
                                      [this, itemUid](int32_t count)
                                      {
                                          if (m_inputIdle != nullptr && IsInputIdle())
                                              m_inputIdle->TakeShopItem(itemUid, count);
                                      });
}

int64_t ZKIngameGameMode::GetMissionRemainAt(int index) const
{
    // -1: no such mission, which 0 (a mission done) must not look like.
    const ZKIngameInfoData& info = *m_parts.Info;
    return index >= 0 && index < info.GetMissionTargetCount()
               ? info.MissionTargets[static_cast<size_t>(index)].GetRemain()
               : -1;
}

// Values are told apart by position and each play kind has its own layout, so a new value must not
// shift the existing ones. isGiveUp comes first except in a merge match, where a 0 precedes it.
void ZKIngameGameMode::SendFailRequest(bool isGiveUp, ZKIIngameHost::ResponseCallback onResponse)
{
    const ZKIngameInfoData& info = *m_parts.Info;
    const ZKIngamePlayState& state = *m_parts.State;
    const auto remain = [this](int i) { return GetMissionRemainAt(i); };
    const int64_t played = info.Turn > 0 ? 1 : 0;
    // Whole seconds, cut and not rounded: 59.9 is sent as 59.
    const auto elapsed = static_cast<int64_t>(GetElapsedTime());
    ZKIngameRequest request;
    switch (state.PlayKind)
    {
    case ZKIngamePlayKind::Normal_Level:
    case ZKIngamePlayKind::Normal_Infinite:
        request.Kind = state.PlayKind == ZKIngamePlayKind::Normal_Level
                           ? ZKIngameRequestKind::FailedNormalStage_Level
                           : ZKIngameRequestKind::FailedNormalStage_Infinite;
        request.Values = {isGiveUp,  played,    info.FieldLevel,    remain(0),
                          remain(1), remain(2), state.StartMoveTurn};
        // A level sends eight values and the infinite kind seven, as only the level adds its play
        // time.
        if (state.PlayKind == ZKIngamePlayKind::Normal_Level)
            request.Values.push_back(elapsed);
        break;
    case ZKIngamePlayKind::Puzzle_Level:
        request.Kind = ZKIngameRequestKind::FailedPuzzleStage_Level;
        request.Values = {isGiveUp, played, info.FieldLevel, CountPuzzleBlocksLeft(), elapsed};
        break;
    case ZKIngamePlayKind::MergeMatch:
        request.Kind = ZKIngameRequestKind::FailedMergeMatch;
        request.Values = {0, isGiveUp, played, info.FieldLevel, elapsed};
        break;
    case ZKIngamePlayKind::Pvp:
        // PvP sends its result, never a fail request; the caller still goes on.
        if (onResponse)
            onResponse(ZKIngameResponse{true, 0});
        return;
    }
    m_parts.Host->SendRequest(request, std::move(onResponse));
}

// Scans the whole board; cells without a block and blocks of the Empty color do not count.
int32_t ZKIngameGameMode::CountPuzzleBlocksLeft() const
{
    int32_t blocks = 0;
    const ZKBoardModel& board = *m_parts.Board;
    for (int y = 0; y < board.GetHeight(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
            if (const ZKBlock* b = board.GetBlock(x, y); b && b->Color != ZKBlockColor::Empty)
                ++blocks;
    return blocks;
}

// Merge match and PvP plays cannot be entered again this way, so the call does nothing for them.
void ZKIngameGameMode::ReenterStage(bool retry)
{
    const ZKIngamePlayKind kind = m_parts.State->PlayKind;
    if (kind == ZKIngamePlayKind::MergeMatch || kind == ZKIngamePlayKind::Pvp)
        return;
    m_parts.Host->ReenterStage(retry);
}

void ZKIngameGameMode::SendEndStage()
{
    m_parts.Host->SendEndStage(ZKEndStageMessage{});
}

void ZKIngameGameMode::SendEndStageWin()
{
    m_parts.Host->SendEndStage(ZKEndStageMessage{true, false});
}

// The stage ends only after the fail request is answered, and the answer's content is ignored, so
// a failed request ends it too. In PvP the callback runs at once without a request.
void ZKIngameGameMode::ConfirmGiveUp()
{
    m_parts.Host->ShowConfirm(
        ConfirmTitleText, ConfirmGiveUpText,
        [this] { SendFailRequest(false, [this](const ZKIngameResponse&) { SendEndStage(); }); }, nullptr);
}

// Shows the same popup as ConfirmGiveUp, but ends the stage without sending a fail request.
void ZKIngameGameMode::ConfirmLeave()
{
    m_parts.Host->ShowConfirm(
        ConfirmTitleText, ConfirmGiveUpText, [this] { SendEndStage(); }, nullptr);
}

// Puzzle and PvP plays leave the host's stored stage alone. So does a play still being
// fast-forwarded, since its LoadType is not None until then.
void ZKIngameGameMode::ClearStoredStageInfo()
{
    const ZKIngameInfoData& info = *m_parts.Info;
    if (info.IsPuzzleMode() || info.IsPvpMode() || m_parts.Commands->LoadType != ZKIngameLoadType::None)
        return;
    m_parts.Host->ClearLastStage();
}
