/*
 * Gives the lobby one interface for the facts it reads and the few it changes. A single macro list
 * of type, name and default is expanded twice inside ZKLobbyState: into a virtual getter and a
 * setter for each entry, and into the protected field behind them. The hand-written members cover
 * what the list cannot express, such as lookups by level or post and actions that clear or store a
 * fact. Those actions write the same fields the getters return, so a derived class that overrides
 * a getter must look after the matching action as well.
 */
#pragma once

#include "ZKStageEnums.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

// A forward declaration is enough, because only a pointer is stored and returned here; code that
// looks inside the entry needs its full header.
class ZKPendingRewardEntry;

// The modes whose opening the lobby announces once and clears.
enum class ZKLobbyOpenKind : int32_t
{
    // The values double as indexes into m_newOpen, so they must start at 0 and leave no gaps. A
    // sixth kind would have the value 5 and needs that array to grow to 6.
    MergeMatch = 0,
    Pvp = 1,
    Puzzle = 2,
    TriPeaks = 3,
    SaleShop = 4,
};

// Everything the lobby reads of the account, the tables and the clocks, as
// one list. The base answers from plain fields, so a test sets an account's
// facts directly; the game's state (ZKLobbyGameState) answers from the
// contents rules and the save.
#define ZK_LOBBY_FACTS(X)                                                                                           \
    X(int32_t, BestClearLevel, 0)                                                                                    \
    X(int32_t, LastNormalLevel, 0)                                                                                   \
    X(int32_t, InfiniteLevel, 1)                                                                                     \
    X(ZKStageType, InfiniteStageType, ZKStageType::Normal)                                                           \
    X(int64_t, UnixNow, 0)                                                                                           \
    X(bool, IsUIIdle, true)                                                                                          \
    X(bool, IsTutorialStepRunning, false)                                                                            \
    X(bool, IsAlbumEditMode, false)                                                                                  \
    /* the home's entry chain */                                                                                    \
    X(bool, HasPvpForceLoseReward, false)                                                                            \
    X(bool, IsLongTimeNoSee, false)                                                                                  \
    X(bool, CanGetBeginUserReward, false)                                                                            \
    X(bool, IsSummerEventNew, false)                                                                                 \
    X(int32_t, SummerEventType, 0)                                                                                   \
    X(bool, CanGetSummerEventDailyReward, false)                                                                     \
    X(int32_t, SummerEventRewardDay, 0)                                                                              \
    X(bool, IsDailyRewardAvailable, false)                                                                           \
    X(int32_t, DailyRewardDay, 0)                                                                                    \
    X(bool, HasNewQuestReward, false)                                                                                \
    X(bool, IsStoreReady, false)                                                                                     \
    X(bool, CheckAdsBuyInduce, false)                                                                                \
    X(bool, IsStarChestNewSeason, false)                                                                             \
    X(bool, IsPiggyBankOpen, false)                                                                                  \
    X(bool, ShouldShowPiggyBankPopup, false)                                                                         \
    X(bool, IsAppEvaluateDue, false)                                                                                 \
    /* the left bar */                                                                                              \
    X(bool, IsTriPeaksPlayable, false)                                                                               \
    X(bool, IsPuzzleContentsPlayable, false)                                                                         \
    X(bool, IsPvpOpen, false)                                                                                        \
    X(bool, IsMergeMatchOpen, false)                                                                                 \
    X(bool, IsUnbiasedClockAvailable, false)                                                                         \
    X(bool, IsPvpSeasonRewardReady, false)                                                                           \
    X(bool, IsMergeMatchRewardReady, false)                                                                          \
    X(bool, HasLiveMail, false)                                                                                      \
    X(bool, HasNewMail, false)                                                                                       \
    X(float, MusicPlayProgress, 0.0f)                                                                                \
    X(bool, HasNewMusic, false)                                                                                      \
    X(bool, IsEventShopShown, false)                                                                                 \
    X(bool, IsSummerEventActive, false)                                                                              \
    X(int64_t, SaleShopRemainSec, 0)                                                                                 \
    X(bool, IsPiggyBankFull, false)                                                                                  \
    X(bool, IsStarChestRewardReady, false)                                                                           \
    X(int64_t, StarChestNextSeasonRemainSec, 0)                                                                      \
    X(int32_t, TotalStarCount, 0)                                                                                    \
    X(bool, IsPremiumTicketActive, false)                                                                            \
    X(int32_t, PremiumTicketDay, 1)                                                                                  \
    X(bool, IsQuestUnlocked, false)                                                                                  \
    X(bool, HasQuestRewardReady, false)                                                                              \
    X(bool, HasAchievementRewardReady, false)                                                                        \
    X(bool, HasSNSFeed, false)                                                                                       \
    X(bool, HasSNSUnrewarded, false)                                                                                 \
    X(bool, HasAvatarCollectionRewardPending, false)                                                                 \
    X(bool, IsSignedIn, false)                                                                                       \
    X(bool, IsAppleSignIn, false)                                                                                    \
    X(int64_t, AuthLoginBalloonTime, 0)                                                                              \
    X(int32_t, AuthLoginBalloonDelayHour, 24)                                                                        \
    X(bool, IsLadderOpen, false)                                                                                     \
    X(int32_t, LadderAdsPlayCount, 0)                                                                                \
    X(int64_t, LadderAdsCooldownSec, 0)                                                                              \
    X(bool, IsLadderAdsPlayFull, false)                                                                              \
    X(bool, IsNetworkReachable, true)                                                                                \
    X(bool, HasOneTimePurchase, false)                                                                               \
    X(std::string, PlayGameID, std::string())                                                                        \
    /* the balloon */                                                                                               \
    X(bool, CanGetBalloonReward, false)                                                                              \
    X(int32_t, BalloonRewardKind, 0)                                                                                 \
    /* the main screen's new-item marks */                                                                          \
    X(bool, HasNewCostume, false)                                                                                    \
    X(bool, HasNewGuitar, false)                                                                                     \
    X(bool, HasNewAccessory, false)                                                                                  \
    /* the decoration tab and its shortcut */                                                                       \
    X(bool, CanBuyLatestAlbumDeco, false)                                                                            \
    X(int32_t, LatestAlbumOpenDecoCount, 0)                                                                          \
    X(uint32_t, LatestOpenAlbumUID, 0)                                                                               \
    X(uint32_t, CurrentAlbumUID, 0)                                                                                  \
    X(int32_t, SavedGold, 0)                                                                                         \
    X(int32_t, SavedChocolate, 0)

// Usable as it stands: every fact starts at its default from the list. The getters are virtual but
// the setters are not, so on a derived class with its own getter a setter still writes the base
// field, which that getter need not return. NextStageLevel and IsInfiniteNext go through the
// getters and therefore follow an override.
class ZKLobbyState
{
public:
    // Virtual, so that a derived state can be deleted through a pointer to this class.
    virtual ~ZKLobbyState() = default;

// The entry for BestClearLevel becomes BestClearLevel(), which returns m_BestClearLevel, and
// SetBestClearLevel(int32_t), which writes it. The default is not used in this expansion, but the
// parameter has to be there because the list passes three arguments to whatever macro it is given.
#define ZK_LOBBY_FACT_GET(type, name, init)                                                                         \
    virtual type name() const { return m_##name; }                                                                   \
    void Set##name(type value) { m_##name = value; }
    // A new fact needs just one new line in the list to get its getter, setter and field. Its type
    // travels as a single macro argument, so a type with a bare comma, such as a std::pair of two
    // types, needs an alias first.
    ZK_LOBBY_FACTS(ZK_LOBBY_FACT_GET)
#undef ZK_LOBBY_FACT_GET

    // The stage type of a normal level's stage; false when the level has none.
    virtual bool StageTypeOfLevel(int32_t level, ZKStageType& type) const;
    // The play's earnings the lobby has not shown yet; none without a save.
    virtual ZKPendingRewardEntry* PendingReward() const { return m_pending; }
    // The entry is borrowed and never deleted here. It has to outlive its use through this state,
    // or be taken back by passing null.
    void SetPendingReward(ZKPendingRewardEntry* pending) { m_pending = pending; }

    // The level the home's Start offers: best clear + 1, at most the last
    // normal level, and 1 for a player who cleared nothing.
    int32_t NextStageLevel() const;
    // Past the last normal level Start offers the endless stage.
    bool IsInfiniteNext() const { return BestClearLevel() >= LastNormalLevel(); }

    // What the lobby changes; each of these saves in the game.
    virtual bool IsNewOpen(ZKLobbyOpenKind kind) const { return m_newOpen[static_cast<int>(kind)]; }
    // Clears one kind and leaves the rest: after ClearNewOpen(Pvp) a waiting Puzzle announcement
    // is still reported by IsNewOpen.
    virtual void ClearNewOpen(ZKLobbyOpenKind kind) { m_newOpen[static_cast<int>(kind)] = false; }
    // Raises or lowers the same flag that IsNewOpen reads, so a cleared kind can be announced
    // again.
    void SetNewOpen(ZKLobbyOpenKind kind, bool open) { m_newOpen[static_cast<int>(kind)] = open; }
    // From here on IsLongTimeNoSee() answers false, until its setter raises it again.
    virtual void ResetLongTimeNoSee() { m_IsLongTimeNoSee = false; }
    // Only the "new" mark goes; whether the event is active and whether its daily reward can be
    // taken are separate facts and keep their values.
    virtual void MarkSummerEventSeen() { m_IsSummerEventNew = false; }
    // The seconds left until the next season are another field and stay untouched.
    virtual void ClearStarChestNextSeason() { m_IsStarChestNewSeason = false; }
    // The fact says that the popup should still be shown, so marking it as shown stores false.
    virtual void SetPiggyBankPopupShown() { m_ShouldShowPiggyBankPopup = false; }
    // Takes the value instead of only clearing it, so the mark can go up when the bank fills and
    // down again later.
    virtual void StorePiggyBankFull(bool full) { m_IsPiggyBankFull = full; }
    // AuthLoginBalloonTime() returns this value afterwards; before the first store it gives the
    // list's default of 0.
    virtual void StoreAuthLoginBalloonTime(int64_t unixSeconds) { m_AuthLoginBalloonTime = unixSeconds; }
    // The ad-removal offer is due now; the check marks it shown.
    virtual bool TakeAdsBuyInduce()
    {
        // The answer is read before the flag is cleared, otherwise it would always be false. With
        // the offer due, the first call returns true and the next one false. The getter
        // CheckAdsBuyInduce() looks at the same flag without using it up.
        const bool due = m_CheckAdsBuyInduce;
        m_CheckAdsBuyInduce = false;
        return due;
    }

    // The level's stage type that tests set; the game asks the tables.
    void SetStageType(int32_t level, ZKStageType type);

    // The creation time (unix seconds) of the feed's post of a kind (the
    // feed's post type) and reference; 0 without one.
    virtual int64_t FeedPostTime(int32_t kind, int64_t reference) const;
    // Setting the same kind and reference again replaces the earlier time. A stored time of 0
    // cannot be told apart from having no post, as FeedPostTime returns 0 for both.
    void SetFeedPostTime(int32_t kind, int64_t reference, int64_t unixSeconds);
    // A unix time as the short local date ("2026-01-05"). It may throw on a
    // time it cannot name; the callers report that.
    virtual std::string FormatShortDate(int64_t unixSeconds) const;
    // Passing an empty function takes the formatter away again, and FormatShortDate then returns
    // an empty string.
    void SetDateFormat(std::function<std::string(int64_t)> format) { m_dateFormat = std::move(format); }

protected:
// The semicolon is part of the macro because the list puts no separator between its entries. The
// field is m_ followed by the name exactly as listed, for example m_IsUIIdle, and the hand-written
// actions above rely on that spelling: renaming an entry means changing them too.
#define ZK_LOBBY_FACT_FIELD(type, name, init) type m_##name = init;
    // Protected, so a derived state can reach the fields directly. The functions above may use
    // them before this point, because member function bodies are compiled as if the whole class
    // were already known.
    ZK_LOBBY_FACTS(ZK_LOBBY_FACT_FIELD)
#undef ZK_LOBBY_FACT_FIELD

private:
    // Null means there is no entry, so callers have to check PendingReward() before they use it.
    ZKPendingRewardEntry* m_pending = nullptr;
    // One flag for each ZKLobbyOpenKind, in the order of its values; all start as false.
    bool m_newOpen[5] = {};
    // The highest level with a slot of its own. SetStageType ignores levels outside 1 to 64, and
    // StageTypeOfLevel answers Normal for higher ones up to the last normal level.
    static constexpr int kTypedLevels = 64;
    // The extra slot lets a level serve directly as the index: level 64 uses the last of 65 slots
    // and slot 0 is never used. Slots start at 0, so a level nobody set reads as the stage type
    // with the value 0. Stage type values have to fit into eight signed bits.
    int8_t m_stageTypes[kTypedLevels + 1] = {};
    // Keyed by kind and reference together, so posts of two kinds can share a reference number
    // without overwriting each other.
    std::map<std::pair<int32_t, int64_t>, int64_t> m_feedTimes;
    // Empty until SetDateFormat is called, and FormatShortDate tests for that, since calling an
    // empty std::function would throw.
    std::function<std::string(int64_t)> m_dateFormat;
};
