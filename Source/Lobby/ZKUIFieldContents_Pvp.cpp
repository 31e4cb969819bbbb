/*
 * Builds the PvP tab's screen and keeps it in step with the season. UpdateUIState is the centre:
 * it first lets CheckSync start a refresh or open a popup, then redraws from the account, the rank
 * list and the season's remaining seconds. Whatever lies outside the tab goes through the hooks in
 * Hooks(), and an empty hook is skipped. Callbacks hold a handle to the view instead of a pointer,
 * and look it up when they run, because the screen may be gone by then. The portrait hint runs
 * apart from this, started by OnShown and animated by Update.
 */
#include "ZKUIFieldContents_Pvp.h"

#include "ZKAnalytics.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKHudBuild.h"
#include "ZKRankLines.h"
#include "ZKSeasonCalendar.h"
#include "ZKStoredPrefs.h"
#include "ZKUINumberText.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace
{
using B = ZKHudBuild;
namespace M = ZKUIFieldContents_ModeBuild;
using R = ZKUIFieldContents_ModeRules;
using V = ZKUIFieldContents_Pvp;

bool Syncing()
{
    // Without the hook the tab counts as not syncing, so its buttons still work.
    return V::Hooks().IsSyncing && V::Hooks().IsSyncing();
}

// Turns a member function into a click callback; the handler is a template argument, so the
// closure carries just the handle and does nothing once that yields null.
template <void (V::*Handler)()> std::function<void()> On(V* view)
{
    return [handle = engine::Handle<V>(view)]
    {
        if (V* v = handle.Get())
            (v->*Handler)();
    };
}

void Build(engine::Object& root)
{
    // Added first, since the callbacks wired below need a handle to it.
    auto* view = root.AddComponent<V>();
    engine::Object& card = M::Card(root, V::TitleTextId, "PvP");
    engine::Object* mine = B::Child(card, "MyRank", {0, 300, 0});
    if (ZKUIPvpRankItem* item = ZKUIPvpRankItem::Create(mine))
    {
        item->SetEventTrigger([handle = engine::Handle<V>(view)](const std::string&)
                              {
                                  if (V* v = handle.Get())
                                      v->OnClickProfile();
                              });
        // If no item could be created the handle stays empty, and UpdateMyRank returns early.
        view->m_MyRankItem = item;
    }
    // Under the own line, pointing at its portrait; above the rest of the card.
    engine::Object* hint = B::Child(card, "PortraitTuto", {0, 244, 0}, false);
    B::AddSprite(*hint, "BG", B::CommonAtlas, "UI_Button_Green", {560, 54}, {}, 44);
    engine::ui::Label* hintText = B::AddLabel(*hint, "Label", 26, {530, 40}, {}, 45);
    hintText->SetColor(engine::Color::White());
    ZKUITextTranslation::Attach(hintText, V::PortraitHintTextId, "Tap your line to pick a portrait!");
    view->_portraitTutoGroup = hint;
    view->m_EndRemainTimeLabel = M::Text(card, "Label_EndRemainTime", 32, {600, 44}, {0, 210, 0});
    view->m_CalcRankRewarGroup = M::PhaseGroup(card, "CalcRankReward", {0, 130, 0}, M::RewardCalculationOwnText,
                                               "Counting rewards", {0.99f, 0.85f, 0.55f, 1});
    view->m_WaitNextSeasonGroup = M::PhaseGroup(card, "WaitNextSeason", {0, 130, 0}, M::WaitNextSeasonOwnText,
                                                "Next season in", {0.75f, 0.85f, 0.98f, 1});
    // The weapons a match starts from come with the matching; one button
    // stands for them until then.
    engine::Object* weapons = B::Child(card, "WeaponItemList", {0, -20, 0});
    M::Button(*weapons, "Button_Match", "UI_Button_Green", {}, {400, 120}, V::MatchTextId, "Find a rival",
              On<&V::OnClickMatch>(view));
    view->_weaponItemList = weapons;
    engine::Object* gacha = B::Child(card, "GotchaGroup", {0, -160, 0});
    M::Button(*gacha, "Button_Gotcha", "UI_Button_Blue", {}, {300, 80}, V::GachaTextId, "Weapons",
              On<&V::OnClickGotcha>(view));
    engine::Object* guide = B::Child(*gacha, "GuideIcon", {140, 34, 0}, false);
    B::AddSprite(*guide, "Dot", B::CommonAtlas, "UI_Button_Red", {40, 40}, {}, 26);
    B::AddLabel(*guide, "Label", 28, {36, 36}, {}, 27)->SetText("!");
    view->_gotchaGuideIcon = guide;
    view->_gotchaGroup = gacha;
    view->m_RankButton = M::Button(card, "Button_Rank", "UI_Button_Blue", {-150, -280, 0}, {260, 90},
                                   ZKUIFieldContents_ModeBuild::RankTextId, "Ranking", On<&V::OnClickRank>(view));
    view->m_RewardBtn = M::Button(card, "Button_Reward", "UI_Button_Red", {150, -280, 0}, {260, 90},
                                  ZKUIFieldContents_ModeBuild::RewardTextId, "Reward", On<&V::OnClickGetReward>(view));
    engine::Object* disconnect = B::Child(card, "Disconnect", {0, -370, 0}, false);
    M::Text(*disconnect, "Label", 28, {560, 40}, {}, ZKUIFieldContents_ModeBuild::SyncingTextId,
            "Updating the ranking...");
    view->m_DisconnectGroup = disconnect;
}
} // namespace

V::Services& ZKUIFieldContents_Pvp::Hooks()
{
    // Created at the first call and shared from then on, so a hook set through the reference is
    // seen by the whole tab.
    static Services services;
    return services;
}

void ZKUIFieldContents_Pvp::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Ahead of the early return, so the rank line that Build creates has its template even when
    // the tab's own is already there.
    ZKUIPvpRankItem::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIFieldContents_Pvp";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

void ZKUIFieldContents_Pvp::StartSync()
{
    if (Hooks().UpdateSync)
        Hooks().UpdateSync(true);
}

// Gathers what NeedsSync decides on, read anew at each call.
R::SyncFacts ZKUIFieldContents_Pvp::SyncFactsNow()
{
    const ZKContentsContext& context = ZKContentsRules::Context();
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    R::SyncFacts f;
    f.Syncing = Syncing();
    f.OpenSignedIn = ZKContentsRules::IsPvpOpenSignedIn();
    f.ClockAvailable = context.Unbiased && context.Unbiased->IsAvailable();
    f.HasPlayerId = !ZKContentsRules::Account().UserData.PlayGameID.empty();
    f.SeasonStartSec = pvp.SeasonStartTimeSec;
    f.SavedSeason = ZKSeasonCalendar::PvpSeasonNumber(pvp.SeasonStartTimeSec);
    // The clock is read only when available; the 0 used otherwise is not compared, as NeedsSync
    // stops at ClockAvailable first.
    f.UtcSeason = f.ClockAvailable ? ZKSeasonCalendar::PvpSeasonNumber(context.Unbiased->UtcSeconds()) : 0;
    f.Score = pvp.Score;
    f.RewardRemainSec = ZKContentsRules::GetPvpRewardRemainSec();
    // No list at all reads as updated at 0, which makes it older than the final ranks and so due
    // for a refresh.
    f.ListUpdatedSec = context.PvpRank ? context.PvpRank->CurrRankInfo.UpdatedTimeSec : 0;
    f.RanksFinalSec = ZKSeasonCalendar::PvpSeasonEnd(pvp.SeasonStartTimeSec) - ZKGameConstants::PvpRewardOffsetSec;
    return f;
}

bool ZKUIFieldContents_Pvp::PrevSeasonRewardPending()
{
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    const ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    // The list must date from when the ranks were final or later, the counterpart of the strict
    // comparison in NeedsSync; an earlier list could still show a provisional rank.
    return rank && pvp.PrevSeasonStartTimeSec > 0 && pvp.PrevScore > 0 &&
           rank->PrevRankInfo.UpdatedTimeSec >=
               ZKSeasonCalendar::PvpSeasonEnd(pvp.PrevSeasonStartTimeSec) - ZKGameConstants::PvpRewardOffsetSec;
}

void ZKUIFieldContents_Pvp::CheckSync()
{
    Services& s = Hooks();
    // A missing idle hook counts as idle.
    const bool idle = !s.IsUIIdle || s.IsUIIdle();
    // At most one of three things happens per call, in this order: refresh, version notice, last
    // season's reward.
    if (R::NeedsSync(SyncFactsNow()))
    {
        if (idle && s.UpdateSync)
            s.UpdateSync(true);
        // Returns even when the UI is busy and no refresh was started, so the reward is not
        // offered on an outdated list; the next UpdateUIState tries again.
        return;
    }
    if (s.NeedsVersionUpdate && s.NeedsVersionUpdate())
    {
        // Stopped before the notice is logged and shown, so syncing does not go on behind it.
        if (s.StopSync)
            s.StopSync();
        ZKAnalytics::LogEvent("chk_PvpVersionUpdate",
                               {{"v_c", std::to_string(s.ClientVersion ? s.ClientVersion() : 0)},
                                {"v_s", std::to_string(s.ServerVersion ? s.ServerVersion() : 0)}});
        if (s.ShowVersionUpdate)
            s.ShowVersionUpdate();
        return;
    }
    // Closing the popup runs UpdateUIState, and with it this check, once more.
    if (!Syncing() && PrevSeasonRewardPending() && idle && s.OpenPrevReward)
        s.OpenPrevReward(
            [view = engine::Handle<V>(this)]
            {
                if (V* v = view.Get())
                    v->UpdateUIState();
            });
}

void ZKUIFieldContents_Pvp::UpdateMyRank()
{
    ZKUIPvpRankItem* item = m_MyRankItem.Get();
    if (!item)
        return;
    const ZKLocalData_Account& account = ZKContentsRules::Account();
    const ZKContentsContext& context = ZKContentsRules::Context();
    // A player without an id, a list or a line in it is shown with rank 0, but still with the own
    // score and portrait.
    const ZKLocalPvpRankUserData* mine = context.PvpRank && !account.UserData.PlayGameID.empty()
                                             ? ZKFindRankLine(context.PvpRank->CurrRankInfo, account.UserData.PlayGameID)
                                             : nullptr;
    item->Set(account.UserData.PlayGameID, account.UserData.PlayGameUserName,
              context.Region ? context.Region() : std::string{}, mine ? mine->Rank : 0, account.PvpData.Score,
              account.PortraitData.EquipID, false);
}

void ZKUIFieldContents_Pvp::UpdateUIState()
{
    // Must come before Syncing() is read below, so a refresh started here shows its notice in the
    // same pass.
    CheckSync();
    UpdateMyRank();
    M::Show(_gotchaGuideIcon, ZKContentsRules::CanGetWeaponGotcha());
    const bool syncing = Syncing();
    const int64_t play = ZKContentsRules::GetPvpPlayRemainSec();
    const R::PhaseView phase =
        R::PhaseOf(play, ZKContentsRules::GetPvpRewardRemainSec(), ZKContentsRules::GetPvpSeasonRemainSec());
    const bool rewardReady = ZKContentsRules::IsPvpSeasonRewardReady();
    M::Show(m_DisconnectGroup, syncing);
    // A reward ready to collect hides both phase groups in favour of the reward button; the time
    // label keeps showing the phase.
    M::Show(m_CalcRankRewarGroup, !rewardReady && phase.Shown == R::Phase::RewardCalculation);
    M::Show(m_WaitNextSeasonGroup, !rewardReady && phase.Shown == R::Phase::WaitNextSeason);
    M::SetText(m_EndRemainTimeLabel, M::PhaseText(phase));
    M::Show(_weaponItemList, play > 0);
    M::Show(_gotchaGroup, play > 0);
    M::Show(m_RewardBtn, rewardReady);
}

void ZKUIFieldContents_Pvp::OnClickMatch()
{
    // Asked again at the tap, because the play time can run out while the button is still on
    // screen from the last update.
    if (ZKContentsRules::GetPvpPlayRemainSec() <= 0)
        return;
    // The weapon cards take precedence; matching opens directly only where that hook is empty.
    if (Hooks().OpenWeapons)
        return Hooks().OpenWeapons();
    if (Hooks().OpenMatching)
        Hooks().OpenMatching();
}

void ZKUIFieldContents_Pvp::OnClickProfile()
{
    if (Hooks().OpenProfile)
        Hooks().OpenProfile(
            [view = engine::Handle<V>(this)]
            {
                // Redrawing the own line is enough here and avoids the sync check that
                // UpdateUIState would bring.
                if (V* v = view.Get())
                    v->UpdateMyRank();
            });
}

void ZKUIFieldContents_Pvp::OnShown()
{
    CheckPortraitHint();
}

// Once in the screen's life, for a player two games into PvP who was never
// shown it on this device.
void ZKUIFieldContents_Pvp::CheckPortraitHint()
{
    if (m_portraitHintDone)
        return;
    // Set before the conditions are checked, so a player who fails them at the first showing is
    // not checked again by this screen.
    m_portraitHintDone = true;
    ZKPrefKeys* prefs = ZKContentsRules::Context().PrefKeys;
    if (!prefs || ZKContentsRules::Account().PvpData.TotalPlayCount < 2 || !prefs->ShouldShowPvpPortraitTuto())
        return;
    // Marked as shown before the pulses start, so leaving midway does not bring the hint back.
    prefs->SetPvpPortraitTutoShown();
    M::Show(_portraitTutoGroup, true);
    // Zero is a running time; it is the empty optional that means no pulse.
    m_portraitHintTime = 0.0f;
}

void ZKUIFieldContents_Pvp::Update()
{
    // The base's own update has to run on every frame, also when there is no hint to animate.
    ZKUIFieldContents_RankedTab::Update();
    engine::Object* hint = _portraitTutoGroup.Get();
    if (!m_portraitHintTime || !hint)
        return;
    // Two pulses, each from small to full size; it stays after them.
    *m_portraitHintTime += static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    // The phase within the current pulse, from 0 up to 1: at 0.9 s the remainder is 0.3 of 0.6, so
    // t is 0.5 and the scale 0.9.
    const float t = std::fmod(*m_portraitHintTime, PortraitHintPulseSec) / PortraitHintPulseSec;
    // From 1.2 s on the scale is set to exactly 1; the wrapped phase would otherwise drop it back
    // to about 0.8 and leave it there.
    const bool over = *m_portraitHintTime >= 2 * PortraitHintPulseSec;
    const float scale = over ? 1.0f : 0.8f + 0.2f * t;
    hint->GetTransform().SetLocalScale({scale, scale, 1});
    if (over)
        m_portraitHintTime.reset();
}

void ZKUIFieldContents_Pvp::OnClickRank()
{
    // Closed during a refresh, while the list is being replaced.
    if (!Syncing() && Hooks().OpenRank)
        Hooks().OpenRank();
}

void ZKUIFieldContents_Pvp::OnClickGotcha()
{
    if (Hooks().OpenGacha)
        Hooks().OpenGacha();
}

void ZKUIFieldContents_Pvp::OnClickGetReward()
{
    if (Syncing())
        return;
    // Asks for a refresh without the version check before the reward opens.
    if (Hooks().UpdateSync)
        Hooks().UpdateSync(false);
    // Checked a second time because the call above may just have started a refresh; the player
    // then has to tap again once it is done.
    if (Syncing())
        return;
    if (Hooks().OpenReward)
        Hooks().OpenReward(
            [view = engine::Handle<V>(this)]
            {
                // A full update, since collecting can change whether the reward button and the
                // phase groups show.
                if (V* v = view.Get())
                    v->UpdateUIState();
            });
}
