/*
 * Passes a request on to the play-tween trigger only when it changes the state that Play and
 * SetState share.
 */
#include "UIPlayTweenEx.h"

#include "ZKObjectSpawnUtil.h"

#include "engine/Object.h"
#include "engine/ui/PlayTween.h"

bool UIPlayTweenEx::Initialize()
{
    mState = false;
    if (engine::ui::PlayTween* play = m_PlayTween.Get())
        ZKObjectSpawnUtil::SetActiveIfChanged(&play->GetObject(), false);
    return true;
}

void UIPlayTweenEx::Play(bool forward)
{
    if (forward == mState)
        return;
    // Recorded even with no trigger linked. After SetState(true), Play(true) does nothing and
    // Play(false) plays in reverse.
    mState = forward;
    if (engine::ui::PlayTween* play = m_PlayTween.Get())
        play->Play(forward);
}

void UIPlayTweenEx::SetState(bool state)
{
    if (state == mState)
        return;
    mState = state;
    if (engine::ui::PlayTween* play = m_PlayTween.Get())
        ZKObjectSpawnUtil::SetActiveIfChanged(&play->GetObject(), state);
}
