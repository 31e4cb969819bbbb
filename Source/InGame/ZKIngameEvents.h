#pragma once

#include "ZKAnalytics.h"
#include "ZKPlayCommand.h"

#include <cstdint>
#include <string>

struct ZKIngameAppIdentity;
class ZKIngameInfoData;

// The parameters of the analytics events a play sends itself. Numbers the
// dashboards sort as text are padded with zeros to a fixed width.
namespace ZKIngameEvents
{
// At least `width` digits, zeros in front; a minus sign comes before them.
std::string Digits(int64_t value, int width);
const char* CommandKindName(ZKPlayCommandKind kind);

// A stored play that could not be replayed: where it stopped and what on.
ZKAnalytics::Parameters FailedLoadLastStage(const ZKIngameInfoData& info, uint32_t swapPoint,
                                            const ZKPlayCommand& command, const ZKIngameAppIdentity& app);
// A board left with no move that the shuffle could not mend.
ZKAnalytics::Parameters DrawGame(const ZKIngameInfoData& info, const ZKIngameAppIdentity& app);
ZKAnalytics::Parameters ForceChangeTurnPvp(const ZKIngameInfoData& info, const ZKIngameAppIdentity& app);
// A numbered stage failed before any revival: the three first missions'
// remaining counts (-1 where the stage has none) and the play time.
ZKAnalytics::Parameters FailedStage(const ZKIngameInfoData& info, int64_t stageVersion,
                                    const int64_t (&missionRemain)[3], int64_t playSeconds);
} // namespace ZKIngameEvents
