#pragma once

#include "ZKPlayCommand.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZKCommandQueue;
struct ZKIngameStartInfo;

struct ZKPlayRecordEntry
{
    uint32_t ItemUID = 0;
    uint16_t Count = 0;
    bool operator==(const ZKPlayRecordEntry&) const = default;
};

struct ZKPlayRecordStartItem
{
    uint32_t ItemUID = 0;
    bool operator==(const ZKPlayRecordStartItem&) const = default;
};

// What an interrupted play is resumed from: the stage identity, the seed it
// used, the items it started with and every action committed so far. The
// board itself is rebuilt by replaying the actions.
struct ZKPlayRecord
{
    int32_t Version = 0; // the build that wrote it; another build refuses it
    uint32_t FieldUID = 0;
    int32_t FieldLevel = 0;
    int32_t GameKind = 0;
    uint32_t StageUID = 0;
    int64_t StageVersion = 0;
    uint32_t StageChecksum = 0;
    int32_t RevivalTurnBonus = 0;
    int32_t RandomSeed = 0;
    int32_t ElapsedPlayTime = 0;
    bool IsInfinite = false;
    int32_t MoveTurnCount = 0;
    std::vector<ZKPlayRecordEntry> Items;
    std::vector<ZKPlayRecordStartItem> StartItems;
    std::vector<ZKPlayCommand> Commands;

    // The record of a running play; none when the start info has no player
    // for its own actor. Counts above 65535 are kept as 65535.
    static std::optional<ZKPlayRecord> Build(const ZKIngameStartInfo& start, const ZKCommandQueue& queue,
                                             int32_t seed, float elapsedPlaySeconds, int32_t appBuildNumber);

    bool operator==(const ZKPlayRecord&) const = default;
};
