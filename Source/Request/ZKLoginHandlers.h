#pragma once

class ZKLocalRequestProcessor;
class ZKILoginRules;
struct ZKWelcomeBackLedger;

// The login, which repairs the account save, settles a PvP match the app
// ended in and answers the snapshot that fills the runtime modules; and the
// account creation. A login a week or more after the previous one books the
// welcome-back gift in the ledger. The rules and the ledger must outlive the
// processor.
class ZKLoginHandlers final
{
public:
    static void Register(ZKLocalRequestProcessor& processor, ZKILoginRules& rules,
                         ZKWelcomeBackLedger* welcomeBack = nullptr);
};
