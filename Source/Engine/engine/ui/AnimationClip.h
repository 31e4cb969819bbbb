#pragma once

#include "engine/ui/AnimationCurve.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
}

namespace engine::ui
{

// What a clip's curve writes, on the animated object or a child by path.
enum class AnimatedProperty
{
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ, // degrees about the screen's axis
    Alpha,     // the widget's, or the panel's without a widget
    ColorR,
    ColorG,
    ColorB,
    Width,
    Height,
    Fill,
};

struct AnimationEvent
{
    float time = 0;
    std::string name;
};

// A named set of curves over time, with events at times. Its length is the
// latest key or event.
class AnimationClip final
{
public:
    enum class WrapMode
    {
        Once,         // stops at the end
        Loop,         // starts again
        PingPong,     // back and forth
        ClampForever, // holds the end and goes on playing
    };
    struct Binding
    {
        std::string path; // "" the animated object itself
        AnimatedProperty property = AnimatedProperty::PositionX;
        AnimationCurve curve;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once)
        : m_name(std::move(name)), m_wrap(wrap)
    {
    }
    const std::string& GetName() const { return m_name; }
    WrapMode GetWrapMode() const { return m_wrap; }
    void SetWrapMode(WrapMode w) { m_wrap = w; }

    // A second curve for the same path and property replaces the first.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    void AddEvent(float time, std::string name);
    const std::vector<AnimationEvent>& GetEvents() const { return m_events; }
    float GetLength() const { return m_length; }

    // Writes every curve's value at `time` onto `root` and its children; a
    // path that finds nothing writes nothing.
    void Sample(Object& root, float time) const;

private:
    std::string m_name;
    WrapMode m_wrap = WrapMode::Once;
    std::vector<Binding> m_bindings;
    std::vector<AnimationEvent> m_events; // by time
    float m_length = 0;
};

// Where a playing clip stands, and how it moves: shared by the clip player
// and the animator's states.
struct ClipCursor
{
    const AnimationClip* clip = nullptr;
    float time = 0;
    float speed = 1;
    bool playing = false;
    // Events at the cursor's time have not fired yet: at a play's or a round's start.
    bool fireAtTime = true;

    // Starts from the beginning of the way `speed` runs.
    void Start(const AnimationClip& c, float withSpeed);
    // Moves by delta seconds times speed, writes the clip at the new time,
    // then fires each event passed on the way, in the order passed. Returns true
    // when a once-clip reached its end in this step.
    bool Step(float delta, Object& root, const std::function<void(const AnimationEvent&)>& fire);
};

} // namespace engine::ui
