#pragma once

#include "ZKUIClip.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

class ZKUIClipAnimator;

// Plays a show or hide clip and hides its targets when the chosen clip ends.
class ZKUIShowEffect final : public engine::Component
{
public:
    enum class HideEvent : int32_t
    {
        HideEnd = 0,
        ShowEnd = 1,
    };

    void PlayShow();
    void PlayHide();
    void SetActiveImmediata(bool active);
    bool IsActive() const;
    bool IsStartHide() const { return m_hidePending; }

    // Editor fields. The animation is added at creation when missing.
    engine::Handle<ZKUIClipAnimator> m_Animation;
    std::optional<ZKUIClip> m_ShowClip;
    std::optional<ZKUIClip> m_HideClip;
    engine::Handle<engine::Object> m_HideTarget;
    std::vector<engine::Handle<engine::Object>> m_SubHideTargetList;
    HideEvent m_HideEvent = HideEvent::HideEnd;

protected:
    void Awake() override;
    void OnEnable() override { m_hidePending = false; }
    void Update() override;

private:
    void ResetWait();

    bool m_hidePending = false;
    float m_elapsed = 0;
    float m_wait = 0;
};
