#pragma once

// The goods bar of the running game: made at the boot's goods step under the
// UI root's goods parent, reading the player's goods module, shown with every
// currency in the lobby field and hidden in the other scenes.
namespace ZKGameGoodsBar
{
void Register();
// Once a frame: the bar follows the scene that is up.
void Update();
} // namespace ZKGameGoodsBar
