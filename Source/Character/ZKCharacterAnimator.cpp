/*
 * Drives a skeleton's body and face layers from named triggers. SetData builds the animation state
 * and must come before anything can play; a trigger then waits in m_triggers until Advance lets
 * Follow consume it. Advance next moves time on and replaces one-shots that have ended, using
 * m_body and m_face to tell which state is playing. ApplyTo writes the resulting pose to a
 * skeleton, so it belongs after Advance.
 */
#include "ZKCharacterAnimator.h"

#include "ZKCharacterAvatarChangeEvent.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <array>

namespace
{
constexpr std::array<const char*, 4> kFaceStates{"Smile1", "Smile2", "EyeTwinkle1", "EyeTwinkle2"};

bool IsFaceState(std::string_view name)
{
    for (const char* face : kFaceStates)
        if (name == face)
            return true;
    return false;
}
} // namespace

void ZKCharacterAnimator::SetData(std::shared_ptr<const engine::SkeletonData> data)
{
    m_state = std::make_unique<engine::SkeletonAnimationState>(data);
    m_state->SetDefaultMix(MixSeconds);
    // The animations' events go to the part's receiver, when it has one.
    m_state->SetEventListener(
        [this](int, const engine::AnimationEvent& event)
        {
            if (auto* receiver = GetObject().GetComponent<ZKCharacterAvatarChangeEvent>())
                receiver->OnAnimationEvent(event.name);
        });
    // The face snaps: a blink blended in is no blink.
    for (const char* face : kFaceStates)
    {
        m_state->SetMix(face, face, 0);
        for (const char* other : kFaceStates)
            m_state->SetMix(face, other, 0);
    }
    // The old names belong to the replaced state. Triggers are not cleared, so one set before this
    // call still fires on the next Advance.
    m_body.clear();
    m_face.clear();
    Play("idle", BodyLayer, 0);
}

void ZKCharacterAnimator::SetTrigger(std::string_view name) { m_triggers[std::string(name)] = true; }

void ZKCharacterAnimator::ResetTrigger(std::string_view name)
{
    // The entry stays in the map as false, which GetBool treats the same as a name never set.
    if (const auto it = m_triggers.find(name); it != m_triggers.end())
        it->second = false;
}

bool ZKCharacterAnimator::GetBool(std::string_view name) const
{
    const auto it = m_triggers.find(name);
    return it != m_triggers.end() && it->second;
}

bool ZKCharacterAnimator::Play(std::string_view state, int layer, float normalizedTime)
{
    if (!m_state)
        return false;
    // Body states loop while they stand; "start" and "stop" lead on by themselves.
    const bool loop = layer == BodyLayer && (state == "idle" || state == "play");
    // The recorded name changes only after this succeeds, so a state without an animation leaves
    // it as it was.
    if (!m_state->SetAnimation(layer, state, loop))
        return false;
    m_state->SetNormalizedTime(layer, normalizedTime);
    (layer == BodyLayer ? m_body : m_face) = std::string(state);
    return true;
}

ZKCharacterAnimator::StateInfo ZKCharacterAnimator::GetCurrentState(int layer) const
{
    if (!m_state)
        return {};
    const auto info = m_state->GetCurrent(layer);
    if (!info.animation)
        return {};
    return {info.animation->name, info.NormalizedTime()};
}

// Needs m_state, which Advance checks first. One body trigger at most is used per call, in the
// order play, stop, idle: with play and idle both set, "start" begins now and idle is taken on the
// next call.
void ZKCharacterAnimator::Follow()
{
    const auto take = [this](const char* trigger)
    {
        if (!GetBool(trigger))
            return false;
        ResetTrigger(trigger);
        return true;
    };
    // Body: any state answers the three triggers.
    if (take("play"))
        m_state->SetAnimation(BodyLayer, "start", false), m_body = "start";
    else if (take("stop"))
        m_state->SetAnimation(BodyLayer, "stop", false), m_body = "stop";
    else if (take("idle"))
        m_state->SetAnimation(BodyLayer, "idle", true), m_body = "idle";
    // Every set face trigger is used up, even one without an animation. If several are set, the
    // last playable one in kFaceStates wins, so EyeTwinkle1 beats Smile1.
    for (const char* face : kFaceStates)
        if (take(face) && m_state->SetAnimation(FaceLayer, face, false))
            m_face = face;
}

void ZKCharacterAnimator::Advance(float seconds)
{
    if (!m_state)
        return;
    // Before Update, so a state begun by a trigger already receives this step's time.
    Follow();
    m_state->Update(seconds);
    // A one-shot that has played through hands on to the next state.
    const auto ended = [this](int layer)
    {
        const auto info = m_state->GetCurrent(layer);
        // Looping states never count as ended; "idle" and "play" stay until a trigger or Play
        // replaces them.
        return info.animation && !info.loop && info.time >= info.animation->duration;
    };
    if (ended(BodyLayer))
    {
        if (m_body == "start")
            m_state->SetAnimation(BodyLayer, "play", true), m_body = "play";
        else if (m_body == "stop")
            m_state->SetAnimation(BodyLayer, "idle", true), m_body = "idle";
    }
    // Only the four face states are cleared at their end; any other state played on this layer is
    // left in place.
    if (!m_face.empty() && IsFaceState(m_face) && ended(FaceLayer))
    {
        m_state->ClearTrack(FaceLayer);
        m_face.clear();
    }
}

void ZKCharacterAnimator::ApplyTo(engine::Skeleton& skeleton) const
{
    // Before SetData the skeleton is left untouched.
    if (m_state)
        m_state->Apply(skeleton);
}

void ZKCharacterAnimator::Update() { Advance(GetObject().GetWorld().GetClock().GetDeltaTime()); }
