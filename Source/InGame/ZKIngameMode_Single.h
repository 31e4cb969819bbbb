#pragma once

#include "ZKIngameElapsedTimeMode.h"

// A play that is not PvP: the player alone against the stage.
class ZKIngameMode_Single final : public ZKIngameElapsedTimeMode
{
};
