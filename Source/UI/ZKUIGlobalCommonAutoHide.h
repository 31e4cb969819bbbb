#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <string>

namespace engine::ui
{
class Label;
}

// A short notice at a given place that hides itself after a delay; a second
// notice within the delay takes its place and starts the delay again.
class ZKUIGlobalCommonAutoHide final : public engine::Component
{
public:
    void Show(const std::string& text, float x, float y);
    bool IsShown() const { return GetObject().IsActiveSelf(); }

    // The game's one common notice (the toast), which the characters' blur
    // object holds and hands in at boot; none until then.
    static void SetCommon(ZKUIGlobalCommonAutoHide* notice);
    static ZKUIGlobalCommonAutoHide* GetCommon();

    // Editor fields.
    engine::Handle<engine::Object> m_PositionTransform;
    engine::Handle<engine::ui::Label> m_ContextLabel;
    float m_ShowTweenDuration = 0.5f;
    float m_DelayHideTime = 2.0f;

private:
    engine::Routine HideRoutine();

    engine::RoutineId m_hideRoutine{};
};
