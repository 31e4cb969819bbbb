#pragma once

#include "ZKLocalRankData.h"
#include "ZKPopupArgs.h"
#include "ZKPopupManager.h"
#include "ZKPopupType.h"
#include "ZKRequestShared.h"
#include "ZKRewardLogic.h"
#include "ZKShopData.h"
#include "ZKStageEnums.h"

#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ZKCashItemResult;

enum class ZKCommonPopupButtonType : int32_t
{
    Confirm = 0,
    YesNo = 1,
};

// The one way the game opens, finds and closes popups: callers pass plain
// values and callbacks, never build a popup. Every record's callbacks run
// after its popup has finished closing; a close without a response (by kind,
// all at once, a scene change) runs none, so a chain of popups stops there.
class ZKPopupOpener final
{
public:
    using Action = std::function<void()>;
    using ResultCallback = std::function<void(bool)>;
    using EnterCallback = std::function<void(const std::vector<uint32_t>& boostIDs, uint32_t freeBoostID)>;
    // Where a toast goes (the game sets it): whether one shows, and show one.
    struct ToastSink
    {
        std::function<bool()> IsShowing;
        std::function<void(const std::string& text, float x, float y)> Show;
    };

    ZKPopupOpener() = delete;

    static bool OpenPopup(const std::shared_ptr<ZKPopupArgs>& args);
    static bool IsPopupShown(ZKPopupType type);
    static bool ClosePopup(ZKPopupType type);
    static bool CloseAllPopups();
    static ZKPopupType GetTopPopupType();
    static int GetOpenPopupCount();
    // The error box or any popup is open.
    static bool IsUIBusy();
    template <class T> static T* GetPopup(ZKPopupType type)
    {
        ZKPopupManager* manager = ZKPopupManager::Instance();
        return manager ? manager->GetPopup<T>(type) : nullptr;
    }

    static void OpenCommonPopup(std::string title, std::string text, ZKCommonPopupButtonType buttonType,
                                ZKPopupCallback onConfirm, ZKPopupCallback onClose, bool muteYesButtonSound = false);
    static void SetToastSink(ToastSink sink);
    static void ShowToast(const std::string& text, float x, float y, bool force);
    // The toast naming the level from which boosters open.
    static void ShowBoostLockedToast(int32_t level);
    // The global error box with the fixed "try again" texts; onConfirm runs
    // when the player answers.
    static void ShowConfirmError(Action onConfirm = nullptr);
    // A purchase that failed: "<first> could not be bought. [Error : <second>]".
    static void ShowPurchaseError(const std::string& first, const std::string& second);
    // An advert that failed, asking whether to try again: onResult(true) for yes.
    static void ShowAdsError(const std::string& errorText, ResultCallback onResult);
    // A toast headed by today's date.
    static void ShowDatedToast(const std::string& text, float x, float y);
    // Asks whether to quit; yes quits the game (QuitApplication), no runs onClose.
    static void ShowQuitConfirm(Action onClose = nullptr);
    // How the game quits; set by the game's boot.
    static inline Action QuitApplication;
    // The fixed toasts of the shared notices, at the screen's centre; each
    // is its entry of FixedToasts, in order.
    static void ShowToastText1();
    static void ShowToastText2();
    static void ShowToastText3();
    static void ShowToastText4();
    static void ShowToastText5();
    static void ShowToastText6();
    static void ShowToastText7();
    static void ShowToastText8();
    // The fixed toast of that text (the advert flow and the card game name
    // their notices by text); false, and nothing shown, for any other text.
    static bool ShowFixedToastOf(uint32_t textId);
    // A diagnostic text from a debug tool; a player's game drops it.
    static void ShowDebugNotice(const std::string& text);

    // Buys a shop item for gold, chocolate or watermelons: too few opens the
    // gold shop and answers false; a refused purchase shows the error box and
    // answers false; a bought one shows what came, then answers true.
    static void BuyShopItemWithGoods(ZKShopBuyType buyType, uint32_t buyItemUID, ResultCallback onResult);

    // Only the first entry with an item is shown (all were granted); entries
    // of item 0 are removed from the caller's list. onCallback runs once,
    // after the last popup of the chain closed, or at once when none opens.
    static void OpenRewardChain(std::vector<ZKRewardEntry>* entries, Action onCallback);
    static void OpenRewardResult(const ZKRewardEntry* entry, Action onCallback, std::string buyText = {});
    static void OpenCollectionComplete(uint32_t itemUID, Action onCallback);
    // Every entry with an item is shown: one in the item get popup, more in
    // the item list popup. onCallback runs once, as for the chain.
    // A list of two or more shows under title when one is given.
    static void OpenRewardList(std::vector<ZKRewardEntry>* entries, Action onCallback, std::string title = {});
    static void OpenItemListGetResult(const std::vector<ZKRewardEntry>& entries, Action onCallback,
                                      std::string title = {});
    // Gold and chocolate fly from `position` (world) into the goods bar
    // (callback true at once); any other item opens the item get popup
    // (callback false after it closed).
    static void OpenItemGetResult(bool isMail, uint32_t itemUID, int32_t count, engine::Vector3 position,
                                  ResultCallback onCallback);
    // The first entry with an item, as OpenItemGetResult; none: callback false.
    static void OpenItemGetResultFirst(engine::Vector3 position, std::vector<ZKRewardEntry>* entries,
                                       ResultCallback onCallback);

    // The stage enter popup; Play hands the chosen boosters to onPlay.
    static void OpenIngameEnter(ZKStageType stageType, int32_t stageLevel, bool isInfinite, bool isFromIngame,
                                EnterCallback onPlay, Action onClose);
    static void OpenStaminaShort(Action onClosed = nullptr);
    // The gold shop; one already shown is laid out again.
    static void OpenGoldShop();
    // The booster shop: true when the booster was bought.
    static void OpenBoostShop(uint32_t itemUID, ResultCallback onResult);
    // The consume item shop of a play (kind Consume, PuzzleConsume or
    // TriPeaksConsume): true when the item was bought.
    static void OpenConsumeItemShop(ZKShopBuyType kind, uint32_t itemUID, ResultCallback onResult);
    // The sale's offer; showLockerClose adds its "later" button. onClosed runs
    // when it closes either way.
    static void OpenSaleShop(bool showLockerClose, Action onClosed);
    // The piggy bank; onClosed runs when it closes either way.
    static void OpenPiggyBank(Action onClosed);
    // The premium ticket's shop; onBought runs once the ticket was bought.
    static void OpenPremiumTicket(Action onBought);
    // The gold is there; else the gold shop opens and the answer is false.
    static bool HasGoldOrOpenShop(int32_t need);
    // The one-time compensation (its claim shows what it gave), the music
    // reward and the album's "stars missing" notice (Play runs onPlay).
    static void OpenBugFixReward(Action onEnd = nullptr);
    static void OpenMusicPlayReward(Action onEnd = nullptr);
    static void OpenDecorateNoStar(Action onPlay, Action onClose = nullptr);
    // The summer and the Halloween event's opening; either answer runs onEnd.
    static void OpenSummerEventOpen(Action onEnd);
    static void OpenSummerEventOpen2(Action onEnd);
    // The rating prompt: the answer is stored (and a "now" opens the store's
    // review), then onEnd runs.
    static void OpenAppEvaluateRequest(Action onEnd);
    // A new post of the feed; a post the feed lacks opens nothing and runs
    // onEnd at once.
    static void OpenSnsGetDirect(int64_t feedUID, bool isUnlocked, Action onEnd);
    // The star chest; onClosed runs however it closes.
    static void OpenStarChest(Action onClosed = nullptr);
    // The star ticket's offer: onResult(true) once it was bought (logged, and
    // the purchase shown), false when it was put away.
    static void OpenBuyStarTicket(bool isForced, ResultCallback onResult);
    // The season's end and a new season's start; onEnd runs however they close.
    static void OpenStarChestSeasonComplete(Action onEnd);
    static void OpenStarChestSeasonNewOpen(Action onEnd);
    // The login calendar and the event's (summer, and Halloween by the second),
    // on the day given, its reward still to take or not; onEnd runs however
    // they close.
    static void OpenDailyReward(int32_t todayIndex, bool canReceive, Action onEnd);
    static void OpenSummerEventDailyReward(int32_t todayIndex, bool canReceive, Action onEnd);
    static void OpenSummerEventDailyReward2(int32_t todayIndex, bool canReceive, Action onEnd);
    // The beginner's gift, or the welcome-back gift.
    static void OpenBeginUserReward(bool isReturnUser, Action onEnd);
    // A granted reward shown as a chest that bursts open; nothing opens (and
    // onEnd runs at once) when it gave nothing.
    static void OpenItemChestReward(const ZKRewardResult* reward, Action onEnd);

    // The season rewards over that season's rank list: Claim (or the back
    // key) runs onConfirm; a close without a claim runs nothing. False when
    // the popup did not open.
    static bool OpenMergeMatchReward(bool isPrevSeason, const ZKLocalMMRankInfo& rankInfo, Action onConfirm);
    static bool OpenPvpReward(bool isPrevSeason, const ZKLocalPvpRankInfo& rankInfo, Action onConfirm);

    // A PvP weapon's info: result(true) once a purchase confirmed it,
    // result(false) on a close. False when the popup did not open.
    static bool OpenWeaponInfo(uint32_t weaponId, ResultCallback result);

    // The house advert in place of a network one: onWatched runs once it has
    // played out. False when it did not open.
    static bool OpenFakeAds(Action onWatched);

    // The in-game screen's pause menu and a rival's card open through here.
    static void RegisterIngameOpeners();

    // The star ticket's bought word and fanfare; onEnd runs however it closes.
    static void OpenBuyStarTicketResult(Action onEnd = nullptr);
    // A purchase of the star ticket, the piggy bank or the premium ticket
    // answered after its popup closed: its result shown all the same (a
    // shown popup tells it itself).
    static void ShowOwnPopupPurchaseResult(ZKInAppShopType type, const ZKCashItemResult& result);

    // The text ids the opener itself shows.
    struct Texts
    {
        static constexpr uint32_t ErrorTitle = 510722;
        static constexpr uint32_t ErrorMessage = 900851;
        static constexpr uint32_t BoostLocked = 651010;
        static constexpr uint32_t GoldShortTitle = 900301;
        static constexpr uint32_t GoldShortText = 900302;
        static constexpr uint32_t CollectionComplete = 900303;
        static constexpr uint32_t NotBought = 900852;
        static constexpr uint32_t Error = 900853;
        static constexpr uint32_t AdsErrorTitle = 900854;
        static constexpr uint32_t AdsErrorText = 900855;
        static constexpr uint32_t DatedToastHead = 900857;
        static constexpr uint32_t StarTicketBought = 901425;
        static constexpr uint32_t MissingTitle = 902300;
        static constexpr uint32_t MissingText = 902301;
        static constexpr uint32_t QuitText = 518914;
        static constexpr uint32_t Offline = 567298;
        static constexpr uint32_t AdsLoading = 637186;
        static constexpr uint32_t RequestFailed = 502530;
        static constexpr uint32_t SignedIn = 1096195;
        static constexpr uint32_t AdsFailed = 605442;
        static constexpr uint32_t CannotUseNow = 689154;
        static constexpr uint32_t ConnectFailed = 1189120;
        static constexpr uint32_t AdsCanceled = 602114;
    };

    // A fixed toast: its text, the plain words where the tables lack it, and
    // whether it replaces a toast already showing.
    struct FixedToast
    {
        uint32_t TextId;
        const char* Words;
        bool Forced;
    };
    static constexpr FixedToast FixedToasts[] = {
        {Texts::Offline, "You are offline.", true},
        {Texts::AdsLoading, "The advert is still loading.", true},
        {Texts::RequestFailed, "The request could not be completed.", false},
        {Texts::SignedIn, "Signed in.", true},
        {Texts::AdsFailed, "The advert could not be shown.", true},
        {Texts::CannotUseNow, "This item cannot be used now.", true},
        {Texts::ConnectFailed, "Could not reach the match service.", false},
        {Texts::AdsCanceled, "Closed early: no reward this time.", true},
    };

private:
    static void ShowFixedToast(const FixedToast& toast);
    static inline ToastSink s_toast;
};
