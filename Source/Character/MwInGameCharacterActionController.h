#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

class ZKCharacterAnimator;

// The member names are the animator's trigger names.
enum class MwCharacterAction : int32_t
{
    RandomSmile = 0,
    Smile1 = 1,
    Smile2 = 2,
    EyeTwinkle1 = 3,
    EyeTwinkle2 = 4,
};

const char* MwCharacterActionName(MwCharacterAction action);

// Brings a part's face to life: a blink at random intervals of its own and a
// smile on request, through the part's animator triggers.
class MwInGameCharacterActionController final : public engine::Component
{
public:
    static constexpr int SmileRatePercent = 50;
    static constexpr float EyeTwinkleMinTime = 2.0f;
    static constexpr float EyeTwinkleMaxTime = 8.0f;
    static constexpr int EyeTwinkleRatePercent = 10;

    // An integer from lo to hi and a float from lo to hi, both ends included.
    // Looks draw from their own generator, never the play's; tests hand in theirs.
    std::function<int(int lo, int hi)> RandomInt;
    std::function<float(float lo, float hi)> RandomFloat;

    void PlaySmile() { PlayAction(MwCharacterAction::RandomSmile); }
    void PlayAction(MwCharacterAction action);

    // The interval the blink loop waits for now, and how long it has waited.
    float GetTwinkleInterval() const { return m_interval; }
    float GetTwinkleElapsed() const { return m_elapsed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IdleActionRoutine();
    engine::Routine SmileRoutine(MwCharacterAction action);
    bool FindAnimator();
    int DrawInt(int lo, int hi);
    float DrawFloat(float lo, float hi);

    ZKCharacterAnimator* m_animator = nullptr;
    engine::RoutineId m_idle{};
    engine::RoutineId m_action{};
    float m_interval = 0;
    float m_elapsed = 0;
};
