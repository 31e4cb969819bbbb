#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ZKPlayerWeaponEntry
{
    uint32_t WeaponID = 0;
    int32_t WeaponLevel = 0;
    bool operator==(const ZKPlayerWeaponEntry&) const = default;
};

struct ZKPlayerItemEntry
{
    uint32_t ItemUID = 0;
    int32_t Count = 0;
    bool operator==(const ZKPlayerItemEntry&) const = default;
};

struct ZKPlayerStartItem
{
    uint32_t ItemUID = 0;
    bool operator==(const ZKPlayerStartItem&) const = default;
};

// One actor of a play as the start info hands it to the actors. The defaults
// are the stand-in profile of a player who has none yet.
struct ZKIngamePlayerInfo
{
    int32_t ActorId = 0;
    std::string NickName = "test";
    uint32_t PortraitID = 1432067;
    std::string Country = "kr";
    int32_t Win = 0;
    int32_t Lose = 0;
    int64_t Score = 0;
    int32_t Rank = 0; // in the current season's list; 0 without a line
    std::vector<uint32_t> EmotionList;
    uint32_t AIRefID = 20482; // the bot's AI record
    std::vector<ZKPlayerWeaponEntry> Weapons;
    std::vector<ZKPlayerItemEntry> ConsumeItems;
    std::vector<ZKPlayerStartItem> StartItems;

    bool operator==(const ZKIngamePlayerInfo&) const = default;
};
