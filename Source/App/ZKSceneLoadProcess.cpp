#include "ZKSceneLoadProcess.h"

bool ZKSceneLoadProcess::Initialize()
{
    ZKSceneBaseLoadProcess::Initialize();
    if (!m_loading)
    {
        if (ZKUILoading* loading = ZKUILoading::Create(GetWorld()))
        {
            loading->SetLoadingType(ZKUILoading::LoadingType::Logo);
            loading->SetShown(false);
            loading->SetRuntimeLoading(false);
            loading->SetPreLoading(false);
            m_loading = engine::Handle<ZKUILoading>(loading);
        }
    }
    return true;
}

void ZKSceneLoadProcess::ShowPreLoading()
{
    if (ZKUILoading* l = Loading())
    {
        l->SetShown(true);
        l->SetPreLoading(true);
        l->SetRuntimeLoading(false);
    }
}

void ZKSceneLoadProcess::HideLoading()
{
    if (ZKUILoading* l = Loading())
    {
        l->SetShown(false);
        l->SetRuntimeLoading(false);
        l->SetPreLoading(false);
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

void ZKSceneLoadProcess::ShowLoading()
{
    if (ZKUILoading* l = Loading())
    {
        l->SetShown(true);
        l->SetRuntimeLoading(true);
    }
}

void ZKSceneLoadProcess::ShowRuntimeLoading()
{
    if (ZKUILoading* l = Loading())
        l->SetRuntimeLoading(true);
}

void ZKSceneLoadProcess::HidePreLoading()
{
    if (ZKUILoading* l = Loading())
        l->SetPreLoading(false);
}
