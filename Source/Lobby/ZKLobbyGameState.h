/*
 * Declares the lobby state that connects ZKLobbyState's virtual questions to the running game. Its
 * outside access comes as a bundle of callbacks handed over once, at construction. Callbacks are
 * kept instead of pointers, so the objects behind them may appear or be replaced later, and each
 * call fetches them again. The private helpers at the end turn a missing callback or object into
 * one simple test for the overrides.
 */
#pragma once

#include "ZKLobbyState.h"

#include <functional>

// Forward declarations are enough because only pointers to these types appear here. Code that
// calls into them has to include their own headers.
class ZKLocalDataQuery;
class ZKPrefKeys;
class ZKUserDataRegistry;

// The lobby's facts in the booted game: the contents rules over the save,
// the local data queries and the stored preferences. Without a save every
// fact keeps its base value, so the home still shows (level 1, no buttons
// but those that always show).
class ZKLobbyGameState final : public ZKLobbyState
{
public:
    // Any member may be left empty, and each use tests the function before calling it. An empty
    // yes-or-no hook reads as false, except IsUIIdle and IsNetworkReachable, which read as true.
    // Returned pointers may be null and are not owned here; they must stay valid for the length of
    // the call that fetched them.
    struct Sources
    {
        std::function<ZKPendingRewardEntry*()> Pending;
        std::function<bool()> IsUIIdle;
        // Returns a const pointer because the query is only read, while Prefs below is not const
        // since the lobby also writes through it.
        std::function<const ZKLocalDataQuery*()> Query;
        std::function<ZKPrefKeys*()> Prefs;
        std::function<bool()> IsSignedIn;
        // The player's data modules (the feed among them).
        std::function<ZKUserDataRegistry*()> Registry;
        // The platform's answers the contents rules do not hold: the store
        // finished loading, the network looks reachable, the sign-in is
        // Apple's, and the absence check of the game clock.
        std::function<bool()> IsStoreReady;
        std::function<bool()> IsNetworkReachable;
        std::function<bool()> IsAppleSignIn;
        std::function<bool()> IsLongTimeNoSee;
        // The counterpart of IsLongTimeNoSee: the lobby runs it to end the absence state. Supply
        // both or neither, or the state could be seen but not reset.
        std::function<void()> ResetLongTimeNoSee;
    };
    // The bundle is taken by value and moved in, so a caller that passes a temporary avoids
    // copying the callbacks. Nothing replaces them afterwards.
    explicit ZKLobbyGameState(Sources sources) : m_sources(std::move(sources)) {}

    int32_t BestClearLevel() const override;
    int32_t LastNormalLevel() const override;
    // At least 1 in all cases, so it can be used as a level without a further check.
    int32_t InfiniteLevel() const override;
    int64_t UnixNow() const override;
    bool IsUIIdle() const override;
    bool IsTutorialStepRunning() const override;
    int32_t SavedGold() const override;
    int32_t SavedChocolate() const override;
    std::string PlayGameID() const override;
    // Writes type only when it returns true.
    bool StageTypeOfLevel(int32_t level, ZKStageType& type) const override;
    ZKPendingRewardEntry* PendingReward() const override;
    // Gives 0 when there is no such post, so 0 must not be shown as a date.
    int64_t FeedPostTime(int32_t kind, int64_t reference) const override;
    std::string FormatShortDate(int64_t unixSeconds) const override;

    bool HasPvpForceLoseReward() const override;
    bool CanGetBeginUserReward() const override;
    bool IsDailyRewardAvailable() const override;
    bool IsPiggyBankOpen() const override;
    bool ShouldShowPiggyBankPopup() const override;
    void SetPiggyBankPopupShown() override;
    bool IsPvpOpen() const override;
    bool IsMergeMatchOpen() const override;
    bool HasLiveMail() const override;
    bool HasNewMail() const override;
    float MusicPlayProgress() const override;
    bool HasNewMusic() const override;
    int64_t SaleShopRemainSec() const override;
    bool IsPiggyBankFull() const override;
    void StorePiggyBankFull(bool full) override;
    bool IsStarChestRewardReady() const override;
    int64_t StarChestNextSeasonRemainSec() const override;
    int32_t TotalStarCount() const override;
    bool IsStarChestNewSeason() const override;
    void ClearStarChestNextSeason() override;
    bool IsPremiumTicketActive() const override;
    bool IsQuestUnlocked() const override;
    bool HasQuestRewardReady() const override;
    bool HasSNSFeed() const override;
    bool HasAvatarCollectionRewardPending() const override;
    bool IsSignedIn() const override;
    int64_t AuthLoginBalloonTime() const override;
    void StoreAuthLoginBalloonTime(int64_t unixSeconds) override;
    bool CanGetBalloonReward() const override;
    int32_t BalloonRewardKind() const override;
    bool IsSummerEventActive() const override;
    int32_t SummerEventType() const override;
    bool IsSummerEventNew() const override;
    void MarkSummerEventSeen() override;
    bool IsAppEvaluateDue() const override;
    bool IsNewOpen(ZKLobbyOpenKind kind) const override;
    void ClearNewOpen(ZKLobbyOpenKind kind) override;
    bool TakeAdsBuyInduce() override;
    bool HasNewCostume() const override;
    bool HasNewGuitar() const override;
    bool HasNewAccessory() const override;
    bool CanBuyLatestAlbumDeco() const override;
    int32_t LatestAlbumOpenDecoCount() const override;
    uint32_t LatestOpenAlbumUID() const override;
    uint32_t CurrentAlbumUID() const override;

    ZKStageType InfiniteStageType() const override;
    bool IsAlbumEditMode() const override;
    bool IsLongTimeNoSee() const override;
    void ResetLongTimeNoSee() override;
    bool CanGetSummerEventDailyReward() const override;
    int32_t SummerEventRewardDay() const override;
    int32_t DailyRewardDay() const override;
    bool HasNewQuestReward() const override;
    bool IsStoreReady() const override;
    bool IsTriPeaksPlayable() const override;
    bool IsPuzzleContentsPlayable() const override;
    bool IsUnbiasedClockAvailable() const override;
    bool IsPvpSeasonRewardReady() const override;
    bool IsMergeMatchRewardReady() const override;
    bool IsEventShopShown() const override;
    // Counted from 1, and 1 too when there is no account.
    int32_t PremiumTicketDay() const override;
    bool HasAchievementRewardReady() const override;
    bool HasSNSUnrewarded() const override;
    bool IsAppleSignIn() const override;
    int32_t AuthLoginBalloonDelayHour() const override;
    bool IsLadderOpen() const override;
    int32_t LadderAdsPlayCount() const override;
    int64_t LadderAdsCooldownSec() const override;
    bool IsLadderAdsPlayFull() const override;
    bool IsNetworkReachable() const override;
    bool HasOneTimePurchase() const override;

private:
    bool HasAccount() const;
    // Null covers both an unset callback and a callback that returned null. The result is meant
    // for immediate use, not for keeping.
    const ZKLocalDataQuery* Query() const { return m_sources.Query ? m_sources.Query() : nullptr; }
    // The body sits in the source file, so it can be instantiated only there. Using it from an
    // inline method in this header would leave other files without a definition to link.
    template <class Module> Module* FindModule() const;
    Sources m_sources;
};
