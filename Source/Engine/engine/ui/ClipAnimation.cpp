/*
 * Plays clips through a ClipCursor in two ways: ClipAnimation plays one by name, while Animator
 * plays the clip of its current state and moves between states. Update feeds the clock's delta to
 * Step, which advances the cursor on the component's object and passes events to the listeners. A
 * cursor points at a clip stored in the component's map, so it is reset before that entry is
 * overwritten.
 */
#include "engine/ui/ClipAnimation.h"

#include "engine/World.h"

namespace engine::ui
{

namespace
{
// Each listener hears every event; a listener may play another clip, so the
// list is copied first.
template <class L> void Tell(const std::vector<L>& listeners, const AnimationEvent& e)
{
    const std::vector<L> copy = listeners;
    for (const L& l : copy)
        l(e.name);
}
} // namespace

void ClipAnimation::AddClip(AnimationClip clip)
{
    std::string name = clip.GetName();
    // Tested before the new clip is stored, while the cursor's clip still has its old contents.
    if (m_cursor.clip && m_cursor.clip->GetName() == name)
        m_cursor = {};
    // A replaced clip's speed goes back to 1 as well.
    m_clips[std::move(name)] = {std::move(clip), 1.0f};
}

const AnimationClip* ClipAnimation::FindClip(std::string_view name) const
{
    const auto it = m_clips.find(name);
    return it == m_clips.end() ? nullptr : &it->second.clip;
}

float ClipAnimation::GetLength(std::string_view name) const
{
    const AnimationClip* c = FindClip(name);
    return c ? c->GetLength() : 0.0f;
}

void ClipAnimation::SetSpeed(std::string_view name, float speed)
{
    // Takes effect at the next Play; a cursor already running keeps the speed it was started with.
    if (auto it = m_clips.find(name); it != m_clips.end())
        it->second.speed = speed;
}

float ClipAnimation::GetSpeed(std::string_view name) const
{
    const auto it = m_clips.find(name);
    return it == m_clips.end() ? 0.0f : it->second.speed;
}

bool ClipAnimation::Play(std::string_view name)
{
    const auto it = m_clips.find(name);
    if (it == m_clips.end())
        return false;
    m_cursor.Start(it->second.clip, it->second.speed);
    return true;
}

void ClipAnimation::Stop()
{
    // The clip and time stay in the cursor, so Sample and GetTime can still be used after a stop.
    m_cursor.playing = false;
}

bool ClipAnimation::IsPlaying(std::string_view name) const
{
    return m_cursor.playing && m_cursor.clip && m_cursor.clip->GetName() == name;
}

void ClipAnimation::Sample()
{
    Sample(m_cursor.time);
}

void ClipAnimation::Sample(float time)
{
    if (m_cursor.clip)
        m_cursor.clip->Sample(GetObject(), time);
}

void ClipAnimation::Step(float delta)
{
    m_cursor.Step(delta, GetObject(), [this](const AnimationEvent& e) { Tell(m_listeners, e); });
}

void ClipAnimation::Update()
{
    Step(GetWorld().GetClock().GetDeltaTime());
}

void Animator::AddState(std::string name, AnimationClip clip, float speed, std::string next)
{
    if (m_first.empty())
        m_first = name;
    // The cursor would point at the clip being overwritten. m_current keeps the name, so the
    // replaced state plays again only after a Play or a trigger.
    if (m_current == name)
        m_cursor = {};
    m_states[std::move(name)] = {std::move(clip), speed, std::move(next)};
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to)
{
    m_transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
}

bool Animator::Play(std::string_view state)
{
    const auto it = m_states.find(state);
    if (it == m_states.end())
        return false;
    // Changed only once the lookup has succeeded, so an unknown name leaves the current state
    // playing.
    m_current = it->first;
    m_cursor.Start(it->second.clip, it->second.speed);
    // Writes the new state's first pose now rather than at the next Step.
    it->second.clip.Sample(GetObject(), m_cursor.time);
    return true;
}

bool Animator::SetTrigger(std::string_view trigger)
{
    // Two passes over the transitions in the order they were added: those from the current state,
    // then those from any state. If the target is unknown, Play returns false and the search goes
    // on.
    for (const bool any : {false, true})
        for (const Transition& t : m_transitions)
            if (t.trigger == trigger && (any ? t.from == AnyState : t.from == m_current) && Play(t.to))
                return true;
    return false;
}

float Animator::GetNormalizedTime() const
{
    // No clip, or one of length 0, reads as 1. Time 0.5 in a clip of length 2 reads as 0.25.
    const float length = m_cursor.clip ? m_cursor.clip->GetLength() : 0.0f;
    return length > 0 ? m_cursor.time / length : 1.0f;
}

void Animator::Step(float delta)
{
    // Step can be called by hand before Start has run, so it enters the first state itself.
    if (m_current.empty() && !m_first.empty())
        Play(m_first);
    // A copy, because a listener called during the step may change m_current through Play or
    // SetTrigger.
    const std::string state = m_current;
    const bool ended =
        m_cursor.Step(delta, GetObject(), [this](const AnimationEvent& e) { Tell(m_listeners, e); });
    // An event may have moved the animator on already.
    if (!ended || m_current != state)
        return;
    // With no next state the animator stays in the one that ended.
    if (const auto it = m_states.find(state); it != m_states.end() && !it->second.next.empty())
        Play(it->second.next);
}

void Animator::Start()
{
    // Leaves a state chosen by an earlier Play alone.
    if (m_current.empty() && !m_first.empty())
        Play(m_first);
}

void Animator::Update()
{
    Step(GetWorld().GetClock().GetDeltaTime());
}

} // namespace engine::ui
