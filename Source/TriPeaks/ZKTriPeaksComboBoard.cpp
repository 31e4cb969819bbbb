/*
 * Keeps the combo count, the rewards already paid and the gold in step with the board's commands.
 * A merge raises the count and may pay a reward, a slot pop ends the combo, and OnUndo reverses
 * these from the values stored in the command before the listener hears of it.
 */
#include "ZKTriPeaksComboBoard.h"

int32_t ZKTriPeaksComboBoard::GetComboReward(int32_t count)
{
    if (count <= 0)
        return 0;
    const int32_t k = m_comboStep > 0 ? count / m_comboStep : 0;
    // Each full step pays once: with a step of 5, count 10 gives k = 2 and pays InitComboGold +
    // AddComboGold if one reward was given; count 11 still gives 2 and pays nothing.
    if (m_rewardsGiven >= k)
        return 0;
    m_rewardsGiven = k;
    if (k <= 0)
        return 0;
    return GetValues().InitComboGold + GetValues().AddComboGold * (k - 1);
}

void ZKTriPeaksComboBoard::OnMerge(float delay, int32_t cardIndex)
{
    ++m_comboCount;
    PushCommand(delay, ZKTriPeaksCommandType::AddCombo, 1, cardIndex);
    const int32_t reward = GetComboReward(m_comboCount);
    if (reward > 0)
    {
        m_gold += reward;
        PushCommand(delay, ZKTriPeaksCommandType::ComboReward, reward, 0);
    }
}

void ZKTriPeaksComboBoard::OnSlotPop(float delay)
{
    if (m_comboCount <= 0)
        return;
    // Recorded before the reset, because undo needs both old values to bring the combo back.
    PushCommand(delay, ZKTriPeaksCommandType::DelCombo, m_comboCount, m_rewardsGiven);
    m_comboCount = 0;
    m_rewardsGiven = 0;
}

void ZKTriPeaksComboBoard::OnReset()
{
    m_gold = 0;
    m_comboCount = 0;
    m_rewardsGiven = 0;
}

void ZKTriPeaksComboBoard::OnCommand(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt)
{
    // AddGold carries its amount in valueExt. ComboReward is not handled here because OnMerge has
    // already added its gold.
    if (type == ZKTriPeaksCommandType::AddGold)
        m_gold += valueExt;
    if (m_listener != nullptr)
        m_listener->OnCommandDone(delay, type, value, valueExt);
}

void ZKTriPeaksComboBoard::OnUndo(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt)
{
    switch (type)
    {
    case ZKTriPeaksCommandType::AddGold:
        m_gold -= valueExt;
        break;
    case ZKTriPeaksCommandType::AddCombo:
        m_comboCount -= value;
        break;
    case ZKTriPeaksCommandType::DelCombo:
        m_comboCount += value;
        m_rewardsGiven += valueExt;
        break;
    case ZKTriPeaksCommandType::ComboReward:
        m_rewardsGiven -= 1;
        m_gold -= value;
        break;
    default:
        break;
    }
    if (m_listener != nullptr)
        m_listener->OnCommandUndone(delay, type, value, valueExt);
}
