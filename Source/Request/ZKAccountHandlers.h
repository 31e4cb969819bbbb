#pragma once

class ZKLocalRequestProcessor;
class ZKIAccountRules;

// The account housekeeping requests: the daily renewals at 09:00, the
// beginner and compensation gifts, the tutorial records and the review
// record. The developer console's commands are registered in developer
// builds only.
namespace ZKAccountHandlers
{
void Register(ZKLocalRequestProcessor& processor, ZKIAccountRules& rules);
}
