#pragma once

class ZKLocalRequestProcessor;
class ZKIItemRewardRules;

// The small rewards of the lobby and item use: music listening, the balloon,
// the ladder game, the free weapon of an ad and the weapon draw, a consume
// item before a stage, and the feed's post reward and picture.
namespace ZKItemHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIItemRewardRules& rules);
}
