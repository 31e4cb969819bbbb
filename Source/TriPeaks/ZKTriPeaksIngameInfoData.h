#pragma once

#include "ZKTriPeaksConsumeItem.h"

#include <memory>
#include <vector>

// The identity of one play, its consume items and the number of
// presentation steps now playing (which hold back slot taps and items).
class ZKTriPeaksIngameInfoData final
{
public:
    ZKTriPeaksIngameInfoData() { m_items.reserve(4); }

    void SetStage(uint32_t fieldUID, int32_t level, uint32_t stageUID, int32_t seed, int32_t comboCount,
                  bool testPlay);
    void ClearTutorialFlags() { m_cannotMoveTutorial = false; }
    // False for a missing item or one whose item is already held.
    bool AddConsumeItem(std::unique_ptr<ZKTriPeaksConsumeItem> item);
    bool HasConsumeItem(uint32_t itemUID) const { return FindConsumeItem(itemUID) != nullptr; }
    ZKTriPeaksConsumeItem* FindConsumeItem(uint32_t itemUID) const;
    ZKTriPeaksConsumeItem* FindConsumeItemByRef(uint32_t consumeRefUID) const;
    int32_t GetConsumeItemIndex(uint32_t itemUID) const;
    ZKTriPeaksConsumeItem* GetConsumeItem(int32_t index) const;
    int32_t GetConsumeItemCount() const { return static_cast<int32_t>(m_items.size()); }
    void ClearConsumeItems();

    void BeginStep() { ++m_runningSteps; }
    void EndStep()
    {
        if (m_runningSteps > 0)
            --m_runningSteps;
    }
    bool IsBusy() const { return m_runningSteps > 0; }
    int32_t GetRunningSteps() const { return m_runningSteps; }
    // After a reset that stopped flights in the air: their ends never come.
    void ClearSteps() { m_runningSteps = 0; }

    uint32_t GetFieldUID() const { return m_fieldUID; }
    int32_t GetLevel() const { return m_level; }
    uint32_t GetStageUID() const { return m_stageUID; }
    int32_t GetSeed() const { return m_seed; }
    bool IsTestPlay() const { return m_testPlay; }
    bool GetCannotMoveTutorial() const { return m_cannotMoveTutorial; }
    void SetCannotMoveTutorial(bool v) { m_cannotMoveTutorial = v; }
    bool IsWin() const { return m_win; }
    void SetWin(bool v) { m_win = v; }

private:
    uint32_t m_fieldUID = 0;
    int32_t m_level = 0;
    uint32_t m_stageUID = 0;
    int32_t m_seed = 0;
    bool m_testPlay = false;
    bool m_cannotMoveTutorial = false;
    bool m_win = false;
    std::vector<std::unique_ptr<ZKTriPeaksConsumeItem>> m_items;
    int32_t m_runningSteps = 0;
};
