/*
 * Turns what a play asks of its surroundings into popups and scene messages. A result or failure
 * goes first to its own popup factory in ZKIngameSceneParts, then to the plain Notice box, and to
 * m_answers when neither is set. Answers are wrapped in Guarded, so they do nothing once m_alive
 * reads false. The fail answers leave a flag behind, m_askRetry or m_leaveOnReentry, which the
 * next re-entry consumes to choose between asking again, leaving and starting. A new try is built
 * from a copy of m_current and sent as a message, so the restart itself happens in whoever
 * receives it.
 */
#include "ZKIngameSceneHost.h"

#include "ZKAppEnvironment.h"
#include "ZKIngameSceneMessages.h"
#include "ZKIngameSceneParts.h"
#include "ZKLastStageStore.h"
#include "ZKMessageSender.h"

#include <utility>

namespace
{
// The box may answer after the play has gone: the answer is then dropped.
std::function<void(bool)> Guarded(const std::shared_ptr<bool>& alive, std::function<void(bool)> answer)
{
    // The shared pointer is captured by value, so the flag can still be read after the host that
    // made the callback is destroyed. The answer is called without an empty check here, so callers
    // must pass a callable one.
    return [alive, answer = std::move(answer)](bool yes)
    {
        if (*alive)
            answer(yes);
    };
}

// Unlike the overload above, this one accepts an empty answer, so optional callbacks can be
// wrapped without a check first. A lambda picks its overload by whether it can be called with a
// bool or with nothing.
std::function<void()> Guarded(const std::shared_ptr<bool>& alive, std::function<void()> answer)
{
    return [alive, answer = std::move(answer)]
    {
        if (*alive && answer)
            answer();
    };
}
} // namespace

void ZKIngameSceneHost::SendEndStage(const ZKEndStageMessage& message)
{
    auto end = std::make_shared<ZKEndStageUIMessage>();
    end->IsWin = message.IsWin;
    end->WaitForLoading = message.WaitForLoading;
    end->IsMergeMatch = message.RestartMergeMatch;
    ZKMessageSender::Send(end);
}

// The flag would ask the stage-enter popup first (a failed puzzle's retry
// enters at once); no such popup stands in the scene yet, so both enter at
// once. Either way the new try follows a play of the same level: its entry
// is a retry, and a fresh play, even after a resumed one.
void ZKIngameSceneHost::ReenterStage(bool)
{
    // The exchange clears the request as it reads it, so one failure opens the retry popup at most
    // once. With no RetryPopup set, the request is still used up and the stage is entered at once.
    if (std::exchange(m_askRetry, false))
        if (const auto& retry = ZKIngameSceneParts::Get().RetryPopup)
        {
            // The enter popup asks again; its close goes to the field.
            const auto play = [this, alive = m_alive](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
            {
                // Checked by hand because neither Guarded overload takes a boost list and a free
                // boost.
                if (*alive)
                    ReenterNow(&boosts, freeBoost);
            };
            retry(Play(), play, Guarded(m_alive, [this] { SendEndStage({}); }));
            return;
        }
    ReenterNow();
}

void ZKIngameSceneHost::OfferRetryAgain()
{
    // Must be set before the call below, which reads and clears it; otherwise the stage would be
    // entered without asking.
    m_askRetry = true;
    ReenterStage(true);
}

ZKIngameSceneParts::Factories::StagePlay ZKIngameSceneHost::Play() const
{
    ZKIngameSceneParts::Factories::StagePlay play;
    play.FieldLevel = m_current.FieldLevel;
    play.IsInfinite = m_current.IsInfinite;
    // Both the m_info function and the pointer it returns may be null; missions and score then
    // keep their defaults. The score is filled in for Merge Match alone.
    if (const ZKIngameInfoData* info = m_info ? m_info() : nullptr)
    {
        play.Missions = info->MissionTargets;
        if (info->IsMergeMatchMode())
            play.MergeMatchScore = info->Score;
    }
    return play;
}

// Null boosts mean that no choice was made: the start items in m_current carry over and freeBoost
// is ignored. An empty list is a choice of none and clears them.
void ZKIngameSceneHost::ReenterNow(const std::vector<uint32_t>* boosts, uint32_t freeBoost)
{
    // Set when the player declines the fail notice. It is reset before the end message goes out,
    // so it turns just one re-entry into a leave.
    if (m_leaveOnReentry)
    {
        m_leaveOnReentry = false;
        SendEndStage(ZKEndStageMessage{});
        return;
    }
    auto again = std::make_shared<ZKStartStageImmediateMessage>();
    again->IsRetry = true;
    ZKIngameStartInfo next = m_current;
    // The copy drops the recorded commands, the load type and the elapsed time, so the try starts
    // from the beginning instead of resuming. m_current itself stays unchanged.
    next.LoadType = ZKIngameLoadType::None;
    next.Commands.clear();
    next.ElapsedPlayTime = 0;
    // Boosters chosen for the new try replace the last try's: the entry
    // pays for them and the play starts with them.
    if (boosts)
    {
        again->BoostIDList = *boosts;
        again->FreeBoostID = freeBoost;
        // Only the local player's start items are replaced. With boosts 11 and 12, that player's
        // old items go and the list becomes 11, 12, while other players keep theirs.
        for (ZKIngamePlayerInfo& player : next.Players)
            if (player.ActorId == next.MyActorId)
            {
                player.StartItems.clear();
                for (const uint32_t boost : *boosts)
                    player.StartItems.push_back({boost});
            }
    }
    again->StartInfo = std::move(next);
    ZKMessageSender::Send(again);
}

engine::Status ZKIngameSceneHost::SaveLastStage(ZKIngameGameKind kind, int32_t fieldLevel,
                                                const std::vector<uint8_t>& record)
{
    ZKLastStageStore::Save(static_cast<int32_t>(kind), fieldLevel, record);
    // The record goes to both the local store and m_answers; the status returned is that of
    // m_answers alone.
    return m_answers.SaveLastStage(kind, fieldLevel, record);
}

void ZKIngameSceneHost::ClearLastStage()
{
    ZKLastStageStore::Clear();
    m_answers.ClearLastStage();
}

ZKIngameAppIdentity ZKIngameSceneHost::GetAppIdentity() const
{
    // No install mode is recorded on a desktop.
    return {ZKAppEnvironment::GetAppVersion(), ZKAppEnvironment::GetInstallerName(), ""};
}

void ZKIngameSceneHost::LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters)
{
    ZKAnalytics::LogEvent(name, parameters);
}


// A result with one button: its answer closes the result.
void ZKIngameSceneHost::ShowResult(const std::string& title, const std::string& message, Callback onClose)
{
    // Notice is called unchecked, so callers make sure it is set first.
    ZKIngameSceneParts::Get().Notice(title, message, false,
                                     Guarded(m_alive,
                                             [onClose = std::move(onClose)](bool)
                                             {
                                                 if (onClose)
                                                     onClose();
                                             }));
}

void ZKIngameSceneHost::ShowClearPopup(Callback onClose)
{
    if (const auto& popup = ZKIngameSceneParts::Get().ClearPopup)
        return popup(Play(), Guarded(m_alive, std::move(onClose)));
    if (!ZKIngameSceneParts::Get().Notice)
        return m_answers.ShowClearPopup(std::move(onClose));
    ShowResult("Stage clear", "Well played!", std::move(onClose));
}

void ZKIngameSceneHost::ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp)
{
    if (const auto& popup = ZKIngameSceneParts::Get().FailPopup)
    {
        popup(Play(), revivalTurns, Guarded(m_alive, std::move(onRevive)), Guarded(m_alive, [this, onGiveUp = std::move(onGiveUp)]
              {
                  // Set before onGiveUp runs, since that callback may lead straight into
                  // ReenterStage, which reads it.
                  m_askRetry = true;
                  if (onGiveUp)
                      onGiveUp();
              }));
        return;
    }
    const auto& notice = ZKIngameSceneParts::Get().Notice;
    if (!notice)
        return m_answers.ShowFailPopup(revivalTurns, std::move(onRevive), std::move(onGiveUp));
    // No revival is offered yet: the play is given up either way, then
    // played again or left.
    notice("Out of moves", "Try this stage again?", true,
           Guarded(m_alive,
                   [this, onGiveUp = std::move(onGiveUp)](bool again)
                   {
                       // Answering no gives true, so the re-entry that follows leaves; yes gives
                       // false and it starts a new try. It has to be stored before onGiveUp for
                       // the same reason as m_askRetry.
                       m_leaveOnReentry = !again;
                       if (onGiveUp)
                           onGiveUp();
                   }));
}

void ZKIngameSceneHost::ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave)
{
    if (const auto& popup = ZKIngameSceneParts::Get().PuzzleFailPopup)
        return popup(remainBlockCount, Guarded(m_alive, std::move(onRetry)), Guarded(m_alive, std::move(onLeave)));
    const auto& notice = ZKIngameSceneParts::Get().Notice;
    if (!notice)
        return m_answers.ShowPuzzleFailPopup(remainBlockCount, std::move(onRetry), std::move(onLeave));
    notice("Puzzle failed", std::to_string(remainBlockCount) + " blocks left. Try again?", true,
           Guarded(m_alive,
                   [onRetry = std::move(onRetry), onLeave = std::move(onLeave)](bool again)
                   {
                       // An empty callback on the chosen side is skipped.
                       if (const Callback& answer = again ? onRetry : onLeave)
                           answer();
                   }));
}

void ZKIngameSceneHost::ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose)
{
    if (const auto& popup = ZKIngameSceneParts::Get().PvpResultPopup)
    {
        using Player = ZKIngameSceneParts::Factories::PvpPlayer;
        const auto player = [](const ZKIngamePlayerInfo* p)
        {
            Player shown;
            // A missing player is shown with default values, and one without weapons gets weapon
            // 0.
            if (p)
                shown = {p->NickName, p->PortraitID, p->Weapons.empty() ? 0u : p->Weapons.front().WeaponID};
            return shown;
        };
        const ZKIngamePlayerInfo* other = nullptr;
        // Takes the last player whose id differs from the local one: with ids 7 and 9 and
        // MyActorId 7, that is 9. If there is none, other stays null.
        for (const ZKIngamePlayerInfo& p : m_current.Players)
            if (p.ActorId != m_current.MyActorId)
                other = &p;
        return popup(isClear, scoreChange, player(m_current.FindPlayer(m_current.MyActorId)), player(other),
                     Guarded(m_alive, std::move(onClose)));
    }
    if (!ZKIngameSceneParts::Get().Notice)
        return m_answers.ShowPvpResultPopup(isClear, scoreChange, std::move(onClose));
    ShowResult(isClear ? "You win" : "You lose", "", std::move(onClose));
}

void ZKIngameSceneHost::OpenConsumeItemShop(uint32_t itemUid, bool puzzle, std::function<void(int32_t)> onBought)
{
    const auto& shop = ZKIngameSceneParts::Get().ConsumeItemShop;
    const auto& count = ZKIngameSceneParts::Get().InventoryCount;
    // Without both factories no shop opens and onBought is never called.
    if (!shop || !count)
        return;
    // The play takes what the player holds now: the shop's purchase is
    // already in the save when it answers.
    shop(itemUid, puzzle,
         Guarded(m_alive,
                 [itemUid, onBought = std::move(onBought)](bool bought)
                 {
                     // Looked up again when the shop answers, not captured from above. onBought
                     // receives the total held, not the amount bought: holding 2 and buying 3
                     // passes 5.
                     const auto& held = ZKIngameSceneParts::Get().InventoryCount;
                     if (bought && onBought && held)
                         onBought(held(itemUid));
                 }));
}

void ZKIngameSceneHost::OpenConsumeItemExplain(uint32_t itemUid, ZKIngameLocalKind flag, Callback onUse)
{
    // With no explain popup set, the request is dropped and onUse does not run.
    if (const auto& explain = ZKIngameSceneParts::Get().ConsumeItemExplain)
        explain(itemUid, flag, Guarded(m_alive, std::move(onUse)));
}
