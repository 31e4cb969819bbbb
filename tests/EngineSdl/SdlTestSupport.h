#pragma once

#include "engine-sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A font of the game's (fonts-noto-core): without one the back end draws no text.
inline const std::filesystem::path kTestFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

// The back end on SDL's off-screen driver; null (and the test failed) when it cannot start.
inline std::unique_ptr<engine::SdlPlatform> MakeOffscreenPlatform(engine::SdlPlatform::Options options = {})
{
    options.offscreen = true;
    auto created = engine::SdlPlatform::Create(options);
    if (!created.ok())
    {
        ADD_FAILURE() << created.error().ToString();
        return nullptr;
    }
    return std::move(created).value();
}
