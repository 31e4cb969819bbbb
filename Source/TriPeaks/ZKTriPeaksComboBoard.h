#pragma once

#include "ZKTriPeaksBoard.h"
#include "ZKTriPeaksBoardListener.h"

// The board the game plays: counts board moves in a row as a combo, pays
// combo and gimmick gold, and tells its listener of every record and undo.
class ZKTriPeaksComboBoard final : public ZKTriPeaksBoard
{
public:
    using ZKTriPeaksBoard::ZKTriPeaksBoard;

    void SetListener(ZKTriPeaksBoardListener* listener, int32_t comboStep)
    {
        m_listener = listener;
        m_comboStep = comboStep;
    }
    // The reward for reaching a combo count; marks it paid.
    int32_t GetComboReward(int32_t count);
    int32_t GetCurrentComboReward() { return GetComboReward(m_comboCount); }
    bool AddGold(int32_t n)
    {
        m_gold += n;
        return true;
    }
    void SubtractGold(int32_t n) { m_gold -= n; }

    int32_t GetGold() const { return m_gold; }
    int32_t GetComboCount() const { return m_comboCount; }
    int32_t GetComboStep() const { return m_comboStep; }
    int32_t GetRewardsGiven() const { return m_rewardsGiven; }

protected:
    void OnMerge(float delay, int32_t cardIndex) override;
    void OnCommand(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) override;
    void OnSlotPop(float delay) override;
    void OnReset() override;
    void OnUndo(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) override;

private:
    int32_t m_gold = 0;
    int32_t m_comboCount = 0;
    int32_t m_comboStep = 0;
    int32_t m_rewardsGiven = 0;
    ZKTriPeaksBoardListener* m_listener = nullptr;
};
