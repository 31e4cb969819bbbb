#pragma once

class ZKIMusicSave;
class ZKISoundOptions;

// The sound's part of the boot: the manager with the player's volumes, the
// clip loader, and the playlist over the music save.
namespace ZKSoundBoot
{
void Register();
// Stand-ins until the player data hands in its own; none: the built-in ones.
void SetOptions(ZKISoundOptions* options);
void SetMusicSave(ZKIMusicSave* save);
} // namespace ZKSoundBoot
