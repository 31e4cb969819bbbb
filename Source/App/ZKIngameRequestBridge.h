#pragma once

#include "ZKIIngameHost.h"
#include "ZKIngameStartInfo.h"

#include "ZKRequestRecord.h"

#include <cstdint>
#include <vector>

// Carries the in-game flow's requests to the request processor: each becomes
// the request record of its kind, and the response answers the flow with its
// success and error code.
namespace ZKIngameRequestBridge
{
// The record of a request the processor handles; none for the PvP result,
// which the flow still answers itself (its values name no weapon or score).
ZKRequestRecordPtr MakeRecord(const ZKIngameRequest& request);
ZKIngameResponse MakeResponse(const ZKRequestRecord* response);
// True when the request went to the processor; the callback then has run.
bool Send(const ZKIngameRequest& request, const ZKIIngameHost::ResponseCallback& onResponse);
// The entry of a new play, which pays its heart or tickets and opens the play
// its clear pays: of a numbered main level, a puzzle level or a Merge Match
// play; none for the endless mode, PvP, the Merge Match tutorial and resumed
// plays.
// A main level's entry also pays the boosters it names.
struct EntryBoosts
{
    std::vector<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
};
ZKRequestRecordPtr MakeEntryRecord(const ZKIngameStartInfo& start, bool isRetry, const EntryBoosts& boosts = {});
// True when an entry went to the processor; the callback then has run, with
// the entry's error code when refused.
bool SendEntry(const ZKIngameStartInfo& start, bool isRetry, const ZKIIngameHost::ResponseCallback& onResponse,
               const EntryBoosts& boosts = {});
} // namespace ZKIngameRequestBridge
