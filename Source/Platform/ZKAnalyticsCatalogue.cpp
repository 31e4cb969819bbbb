/*
 * Turns game happenings into named analytics events with a fixed set of parameters. The player's
 * figures are not passed in by callers: they are read through the callbacks given to SetSources,
 * at the moment an event is logged. Small helpers turn numbers, stages and shops into text, and
 * the goods methods funnel into LogItemUse and LogItemEarn, which add the player. The other events
 * are built here and sent through ZKAnalytics, or handed to ZKAnalyticsEvents with the player
 * attached.
 */
#include "ZKAnalyticsCatalogue.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "ZKRequestShared.h"
#include "ZKRewardReceiverSteps.h"
#include "ZKStageEnums.h"

namespace
{
using C = ZKAnalyticsCatalogue;
using P = ZKAnalytics::Parameters;

// An unset source yields a value-initialised T, so a number reads as 0 and a string as empty, and
// events can be logged before SetSources has run.
template <class T> T Read(const std::function<T()>& f)
{
    return f ? f() : T{};
}

const C::Sources& S()
{
    return C::GetSources();
}

std::string Plain(int64_t n)
{
    // No padding. The 64-bit parameter holds a full uint32_t id, so ids above 2147483647 do not
    // turn negative.
    return std::to_string(n);
}

std::string Best()
{
    // The one place that formats the best level as text, at width 4, for Account and for the
    // events that build their own list.
    return C::D4(Read(S().BestClearLevel));
}

std::string Text(std::string_view s)
{
    // Parameters own their strings, so a view has to be copied before it goes into a list.
    return std::string(s);
}

// UserID and AuthID first, the event's own values, BestClearFieldLevel last.
P Account(P own)
{
    // For album 7, LogSelectAlbum yields UserID, AuthID, AlbumUID "7" and BestClearFieldLevel, in
    // that order.
    P p{{"UserID", Read(S().UserID)}, {"AuthID", Read(S().AuthID)}};
    for (auto& kv : own)
        p.push_back(std::move(kv));
    p.emplace_back("BestClearFieldLevel", Best());
    return p;
}

std::string Padded(int64_t n, int width)
{
    return ZKAnalyticsEvents::Padded(n, width);
}

// A snapshot taken at the call; here the best level stays a number, unlike the padded text from
// Best.
ZKAnalyticsPlayer Player()
{
    return {Read(S().UserID), Read(S().AuthID), Read(S().BestClearLevel)};
}
} // namespace

// Replaces the whole set: a source left empty in the new one reads as zero or empty text from then
// on, even if it was set before.
void ZKAnalyticsCatalogue::SetSources(Sources sources)
{
    GetSources() = std::move(sources);
}

// Built on first use, so it is ready however early a caller logs. The reference is writable, and
// SetSources assigns through it.
ZKAnalyticsCatalogue::Sources& ZKAnalyticsCatalogue::GetSources()
{
    static Sources sources;
    return sources;
}

std::string ZKAnalyticsCatalogue::D4(int64_t n)
{
    return Padded(n, 4);
}

std::string ZKAnalyticsCatalogue::D6(int64_t n)
{
    return Padded(n, 6);
}

// The stage type goes into the place by its name from the enum's tag table, not by its number.
std::string ZKAnalyticsCatalogue::StagePlace(std::string_view base, ZKStageType type, int32_t level)
{
    return ZKAnalyticsEvents::StagePlace(
        base, ZKTagEnumTraits<ZKStageType>::Meta().FindName(static_cast<int32_t>(type)), level);
}

// The middle part is fixed: base "play" and stage 12 give "play_Normal_12".
std::string ZKAnalyticsCatalogue::TriPeaksConsumePlace(std::string_view base, uint32_t stageId)
{
    return Text(base) + "_Normal_" + Plain(stageId);
}

std::string ZKAnalyticsCatalogue::GetShopPlaceName(int32_t shopType, uint32_t itemId)
{
    // The position in this list is the shop type, from 0 for "buyconsume" to 13 for "buyEmotion".
    // Inserting or reordering names would relabel existing shops, and the spellings are sent as
    // they stand.
    static constexpr std::string_view names[] = {
        "buyconsume",       "buybooster",   "buynormalheart", "buyinfiniteheart",   "buyCostume",
        "buiGuitar",        "buyAccessory", "buyBGM",         "buyTripeaksConsume", "watermeloneShop",
        "buyPuzzleConsume", "buyWeapon",    "buyPortrait",    "buyEmotion"};
    // A type outside the list, such as -1 or 14, becomes "none" instead of reading past the array.
    const std::string name =
        shopType >= 0 && shopType < static_cast<int32_t>(std::size(names)) ? Text(names[shopType]) : "none";
    // Item 0 means no suffix: shop 0 gives "buyconsume" for item 0 and "buyconsume_5" for item 5,
    // while an unknown shop with item 5 gives "none_5".
    return itemId != 0 ? name + "_" + Plain(itemId) : name;
}

// ---- Goods spent ----

void ZKAnalyticsCatalogue::LogItemUse(std::string_view event, std::string_view item, int32_t used,
                                      int32_t total, std::string_view place)
{
    // Common end of the spending methods below, apart from LogAlbumStarUse. The amounts go through
    // unchecked, so a use of 0 is passed on as well.
    ZKAnalyticsEvents::LogItemUse(event, Player(), item, used, total, place);
}

// The caller names the booster; only the event name is fixed, so different boosters share one
// event and differ by item.
void ZKAnalyticsCatalogue::LogBoosterUseInStage(std::string_view item, int32_t used, int32_t total,
                                                std::string_view base, ZKStageType type, int32_t level)
{
    LogItemUse("itemuse_Booster", item, used, total, StagePlace(base, type, level));
}

void ZKAnalyticsCatalogue::LogHeartUseInStage(int32_t used, int32_t total, std::string_view base,
                                              ZKStageType type, int32_t level)
{
    LogItemUse("itemuse_Heart", "heart", used, total, StagePlace(base, type, level));
}

// Shares its event name with LogTriPeaksConsumeUse; the two are told apart by the form of the
// place text.
void ZKAnalyticsCatalogue::LogConsumeUseInStage(std::string_view item, int32_t used, int32_t total,
                                                std::string_view base, ZKStageType type, int32_t level)
{
    LogItemUse("itemuse_Consume", item, used, total, StagePlace(base, type, level));
}

// Takes a stage id instead of a type and level, because its place comes from TriPeaksConsumePlace.
void ZKAnalyticsCatalogue::LogTriPeaksConsumeUse(std::string_view item, int32_t used, int32_t total,
                                                 std::string_view base, uint32_t stageId)
{
    LogItemUse("itemuse_Consume", item, used, total, TriPeaksConsumePlace(base, stageId));
}

// The place is free text here; the stage variant below builds it and then calls this, so event and
// item name are written once for both.
void ZKAnalyticsCatalogue::LogGoldUse(int32_t used, int32_t total, std::string_view place)
{
    LogItemUse("itemuse_Gold", "gold", used, total, place);
}

void ZKAnalyticsCatalogue::LogGoldUseInStage(int32_t used, int32_t total, std::string_view base,
                                             ZKStageType type, int32_t level)
{
    LogGoldUse(used, total, StagePlace(base, type, level));
}

void ZKAnalyticsCatalogue::LogContinueTicketUse(int32_t used, int32_t total, std::string_view place)
{
    LogItemUse("itemuse_ContinueTicket", "ContinueTicket", used, total, place);
}

void ZKAnalyticsCatalogue::LogContinueTicketUseInStage(int32_t used, int32_t total, std::string_view base,
                                                       ZKStageType type, int32_t level)
{
    LogContinueTicketUse(used, total, StagePlace(base, type, level));
}

// The item id comes first and the shop type last, both plain integers that would convert silently
// if swapped. Item 5 in shop 4 is logged at "buyCostume_5".
void ZKAnalyticsCatalogue::LogGoldUseInShop(uint32_t itemId, int32_t used, int32_t total, int32_t shopType)
{
    LogItemUse("itemuse_Gold", "gold", used, total, GetShopPlaceName(shopType, itemId));
}

// Same place text as for gold in the same shop; the currency shows only in the event and item
// names.
void ZKAnalyticsCatalogue::LogChocoUseInShop(uint32_t itemId, int32_t used, int32_t total, int32_t shopType)
{
    LogItemUse("itemuse_Choco", "choco", used, total, GetShopPlaceName(shopType, itemId));
}

void ZKAnalyticsCatalogue::LogWatermeloneUseInShop(uint32_t itemId, int32_t used, int32_t total,
                                                   int32_t shopType)
{
    LogItemUse("itemuse_Watermelone", "melone", used, total, GetShopPlaceName(shopType, itemId));
}

// Does not go through LogItemUse, since it carries the album and decoration ids and the total star
// count, which is read from the sources at the call.
void ZKAnalyticsCatalogue::LogAlbumStarUse(uint32_t albumId, uint32_t decoId, int32_t used, int32_t total)
{
    ZKAnalyticsEvents::LogAlbumStarUse(Player(), albumId, decoId, used, total, Read(S().TotalDecoStarCount));
}

// ---- Goods earned ----

void ZKAnalyticsCatalogue::LogItemEarn(std::string_view event, std::string_view item, int32_t earned,
                                       int32_t total, std::string_view place)
{
    // Common end of the single-item earning methods. It has no check on the amount; methods that
    // skip empty gains test before calling it.
    ZKAnalyticsEvents::LogItemEarn(event, Player(), item, earned, total, place);
}

// A gain of 0 or less sends nothing, so callers can pass a reward's gold without testing it first.
void ZKAnalyticsCatalogue::LogGoldEarn(int32_t earned, int32_t total, std::string_view place)
{
    if (earned > 0)
        LogItemEarn("itemern_Gold", "gold", earned, total, place);
}

// Relies on the check in LogGoldEarn: with 0 earned the place is still built, but no event goes
// out.
void ZKAnalyticsCatalogue::LogGoldEarnBySource(int32_t earned, int32_t total, std::string_view base,
                                               ZKStageType type, int32_t level)
{
    LogGoldEarn(earned, total, StagePlace(base, type, level));
}

// Guarded like gold: only a positive gain is logged.
void ZKAnalyticsCatalogue::LogChocoEarn(int32_t earned, int32_t total, std::string_view place)
{
    if (earned > 0)
        LogItemEarn("itemern_Choco", "choco", earned, total, place);
}

void ZKAnalyticsCatalogue::LogChocoEarnBySource(int32_t earned, int32_t total, std::string_view base,
                                                ZKStageType type, int32_t level)
{
    LogChocoEarn(earned, total, StagePlace(base, type, level));
}

// Only a positive gain is logged, and LogWatermeloneEarnBySource inherits that by calling this.
void ZKAnalyticsCatalogue::LogWatermeloneEarn(int32_t earned, int32_t total, std::string_view place)
{
    if (earned > 0)
        LogItemEarn("itemern_Watermelone", "melon", earned, total, place);
}

void ZKAnalyticsCatalogue::LogWatermeloneEarnBySource(int32_t earned, int32_t total, std::string_view base,
                                                      ZKStageType type, int32_t level)
{
    LogWatermeloneEarn(earned, total, StagePlace(base, type, level));
}

// The caller supplies the item text, so different kinds of heart can share the event. There is no
// check for 0 here.
void ZKAnalyticsCatalogue::LogHeartEarn(std::string_view item, int32_t earned, int32_t total,
                                        std::string_view place)
{
    LogItemEarn("itemern_Heart", item, earned, total, place);
}

// Unlike the continue ticket below, a gain of 0 is passed on.
void ZKAnalyticsCatalogue::LogPuzzleTicketEarn(int32_t earned, int32_t total, std::string_view place)
{
    LogItemEarn("itemern_PuzzleTicket", "PuzzleTicket", earned, total, place);
}

// Skips gains of 0 or less, as the currencies do.
void ZKAnalyticsCatalogue::LogContinueTicketEarn(int32_t earned, int32_t total, std::string_view place)
{
    if (earned > 0)
        LogItemEarn("itemern_ContinueTicket", "ContinueTicket", earned, total, place);
}

// The item is sent as "AdsSkipTicket" although the event says AdsTicket; a search by item has to
// use the longer name.
void ZKAnalyticsCatalogue::LogAdsTicketEarn(int32_t earned, int32_t total, std::string_view place)
{
    LogItemEarn("itemern_AdsTicket", "AdsSkipTicket", earned, total, place);
}

// Consumables, boosters and weapons leave both the item text and any test for an empty gain to the
// caller.
void ZKAnalyticsCatalogue::LogConsumeEarn(std::string_view item, int32_t earned, int32_t total,
                                          std::string_view place)
{
    LogItemEarn("itemern_Consume", item, earned, total, place);
}

void ZKAnalyticsCatalogue::LogBoosterEarn(std::string_view item, int32_t earned, int32_t total,
                                          std::string_view place)
{
    LogItemEarn("itemern_Booster", item, earned, total, place);
}

void ZKAnalyticsCatalogue::LogWeaponEarn(std::string_view item, int32_t earned, int32_t total,
                                         std::string_view place)
{
    LogItemEarn("itemern_Weapon", item, earned, total, place);
}

void ZKAnalyticsCatalogue::LogRewardEarn(const ZKRewardResult* reward, std::string_view place)
{
    ZKEarnTotals totals;
    // The totals are whatever the sources return now, so they include the reward only if the
    // caller has already credited it.
    totals.Hearts = Read(S().HeartCount);
    totals.AdsSkipTicket = Read(S().AdsSkipTicket);
    totals.Gold = Read(S().Gold);
    totals.Chocolate = Read(S().Chocolate);
    totals.Watermelone = Read(S().Watermelone);
    totals.ContinueTicket = Read(S().ContinueTicket);
    const ZKAnalyticsPlayer who{Read(S().UserID), Read(S().AuthID), Read(S().BestClearLevel)};
    // An unset inventory source is passed on as null. The reward pointer is handed over untested.
    ZKLogRewardEarn(reward, std::string(place), totals, who, S().Inventory ? S().Inventory() : nullptr);
}

// ---- Milestones, purchases, PvP and checks ----

void ZKAnalyticsCatalogue::LogSelectAlbum(uint32_t albumId)
{
    ZKAnalytics::LogEvent("usr_SelectAlbum", Account({{"AlbumUID", Plain(albumId)}}));
}

void ZKAnalyticsCatalogue::LogCompleteCollection(uint32_t collectionId)
{
    ZKAnalytics::LogEvent("usr_CompleteCollection", Account({{"CollectionUID", Plain(collectionId)}}));
}

void ZKAnalyticsCatalogue::LogBalloonComplete(int64_t rewardState)
{
    // The state is written at width 6, not plain like the ids in the neighbouring events.
    ZKAnalytics::LogEvent("usr_BalloonComplete", Account({{"RewardState", D6(rewardState)}}));
}

void ZKAnalyticsCatalogue::LogAchievementClear(uint32_t achievementId, int64_t dIndex, int64_t useValue,
                                               int64_t dValue)
{
    ZKAnalyticsEvents::LogAchievementClear(Player(), achievementId, dIndex, useValue, dValue);
}

void ZKAnalyticsCatalogue::LogBuyAvatar(uint32_t itemId, std::string_view itemTypeName)
{
    P p = Account({{"ItemID", Plain(itemId)}, {"ItemType", Text(itemTypeName)}});
    // These are appended after Account has closed its list, so they follow BestClearFieldLevel.
    // The purchase total is padded to width 4, the two choco counts are plain.
    p.emplace_back("TotalPurchaseCount", D4(Read(S().TotalPurchaseCount)));
    p.emplace_back("ChocoGuitarCount", Plain(Read(S().ChocoGuitarCount)));
    p.emplace_back("ChocoCostumeCount", Plain(Read(S().ChocoCostumeCount)));
    ZKAnalytics::LogEvent("usr_BuyAvatar", p);
}

void ZKAnalyticsCatalogue::LogBuyMusicBGM(uint32_t itemId)
{
    ZKAnalyticsEvents::LogBuyMusicBGM(Player(), itemId);
}

void ZKAnalyticsCatalogue::LogBuyStarTicket()
{
    // Built by hand because the last key is BestClearLevel, while Account would write
    // BestClearFieldLevel.
    ZKAnalytics::LogEvent(
        "usr_BuyStarTicket",
        {{"UserID", Read(S().UserID)}, {"AuthID", Read(S().AuthID)}, {"BestClearLevel", Best()}});
}

void ZKAnalyticsCatalogue::LogBuyAlbumDeco(uint32_t albumId, uint32_t decoId)
{
    // Both ids are sent, the album before the decoration, between the account fields and the best
    // level.
    ZKAnalytics::LogEvent("usr_BuyAlbumDeco",
                          Account({{"AlbumUID", Plain(albumId)}, {"DecoID", Plain(decoId)}}));
}

void ZKAnalyticsCatalogue::LogCompleteAlbum(uint32_t albumId)
{
    ZKAnalytics::LogEvent("usr_CompleteAlbum", Account({{"AlbumUID", Plain(albumId)}}));
}

void ZKAnalyticsCatalogue::LogMusicPlayReward(bool watchedAd)
{
    // Whether an advert was watched travels as text in IsAds, so both cases share one event name.
    ZKAnalytics::LogEvent("usr_MusicPlayReward", Account({{"IsAds", YesNo(watchedAd)}}));
}

void ZKAnalyticsCatalogue::LogStarChestReward(int32_t season, int32_t nIdx, int32_t tIdx, bool complete)
{
    ZKAnalyticsEvents::LogStarChestReward(Player(), season, nIdx, tIdx, complete);
}

void ZKAnalyticsCatalogue::LogDayMissionClear(int32_t groupId, int32_t questId)
{
    ZKAnalyticsEvents::LogDayMissionClear(Player(), groupId, questId);
}

void ZKAnalyticsCatalogue::LogSkipTutorial(uint32_t tutorialId)
{
    // Also keyed BestClearLevel, with the tutorial id ahead of it, so Account does not fit here
    // either.
    ZKAnalytics::LogEvent("dev_SkipTutorial", {{"UserID", Read(S().UserID)},
                                               {"AuthID", Read(S().AuthID)},
                                               {"TutorialID", Plain(tutorialId)},
                                               {"BestClearLevel", Best()}});
}

void ZKAnalyticsCatalogue::LogFailedCheckLastStageVersion(uint32_t stageId, int64_t stored, int64_t current)
{
    // Carries no player fields. SV is the stored version and LV the current one; swapping the
    // arguments would compile without a warning, as both are int64_t.
    ZKAnalytics::LogEvent("dev_FailedCheckLastStageVersion",
                          {{"StageUID", Plain(stageId)}, {"SV", Plain(stored)}, {"LV", Plain(current)}});
}

void ZKAnalyticsCatalogue::LogPurchaseInitFailed(std::string_view message)
{
    ZKAnalytics::LogEvent("chk_PurchaseInitFailed", {{"Msg", Text(message)}});
}

void ZKAnalyticsCatalogue::LogPayment(std::string_view title, std::string_view productId, int32_t quantity,
                                      double price, std::string_view currency, std::string_view transactionId)
{
    ZKAnalytics::LogPayment(title, productId, quantity, price, currency, transactionId);
}

void ZKAnalyticsCatalogue::LogMergeMatchVersionUpdate(int64_t client, int64_t server)
{
    // v_c is the client's version and v_s the server's, the same keys as in the PvP version event.
    ZKAnalytics::LogEvent("chk_MergeMatchVersionUpdate", {{"v_c", Plain(client)}, {"v_s", Plain(server)}});
}

void ZKAnalyticsCatalogue::LogPvpVersionUpdate(int64_t client, int64_t server)
{
    ZKAnalytics::LogEvent("chk_PvpVersionUpdate", {{"v_c", Plain(client)}, {"v_s", Plain(server)}});
}

void ZKAnalyticsCatalogue::LogPvpUserCanceled()
{
    ZKAnalytics::LogEvent("chk_PvpUserCanceled");
}

void ZKAnalyticsCatalogue::LogPvpGiveupWin()
{
    ZKAnalytics::LogEvent("pv_PvpGiveup_Win");
}

void ZKAnalyticsCatalogue::LogPvpGiveupLose()
{
    ZKAnalytics::LogEvent("pv_PvpGiveup_Lose");
}

void ZKAnalyticsCatalogue::LogPvpTimeOut(bool won)
{
    // The outcome is part of the event name, as with the give-up events, so there is no parameter
    // to filter on.
    ZKAnalytics::LogEvent(won ? "pv_PvpTimeOut_Win" : "pv_PvpTimeOut_Lose");
}
