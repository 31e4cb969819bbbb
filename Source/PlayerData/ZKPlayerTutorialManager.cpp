/*
 * Tracks which tutorials may start. BuildFromTable makes entries in state Ing from the table rows,
 * CheckStartConditions moves matching ones to ConditionComplete, and GetFirstConditionComplete
 * picks the first of those in entry order; SetState lets a caller record further progress.
 * Conditions are judged from the event's type and values plus facts copied from the account save,
 * so the save has to be current before a check.
 */
#include "ZKPlayerTutorialManager.h"

#include "ZKLocalData_Account.h"

#include <algorithm>

using Type = ZKTutorialStartConditionType;

ZKTutorialFacts ZKTutorialFacts::FromSave(const ZKLocalData_Account& account)
{
    ZKTutorialFacts f;
    f.BestClearStageLevel = account.UserData.BestClearStageLevel;
    f.PuzzleBestClearLevel = account.PuzzleContentsData.BestClearLevel;
    f.TriPeaksBestClearLevel = account.TriPeaksData.BestClearLevel;
    return f;
}

bool ZKTutorialProgress::Init(const ZKTutorialCategory* tutorials, uint32_t uid, ZKTutorialState state)
{
    // On failure UID and State keep their old values, but the null m_row stops the entry from
    // matching.
    m_row = tutorials != nullptr ? tutorials->GetDataByUID(uid) : nullptr;
    if (m_row == nullptr)
        return false;
    UID = uid;
    State = state;
    return true;
}

void ZKTutorialProgress::Release()
{
    m_row = nullptr;
    UID = 0;
    State = ZKTutorialState::Ing;
}

bool ZKTutorialProgress::MatchesStartCondition(Type type, const uint32_t (&values)[4],
                                               const ZKTutorialFacts& facts) const
{
    const auto kind = static_cast<int32_t>(type);
    // A Complete entry never matches again, while one in ConditionComplete can match and simply
    // stays there. Kinds outside 1 to 18, such as 0 or 19, are refused even when a row carries the
    // same type.
    if (m_row == nullptr || State == ZKTutorialState::Complete || kind < 1 || kind > 18)
        return false;
    const ZKTutorialStartConditionData* condition = m_row->StartConditionData.get();
    if (condition == nullptr || type != condition->TutorialStartConditionType)
        return false;
    // Only the first value is compared; the other three are not read.
    const bool sameValue = values[0] == condition->Value1;
    switch (type)
    {
    case Type::IngameTriPeaksRepeatTutorial:
        return true;
    case Type::EnterIngameUIForWeapon:
    case Type::EnterIngameUIForFreeWeapon:
    case Type::IngameUseSkill:
        // IngameUseSkill with value 7 against a Value1 of 7 still fails while WeaponTutorialOn is
        // false.
        return facts.WeaponTutorialOn && sameValue;
    case Type::EnterHomePuzzleContents:
        return facts.PuzzleBestClearLevel == 0;
    case Type::EnterHomeTripeaks:
        return facts.TriPeaksBestClearLevel == 0;
    case Type::AlbumTutorial:
    case Type::AlbumExitTutorial:
    case Type::AlbumExitButtonTutorial:
        // Holds at exactly 1: a best clear of 0 or 2 does not match.
        return facts.BestClearStageLevel == 1;
    case Type::IngameStageStartForFreeWeapon:
        // This type never matches here, even with an equal value.
        return false;
    default:
        return sameValue;
    }
}

void ZKTutorialProgress::CheckStartCondition(Type type, const uint32_t (&values)[4],
                                             const ZKTutorialFacts& facts)
{
    if (MatchesStartCondition(type, values, facts))
        State = ZKTutorialState::ConditionComplete;
}

void ZKPlayerTutorialManager::BuildFromTable()
{
    if (m_tables.Tutorials == nullptr)
        return;
    // Running this again keeps the states of existing entries, since AddTutorial skips a uid it
    // already has. OnlyExplain rows get no entry.
    for (const auto& row : m_tables.Tutorials->Datas)
        if (row && row->StartConditionData &&
            row->StartConditionData->TutorialStartConditionType != Type::OnlyExplain)
            AddTutorial(row->UID);
}

void ZKPlayerTutorialManager::AddTutorial(uint32_t uid)
{
    if (FindTutorial(uid) != nullptr)
        return;
    auto entry = std::make_unique<ZKTutorialProgress>();
    if (entry->Init(m_tables.Tutorials, uid, ZKTutorialState::Ing))
        m_entries.push_back(std::move(entry));
}

ZKTutorialProgress* ZKPlayerTutorialManager::FindTutorial(uint32_t uid) const
{
    // Each entry is held by its own pointer in m_entries, so its address survives growth of the
    // list, but not ReleaseAll.
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [uid](const auto& e) { return e->UID == uid; });
    return it == m_entries.end() ? nullptr : it->get();
}

void ZKPlayerTutorialManager::SetState(uint32_t uid, ZKTutorialState state)
{
    if (ZKTutorialProgress* entry = FindTutorial(uid))
        entry->State = state;
}

ZKTutorialProgress* ZKPlayerTutorialManager::GetFirstConditionComplete() const
{
    return GetFirstConditionComplete([](const ZKTutorialProgress&) { return true; });
}

ZKTutorialProgress* ZKPlayerTutorialManager::GetFirstConditionComplete(
    const std::function<bool(const ZKTutorialProgress&)>& takes) const
{
    // The state is tested first, so takes is asked only about entries in ConditionComplete.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&takes](const auto& e)
                                 { return e->State == ZKTutorialState::ConditionComplete && takes(*e); });
    return it == m_entries.end() ? nullptr : it->get();
}

void ZKPlayerTutorialManager::CheckStartConditions(Type type, uint32_t value1, uint32_t value2,
                                                   uint32_t value3, uint32_t value4)
{
    const uint32_t values[4] = {value1, value2, value3, value4};
    // One snapshot serves the whole loop, and several entries may become ConditionComplete in the
    // same call.
    const ZKTutorialFacts facts = ZKTutorialFacts::FromSave(m_account);
    for (const auto& entry : m_entries)
        entry->CheckStartCondition(type, values, facts);
}

bool ZKPlayerTutorialManager::AnyStartConditionMatches(Type type, uint32_t value1, uint32_t value2,
                                                       uint32_t value3, uint32_t value4) const
{
    const uint32_t values[4] = {value1, value2, value3, value4};
    const ZKTutorialFacts facts = ZKTutorialFacts::FromSave(m_account);
    // Runs the same test as CheckStartConditions but changes no state, and stops at the first
    // match.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& e) { return e->MatchesStartCondition(type, values, facts); });
}

void ZKPlayerTutorialManager::ReleaseAll()
{
    for (const auto& entry : m_entries)
        entry->Release();
    // Destroys the entries, so pointers obtained from FindTutorial or GetFirstConditionComplete
    // must not be used afterwards.
    m_entries.clear();
}
