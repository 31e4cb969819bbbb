/*
 * Passes the load process's show, hide and timing calls on to one loading screen, which Initialize
 * creates and the other methods reach through a handle. Without a screen the show and hide calls
 * do nothing, the animations answer false and the durations are 0, so a load can still run.
 */
#include "ZKSceneLoadProcess.h"

bool ZKSceneLoadProcess::Initialize()
{
    ZKSceneBaseLoadProcess::Initialize();
    // A repeated call keeps the existing screen. If Create answers null the handle stays empty,
    // and the result is still true.
    if (!m_loading)
    {
        if (ZKUILoading* loading = ZKUILoading::Create(GetWorld()))
        {
            loading->Initialize();
            loading->SetLoadingType(ZKLoadingType::Logo);
            loading->SetActive(false);
            loading->SetPreLoadingActive(false);
            m_loading = engine::Handle<ZKUILoading>(loading);
        }
    }
    return true;
}

bool ZKSceneLoadProcess::PlayShowAnimation()
{
    ZKUILoading* l = Loading();
    return l && l->PlayShowAnimation();
}

bool ZKSceneLoadProcess::PlayHideAnimation()
{
    ZKUILoading* l = Loading();
    return l && l->PlayHideAnimation();
}

void ZKSceneLoadProcess::ShowPreLoading()
{
    if (ZKUILoading* l = Loading())
    {
        l->SetActive(true);
        // The runtime part is off during pre-loading; ShowLoading turns it on afterwards.
        l->SetRuntimeLoadingActive(false);
        l->ShowPreLoading();
    }
}

void ZKSceneLoadProcess::HidePreLoading()
{
    if (ZKUILoading* l = Loading())
        l->HidePreLoading();
}

void ZKSceneLoadProcess::ShowLoading()
{
    if (ZKUILoading* l = Loading())
    {
        l->SetActive(true);
        l->ResetWidgetAlpha();
        l->SetRuntimeLoadingActive(true);
    }
}

void ZKSceneLoadProcess::ShowRuntimeLoading()
{
    if (ZKUILoading* l = Loading())
        l->SetRuntimeLoadingActive(true);
}

void ZKSceneLoadProcess::HideLoading()
{
    if (ZKUILoading* l = Loading())
    {
        // Both parts are switched off along with the screen, so neither is still on when the next
        // load activates it.
        l->SetActive(false);
        l->SetRuntimeLoadingActive(false);
        l->SetPreLoadingActive(false);
        l->DestroyIntroLoadingObject();
    }
}

float ZKSceneLoadProcess::GetShowAnimationDuration() const
{
    return Loading() ? Loading()->GetShowAnimationDuration() : 0.0f;
}

float ZKSceneLoadProcess::GetPreLoadingShowDuration() const
{
    return Loading() ? Loading()->GetPreLoadingShowDuration() : 0.0f;
}

float ZKSceneLoadProcess::GetHideAnimationDuration() const
{
    return Loading() ? Loading()->GetHideAnimationDuration() : 0.0f;
}

bool ZKSceneLoadProcess::ShowsOnlyLoadingPicture() const
{
    // Its picture covers the screen and changes only with the load's progress.
    const ZKUILoading* l = Loading();
    return l && l->IsActive();
}
