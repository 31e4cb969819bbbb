/*
 * Replaces the base process's display hooks, which by default show nothing and take no time, with
 * ones that act on a ZKUILoading.
 */
#pragma once

#include "ZKSceneBaseLoadProcess.h"
#include "ZKUILoading.h"

#include "engine/Handle.h"

// The app's load process: it drives the loading screen.
class ZKSceneLoadProcess final : public ZKSceneBaseLoadProcess
{
public:
    bool Initialize() override;
    bool PlayHideAnimation() override;
    void ShowPreLoading() override;
    void HideLoading() override;
    float GetShowAnimationDuration() const override;
    float GetPreLoadingShowDuration() const override;
    float GetHideAnimationDuration() const override;
    void ShowLoading() override;
    void ShowRuntimeLoading() override;
    void HidePreLoading() override;
    bool PlayShowAnimation() override;
    bool ShowsOnlyLoadingPicture() const override;

    ZKUILoading* Loading() const { return m_loading.Get(); }

private:
    // Empty until Initialize has created the screen, so Loading() can answer null.
    engine::Handle<ZKUILoading> m_loading;
};
