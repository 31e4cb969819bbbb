#pragma once

#include <functional>

class ZKInventoryState;

// The card game's road in the running game: the Play of the lobby's TriPeaks
// enter popup enters a level (the entry request spends its ticket) and the
// scene manager makes the TriPeaks scene for it.
class ZKTriPeaksSceneBoot final
{
public:
    static void Register(std::function<ZKInventoryState*()> inventory);
    static void Unregister();
    // The entry of a level from the tab; `closed` runs when it was refused.
    static void EnterLevel(int32_t level, std::function<void()> closed);
    // The same free of the level lock and the ticket (the developer console).
    static void EnterLevelFree(int32_t level, std::function<void()> closed);

private:
    static void Enter(int32_t level, bool freeEntry, std::function<void()> closed);
};
