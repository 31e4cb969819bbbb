/*
 * Forwards text measuring to the platform, so layout code depends on the interface alone.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/Platform.h"

namespace engine::ui
{

Vector2 PlatformTextMetrics::Measure(std::string_view font, std::string_view text, int pixelSize)
{
    return m_platform.MeasureFontText(font, text, pixelSize);
}

} // namespace engine::ui
