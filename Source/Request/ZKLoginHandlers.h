#pragma once

class ZKLocalRequestProcessor;
class ZKILoginRules;

// The login, which repairs the account save, settles a PvP match the app
// ended in and answers the snapshot that fills the runtime modules; and the
// account creation. The rules must outlive the processor.
class ZKLoginHandlers final
{
public:
    static void Register(ZKLocalRequestProcessor& processor, ZKILoginRules& rules);
};
