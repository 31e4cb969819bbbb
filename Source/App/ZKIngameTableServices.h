#pragma once

#include "ZKIngameContext.h"

// The parts of a play's context that come from the loaded tables and the
// game's properties, as every scene that wires a context hands them over.
namespace ZKIngameTableServices
{
void Fill(ZKIngameContext::Services& services);
}
