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
// Where the volumes are stored: the handed-in options, else the built-in
// ones while the sound is up; null before the boot made the sound.
ZKISoundOptions* GetOptions();
} // namespace ZKSoundBoot
