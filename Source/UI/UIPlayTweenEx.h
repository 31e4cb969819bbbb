#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui
{
class PlayTween;
}

// A remembered on/off state in front of a play-tween trigger: asking for the
// state it is already in neither plays nor restarts anything.
class UIPlayTweenEx final : public engine::Component
{
public:
    engine::Handle<engine::ui::PlayTween> m_PlayTween;

    // Off, with the trigger's object hidden.
    bool Initialize();
    // Plays forward (on) or in reverse (off) when that changes the state.
    void Play(bool forward);
    // Shows or hides the trigger's object without playing.
    void SetState(bool state);
    bool GetState() const { return mState; }

private:
    bool mState = false;
};
