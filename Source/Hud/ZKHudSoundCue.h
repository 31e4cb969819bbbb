#pragma once

#include "ZKUISound.h"

#include "engine/Handle.h"

// A sound of the HUD: the template's UI sound when there is one, and how
// often the HUD asked for it (what the screen's tests listen to).
struct ZKHudSoundCue
{
    engine::Handle<ZKUISound> sound;
    int playCount = 0;

    void Play()
    {
        ++playCount;
        if (ZKUISound* s = sound.Get())
            s->Play();
    }
};
