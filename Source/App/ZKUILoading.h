#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"

#include <string>

// The one full-screen loading screen: a logo layer (the first load), a
// runtime layer with the progress bar, and a pre-loading layer shown before
// a delayed load. It keeps plain state; Draw paints it.
class ZKUILoading final : public engine::Component
{
public:
    enum class LoadingType
    {
        Logo,
        Normal,
    };

    static ZKUILoading* Create(engine::World& world);

    void SetShown(bool shown) { m_shown = shown; }
    bool IsShown() const { return m_shown; }
    void SetRuntimeLoading(bool on) { m_runtime = on; }
    bool IsRuntimeLoading() const { return m_runtime; }
    void SetPreLoading(bool on) { m_preLoading = on; }
    bool IsPreLoading() const { return m_preLoading; }
    void SetLoadingType(LoadingType type) { m_type = type; }
    LoadingType GetLoadingType() const { return m_type; }
    // 0..1; values outside are clamped, a NaN (both totals 0) shows an empty bar.
    void SetProgress(float progress);
    float GetProgress() const { return m_progress; }
    void SetProgressVisible(bool visible) { m_progressVisible = visible; }
    void SetTitle(std::string title) { m_title = std::move(title); }

    float GetShowAnimationDuration() const { return 0.25f; }
    float GetHideAnimationDuration() const { return 0.25f; }
    float GetPreLoadingShowDuration() const { return 0.1f; }

    void Draw(engine::DrawList& list) const;

private:
    bool m_shown = false;
    bool m_runtime = false;
    bool m_preLoading = false;
    bool m_progressVisible = true;
    LoadingType m_type = LoadingType::Logo;
    float m_progress = 0.0f;
    std::string m_title = "ZK Match";
};
