/*
 * Answers questions about clear rewards, drops, rank brackets, star chests, items, albums, stages
 * and PvP rules by reading the loaded tables. Small helpers in the unnamed namespaces fetch a
 * table afresh on each call and do the shared searches, and the public static methods turn their
 * results into plain values. Nothing is cached between calls, so a table that is replaced is seen
 * by the next query. Pointers to drop entries lead into the tables' own rows and must not be kept
 * longer than those rows live. Methods for the MM and PvP lists differ only in the list they hand
 * to the same bracket search.
 */
#include "ZKGameDataQuery.h"

#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKContentListUtil.h"
#include "ZKGameConstants.h"
#include "ZKRewardData.h"
#include "ZKStageCategory.h"
#include "ZKStageLayoutChecksum.h"
#include "ZKTagCategoryInstance.h"

#include <algorithm>
#include <cmath>

namespace
{
const ZKContentsCommonCategory* Common()
{
    return ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
}

// Pick runs only when the table is there, so the lambdas passed in can use their argument without
// a null test. The result is an int32_t, which is why a float field has to be read another way.
template <class Pick> int32_t CommonValue(Pick pick, int32_t fallback = 0)
{
    const ZKContentsCommonCategory* common = Common();
    return common ? pick(*common) : fallback;
}

// The cast gives null both for a missing row and for a drop of another class, so callers see one
// kind of failure and need one test.
const ZKRewardDropAssign* AssignDrop(uint32_t dropID)
{
    const auto* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    return drops ? dynamic_cast<const ZKRewardDropAssign*>(drops->GetByID(dropID)) : nullptr;
}

// Only the first group is looked at: when it is empty the answer is null, even if a later group
// has entries. The tests run from left to right, so front() is not reached on an empty list.
const ZKRewardDropAssignItem* FirstAssignEntry(uint32_t dropID)
{
    const ZKRewardDropAssign* drop = AssignDrop(dropID);
    if (!drop || drop->Datas.empty() || drop->Datas.front()->Datas.empty())
        return nullptr;
    return drop->Datas.front()->Datas.front().get();
}

const ZKItemCategory* Items()
{
    return ZKTagCategoryInstance<ZKItemCategory>::Get();
}

const ZKChestCategory* Chests()
{
    return ZKTagCategoryInstance<ZKChestCategory>::Get();
}

using Brackets = std::vector<std::unique_ptr<ZKMMRankRewardData>>;

// The first of the entries before the catch-all whose Rank reaches the rank.
int32_t FindBracket(const Brackets& brackets, int32_t rank)
{
    // Without this test a rank of 0 or below would match the first bracket, because that bracket's
    // Rank is already greater.
    if (rank <= 0)
        return -1;
    // Writing i + 1 < size() leaves out the last entry and also keeps an empty list from wrapping
    // round, as size() - 1 would. With Ranks 10, 50 and 100, rank 10 gives index 0, rank 11 gives
    // 1, and rank 51 gives -1 because 100 belongs to the catch-all.
    for (size_t i = 0; i + 1 < brackets.size(); ++i)
        if (brackets[i]->Rank >= rank)
            return static_cast<int32_t>(i);
    return -1;
}

const Brackets* MMBrackets()
{
    const ZKContentsCommonCategory* common = Common();
    return common ? &common->MMRankRewardDataList : nullptr;
}

const Brackets* PvpBrackets()
{
    const ZKContentsCommonCategory* common = Common();
    return common ? &common->PvpRankRewardDataList : nullptr;
}

// When an id is listed twice, the position of its first entry is returned.
int32_t IndexOf(const std::vector<uint32_t>& list, uint32_t uid)
{
    auto it = std::find(list.begin(), list.end(), uid);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}
} // namespace

int32_t ZKGameDataQuery::GetClearChocoReward(ZKStageType stageType)
{
    // Any type other than Hard and Super takes the Normal value, so a new stage type is paid like
    // Normal until it gets a case of its own.
    switch (stageType)
    {
    case ZKStageType::Hard:
        return GetClearChocoHard();
    case ZKStageType::Super:
        return GetClearChocoSuper();
    default:
        return GetClearChocoNormal();
    }
}

int32_t ZKGameDataQuery::GetClearChocoNormal()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardChocoNormal; });
}

int32_t ZKGameDataQuery::GetClearChocoHard()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardChocoHard; });
}

int32_t ZKGameDataQuery::GetClearChocoSuper()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardChocoSuper; });
}

int32_t ZKGameDataQuery::GetClearGoldNormal()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardGoldNormal; });
}

int32_t ZKGameDataQuery::GetClearGoldHard()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardGoldHard; });
}

int32_t ZKGameDataQuery::GetClearGoldSuper()
{
    return CommonValue([](const auto& c) { return c.IngameClearRewardGoldSuper; });
}

int32_t ZKGameDataQuery::GetClearWatermeloneReward(ZKStageType stageType)
{
    return CommonValue(
        [stageType](const auto& c)
        {
            switch (stageType)
            {
            case ZKStageType::Hard:
                return c.IngameClearRewardWatermeloneHard;
            case ZKStageType::Super:
                return c.IngameClearRewardWatermeloneSuper;
            default:
                return c.IngameClearRewardWatermeloneNormal;
            }
        });
}

// The fallback is 1 both for a stage type without a case and for a missing table, so an amount
// multiplied by the factor stays as it was. The usual fallback of 0 would wipe it out.
int32_t ZKGameDataQuery::GetPiggyBankGoldFactor(ZKStageType stageType)
{
    return CommonValue(
        [stageType](const auto& c)
        {
            switch (stageType)
            {
            case ZKStageType::Normal:
                return c.PiggyBankRewardGoldMulFactor_Normal;
            case ZKStageType::Hard:
                return c.PiggyBankRewardGoldMulFactor_Hard;
            case ZKStageType::Super:
                return c.PiggyBankRewardGoldMulFactor_Super;
            }
            // The lambda's return type is deduced, so this literal and the table fields must have
            // the same type or the code does not compile.
            return 1;
        },
        1);
}

// A stage type without a case gives 0 here, whereas the choco and watermelone rewards fall back to
// Normal.
int32_t ZKGameDataQuery::GetClearStartRewardCount(ZKStageType stageType)
{
    return CommonValue(
        [stageType](const auto& c)
        {
            switch (stageType)
            {
            case ZKStageType::Normal:
                return c.IngameClearStartRewardCountNormal;
            case ZKStageType::Hard:
                return c.IngameClearStartRewardCountHard;
            case ZKStageType::Super:
                return c.IngameClearStartRewardCountSuper;
            }
            return 0;
        });
}

// Reads the table directly because CommonValue returns an int32_t and would cut off the fraction
// of the factor.
float ZKGameDataQuery::GetClearGoldAdsFactor()
{
    const ZKContentsCommonCategory* common = Common();
    return common ? common->IngameClearRewardGoldAdsMulFactor : 0.0f;
}

int64_t ZKGameDataQuery::GetMailLifeTimeSec()
{
    return CommonValue([](const auto& c) { return c.MailLifeTimeSec; });
}

uint32_t ZKGameDataQuery::GetFirstAssignItemUID(uint32_t dropID)
{
    const ZKRewardDropAssignItem* entry = FirstAssignEntry(dropID);
    return entry ? entry->ItemRefUID : 0;
}

int32_t ZKGameDataQuery::GetFirstAssignItemMinCount(uint32_t dropID)
{
    const ZKRewardDropAssignItem* entry = FirstAssignEntry(dropID);
    return entry ? entry->MinCount : 0;
}

// The list can be shorter than the number of groups, so a position in it is not a group index:
// groups [A, B], [] and [C] give A and C. The pointers still belong to the drop.
std::vector<const ZKRewardDropAssignItem*> ZKGameDataQuery::GetFirstAssignItems(uint32_t dropID)
{
    std::vector<const ZKRewardDropAssignItem*> items;
    const ZKRewardDropAssign* drop = AssignDrop(dropID);
    if (!drop)
        return items;
    for (const auto& group : drop->Datas)
        if (!group->Datas.empty())
            items.push_back(group->Datas.front().get());
    return items;
}

// Looks through every entry of every group, not just the leading ones that GetFirstAssignItems
// returns.
bool ZKGameDataQuery::DropContainsItem(uint32_t dropID, uint32_t itemUID)
{
    const ZKRewardDropAssign* drop = AssignDrop(dropID);
    if (!drop)
        return false;
    for (const auto& group : drop->Datas)
        for (const auto& entry : group->Datas)
            if (entry->ItemRefUID == itemUID)
                return true;
    return false;
}

// Entries are tried in table order, group by group, and the first item of the wanted type wins. An
// entry whose item is not in the item table is passed over.
uint32_t ZKGameDataQuery::GetDropItemUIDByType(uint32_t dropID, ZKItemType itemType)
{
    const ZKRewardDropAssign* drop = AssignDrop(dropID);
    const ZKItemCategory* items = Items();
    if (!drop || !items)
        return 0;
    for (const auto& group : drop->Datas)
        for (const auto& entry : group->Datas)
        {
            if (entry->ItemRefUID == 0)
                continue;
            const ZKItemData* item = items->GetItemByUID(entry->ItemRefUID);
            if (item && item->itemType() == itemType)
                return item->UID;
        }
    return 0;
}

uint32_t ZKGameDataQuery::GetRankRewardID(const Brackets& brackets, int32_t rank)
{
    // back() on an empty vector is undefined, so this must come before the catch-all is read
    // below.
    if (brackets.empty())
        return 0;
    const int32_t index = FindBracket(brackets, rank);
    // A bracket with no reward of its own falls through to the catch-all's reward, as does a rank
    // for which FindBracket gave -1. With rewards 7, 0 and 9 on Ranks 10, 50 and 100, rank 5 gives
    // 7, while ranks 30 and 70 both give 9.
    if (index >= 0 && brackets[static_cast<size_t>(index)]->RewardID != 0)
        return brackets[static_cast<size_t>(index)]->RewardID;
    return brackets.back()->RewardID;
}

// Gives the Rank of the bracket before the one that holds the rank. With Ranks 10, 50 and 100,
// rank 5 gives 0, rank 30 gives 10 and rank 70 gives 50. The index must be tested for 0 first,
// since there is no entry before the first bracket.
int32_t ZKGameDataQuery::GetRankPrevRank(const Brackets& brackets, int32_t rank)
{
    const int32_t index = FindBracket(brackets, rank);
    if (index == 0)
        return 0;
    if (index > 0)
        return brackets[static_cast<size_t>(index) - 1]->Rank;
    // Past every bracket: the rank that opens the catch-all.
    return brackets.size() >= 2 ? brackets[brackets.size() - 2]->Rank : 0;
}

int32_t ZKGameDataQuery::GetRankBracketIndex(const Brackets& brackets, int32_t rank)
{
    return FindBracket(brackets, rank);
}

uint32_t ZKGameDataQuery::GetMMRankRewardID(int32_t rank)
{
    const Brackets* b = MMBrackets();
    return b ? GetRankRewardID(*b, rank) : 0;
}

uint32_t ZKGameDataQuery::GetPvpRankRewardID(int32_t rank)
{
    const Brackets* b = PvpBrackets();
    return b ? GetRankRewardID(*b, rank) : 0;
}

int32_t ZKGameDataQuery::GetMMRankPrevRank(int32_t rank)
{
    const Brackets* b = MMBrackets();
    return b ? GetRankPrevRank(*b, rank) : 0;
}

int32_t ZKGameDataQuery::GetPvpRankPrevRank(int32_t rank)
{
    const Brackets* b = PvpBrackets();
    return b ? GetRankPrevRank(*b, rank) : 0;
}

// A missing table answers -1 here, because 0 is a real bracket index.
int32_t ZKGameDataQuery::GetMMRankBracketIndex(int32_t rank)
{
    const Brackets* b = MMBrackets();
    return b ? GetRankBracketIndex(*b, rank) : -1;
}

int32_t ZKGameDataQuery::GetPvpRankBracketIndex(int32_t rank)
{
    const Brackets* b = PvpBrackets();
    return b ? GetRankBracketIndex(*b, rank) : -1;
}

namespace
{
// The first chest from `from` on whose count is above stars; -1 when none.
int32_t FirstChestAbove(const ZKChestCategory& chests, int32_t from, int32_t stars, int32_t season)
{
    // A negative start would become a huge size_t and skip the whole list, so it is raised to 0.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < chests.StarChestList.size(); ++i)
        if (chests.StarChestList[i]->GetMaxStarCount(season) > stars)
            return static_cast<int32_t>(i);
    return -1;
}
} // namespace

// Finds the chest the player is filling. With counts 10, 30 and 60, 9 stars give index 0 and 10
// stars give 1. When all chests are reached it stays on the category's last chest and does not
// answer -1.
int32_t ZKGameDataQuery::GetStarChestIndexByStars(int32_t stars, int32_t season)
{
    const ZKChestCategory* chests = Chests();
    if (!chests)
        return -1;
    const int32_t index = FirstChestAbove(*chests, 0, stars, season);
    return index >= 0 ? index : chests->GetLastStarChestIndex();
}

// The index of the first chest not yet reached is also the number of chests before it, which holds
// as long as the counts ascend. With counts 10, 30 and 60, 30 stars give 2 and 60 stars give 3.
int32_t ZKGameDataQuery::GetReachedStarChestCount(int32_t stars, int32_t season)
{
    const ZKChestCategory* chests = Chests();
    if (!chests)
        return 0;
    const int32_t index = FirstChestAbove(*chests, 0, stars, season);
    return index >= 0 ? index : static_cast<int32_t>(chests->StarChestList.size());
}

// The search starts at the chest that was being filled before the gain. With counts 10, 30 and 60,
// going from 5 to 35 stars gives index 2, and going from 5 to 60 gives -1, since no chest is left
// to fill. GetStarChestIndexByStars would name the last chest in that case.
int32_t ZKGameDataQuery::GetStarChestIndexAfterGain(int32_t starsBefore, int32_t starsAfter, int32_t season)
{
    const ZKChestCategory* chests = Chests();
    if (!chests)
        return -1;
    return FirstChestAbove(*chests, GetStarChestIndexByStars(starsBefore, season), starsAfter, season);
}

int32_t ZKGameDataQuery::GetPrevStarChestMaxStar(int32_t chestIndex, int32_t season)
{
    const ZKChestCategory* chests = Chests();
    // For the first chest this asks for index -1, so GetStarChestMaxCount has to accept an index
    // outside the list.
    return chests ? chests->GetStarChestMaxCount(chestIndex - 1, season) : 0;
}

int64_t ZKGameDataQuery::GetCompletedSeasonStars(int32_t season)
{
    const ZKChestCategory* chests = Chests();
    // The season is widened before the multiplication, so the product is worked out in 64 bits.
    // Seasons count from 0: season 0 has none completed and gives 0, while season 2 with a last
    // count of 60 gives 120.
    return chests ? static_cast<int64_t>(season) * chests->GetLastStarChestMaxStarCount(season) : 0;
}

int64_t ZKGameDataQuery::GetStarsInCurrentSeason(int64_t stars, int32_t season)
{
    // With 130 stars in all and 120 from completed seasons, 10 are left. The difference is not
    // clamped.
    return stars - GetCompletedSeasonStars(season);
}

// With a previous count of 10 and a target of 30, 20 stars give 0.5 and 35 stars give 1.25. The
// result is not clamped, so a caller that needs 0 to 1 must limit it.
float ZKGameDataQuery::GetStarChestProgress(int32_t stars, int32_t target, int32_t chestIndex, int32_t season)
{
    const int32_t prev = GetPrevStarChestMaxStar(chestIndex, season);
    if (target == prev)
        return 0.0f;
    return static_cast<float>(stars - prev) / static_cast<float>(target - prev);
}

std::string ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType itemType, uint32_t itemUID)
{
    const ZKItemCategory* items = Items();
    if (!items)
        return {};
    // Each of these kinds is looked up as its own class, which holds the prefab path. An item that
    // is not found under the given type leaves the switch and gives the empty string, as does a
    // type without a case.
    switch (itemType)
    {
    case ZKItemType::Costume:
        if (const auto* item = items->GetItemByUID<ZKItemData_Costume>(itemUID))
            return item->ItemObjectPrefab;
        break;
    case ZKItemType::Guitar:
        if (const auto* item = items->GetItemByUID<ZKItemData_Guitar>(itemUID))
            return item->ItemObjectPrefab;
        break;
    case ZKItemType::Accessory:
        if (const auto* item = items->GetItemByUID<ZKItemData_Accessory>(itemUID))
            return item->ItemObjectPrefab;
        break;
    default:
        break;
    }
    return {};
}

ZKAvatarStateType ZKGameDataQuery::GetItemAvatarState(uint32_t itemUID)
{
    const ZKItemCategory* items = Items();
    const ZKItemData* item = items ? items->GetItemByUID(itemUID) : nullptr;
    // A missing table or item shows as Sit, so callers cannot tell it from an item whose state
    // really is Sit.
    return item ? item->GetAvatarState() : ZKAvatarStateType::Sit;
}

bool ZKGameDataQuery::IsHeartItem(uint32_t itemUID, bool includeEvent)
{
    const ZKItemCategory* items = Items();
    if (!items)
        return false;
    // A money item is settled here by its MoneyType alone; includeEvent matters only for event
    // items.
    if (const auto* money = items->GetItemByUID<ZKItemData_Money>(itemUID))
        return money->MoneyType == ZKMoneyType::Stamina;
    if (const auto* event = items->GetItemByUID<ZKItemData_Event>(itemUID))
        return includeEvent && event->EventItemType == ZKEventItemType::Infinite_Heart;
    return false;
}

int32_t ZKGameDataQuery::GetBoosterItemIndex(uint32_t itemUID)
{
    return IndexOf(ZKGameConstants::Table.BoostItemUIDs, itemUID);
}

int32_t ZKGameDataQuery::GetConsumeItemIndex(uint32_t itemUID)
{
    return IndexOf(ZKGameConstants::Table.ConsumeItemUIDs, itemUID);
}

uint32_t ZKGameDataQuery::GetCollectMailItemUID(ZKCollectEffectType effectType)
{
    const ZKGameConstantsTable& ids = ZKGameConstants::Table;
    using enum ZKCollectEffectType;
    // Turns an effect into a list position by its distance from the first of its kind, so the
    // Booster and Consume effects must each keep consecutive enum values. Mail_Booster03 then
    // gives 2, the third boost item.
    const auto offset = [effectType](ZKCollectEffectType first)
    { return static_cast<int32_t>(effectType) - static_cast<int32_t>(first); };
    switch (effectType)
    {
    case Mail_Heart:
        return ids.StaminaItemUID;
    case Mail_Booster01:
    case Mail_Booster02:
    case Mail_Booster03:
        return ZKContentValueAt(ids.BoostItemUIDs, offset(Mail_Booster01));
    case Mail_Consume01:
    case Mail_Consume02:
    case Mail_Consume03:
        return ZKContentValueAt(ids.ConsumeItemUIDs, offset(Mail_Consume01));
    case Mail_AdsSkipTicket:
        return ids.AdsSkipTicketItemUID;
    default:
        return 0;
    }
}

bool ZKGameDataQuery::ListContains(std::span<const uint32_t> list, uint32_t uid)
{
    return std::find(list.begin(), list.end(), uid) != list.end();
}

bool ZKGameDataQuery::IsSkillUsedByItem(uint32_t skillUID)
{
    const ZKItemCategory* items = Items();
    if (!items)
        return false;
    // Walks the whole item table until a match is found, so the cost grows with the number of
    // items. Weapons and boosts carry a list of skills and consume items a single one; items of
    // other classes are ignored.
    for (const auto& [uid, item] : items->Datas)
    {
        if (const auto* weapon = dynamic_cast<const ZKItemData_Weapon*>(item.get()))
        {
            if (ListContains(weapon->SkillRefUIDList, skillUID))
                return true;
        }
        else if (const auto* boost = dynamic_cast<const ZKItemData_Boost*>(item.get()))
        {
            if (ListContains(boost->SkillRefUIDList, skillUID))
                return true;
        }
        else if (const auto* consume = dynamic_cast<const ZKItemData_Consume*>(item.get()))
        {
            if (consume->SkillRefUID == skillUID)
                return true;
        }
    }
    return false;
}

ZKAlbumDecoData* ZKGameDataQuery::GetAlbumDeco(uint32_t albumUID, uint32_t decoID)
{
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    const ZKAlbumData* album = albums ? albums->GetAlbumDataByUID(albumUID) : nullptr;
    return album ? album->GetAlbumDecoByID(decoID) : nullptr;
}

uint32_t ZKGameDataQuery::GetNextAlbumUID(uint32_t albumUID)
{
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    if (!albums || albums->AlbumDataList.empty())
        return 0;
    const int32_t index = albums->GetAlbumDataIndexByAlbumID(albumUID);
    if (index < 0)
        return albums->AlbumDataList.front()->UID;
    // For the last album this asks for one position past the end and relies on GetAlbumDataByAt to
    // answer null there.
    const ZKAlbumData* next = albums->GetAlbumDataByAt(index + 1);
    return next ? next->UID : 0;
}

int32_t ZKGameDataQuery::CountLayoutBlocks(uint32_t stageUID)
{
    auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    const ZKStageData* stage = stages ? stages->GetStageByUID(stageUID) : nullptr;
    if (!stage || !stage->LayerData)
        return 0;
    int32_t count = 0;
    // Plain empty blocks are left out, so the result can be smaller than the length of BlockList.
    for (const auto& block : stage->LayerData->BlockList)
        if (!ZKIsPlainEmptyBlock(block->BlockType, block->BlockTypeExt, block->BlockPropType,
                                 block->BlockPropTypeExt))
            ++count;
    return count;
}

// Passes the stage on without a null test and hands back the checksum's error or value unchanged.
engine::Result<uint32_t> ZKGameDataQuery::GetStageLayoutHash(const ZKStageData* stage)
{
    return ZKStageLayoutChecksum::GetStageLayoutHash(stage);
}

int32_t ZKGameDataQuery::GetPvpMatchingRuleIndex(int64_t score)
{
    const ZKContentsCommonCategory* common = Common();
    if (!common)
        return 0;
    // The default has to be put in before the search, so that an unset score is matched like an
    // ordinary one.
    if (score < 1)
        score = ZKGameConstants::DefaultPvpScore;
    const auto& rules = common->PvpMatchingRuleDataList;
    // Testing i before it is lowered lets the unsigned index count down to 0 without wrapping and
    // skips an empty list. Going backwards finds the highest rule already reached, provided
    // StartScore ascends: with 1, 1000 and 1500, a score of 1200 gives index 1.
    for (size_t i = rules.size(); i-- > 0;)
        if (rules[i]->StartScore <= score)
            return static_cast<int32_t>(i);
    // Also reached when there are no rules at all, so a caller must check the list before using
    // index 0.
    return 0;
}

// For a = 10, b = 5 and percent = 10, the product is about 16.5 and the result is 17. The sum a +
// b is taken in int32_t first and must fit there. Using doubles or another order of steps can move
// a product across a whole number, and ceil then gives a result that is off by one.
int32_t ZKGameDataQuery::ApplyPercentBonus(int32_t a, int32_t b, int32_t percent)
{
    const float t = static_cast<float>(percent) * 0.01f;
    const float u = (t + 1.0f) * static_cast<float>(a + b);
    return static_cast<int32_t>(std::ceil(u));
}
