/*
 * Holds a turn's input mode and runs its clock: UpdateTimer adds frame time until TimeLimit is
 * reached and sets TimeUp, after which the elapsed time stands still until ResetTimer.
 */
#include "ZKIngameInputMode.h"

#include <cmath>

void ZKIngameInputMode::Reset()
{
    TimerEnabled = false;
    Mode = ZKInputModeKind::None;
    ElapsedTime = 0.0f;
    BotActTime = 0.0f;
}

bool ZKIngameInputMode::TryEnterMode(ZKInputModeKind mode)
{
    if (Mode != ZKInputModeKind::None)
        return false;
    Mode = mode;
    return true;
}

void ZKIngameInputMode::ResetTimer()
{
    TimeUp = false;
    ElapsedTime = 0.0f;
    BotActTime = 0.0f;
}

void ZKIngameInputMode::UpdateTimer(float delta, float unscaledFrameTime)
{
    if (!TimerEnabled || TimeUp)
        return;
    const float step = (delta > 0.0f && delta > unscaledFrameTime) ? delta : unscaledFrameTime;
    ElapsedTime += step;
    if (ElapsedTime >= TimeLimit)
        TimeUp = true;
}

int32_t ZKIngameInputMode::GetElapsedMilliseconds() const
{
    // Under the default rounding mode 0.0625 s gives 62.5 and so 62, not 63.
    return static_cast<int32_t>(std::nearbyint(ElapsedTime * 1000.0f));
}
