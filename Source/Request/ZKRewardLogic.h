#pragma once

#include "ZKRequestShared.h"

#include "ZKRewardData.h"

#include <cstdint>
#include <string>
#include <vector>

class ZKItemCategory;
class ZKItemData;
struct ZKGameConstantsTable;
struct ZKLocalSNSItemData;
enum class ZKItemType : int32_t;

// One line of a reward popup.
struct ZKRewardEntry
{
    bool IsMail = false;
    uint32_t ItemUID = 0;
    int32_t Count = 0;
    std::string IconAtlas;
    std::string IconSprite;
    int32_t PieceCount = 0;
    bool IsBuy = false;
};

// Rolls the reward drops of the tables into summaries, builds and multiplies
// summaries, lists a granted result for the reward popups and copies a feed
// post into the record a response carries. Every draw comes from the
// generator the caller passes (uniform in [0, 1)), in a fixed order, so the
// same draws give the same reward.
class ZKRewardLogic final
{
public:
    struct Tables
    {
        const ZKRewardDropCategory* Drops = nullptr;
        const ZKItemCategory* Items = nullptr;
        const ZKGameConstantsTable* Constants = nullptr;
    };

    // Assign drops: per group in table order, one entry by weight, then its
    // count. Random drops: per group, one entry by weight; only a consume
    // entry gives: the critical draw, the count, the grade, then an item of
    // that grade. An id the tables lack (or no tables) rolls an empty summary.
    static ZKRewardSummaryPtr RollRewardDrop(const Tables& tables, uint32_t dropID, const ZKRewardDraw& draw);

    // Goods go to their counts by their well-known uids (a puzzle ticket is
    // dropped); any other uid is an item granted directly.
    static void AddToSummary(ZKRewardSummary& summary, const ZKGameConstantsTable& constants, uint32_t itemUID,
                             int32_t count);
    // Empty when the uid is not in the item table.
    static ZKRewardSummaryPtr MakeGoodsSummary(const Tables& tables, uint32_t itemUID, int32_t count);
    // Every count times the factor, except avatar items granted directly.
    static void MultiplySummary(ZKRewardSummary& summary, const ZKItemCategory& items, int32_t factor);
    // A uniformly drawn weapon or consume item of the grade, in the table's
    // order; none for other kinds or when none has the grade.
    static const ZKItemData* PickItemByGrade(const ZKItemCategory& items, ZKItemType type, int32_t grade,
                                             const ZKRewardDraw& draw);
    // The goods that grew (gold, watermelons, candies, continue tickets,
    // chocolate, hearts, star tickets, ad-skip tickets), then the mail items,
    // then the items; every line marked with isBuy.
    static std::vector<ZKRewardEntry> GetRewardEntryList(const ZKRewardResult* result, bool isBuy,
                                                         const ZKGameConstantsTable& constants);
    static ZKSNSServerItemPtr ToSNSPostRecord(const ZKLocalSNSItemData& post);
};
