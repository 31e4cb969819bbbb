#pragma once

#include "ZKUICounter.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine::ui
{
class Label;
}

// Counts a number on a label up or down to a target over a fixed duration,
// linearly, never passing the target.
class ZKValueAnimation final : public engine::Component
{
public:
    using Callback = std::function<void()>;

    void Set(int64_t value);
    // From the number the label shows now (0 with the plus sign on).
    void PlayAnimation(int64_t target);
    void Clear();
    void SetFunc(Callback callback) { m_callback = std::move(callback); }
    bool IsPlaying() const { return m_counter.IsPlaying(); }
    // One frame of `delta` seconds (what Update does with the scaled delta).
    void Step(float delta);

    // Editor fields.
    bool m_Comma = true;
    bool m_ShowUnsigned = false;
    float m_DurationTime = 1.0f;
    engine::Handle<engine::ui::Label> m_Label;

protected:
    void Update() override;

private:
    void InitOnce();
    void Show(int64_t value);

    Callback m_callback;
    ZKUICounter m_counter;
    bool m_initialized = false;
};
