/*
 * Restarts the icon's pop and the glow together and plays the tick; a tween or sound that is not
 * set is skipped.
 */
#include "ZKFieldMainUI_LeftBarMail.h"

#include "ZKUISound.h"

#include "engine/ui/Tween.h"

namespace
{
void Restart(engine::ui::Tween* tween)
{
    if (!tween)
        return;
    tween->PlayForward();
    tween->ResetToBeginning();
}
} // namespace

void ZKFieldMainUI_LeftBarMail::PlayIncEffect()
{
    Restart(m_AddedTween.Get());
    Restart(m_SparkleTween.Get());
    if (ZKUISound* sound = m_IncSound.Get())
        sound->Play();
}
