#pragma once

#include "ZKRequestShared.h"

#include <cstdint>

class ZKItemCategory;

// What granting a reward asks of the contents rules and the tables. The
// contents rules implement it; each rule changes the account save.
class ZKIRewardGrantRules
{
public:
    virtual ~ZKIRewardGrantRules() = default;

    // With countGold the gold also counts toward the gold achievement.
    virtual void AddGold(int32_t count, bool countGold) = 0;
    virtual void AddHearts(int32_t count) = 0;
    virtual void SetStarChestTicketState(int32_t state) = 0;
    // Puts an item into the save, as its item kind says.
    virtual void AddItem(uint32_t itemUID, int32_t count, bool refresh) = 0;
    virtual void AddMail(uint32_t itemUID, int32_t count, int32_t mailType, int64_t lifeTimeSec) = 0;
    // The mail life of a reward mail, or of a premium continue-ticket mail.
    virtual int64_t MailLifeTimeSec(bool premium) const = 0;
    // Rolls a reward drop; an id the table lacks rolls an empty summary.
    virtual ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) = 0;
    virtual const ZKItemCategory& Items() const = 0;
};
