#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Who spent or earned, as the goods events name them.
struct ZKAnalyticsPlayer
{
    std::string UserID;
    std::string AuthID;
    int32_t BestClearStageLevel = 0;
};

// The named analytics events of the game, with their parameters.
class ZKAnalyticsEvents final
{
public:
    // A downloaded stage file was read.
    static void LogAddressStageSuccess(std::string_view path, std::string_view message);
    // A downloaded stage could not be fetched or read. Sent once per process:
    // a broken download folder would otherwise send one per stage.
    static void LogAddressStageFailed(std::string_view path, std::string_view message);

    // Goods spent ("UseAmount") and earned ("RewardAmount"): the player, the
    // item, the amount and the total after it, the place. Every goods event
    // of the game is written by these two.
    static void LogItemUse(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
                           int32_t used, int32_t total, std::string_view place);
    static void LogItemEarn(std::string_view event, const ZKAnalyticsPlayer& who, std::string_view item,
                            int32_t earned, int32_t total, std::string_view place);
    // Album stars spent on a decoration: the album and decoration, the stars
    // used, the total after it and the decoration stars the player has.
    static void LogAlbumStarUse(const ZKAnalyticsPlayer& who, uint32_t albumId, uint32_t decoId, int32_t used,
                                int32_t total, int32_t totalDecoStars);

    // Account milestones, each with who and the best level last.
    static void LogAchievementClear(const ZKAnalyticsPlayer& who, uint32_t achievementId, int64_t dIndex,
                                    int64_t useValue, int64_t dValue);
    static void LogDayMissionClear(const ZKAnalyticsPlayer& who, int32_t groupId, int32_t questId);
    static void LogStarChestReward(const ZKAnalyticsPlayer& who, int32_t season, int32_t normalIndex,
                                   int32_t ticketIndex, bool complete);
    // The music event names the level "BestClearLevel".
    static void LogBuyMusicBGM(const ZKAnalyticsPlayer& who, uint32_t itemId);

    // The PvP room: a connect asked while a session still ran; a room event
    // that could not be handled; a command refused, duplicated or not sent
    // (the command type's name, the turn).
    static void LogNetworkNotDisconnect();
    static void LogPvpNetworkEventError(std::string_view message);
    static void LogPvpCommandError(std::string_view message, std::string_view commandName, int32_t turn);

    // A stage's place: "general_Normal_0012" (source, stage type, 4-digit level).
    static std::string StagePlace(std::string_view source, std::string_view stageType, int32_t level);
    // A number zero-padded to a width, the sign before the zeros.
    static std::string Padded(int64_t n, int width);

    // Forgets which once-per-process events were sent (tests, a new session).
    static void ResetOnceFlags();
};
