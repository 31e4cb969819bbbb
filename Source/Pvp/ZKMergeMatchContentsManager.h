#pragma once

#include "ZKRankContentsManager.h"

#include <cstdint>

// The ranked side of Merge Match: weekly seasons from Friday 2022-10-14 UTC,
// and the refresh of the current and previous rank lists behind the
// backend's Merge Match version ("mmv").
class ZKMergeMatchContentsManager final : public ZKRankContentsManager
{
public:
    static constexpr const char* VersionNodeName = "mmv";
    static constexpr int32_t Version = 4;

    static ZKMergeMatchContentsManager* Instance();
    static ZKMergeMatchContentsManager* CreateInstance();

    static int32_t GetSeasonIndex(int64_t time);
    static int64_t GetSeasonStartTime(int64_t time);

    static int32_t s_serverVersion;

    int32_t SeasonIndex(int64_t time) const override { return GetSeasonIndex(time); }
    int64_t FreezeTime(int64_t seasonStart) const override;
    int64_t DefaultRankIntervalSec() const override;
    const char* VersionNode() const override { return VersionNodeName; }
    int32_t ClientVersion() const override { return Version; }
    int32_t ServerVersion() const override { return s_serverVersion; }
    void SetServerVersion(int32_t version) override { s_serverVersion = version; }
};
