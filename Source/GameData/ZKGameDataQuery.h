#pragma once

// Stateless queries over the loaded tables that many parts of the game
// share. Each reads the tables through their single instances and answers
// 0, false, null or the empty string when a table or row is missing.

#include "ZKContentsCommonData.h"
#include "ZKItemData.h"
#include "ZKStageEnums.h"
#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class ZKAlbumDecoData;
class ZKRewardDropAssignItem;
class ZKStageData;

class ZKGameDataQuery final
{
public:
    // Stage-clear values by stage type (contents-common table).
    static int32_t GetClearChocoReward(ZKStageType stageType);
    static int32_t GetClearChocoNormal();
    static int32_t GetClearChocoHard();
    static int32_t GetClearChocoSuper();
    static int32_t GetClearGoldNormal();
    static int32_t GetClearGoldHard();
    static int32_t GetClearGoldSuper();
    static int32_t GetClearWatermeloneReward(ZKStageType stageType);
    static int32_t GetPiggyBankGoldFactor(ZKStageType stageType);
    static int32_t GetClearStartRewardCount(ZKStageType stageType);
    static float GetClearGoldAdsFactor();
    static int64_t GetMailLifeTimeSec();

    // Peeks into assign drops; a missing or random drop answers 0/false/empty.
    static uint32_t GetFirstAssignItemUID(uint32_t dropID);
    static int32_t GetFirstAssignItemMinCount(uint32_t dropID);
    // The first entry of every group; empty groups give none.
    static std::vector<const ZKRewardDropAssignItem*> GetFirstAssignItems(uint32_t dropID);
    static bool DropContainsItem(uint32_t dropID, uint32_t itemUID);
    static uint32_t GetDropItemUIDByType(uint32_t dropID, ZKItemType itemType);

    // Rank brackets ascend by Rank; the last one catches every higher rank.
    static uint32_t GetMMRankRewardID(int32_t rank);
    static uint32_t GetPvpRankRewardID(int32_t rank);
    static int32_t GetMMRankPrevRank(int32_t rank);
    static int32_t GetPvpRankPrevRank(int32_t rank);
    static int32_t GetMMRankBracketIndex(int32_t rank);
    static int32_t GetPvpRankBracketIndex(int32_t rank);
    // The same over any bracket list (the two lists of the table use these).
    static uint32_t GetRankRewardID(const std::vector<std::unique_ptr<ZKMMRankRewardData>>& brackets,
                                    int32_t rank);
    static int32_t GetRankPrevRank(const std::vector<std::unique_ptr<ZKMMRankRewardData>>& brackets,
                                   int32_t rank);
    static int32_t GetRankBracketIndex(const std::vector<std::unique_ptr<ZKMMRankRewardData>>& brackets,
                                       int32_t rank);

    // Star chests; a season picks each chest's count for it.
    static int32_t GetStarChestIndexByStars(int32_t stars, int32_t season);
    static int32_t GetReachedStarChestCount(int32_t stars, int32_t season);
    static int32_t GetStarChestIndexAfterGain(int32_t starsBefore, int32_t starsAfter, int32_t season);
    static int32_t GetPrevStarChestMaxStar(int32_t chestIndex, int32_t season);
    static int64_t GetCompletedSeasonStars(int32_t season);
    static int64_t GetStarsInCurrentSeason(int64_t stars, int32_t season);
    // (stars - previous chest's count) / (target - previous chest's count);
    // 0 when the two counts are equal rather than a division by zero.
    static float GetStarChestProgress(int32_t stars, int32_t target, int32_t chestIndex, int32_t season);

    // Items and albums.
    static std::string GetAvatarItemPrefabPath(ZKItemType itemType, uint32_t itemUID);
    static ZKAvatarStateType GetItemAvatarState(uint32_t itemUID);
    static bool IsHeartItem(uint32_t itemUID, bool includeEvent);
    // Positions in the well-known lists of ZKGameConstants; -1 when absent.
    static int32_t GetBoosterItemIndex(uint32_t itemUID);
    static int32_t GetConsumeItemIndex(uint32_t itemUID);
    // 0 for an effect that sends no item, or a list too short for it.
    static uint32_t GetCollectMailItemUID(ZKCollectEffectType effectType);
    static bool IsSkillUsedByItem(uint32_t skillUID);
    static bool ListContains(std::span<const uint32_t> list, uint32_t uid);
    static ZKAlbumDecoData* GetAlbumDeco(uint32_t albumUID, uint32_t decoID);
    // 0 after the last album; the first album's id for an unknown one.
    static uint32_t GetNextAlbumUID(uint32_t albumUID);

    // Stages.
    static int32_t CountLayoutBlocks(uint32_t stageUID);
    static engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData* stage);

    // PvP and arithmetic. A score below 1 counts as the default PvP score.
    static int32_t GetPvpMatchingRuleIndex(int64_t score);
    // ceil((percent / 100 + 1) * (a + b)), in 32-bit floats in that order.
    static int32_t ApplyPercentBonus(int32_t a, int32_t b, int32_t percent);
};
