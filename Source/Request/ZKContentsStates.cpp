/*
 * Collects gains in running totals until a reset, keeping the latest amount beside each. The
 * module owns the entries: Init creates them, Reset zeroes them in place so pointers from GetState
 * stay valid, and Release destroys them.
 */
#include "ZKContentsStates.h"

#include "ZKCount.h"

namespace
{
void Add(int32_t& total, int32_t& last, int32_t amount)
{
    // Summed in 64 bits so the addition cannot overflow before the clamp. At the limit the total
    // grows by less than the amount kept in last.
    total = ZKClampedCount(int64_t{total} + amount);
    last = amount;
}
} // namespace

void ZKPendingRewardEntry::Reset()
{
    RewardBundle.reset();
    RewardGold = LastGold = RewardStar = LastStar = 0;
    RewardChoco = LastChoco = RewardWatermelone = LastWatermelone = 0;
    SnsUID = 0;
}

bool ZKPendingRewardEntry::HasAny() const
{
    // The post and the last amounts do not count, so a post alone leaves nothing pending.
    return RewardGold > 0 || RewardStar > 0 || RewardChoco > 0 || RewardWatermelone > 0 || RewardBundle;
}

void ZKPendingRewardEntry::AddStageClear(int32_t gold, int32_t stars, int32_t chocolate, int32_t watermelons,
                                         int64_t snsUID)
{
    Add(RewardGold, LastGold, gold);
    Add(RewardStar, LastStar, stars);
    Add(RewardChoco, LastChoco, chocolate);
    Add(RewardWatermelone, LastWatermelone, watermelons);
    SnsUID = snsUID;
}

void ZKPendingRewardEntry::AddGoldAndReward(int32_t gold, ZKRewardResultPtr reward)
{
    // Replaces an earlier bundle, while the gold adds up.
    RewardBundle = std::move(reward);
    AddGold(gold);
}

void ZKPendingRewardEntry::AddGold(int32_t gold)
{
    Add(RewardGold, LastGold, gold);
}

void ZKContentsStateData::Init()
{
    if (auto entry = CreateEntry(ZKContentsStateKind::StageClearReward))
        m_entries.push_back(std::move(entry));
}

void ZKContentsStateData::Reset()
{
    for (const auto& entry : m_entries)
        entry->Reset();
}

void ZKContentsStateData::Release()
{
    for (const auto& entry : m_entries)
        entry->Release();
    m_entries.clear();
}

std::unique_ptr<ZKContentsStateEntry> ZKContentsStateData::CreateEntry(ZKContentsStateKind kind)
{
    if (kind != ZKContentsStateKind::StageClearReward)
        return nullptr;
    auto entry = std::make_unique<ZKPendingRewardEntry>();
    entry->Init();
    return entry;
}
