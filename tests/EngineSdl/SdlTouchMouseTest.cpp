// A finger on a touch screen: SDL sends its own finger events and, by
// default, mouse events it makes from them. The game hears the finger once.
#include "SdlTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using K = engine::InputEvent::Kind;

TEST(SdlTouchMouse, AFingerIsOnePointerNotAlsoTheMouse)
{
    auto platform = MakeOffscreenPlatform();
    ASSERT_TRUE(platform);
    std::vector<engine::InputEvent> got;
    platform->PollEvents(got);
    got.clear();

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 2;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    // The mouse events SDL makes from that finger.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP})
    {
        SDL_Event mouse{};
        mouse.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            mouse.motion.which = SDL_TOUCH_MOUSEID;
            mouse.motion.x = 360;
            mouse.motion.y = 640;
        }
        else
        {
            mouse.button.which = SDL_TOUCH_MOUSEID;
            mouse.button.button = SDL_BUTTON_LEFT;
            mouse.button.x = 360;
            mouse.button.y = 640;
        }
        ASSERT_EQ(SDL_PushEvent(&mouse), 1);
    }
    finger.type = SDL_FINGERUP;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);

    platform->PollEvents(got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, K::PointerDown);
    EXPECT_EQ(got[1].kind, K::PointerUp);
    EXPECT_EQ(got[0].pointer, 3);
    EXPECT_EQ(got[1].pointer, 3);
}
} // namespace
