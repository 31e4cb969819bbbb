#pragma once

#include "ZKQuestData.h"
#include "ZKUserDataModule.h"
#include "ZKUserDataTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Today's quest of one quest group, bound to its quest table row.
class ZKQuestState final
{
public:
    int32_t QuestGroupID = 0;
    uint32_t DuringQuestID = 0;
    int32_t QuestValue = 0;
    bool IsComplete = false;

    // Binds the quest of the uid; false, and every field back to 0, when the
    // table has no such quest.
    bool Set(const ZKQuestCategory* quests, uint32_t questUID, int32_t value, bool complete);
    void SetGroup(int32_t groupID) { QuestGroupID = groupID; }
    const ZKQuestData* GetRow() const { return m_row; }
    const std::string& GetDescription() const;
    ZKQuestComplementType GetComplementType() const;
    int32_t GetCompleteValue() const { return m_row != nullptr ? m_row->CompleteValue01 : 0; }
    bool IsGoalReached() const { return m_row != nullptr && QuestValue >= m_row->CompleteValue01; }

private:
    const ZKQuestData* m_row = nullptr;
};

// The daily quests, one state per group in the order the groups first
// arrived. Every state is bound to a quest of the table: a group whose quest
// the table does not have holds no state at all.
class ZKUserQuestList final : public ZKUserDataModule
{
public:
    explicit ZKUserQuestList(const ZKUserDataTables& tables) : m_tables(tables) {}

    int64_t QuestEndTimeSec = 0; // local seconds since the year 1

    // Sets the group's quest, adding the group at the end when it is new.
    // A quest the table does not have removes the group's state instead, and
    // the answer is false.
    bool SetQuest(int32_t groupID, uint32_t questUID, int32_t value, bool complete);
    ZKQuestState* FindByGroup(int32_t groupID) const;
    ZKQuestState* GetQuestAt(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_states.size()); }
    ZKQuestState* FindByComplementType(ZKQuestComplementType type) const;
    // Some quest reached its goal and its reward has not been taken.
    bool HasRewardReady() const;
    void Clear();

    void Reset() override { Clear(); }
    void Release() override { Reset(); }

private:
    const ZKUserDataTables& m_tables;
    std::vector<std::unique_ptr<ZKQuestState>> m_states;
};
