#pragma once

#include "ZKRequestShared.h"

#include "ZKUserDataModule.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class ZKContentsStateKind : int32_t
{
    StageClearReward = 0,
    MaxCount = 1,
};

// One state the lobby picks up later; the registry's contents-states module
// holds one per kind.
class ZKContentsStateEntry
{
public:
    explicit ZKContentsStateEntry(ZKContentsStateKind kind) : m_kind(kind) {}
    virtual ~ZKContentsStateEntry() = default;
    ZKContentsStateEntry(const ZKContentsStateEntry&) = delete;
    ZKContentsStateEntry& operator=(const ZKContentsStateEntry&) = delete;

    ZKContentsStateKind Kind() const { return m_kind; }
    virtual void Release() {}
    virtual bool Init() { return true; }
    virtual void Reset() {}

private:
    ZKContentsStateKind m_kind;
};

// What the plays earned and the lobby has not yet shown: a running total per
// good and the last amount added (the gains of the one play just ended). The
// goods themselves are in the save already; only the animation waits here.
class ZKPendingRewardEntry final : public ZKContentsStateEntry
{
public:
    ZKPendingRewardEntry() : ZKContentsStateEntry(ZKContentsStateKind::StageClearReward) {}

    int32_t RewardGold = 0, LastGold = 0;
    int32_t RewardStar = 0, LastStar = 0;
    int32_t RewardChoco = 0, LastChoco = 0;
    int32_t RewardWatermelone = 0, LastWatermelone = 0;
    // The post the last stage clear made; 0 for none.
    int64_t SnsUID = 0;
    ZKRewardResultPtr RewardBundle;

    void Reset() override;
    bool HasAny() const;
    void AddStageClear(int32_t gold, int32_t stars, int32_t chocolate, int32_t watermelons, int64_t snsUID);
    void AddGoldAndReward(int32_t gold, ZKRewardResultPtr reward);
    void AddGold(int32_t gold);
};

// The registry module of the contents states.
class ZKContentsStateData final : public ZKUserDataModule
{
public:
    void Init() override;
    void Reset() override;
    void Release() override;

    // A new entry of the kind, initialised; none for a kind without one.
    static std::unique_ptr<ZKContentsStateEntry> CreateEntry(ZKContentsStateKind kind);
    // The first entry of the kind as T; none when no entry of the kind is T.
    template <class T> T* GetState(ZKContentsStateKind kind) const
    {
        for (const auto& entry : m_entries)
            if (entry->Kind() == kind)
                return dynamic_cast<T*>(entry.get());
        return nullptr;
    }
    ZKPendingRewardEntry* PendingReward() const
    {
        return GetState<ZKPendingRewardEntry>(ZKContentsStateKind::StageClearReward);
    }
    size_t EntryCount() const { return m_entries.size(); }

private:
    std::vector<std::unique_ptr<ZKContentsStateEntry>> m_entries;
};
