#pragma once

#include "ZKDeviceClock.h"
#include "ZKUserDataModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ZKMailType : int32_t
{
    NormalRewardItem = 0,
    CollectRewardItem = 1,
    SummereventRewardItem = 2,
    PremiumContinueTicketRewardItem = 3,
    MaxCount = 4,
};

// Send time plus life time; a sum past the largest time stays there.
int64_t ZKMailExpireTime(int64_t sendTimeSec, int64_t lifeTimeSec);

// One mail of the box: a reward of Count items of the item named by Text.
struct ZKUserMailItem
{
    int32_t ID = 0;
    ZKMailType Type = ZKMailType::NormalRewardItem;
    int32_t Count = 0;
    int64_t SendTimeSec = 0; // unix seconds
    int64_t LifeTimeSec = 0;
    std::string Text;

    void Set(int32_t id, ZKMailType type, int32_t count, int64_t sendTimeSec, int64_t lifeTimeSec,
             std::string text);
    void Release() { *this = ZKUserMailItem{}; }
    int64_t GetExpireTime() const { return ZKMailExpireTime(SendTimeSec, LifeTimeSec); }
    bool IsExpired(const ZKIDeviceClock& clock) const { return clock.UnixNow() >= GetExpireTime(); }
    // The item the mail grants: Text as an unsigned decimal uid. None when the
    // text is empty, not a number, out of range or 0: a mail that does not say
    // which item it holds grants nothing, never item 0.
    std::optional<uint32_t> GetItemUID() const;
    bool IsKnownType() const
    {
        return static_cast<uint32_t>(Type) < static_cast<uint32_t>(ZKMailType::MaxCount);
    }
};

// The mailbox, in the order the responses delivered the mails; ids are unique.
class ZKUserMailBox final : public ZKUserDataModule
{
public:
    void Clear() { m_items.clear(); }
    const ZKUserMailItem* FindMail(int32_t id) const;
    // A known id is overwritten in place and keeps its position.
    bool AddOrUpdate(int32_t id, ZKMailType type, int32_t count, int64_t sendTimeSec, int64_t lifeTimeSec,
                     std::string text);
    void RemoveMail(int32_t id);
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    const ZKUserMailItem* GetMailAt(int32_t index) const;

    void Release() override { Clear(); }
    void Reset() override { Clear(); }

private:
    std::vector<ZKUserMailItem> m_items;
};
