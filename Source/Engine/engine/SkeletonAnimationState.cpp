/*
 * Plays animations on tracks and writes the result into a skeleton's local pose. SetAnimation
 * chooses what a track plays and keeps the outgoing animation for a mix, Update advances the
 * clocks and fires events, and Apply samples the keys without changing the tracks. Track times run
 * on without wrapping; LocalTime folds them into the animation only when they are read, which lets
 * FireEvents count the laps passed. After Apply the caller still has to update the skeleton's
 * world transforms.
 */
#include "engine/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
template <class Key> size_t KeyBefore(const std::vector<Key>& keys, float time)
{
    // The last key at or before the time; keys are in time order.
    size_t i = 0;
    // With keys at 0, 1, 1 and 2 and time 1 this stops at index 2, so the later of two keys at the
    // same time wins. Before the first key the answer is still 0, which the samplers check for.
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    return i;
}

template <class Key> float Share(const std::vector<Key>& keys, size_t i, float time)
{
    if (i + 1 >= keys.size())
        return 0;
    const float span = keys[i + 1].time - keys[i].time;
    // Between keys at 1 and 3, time 1.5 gives 0.25, which the earlier key's curve then bends. The
    // span check avoids a division by zero.
    return span > 0 ? keys[i].curve.Apply((time - keys[i].time) / span) : 1.0f;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float SampleScalar(const std::vector<ScalarKey>& keys, float time)
{
    const size_t i = KeyBefore(keys, time);
    // Outside the keyed range the nearest key's value is held. The list must not be empty;
    // ApplyAnimation skips lines without keys.
    if (time < keys[i].time || i + 1 >= keys.size())
        return keys[i].value;
    return Lerp(keys[i].value, keys[i + 1].value, Share(keys, i, time));
}

Vector2 SampleVector(const std::vector<VectorKey>& keys, float time)
{
    const size_t i = KeyBefore(keys, time);
    if (time < keys[i].time || i + 1 >= keys.size())
        return {keys[i].x, keys[i].y};
    const float s = Share(keys, i, time);
    return {Lerp(keys[i].x, keys[i + 1].x, s), Lerp(keys[i].y, keys[i + 1].y, s)};
}

Color SampleColor(const std::vector<ColorKey>& keys, float time)
{
    const size_t i = KeyBefore(keys, time);
    if (time < keys[i].time || i + 1 >= keys.size())
        return keys[i].color;
    const float s = Share(keys, i, time);
    const Color& a = keys[i].color;
    const Color& b = keys[i + 1].color;
    return {Lerp(a.r, b.r, s), Lerp(a.g, b.g, s), Lerp(a.b, b.b, s), Lerp(a.a, b.a, s)};
}
} // namespace

float SkeletonAnimationState::TrackInfo::NormalizedTime() const
{
    if (!animation || animation->duration <= 0)
        return 0;
    return time / animation->duration;
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

void SkeletonAnimationState::SetMix(std::string_view from, std::string_view to, float seconds)
{
    // The pair has a direction: a mix set from one animation to another does not cover the way
    // back.
    m_mixes[{std::string(from), std::string(to)}] = seconds;
}

float SkeletonAnimationState::GetMix(std::string_view from, std::string_view to) const
{
    const auto it = m_mixes.find(std::pair<std::string, std::string>(from, to));
    return it == m_mixes.end() ? m_defaultMix : it->second;
}

bool SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    const AnimationData* animation = m_data->FindAnimation(name);
    if (!animation)
        return false;
    Track& t = m_tracks[track];
    if (t.animation)
    {
        const float mix = GetMix(t.animation->name, animation->name);
        if (mix > 0)
        {
            // The outgoing animation keeps its own clock and loop flag, so it goes on moving while
            // it is mixed out. Its time is copied before the track's is reset below.
            t.from = t.animation;
            t.fromTime = t.time;
            t.fromLoop = t.loop;
            t.mixTime = 0;
            t.mixDuration = mix;
        }
        else
            t.from = nullptr;
    }
    t.animation = animation;
    t.time = 0;
    // Below zero, so that an event at time 0 passes the strict comparison in FireEvents on the
    // first update.
    t.previous = -1;
    t.loop = loop;
    return true;
}

void SkeletonAnimationState::SetNormalizedTime(int track, float normalized)
{
    const auto it = m_tracks.find(track);
    if (it == m_tracks.end() || !it->second.animation)
        return;
    Track& t = it->second;
    t.time = std::clamp(normalized, 0.0f, 1.0f) * t.animation->duration;
    // Events at or before the new place count as passed and do not fire on the next update.
    t.previous = t.time;
    t.from = nullptr;
}

void SkeletonAnimationState::ClearTrack(int track) { m_tracks.erase(track); }

SkeletonAnimationState::TrackInfo SkeletonAnimationState::GetCurrent(int track) const
{
    const auto it = m_tracks.find(track);
    if (it == m_tracks.end())
        return {};
    return {it->second.animation, LocalTime(*it->second.animation, it->second.time, it->second.loop), it->second.loop};
}

bool SkeletonAnimationState::IsMixing(int track) const
{
    const auto it = m_tracks.find(track);
    return it != m_tracks.end() && it->second.from != nullptr;
}

float SkeletonAnimationState::LocalTime(const AnimationData& animation, float time, bool loop)
{
    if (animation.duration <= 0)
        return 0;
    // With a duration of 2, time 4.5 reads as 0.5 when looping and as 2 when not.
    if (loop)
        return std::fmod(time, animation.duration);
    return std::min(time, animation.duration);
}

void SkeletonAnimationState::FireEvents(int track, const Track& t) const
{
    if (!m_listener || t.animation->events.empty())
        return;
    const float duration = t.animation->duration;
    if (!t.loop || duration <= 0)
    {
        // Once the clock has run past the end, `previous` is at or beyond this limit, so later
        // updates fire nothing more.
        const float to = std::min(t.time, duration);
        for (const AnimationEvent& e : t.animation->events)
            if (e.time > t.previous && e.time <= to)
                m_listener(track, e);
        return;
    }
    // A loop's events fire once in every lap the step passed.
    const int first = static_cast<int>(std::floor(std::max(t.previous, 0.0f) / duration));
    const int last = static_cast<int>(std::floor(t.time / duration));
    for (int lap = first; lap <= last; ++lap)
        for (const AnimationEvent& e : t.animation->events)
        {
            // With duration 2, an event at 1 and a step from 1.5 to 4.5, laps 0 to 2 put the event
            // at 1, 3 and 5; only 3 lies within the step, so it fires once.
            const float at = static_cast<float>(lap) * duration + e.time;
            if (at > t.previous && at <= t.time)
                m_listener(track, e);
        }
}

void SkeletonAnimationState::Update(float seconds)
{
    // Written as a negation so that NaN is refused along with negative steps. A step of zero goes
    // on and can still fire an event at time 0.
    if (!(seconds >= 0))
        return;
    for (auto& [index, t] : m_tracks)
    {
        if (!t.animation)
            continue;
        t.time += seconds;
        // Must come before `previous` is moved up, since the events fired are those after
        // `previous` and up to `time`.
        FireEvents(index, t);
        t.previous = t.time;
        if (t.from)
        {
            t.fromTime += seconds;
            t.mixTime += seconds;
            if (t.mixTime >= t.mixDuration)
                t.from = nullptr;
        }
    }
}

void SkeletonAnimationState::ApplyAnimation(Skeleton& skeleton, const AnimationData& animation, float time, float alpha)
{
    auto& bones = skeleton.GetBones();
    const auto& setup = skeleton.GetData().bones;
    for (const auto& line : animation.rotations)
    {
        // The cast turns a negative index into a huge one, so a single comparison rejects both
        // ends of the range.
        if (line.keys.empty() || static_cast<size_t>(line.bone) >= bones.size())
            continue;
        auto& bone = bones[static_cast<size_t>(line.bone)];
        // Keys hold offsets from the setup pose, not absolute angles: a setup of 30 with a key of
        // 10 aims at 40. At alpha 0.25 a bone standing at 20 then moves to 25.
        const float target = setup[static_cast<size_t>(line.bone)].setup.rotation + SampleScalar(line.keys, time);
        bone.rotation = Lerp(bone.rotation, target, alpha);
    }
    for (const auto& line : animation.translations)
    {
        if (line.keys.empty() || static_cast<size_t>(line.bone) >= bones.size())
            continue;
        auto& bone = bones[static_cast<size_t>(line.bone)];
        const auto& base = setup[static_cast<size_t>(line.bone)].setup;
        const Vector2 v = SampleVector(line.keys, time);
        bone.x = Lerp(bone.x, base.x + v.x, alpha);
        bone.y = Lerp(bone.y, base.y + v.y, alpha);
    }
    for (const auto& line : animation.scales)
    {
        if (line.keys.empty() || static_cast<size_t>(line.bone) >= bones.size())
            continue;
        auto& bone = bones[static_cast<size_t>(line.bone)];
        const auto& base = setup[static_cast<size_t>(line.bone)].setup;
        const Vector2 v = SampleVector(line.keys, time);
        // Scale keys multiply the setup scale, so a key of 1 leaves it as it was.
        bone.scaleX = Lerp(bone.scaleX, base.scaleX * v.x, alpha);
        bone.scaleY = Lerp(bone.scaleY, base.scaleY * v.y, alpha);
    }
    auto& slots = skeleton.GetSlots();
    for (const auto& line : animation.colors)
    {
        if (line.keys.empty() || static_cast<size_t>(line.slot) >= slots.size())
            continue;
        Color& c = slots[static_cast<size_t>(line.slot)].color;
        // Colour keys are absolute and replace the setup colour instead of adding to it.
        const Color target = SampleColor(line.keys, time);
        c = {Lerp(c.r, target.r, alpha), Lerp(c.g, target.g, alpha), Lerp(c.b, target.b, alpha),
             Lerp(c.a, target.a, alpha)};
    }
}

void SkeletonAnimationState::Apply(Skeleton& skeleton) const
{
    // Starting from the setup pose keeps one call's result from building on the last. Slot
    // attachments are left alone, so a caller's choice of attachment survives.
    skeleton.SetBonesToSetupPose();
    auto& slots = skeleton.GetSlots();
    const auto& setupSlots = skeleton.GetData().slots;
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].color = setupSlots[i].color;
    for (const auto& [index, t] : m_tracks)
    {
        if (!t.animation)
            continue;
        if (t.from)
        {
            // The outgoing animation is laid down at full strength and the new one is drawn over
            // it by the share of the mix that has passed: 0.1 of 0.4 seconds gives 0.25. A bone
            // keyed only in the outgoing animation keeps its pose until the mix ends, then drops
            // to whatever the lower tracks or the setup pose give.
            ApplyAnimation(skeleton, *t.from, LocalTime(*t.from, t.fromTime, t.fromLoop), 1.0f);
            const float alpha = t.mixDuration > 0 ? std::clamp(t.mixTime / t.mixDuration, 0.0f, 1.0f) : 1.0f;
            ApplyAnimation(skeleton, *t.animation, LocalTime(*t.animation, t.time, t.loop), alpha);
        }
        else
            ApplyAnimation(skeleton, *t.animation, LocalTime(*t.animation, t.time, t.loop), 1.0f);
    }
}

} // namespace engine
