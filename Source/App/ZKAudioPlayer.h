#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <memory>
#include <string_view>

enum class ZKAudioWrapMode : int32_t
{
    Clamp = 0,
    Loop = 1,
};

// The base of every player: a source of its own object, played once the
// listener is in range.
class ZKAudioPlayer : public engine::Component
{
public:
    // Clamp plays the clip once, Loop repeats it.
    void PlayClip(std::string_view path, ZKAudioWrapMode wrap, float volume, bool immediate,
                  float minDistance, float maxDistance);
    void PlayClip(std::shared_ptr<const engine::AudioClip> clip, ZKAudioWrapMode wrap, float volume,
                  bool immediate, float minDistance, float maxDistance);
    void StopClip();
    bool IsActive() const { return m_active; }
    engine::AudioSource* GetSource() const { return m_source.Get(); }

protected:
    void Awake() override { OnCreate(); }
    void OnDestroy() override { StopClip(); }
    // A plain player takes its object's source; the sound players play
    // through the manager or sources of their own instead.
    virtual void OnCreate();
    // The listener lies within `maxDistance` of this object (always without a listener).
    bool ListenerInRange(float maxDistance) const;

private:
    engine::Routine PlayWhenInRange(std::shared_ptr<const engine::AudioClip> clip, float volume,
                                    float minDistance, float maxDistance);

    engine::Handle<engine::AudioSource> m_source;
    bool m_active = false;
    engine::RoutineId m_playRoutine{};
};
