#pragma once

class ZKLocalRequestProcessor;
class ZKIRewardRules;

// The mailbox requests: the list, the removal and the collection of a mail.
namespace ZKMailHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIRewardRules& rules);
}
