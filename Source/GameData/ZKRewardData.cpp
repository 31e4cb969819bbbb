/*
 * Picks entries out of reward groups, rolls their counts, finds drops by id and builds new drop
 * objects. Randomness comes in only through the draw callable, which must be set, since calling an
 * empty std::function throws. An empty assign group and a count range without width return before
 * drawing, so how many values are taken from the source depends on the data.
 */
#include "ZKRewardData.h"

#include "ZKGameConstants.h"
#include "ZKMathUtil.h"

#include <algorithm>
#include <cmath>

namespace
{
size_t UniformIndex(size_t count, const ZKRewardDraw& draw)
{
    const float r = std::clamp(draw(), 0.0f, 1.0f);
    return std::min(count - 1, static_cast<size_t>(r * static_cast<float>(count)));
}
} // namespace

const ZKRewardDropAssignItem* ZKRewardDropAssignItemGroup::ChooseEntry(const ZKRewardDraw& draw) const
{
    if (Datas.empty())
        return nullptr;
    float sum = 0.0f;
    for (const auto& entry : Datas)
        sum += entry->Rate;
    // Written as a negated comparison so that a NaN sum also takes the uniform path.
    if (!(sum > 0.0f))
        return Datas[UniformIndex(Datas.size(), draw)].get();
    // Scales the draw to the total weight, so weights need not add up to 1. For weights 1 and 3 a
    // draw of 0.5 gives r = 2: the running sum 1 falls short, then 4 reaches it and the second
    // entry is chosen.
    const float r = std::clamp(draw(), 0.0f, 1.0f) * sum;
    float running = 0.0f;
    for (const auto& entry : Datas)
    {
        running += entry->Rate;
        if (running >= r)
            return entry.get();
    }
    // Keeps the result non-null for a group with entries even if no comparison succeeds, as with a
    // NaN draw, which clamp passes through.
    return Datas.back().get();
}

const ZKRewardDropRandomItemBase* ZKRewardDropRandomItemBaseGroup::ChooseEntry(const ZKRewardDraw& draw) const
{
    // Built in the order of Datas, so the picked index can be used on Datas directly.
    std::vector<float> weights;
    weights.reserve(Datas.size());
    for (const auto& entry : Datas)
        weights.push_back(entry->Rate);
    const int32_t index = ZKMathUtil::PickWeightedIndex(weights, draw);
    // Must come before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0)
        return nullptr;
    return Datas[static_cast<size_t>(index)].get();
}

int32_t ZKRewardDropRollCount(int32_t minCount, int32_t maxCount, const ZKRewardDraw& draw)
{
    if (maxCount <= minCount)
        return minCount;
    // Widened first, because the difference of two int32_t values can overflow int32_t.
    const int64_t span = static_cast<int64_t>(maxCount) - minCount;
    const float r = std::clamp(draw(), 0.0f, 1.0f);
    // For 2 to 5 the span is 3, and a draw of 0.5 gives 1.5, cut to step 1 and so a count of 3.
    // The cap at span - 1 keeps a draw of 1 from returning maxCount.
    const int64_t step = std::min<int64_t>(span - 1, static_cast<int64_t>(static_cast<double>(r) * span));
    return static_cast<int32_t>(minCount + step);
}

ZKRewardDropBase* ZKRewardDropCategory::GetByID(uint32_t uid) const
{
    const auto* found = Datas.Find(uid);
    return found ? found->get() : nullptr;
}

std::vector<uint32_t> ZKRewardDropCategory::GetIDList() const
{
    std::vector<uint32_t> ids;
    ids.reserve(Datas.Size());
    for (const auto& [uid, drop] : Datas)
        ids.push_back(uid);
    return ids;
}

std::unique_ptr<ZKRewardDropBase> ZKRewardDropFactory::CreateDrop(uint32_t uid, ZKRewardDropType dropType)
{
    std::unique_ptr<ZKRewardDropBase> drop;
    if (dropType == ZKRewardDropType::Assign)
        drop = std::make_unique<ZKRewardDropAssign>();
    else if (dropType == ZKRewardDropType::Random)
        drop = std::make_unique<ZKRewardDropRandom>();
    else
        return nullptr;
    // The constructor has already fixed the drop type; only the id is left to set. The caller owns
    // the drop, which is not entered in any category here.
    drop->UID = uid;
    return drop;
}

std::unique_ptr<ZKRewardDropAssignItemGroup> ZKRewardDropFactory::CreateAssignGroup()
{
    return std::make_unique<ZKRewardDropAssignItemGroup>();
}

std::unique_ptr<ZKRewardDropRandomItemBaseGroup> ZKRewardDropFactory::CreateRandomGroup()
{
    return std::make_unique<ZKRewardDropRandomItemBaseGroup>();
}

std::unique_ptr<ZKRewardDropAssignItem> ZKRewardDropFactory::CreateAssignItem()
{
    return std::make_unique<ZKRewardDropAssignItem>();
}

std::unique_ptr<ZKRewardDropRandomItemBase>
ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType itemType)
{
    // At least one grade, so the division below cannot be by zero and a negative count cannot
    // become a huge vector size. With 4 grades each gets 0.25.
    const int32_t grades = std::max(ZKGameConstants::RandomItemGradeCount, 1);
    const std::vector<float> evenGrades(static_cast<size_t>(grades), 1.0f / static_cast<float>(grades));
    switch (itemType)
    {
    case ZKRewardDropItemType::Consume:
    {
        auto item = std::make_unique<ZKRewardDropRandomItemConsume>();
        item->GradeRateList = evenGrades;
        return item;
    }
    case ZKRewardDropItemType::Weapon:
    {
        auto item = std::make_unique<ZKRewardDropRandomItemWeapon>();
        item->GradeRateList = evenGrades;
        return item;
    }
    case ZKRewardDropItemType::Buff:
        return std::make_unique<ZKRewardDropRandomItemBuff>();
    case ZKRewardDropItemType::Money:
        return std::make_unique<ZKRewardDropRandomItemMoney>();
    case ZKRewardDropItemType::WeaponPiece:
        return std::make_unique<ZKRewardDropRandomItemPiece>();
    // None and values outside the enum give null, so callers must check the result.
    default:
        return nullptr;
    }
}
