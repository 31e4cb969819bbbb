/*
 * Ends a play: it sends the result to the host, shows the matching popup, and leaves, retries or
 * revives from the callbacks. OnEnter picks the PvP or the normal path, and OnStep sets m_step to
 * None before it runs a flow, so the flow is not started again while answers and popups are
 * pending. The callbacks hold references to the game mode and the host, which must outlive them.
 * In a replay the failure path takes a recorded command in place of the popup, and a simulation
 * does none of this.
 */
#include "ZKIngameProcess_ResultGame.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKCommandQueue.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngameHost.h"
#include "ZKIngameContext.h"
#include "ZKIngameEvents.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameStartInfo.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

bool ZKIngameProcess_ResultGame::OnEnter(const ZKIngameProcessArg*)
{
    m_step = Step::None;
    if (IsSimulation())
        return true;
    EndReplayIfDone();
    // A match runs on under the pause menu; once it has ended, the menu's
    // give-up has nothing left to give up.
    if (m_refs.Info->IsPvpMode() && m_refs.Context)
        if (const auto& close = m_refs.Context->GetServices().ClosePauseMenu)
            close();
    m_step = m_refs.Info->IsPvpMode() ? Step::ProcessPvp : Step::ProcessNormal;
    return true;
}

// nearbyint follows the current rounding mode; under the default one, halves go to the even
// second, so 12.5 gives 12 and 13.5 gives 14.
int64_t ZKIngameProcess_ResultGame::PlaySeconds() const
{
    return static_cast<int64_t>(std::nearbyint(m_refs.GameMode->GetElapsedTime()));
}

void ZKIngameProcess_ResultGame::OnStep()
{
    if (IsSimulation() || m_refs.Info->IsAnyDirectBusy())
        return;
    ZKIngameGameMode& mode = *m_refs.GameMode;
    // A draw is settled here ahead of the steps, for PvP and normal play alike. The PvP request
    // carries 2 as its result, the same code PvpResultFlow uses for a draw, and ConfirmLeave
    // follows any answer, successful or not.
    if (m_refs.State->IsDraw)
    {
        m_step = Step::None;
        if (m_refs.Info->IsPvpMode())
        {
            ZKIngameRequest request{ZKIngameRequestKind::ResultPvp,
                                    {m_refs.Info->StageUID, m_refs.State->IsBotMatch, 2}};
            m_refs.Host->SendRequest(request, [&mode](const ZKIngameResponse&) { mode.ConfirmLeave(); });
        }
        else
            mode.ConfirmGiveUp();
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        return;
    }
    switch (m_step)
    {
    case Step::None:
        break;
    case Step::ProcessPvp:
        m_step = Step::None;
        PvpResultFlow();
        break;
    case Step::NormalLoseProcess:
        // Cleared before FailFlow, not after it: a replayed purchase sets NormalLoseProcess again
        // from inside.
        m_step = Step::None;
        FailFlow();
        break;
    case Step::ProcessNormal:
        m_step = Step::None;
        if (m_refs.State->IsClear)
            ClearFlow();
        else
            m_step = Step::NormalLoseProcess;
        break;
    }
}

int64_t ZKIngameProcess_ResultGame::MergeMatchLadderGold() const
{
    // Every level up to the best one made paid its gold once.
    int64_t gold = 0;
    // The sum includes level 0 and the best level itself: a best level of 3 adds the gold of
    // levels 0, 1, 2 and 3. Without properties the result is 0.
    if (m_refs.Properties != nullptr)
        for (int32_t level = 0; level <= m_refs.Info->BestMergeLevel; ++level)
            gold += m_refs.Properties->GetMergeMatchMakeBlockGold(level);
    return gold;
}

bool ZKIngameProcess_ResultGame::IsNoItemClear() const
{
    // Consume items only held do not count; using one does.
    const ZKIngameStartInfo& start = *m_refs.StartInfo;
    // Only the first player's start items are looked at, and an empty player list counts as having
    // none. A single revival also makes the result false.
    const bool noItems = start.Players.empty() || start.Players.front().StartItems.empty();
    const auto& used = m_refs.State->ItemSlotUseCount;
    const bool noItemUsed = std::all_of(used.begin(), used.end(), [](int32_t n) { return n == 0; });
    return noItems && noItemUsed && m_refs.State->RevivalCount == 0;
}

// The values of a request are told apart by position alone, so their order must stay as the
// receiver of that kind expects it. The two normal kinds differ: Normal_Level begins with the
// no-item flag and ends with the play time, while Normal_Infinite sends neither and puts the stage
// type last.
void ZKIngameProcess_ResultGame::ClearFlow()
{
    const ZKIngameInfoData& info = *m_refs.Info;
    const ZKIngamePlayState& state = *m_refs.State;
    ZKIngameGameMode& mode = *m_refs.GameMode;
    ZKIngameRequest request;
    switch (state.PlayKind)
    {
    case ZKIngamePlayKind::Normal_Level:
        request = {ZKIngameRequestKind::ClearNormalStage_Level,
                   {IsNoItemClear(), info.FieldLevel, static_cast<int64_t>(state.StageType),
                    info.RemainMoveTurn, state.StartMoveTurn, state.Gold, PlaySeconds()}};
        break;
    case ZKIngamePlayKind::Normal_Infinite:
        request = {ZKIngameRequestKind::ClearNormalStage_Infinite,
                   {info.FieldLevel, info.RemainMoveTurn, state.StartMoveTurn, state.Gold,
                    static_cast<int64_t>(state.StageType)}};
        break;
    case ZKIngamePlayKind::Puzzle_Level:
        request = {ZKIngameRequestKind::ClearPuzzleStage_Level, {info.FieldLevel, PlaySeconds()}};
        break;
    case ZKIngamePlayKind::MergeMatch:
        request = {ZKIngameRequestKind::ClearMergeMatch,
                   {info.FieldLevel, info.BestMergeLevel, info.Score, MergeMatchLadderGold(), PlaySeconds()}};
        break;
    case ZKIngamePlayKind::Pvp:
        PvpResultFlow();
        return;
    }
    // Set after the switch, because the cases assign a whole new request and would wipe it.
    request.PlayStats = info.PlayStats;
    ZKIIngameHost& host = *m_refs.Host;
    // The kind is copied into the callback, since the local request may be gone when the answer
    // arrives. The stored stage info is cleared on success and refusal alike.
    host.SendRequest(request,
                     [&mode, &host, kind = request.Kind](const ZKIngameResponse& response)
                     {
                         // The popup still closes the play, but a refused clear paid nothing.
                         if (!response.Success)
                             engine::Log::Error("ZKIngameProcess_ResultGame: the clear (request kind " +
                                                std::to_string(static_cast<int>(kind)) +
                                                ") was refused; nothing was paid");
                         mode.ClearStoredStageInfo();
                         host.ShowClearPopup([&mode] { mode.SendEndStageWin(); });
                     });
}

void ZKIngameProcess_ResultGame::FailFlow()
{
    ResetElapsedTime();
    if (!IsReplaying() && m_refs.Commands->LoadType == ZKIngameLoadType::None)
    {
        const ZKIngamePlayState& state = *m_refs.State;
        if (state.PlayKind == ZKIngamePlayKind::Normal_Level && state.RevivalCount == 0 &&
            m_refs.Info->FieldLevel <= 1000000)
        {
            const ZKIngameGameMode& mode = *m_refs.GameMode;
            const int64_t remain[3] = {mode.GetMissionRemainAt(0), mode.GetMissionRemainAt(1),
                                       mode.GetMissionRemainAt(2)};
            m_refs.Host->LogEvent("lvlg_FailedGeneralStageExcludeRevival",
                                  ZKIngameEvents::FailedStage(*m_refs.Info, state.StageVersion, remain,
                                                              PlaySeconds()));
        }
        ZKIngameGameMode& mode = *m_refs.GameMode;
        // Without the give-up's flag: the retry enters again at once, still
        // as a retry of the level.
        const auto failAndRetry = [&mode]
        { mode.SendFailRequest(false, [&mode](const ZKIngameResponse&) { mode.ReenterStage(false); }); };
        if (state.PlayKind == ZKIngamePlayKind::Puzzle_Level)
        {
            m_refs.Host->ShowPuzzleFailPopup(
                mode.CountPuzzleBlocksLeft(), failAndRetry,
                [&mode] { mode.SendFailRequest(false, [&mode](const ZKIngameResponse&) { mode.SendEndStage(); }); });
            return;
        }
        if (state.PlayKind != ZKIngamePlayKind::Normal_Level &&
            state.PlayKind != ZKIngamePlayKind::Normal_Infinite)
            return;
        // The offered turns are the host's amount plus the play's own bonus, for instance 5 + 2 =
        // 7. The revival callback holds this process, which must still exist when the player
        // accepts.
        const int32_t turns = m_refs.Host->GetRevivalMoveTurn() + state.RevivalTurnBonus;
        m_refs.Host->ShowFailPopup(turns, [this] { RequestRevival(false); }, failAndRetry);
        return;
    }
    // The replay is failed only if no command could be applied and a replay is still running; an
    // empty queue passes a default command along.
    if (!ReplayResultCommand() && IsReplaying())
        FailLastStageReplay(m_refs.Commands->PeekCurrent().value_or(ZKPlayCommand{}));
}

void ZKIngameProcess_ResultGame::RequestRevival(bool isAds)
{
    const ZKIngameInfoData& info = *m_refs.Info;
    const ZKIngamePlayState& state = *m_refs.State;
    if (state.PlayKind != ZKIngamePlayKind::Normal_Level &&
        state.PlayKind != ZKIngamePlayKind::Normal_Infinite)
        return;
    const ZKIngameRequest request{
        state.PlayKind == ZKIngamePlayKind::Normal_Level ? ZKIngameRequestKind::RevivalNormalStage_Level
                                                         : ZKIngameRequestKind::RevivalNormalStage_Infinite,
        {static_cast<int64_t>(state.StageType), info.FieldLevel, state.StartMoveTurn, isAds}};
    ZKIngameGameMode& mode = *m_refs.GameMode;
    ZKIIngameHost& host = *m_refs.Host;
    // Copied now, so the answer revives the actor who was current when the request went out, even
    // if the current actor changes meanwhile.
    const int32_t actor = m_refs.Actors->CurrentActorId;
    host.SendRequest(
        request,
        [&mode, &host, actor, isAds](const ZKIngameResponse& response)
        {
            if (response.Success)
            {
                mode.Revive(actor, isAds);
                return;
            }
            // After a refused revival, confirming sends the fail request and then ends the stage
            // whatever the answer to it is.
            host.ShowConfirm(
                510722, 502530,
                [&mode]
                { mode.SendFailRequest(false, [&mode](const ZKIngameResponse&) { mode.SendEndStage(); }); },
                nullptr);
        });
}

bool ZKIngameProcess_ResultGame::ReplayResultCommand()
{
    ZKCommandQueue& commands = *m_refs.Commands;
    const std::optional<ZKPlayCommand> command = commands.PeekCurrent();
    if (!command)
        return false;
    // The command is taken off the queue before its kind is checked, so one that does not fit here
    // is used up too.
    commands.ConsumeCurrent();
    if (command->Kind == ZKPlayCommandKind::BuyItemCashShop)
    {
        if (!m_refs.GameMode->ApplyRecordedCommand(*command))
            return false;
        // A purchase does not settle the failure, so FailFlow runs again and reads the next
        // command, which may be the revival.
        m_step = Step::NormalLoseProcess;
        return true;
    }
    ZKActorManager& actors = *m_refs.Actors;
    if (command->Kind != ZKPlayCommandKind::Revival || actors.GetActorCount() < 1)
        return false;
    const ZKActor* out = actors.FindActorOutOfHp();
    // With nobody out of HP the last actor is revived; the count check above keeps the index from
    // going below 0.
    if (out == nullptr)
        out = actors.GetActorAt(actors.GetActorCount() - 1);
    m_refs.GameMode->Revive(out->GetActorId(), command->Value01 == 1);
    return true;
}

void ZKIngameProcess_ResultGame::PvpResultFlow()
{
    ZKIngameGameMode& mode = *m_refs.GameMode;
    if (m_refs.State->IsDebugStart)
    {
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        mode.SendEndStage();
        return;
    }
    // 0 stands for a win, 1 for a loss and 2 for a draw.
    const int64_t result = m_refs.State->IsDraw ? 2 : (m_refs.State->IsClear ? 0 : 1);
    const ZKIngameRequest request{ZKIngameRequestKind::ResultPvp,
                                  {m_refs.Info->StageUID, m_refs.State->IsBotMatch, result}};
    ZKIIngameHost& host = *m_refs.Host;
    const bool clear = m_refs.State->IsClear;
    host.SendRequest(request, [&mode, &host, clear](const ZKIngameResponse& answer)
                     { host.ShowPvpResultPopup(clear, answer.ScoreChange, [&mode] { mode.SendEndStage(); }); });
}
