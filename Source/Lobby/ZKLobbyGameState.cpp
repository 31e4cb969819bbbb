/*
 * Answers the lobby's questions from live state at the moment of each call; no result is cached.
 * The save-backed answers test HasAccount first and then ask ZKContentsRules, while others go
 * through a callback in m_sources that may be empty or return null. When its route is unavailable,
 * a getter falls back to a neutral answer such as false, 0 or an empty string, and a setter does
 * nothing. A few fallbacks differ on purpose: the endless level and the ticket day are 1, and a
 * missing idle or network hook counts as true.
 */
#include "ZKLobbyGameState.h"

#include "ZKAlbumSceneManager.h"
#include "ZKContentsContext.h"
#include "ZKContentsMissions.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKFieldData.h"
#include "ZKLocalDataQuery.h"
#include "ZKPopupServices.h"
#include "ZKSNSState.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStoredPrefs.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTutorialController.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserDataRegistry.h"

#include <algorithm>

namespace
{
// The list depends on the map type selected right now, so callers fetch it on each call instead of
// keeping the pointer. Null means the field category is not there, and callers must test for it.
const ZKFieldCategory::FieldList* NormalFields()
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    return fields ? fields->GetNormalFieldList(ZKContentsRules::GetMapSelectType()) : nullptr;
}
} // namespace

bool ZKLobbyGameState::HasAccount() const
{
    // This is the guard for everything here that dereferences ZKContentsRules::Account(). A new
    // method that reads the save must test it first, because the lobby can also run without an
    // account.
    return ZKContentsRules::Context().Account != nullptr;
}

int32_t ZKLobbyGameState::BestClearLevel() const
{
    // The query wins whenever it exists: even a 0 from it is returned as it is, and the rules are
    // asked only when there is no query.
    if (const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr)
        return query->GetBestClearStageLevel();
    return HasAccount() ? ZKContentsRules::GetBestClearStageLevel() : 0;
}

int32_t ZKLobbyGameState::LastNormalLevel() const
{
    // The highest normal level that has a stage.
    int32_t last = 0;
    // The stage category is tested before the fields are fetched, so without stages the list stays
    // null, the loop is skipped and the answer is 0.
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    if (const ZKFieldCategory::FieldList* list = stages ? NormalFields() : nullptr)
        for (const auto& field : *list)
            if (field && field->Level > last && stages->Datas.Find(field->StageMapUID))
                last = field->Level;
    // The whole list was scanned because its order is not relied on. With fields at levels 5, 3
    // and 6, where only 6 has no stage, the result is 5.
    return last;
}

int32_t ZKLobbyGameState::InfiniteLevel() const
{
    // The endless level is never below 1: a saved 0 gives 1, a saved 37 stays 37, and no account
    // gives 1 as well.
    return HasAccount() ? std::max(1, ZKContentsRules::Account().OnlyClientData.InfiniteStageLevel) : 1;
}

// Goes from level to field to stage. On false, type is left as the caller set it, so a caller must
// either check the result or preset a default.
bool ZKLobbyGameState::StageTypeOfLevel(int32_t level, ZKStageType& type) const
{
    const ZKFieldData* field = ZKContentsRules::GetNormalFieldByLevel(level);
    const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    // Find gives a pointer to the table's entry, and that entry is itself a pointer that may be
    // empty, which is why the next line tests both.
    const auto* stage = field && stages ? stages->Datas.Find(field->StageMapUID) : nullptr;
    if (!stage || !*stage)
        return false;
    type = (*stage)->StageType;
    return true;
}

ZKPendingRewardEntry* ZKLobbyGameState::PendingReward() const
{
    // The raw pointer is passed on without taking ownership, and null stands for no entry. Changes
    // made through it reach the object the source returned.
    return m_sources.Pending ? m_sources.Pending() : nullptr;
}

int64_t ZKLobbyGameState::FeedPostTime(int32_t kind, int64_t reference) const
{
    // Each link of the chain from registry to feed to post may be missing, and any gap ends in 0,
    // which callers must read as no post. The kind is cast without a range check, so it has to be
    // a value of ZKSNSPostType.
    ZKUserDataRegistry* registry = m_sources.Registry ? m_sources.Registry() : nullptr;
    const ZKSNSState* feed = registry ? registry->GetModuleByType<ZKSNSState>() : nullptr;
    const ZKSNSFeedItem* post = feed ? feed->FindItem(static_cast<ZKSNSPostType>(kind), reference) : nullptr;
    return post ? post->CreatedUtcSec : 0;
}

std::string ZKLobbyGameState::FormatShortDate(int64_t unixSeconds) const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query ? query->FormatDate(unixSeconds, true) : std::string();
}

int64_t ZKLobbyGameState::UnixNow() const
{
    // Needs no account test, unlike the facts that read the save.
    return ZKContentsRules::UnixNow();
}

bool ZKLobbyGameState::IsTutorialStepRunning() const
{
    const ZKTutorialController* tutorial = ZKTutorialController::Instance();
    return tutorial != nullptr && tutorial->IsStepRunning();
}

bool ZKLobbyGameState::IsUIIdle() const
{
    // A missing hook counts as idle. If it counted as busy, anything waiting for an idle screen
    // would wait for good in a setup that has no such hook.
    return !m_sources.IsUIIdle || m_sources.IsUIIdle();
}

int32_t ZKLobbyGameState::SavedGold() const
{
    return HasAccount() ? ZKContentsRules::Account().UserData.Gold : 0;
}

int32_t ZKLobbyGameState::SavedChocolate() const
{
    return HasAccount() ? ZKContentsRules::Account().UserData.Chocolate : 0;
}

std::string ZKLobbyGameState::PlayGameID() const
{
    return HasAccount() ? ZKContentsRules::Account().UserData.PlayGameID : std::string();
}

bool ZKLobbyGameState::HasPvpForceLoseReward() const
{
    return HasAccount() && ZKContentsRules::HasPvpForceLoseReward();
}

bool ZKLobbyGameState::CanGetBeginUserReward() const
{
    return HasAccount() && ZKContentsRules::CanGetBeginUserReward();
}

bool ZKLobbyGameState::IsDailyRewardAvailable() const
{
    // This fact depends on the query alone. HasAccount is not tested, so whoever supplies the
    // query decides when it is available.
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->IsDailyRewardAvailable();
}

bool ZKLobbyGameState::IsPiggyBankOpen() const
{
    return HasAccount() && ZKContentsRules::IsPiggyBankOpen();
}

bool ZKLobbyGameState::ShouldShowPiggyBankPopup() const
{
    // Without preferences the popup is not offered, which matches the setter below: it could not
    // record that the popup was shown.
    const ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr;
    return prefs && prefs->ShouldShowPiggyBankPopup();
}

void ZKLobbyGameState::SetPiggyBankPopupShown()
{
    if (ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr)
        prefs->SetPiggyBankPopupShown();
}

bool ZKLobbyGameState::IsPvpOpen() const
{
    return HasAccount() && ZKContentsRules::IsPvpOpen();
}

bool ZKLobbyGameState::IsMergeMatchOpen() const
{
    return HasAccount() && ZKContentsRules::IsMergeMatchOpen();
}

bool ZKLobbyGameState::HasLiveMail() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->HasValidMail();
}

bool ZKLobbyGameState::HasNewMail() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->HasNewMail();
}

float ZKLobbyGameState::MusicPlayProgress() const
{
    return HasAccount() ? ZKContentsRules::GetMusicPlayProgress() : 0.0f;
}

bool ZKLobbyGameState::HasNewMusic() const
{
    return HasAccount() && ZKContentsRules::HasNewMusic();
}

int64_t ZKLobbyGameState::SaleShopRemainSec() const
{
    return HasAccount() ? ZKContentsRules::GetSaleShopRemainSec() : 0;
}

bool ZKLobbyGameState::IsPiggyBankFull() const
{
    const ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr;
    return prefs && prefs->IsPiggyBankFull();
}

void ZKLobbyGameState::StorePiggyBankFull(bool full)
{
    // The preference is stored as the number 1 or 0, not as a bool. Without preferences the value
    // is dropped, and IsPiggyBankFull keeps answering false.
    if (ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr)
        prefs->SetPiggyBankFull(full ? 1 : 0);
}

bool ZKLobbyGameState::IsStarChestRewardReady() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->HasStarChestRewardReady();
}

int64_t ZKLobbyGameState::StarChestNextSeasonRemainSec() const
{
    return HasAccount() ? ZKContentsRules::GetStarChestNextSeasonRemainSec() : 0;
}

int32_t ZKLobbyGameState::TotalStarCount() const
{
    return HasAccount() ? ZKContentsRules::GetTotalStarCount() : 0;
}

bool ZKLobbyGameState::IsStarChestNewSeason() const
{
    return HasAccount() && ZKContentsRules::IsStarChestNewSeason();
}

void ZKLobbyGameState::ClearStarChestNextSeason()
{
    if (HasAccount())
        ZKContentsRules::ClearStarChestNextSeason();
}

bool ZKLobbyGameState::IsPremiumTicketActive() const
{
    return HasAccount() && ZKContentsRules::IsPremiumTicketActive();
}

bool ZKLobbyGameState::IsQuestUnlocked() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->IsQuestUnlocked();
}

bool ZKLobbyGameState::HasQuestRewardReady() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->HasQuestRewardReady();
}

bool ZKLobbyGameState::HasSNSFeed() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->HasSNSPosts();
}

bool ZKLobbyGameState::HasAvatarCollectionRewardPending() const
{
    return HasAccount() && ZKContentsRules::HasAvatarCollectionRewardPending();
}

bool ZKLobbyGameState::IsSignedIn() const
{
    // A missing hook reads as signed out, the opposite of the idle and network hooks, which
    // default to true.
    return m_sources.IsSignedIn && m_sources.IsSignedIn();
}

int64_t ZKLobbyGameState::AuthLoginBalloonTime() const
{
    const ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr;
    // The 0 for absent preferences looks the same to the caller as a stored 0.
    return prefs ? prefs->GetAuthLoginBalloonTime() : 0;
}

void ZKLobbyGameState::StoreAuthLoginBalloonTime(int64_t unixSeconds)
{
    if (ZKPrefKeys* prefs = m_sources.Prefs ? m_sources.Prefs() : nullptr)
        prefs->SetAuthLoginBalloonTime(unixSeconds);
}

bool ZKLobbyGameState::CanGetBalloonReward() const
{
    return HasAccount() && ZKContentsRules::CanGetBalloonReward();
}

int32_t ZKLobbyGameState::BalloonRewardKind() const
{
    return HasAccount() ? ZKContentsRules::GetBalloonRewardKind() : 0;
}

bool ZKLobbyGameState::IsSummerEventActive() const
{
    return HasAccount() && ZKContentsRules::IsSummerEventActive();
}

int32_t ZKLobbyGameState::SummerEventType() const
{
    return HasAccount() ? ZKContentsRules::GetSummerEventType() : 0;
}

// Pairs with ClearNewOpen, which handles the same kinds. A new ZKLobbyOpenKind needs a case in
// both, or its mark would be readable but never cleared through this class.
bool ZKLobbyGameState::IsNewOpen(ZKLobbyOpenKind kind) const
{
    if (!HasAccount())
        return false;
    // There is no default case, so compilers that check enum switches can warn when a kind is
    // added and not handled here.
    switch (kind)
    {
    case ZKLobbyOpenKind::MergeMatch: return ZKContentsRules::IsMergeMatchNewOpen();
    case ZKLobbyOpenKind::Pvp: return ZKContentsRules::IsPvpNewOpen();
    case ZKLobbyOpenKind::Puzzle: return ZKContentsRules::IsPuzzleNewOpen();
    case ZKLobbyOpenKind::TriPeaks: return ZKContentsRules::IsTriPeaksNewOpen();
    case ZKLobbyOpenKind::SaleShop: return ZKContentsRules::IsSaleShopNewOpen();
    }
    // Reached only by a kind that has no case above, which then counts as not newly open.
    return false;
}

void ZKLobbyGameState::ClearNewOpen(ZKLobbyOpenKind kind)
{
    if (!HasAccount())
        return;
    // Each kind clears only its own mark and the others stay set. A kind without a case is
    // ignored.
    switch (kind)
    {
    case ZKLobbyOpenKind::MergeMatch: ZKContentsRules::ClearMergeMatchNewOpen(); break;
    case ZKLobbyOpenKind::Pvp: ZKContentsRules::ClearPvpNewOpen(); break;
    case ZKLobbyOpenKind::Puzzle: ZKContentsRules::ClearPuzzleNewOpen(); break;
    case ZKLobbyOpenKind::TriPeaks: ZKContentsRules::ClearTriPeaksNewOpen(); break;
    case ZKLobbyOpenKind::SaleShop: ZKContentsRules::ClearSaleShopNewOpen(); break;
    }
}

bool ZKLobbyGameState::TakeAdsBuyInduce()
{
    return HasAccount() && ZKContentsRules::CheckAdsBuyInduce();
}

bool ZKLobbyGameState::IsSummerEventNew() const
{
    return HasAccount() && ZKContentsRules::IsSummerEventNew();
}

void ZKLobbyGameState::MarkSummerEventSeen()
{
    if (HasAccount())
        ZKContentsRules::MarkSummerEventSeen();
}

bool ZKLobbyGameState::IsAppEvaluateDue() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    // The option is a callback that may be unset. The chain in the return tests account, query and
    // option in that order, so option() runs only once all three are there, and its result feeds
    // the query's decision.
    const auto& option = ZKPopupServices::Get().ReviewOption;
    return HasAccount() && query && option && query->ShouldShowAppReview(option());
}

bool ZKLobbyGameState::HasNewCostume() const
{
    // Costume, guitar and accessory share one rule and differ only in the item type passed, so a
    // change to one of the three usually belongs in all of them.
    return HasAccount() && ZKContentsRules::HasNewAvatarOfType(ZKItemType::Costume);
}

bool ZKLobbyGameState::HasNewGuitar() const
{
    return HasAccount() && ZKContentsRules::HasNewAvatarOfType(ZKItemType::Guitar);
}

bool ZKLobbyGameState::HasNewAccessory() const
{
    return HasAccount() && ZKContentsRules::HasNewAvatarOfType(ZKItemType::Accessory);
}

bool ZKLobbyGameState::CanBuyLatestAlbumDeco() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query && query->CanBuySaleDeco();
}

int32_t ZKLobbyGameState::LatestAlbumOpenDecoCount() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query ? query->GetOpenDecoCount() : 0;
}

uint32_t ZKLobbyGameState::LatestOpenAlbumUID() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    // 0 stands for no query here and in CurrentAlbumUID, so test for it before using the result as
    // a key.
    return query ? query->GetLastOpenAlbumUID() : 0;
}

uint32_t ZKLobbyGameState::CurrentAlbumUID() const
{
    const ZKLocalDataQuery* query = m_sources.Query ? m_sources.Query() : nullptr;
    return query ? query->GetCurrentAlbumUID() : 0;
}

// Fetches a player data module by its type. A missing registry callback, a null registry and an
// absent module all end in null, so each caller needs just one test. The pointer is not owned, and
// is looked up again on each call.
template <class Module> Module* ZKLobbyGameState::FindModule() const
{
    ZKUserDataRegistry* registry = m_sources.Registry ? m_sources.Registry() : nullptr;
    return registry ? registry->GetModuleByType<Module>() : nullptr;
}

ZKStageType ZKLobbyGameState::InfiniteStageType() const
{
    // The endless stage keeps the type of the level it stands on.
    ZKStageType type = ZKStageType::Normal;
    // Without an account the lookup is skipped and Normal stands. With one, the level from
    // InfiniteLevel is at least 1, so a saved 0 takes the type of level 1's stage. A level without
    // a stage falls back to Normal.
    if (HasAccount() && !StageTypeOfLevel(InfiniteLevel(), type))
        type = ZKStageType::Normal;
    return type;
}

bool ZKLobbyGameState::IsAlbumEditMode() const
{
    const ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get();
    // The album manager may be absent, which counts as not editing.
    return album && album->IsEditMode();
}

bool ZKLobbyGameState::IsLongTimeNoSee() const
{
    // Asking does not reset anything here. The caller has to call ResetLongTimeNoSee once it has
    // dealt with the absence.
    return m_sources.IsLongTimeNoSee && m_sources.IsLongTimeNoSee();
}

void ZKLobbyGameState::ResetLongTimeNoSee()
{
    if (m_sources.ResetLongTimeNoSee)
        m_sources.ResetLongTimeNoSee();
}

bool ZKLobbyGameState::CanGetSummerEventDailyReward() const
{
    const ZKSummerEventState* summer = FindModule<ZKSummerEventState>();
    // The event must be active as well as the reward takeable, so a module that still reports a
    // reward after the event has ended does not offer it. IsSummerEventActive also brings in the
    // account test.
    return summer && IsSummerEventActive() && summer->CanTakeDailyReward();
}

int32_t ZKLobbyGameState::SummerEventRewardDay() const
{
    const ZKSummerEventState* summer = FindModule<ZKSummerEventState>();
    // The index is passed on without an offset. It is the event's own counter, separate from the
    // one DailyRewardDay reads out of the account module, though both fields have the same name.
    return summer ? summer->Daily.DailyRewardIndex : 0;
}

int32_t ZKLobbyGameState::DailyRewardDay() const
{
    const ZKUserAccountInfo* account = FindModule<ZKUserAccountInfo>();
    return account ? account->Daily.DailyRewardIndex : 0;
}

bool ZKLobbyGameState::HasNewQuestReward() const
{
    // Reads a mark through the rules, whereas HasQuestRewardReady asks the query. The two can
    // differ, so one must not be swapped for the other.
    return HasAccount() && ZKContentsRules::HasQuestRewardMark();
}

bool ZKLobbyGameState::IsStoreReady() const
{
    return m_sources.IsStoreReady && m_sources.IsStoreReady();
}

bool ZKLobbyGameState::IsTriPeaksPlayable() const
{
    return HasAccount() && ZKContentsRules::HasTriPeaksOpenTheme();
}

bool ZKLobbyGameState::IsPuzzleContentsPlayable() const
{
    return HasAccount() && ZKContentsRules::HasPuzzleOpenTheme();
}

bool ZKLobbyGameState::IsUnbiasedClockAvailable() const
{
    // The clock hangs on the rules' context and not on the account, so this can be true without a
    // save. Both a missing clock and an unavailable one give false.
    const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
    return clock && clock->IsAvailable();
}

bool ZKLobbyGameState::IsPvpSeasonRewardReady() const
{
    return HasAccount() && ZKContentsRules::IsPvpSeasonRewardReady();
}

bool ZKLobbyGameState::IsMergeMatchRewardReady() const
{
    return HasAccount() && ZKContentsRules::IsMergeMatchRewardReady();
}

bool ZKLobbyGameState::IsEventShopShown() const
{
    return HasAccount() && ZKContentsRules::IsWatermelonShopOpen();
}

int32_t ZKLobbyGameState::PremiumTicketDay() const
{
    // Without an account the ticket shows its first day, not 0, since days are counted from 1.
    if (!HasAccount())
        return 1;
    const int32_t days = ZKContentsTables::CommonValue([](const ZKContentsCommonCategory& c)
                                                       { return c.PremiumTicketDurationDay; });
    // Turns an index that counts down into a day that counts up. With a duration of 30, index 30
    // gives 30 - 30 + 1 = 1, and index 1 gives day 30. The index is expected to lie between 1 and
    // the duration, as nothing clamps the result.
    return days - ZKContentsRules::GetPremiumTicketDayIndex() + 1;
}

bool ZKLobbyGameState::HasAchievementRewardReady() const
{
    if (!HasAccount())
        return false;
    const auto& list = ZKContentsRules::Account().AchievementData.AchievementDataList;
    // The state is worked out for each item from its UID and not read from the list. The search
    // stops at the first item in the Goal state, and an empty list gives false.
    return std::any_of(
        list.begin(), list.end(),
        [](const ZKLocalAchievementItemData& a)
        { return ZKContentsMissions::GetAchievementState(a.AchievenemtUID) == ZKAchievementState::Goal; });
}

bool ZKLobbyGameState::HasSNSUnrewarded() const
{
    // Asks the feed module itself, while HasSNSFeed asks the query. Without the module nothing
    // counts as unrewarded.
    const ZKSNSState* feed = FindModule<ZKSNSState>();
    return feed && feed->HasUnrewardedItem();
}

bool ZKLobbyGameState::IsAppleSignIn() const
{
    return m_sources.IsAppleSignIn && m_sources.IsAppleSignIn();
}

int32_t ZKLobbyGameState::AuthLoginBalloonDelayHour() const
{
    // The second argument is the fallback for when the table has no value to give. The
    // ZKLobbyState:: prefix matters: it calls the base version directly, while an unqualified call
    // would dispatch back to this override and recurse without end.
    return ZKContentsTables::CommonValue([](const ZKContentsCommonCategory& c)
                                         { return c.AuthLoginBalloonShowDelayHour; },
                                         ZKLobbyState::AuthLoginBalloonDelayHour());
}

bool ZKLobbyGameState::IsLadderOpen() const
{
    // The ladder counts as open exactly when the rules say its ads are available; the play count
    // and the cooldown are not combined in here.
    return HasAccount() && ZKContentsRules::IsLadderAdsAvailable();
}

int32_t ZKLobbyGameState::LadderAdsPlayCount() const
{
    return HasAccount() ? ZKContentsRules::GetLadderAdsPlayCount() : 0;
}

int64_t ZKLobbyGameState::LadderAdsCooldownSec() const
{
    return HasAccount() ? ZKContentsRules::GetLadderAdsCooldownSec() : 0;
}

bool ZKLobbyGameState::IsLadderAdsPlayFull() const
{
    return HasAccount() && ZKContentsRules::IsLadderAdsPlayFull();
}

bool ZKLobbyGameState::IsNetworkReachable() const
{
    // A missing hook counts as reachable, so the lobby is treated as offline only when a hook says
    // so.
    return !m_sources.IsNetworkReachable || m_sources.IsNetworkReachable();
}

bool ZKLobbyGameState::HasOneTimePurchase() const
{
    // Query() folds a missing callback and a null result into one null, the same test that other
    // methods here write out in full.
    const ZKLocalDataQuery* query = Query();
    return query && query->HasOneTimePurchase();
}
