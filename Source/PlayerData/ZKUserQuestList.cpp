/*
 * Holds the quest states, each pairing the progress values with a pointer to its quest table row.
 * SetQuest is the way in: it binds the quest first and stores or drops the group's state by the
 * result, so a held state has a row. The rows belong to the table, so clear the list before that
 * table goes away.
 */
#include "ZKUserQuestList.h"

#include <algorithm>

bool ZKQuestState::Set(const ZKQuestCategory* quests, uint32_t questUID, int32_t value, bool complete)
{
    m_row = quests != nullptr ? quests->GetQuestDataByUID(questUID) : nullptr;
    if (m_row == nullptr)
    {
        *this = ZKQuestState{};
        return false;
    }
    DuringQuestID = questUID;
    QuestValue = value;
    IsComplete = complete;
    return true;
}

const std::string& ZKQuestState::GetDescription() const
{
    static const std::string none;
    return m_row != nullptr ? m_row->Description : none;
}

ZKQuestComplementType ZKQuestState::GetComplementType() const
{
    return m_row != nullptr ? m_row->ComplementType : ZKQuestComplementType::None;
}

bool ZKUserQuestList::SetQuest(int32_t groupID, uint32_t questUID, int32_t value, bool complete)
{
    // Binding a local first means the held state is overwritten only by a quest that was found.
    ZKQuestState probe;
    if (!probe.Set(m_tables.Quests, questUID, value, complete))
    {
        std::erase_if(m_states, [groupID](const auto& s) { return s->QuestGroupID == groupID; });
        return false;
    }
    ZKQuestState* state = FindByGroup(groupID);
    // States live on the heap, so a pointer to one stays valid while the vector grows.
    if (state == nullptr)
        state = m_states.emplace_back(std::make_unique<ZKQuestState>()).get();
    *state = probe;
    // Must follow the copy, which brought the probe's group id of 0.
    state->SetGroup(groupID);
    return true;
}

ZKQuestState* ZKUserQuestList::FindByGroup(int32_t groupID) const
{
    const auto it = std::find_if(m_states.begin(), m_states.end(),
                                 [groupID](const auto& s) { return s->QuestGroupID == groupID; });
    return it == m_states.end() ? nullptr : it->get();
}

ZKQuestState* ZKUserQuestList::GetQuestAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? m_states[static_cast<size_t>(index)].get() : nullptr;
}

ZKQuestState* ZKUserQuestList::FindByComplementType(ZKQuestComplementType type) const
{
    const auto it = std::find_if(m_states.begin(), m_states.end(),
                                 [type](const auto& s) { return s->GetComplementType() == type; });
    return it == m_states.end() ? nullptr : it->get();
}

bool ZKUserQuestList::HasRewardReady() const
{
    // With a goal of 5, a value of 5 counts until IsComplete is set.
    return std::any_of(m_states.begin(), m_states.end(),
                       [](const auto& s) { return !s->IsComplete && s->IsGoalReached(); });
}

void ZKUserQuestList::Clear()
{
    QuestEndTimeSec = 0;
    m_states.clear();
}
