#pragma once

#include "engine/Component.h"
#include "engine/ui/AnimationClip.h"

#include <map>
#include <string>
#include <string_view>

namespace engine::ui
{

// Plays named clips on its object, one at a time, in scaled time. Events of the
// clip reach the listeners by name as the playing time passes them.
class ClipAnimation final : public Component
{
public:
    using Listener = std::function<void(std::string_view event)>;

    // A clip of the same name replaces the old one (a playing one stops).
    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;
    // The clip's length in seconds; 0 for an unknown clip.
    float GetLength(std::string_view name) const;
    // The speed a clip plays at (negative plays it backwards from its end).
    void SetSpeed(std::string_view name, float speed);
    float GetSpeed(std::string_view name) const;

    // From its beginning (its end when its speed is negative); false for an unknown clip.
    bool Play(std::string_view name);
    // Halts where it is, without writing anything.
    void Stop();
    bool IsPlaying() const { return m_cursor.playing; }
    bool IsPlaying(std::string_view name) const;
    // The clip last played; none before the first play.
    const AnimationClip* GetCurrent() const { return m_cursor.clip; }
    float GetTime() const { return m_cursor.time; }
    // Writes the current clip at its current time (or at `time`), firing nothing.
    void Sample();
    void Sample(float time);

    void AddListener(Listener l) { m_listeners.push_back(std::move(l)); }
    // One step of `delta` seconds (what Update does with the clock's delta).
    void Step(float delta);

protected:
    void Update() override;

private:
    struct Entry
    {
        AnimationClip clip;
        float speed = 1;
    };
    std::map<std::string, Entry, std::less<>> m_clips;
    ClipCursor m_cursor;
    std::vector<Listener> m_listeners;
};

// States that each play a clip; a state moves to another when its clip ends
// (when it names a next state) or when a trigger it listens to is set.
// Transitions from "" leave any state.
class Animator final : public Component
{
public:
    using Listener = ClipAnimation::Listener;
    static constexpr const char* AnyState = "";

    // The first state added is where the animator starts.
    void AddState(std::string name, AnimationClip clip, float speed = 1, std::string next = {});
    void AddTransition(std::string from, std::string trigger, std::string to);

    // Enters the state from its beginning; false for an unknown state.
    bool Play(std::string_view state);
    // Follows the first transition of the current state (then of any state)
    // that listens to this trigger; false when none does.
    bool SetTrigger(std::string_view trigger);
    const std::string& GetCurrentState() const { return m_current; }
    // How far through its clip the state is, 0..1.
    float GetNormalizedTime() const;

    void AddListener(Listener l) { m_listeners.push_back(std::move(l)); }
    void Step(float delta);

protected:
    void Start() override;
    void Update() override;

private:
    struct State
    {
        AnimationClip clip;
        float speed = 1;
        std::string next;
    };
    struct Transition
    {
        std::string from, trigger, to;
    };
    std::map<std::string, State, std::less<>> m_states;
    std::vector<Transition> m_transitions;
    std::string m_first;
    std::string m_current;
    ClipCursor m_cursor;
    std::vector<Listener> m_listeners;
};

} // namespace engine::ui
