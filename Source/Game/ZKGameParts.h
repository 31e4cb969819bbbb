#pragma once

// What the game registers before its first frame: the board's scene parts,
// the boot's built-in steps, the UI's boot steps, the HUD, the effects, the
// view ports and the stage's popups. The request boot (saves, requests, the backend) is apart:
// a program that plays without an account leaves it out.
namespace ZKGameParts
{
void Register();
} // namespace ZKGameParts
