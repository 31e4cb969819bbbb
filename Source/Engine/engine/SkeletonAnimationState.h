#pragma once

#include "engine/Skeleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// Plays skeleton animations on numbered tracks (a higher track is applied
// over a lower one) and mixes a track from its last animation into a new one
// over a mix time, so a change of animation never jumps.
class SkeletonAnimationState final
{
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);

    using EventListener = std::function<void(int track, const AnimationEvent&)>;
    void SetEventListener(EventListener listener) { m_listener = std::move(listener); }

    // Seconds over which `to` takes over from `from`; others mix over the default.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    void SetDefaultMix(float seconds) { m_defaultMix = seconds; }
    float GetMix(std::string_view from, std::string_view to) const;

    // False, and the track unchanged, for an animation the data lacks.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Places the track at a share (0..1) of its animation, ending any mix.
    void SetNormalizedTime(int track, float normalized);
    void ClearTrack(int track);

    struct TrackInfo
    {
        const AnimationData* animation = nullptr;
        float time = 0;
        bool loop = false;
        float NormalizedTime() const;
    };
    // The track's animation (null when none) and where it stands.
    TrackInfo GetCurrent(int track) const;
    bool IsMixing(int track) const;

    // Moves every track on by seconds and fires the events passed.
    void Update(float seconds);
    // Poses the skeleton: bones and slot colours from the setup pose, then
    // each track in order.
    void Apply(Skeleton& skeleton) const;

private:
    struct Track
    {
        const AnimationData* animation = nullptr;
        float time = 0;
        float previous = -1; // before the first update: an event at 0 fires
        bool loop = false;
        const AnimationData* from = nullptr;
        float fromTime = 0;
        bool fromLoop = false;
        float mixTime = 0;
        float mixDuration = 0;
    };
    static float LocalTime(const AnimationData& animation, float time, bool loop);
    static void ApplyAnimation(Skeleton& skeleton, const AnimationData& animation, float time, float alpha);
    void FireEvents(int track, const Track& t) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::map<int, Track> m_tracks;
    std::map<std::pair<std::string, std::string>, float, std::less<>> m_mixes;
    float m_defaultMix = 0;
    EventListener m_listener;
};

} // namespace engine
