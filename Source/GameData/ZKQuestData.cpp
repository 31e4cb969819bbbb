/*
 * Looks up quest rows by scanning the list in order, so the first match wins and a miss gives
 * null.
 */
#include "ZKQuestData.h"

ZKQuestData* ZKQuestCategory::GetQuestDataByUID(uint32_t uid) const
{
    for (const auto& quest : QuestList)
        if (quest->UID == uid)
            return quest.get();
    return nullptr;
}

ZKQuestData* ZKQuestCategory::GetQuestDataByUID(int32_t groupID, uint32_t uid) const
{
    for (const auto& quest : QuestList)
        if (quest->GroupID == groupID && quest->UID == uid)
            return quest.get();
    return nullptr;
}
