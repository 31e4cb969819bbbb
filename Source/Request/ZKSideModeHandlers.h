#pragma once

class ZKLocalRequestProcessor;
class ZKISideModeRules;

// The puzzle and TriPeaks requests: entering a level for tickets, clearing
// and failing it.
namespace ZKSideModeHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKISideModeRules& rules);
}
