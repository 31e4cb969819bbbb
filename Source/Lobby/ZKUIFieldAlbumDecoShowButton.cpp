/*
 * Shows and hides the shortcut's badge and hint balloon from the lobby state, read afresh at each
 * update. Initialize hides the balloon and arms the hint; UpdateUIState can then show it once
 * until the next Initialize.
 */
#include "ZKUIFieldAlbumDecoShowButton.h"

#include "ZKLobbyServices.h"

#include "engine/Object.h"
#include "engine/ui/Tween.h"

namespace
{
bool CanBuy()
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    return state && state->CanBuyLatestAlbumDeco();
}

void SetActiveIfChanged(engine::Object* object, bool active)
{
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}
} // namespace

void ZKUIFieldAlbumDecoShowButton::Initialize()
{
    SetActiveIfChanged(m_Balloon.Get(), false);
    m_balloonShown = false;
}

void ZKUIFieldAlbumDecoShowButton::UpdateUIState()
{
    const bool canBuy = CanBuy();
    SetActiveIfChanged(m_GuideGroup.Get(), canBuy);
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    // With a limit of 4, an album with 4 open pieces still gets the hint and one with 5 does not.
    // The flag is set below this test, so a hint not yet due can still come later.
    if (!canBuy || m_balloonShown || !state || state->LatestAlbumOpenDecoCount() > HintMaxOpenDecos)
        return;
    m_balloonShown = true;
    SetActiveIfChanged(m_Balloon.Get(), true);
    if (engine::ui::TweenAlpha* fade = m_twBalloonAlpha.Get())
    {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void ZKUIFieldAlbumDecoShowButton::UpdateGuideIcon()
{
    SetActiveIfChanged(m_GuideGroup.Get(), CanBuy());
}

void ZKUIFieldAlbumDecoShowButton::SetActive(bool active)
{
    SetActiveIfChanged(&GetObject(), active);
}
