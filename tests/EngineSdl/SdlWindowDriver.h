#pragma once

// What a window test does as a person would: the window system's own mouse
// events, and the pictures of what the window shows.
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/Math.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

// A left-button press, release or drag step at a window pixel, as the window
// system sends it; read at the next frame.
inline void PushMouse(Uint32 type, engine::Vector2 at)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
        e.motion.state = SDL_BUTTON_LMASK;
    }
    else
    {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A key press (the back key is Escape), read at the next frame.
inline void PushKey(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// The window's last frame as <build>/screens/<name>.png.
inline void WriteScreen(engine::SdlPlatform& platform, const std::string& name, const std::string& into = "screens")
{
    auto picture = platform.Capture();
    ASSERT_TRUE(picture.ok());
    const auto folder = std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / into;
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    ASSERT_TRUE(engine::AtomicFile::Write(file, picture->EncodeToPng()).ok());
    std::cout << "screen written to " << file.string() << "\n";
}
