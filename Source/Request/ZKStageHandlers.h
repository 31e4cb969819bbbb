#pragma once

class ZKLocalRequestProcessor;
class ZKIStageRules;

// The main-stage requests: entering, failing, reviving in and clearing a
// numbered level or the endless mode.
namespace ZKStageHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIStageRules& rules);
}
