#pragma once

#include "ZKContentsContext.h"

#include <cstdint>
#include <string>
#include <vector>

class ZKFieldData;
class ZKTriPeaksFieldData;
enum class ZKItemType : int32_t;
enum class ZKStageType : int32_t;

// Star-chest ticket states of the save.
enum class ZKStarChestTicketState : int32_t
{
    None = 0,
    HasTicket = 1,
    ReadyForTicketReward = 2,
    TicketComplete = 3,
    AskToTicketBuy = 4,
};

// The stateless contents rules over the account save and the tables: what
// is open, how stocks are spent and refilled, where the seasons stand, how
// an account starts and how an old save is brought up to date, what the
// player owns and has chosen. Every screen and request asks here, so they
// all decide the same way. "Saves" below means the account is marked dirty;
// the file is written by the local data manager's next update.
//
// Clocks: unix now (device UTC, seconds since 1970) for hearts, ads, music,
// balloon and sale shop; local now (device wall clock, seconds since year 1)
// for the daily renewals at 09:00, quests, ladder, star-chest seasons and
// the premium ticket; the unbiased clock for the Merge Match and PvP seasons
// and the summer and halloween events.
class ZKContentsRules final
{
public:
    // The save, tables and clocks the rules work on; a test installs its own.
    static void SetContext(ZKContentsContext context);
    static ZKContentsContext& Context();

    // ---- Open rules and new-open marks ----
    static bool HasPvpGlobalSeason();
    static bool HasMergeMatchGlobalSeason();
    static bool IsPvpOpen();
    static bool IsPvpOpenSignedIn();
    static bool IsMergeMatchOpen();
    static bool IsMergeMatchOpenSignedIn();
    static bool HasPuzzleOpenTheme();
    static bool HasTriPeaksOpenTheme();
    static bool IsQuestOpen();
    static bool IsPiggyBankOpen();
    static bool CanGetBeginUserReward();
    static bool HasPvpForceLoseReward();
    static bool IsSaleShopOpen();
    static bool IsSummerEventActive();
    static bool IsWatermelonShopOpen();
    static bool IsWeaponTutorialOn() { return false; }
    static bool IsAppEvaluated();
    static bool HasBoughtOnlyOnePurchase();
    // The one-time offer at a clear level: true at most once per level, also
    // across restarts (the level is flagged in the stored preferences).
    static bool CheckAdsBuyInduce();

    static bool IsPvpNewOpen();
    static bool IsMergeMatchNewOpen();
    static bool IsPuzzleNewOpen();
    static bool IsTriPeaksNewOpen();
    static bool IsSaleShopNewOpen();
    static bool IsSummerEventNew();
    static void ClearPvpNewOpen();
    static void ClearMergeMatchNewOpen();
    static void ClearPuzzleNewOpen();
    static void ClearTriPeaksNewOpen();
    static void ClearSaleShopNewOpen();
    static void MarkSummerEventSeen();

    static int32_t GetBestClearStageLevel();
    static int32_t GetPuzzleBestClearLevel();
    static int32_t GetTriPeaksBestClearLevel();
    static int32_t GetPuzzleNextLevel();
    static int32_t GetTriPeaksNextLevel();
    static int32_t GetPuzzleCurrentTheme();
    static int32_t GetTriPeaksCurrentTheme();
    static int32_t GetPuzzleClearedTheme();
    static int32_t GetTriPeaksClearedTheme();
    static bool IsPuzzleThemeCleared();
    static bool IsTriPeaksThemeCleared();
    static int32_t GetPuzzleThemeFirstLevel();
    static int32_t GetTriPeaksThemeFirstLevel();
    static int32_t GetPuzzleNextThemeOpenLevel();
    static int32_t GetTriPeaksOpenLevel();

    // Map type A is the only one the game selects.
    static int32_t GetMapSelectType() { return 0; }
    // 0 when the level has no field; the alternative reward when the
    // field's first item is already owned.
    static uint32_t GetPuzzleLevelRewardID(int32_t level);
    static const ZKFieldData* GetNormalFieldByLevel(int32_t level);
    static const ZKFieldData* GetPuzzleFieldByLevel(int32_t level);
    static const ZKTriPeaksFieldData* GetTriPeaksFieldByLevel(int32_t level);
    // A uniformly drawn endless-mode field of the selected map; null when none.
    static const ZKFieldData* PickInfiniteField();
    static uint32_t GetTriPeaksLevelRewardID(int32_t level);

    static bool IsRewardItemNew(uint32_t rewardID);
    static bool HasNewItemInDrop(uint32_t rewardID);
    static bool IsAlternativeRewardBought(uint32_t rewardID);
    static bool CanBuyAlternativeReward(uint32_t rewardID);
    static bool AddBoughtAlternativeReward(uint32_t rewardID);

    static bool AreAllQuestsComplete();
    static bool HasQuestRewardMark();
    static bool HasAvatarCollectionRewardPending();
    static bool IsAvatarCollectionRewardPending(uint32_t collectionUID);
    static bool HasAvatarCollection(uint32_t collectionUID);

    // ---- Hearts, tickets, currencies and timed rewards ----
    // Whole intervals since t, between 0 and cap; 0 for an interval of 0 or
    // a reference time not in the past.
    static int32_t GetRefillCount(int64_t t, int32_t cap, int32_t interval);
    static int32_t GetHeartMaxCount();
    static bool IsHeartMaxUpActive();
    static int32_t GetHeartFillIntervalSec();
    static int32_t GetHeartRefillCount(int64_t t);
    static int32_t GetHeartCount() { return GetHeartRefillCount(Account().UserData.HeartModifyTimeSec); }
    // Seconds until the next heart; 0 when full or when hearts do not refill.
    static int32_t GetHeartRechargeRemainSec();
    static bool IsHeartFreeTime();
    static void AddHearts(int32_t n);

    static int32_t GetAdsHeartCount();
    static int32_t GetAdsHeartMaxCount();
    static int32_t GetAdsHeartFillIntervalSec();
    static void UseAdsHeart();

    static void AddGold(int32_t n, bool countForAchievement);
    static void SpendGold(int32_t n);
    static void AddChocolate(int32_t n);
    static void SpendChocolate(int32_t n);
    static void AddWatermelon(int32_t n);
    static void SpendWatermelon(int32_t n);
    static bool AddWatermelonIfEventActive(int32_t n);
    static void AddContinueTicket(int32_t n);
    static void SpendContinueTicket(int32_t n);
    static void AddPurchaseCount();
    static void AddTotalStars(int32_t n);
    static void AddTotalDecoStars(int32_t n);
    static int32_t GetTotalStarCount();
    static void AddAlbumDecoUseStars(int32_t n);
    static int32_t GetFreeDecoStarCount();
    // The gold actually banked.
    static int32_t AddPiggyGold(int32_t gold, ZKStageType stageType);
    static bool UseBoosters(const std::vector<uint32_t>& boosterUIDs, uint32_t freeBoosterUID);

    static int32_t GetPuzzleTicketCount();
    static int32_t GetTriPeaksTicketCount();
    static int32_t GetMergeMatchTicketCount();
    static int32_t GetAdsSkipTicketCount();
    static int32_t GetPuzzleTicketRefillCount();
    static int32_t GetTriPeaksTicketRefillCount();
    static int32_t GetMergeMatchTicketRefillCount() { return 1; }
    static int32_t GetMergeMatchSeasonTicketCount();
    // Also lowers the goods module's count, which mirrors the save's.
    static bool UseAdsSkipTicket();
    // One heart advert watched: the heart-advert refill clock moves on by one
    // interval, or, with every advert of the refill available, restarts so
    // that one fewer is.
    static int32_t GetRewardAdsHeartCount();
    static void UseRewardAdsHeartCharge();

    static int32_t GetMusicPlayMaxTimeSec();
    static int32_t GetMusicPlayTimeSec();
    static float GetMusicPlayProgress();
    static int32_t GetMusicPlayRemainSec();
    static int32_t GetMusicPlayRewardIntervalSec();
    static int32_t GetMusicPlayBaseReward(int32_t interval);
    static int32_t GetMusicPlayRewardCount();
    static bool HasMusicPlayReward();

    static int32_t GetLadderAdsMaxCount();
    static int32_t GetLadderAdsIntervalSec();
    static int64_t GetLadderAdsResetRemainSec();
    static int32_t GetLadderAdsPlayCount();
    static bool IsLadderAdsPlayFull();
    static bool IsLadderAdsAvailable();
    static int64_t GetLadderAdsCooldownSec();
    static void UseLadderAdsPlay();

    static int32_t GetFreeWeaponAdsMaxCount();
    static int64_t GetFreeWeaponAdsResetRemainSec();
    static int32_t GetFreeWeaponAdsCount();
    static void UseFreeWeaponAds();

    static int64_t GetWeaponGotchaRemainSec();
    static bool CanGetWeaponGotcha();
    static int32_t GetBalloonRewardKind();
    static int32_t GetBalloonRewardMaxCount();
    static bool CanGetBalloonReward();
    static bool IsPremiumTicketActive();
    static int32_t GetPremiumTicketDayIndex();
    static int64_t GetSaleShopRemainSec();
    static int32_t GetSaleShopNextOpenLevel();

    static void RecomputeCollectionEffects();
    static const ZKCollectionEffectTotals& GetCollectionEffects();
    static int32_t GetCollectionEffectValue(int32_t effectType, int32_t calcType);

    // ---- Season and event clocks ----
    static int64_t GetMergeMatchSeasonStartSec();
    static int64_t GetMergeMatchCurrentSeasonStart();
    static int64_t GetMergeMatchPlayRemainSec();
    static int64_t GetMergeMatchRewardRemainSec();
    static int64_t GetMergeMatchSeasonRemainSec();
    static int64_t GetMergeMatchResumeRemainSec();
    static bool HasMergeMatchSeasonReward();
    static bool IsMergeMatchRewardReady();
    static bool IsMergeMatchPrevRankFinal();

    static int64_t GetPvpSeasonStartSec();
    static int64_t GetPvpSeasonEndSec();
    static int64_t GetPvpSeasonRemainSec();
    static int64_t GetPvpPlayRemainSec();
    static int64_t GetPvpRewardRemainSec();
    static int64_t GetPvpSeasonElapsedSec();
    static int64_t GetPvpPrevSeasonStart();
    static int64_t GetPvpPrevSeasonElapsedSec();
    static bool HasPvpSeasonReward();
    static bool IsPvpSeasonRewardReady();
    static bool IsPvpPrevRankFinal();
    static int64_t GetPvpTotalBestScore();
    // The change actually applied: the score never falls below the floor.
    static int64_t AddPvpScore(int64_t delta);

    static int32_t GetStarChestSeason();
    static int32_t GetStarChestSeasonNormalStars();
    static int32_t GetSeasonTotalStars();
    static int32_t GetStarChestNormalIndex();
    static int32_t GetStarChestTicketIndex();
    static int32_t GetStarChestTicketReachedCount();
    static int32_t GetStarChestTicketAccumUseStar();
    static ZKStarChestTicketState GetStarChestTicketState();
    static void SetStarChestTicketState(ZKStarChestTicketState state);
    static bool HasStarChestTicket();
    static bool IsStarChestSeasonComplete();
    static bool CanChangeStarChestSeason();
    static void StartNextStarChestSeason();
    static int32_t FindNextTicketSeasonRewardIndex();
    static int32_t GetStarChestTicketSeasonRewardIndex();
    static int64_t GetStarChestNextSeasonRemainSec();
    static bool IsStarChestNextSeasonReached();
    static bool IsStarChestNewSeason();
    static void ClearStarChestNextSeason();

    // The summer (1) and halloween (2) events, on the unbiased local clock.
    static bool IsSummerEventTimeActive();
    static int64_t GetSummerEventRemainSec();
    static int64_t GetSummerEventShopRemainSec();
    static int32_t GetSummerEventType();

    static bool IsQuestPeriodOver();
    static int64_t GetQuestRemainSec();
    static bool IsQuestActive();

    // ---- Account set-up, login refresh and migration ----
    static constexpr int32_t CurrentDataVersion = 10;
    static std::string MakeNewUserID();
    static void InitNewAccount(const std::string& userID);
    static void GiveInitNormalItems();
    static void GiveInitMusicItems();
    static void GiveInitProfileItems();
    static bool RefreshOnLogin();
    // Ids the save names that the tables no longer know (the current album,
    // the PvP weapon, the portrait, the endless level) fall back to their
    // defaults; each unknown id is logged once.
    static void RepairSavedIDs();
    static void PruneTutorials();
    static bool RefreshQuests();
    static uint32_t PickQuestOfGroup(int32_t groupID);
    static void EnsureAchievementRecords();
    static void RefreshAlbumCollection();
    static void SyncAvatarCollections();
    static void RefreshMusicPlayList();
    static bool MigrateDataVersion();
    static bool RunMigrationStep(int32_t version);

    // Grants an item of the item table: avatar items, music, weapons,
    // portraits and emotions join their lists as new, boosters and consume
    // items add to their counts. Saves.
    static void AddItem(uint32_t itemUID, int32_t count);

    // ---- Item ownership, album and profile choices ----
    static bool HasAvatarItem(uint32_t uid);
    static bool HasMusic(uint32_t uid);
    static bool IsEmotionEquipped(uint32_t uid);
    static bool IsAvatarItemNew(uint32_t uid);
    static void ClearAvatarItemNew(uint32_t uid);
    static bool IsMusicNew(uint32_t uid);
    static void ClearMusicNew(uint32_t uid);
    static bool HasNewMusic();
    static bool HasNewAvatarOfType(ZKItemType itemType);
    static bool UnlockChocoAvatarsAtLevel(int32_t level);
    static bool UnlockChocoAvatarsOfCollection(uint32_t collectionUID);
    static bool IsChocoUnlockedAvatar(uint32_t uid);
    // Just opened for sale and the player's chocolate pays for it.
    static bool IsNewAffordableChocoAvatar(uint32_t uid);
    // Unlocked, affordable, and a standing avatar only once a second album is open.
    static bool CanBuyChocoAvatar(uint32_t uid);
    static void ConsumeChocoUnlockMark(uint32_t uid);

    static uint32_t GetCurrentAlbumUID();
    static int32_t GetCurrentAlbumIndex();
    static int32_t GetCurrentAlbumAvatarState();
    static int32_t GetCurrentAlbumSkinType();
    struct AlbumEquips
    {
        uint32_t Costume = 0;
        uint32_t Guitar = 0;
        uint32_t Accessory = 0;
        bool operator==(const AlbumEquips&) const = default;
    };
    static AlbumEquips GetCurrentAlbumEquips();
    // The outfit of the first album showing that avatar state.
    static AlbumEquips GetStateAlbumEquips(int32_t avatarState);
    // Written with the next save; no save of its own.
    static void SetAlbumView(float scale, float x);
    static void GetAlbumView(float& scale, float& x);
    static void ClearAvatarNewMarksOfType(ZKItemType itemType);
    // The completed collection an avatar item belongs to; 0 when none.
    static uint32_t GetCompletedCollectionOfItem(uint32_t uid);
    static void CountChocoBoughtAvatars(int32_t& guitars, int32_t& costumes);
    static bool IsEquippedInCurrentAlbum(uint32_t uid);
    static void SetAlbumCostume(uint32_t uid);
    static void SetAlbumGuitar(uint32_t uid);
    static void SetAlbumAccessory(uint32_t uid);

    static uint32_t GetSelectedWeaponID();
    static void SetSelectedWeaponID(uint32_t uid);
    static uint32_t GetEquippedPortraitID();
    static void SetEquippedPortraitID(uint32_t uid);
    static uint32_t GetEquippedEmotionID(int32_t slot);
    static void SetEquippedEmotionID(int32_t slot, uint32_t uid);
    static int32_t GetMusicPlayOption();
    static void SetMusicPlayOption(int32_t option);
    static uint32_t GetCurrentMusicID();
    static void SetCurrentMusicID(uint32_t uid);
    static bool IsInMusicPlayList(uint32_t uid);
    static void AddToMusicPlayList(uint32_t uid);
    static void RemoveFromMusicPlayList(uint32_t uid);

    // Shared by the families.
    static ZKLocalData_Account& Account();
    static void Save();
    static const ZKIDeviceClock& DeviceClock();
    static int64_t UnixNow();
    static int64_t LocalNow();
    static int64_t UnbiasedUtcNow();
    static int64_t UnbiasedLocalNow();
    static int64_t SecondsUntilNext0900(int32_t extraDays);
};
