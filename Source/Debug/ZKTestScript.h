#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
}

// The clock test: after every frame, the time left from now to a fixed
// instant (2017-03-04 00:20:26.544 UTC; negative once past), in the
// days.hours:minutes:seconds form, on a label at the screen's top left.
class ZKTestScript final : public engine::Component
{
public:
    // The instant, in 100 ns ticks since 1970.
    static constexpr int64_t TargetTicks = 14885868265440000;

    engine::Handle<engine::ui::Label> m_Label;

    // [-][d.]hh:mm:ss[.fffffff] of a span of 100 ns ticks.
    static std::string FormatSpan(int64_t ticks);
    static std::string TextAt(int64_t unixMilliseconds);
    const std::string& GetText() const { return m_text; }

protected:
    void LateUpdate() override;

private:
    std::string m_text;
};
