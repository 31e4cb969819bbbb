/*
 * Builds the lobby card of the Merge Match mode and keeps it matched to the account's season data.
 * A registered builder lays out the labels, groups and buttons and stores them on the view;
 * UpdateUIState is the one refresh path, starting with CheckSync and then choosing what shows from
 * the remaining times, the player's rank line and the tickets. Everything outside the card is
 * reached through one shared set of hooks, each tested or given a fallback before it is called.
 * Clicks and popup callbacks hold a handle to the view, and most of them end in another refresh.
 */
#include "ZKUIFieldContents_MergeMatch.h"

#include "ZKAnalytics.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKHudBuild.h"
#include "ZKLobbyTemplates.h"
#include "ZKRankLines.h"
#include "ZKSeasonCalendar.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
namespace M = ZKUIFieldContents_ModeBuild;
using R = ZKUIFieldContents_ModeRules;
using V = ZKUIFieldContents_MergeMatch;


// The fallback takes the hook's own return type, so a plain 0 or false converts to it and both
// branches agree. An unset hook gives the fallback and calls nothing.
template <class F> auto Call(const F& f, decltype(f()) otherwise)
{
    return f ? f() : otherwise;
}

// Without the hook the card counts as not syncing, which leaves its buttons usable.
bool Syncing()
{
    return Call(V::Hooks().IsSyncing, false);
}

// The handler is a template argument, so the callback carries nothing but the handle. The view is
// looked up at each click, and a click after it is gone does nothing.
template <void (V::*Handler)()> std::function<void()> On(V* view)
{
    return [handle = engine::Handle<V>(view)]
    {
        if (V* v = handle.Get())
            (v->*Handler)();
    };
}

// The view component is added first because the button callbacks and the stored fields below need
// it.
void Build(engine::Object& root)
{
    auto* view = root.AddComponent<V>();
    engine::Object& card = M::Card(root, V::TitleTextId, "Merge Match");
    // Without a row the view's handle stays empty, and UpdateUIState skips the rank part.
    if (ZKUIMergeMatchRankItem* mine = ZKUIMergeMatchRankItem::Create(&card))
    {
        mine->GetTransform().SetLocalPosition({0, 300, 0});
        view->m_MyRankItem = mine;
    }
    view->m_EndRemainTimeLabel = M::Text(card, "Label_EndRemainTime", 32, {600, 44}, {0, 210, 0});
    view->m_CalcRankRewarGroup = M::PhaseGroup(card, "CalcRankReward", {0, 130, 0}, M::RewardCalculationOwnText,
                                               "Counting rewards", {0.99f, 0.85f, 0.55f, 1});
    view->m_WaitNextSeasonGroup = M::PhaseGroup(card, "WaitNextSeason", {0, 130, 0}, M::WaitNextSeasonOwnText,
                                                "Next season in", {0.75f, 0.85f, 0.98f, 1});
    // The keys: what a play costs.
    engine::Object* keys = B::Child(card, "Keys", {0, 20, 0});
    B::AddSprite(*keys, "BG", B::CommonAtlas, "UI_Panel", {300, 80}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    M::Text(*keys, "Label_Keys", 28, {150, 40}, {-60, 0, 0}, V::KeysTextId, "Keys");
    view->m_KeyLabel = M::Text(*keys, "Label_KeyCount", 40, {100, 50}, {80, 0, 0});
    view->m_EnterBtn = M::Button(card, "Button_Play", "UI_Button_Green", {0, -120, 0}, {400, 120}, V::PlayTextId,
                                 "Play", On<&V::OnClickPlay>(view));
    view->m_RankButton = M::Button(card, "Button_Rank", "UI_Button_Blue", {-150, -270, 0}, {260, 90}, V::RankTextId,
                                   "Ranking", On<&V::OnClickRank>(view));
    view->m_RewardBtn = M::Button(card, "Button_Reward", "UI_Button_Red", {150, -270, 0}, {260, 90}, V::RewardTextId,
                                  "Reward", On<&V::OnClickGetReward>(view));
    // Despite its name, this group is shown while a sync runs.
    engine::Object* disconnect = B::Child(card, "Disconnect", {0, -370, 0}, false);
    M::Text(*disconnect, "Label", 28, {560, 40}, {}, V::SyncingTextId, "Updating the ranking...");
    view->m_DisconnectGroup = disconnect;
}

// Gives null without rank data or without a player id; the caller then uses rank 0. The empty id
// is ruled out before the search so that it can't match a line.
const ZKLocalMMRankUserData* MyLine()
{
    ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
    return rank && !me.empty() ? ZKFindRankLine(rank->CurrRankInfo, me) : nullptr;
}
} // namespace

// One static set, made at first use and shared by every view. It is returned by reference, so
// hooks are set in place and a change is seen by the next call.
ZKUIFieldContents_MergeMatch::Services& ZKUIFieldContents_MergeMatch::Hooks()
{
    static Services services;
    return services;
}

void ZKUIFieldContents_MergeMatch::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Build creates a rank row, so the row's template is registered along with the card's, ahead
    // of the early return.
    ZKUIMergeMatchRankItem::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIFieldContents_MergeMatch";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

void ZKUIFieldContents_MergeMatch::StartSync()
{
    if (Hooks().UpdateSync)
        Hooks().UpdateSync(false);
}

// Collects the account, clock and rank state into plain values, so that NeedsSync gets them as one
// snapshot. Missing rank data gives an update time of 0.
R::SyncFacts ZKUIFieldContents_MergeMatch::SyncFactsNow()
{
    const ZKContentsContext& context = ZKContentsRules::Context();
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    R::SyncFacts f;
    f.Syncing = Syncing();
    f.OpenSignedIn = ZKContentsRules::IsMergeMatchOpenSignedIn();
    f.ClockAvailable = context.Unbiased && context.Unbiased->IsAvailable();
    f.HasPlayerId = !ZKContentsRules::Account().UserData.PlayGameID.empty();
    f.SeasonStartSec = mm.SeasonStartTimeSec;
    f.SavedSeason = ZKSeasonCalendar::MergeMatchSeasonNumber(mm.SeasonStartTimeSec);
    // The clock is read only once it is known to be present and available; otherwise the season is
    // 0 and ClockAvailable tells why.
    f.UtcSeason = f.ClockAvailable ? ZKSeasonCalendar::MergeMatchSeasonNumber(context.Unbiased->UtcSeconds()) : 0;
    f.Score = mm.Score;
    f.RewardRemainSec = ZKContentsRules::GetMergeMatchRewardRemainSec();
    f.ListUpdatedSec = context.MMRank ? context.MMRank->CurrRankInfo.UpdatedTimeSec : 0;
    f.RanksFinalSec =
        ZKSeasonCalendar::MergeMatchSeasonStart(mm.SeasonStartTimeSec) + ZKGameConstants::MergeMatchRewardTimeSec;
    return f;
}

// Three checks in order of priority, with at most one acting per call. A needed sync returns even
// when the UI is busy and nothing starts, so no version notice or reward popup comes ahead of it;
// the next call tries again.
void ZKUIFieldContents_MergeMatch::CheckSync()
{
    Services& s = Hooks();
    if (R::NeedsSync(SyncFactsNow()))
    {
        if (Call(s.IsUIIdle, true) && s.UpdateSync)
            s.UpdateSync(true);
        return;
    }
    if (Call(s.NeedsVersionUpdate, false))
    {
        if (s.StopSync)
            s.StopSync();
        ZKAnalytics::LogEvent("chk_MergeMatchVersionUpdate",
                               {{"v_c", std::to_string(ClientVersion)},
                                {"v_s", std::to_string(Call(s.ServerVersion, 0))}});
        if (s.ShowVersionUpdate)
            s.ShowVersionUpdate();
        return;
    }
    // The last season's reward, once its ranks are final, is offered until it is taken.
    if (!Syncing() && PrevSeasonRewardPending() && Call(s.IsUIIdle, true) && s.OpenReward)
        s.OpenReward(true,
                     [handle = engine::Handle<V>(this)]
                     {
                         if (V* v = handle.Get())
                             v->UpdateUIState();
                     });
}

// Needs a recorded previous season, a score of at least 1 and a previous list fetched once the
// ranks were final. With a season start of 1000 and a reward offset of 600, a list updated at 1599
// doesn't count and one at 1600 does.
bool ZKUIFieldContents_MergeMatch::PrevSeasonRewardPending()
{
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    const ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    return rank && mm.PrevSeasonStartTimeSec >= 1 && mm.PrevScore >= 1 &&
           rank->PrevRankInfo.UpdatedTimeSec >= ZKSeasonCalendar::MergeMatchSeasonStart(mm.PrevSeasonStartTimeSec) +
                                                    ZKGameConstants::MergeMatchRewardTimeSec;
}

void ZKUIFieldContents_MergeMatch::UpdateUIState()
{
    // Runs first because it may start a sync, and the syncing state read further down has to
    // include it.
    CheckSync();
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    const ZKLocalUserData& user = ZKContentsRules::Account().UserData;
    const ZKLocalMMRankUserData* mine = MyLine();
    const int32_t rank = mine ? mine->Rank : 0;
    if (ZKUIMergeMatchRankItem* row = m_MyRankItem.Get())
    {
        row->Set(user.PlayGameID, user.PlayGameUserName, rank, mm.Score, mm.BestNumber, false);
        // Only a positive gain gets a label, added after Set has filled the row.
        if (const int32_t gained = R::RankUpCount(Call(Hooks().RankBeforeResult, 0), rank); gained > 0)
            row->SetRankUpLabel(gained);
    }
    const bool syncing = Syncing();
    const int64_t play = ZKContentsRules::GetMergeMatchPlayRemainSec();
    const R::PhaseView phase = R::PhaseOf(play, ZKContentsRules::GetMergeMatchRewardRemainSec(),
                                          ZKContentsRules::GetMergeMatchSeasonRemainSec());
    M::Show(m_DisconnectGroup, syncing);
    // A ready reward hides both waiting groups, whatever the phase, so the reward button never
    // stands beside them.
    const bool rewardReady = ZKContentsRules::IsMergeMatchRewardReady();
    M::Show(m_CalcRankRewarGroup, !rewardReady && phase.Shown == R::Phase::RewardCalculation);
    M::Show(m_WaitNextSeasonGroup, !rewardReady && phase.Shown == R::Phase::WaitNextSeason);
    M::SetText(m_EndRemainTimeLabel, M::PhaseText(phase));
    // The play button's visibility follows the play time alone; a sync only clears m_enterEnabled.
    M::Show(m_EnterBtn, play > 0);
    m_enterEnabled = !syncing;
    M::Show(m_RewardBtn, rewardReady);
    m_rankEnabled = !syncing;
    M::SetText(m_KeyLabel, std::to_string(ZKContentsRules::GetMergeMatchTicketCount()));
}

void ZKUIFieldContents_MergeMatch::OnClickPlay()
{
    // Decided from the time, sync state and tickets at the click, not from the last refresh, since
    // the season may have ended in between.
    const R::PlayAction action =
        R::PlayOf(ZKContentsRules::GetMergeMatchPlayRemainSec(), Syncing(), ZKContentsRules::GetMergeMatchTicketCount());
    const auto refresh = [handle = engine::Handle<V>(this)]
    {
        if (V* v = handle.Get())
            v->UpdateUIState();
    };
    switch (action)
    {
    case R::PlayAction::Ignore: return;
    case R::PlayAction::BuyTickets:
        if (Hooks().OpenTicketBuy)
            Hooks().OpenTicketBuy(refresh);
        return;
    case R::PlayAction::Enter:
        if (!Hooks().OpenEnter)
            return Enter();
        // The first callback refreshes the card and then enters the play; the second only
        // refreshes.
        Hooks().OpenEnter(
            [handle = engine::Handle<V>(this)]
            {
                if (V* v = handle.Get())
                {
                    v->UpdateUIState();
                    v->Enter();
                }
            },
            refresh);
        return;
    }
}

void ZKUIFieldContents_MergeMatch::Enter()
{
    Services& s = Hooks();
    if (s.ForgetRankBeforeResult)
        s.ForgetRankBeforeResult();
    ZKContentsRules::ClearMergeMatchNewOpen();
    const bool tutorial = Call(s.IsTutorialPending, false);
    const int32_t count = ZKGameConstants::Table.MaxMergeMatchFieldLevel;
    const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(
        ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec);
    // Seasons cycle through the field levels, counted from 1: with 5 levels, season 12 gives 12 %
    // 5 + 1 = 3, and season 15 wraps to 1. A count of 0 gives level 0 and avoids dividing by zero.
    const int32_t level = count > 0 ? season % count + 1 : 0;
    if (s.StartPlay)
        s.StartPlay(tutorial, level);
    else
        engine::Log::Info("Lobby: no road into a Merge Match play");
}

void ZKUIFieldContents_MergeMatch::OnClickRank()
{
    // Asked afresh, because m_rankEnabled only holds the state of the last refresh.
    if (Syncing())
        return;
    if (Hooks().OpenRank)
        Hooks().OpenRank();
}

void ZKUIFieldContents_MergeMatch::OnClickGetReward()
{
    if (Syncing())
        return;
    // Refreshes the data before the reward opens. The popup follows in the same click only if no
    // sync is running afterwards.
    if (Hooks().UpdateSync)
        Hooks().UpdateSync(false);
    // The reward waits for a refresh that has to reach the backend first.
    if (Syncing())
        return;
    // False here, where CheckSync passes true for the last season's reward. The callback refreshes
    // the card, so the reward button follows the new state.
    if (Hooks().OpenReward)
        Hooks().OpenReward(false,
                           [handle = engine::Handle<V>(this)]
                           {
                               if (V* v = handle.Get())
                                   v->UpdateUIState();
                           });
}
