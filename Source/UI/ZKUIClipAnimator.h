#pragma once

#include "engine/Component.h"

#include <map>
#include <string>
#include <string_view>

// Named clips by length, one playing at a time on the scaled clock: what the
// popups, the loading screen and the show effects time their waits by. The
// entry state starts again each time the object is enabled.
class ZKUIClipAnimator final : public engine::Component
{
public:
    void AddClip(std::string name, float length);
    bool HasClip(std::string_view name) const;
    // 0 for a clip it does not have.
    float GetClipLength(std::string_view name) const;
    void SetEntryState(std::string name) { m_entry = std::move(name); }

    // From the start; false for a clip it does not have.
    bool Play(std::string_view name);
    void Stop();
    // Moves the playing clip on at once (skips an animation to its end pose).
    void Advance(float seconds);
    const std::string& GetCurrent() const { return m_current; }
    bool IsPlaying() const { return m_playing; }
    // Time over the clip's length; 1 or more once it has played out.
    float GetNormalizedTime() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::map<std::string, float, std::less<>> m_clips;
    std::string m_entry;
    std::string m_current;
    float m_time = 0;
    bool m_playing = false;
};
