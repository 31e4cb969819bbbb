/*
 * Drives a face through animator triggers with two routines: an endless loop that blinks after
 * random waits, and a short one that sets a requested smile at the end of the frame. OnEnable
 * starts the loop and OnDisable stops both. Chances and waits come from the injected functions if
 * set, otherwise from one generator shared by every instance.
 */
#include "MwInGameCharacterActionController.h"

#include "ZKCharacterAnimator.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <random>

const char* MwCharacterActionName(MwCharacterAction action)
{
    switch (action)
    {
    case MwCharacterAction::RandomSmile:
        return "RandomSmile";
    case MwCharacterAction::Smile1:
        return "Smile1";
    case MwCharacterAction::Smile2:
        return "Smile2";
    case MwCharacterAction::EyeTwinkle1:
        return "EyeTwinkle1";
    case MwCharacterAction::EyeTwinkle2:
        return "EyeTwinkle2";
    }
    return "";
}

namespace
{
std::minstd_rand& LooksRandom()
{
    // The fixed seed repeats the same sequence each run, but what one instance gets depends on the
    // draws of the others.
    static std::minstd_rand random(0x5EEDu);
    return random;
}
} // namespace

int MwInGameCharacterActionController::DrawInt(int lo, int hi)
{
    if (RandomInt)
        return RandomInt(lo, hi);
    // The added 1 makes hi reachable: for 1 to 99 the span is 99, and remainders 0 to 98 land on 1
    // to 99.
    const auto span = static_cast<unsigned>(hi - lo + 1);
    return lo + static_cast<int>(LooksRandom()() % span);
}

float MwInGameCharacterActionController::DrawFloat(float lo, float hi)
{
    if (RandomFloat)
        return RandomFloat(lo, hi);
    // The generator's smallest value is 1, so subtracting the minimum lets the share start at 0.
    const float share = static_cast<float>(LooksRandom()() - std::minstd_rand::min()) /
                        static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return lo + (hi - lo) * share;
}

bool MwInGameCharacterActionController::FindAnimator()
{
    if (!m_animator)
        m_animator = GetObject().GetComponent<ZKCharacterAnimator>();
    return m_animator != nullptr;
}

void MwInGameCharacterActionController::Awake() { FindAnimator(); }

void MwInGameCharacterActionController::OnEnable()
{
    // Stopping the old loop first keeps two from running and sharing the same timer fields.
    StopRoutine(m_idle);
    m_idle = StartRoutine(IdleActionRoutine());
}

void MwInGameCharacterActionController::OnDisable()
{
    StopRoutine(m_idle);
    StopRoutine(m_action);
    m_idle = {};
    m_action = {};
}

void MwInGameCharacterActionController::PlayAction(MwCharacterAction action)
{
    if (!FindAnimator())
        return;
    if (action != MwCharacterAction::RandomSmile)
    {
        m_animator->SetTrigger(MwCharacterActionName(action));
        return;
    }
    // With a rate of 50, draws 51 to 99 give Smile1 and 1 to 50 give Smile2.
    const int r = DrawInt(1, 99);
    const MwCharacterAction chosen = r > SmileRatePercent ? MwCharacterAction::Smile1 : MwCharacterAction::Smile2;
    // Two requests in one frame set one trigger: the later one's.
    StopRoutine(m_action);
    m_action = StartRoutine(SmileRoutine(chosen));
}

engine::Routine MwInGameCharacterActionController::SmileRoutine(MwCharacterAction action)
{
    // This wait gives a later request in the frame time to stop this routine before its trigger is
    // set.
    co_await engine::EndOfFrame{};
    if (m_animator)
        m_animator->SetTrigger(MwCharacterActionName(action));
    m_action = {};
}

engine::Routine MwInGameCharacterActionController::IdleActionRoutine()
{
    auto found = [this] { return FindAnimator(); };
    co_await engine::Until(found);
    m_interval = DrawFloat(EyeTwinkleMinTime, EyeTwinkleMaxTime);
    m_elapsed = 0;
    while (true)
    {
        co_await engine::NextFrame{};
        m_elapsed += GetObject().GetWorld().GetClock().GetDeltaTime();
        if (m_elapsed < m_interval)
            continue;
        // A smile in progress suppresses the blink, yet a new full interval is still drawn below,
        // so the blink is skipped, not postponed.
        const std::string face = m_animator->GetCurrentState(ZKCharacterAnimator::FaceLayer).name;
        if (face != "Smile1" && face != "Smile2")
            PlayAction(DrawInt(1, 99) > EyeTwinkleRatePercent ? MwCharacterAction::EyeTwinkle1
                                                              : MwCharacterAction::EyeTwinkle2);
        m_interval = DrawFloat(EyeTwinkleMinTime, EyeTwinkleMaxTime);
        m_elapsed = 0;
    }
}
