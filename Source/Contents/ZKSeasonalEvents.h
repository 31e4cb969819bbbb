#pragma once

#include <cstdint>

// The summer and Halloween events: each opens once a year for its window on
// the game clock, and a new event clears the last one's section and currency.
namespace ZKSeasonalEvents
{
constexpr int32_t SummerEvent = 1;
constexpr int32_t Halloween = 2;

// Starts the event whose window holds the game clock's local now, unless the
// save has started it in this window already. True when one started.
bool CheckSeasonalEvent();
// The event section starts over with the event; the watermelons (the last
// event's currency) are lost. Saves.
void StartSeasonalEvent(int32_t type, int64_t startTicks);
} // namespace ZKSeasonalEvents
