#pragma once

// The in-game main screen as the game builds it: the HUD over the scene's
// play, with what only the contents rules know (the account's best cleared
// level, which unlocks the item buttons, whether hearts are infinite now, and
// the Merge Match window's clock).
namespace ZKGameHud
{
void Register();
} // namespace ZKGameHud
