#pragma once

class ZKLocalRequestProcessor;
class ZKIRewardRules;
struct ZKClearBonusLedger;

// The recurring rewards (achievement steps, the premium ticket's days, the
// daily quests, the two daily login rewards) and the star chests and the
// clear bonus, which only the clear the ledger holds can owe.
namespace ZKRewardHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIRewardRules& rules,
              ZKClearBonusLedger* ledger = nullptr);
}
