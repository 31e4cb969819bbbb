#pragma once

#include "ZKRequestShared.h"

#include "ZKGameConstantsTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the login and the account creation ask of the contents rules, the
// tables and the clocks. The contents rules implement it; each rule works on
// the account save the local data manager holds.
class ZKILoginRules
{
public:
    virtual ~ZKILoginRules() = default;

    // Device UTC seconds since 1970, and since year 1.
    virtual int64_t UnixNow() const = 0;
    virtual int64_t UtcNowSeconds() const = 0;

    // The upkeep of every login, in this order; results unused.
    virtual void RefreshOnLogin() = 0;
    virtual void MigrateDataVersion() = 0;
    virtual void RecomputeAchievementSteps() = 0;
    virtual void RegrantAchievementAvatars() = 0;
    virtual void RecomputeCollectionEffects() = 0;

    virtual const ZKGameConstantsTable& Constants() const = 0;
    // The highest normal level that has a stage map.
    virtual int32_t MaxNormalLevel() const = 0;

    // An unfinished PvP match lost at login: the score change of a loss
    // against that enemy, then the change as applied (a floor may cut it).
    virtual int64_t CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const = 0;
    virtual int64_t AddPvpScore(int64_t change) = 0;
    virtual void AddPvpPlayAchievement() = 0;

    // An album's avatar state (0 sit, 1 stand, else not used); none without a row.
    virtual std::optional<int32_t> AlbumAvatarState(uint32_t albumUID) const = 0;
    struct Outfit
    {
        uint32_t CostumeSit = 0, CostumeStand = 0;
        uint32_t GuitarSit = 0, GuitarStand = 0;
        uint32_t AccessorySit = 0, AccessoryStand = 0;
        uint32_t Album = 0;
    };
    virtual Outfit DefaultOutfit() const = 0;

    virtual std::vector<ZKQuestServerItem> QuestList() const = 0;

    // The star chests: the last chest's threshold of a season, the ticket
    // season rewards, the season change and the current indexes.
    virtual int32_t LastStarChestMaxStarCount(int32_t season) const = 0;
    virtual int32_t TicketSeasonRewardCount() const = 0;
    virtual int32_t FindNextTicketSeasonRewardIndex() const = 0;
    virtual bool CanChangeStarChestSeason() const = 0;
    virtual int32_t StarChestSeason() const = 0;
    virtual int32_t StarChestNormalIndex() const = 0;
    virtual int32_t StarChestTicketIndex() const = 0;

    // The player's lines in the Merge Match and PvP rank saves (in memory
    // only), when those modes are open and the player is signed in.
    virtual void UpdateMergeMatchRankLines() = 0;
    virtual void UpdatePvpRankLines() = 0;

    // Account creation: a new id, the new account filled, and the stored
    // preferences of the previous account reset.
    virtual std::string MakeNewUserID() const = 0;
    virtual void InitNewAccount(const std::string& userID) = 0;
    virtual void ResetLocalPrefs() = 0;
};
