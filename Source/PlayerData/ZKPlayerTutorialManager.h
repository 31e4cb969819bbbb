#pragma once

#include "ZKTutorialData.h"
#include "ZKUserDataModule.h"
#include "ZKUserDataTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ZKLocalData_Account;

enum class ZKTutorialState
{
    Ing = 0,
    ConditionComplete = 1,
    Complete = 2,
};

// What a start condition may depend on besides its own values.
struct ZKTutorialFacts
{
    int32_t BestClearStageLevel = 0;
    int32_t PuzzleBestClearLevel = 0;
    int32_t TriPeaksBestClearLevel = 0;
    // The weapon tutorials are switched off in this build.
    bool WeaponTutorialOn = false;

    static ZKTutorialFacts FromSave(const ZKLocalData_Account& account);
};

// One tutorial that waits for its start condition.
class ZKTutorialProgress final
{
public:
    uint32_t UID = 0;
    ZKTutorialState State = ZKTutorialState::Ing;

    // Binds the tutorial's row; false, leaving the entry unbound, when the table has none.
    bool Init(const ZKTutorialCategory* tutorials, uint32_t uid, ZKTutorialState state);
    void Release();
    const ZKTutorialData* GetRow() const { return m_row; }
    // Moves an entry from Ing to ConditionComplete when the event matches its condition.
    void CheckStartCondition(ZKTutorialStartConditionType type, const uint32_t (&values)[4],
                             const ZKTutorialFacts& facts);
    bool MatchesStartCondition(ZKTutorialStartConditionType type, const uint32_t (&values)[4],
                               const ZKTutorialFacts& facts) const;

private:
    const ZKTutorialData* m_row = nullptr;
};

// One progress entry per tutorial of the table that waits for a start
// condition (every kind but OnlyExplain), in table order.
class ZKPlayerTutorialManager final : public ZKUserDataModule
{
public:
    ZKPlayerTutorialManager(const ZKUserDataTables& tables, const ZKLocalData_Account& account)
        : m_tables(tables), m_account(account)
    {
    }

    void BuildFromTable();
    // A uid already held keeps its entry and state; one the table lacks is not added.
    void AddTutorial(uint32_t uid);
    ZKTutorialProgress* FindTutorial(uint32_t uid) const;
    // An unknown uid changes nothing.
    void SetState(uint32_t uid, ZKTutorialState state);
    ZKTutorialProgress* GetFirstConditionComplete() const;
    // The first ready entry the caller can take; one it cannot stays ready.
    ZKTutorialProgress* GetFirstConditionComplete(const std::function<bool(const ZKTutorialProgress&)>& takes) const;
    void CheckStartConditions(ZKTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                              uint32_t value3, uint32_t value4);
    bool AnyStartConditionMatches(ZKTutorialStartConditionType type, uint32_t value1, uint32_t value2,
                                  uint32_t value3, uint32_t value4) const;
    void ReleaseAll();
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }

    void Reset() override
    {
        ReleaseAll();
        BuildFromTable();
    }
    void Release() override { ReleaseAll(); }

private:
    const ZKUserDataTables& m_tables;
    const ZKLocalData_Account& m_account;
    std::vector<std::unique_ptr<ZKTutorialProgress>> m_entries;
};
