#pragma once

class ZKLocalRequestProcessor;
class ZKIStageRules;
struct ZKClearBonusLedger;

// The main-stage requests: entering, failing, reviving in and clearing a
// numbered level or the endless mode. A clear leaves its advert bonus owed in
// the ledger, when one is given.
namespace ZKStageHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIStageRules& rules, ZKClearBonusLedger* ledger = nullptr);
}
