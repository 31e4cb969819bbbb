/*
 * Turns a span of 100 ns ticks into text and, late in every frame, puts the time left until the
 * fixed target on the label. LateUpdate reads the clock, TextAt subtracts it from the target and
 * FormatSpan writes the result. The text is kept in m_text even when no label is set.
 */
#include "ZKTestScript.h"

#include "ZKTimeUtil.h"

#include "engine/ui/Label.h"

#include <cstdio>

// One day, one hour, one minute and 1.5 seconds gives "1.01:01:01.5000000". The longest text, at
// the lowest tick count, has 26 characters, well inside the buffer.
std::string ZKTestScript::FormatSpan(int64_t ticks)
{
    constexpr int64_t kPerSecond = 10'000'000;
    const bool negative = ticks < 0;
    // Whole parts of the magnitude, without overflowing at the lowest tick count.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t fraction = magnitude % kPerSecond;
    uint64_t seconds = magnitude / kPerSecond;
    const uint64_t days = seconds / 86400;
    seconds %= 86400;
    char text[64];
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0)
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%llu.",
                           static_cast<unsigned long long>(days));
    n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%02llu:%02llu:%02llu",
                       static_cast<unsigned long long>(seconds / 3600),
                       static_cast<unsigned long long>(seconds / 60 % 60),
                       static_cast<unsigned long long>(seconds % 60));
    if (fraction > 0)
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ".%07llu",
                      static_cast<unsigned long long>(fraction));
    return text;
}

std::string ZKTestScript::TextAt(int64_t unixMilliseconds)
{
    // A millisecond is 10000 ticks, so 1500 ms before the target gives 15000000 ticks and
    // "00:00:01.5000000".
    return FormatSpan(TargetTicks - unixMilliseconds * 10000);
}

void ZKTestScript::LateUpdate()
{
    m_text = TextAt(ZKTimeUtil::GetUnixTimeMilliseconds());
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(m_text);
}
