#pragma once

#include "ZKRankContentsManager.h"

#include <cstdint>

// The ranked side of PvP: monthly UTC seasons, the score change of a game,
// and the refresh of the current and previous rank lists behind the backend's
// PvP version ("pvpv").
class ZKPvpContentsManager final : public ZKRankContentsManager
{
public:
    static constexpr const char* VersionNodeName = "pvpv";

    static ZKPvpContentsManager* Instance();
    // The manager on a kept object of the current world, made once.
    static ZKPvpContentsManager* CreateInstance();

    static int32_t GetSeasonIndex(int64_t time);
    static int64_t GetSeasonStartTime(int64_t time);
    static int64_t GetSeasonEndTime(int64_t time);
    // The season's PvP field: the seasons walk through the fields.
    static int32_t FieldLevelOfSeason(int32_t season, int32_t fieldLevelCount);
    // The signed score change of one won or lost game; a score of 0 is a new
    // player's start score.
    static int64_t CalcEloModPoint(int64_t myScore, int64_t otherScore, bool isWin);

    // The app's PvP build; the backend's version above it asks for an update.
    static int32_t s_clientVersion;
    static int32_t s_serverVersion;

    int32_t SeasonIndex(int64_t time) const override { return GetSeasonIndex(time); }
    int64_t FreezeTime(int64_t seasonStart) const override;
    int64_t DefaultRankIntervalSec() const override;
    const char* VersionNode() const override { return VersionNodeName; }
    int32_t ClientVersion() const override { return s_clientVersion; }
    int32_t ServerVersion() const override { return s_serverVersion; }
    void SetServerVersion(int32_t version) override { s_serverVersion = version; }
};
