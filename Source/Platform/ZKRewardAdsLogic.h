#pragma once

#include "ZKAdsObject.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The placement a reward button names; its name is the events' "AdsType".
enum class ZKRewardAdsType : int32_t
{
    Heart = 0,
    MusicPlay = 1,
    PuzzleTicket = 2,
    TriPeaksTicket = 3,
    LadderGame = 4,
    MergeMatchTicket = 5,
    Weapon = 6,
    WeaponGotcha = 7,
};

std::string_view ZKRewardAdsTypeName(ZKRewardAdsType placement);

// Every reward-for-an-advert button asks here and grants the reward itself
// on a yes. An owned skip ticket replaces the advert; online without a ready
// advert the house advert plays as the fake one; offline the game loads and
// waits, asking whether to try again.
class ZKRewardAdsLogic final
{
public:
    // Text ids of what the player is told.
    static constexpr uint32_t FailedToastText = 605442;
    static constexpr uint32_t LoadingToastText = 637186;
    static constexpr uint32_t OfflineToastText = 567298;
    static constexpr uint32_t CanceledToastText = 602114;

    // What the flow asks of the rest of the game; each may be empty.
    struct Hooks
    {
        std::function<bool()> UseSkipTicket;
        // A heart advert watched to its end moves the heart-advert refill.
        std::function<void()> UseHeartCharge;
        std::function<int32_t()> BestClearLevel;
        std::function<void(uint32_t textId)> Toast;
        // The fake advert: `closed` runs once it is gone, however it closed.
        std::function<void(std::function<void()> closed)> OpenFakeAds;
    };
    static void SetHooks(Hooks hooks);
    static Hooks& GetHooks();

    static void ShowRewardAd(ZKRewardAdsType placement, std::function<void(bool)> onResult);
    static void PreloadRewardAd();
    static void WaitAndShowRewardAd(ZKRewardAdsType placement, std::function<void(bool)> onResult);
    static void ShowLoadedRewardAd(ZKRewardAdsType placement, ZKAdsType type,
                                   std::function<void(bool)> onResult);
    // Not loaded: Loading at once, nothing locked.
    static void ShowAd(ZKAdsType type, std::function<void(ZKAdsResultType)> onDone);
    static void LoadAd(ZKAdsType type);
    static void ShowMediation();
    static bool IsAdLoaded(ZKAdsType type);
};
