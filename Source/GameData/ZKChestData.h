/*
 * Describes the chest tables as field lists handed to the tag macros, and adds the accessors that
 * read them. A category holds the star chests, one separate star ticket chest and the feed texts.
 * Callers go through the category by index and pass the season along, and the chest picks its own
 * count for it. The chest pointers handed out still belong to the category's list, so callers must
 * not delete them or keep them longer than the list.
 */
#pragma once

// The star chests: a chest opens once the player's stars reach its count,
// which differs between season 0 and the later seasons.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>
#include <vector>

// One text of the in-game social feed; albums and the contents-common table
// hold it too.
#define ZK_INSTA_EXPLAIN_TEXT_DATA_FIELDS(F)                                                                 \
    F(Translation, uint32_t, ExplainUID, "ExplainUID", Explain)                                              \
    F(None, std::string, Explain, "")
// GetInstaExplainText hands out Explain; ExplainUID is the translation id whose entry names
// Explain as its text.
class ZKInstaExplainTextData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKInstaExplainTextData, ZKTagData, "InstaExplainTextData", ZK_INSTA_EXPLAIN_TEXT_DATA_FIELDS)
};

#define ZK_CHEST_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, NameForTool, "NameForTool")                                                       \
    F(UInt, uint32_t, NormalDefaultRewardID, "NormalDefaultRewardID")                                        \
    F(List, uint32_t, NormalSeasonRewardIDList, "NormalSeasonRewardIDList")                                  \
    F(UInt, uint32_t, TicketDefaultRewardID, "TicketDefaultRewardID")                                        \
    F(List, uint32_t, TicketSeasonRewardIDList, "TicketSeasonRewardIDList")                                  \
    F(Int, int32_t, MaxStarCount, "MaxStarCount")                                                            \
    F(Int, int32_t, MaxStarCount02, "MaxStarCount02")
class ZKChestData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKChestData, ZKTagData, "ChestData", ZK_CHEST_DATA_FIELDS)

public:
    // With counts 10 and 20, season 0 gives 10 and seasons 1 and 5 both give 20. A negative season
    // also reads MaxStarCount.
    int32_t GetMaxStarCount(int32_t season) const { return season > 0 ? MaxStarCount02 : MaxStarCount; }
    // Indexes the ticket list; NormalSeasonRewardIDList is not consulted.
    uint32_t GetSeasonRewardIDByAt(int32_t idx) const;
};

// StarTicketChestData is a single record outside StarChestList, so the index methods do not reach
// it. It can be null and needs a test before use.
#define ZK_CHEST_CATEGORY_FIELDS(F)                                                                          \
    F(Class, ZKChestData, StarTicketChestData, "StarTicketChestData")                                        \
    F(List, ZKChestData, StarChestList, "StarChestList")                                                     \
    F(List, ZKInstaExplainTextData, InstaExplainTextList, "InstaExplainTextList")
class ZKChestCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKChestCategory, ZKTagCategory, "ChestCategory", ZK_CHEST_CATEGORY_FIELDS)

public:
    ZKChestData* GetStarChestByIndex(int32_t index) const;
    int32_t GetStarChestMaxCount(int32_t index, int32_t season) const;
    // 0 when index itself has no chest. The result is negative if the counts do not rise along the
    // list.
    int32_t GetStarChestPrevStarMaxCountGap(int32_t index, int32_t season) const;
    // A table without star chests answers null, 0 and -1.
    ZKChestData* GetLastStarChest() const;
    int32_t GetLastStarChestMaxStarCount(int32_t season) const;
    // The cast comes before the subtraction, so an empty list gives -1 in signed arithmetic; three
    // chests give 2.
    int32_t GetLastStarChestIndex() const { return static_cast<int32_t>(StarChestList.size()) - 1; }
    // "-error-" for an index outside the list.
    std::string GetInstaExplainText(int32_t idx) const;
};
