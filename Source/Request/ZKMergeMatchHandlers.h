#pragma once

class ZKLocalRequestProcessor;
class ZKIMergeMatchRules;

// The Merge Match requests: entering a play for tickets, its clear and
// failure, and the season reward of the rank lists.
namespace ZKMergeMatchHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIMergeMatchRules& rules);
}
