/*
 * Connects the lobby's screens to the rest of the game by filling tables of callbacks. Register
 * creates the lobby state, fills ZKLobbyServices and installs the field scene factory;
 * SetModeRefresh resets and fills the hooks of the mode tabs, then lets BindRankManagers and
 * BindLevelTabs add theirs. A play runs from a tab or enter popup to a request, and its answer
 * becomes scene arguments for ZKSceneFrameworkManager; a refusal shows a message and the lobby
 * stays. The lobby state, the popup opener and the TriPeaks entry are file statics, and the
 * services hold plain pointers to the first two.
 */
#include "ZKLobbyBoot.h"

#include "ZKSNSState.h"
#include "ZKSocialServices.h"

#include "ZKAccountRecords.h"
#include "ZKStageRecords.h"
#include "ZKTutorialController.h"

#include "ZKAppContext.h"
#include "ZKContentsRules.h"
#include "ZKGameDataQuery.h"
#include "ZKUIFieldContents_ModeRules.h"
#include "ZKFieldData.h"
#include "ZKIngameSceneArgs.h"
#include "ZKIngameSceneParts.h"
#include "ZKItemData.h"
#include "ZKLobbySceneFramework.h"
#include "ZKLobbyServices.h"
#include "ZKLobbyPvpPlayerInfo.h"
#include "ZKAnalytics.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_Mail.h"
#include "ZKPopup_Mission.h"
#include "ZKPopup_Feed.h"
#include "ZKPopup_MusicList.h"
#include "ZKPopup_Collection.h"
#include "ZKRequestSender.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIFieldContents_PuzzleContents.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldContents_TriPeaks.h"
#include "ZKPopup_MergeMatchEnter.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKContentsCommonData.h"
#include "ZKPopup_MergeMatchRank.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKPopup_MiniGameOpen.h"
#include "ZKPopup_AdsBuyInduce.h"
#include "ZKPopup_AuthLogin.h"
#include "ZKPopup_GameCenterLoginAlarm.h"
#include "ZKPopup_WatermeloneShop.h"
#include "ZKPopup_UserProfile.h"
#include "ZKPopup_WeaponGotcha.h"
#include "ZKPopup_PvpWeaponList.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopup_MergeMatchReward.h"
#include "ZKPopup_PvpReward.h"
#include "ZKMergeMatchContentsManager.h"
#include "ZKPvpContentsManager.h"
#include "ZKPvpAIOpponent.h"
#include "ZKPvpNetworkManager.h"
#include "ZKBotNameGenerator.h"
#include "ZKGameConstants.h"
#include "ZKAppUpdateChecker.h"
#include "ZKUIGlobalError.h"
#include "ZKMessageSender.h"
#include "ZKUIMessages.h"
#include "ZKFieldContentsControllers.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKPopup_ScreenCapture.h"
#include "ZKUserAlbumState.h"
#include "engine/Texture2D.h"
#include "ZKStageData.h"
#include "ZKTutorialData.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoading.h"
#include "ZKPopupBuild.h"
#include "ZKUILevelRewardMover.h"
#include "ZKUIRoot.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <random>
#include <memory>

namespace
{
// Serves below as the title of the album decorating prompt, with "Notice" as the text passed
// beside it.
constexpr uint32_t kQuitTitle = 510722;
// Owned here, while ZKLobbyServices::State is a plain pointer to it. Unregister therefore resets
// the services before it frees this object.
std::unique_ptr<ZKLobbyGameState> s_state;

// Takes no arguments so that it can be handed over as a plain callback: the services, the weapon
// draw and the premium ticket's chest all use it to redraw the counters once goods have changed.
void SyncHud()
{
    ZKUIGoodsInfo::SyncCurrGold();
    ZKUIGoodsInfo::SyncCurrChoco();
    ZKUIGoodsInfo::UpdateDecoStarUIValues();
}

// Maps the lobby's popups onto the game's opener. A popup counts as opened
// only once it shows; one that shows nothing (a post the feed lacks, gold
// that just flies in) is skipped, and its close callback never runs.
bool OpenMode(ZKMinigameContentsType type, const ZKPopupOpener::Action& onEnd);

// Keeps no members: what one opening needs lives in the shared flag and the callbacks made for it,
// so a popup opened from another one's close callback does not disturb the first.
class GamePopupsImpl final : public ZKILobbyPopups
{
public:
    // The result tells the caller whether something is on screen to wait for. True does not always
    // mean OnClosed will follow: the gold shop, the level entry, the premium ticket, the settings
    // and the game service sign-in are opened without passing it on. False means the caller should
    // go on by itself.
    bool Open(const ZKLobbyPopupCall& call) override
    {
        // Stays false until the opener has returned and the popup is known to show. If an opener
        // runs its close callback at once, onEnd finds false and drops it; Open then returns false
        // and the caller moves on once, not twice. It is shared because the callbacks outlive this
        // call.
        auto armed = std::make_shared<bool>(false);
        // OnClosed is copied, since the callback can run long after the reference to the call has
        // ended.
        const ZKPopupOpener::Action onEnd = [armed, done = call.OnClosed]
        {
            if (*armed && done)
                done();
        };
        // Fits onEnd to the popups whose callbacks receive their arguments; the answer given there
        // is not looked at, so Yes and a plain close continue alike where only this one is passed.
        const auto closed = [onEnd](ZKPopupArgs&) { onEnd(); };
        // A reward's goods land in the counters once its popups have closed.
        const ZKPopupOpener::Action rewarded = [onEnd]
        {
            // The counters are set before the caller continues, so whatever it opens next stands
            // over the saved values. This happens even while the flag is false; only the onward
            // call is held back.
            SyncHud();
            onEnd();
        };
        // Must be called after the opener, as it asks whether a popup of this type is up at that
        // moment and arms the close callback with the answer.
        const auto shown = [armed](ZKPopupType type)
        {
            *armed = ZKPopupOpener::IsPopupShown(type);
            return *armed;
        };
        switch (call.Popup)
        {
        case ZKLobbyPopup::QuitConfirm:
            ZKPopupOpener::ShowQuitConfirm(onEnd);
            return shown(ZKPopupType::Common);
        case ZKLobbyPopup::DecoMovePrompt:
            ZKPopupOpener::OpenCommonPopup(ZKPopupText::Get(kQuitTitle, "Notice"),
                                           ZKPopupText::Get(676866, "Decorate the newest album?"),
                                           ZKCommonPopupButtonType::YesNo, closed, nullptr);
            return shown(ZKPopupType::Common);
        case ZKLobbyPopup::IngameEnter:
        {
            // Copied because the player presses Play after this call is over. The close callback
            // is null, so leaving the popup without playing reports nothing to the caller, and the
            // flag needs no arming.
            auto play = call.OnPlay;
            ZKPopupOpener::OpenIngameEnter(call.StageType, call.Value, call.Flag, false,
                                           [play](const std::vector<uint32_t>& boosts, uint32_t freeBoost)
                                           {
                                               if (play)
                                                   play(boosts, freeBoost);
                                           },
                                           nullptr);
            return ZKPopupOpener::IsPopupShown(ZKPopupType::IngameEnterNew);
        }
        case ZKLobbyPopup::GoldShop: ZKPopupOpener::OpenGoldShop(); return true;
        // A toast: nothing to wait for.
        case ZKLobbyPopup::MoreGameToast: ZKPopupOpener::ShowToastText1(); return false;
        case ZKLobbyPopup::LadderGame:
        {
            // The card game's boot registers the ladder's popup.
            auto args = std::make_shared<ZKPopupArgs>(ZKPopupType::LadderGame);
            // Both callback slots get the same ending, so the caller continues whichever of them
            // the popup runs.
            args->SetCallbacks(closed, closed);
            ZKPopupOpener::OpenPopup(args);
            return shown(ZKPopupType::LadderGame);
        }
        case ZKLobbyPopup::PiggyBank:
            ZKPopupOpener::OpenPiggyBank(onEnd);
            return shown(ZKPopupType::PiggyBank);
        case ZKLobbyPopup::SaleShop:
            ZKPopupOpener::OpenSaleShop(call.Flag, onEnd);
            return shown(ZKPopupType::SaleShop);
        case ZKLobbyPopup::PremiumTicket:
            // No close callback is passed, so the caller's OnClosed is not run for this popup.
            ZKPopupOpener::OpenPremiumTicket(nullptr);
            return shown(ZKPopupType::PremiumTicket);
        case ZKLobbyPopup::Setting: return ZKPopup_Setting::Open();
        case ZKLobbyPopup::SnsGetDirect:
            ZKPopupOpener::OpenSnsGetDirect(call.Value, false, onEnd);
            return shown(ZKPopupType::SNSGetDirect);
        case ZKLobbyPopup::BugFixReward:
            ZKPopupOpener::OpenBugFixReward(rewarded);
            return shown(ZKPopupType::BugFixReward);
        case ZKLobbyPopup::SummerEventOpen:
            ZKPopupOpener::OpenSummerEventOpen(onEnd);
            return shown(ZKPopupType::SummerEventOpen);
        case ZKLobbyPopup::HalloweenOpen:
            ZKPopupOpener::OpenSummerEventOpen2(onEnd);
            return shown(ZKPopupType::HalloweenOpen);
        case ZKLobbyPopup::AppEvaluateRequest:
            ZKPopupOpener::OpenAppEvaluateRequest(onEnd);
            return shown(ZKPopupType::AppEvaluateRequest);
        case ZKLobbyPopup::MusicPlayReward:
            ZKPopupOpener::OpenMusicPlayReward(rewarded);
            return shown(ZKPopupType::MusicPlayReward);
        // The mail, missions, collections, feed, profile and music list.
        case ZKLobbyPopup::Mail: return *armed = ZKPopup_Mail::Open(onEnd);
        // These popups report themselves whether they opened, so their result arms the flag
        // directly and no question by popup type is needed.
        case ZKLobbyPopup::Mission:
            return *armed = ZKPopup_Mission::Open(static_cast<ZKMissionGroupType>(call.Value), onEnd);
        // Flagged: on the current album's own post.
        case ZKLobbyPopup::SNS:
            return *armed = call.Flag ? ZKPopup_SNS::OpenForCurrentAlbum(onEnd) : ZKPopup_SNS::Open(0, onEnd);
        case ZKLobbyPopup::MusicList: return *armed = ZKPopup_MusicList::Open(onEnd);
        case ZKLobbyPopup::Collection: return *armed = ZKPopup_Collection::Open(onEnd);
        case ZKLobbyPopup::ItemGetResult:
            // The call's Value carries the item's id here and Count the amount. The bool the popup
            // reports is dropped, as the counters are redrawn either way.
            ZKPopupOpener::OpenItemGetResult(call.Flag, static_cast<uint32_t>(call.Value), call.Count,
                                             engine::Vector3{}, [rewarded](bool) { rewarded(); });
            return shown(ZKPopupType::ItemGetResult);
        // A mode just opened: Play moves the lobby to its tab.
        case ZKLobbyPopup::MergeMatchOpen: *armed = OpenMode(ZKMinigameContentsType::MergeMatch, onEnd); return *armed;
        case ZKLobbyPopup::PvpOpen: *armed = OpenMode(ZKMinigameContentsType::Pvp, onEnd); return *armed;
        case ZKLobbyPopup::PuzzleContentsOpen: *armed = OpenMode(ZKMinigameContentsType::PuzzleContents, onEnd); return *armed;
        case ZKLobbyPopup::TriPeaksOpen: *armed = OpenMode(ZKMinigameContentsType::Tripeaks, onEnd); return *armed;
        // The star chest and its new season.
        case ZKLobbyPopup::StarChest:
            ZKPopupOpener::OpenStarChest(rewarded);
            return shown(ZKPopupType::StarChest);
        case ZKLobbyPopup::StarChestSeasonNewOpen:
            ZKPopupOpener::OpenStarChestSeasonNewOpen(onEnd);
            return shown(ZKPopupType::StarChestSeasonNewOpen);
        // The calendars on their day, today's reward still to take or not, and the gifts.
        case ZKLobbyPopup::DailyReward:
        {
            // Read at opening, so the calendar gets the state of this moment. Without a registered
            // state it opens with today's reward marked as not available.
            const ZKLobbyState* state = ZKLobbyServices::Get().State;
            ZKPopupOpener::OpenDailyReward(call.Value, state && state->IsDailyRewardAvailable(), rewarded);
            return shown(ZKPopupType::DailyReward);
        }
        case ZKLobbyPopup::SummerEventDailyReward:
        case ZKLobbyPopup::HalloweenDailyReward:
        {
            // Both events share one test for today's gift; only the popup that shows it differs.
            const ZKLobbyState* state = ZKLobbyServices::Get().State;
            const bool open = state && state->CanGetSummerEventDailyReward();
            if (call.Popup == ZKLobbyPopup::HalloweenDailyReward)
            {
                ZKPopupOpener::OpenSummerEventDailyReward2(call.Value, open, rewarded);
                return shown(ZKPopupType::HalloweenDailyReward);
            }
            ZKPopupOpener::OpenSummerEventDailyReward(call.Value, open, rewarded);
            return shown(ZKPopupType::SummerEventDailyReward);
        }
        // The event shops and the once-only offer of the home's chain.
        case ZKLobbyPopup::WatermeloneShop:
            return *armed = ZKPopup_WatermeloneShop::Open(ZKPopupType::WatermeloneShop, rewarded);
        case ZKLobbyPopup::HalloweenCandyShop:
            return *armed = ZKPopup_WatermeloneShop::Open(ZKPopupType::HalloweenCandyShop, rewarded);
        case ZKLobbyPopup::AdsBuyInduce: return *armed = ZKPopup_AdsBuyInduce::Open(rewarded);
        case ZKLobbyPopup::BeginUserReward:
        case ZKLobbyPopup::ReturningUserReward:
            // One popup serves new and returning players, told apart by the flag. That is why both
            // cases ask for BeginUserReward when checking what is shown.
            ZKPopupOpener::OpenBeginUserReward(call.Popup == ZKLobbyPopup::ReturningUserReward, rewarded);
            return shown(ZKPopupType::BeginUserReward);
        // The left bar's invitation to keep the save on the backend.
        case ZKLobbyPopup::AuthLogin: return *armed = ZKPopup_AuthLogin::Open(onEnd);
        // The ranked modes need the game service; signed in, the player goes on to the mode.
        case ZKLobbyPopup::GameCenterLoginAlarm:
            // The tab is copied out of the call, as the sign-in finishes later. OnClosed is not
            // used: a completed sign-in leads to the tab instead.
            return *armed = ZKPopup_GameCenterLoginAlarm::Open(
                       [tab = call.Value]
                       {
                           auto message = std::make_shared<ZKSelectFieldContentsMessage>();
                           message->Contents = static_cast<ZKFieldContentsType>(tab);
                           ZKMessageSender::SendAndFlush(message);
                       });
        // A popup without a case here counts as not shown, so a chain of popups passes over it.
        default: return false;
        }
    }
};

// Static, so the pointer Register puts into the services stays valid through every Unregister and
// Register.
GamePopupsImpl s_popups;
// The TriPeaks level entry the card game's scene sets.
std::function<void(int32_t, std::function<void()>)> s_triPeaksEntry;

// A value outside the four modes falls through to Home, so the caller always gets a tab that can
// be selected.
ZKFieldContentsType TabOf(ZKMinigameContentsType type)
{
    switch (type)
    {
    case ZKMinigameContentsType::PuzzleContents: return ZKFieldContentsType::PuzzleContents;
    case ZKMinigameContentsType::Tripeaks: return ZKFieldContentsType::TriPeaks;
    case ZKMinigameContentsType::MergeMatch: return ZKFieldContentsType::MergeMatch;
    case ZKMinigameContentsType::Pvp: return ZKFieldContentsType::Pvp;
    }
    return ZKFieldContentsType::Home;
}

// The popup has two ways out and both reach onEnd. Play selects the mode's tab first, so the lobby
// has been told of the new tab before the caller continues; closing goes straight to onEnd.
bool OpenMode(ZKMinigameContentsType type, const ZKPopupOpener::Action& onEnd)
{
    return ZKPopup_MiniGameOpen::Open(
        type,
        [type, onEnd]
        {
            auto select = std::make_shared<ZKSelectFieldContentsMessage>();
            select->Contents = TabOf(type);
            ZKMessageSender::SendAndFlush(select);
            if (onEnd)
                onEnd();
        },
        onEnd);
}

// Prepares the goods bar when the lobby opens; without a bar it does nothing. The goods source is
// set first, so that the steps after it already have one to read.
void InitHud(int32_t gold, bool chocolatePending, bool melonsPending)
{
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    if (!bar)
        return;
    bar->SetGoodsSource(ZKContentsRules::Context().Goods ? ZKContentsRules::Context().Goods() : nullptr);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    // Read before InitGoodsUIAll, which may overwrite it. With 40 shown and 5 more about to fly
    // in, the 40 is put back below, and the flight then raises the counter to the saved 45.
    const int32_t choco = bar->GetShownChoco();
    ZKUIGoodsInfo::InitGoodsUIAll();
    // Gold shows the amount the caller passes, not the saved one, so the caller can hold back gold
    // that has yet to fly in.
    bar->SetCurrGold(gold);
    // With chocolate on its way the counter keeps what it showed.
    if (chocolatePending)
        bar->SetCurrChoco(choco);
    (void)melonsPending;
    ZKUIGoodsInfo::UpdateDecoStarUIValues();
}

// Starts up to three flights from one point; an amount of zero or less starts none. The callback
// runs after the last landing, or at once when there is nothing to fly.
void FlyGoods(engine::Vector3 from, int32_t gold, int32_t chocolate, int32_t melons,
              std::function<void()> done)
{
    // The counters rise as the goods land; once every flight is in they
    // show the saved values, whatever they were shown before.
    auto left = std::make_shared<int>(1);
    // The count starts at 1 for the launching itself. With gold and melons it rises to 3, the call
    // at the end takes it to 2, and the two landings bring it to 0. Without that extra 1, gold
    // landing at once would finish everything before the melons had started. Copies of this lambda
    // share the one count.
    auto landed = [left, done = std::move(done)]
    {
        if (--*left > 0)
            return;
        ZKUIGoodsInfo::SyncCurrGold();
        ZKUIGoodsInfo::SyncCurrChoco();
        ZKUIGoodsInfo::UpdateDecoStarUIValues();
        if (done)
            done();
    };
    if (gold > 0)
    {
        ++*left;
        ZKUIGoodsInfo::PlayGoldDirect(from, gold, landed);
    }
    if (chocolate > 0)
    {
        ++*left;
        ZKUIGoodsInfo::PlayChocoDirect(from, chocolate, landed);
    }
    if (melons > 0)
    {
        ++*left;
        ZKUIGoodsInfo::PlayWatermeloneDirect(from, melons, landed);
    }
    // Gives back the launch's own share, and must come after every flight has been counted.
    landed();
}

// Where a reward popup's picture lands: the goods bar's counter of its kind
// while the bar shows the goods; none elsewhere.
const engine::Object* RewardFlightEnd(ZKRewardFlightTarget target)
{
    const ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    if (!bar || (bar->GetGoodsInfoType() != ZKGoodsInfoType::ShowGoodsAll &&
                 bar->GetGoodsInfoType() != ZKGoodsInfoType::ShowGoodsAllPopup))
        return nullptr;
    // Stays null for a target without a counter in this bar, which the check below treats like a
    // hidden one.
    const engine::ui::Label* count = nullptr;
    if (target == ZKRewardFlightTarget::Gold)
        count = bar->m_GoldLabel.Get();
    else if (target == ZKRewardFlightTarget::Chocolate)
        count = bar->m_ChocoLabel.Get();
    else if (target == ZKRewardFlightTarget::Hearts)
        count = bar->m_StaminaLabel.Get();
    // A label hidden by itself or by a parent is no place to land: the caller then skips the
    // flight and reports the landing at once.
    if (!count || !count->GetObject().IsActiveInHierarchy())
        return nullptr;
    // The counter's own picture, beside its number.
    const engine::Object* pill = count->GetObject().GetParent();
    const engine::Object* icon = pill ? pill->FindChild("Icon") : nullptr;
    // A counter without a picture beside it still gives a landing point, its own number.
    return icon ? icon : &count->GetObject();
}

// Sends the picture one of three ways: to the event counter, to the mail button, or to a counter
// of the goods bar. Each way passes the callback on or runs it, so a popup waiting for the landing
// continues even when nothing can fly.
void FlyRewardPicture(const ZKRewardFlight& flight, std::function<void()> landed)
{
    constexpr float seconds = 0.7f;
    // Mail button and counter pictures are about this wide.
    constexpr float landedWidth = 67.0f;
    if (flight.Target == ZKRewardFlightTarget::EventCounter)
    {
        ZKUIGoodsInfo::PlayGoodsDirect(flight.ItemUID, flight.Count, flight.From, std::move(landed));
        return;
    }
    if (flight.Target == ZKRewardFlightTarget::Mail)
    {
        ZKUIFieldContents_Home::PlayMailIconDirect(flight.ItemUID, landedWidth, landedWidth, flight.From, flight.Count,
                                                   std::move(landed));
        return;
    }
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* layer = root ? root->IconPropParent() : nullptr;
    const engine::Object* end = RewardFlightEnd(flight.Target);
    // The width is a divisor below, so it must be above zero. Without a layer, a landing place or
    // a size, the landing is reported straight away.
    if (!layer || !end || flight.Size.x <= 0.0f || flight.Size.y <= 0.0f)
    {
        if (landed)
            landed();
        return;
    }
    // The picture shrinks to the counter's width but never grows: 134 wide ends at 67 / 134 = 0.5
    // of its size, while 40 wide would give 1.675 and is held at 1. The end point is read once, at
    // launch.
    ZKUILevelRewardMover::Launch(*layer, flight.Atlas, flight.Sprite, flight.Size, flight.From,
                                 end->GetTransform().GetPosition(), seconds,
                                 std::min(1.0f, landedWidth / flight.Size.x), std::move(landed));
}

// The goods bar's fly-ins: the item's pictures on the UI root's icon layer.
void FlyGoodsPictures(ZKGoodsFlyIn flight)
{
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* layer = root ? root->IconPropParent() : nullptr;
    // With no layer to draw on, the whole count lands in one piece and then the flight ends.
    // Landed comes before End, so the goods are counted before the flight is reported as over.
    if (!layer)
    {
        if (flight.Landed)
            flight.Landed(flight.Count);
        if (flight.End)
            flight.End();
        return;
    }
    ZKUILevelRewardMover::LaunchItemPortions(*layer, flight.ItemUID, flight.Size, flight.Start, flight.Target,
                                             flight.Count, std::move(flight.Landed), std::move(flight.End));
}

// Runs once the entry request has succeeded. A normal level is looked up in the field table by the
// level that was asked for, while an endless one takes its stage and level from the answer.
void StartStage(int32_t level, bool infinite, std::vector<uint32_t> boosts, const ZKRequestRecordPtr& answer)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    if (infinite)
    {
        // The endless level is the one the entry answered with (the kept one,
        // or one drawn from the endless list).
        const auto* endless = dynamic_cast<const ZKEnterNormalStageInfiniteResponse*>(answer.get());
        // The cast gives null for a missing answer as well as for one of another type. A stage id
        // of 0 is refused too, since there would be no map to open.
        if (!endless || endless->StageMapUID == 0)
        {
            ZKPopupOpener::ShowConfirmError();
            return;
        }
        args->StageUID = endless->StageMapUID;
        args->FieldLevel = endless->Level;
        args->IsInfinite = true;
    }
    else
    {
        const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(level);
        args->StageUID = field ? field->StageMapUID : 0;
        args->FieldLevel = level;
    }
    // The request has already been granted by now, so the scene is told that the entry is settled.
    args->EntryPaid = true;
    args->BoostIDList = std::move(boosts);
    // The kind of loading screen is set before the scene change is asked for.
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::FieldToSingle);
    if (auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
        manager->NextScene(ZKSceneType::InGame, args);
}
} // namespace

// Gives the same object Register installs, so it can be used without the services being
// registered.
ZKILobbyPopups& ZKLobbyBoot::GamePopups()
{
    return s_popups;
}

// Only a level answer that reports too few hearts leads to the stamina popup. No answer at all, an
// answer of another type and any other error share the general error box.
void ZKLobbyBoot::ShowEntryRefusal(const ZKRequestRecordPtr& answer)
{
    const auto* refused = dynamic_cast<const ZKEnterNormalStageLevelResponse*>(answer.get());
    if (refused && refused->ErrorCode == ZKEnterNormalStageLevelResponse::Error::NotEnoughHeart)
        ZKPopupOpener::OpenStaminaShort();
    else
        ZKPopupOpener::ShowConfirmError();
}

// Both kinds of entry share one answer handler, which starts the stage or explains the refusal.
// The boosts are copied into it because the caller's list may be gone when the answer comes. The
// free boost goes only into the request, not on to StartStage.
void ZKLobbyBoot::SendEntry(int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t freeBoost)
{
    const auto answered = ZKPopupRequest::Locked(
        [level, infinite, boosts](const ZKRequestRecordPtr& answer)
        {
            if (answer && answer->IsSuccess)
            {
                StartStage(level, infinite, boosts, answer);
                return;
            }
            ShowEntryRefusal(answer);
        });
    if (infinite)
        ZKRequestSender::EnterNormalStageInfinite(false, boosts, freeBoost, answered);
    else
        ZKRequestSender::EnterNormalStageLevel(level, true, false, ZKAppContext::Get().OpenEveryStage, boosts,
                                               freeBoost, answered);
}

// The templates go into the current world's store, so a world must exist by then; without one
// nothing is registered and nothing is reported.
void ZKLobbyBoot::RegisterTemplates()
{
    if (engine::World* world = engine::World::Current())
    {
        ZKUIFieldMain::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_Home::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_MergeMatch::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_TriPeaks::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_Pvp::RegisterTemplate(world->GetTemplates());
        ZKUIFieldContents_PuzzleContents::RegisterTemplate(world->GetTemplates());
    }
}

// The mode tabs' roads into the game.
namespace
{
// Last step of the modes that build their start info in the lobby; StartStage passes only a stage
// id instead. The room is a borrowed pointer and stays null for every play but one against a
// person.
void ChangeToPlay(ZKIngameStartInfo start, ZKIRoomClient* room = nullptr)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StartInfo = std::move(start);
    args->RoomClient = room;
    args->EntryPaid = true;
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::FieldToSingle);
    if (auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
        manager->NextScene(ZKSceneType::InGame, args);
}

// Made anew for each use from the tables loaded at that moment, so no caller keeps a source over
// tables that were replaced.
ZKTableStartInfoSource StartSource()
{
    return ZKTableStartInfoSource(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                  ZKTagCategoryInstance<ZKFieldCategory>::Get());
}

// Returns 0 while the field table is not loaded, which the check below reads as no tutorial.
uint32_t MergeMatchTutorialStage()
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    return fields ? fields->MMTutorialStageMapUID : 0;
}

// Goes from stage to tutorial to the account's record of finished ones. If a table or an id is
// missing on the way, the tutorial counts as not pending and the player reaches the normal levels.
bool IsMergeMatchTutorialPending()
{
    const ZKTutorialCategory* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    const uint32_t stage = MergeMatchTutorialStage();
    const uint32_t tutorial = tutorials && stage != 0 ? tutorials->GetExistTutorialIDByStageMapUID(stage) : 0;
    return tutorial != 0 && !ZKContentsRules::Account().TutorialData.IsComplete(tutorial);
}
} // namespace

namespace
{
// An entered side-mode level goes to its stage; a refused entry, or a level
// the tables cannot start, shows the error box and the lobby stays.
template <class Response> void PlayEntered(const ZKRequestRecordPtr& answer, ZKIngameGameKind kind)
{
    // Null for a missing answer or one of another type, so these end in the error box just like a
    // refusal.
    const auto* entered = dynamic_cast<const Response*>(answer.get());
    if (!entered || !entered->IsSuccess)
        return ZKPopupOpener::ShowConfirmError();
    const ZKTableStartInfoSource source = StartSource();
    // The level comes from the answer, not from what was asked, so the play matches what was
    // granted.
    const auto field = source.FindFieldByLevel(kind, entered->Level);
    // A missing field is turned into the same kind of result as a failed build, so the single
    // check below covers both.
    auto start = field ? ZKIngameStartInfoBuilder::BuildFromField(source, 0, false, *field, entered->StageMapUID, {}, 0,
                                                                  kind)
                       : engine::Result<ZKIngameStartInfo>(engine::MakeError("no such field"));
    if (!start.ok())
    {
        engine::Log::Error("Lobby: level " + std::to_string(entered->Level) +
                           " cannot start: " + start.error().ToString());
        return ZKPopupOpener::ShowConfirmError();
    }
    ChangeToPlay(std::move(*start));
}

// A scripted bot stands in the season's list at this rank.
constexpr int32_t BattleBotRank = 500;

// The PvP matching popup in the window: the table's scripted bot of the
// player's play count for the first games; later the search for a person on
// the room service, and without one by the wait limit an AI player dressed as
// a row of the season's rank list.
const ZKPvpBattleBotData* BattleBotRow(int32_t index)
{
    // Rows are picked by position, and any index outside the table gives null, not an error.
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    if (common == nullptr || index < 0 || static_cast<size_t>(index) >= common->PvpBattleBotDataList.size())
        return nullptr;
    return common->PvpBattleBotDataList[static_cast<size_t>(index)].get();
}

ZKPvpMatchPlayer BattleBotOf(const ZKPvpBattleBotData& bot)
{
    // The values are set by position, so their order must follow the members of ZKPvpMatchPlayer;
    // a member added in the middle there would shift the values here.
    return ZKPvpMatchPlayer{bot.Name,     BattleBotRank, bot.Score, bot.PortraitID, bot.Country,
                            bot.AIRefUID, bot.WeaponID,  bot.Win,   bot.Lose};
}

std::optional<ZKPvpMatchPlayer> BattleBotOfPlays()
{
    // The count of games played is the row number: with three rows, plays 0, 1 and 2 each meet
    // their own bot, and at 3 there is no row and the popup has to look for an opponent elsewhere.
    const ZKPvpBattleBotData* bot = BattleBotRow(ZKContentsRules::Account().PvpData.TotalPlayCount);
    if (bot == nullptr)
        return std::nullopt;
    return BattleBotOf(*bot);
}

std::optional<ZKPvpMatchPlayer> FindAIOpponent()
{
    // Needs both the tables and the saved rank list, since the opponent is dressed as one of that
    // list's rows. With either missing there is no AI opponent to offer.
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    if (common == nullptr || rank == nullptr)
        return std::nullopt;
    std::vector<ZKPvpAIOpponent::Rule> rules;
    for (const auto& row : common->PvpMatchingRuleDataList)
        rules.push_back({row->StartScore, row->PlayerAIRefUID, row->WeaponIDList});
    // Seeded once and kept between calls, so a second search goes on in the sequence and does not
    // restart it.
    static std::mt19937 random{std::random_device{}()};
    // Gives a number from 0 to bound - 1, so a bound of 5 yields 0 to 4. The bound must be at
    // least 1: for 0 the range would run from 0 to -1, which the distribution does not allow.
    const auto draw = [](int32_t bound) { return std::uniform_int_distribution<int32_t>(0, bound - 1)(random); };
    ZKBotNameGenerator names;
    const auto nameOf = [&names](int32_t seed)
    {
        names.Reset(seed);
        return names.NextName();
    };
    const ZKLocalData_Account& account = ZKContentsRules::Account();
    const auto picked = ZKPvpAIOpponent::Find(rank->CurrRankInfo.TotalList, account.UserData.PlayGameID, rules,
                                              account.PvpData.Score, draw, nameOf);
    if (!picked)
        return std::nullopt;
    return ZKPvpMatchPlayer{picked->NickName,   picked->Rank,    picked->Score,
                            picked->PortraitID, picked->Country, picked->AIRefID,
                            picked->WeaponID,   picked->Win,     picked->Lose};
}

// The game's room client while a room service address is in force; null
// keeps the search for a person to the wait limit's AI player.
ZKRoomClient* RoomClient()
{
    ZKPvpNetworkManager* manager = ZKPvpNetworkManager::Get();
    engine::World* world = engine::World::Current();
    // Read from the preferences at each call. Without a world there is no address, and the result
    // is null, as it is without a manager.
    const auto address = world ? ZKPvpNetworkManager::RoomServer(&world->GetPreferences()) : std::nullopt;
    return manager && address ? &manager->Client(*address) : nullptr;
}

// Signs in to the room service with the backend's token and looks for a
// room of the player's matching rule, then of its neighbours.
bool ConnectToRoom(ZKRoomClient& client)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const std::string token = ZKPvpNetworkManager::SignInToken();
    // All that the search depends on is checked before the client is touched, so a failure here
    // leaves any present connection as it was.
    if (common == nullptr || common->PvpMatchingRuleDataList.empty() || token.empty())
    {
        engine::Log::Warning("Lobby: no person to look for without a backend sign-in and matching rules");
        return false;
    }
    std::vector<int32_t> starts;
    for (const auto& rule : common->PvpMatchingRuleDataList)
        starts.push_back(rule->StartScore);
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    // The other device shows this player from it: HUD, user info and result.
    const std::string info = ZKLobbyPvpPlayerInfo::Text(ZKLobbyPvpPlayerInfo::Current());
    // The nickname is read back from the info text, so the name in the identity and the one on the
    // other device's screens agree. The text must hold a "NickName" string; the parser throws
    // otherwise.
    const ZKRoomIdentity identity{token, std::to_string(StartSource().GetAppBuildNumber()),
                                  nlohmann::json::parse(info).at("NickName").get<std::string>(), info};
    std::random_device device;
    // The remainder runs from 0 to 2147483645, so the seed runs from 1 to 2147483646: never 0, and
    // within a signed 32-bit number.
    const auto seed = static_cast<int32_t>(device() % 2147483646u) + 1;
    // An earlier session is ended first, so the search starts from no room.
    client.Disconnect();
    return client.Connect(identity, ZKRoomClient::BuildMatchingRuleQueue(starts, pvp.Score), seed);
}

ZKPvpMatchPlayer RoomOpponentOf(const ZKRoomClient& client)
{
    // Takes the first player who is not the local one. While this player is alone in the room the
    // result is an empty card. The AI reference is 0 because a person plays the other side.
    for (const ZKIngamePlayerInfo& p : client.GetPlayerList())
        if (p.ActorId != client.GetLocalActorNumber())
            return ZKPvpMatchPlayer{p.NickName, p.Rank, p.Score, p.PortraitID, p.Country, 0};
    return {};
}

// Runs at each opening of the matching, so the popup follows the room address in force at that
// time. The table is emptied first; otherwise the room hooks of an earlier opening would remain
// after the address is gone.
void InstallPvpMatching()
{
    ZKPopup_PvpMatching::Services& s = ZKPopup_PvpMatching::Hooks();
    s = {};
    s.Me = [] { return ZKLobbyPvpPlayerInfo::Card(ZKLobbyPvpPlayerInfo::Current()); };
    s.BattleBot = &BattleBotOfPlays;
    // Without a room the search is let through but never becomes ready, so the popup waits until
    // its limit and then asks FindAIOpponent.
    s.Connect = [] { return true; };
    s.IsReadyForPlay = [] { return false; };
    // Only with a client do the room hooks replace the two defaults above and add the rest.
    if (RoomClient() != nullptr)
    {
        // Each hook finds the client again: the popup may outlive a changed address.
        s.Connect = []
        {
            ZKRoomClient* client = RoomClient();
            return client && ConnectToRoom(*client);
        };
        s.IsReadyForPlay = []
        {
            const ZKRoomClient* client = RoomClient();
            return client && client->IsReadyForPlay();
        };
        s.SettingPvp = []
        {
            if (ZKRoomClient* client = RoomClient())
                client->SettingPvp();
        };
        s.RoomOpponent = []
        {
            const ZKRoomClient* client = RoomClient();
            return client ? RoomOpponentOf(*client) : ZKPvpMatchPlayer{};
        };
        // Given up while looking: nobody keeps a place for this player.
        s.LeaveRoomAndDisconnect = []
        {
            if (ZKRoomClient* client = RoomClient())
                client->LeaveRoomAndDisconnect(false);
        };
    }
    s.WaitLimitSec = [] { return static_cast<float>(ZKGameConstants::PvpMatchingWaitLimitSec); };
    s.FindAIUser = &FindAIOpponent;
    s.PortraitItems = []
    {
        // Stays empty when the item table is not loaded. Only the ids are passed on, so the popup
        // holds no pointers into the table.
        std::vector<uint32_t> uids;
        std::vector<ZKItemData*> portraits;
        if (const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get())
            items->GetItemListByType(ZKItemType::Portrait, portraits);
        for (const ZKItemData* item : portraits)
            uids.push_back(item->UID);
        return uids;
    };
}

constexpr uint32_t OpponentCanceledToast = 708866;

// Against a person: the play is made from the room, as the other device
// makes it (the room's seed, its players in actor order, the field the seed
// picks from the room's rule), and played over the game's room client.
void StartRoomMatch(const ZKContentsCommonCategory& common, const ZKTableStartInfoSource& source)
{
    // The client is looked up again, because the popup has been open in the meantime and the
    // address may have changed.
    ZKRoomClient* client = RoomClient();
    if (client == nullptr)
    {
        engine::Log::Error("Lobby: the PvP room was lost before the match started");
        return ZKPopupOpener::ShowConfirmError();
    }
    if (!client->IsReadyForPlay())
    {
        // The opponent left between the confirmed popup and the play: the
        // match is called off, not failed.
        client->LeaveRoomAndDisconnect(false);
        ZKAnalytics::LogEvent("chk_PvpUserCanceled");
        return ZKPopupOpener::ShowToast(ZKPopupText::Get(OpponentCanceledToast, "The opponent left the match."), 0, 0,
                                        false);
    }
    const auto& rules = common.PvpMatchingRuleDataList;
    // The room's index is held inside the table: with five rules, 7 becomes 4 and -1 becomes 0.
    // The table must not be empty, or the upper limit would fall below the lower; StartPvpAgainst
    // checks this before calling.
    const auto& rule = *rules[static_cast<size_t>(
        std::clamp<int32_t>(client->RoomMatchingRuleIndex(), 0, static_cast<int32_t>(rules.size()) - 1))];
    // A copy of its own, as the profiles are overwritten below and the client's list should keep
    // what the players sent.
    std::vector<ZKIngamePlayerInfo> players = client->GetPlayerList();
    // Both devices give each side the rule's profile, so both make the same play.
    if (rule.PlayerAIRefUID != 0)
        for (ZKIngamePlayerInfo& p : players)
            p.AIRefID = rule.PlayerAIRefUID;
    const int32_t seed = client->RandomSeed();
    // The two conditions come first because the build takes the first player and divides by the
    // number of fields. The same seed on both devices gives the same field: seed 17 with five
    // fields gives 17 % 5 = 2, the third one.
    auto start = players.size() == 2 && !rule.PvpFieldList.empty()
                     ? ZKIngameStartInfoBuilder::BuildForPvpNetwork(
                           source, players.front().ActorId, client->GetLocalActorNumber(),
                           rule.PvpFieldList[static_cast<size_t>(seed) % rule.PvpFieldList.size()], seed, players)
                     : engine::Result<ZKIngameStartInfo>(engine::MakeError("the room is not a match of two"));
    if (!start.ok())
    {
        engine::Log::Error("Lobby: the PvP match cannot start: " + start.error().ToString());
        // The room is left on each failure, so this player does not keep a place in a match that
        // will not start.
        client->LeaveRoomAndDisconnect(false);
        return ZKPopupOpener::ShowConfirmError();
    }
    // Read while the room is known to be there, before the request goes out; the entry is booked
    // with this score.
    const int64_t opponentScore = RoomOpponentOf(*client).Score;
    // Held by a shared pointer because the answer handler must be copyable. The handler moves the
    // content out when it succeeds, so it serves one answer only.
    auto ready = std::make_shared<ZKIngameStartInfo>(std::move(*start));
    ZKRequestSender::EnterPvp(opponentScore, false,
                              ZKPopupRequest::Locked(
                                  [ready](const ZKRequestRecordPtr& answer)
                                  {
                                      // Looked up once more: the room may be gone by the time the
                                      // answer arrives. Then even a granted entry ends in the
                                      // error box.
                                      ZKRoomClient* room = RoomClient();
                                      if (!answer || !answer->IsSuccess || room == nullptr)
                                      {
                                          if (room)
                                              room->LeaveRoomAndDisconnect(false);
                                          return ZKPopupOpener::ShowConfirmError();
                                      }
                                      // The room is switched to play before the scene changes, and
                                      // the same client goes along to carry the match.
                                      room->StartPvpIngame();
                                      ChangeToPlay(std::move(*ready), room);
                                  }));
}

// The bracket of the player's season score.
const ZKPvpMatchingRuleData& OwnRule(const ZKContentsCommonCategory& common)
{
    // Reads the rule for the player's own score, while a match against a person uses the room's
    // rule. The list must not be empty, which the callers check. The result refers into the table
    // and lasts only as long as the table does.
    const auto& rules = common.PvpMatchingRuleDataList;
    return *rules[static_cast<size_t>(std::clamp<int32_t>(
        ZKGameDataQuery::GetPvpMatchingRuleIndex(ZKContentsRules::Account().PvpData.Score), 0,
        static_cast<int32_t>(rules.size()) - 1))];
}

// A match against a bot or an AI player: the player as a room match shows it
// to the other device, with the weapon chosen on the cards (the bracket's
// first for an account without a chosen weapon of its own).
ZKIngameSceneParts::Factories::PvpBotMatch BotMatchSides(const ZKPvpMatchingRuleData& rule,
                                                         const ZKPvpMatchPlayer& opponent)
{
    ZKIngameSceneParts::Factories::PvpBotMatch sides;
    ZKIngamePlayerInfo& me = sides.Me;
    me = ZKLobbyPvpPlayerInfo::Player(ZKLobbyPvpPlayerInfo::Current());
    // The chosen weapon counts only if the account owns it. Otherwise the rule's first weapon is
    // taken, and with an empty list the weapons stay as the player's own info gave them.
    const uint32_t chosen = ZKContentsRules::GetSelectedWeaponID();
    if (chosen != 0 && ZKContentsRules::Account().WeaponData.FindItem(chosen) != nullptr)
        me.Weapons = {{chosen, 1}};
    else if (!rule.WeaponIDList.empty())
        me.Weapons = {{rule.WeaponIDList.front(), 1}};
    if (rule.PlayerAIRefUID != 0)
        me.AIRefID = rule.PlayerAIRefUID;
    // Comes after the player's side is filled, because the opponent is given the player's list of
    // emotions.
    sides.Bot = ZKLobbyPvpPlayerInfo::Opponent(opponent, me.EmotionList);
    return sides;
}

// The scripted bot of a row, as the debug start asks for it; rows past the
// table's end play its last.
std::optional<ZKIngameSceneParts::Factories::PvpBotMatch> BattleBotMatchSides(int32_t index)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    // All three checks are needed below: OwnRule takes a rule without asking, and the clamp needs
    // at least one bot row. After them the row cannot be null. With three rows, 9 becomes 2 and -1
    // becomes 0.
    if (common == nullptr || common->PvpMatchingRuleDataList.empty() || common->PvpBattleBotDataList.empty())
        return std::nullopt;
    const ZKPvpBattleBotData* row = BattleBotRow(
        std::clamp<int32_t>(index, 0, static_cast<int32_t>(common->PvpBattleBotDataList.size()) - 1));
    return BotMatchSides(OwnRule(*common), BattleBotOf(*row));
}

// The matching popup calls this with its result. No opponent means that a person was found in the
// room; a value is a scripted bot or an AI player, whose match is built here on this device.
void StartPvpAgainst(const std::optional<ZKPvpMatchPlayer>& opponent)
{
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const ZKTableStartInfoSource source = StartSource();
    if (common == nullptr || common->PvpMatchingRuleDataList.empty())
    {
        engine::Log::Error("Lobby: no PvP matching rules in the tables");
        return;
    }
    if (!opponent)
        return StartRoomMatch(*common, source);
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    const ZKPvpMatchingRuleData& rule = OwnRule(*common);
    std::random_device device;
    // In the same range as the room search's seed, from 1 to 2147483646. One seed is used for both
    // the choice of field and the play itself.
    const auto seed = static_cast<int32_t>(device() % 2147483646u) + 1;
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    // The number of games played and the tutorial's stage id go in with the rule's fields, so the
    // first games can be given a field of their own. The id is 0 when the field table is not
    // loaded.
    const auto field = ZKUIFieldContents_ModeRules::BotMatchFieldOf(
        pvp.TotalPlayCount, fields ? fields->PvpTutorialStageMapUID : 0, rule.PvpFieldList, seed,
        [&source](uint32_t uid) { return source.FindPvpField(uid); });
    const ZKIngameSceneParts::Factories::PvpBotMatch sides = BotMatchSides(rule, *opponent);
    const ZKIngamePlayerInfo& me = sides.Me;
    const ZKIngamePlayerInfo& bot = sides.Bot;
    // The play count also decides whether the first turn is drawn at random.
    const bool randomFirstTurn = ZKUIFieldContents_ModeRules::BotMatchOf(pvp.TotalPlayCount).RandomFirstTurn;
    // A missing field becomes a failed result here, so it is logged and shown like any other
    // failed build.
    auto start = field ? ZKIngameStartInfoBuilder::BuildForPvpSingle(source, me, bot, *field, randomFirstTurn, seed)
                       : engine::Result<ZKIngameStartInfo>(engine::MakeError("no PvP field"));
    if (!start.ok())
    {
        engine::Log::Error("Lobby: the PvP match cannot start: " + start.error().ToString());
        ZKPopupOpener::ShowConfirmError();
        return;
    }
    // The entry holds the opponent's score the result is booked against, once;
    // the window plays bots only.
    auto ready = std::make_shared<ZKIngameStartInfo>(std::move(*start));
    ZKRequestSender::EnterPvp(opponent->Score, true,
                              ZKPopupRequest::Locked(
                                  [ready](const ZKRequestRecordPtr& answer)
                                  {
                                      if (!answer || !answer->IsSuccess)
                                          return ZKPopupOpener::ShowConfirmError();
                                      // Reached only once the entry is granted. No room is passed,
                                      // so the play runs without a network client.
                                      ChangeToPlay(std::move(*ready));
                                  }));
}
} // namespace

// The tutorial is built and started on the spot without an entry request, and its level argument
// is not used. Any other level is asked for first and starts from the answer.
void ZKLobbyBoot::StartMergeMatch(bool tutorial, int32_t level)
{
    if (tutorial)
    {
        auto start = ZKIngameStartInfoBuilder::BuildForMergeMatchTutorial(StartSource(), MergeMatchTutorialStage());
        if (!start.ok())
        {
            engine::Log::Error("Lobby: the Merge Match tutorial cannot start: " + start.error().ToString());
            ZKPopupOpener::ShowConfirmError();
            return;
        }
        return ChangeToPlay(std::move(*start));
    }
    ZKRequestSender::EnterMergeMatch(
        level, false, ZKAppContext::Get().OpenEveryStage,
        ZKPopupRequest::Locked([](const ZKRequestRecordPtr& answer)
                               { PlayEntered<ZKEnterMergeMatchResponse>(answer, ZKIngameGameKind::MergeMatch); }));
}

// Goes the same way as a Merge Match level, with its own answer type and game kind, and has no
// tutorial branch.
void ZKLobbyBoot::StartPuzzle(int32_t level)
{
    ZKRequestSender::EnterPuzzleStageLevel(
        level, false, ZKAppContext::Get().OpenEveryStage,
        ZKPopupRequest::Locked([](const ZKRequestRecordPtr& answer)
                               { PlayEntered<ZKEnterPuzzleStageLevelResponse>(answer, ZKIngameGameKind::Puzzle); }));
}

// Both ranked tabs' tables are emptied before they are filled, so hooks set earlier by others are
// lost; whatever has to add to them must run afterwards. A callback missing from the argument
// leaves the table's default in place, as an empty function must not replace it.
void ZKLobbyBoot::SetModeRefresh(ModeRefresh refresh)
{
    ZKUIFieldContents_MergeMatch::Services& mm = ZKUIFieldContents_MergeMatch::Hooks();
    mm = {};
    if (refresh.IsMergeMatchReading)
        mm.IsSyncing = refresh.IsMergeMatchReading;
    // This refresh takes no version check, so the flag is dropped. BindRankManagers puts a hook
    // that honours it in its place when the manager exists.
    if (refresh.Refresh)
        mm.UpdateSync = [run = refresh.Refresh](bool) { run(); };
    if (refresh.MergeMatchRankBeforeResult)
        mm.RankBeforeResult = refresh.MergeMatchRankBeforeResult;
    // Two places forget the rank shown before a result: the tab through its hooks and the tab's
    // controller through a static. They get the same callback so that they cannot disagree.
    if (refresh.ForgetMergeMatchRankBeforeResult)
    {
        mm.ForgetRankBeforeResult = refresh.ForgetMergeMatchRankBeforeResult;
        ZKFieldContentsMergeMatchController::ForgetRankBeforeResult = refresh.ForgetMergeMatchRankBeforeResult;
    }
    if (refresh.IsUIIdle)
        mm.IsUIIdle = refresh.IsUIIdle;
    mm.OpenRank = [] { ZKPopup_MergeMatchRank::Open(); };
    mm.IsTutorialPending = &IsMergeMatchTutorialPending;
    mm.StartPlay = &ZKLobbyBoot::StartMergeMatch;
    mm.OpenTicketBuy = [](std::function<void()> closed)
    {
        if (!ZKPopup_TicketRefill::Open(ZKPlayContentsKind::MergeMatch, closed))
            engine::Log::Warning("Lobby: the ticket refill did not open");
    };
    // The enter popup shares the tab's ticket refill, so both places offer the same popup. It gets
    // a copy, so it has to follow the assignment above.
    ZKPopup_MergeMatchEnter::OpenTicketBuy = mm.OpenTicketBuy;
    ZKUIFieldContents_Pvp::Services& pvp = ZKUIFieldContents_Pvp::Hooks();
    pvp = {};
    if (refresh.IsPvpReading)
        pvp.IsSyncing = refresh.IsPvpReading;
    if (refresh.Refresh)
        pvp.UpdateSync = [run = refresh.Refresh](bool) { run(); };
    if (refresh.IsUIIdle)
        pvp.IsUIIdle = refresh.IsUIIdle;
    if (refresh.ForgetPvpRankBeforeResult)
        pvp.ForgetRankBeforeResult = refresh.ForgetPvpRankBeforeResult;
    // The matching and the PvP ranking come with the network play.
    pvp.OpenMatching = []
    {
        InstallPvpMatching();
        if (!ZKPopup_PvpMatching::Open(&StartPvpAgainst, {}))
            engine::Log::Warning("Lobby: the PvP matching popup did not open");
    };
    // The free weapon draw; a draw redraws the tab's goods.
    pvp.OpenGacha = [] { ZKPopup_WeaponGotcha::Open(SyncHud); };
    pvp.OpenProfile = [](std::function<void()> closed)
    {
        if (!ZKPopup_UserProfile::Open(std::move(closed)))
            engine::Log::Warning("Lobby: the profile popup did not open");
    };
    pvp.OpenRank = []
    {
        if (!ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs>(ZKPopupType::PvpRank)))
            engine::Log::Warning("Lobby: the PvP ranking popup did not open");
    };
    // The weapon cards before a match: the selected card's play closes them
    // and opens the matching with that weapon selected.
    pvp.OpenWeapons = []
    {
        if (!ZKPopup_PvpWeaponList::Open(nullptr))
            engine::Log::Warning("Lobby: the PvP weapon list did not open");
    };
    ZKPopup_PvpWeaponList::Services& weapons = ZKPopup_PvpWeaponList::Hooks();
    // At 0 seconds left the season's play time is over and the cards cannot start a match.
    weapons.IsCanPvpPlayTime = [] { return ZKContentsRules::GetPvpPlayRemainSec() > 0; };
    // Copies the hook assigned above, so a later change of OpenMatching would not reach the cards.
    // The list is closed before the matching opens, so the two popups do not lie over each other.
    weapons.EnterPvp = [open = pvp.OpenMatching]
    {
        ZKPopupOpener::ClosePopup(ZKPopupType::PvpWeaponList);
        open();
    };
    weapons.OpenWeaponInfo = [](uint32_t weaponId, std::function<void(bool)> result)
    {
        if (!ZKPopupOpener::OpenWeaponInfo(weaponId, std::move(result)))
            engine::Log::Warning("Lobby: the weapon info popup did not open");
    };
    // The context may have no region source; the cards then get an empty text.
    weapons.Region = []
    {
        const ZKContentsContext& context = ZKContentsRules::Context();
        return context.Region ? context.Region() : std::string{};
    };
    ZKUIFieldContents_PuzzleContents::Hooks().OpenTicketBuy = [](std::function<void()> closed)
    { ZKPopup_TicketRefill::Open(ZKPlayContentsKind::Puzzle, std::move(closed)); };
    ZKUIFieldContents_TriPeaks::Hooks().OpenTicketBuy = [](std::function<void()> closed)
    { ZKPopup_TicketRefill::Open(ZKPlayContentsKind::Tripeaks, std::move(closed)); };
    mm.OpenEnter = [](std::function<void()> play, std::function<void()> closed)
    {
        if (!ZKPopup_MergeMatchEnter::Open(std::move(play), std::move(closed)))
            engine::Log::Warning("Lobby: the Merge Match enter popup did not open");
    };
    // Has to come after the resets and the callbacks above, because it replaces the refresh hooks
    // with those of the contents managers.
    BindRankManagers();
    BindLevelTabs();
}

// The ranked tabs over their contents managers: the refresh with the version
// gate, the update notice and the season rewards.
void ZKLobbyBoot::BindRankManagers()
{
    using MM = ZKMergeMatchContentsManager;
    ZKUIFieldContents_MergeMatch::Services& mm = ZKUIFieldContents_MergeMatch::Hooks();
    // Without a manager the hooks set by SetModeRefresh stay. With one, each hook still asks for
    // the instance when it runs, since the manager may be gone by then; the answers are then false
    // or version 0, and the calls do nothing.
    if (MM::Instance())
    {
        mm.IsSyncing = [] { return MM::Instance() && MM::Instance()->IsSyncing(); };
        mm.UpdateSync = [](bool checkVersion)
        {
            if (MM* m = MM::Instance())
                m->UpdateSync(checkVersion);
        };
        mm.StopSync = []
        {
            if (MM* m = MM::Instance())
                m->StopSync();
        };
        mm.NeedsVersionUpdate = [] { return MM::Instance() && MM::Instance()->IsNeedShowAppUpdatePopup(); };
        mm.ServerVersion = [] { return MM::Instance() ? MM::Instance()->ServerVersion() : 0; };
    }
    // A newer mode on the backend: the player goes home and to the store page.
    const auto showVersionUpdate = []
    {
        // Shared by both ranked tabs, so PvP shows the texts of the Merge Match tab as well.
        ZKUIGlobalError::Show(ZKPopupText::Get(ZKUIFieldContents_MergeMatch::UpdateTitleTextId, "Update needed"),
                              ZKPopupText::Get(ZKUIFieldContents_MergeMatch::UpdateMessageTextId,
                                               "A newer version of the game is needed to play."),
                              ZKUIGlobalError::ButtonType::Confirm, false,
                              [](bool)
                              {
                                  // The answer is not looked at. Home is selected before the store
                                  // page opens, so a player who returns without updating is not on
                                  // the ranked tab.
                                  auto home = std::make_shared<ZKSelectFieldContentsMessage>();
                                  home->Contents = ZKFieldContentsType::Home;
                                  ZKMessageSender::SendAndFlush(home);
                                  ZKAppUpdateChecker::OpenStorePage();
                              });
    };
    mm.ShowVersionUpdate = showVersionUpdate;
    mm.OpenReward = [](bool previousSeason, std::function<void()> closed)
    {
        // The saved list of that season; an empty one before the first sync.
        const ZKLocalData_MMRank* saved = ZKContentsRules::Context().MMRank;
        // Static so that the reference below can bind to it, and to the saved lists, without
        // copying either one.
        static const ZKLocalMMRankInfo none;
        const ZKLocalMMRankInfo& list = saved ? (previousSeason ? saved->PrevRankInfo : saved->CurrRankInfo) : none;
        // The caller's callback is handed to Claim, and the popup gets what Claim makes of it, so
        // closing leads through the claim of that season.
        if (!ZKPopupOpener::OpenMergeMatchReward(previousSeason, list,
                                                 ZKPopup_MergeMatchReward::Claim(previousSeason, std::move(closed))))
            engine::Log::Warning("Lobby: the Merge Match season reward did not open");
    };

    using Pvp = ZKPvpContentsManager;
    ZKUIFieldContents_Pvp::Services& pvp = ZKUIFieldContents_Pvp::Hooks();
    if (Pvp::Instance())
    {
        pvp.IsSyncing = [] { return Pvp::Instance() && Pvp::Instance()->IsSyncing(); };
        pvp.UpdateSync = [](bool checkVersion)
        {
            if (Pvp* p = Pvp::Instance())
                p->UpdateSync(checkVersion);
        };
        pvp.StopSync = []
        {
            if (Pvp* p = Pvp::Instance())
                p->StopSync();
        };
        pvp.NeedsVersionUpdate = [] { return Pvp::Instance() && Pvp::Instance()->IsNeedShowAppUpdatePopup(); };
        pvp.ServerVersion = [] { return Pvp::Instance() ? Pvp::Instance()->ServerVersion() : 0; };
        pvp.ClientVersion = [] { return Pvp::Instance() ? Pvp::Instance()->ClientVersion() : 0; };
    }
    pvp.ShowVersionUpdate = showVersionUpdate;
    // One body for both seasons. The PvP tab has a hook for each, so the flag is fixed in the two
    // assignments below, while the Merge Match hook receives it as an argument.
    const auto openPvpReward = [](bool previousSeason, std::function<void()> closed)
    {
        const ZKLocalData_PvpRank* saved = ZKContentsRules::Context().PvpRank;
        static const ZKLocalPvpRankInfo none;
        const ZKLocalPvpRankInfo& list = saved ? (previousSeason ? saved->PrevRankInfo : saved->CurrRankInfo) : none;
        if (!ZKPopupOpener::OpenPvpReward(previousSeason, list,
                                          ZKPopup_PvpReward::Claim(previousSeason, std::move(closed))))
            engine::Log::Warning("Lobby: the PvP season reward did not open");
    };
    pvp.OpenPrevReward = [openPvpReward](std::function<void()> closed) { openPvpReward(true, std::move(closed)); };
    pvp.OpenReward = [openPvpReward](std::function<void()> closed) { openPvpReward(false, std::move(closed)); };
}

// The entry is looked up when Play is pressed, so it can be set before or after the tabs are
// bound. Setting an empty function takes it away again, and Play then only logs a warning.
void ZKLobbyBoot::SetTriPeaksEntry(std::function<void(int32_t level, std::function<void()> refused)> enter)
{
    s_triPeaksEntry = std::move(enter);
}

// A tap on the current level of the puzzle and TriPeaks tabs opens the enter
// popup; Play sends the entry of the level kept at the tap.
void ZKLobbyBoot::BindLevelTabs()
{
    ZKUIFieldContents_PuzzleContents::Hooks().PlayLevel = [](int32_t level, std::function<void()> closed)
    {
        // Play and close both need the tab's callback, so the two share one copy of it. It may be
        // empty, hence the checks before each call.
        const auto redraw = std::make_shared<std::function<void()>>(std::move(closed));
        if (!ZKPopupPuzzleContentsEnter::OpenPuzzleContents(
                level, false,
                [level, redraw]
                {
                    // The tab is redrawn before the entry goes out, as a granted entry leads away
                    // from the lobby.
                    if (*redraw)
                        (*redraw)();
                    StartPuzzle(level);
                },
                [redraw]
                {
                    if (*redraw)
                        (*redraw)();
                }))
            engine::Log::Warning("Lobby: the puzzle enter popup did not open");
    };
    ZKUIFieldContents_TriPeaks::Hooks().PlayLevel = [](int32_t level, std::function<void()> closed)
    {
        const auto redraw = std::make_shared<std::function<void()>>(std::move(closed));
        // Serves three ends: Play, closing the popup, and a refused entry. After a refusal it
        // therefore runs a second time, which brings the tab back in line with the account.
        const auto run = [redraw]
        {
            if (*redraw)
                (*redraw)();
        };
        if (!ZKPopupPuzzleContentsEnter::OpenTriPeaks(
                false,
                [run, level]
                {
                    run();
                    if (s_triPeaksEntry)
                        s_triPeaksEntry(level, run);
                    else
                        engine::Log::Warning("Lobby: no TriPeaks entry for level " + std::to_string(level));
                },
                run))
            engine::Log::Warning("Lobby: the TriPeaks enter popup did not open");
    };
}

namespace
{
// The goods bar shows as `type` over the kept display, or goes back to it.
void ShowGoodsAs(bool on, ZKGoodsInfoType type)
{
    // Every call with true needs a later one with false. The present type is put aside before the
    // new one is set; in the other order the new type itself would be kept and restored.
    if (on)
    {
        ZKUIGoodsInfo::PushCurrGoodsInfoType();
        ZKUIGoodsInfo::SetGoodsInfoType(type);
    }
    else
        ZKUIGoodsInfo::PopLastGoodsInfoType();
}

// Fills the steps of photographing an album for the feed: find the album, switch to it, hide the
// counters, take the picture, post it and show the result.
void RegisterAlbumPhoto(ZKLobbyServices& s)
{
    s.CurrentAlbumIndex = [] { return ZKContentsRules::GetCurrentAlbumIndex(); };
    s.HasAlbumPost = [](int32_t index)
    {
        const auto& feed = ZKSocialServices::Get().Feed;
        // The feed's source may be unset or return null; in both cases the album counts as having
        // no post.
        const ZKSNSState* posts = feed ? feed() : nullptr;
        return posts && posts->FindItem(ZKSNSPostType::AlbumDeco, index) != nullptr;
    };
    // False means that nothing was sent and the callback will not run, so the caller must go on by
    // itself. True means that the request is on its way and the callback will report how it ended.
    s.ChangeAlbumAt = [](int32_t index, std::function<void(bool)> done)
    {
        const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
        if (!albums || index < 0 || static_cast<size_t>(index) >= albums->AlbumDataList.size())
            return false;
        const uint32_t uid = albums->AlbumDataList[static_cast<size_t>(index)]->UID;
        const auto& find = ZKAlbumServices::Get().FindAlbum;
        const ZKAlbumItemState* album = find ? find(uid) : nullptr;
        // An album the player does not have, or one with decorations still closed, cannot be
        // switched to.
        if (!album || !album->AreAllDecosOpen())
            return false;
        ZKRequestSender::ChangeAlbum(uid, ZKPopupRequest::Locked([done](const ZKRequestRecordPtr& answer)
                                                                 { done(answer && answer->IsSuccess); }));
        return true;
    };
    // Hiding puts the current display aside and showing brings it back, so the calls must come in
    // pairs.
    s.HudHidden = [](bool hidden) { ShowGoodsAs(hidden, ZKGoodsInfoType::AllHide); };
    s.TakeAlbumPhoto = [](std::function<void(std::shared_ptr<engine::Texture>)> done)
    {
        if (ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get())
            album->PlayScreenShot(std::move(done));
        else
            done(nullptr);
    };
    s.PostAlbumPhoto =
        [](std::shared_ptr<engine::Texture> photo, int32_t index, std::function<void(bool)> done)
    {
        ZKRequestSender::ChangeSNSImage(photo, ZKSNSPostType::AlbumDeco, index,
                                        ZKPopupRequest::Locked([done](const ZKRequestRecordPtr& answer)
                                                               { done(answer && answer->IsSuccess); }));
    };
    s.OpenPhotoResult =
        [](std::shared_ptr<engine::Texture> photo, int32_t index, std::function<void()> closed)
    {
        // The cast gives null for a texture that is not a Texture2D, and the popup is then opened
        // without a picture.
        return ZKPopup_ScreenCaptureResult::Open(std::dynamic_pointer_cast<const engine::Texture2D>(photo),
                                                 index, std::move(closed));
    };
    s.ShowRequestError = [] { ZKPopupOpener::ShowConfirmError(); };
}
} // namespace

// Sets up everything the lobby scene reads, so it must run before that scene is made.
// SetModeRefresh is a separate call and is not made from here.
void ZKLobbyBoot::Register(ZKLobbyGameState::Sources sources)
{
    s_state = std::make_unique<ZKLobbyGameState>(std::move(sources));
    ZKIngameSceneParts::Get().PvpBotMatchSides = &BattleBotMatchSides;
    ZKLobbyServices& s = ZKLobbyServices::Get();
    // Starts from an empty table, so no hook of an earlier registration is left over. The pointers
    // are filled in after this line for the same reason.
    s = ZKLobbyServices{};
    s.State = s_state.get();
    s.Popups = &s_popups;
    s.InitHud = &InitHud;
    s.FlyGoods = &FlyGoods;
    ZKPopupBuild::RewardFlight = &FlyRewardPicture;
    ZKUIGoodsInfo::SetFlyInPlayer(&FlyGoodsPictures);
    // The lookup is fetched at each call, so the popup services may be set up later than this.
    // Until then no item is found.
    ZKUIGoodsInfo::SetItemSource(
        [](uint32_t uid) -> const ZKItemData*
        {
            const auto& find = ZKPopupServices::Get().FindItem;
            return find ? find(uid) : nullptr;
        });
    s.SyncHud = &SyncHud;
    // Uses the same put-aside and restore as the album photo's hiding, so here too each true needs
    // its false.
    s.HudStarsOnly = [](bool starsOnly) { ShowGoodsAs(starsOnly, ZKGoodsInfoType::ShowOnlyStar); };
    s.SendEntry = &ZKLobbyBoot::SendEntry;
    s.DrawInfiniteLevel = [](std::function<void(bool)> done)
    {
        ZKRequestSender::DrawNormalStageInfinite(ZKPopupRequest::Locked(
            [done](const ZKRequestRecordPtr& answer)
            {
                if (done)
                    done(answer && answer->IsSuccess);
            }));
    };
    // Values below 1 are passed as 0. Cast directly, -1 would turn into 4294967295 and look like a
    // real id.
    s.TutorialTrigger = [](int32_t trigger, int32_t value)
    {
        if (ZKTutorialController* tutorial = ZKTutorialController::Instance())
            tutorial->NotifyTrigger(static_cast<ZKTutorialStartConditionType>(trigger),
                                    value > 0 ? static_cast<uint32_t>(value) : 0u);
    };
    // Takes the client already in use and does not look one up by address, so leaving works after
    // the address has changed and makes no new client.
    s.LeaveRoom = []
    {
        if (ZKPvpNetworkManager* manager = ZKPvpNetworkManager::Get())
            if (ZKRoomClient* client = manager->CurrentClient())
                client->Disconnect();
    };
    // The empty handler means that nobody waits for this answer; a failure goes unreported here.
    s.UpdateDailyContents = [] { ZKRequestSender::UpdateDailyContents([](const ZKRequestRecordPtr&) {}); };
    s.PutAwayTutorial = [](int32_t trigger)
    {
        if (ZKTutorialController* tutorial = ZKTutorialController::Instance())
            tutorial->PutAwayStartedBy(static_cast<ZKTutorialStartConditionType>(trigger));
    };
    s.GetBalloonReward = [](std::function<void(bool, int32_t, int32_t)> done)
    {
        ZKRequestSender::GetBalloonReward(ZKPopupRequest::Locked(
            [done](const ZKRequestRecordPtr& answer)
            {
                // The amounts are read only from an answer of the right type, otherwise they are
                // 0. They can come along with a false first value, so the caller must look at that
                // one first.
                const auto* reward = dynamic_cast<const ZKGetBalloonRewardResponse*>(answer.get());
                if (done)
                    done(reward && reward->IsSuccess, reward ? reward->Chocolate : 0, reward ? reward->Gold : 0);
            }));
    };
    s.GetPremiumTicketReward = [](std::function<void(bool)> done)
    {
        ZKRequestSender::GetPremiumTicketReward(
            [done](const ZKRequestRecordPtr& answer)
            {
                // The day's reward opens as a chest.
                if (const auto* paid = dynamic_cast<const ZKGetPremiumTicketRewardResponse*>(answer.get());
                    paid && paid->IsSuccess)
                    ZKPopupOpener::OpenItemChestReward(paid->Reward.get(), &SyncHud);
                if (done)
                    done(answer && answer->IsSuccess);
            });
    };
    RegisterAlbumPhoto(s);
    // The scene manager makes a new lobby scene through this whenever it needs the field scene,
    // and owns the result.
    ZKSceneFrameworkManager::SetFieldSceneFactory(
        [] { return std::unique_ptr<ZKSceneBase>(std::make_unique<ZKLobbySceneFramework>()); });
    RegisterTemplates();
}

// Takes the scene factory away first, so no lobby scene is made while the rest goes. The services
// are reset before the state is freed because they point to it. The reward flight, the fly-in
// player and the item source stay installed; they do not use the freed state.
void ZKLobbyBoot::Unregister()
{
    ZKSceneFrameworkManager::SetFieldSceneFactory(nullptr);
    ZKIngameSceneParts::Get().PvpBotMatchSides = nullptr;
    ZKLobbyServices::Reset();
    s_state.reset();
}
