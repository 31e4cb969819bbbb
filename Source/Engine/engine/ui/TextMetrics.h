#pragma once

#include "engine/Math.h"

#include <string_view>

namespace engine
{
class Platform;
}

namespace engine::ui
{

// How big a line of text prints. The SDL back end measures with its fonts;
// tests hand in a fake with fixed advances.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    // One line (no breaks) of UTF-8 in the named font, in UI units.
    virtual Vector2 Measure(std::string_view font, std::string_view text, int pixelSize) = 0;
};

// Measures through the back end's font for the current language.
class PlatformTextMetrics final : public TextMetrics
{
public:
    explicit PlatformTextMetrics(Platform& platform) : m_platform(platform) {}
    Vector2 Measure(std::string_view font, std::string_view text, int pixelSize) override;

private:
    Platform& m_platform;
};

} // namespace engine::ui
