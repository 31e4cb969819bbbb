#pragma once

class ZKLocalRequestProcessor;
class ZKIAccountRules;
struct ZKWelcomeBackLedger;

// The account housekeeping requests: the daily renewals at 09:00, the
// beginner and compensation gifts, the tutorial records and the review
// record. The developer console's commands are registered in developer
// builds only. The welcome-back gift is paid only while the ledger holds one
// a login booked.
namespace ZKAccountHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIAccountRules& rules,
              ZKWelcomeBackLedger* welcomeBack = nullptr);
}
