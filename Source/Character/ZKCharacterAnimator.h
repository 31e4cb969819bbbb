#pragma once

#include "engine/Component.h"
#include "engine/SkeletonAnimationState.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The part's animator: named triggers and states over the skeleton's
// animations. Layer 0 is the body ("idle", "start", "play", "stop"), layer 1
// the face ("Smile1", "Smile2", "EyeTwinkle1", "EyeTwinkle2", each once, then
// no face state). A trigger stays set until a transition uses it.
class ZKCharacterAnimator final : public engine::Component
{
public:
    static constexpr int BodyLayer = 0;
    static constexpr int FaceLayer = 1;
    // Body state changes blend over this long, so no change jumps.
    static constexpr float MixSeconds = 0.15f;

    void SetData(std::shared_ptr<const engine::SkeletonData> data);
    bool HasData() const { return m_state != nullptr; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Whether the trigger is set and not yet used.
    bool GetBool(std::string_view name) const;

    // Plays the state on the layer from a share (0..1) of its length; false
    // for a state the part has no animation for.
    bool Play(std::string_view state, int layer, float normalizedTime);

    struct StateInfo
    {
        std::string name; // empty: no state on the layer
        float normalizedTime = 0;
    };
    StateInfo GetCurrentState(int layer) const;

    // Moves the animations on by seconds (the frame's own in Update).
    void Advance(float seconds);
    void ApplyTo(engine::Skeleton& skeleton) const;

    void Update() override;

private:
    void Follow();

    std::unique_ptr<engine::SkeletonAnimationState> m_state;
    std::map<std::string, bool, std::less<>> m_triggers;
    std::string m_body;
    std::string m_face;
};
