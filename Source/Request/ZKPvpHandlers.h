#pragma once

class ZKLocalRequestProcessor;
class ZKIPvpRules;

// The PvP requests: entering a match, booking its result, taking the season
// reward of the rank lists.
namespace ZKPvpHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIPvpRules& rules);
}
