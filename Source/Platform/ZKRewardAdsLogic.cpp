/*
 * Runs a reward button's request from the click to a single yes or no. ShowRewardAd tries the skip
 * ticket first, then WaitAndShowRewardAd lets the ads manager find out whether an advert is ready.
 * A loaded one goes through ShowLoadedRewardAd and ShowAd, which holds the input lock until the
 * manager answers; otherwise the fake advert may stand in. Other parts of the game are reached
 * through one shared set of hooks, where an empty hook is skipped or has a default. The reward
 * itself is left to the caller's callback.
 */
#include "ZKRewardAdsLogic.h"

#include "ZKAdsManager.h"
#include "ZKAnalytics.h"
#include "ZKInputLocker.h"
#include "ZKNetReachability.h"
#include "ZKTrackerFacade.h"

#include <cstdio>

// The table is indexed by the enum's number, so its order must follow the enum: 2 gives
// "PuzzleTicket". A number past the end gives "None", and so does a negative one, which turns into
// a huge size_t.
std::string_view ZKRewardAdsTypeName(ZKRewardAdsType placement)
{
    static constexpr std::string_view names[] = {"Heart",          "MusicPlay",   "PuzzleTicket",
                                                 "TriPeaksTicket", "LadderGame",  "MergeMatchTicket",
                                                 "Weapon",         "WeaponGotcha"};
    const auto i = static_cast<size_t>(placement);
    return i < std::size(names) ? names[i] : "None";
}

namespace
{
constexpr const char* ShowLockKey = "ShowAds";

// Pads to at least four digits: 7 becomes "0007", while 12345 keeps all five. The longest int32_t
// has 11 characters, so 16 bytes are enough.
std::string D4(int32_t n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

std::string BestClearLevel()
{
    const auto& h = ZKRewardAdsLogic::GetHooks();
    return D4(h.BestClearLevel ? h.BestClearLevel() : 0);
}

// Sent as the "IR" value of events. There are just two answers, so the kind of connection cannot
// be read from it.
std::string Reachability()
{
    return ZKNetReachability::IsInternetReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

void Toast(uint32_t text)
{
    if (const auto& toast = ZKRewardAdsLogic::GetHooks().Toast)
        toast(text);
}

void Answer(const std::function<void(bool)>& onResult, bool ok)
{
    if (onResult)
        onResult(ok);
}
} // namespace

void ZKRewardAdsLogic::SetHooks(Hooks hooks)
{
    GetHooks() = std::move(hooks);
}

// Hands out the stored hooks by reference; SetHooks replaces the whole set, so a hook left empty
// there clears an earlier one.
ZKRewardAdsLogic::Hooks& ZKRewardAdsLogic::GetHooks()
{
    static Hooks hooks;
    return hooks;
}

void ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType placement, std::function<void(bool)> onResult)
{
    const std::string adsType(ZKRewardAdsTypeName(placement));
    ZKTrackerFacade::LogEvent("ad_clicked");
    ZKAnalytics::LogEvent("chk_ClickRewardAds", {{"AdsType", adsType}});
    // A yes from the hook ends the request here with a reward, and no advert is asked for. With no
    // hook, or a no, the advert path follows.
    if (GetHooks().UseSkipTicket && GetHooks().UseSkipTicket())
    {
        ZKTrackerFacade::LogEvent("ad_useskip");
        ZKAnalytics::LogEvent("chk_UseSkipRewardAds", {{"AdsType", adsType}});
        Answer(onResult, true);
        return;
    }
    WaitAndShowRewardAd(placement, std::move(onResult));
}

// Does nothing until the ads manager reports its initialisation complete; this check is made here
// and not in LoadAd.
void ZKRewardAdsLogic::PreloadRewardAd()
{
    if (const ZKAdsManager* ads = ZKAdsManager::Instance(); ads && ads->IsInitComplete())
        LoadAd(ZKAdsType::AdMobReward);
}

void ZKRewardAdsLogic::WaitAndShowRewardAd(ZKRewardAdsType placement, std::function<void(bool)> onResult)
{
    ZKAdsManager* ads = ZKAdsManager::Instance();
    if (!ads)
        return Answer(onResult, false);
    ads->LoopCheckRewardAds(ZKAdsType::AdMobReward,
                            [placement, onResult](bool ok, const std::string& message)
                            {
                                if (!ok)
                                    return Answer(onResult, false);
                                if (message != ZKAdsManager::ShowFakeAds)
                                    return ShowLoadedRewardAd(placement, ZKAdsType::AdMobReward, onResult);
                                // Logs and answers yes, without asking how the fake advert ended.
                                // With no OpenFakeAds hook it runs at once, so the player gets the
                                // reward without seeing an advert.
                                const auto closed = [placement, onResult]
                                {
                                    ZKAnalytics::LogEvent(
                                        "chk_ShowFakeAds",
                                        {{"AdsType", std::string(ZKRewardAdsTypeName(placement))},
                                         {"BestClearLevel", BestClearLevel()},
                                         {"IR", Reachability()}});
                                    Answer(onResult, true);
                                };
                                if (const auto& open = GetHooks().OpenFakeAds)
                                    open(closed);
                                else
                                    closed();
                            });
}

void ZKRewardAdsLogic::ShowMediation()
{
    if (ZKAdsManager* ads = ZKAdsManager::Instance())
        ads->ShowAdmobMediation();
}

// Gives the raw result, with no toast or event; ShowLoadedRewardAd adds those for rewards.
void ZKRewardAdsLogic::ShowAd(ZKAdsType type, std::function<void(ZKAdsResultType)> onDone)
{
    ZKAdsManager* ads = ZKAdsManager::Instance();
    if (!ads || !IsAdLoaded(type))
    {
        if (onDone)
            onDone(ZKAdsResultType::Loading);
        return;
    }
    // Locked before the manager is asked, because an answer given inside ShowAds must already find
    // the lock it releases.
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
    {
        locker->DirectLock(ShowLockKey);
        locker->SetActiveAdsBG(true);
    }
    ads->ShowAds(type,
                 [onDone](ZKAdsResultType r)
                 {
                     // Looked up again rather than captured, since the locker may have gone while
                     // the advert ran. The lock is released before onDone, so the caller's code
                     // starts with input free of this lock.
                     if (ZKInputLocker* locker = ZKInputLocker::Instance())
                     {
                         locker->SetActiveAdsBG(false);
                         locker->DirectUnLock(ShowLockKey);
                     }
                     if (onDone)
                         onDone(r);
                 });
}

void ZKRewardAdsLogic::ShowLoadedRewardAd(ZKRewardAdsType placement, ZKAdsType type,
                                          std::function<void(bool)> onResult)
{
    // Turns the advert's result into a toast, an event and the yes or no. Only Finished answers
    // yes.
    ShowAd(
        type,
        [placement, type, onResult](ZKAdsResultType r)
        {
            const std::string adsType(ZKRewardAdsTypeName(placement));
            const std::string srcType(ZKAdsTypeName(type));
            ZKAdsManager* ads = ZKAdsManager::Instance();
            switch (r)
            {
            case ZKAdsResultType::Failed:
                Toast(FailedToastText);
                ZKAnalytics::LogEvent("chk_FailedRewardAds",
                                      {{"AdsType", adsType},
                                       {"AdsSrcType", srcType},
                                       {"FailedMsg", ads ? ads->GetFailedMsgForDebug(type) : std::string()},
                                       {"IR", Reachability()}});
                return Answer(onResult, false);
            // ShowAd gives this result itself when the manager is missing or the advert is not
            // loaded. It brings a toast but no event.
            case ZKAdsResultType::Loading:
                Toast(LoadingToastText);
                return Answer(onResult, false);
            case ZKAdsResultType::Offline:
                Toast(OfflineToastText);
                return Answer(onResult, false);
            case ZKAdsResultType::UserCanceld:
                Toast(CanceledToastText);
                // A shown advert is used up: it is destroyed first and the next one requested
                // after, so the destroying cannot hit the new load. Finished keeps the same order.
                if (ads)
                    ads->ClearAndDestroyAd(type);
                LoadAd(type);
                ZKAnalytics::LogEvent("chk_CancelRewardAds", {{"AdsType", adsType}, {"AdsSrcType", srcType}});
                return Answer(onResult, false);
            case ZKAdsResultType::Finished:
                // Only the Heart placement moves the refill, and it does so before the caller
                // hears the yes.
                if (placement == ZKRewardAdsType::Heart && GetHooks().UseHeartCharge)
                    GetHooks().UseHeartCharge();
                if (ads)
                    ads->ClearAndDestroyAd(type);
                LoadAd(type);
                ZKAnalytics::LogEvent(
                    "chk_ShowRewardAds",
                    {{"AdsType", adsType}, {"AdsSrcType", srcType}, {"BestClearLevel", BestClearLevel()}});
                ZKTrackerFacade::LogEvent("ad_rewarded");
                // The answer comes last, when the next load is already requested and the events
                // are logged.
                return Answer(onResult, true);
            }
        });
}

void ZKRewardAdsLogic::LoadAd(ZKAdsType type)
{
    if (ZKAdsManager* ads = ZKAdsManager::Instance())
        ads->Load(type);
}

bool ZKRewardAdsLogic::IsAdLoaded(ZKAdsType type)
{
    const ZKAdsManager* ads = ZKAdsManager::Instance();
    return ads && ads->IsLoaded(type);
}
