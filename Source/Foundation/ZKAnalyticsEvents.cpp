/*
 * Builds the parameter lists of the named events and passes them to ZKAnalytics::LogEvent. Most
 * player events go through LogAccountEvent, which puts the ids before and the best level after the
 * event's own values; the goods events reach it through LogGoods. The stage, music and PvP events
 * build their lists without it. The only state kept here is the flag that limits the stage failure
 * event to one sending.
 */
#include "ZKAnalyticsEvents.h"

#include "ZKAnalytics.h"

#include <cstdio>
#include <string>

namespace
{
// Set by the first stage failure and cleared only by ResetOnceFlags.
bool g_addressStageFailedSent = false;

void Send(std::string_view name, std::string_view path, std::string_view message)
{
    ZKAnalytics::LogEvent(name, {{"Path", std::string(path)}, {"Msg", std::string(message)}});
}
} // namespace

void ZKAnalyticsEvents::LogAddressStageSuccess(std::string_view path, std::string_view message)
{
    Send("dev_AddressStageSuccess", path, message);
}

void ZKAnalyticsEvents::LogAddressStageFailed(std::string_view path, std::string_view message)
{
    if (g_addressStageFailedSent)
        return;
    // Set before sending, so a record the sink drops or refuses still counts as sent and is not
    // tried again.
    g_addressStageFailedSent = true;
    Send("dev_AddressStageFailed", path, message);
}

namespace
{
using Parameters = ZKAnalytics::Parameters;

// Four digits at least: level 12 gives "0012", while 12345 stays whole.
std::string Best(const ZKAnalyticsPlayer& who)
{
    return ZKAnalyticsEvents::Padded(who.BestClearStageLevel, 4);
}

// UserID and AuthID first, the event's own values, BestClearFieldLevel last.
void LogAccountEvent(std::string_view event, const ZKAnalyticsPlayer& who, Parameters own)
{
    // Parameters keep their order down to the JSON line, so the order of these steps is the order
    // in the record.
    Parameters p{{"UserID", who.UserID}, {"AuthID", who.AuthID}};
    for (auto& kv : own)
        p.push_back(std::move(kv));
    p.emplace_back("BestClearFieldLevel", Best(who));
    ZKAnalytics::LogEvent(event, p);
}

// Both int32_t and uint32_t ids widen to int64_t without loss, so one helper serves them all.
std::string Plain(int64_t n)
{
    return std::to_string(n);
}

// Spending and earning differ only in amountKey. Amounts are padded to six digits: 50 with a total
// of 1200 gives "000050" and "001200".
void LogGoods(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
              const char* amountKey, int32_t amount, int32_t total, std::string_view place)
{
    LogAccountEvent(event, who,
                    {{"ItemName", std::string(item)},
                     {amountKey, ZKAnalyticsEvents::Padded(amount, 6)},
                     {"TotalAmount", ZKAnalyticsEvents::Padded(total, 6)},
                     {"Place", std::string(place)}});
}
} // namespace

void ZKAnalyticsEvents::LogItemUse(std::string_view event, const ZKAnalyticsPlayer& who,
                                   std::string_view item, int32_t used, int32_t total, std::string_view place)
{
    LogGoods(event, who, item, "UseAmount", used, total, place);
}

void ZKAnalyticsEvents::LogItemEarn(std::string_view event, const ZKAnalyticsPlayer& who,
                                    std::string_view item, int32_t earned, int32_t total,
                                    std::string_view place)
{
    LogGoods(event, who, item, "RewardAmount", earned, total, place);
}

void ZKAnalyticsEvents::LogAlbumStarUse(const ZKAnalyticsPlayer& who, uint32_t albumId, uint32_t decoId,
                                        int32_t used, int32_t total, int32_t totalDecoStars)
{
    // Not sent through LogGoods, since this record has the album and decoration ids and a third
    // amount but no Place.
    LogAccountEvent("itemuse_AlbumStar", who,
                    {{"AlbumID", Plain(albumId)},
                     {"DecoID", Plain(decoId)},
                     {"ItemName", "AlbumStar"},
                     {"UseAmount", Padded(used, 6)},
                     {"TotalAmount", Padded(total, 6)},
                     {"TotalDecoStar", Padded(totalDecoStars, 6)}});
}

void ZKAnalyticsEvents::LogAchievementClear(const ZKAnalyticsPlayer& who, uint32_t achievementId,
                                            int64_t dIndex, int64_t useValue, int64_t dValue)
{
    LogAccountEvent("usr_AchievementClear", who,
                    {{"AchieID", Plain(achievementId)},
                     {"DIndex", Plain(dIndex)},
                     {"UseValue", Plain(useValue)},
                     {"DValue", Plain(dValue)}});
}

void ZKAnalyticsEvents::LogDayMissionClear(const ZKAnalyticsPlayer& who, int32_t groupId, int32_t questId)
{
    LogAccountEvent("usr_DayMissionClear", who, {{"GroupID", Plain(groupId)}, {"QuestID", Plain(questId)}});
}

void ZKAnalyticsEvents::LogStarChestReward(const ZKAnalyticsPlayer& who, int32_t season, int32_t normalIndex,
                                           int32_t ticketIndex, bool complete)
{
    // Parameter values are strings, so the flag is written as the word "True" or "False".
    LogAccountEvent("usr_StarChestReward", who,
                    {{"Season", Plain(season)},
                     {"NIdx", Plain(normalIndex)},
                     {"TIdx", Plain(ticketIndex)},
                     {"IsComplete", complete ? "True" : "False"}});
}

void ZKAnalyticsEvents::LogBuyMusicBGM(const ZKAnalyticsPlayer& who, uint32_t itemId)
{
    // Built by hand because LogAccountEvent would name the last key "BestClearFieldLevel"; the ids
    // and the padded level are otherwise the same.
    ZKAnalytics::LogEvent("usr_BuyMusicBGM", {{"UserID", who.UserID},
                                              {"AuthID", who.AuthID},
                                              {"ItemID", Plain(itemId)},
                                              {"BestClearLevel", Best(who)}});
}

void ZKAnalyticsEvents::LogNetworkNotDisconnect()
{
    ZKAnalytics::LogEvent("chk_NetworkNotDisconnect");
}

void ZKAnalyticsEvents::LogPvpNetworkEventError(std::string_view message)
{
    // The key is lower-case "msg" here and in the command error, but "Msg" in the stage events; a
    // reader of the records must match each spelling.
    ZKAnalytics::LogEvent("chk_PvpNetworkEventError", {{"msg", std::string(message)}});
}

void ZKAnalyticsEvents::LogPvpCommandError(std::string_view message, std::string_view commandName,
                                           int32_t turn)
{
    ZKAnalytics::LogEvent(
        "chk_PvpCommandErr",
        {{"msg", std::string(message)}, {"cmd", std::string(commandName)}, {"turn", Plain(turn)}});
}

std::string ZKAnalyticsEvents::StagePlace(std::string_view source, std::string_view stageType, int32_t level)
{
    // The level is padded to at least four digits, so 7 ends in "_0007" and 12345 in "_12345".
    return std::string(source) + "_" + std::string(stageType) + "_" + Padded(level, 4);
}

std::string ZKAnalyticsEvents::Padded(int64_t n, int width)
{
    char text[32];
    // printf counts the sign in the width, so a negative number gets one more: -5 at width 4
    // prints as "-0005", with as many digits as "0005". Numbers longer than the width are not cut.
    // The cast matches %lld, as int64_t is plain long on some platforms.
    std::snprintf(text, sizeof text, "%0*lld", width + (n < 0 ? 1 : 0), static_cast<long long>(n));
    return text;
}

void ZKAnalyticsEvents::ResetOnceFlags()
{
    // The next stage failure is then sent again, once.
    g_addressStageFailedSent = false;
}
