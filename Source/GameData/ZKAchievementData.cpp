/*
 * Works out the goal of each achievement step and, the other way round, how many steps an
 * accumulated value has reached. Goals begin at StartValue and grow by GetAddValue of each further
 * step.
 */
#include "ZKAchievementData.h"

#include <algorithm>
#include <limits>

ZKAchievementRewardItemData* ZKAchievementData::GetAchievementItemDataByIndex(int32_t index) const
{
    for (const auto& entry : AchievementRewardItemDatas)
        if (entry->Index == index)
            return entry.get();
    return nullptr;
}

int32_t ZKAchievementData::GetFirstAchievementAddValueByIndex(int32_t index) const
{
    // Walking from the back finds the nearest entry at or below the index, provided the list
    // ascends by Index. With entries at 1 and 5, index 3 uses the entry at 1.
    for (auto it = AchievementAddValueInfoDatas.rbegin(); it != AchievementAddValueInfoDatas.rend(); ++it)
        if ((*it)->Index <= index)
            return (*it)->AddValue;
    return 0;
}

int32_t ZKAchievementData::GetAddValue(int32_t idx) const
{
    const int32_t value = GetFirstAchievementAddValueByIndex(idx);
    return value < 1 ? DefaultAddValue : value;
}

int64_t ZKAchievementData::GetGoalValue(int32_t idx) const
{
    if (idx < 0)
        return 0;
    // With a StartValue of 10 and steps of 5, index 0 gives 10 and index 2 gives 20.
    int64_t goal = StartValue;
    for (int32_t k = 1; k <= idx; ++k)
        goal += GetAddValue(k);
    return goal;
}

int32_t ZKAchievementData::GetDuringIndex(int64_t accumUseValue) const
{
    // From this step on every step adds the same amount, so the rest of the
    // count is a division rather than a walk (accumulated values run large).
    int32_t tailStep = 1;
    for (const auto& entry : AchievementAddValueInfoDatas)
        tailStep = std::max(tailStep, entry->Index);

    int64_t count = 0;
    int64_t goal = StartValue;
    while (accumUseValue >= goal)
    {
        ++count;
        const int64_t step = GetAddValue(static_cast<int32_t>(count));
        // A step below 1 would never bring the goal past the value, and 0 would break the
        // division.
        if (step < 1)
            break;
        if (goal + step < 1)
            break;
        if (count >= tailStep)
        {
            // With StartValue 10, steps of 5 and a value of 27, count is 1 here and gains 17 / 5 =
            // 3. The result is 4, for the goals 10, 15, 20 and 25.
            count += (accumUseValue - goal) / step;
            break;
        }
        goal += step;
    }
    return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

ZKAchievementData* ZKAchievementCategory::GetByID(uint32_t uid) const
{
    const auto* found = Datas.Find(uid);
    return found ? found->get() : nullptr;
}

ZKAchievementData* ZKAchievementCategory::GetByAchievementType(ZKAchievementType type) const
{
    for (const auto& [uid, achievement] : Datas)
        if (achievement->AchievementType == type)
            return achievement.get();
    return nullptr;
}
