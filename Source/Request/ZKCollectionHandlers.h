#pragma once

class ZKLocalRequestProcessor;
class ZKICollectionRules;

// The character and album requests: equipping a costume, guitar or accessory
// on the current album, switching albums, buying a decoration with stars,
// and the reward of a completed avatar collection.
namespace ZKCollectionHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKICollectionRules& rules);
}
