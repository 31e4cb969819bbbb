// The SDL2 back end driven off-screen (SDL's off-screen video driver, the
// software renderer): what it draws and the events it hands the game.
#include "SdlTestSupport.h"

#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace
{
using engine::Color32;
using engine::InputEvent;
using K = InputEvent::Kind;

// Gives a test its own platform and the means to feed it. The static helpers build plain SDL
// events, Push puts them on SDL's queue, and Poll has the platform turn what is queued into
// InputEvents. A test can therefore queue a whole sequence before one Poll and compare the answers
// in order.
class SdlOffscreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        // A fatal failure here keeps GoogleTest from running the test body, so the tests use the
        // platform without checking it again.
        ASSERT_TRUE(platform);
        // Whatever the window said on opening is not what a test sends.
        std::vector<InputEvent> ignored;
        platform->PollEvents(ignored);
    }
    std::vector<InputEvent> Poll()
    {
        std::vector<InputEvent> out;
        platform->PollEvents(out);
        return out;
    }
    // SDL_PushEvent answers 1 for queued, 0 for filtered out and a negative number for an error,
    // so only 1 will do. A failed assertion leaves just this helper; the test body runs on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Motion and button data are different members of the SDL_Event union, so the type decides
    // which one is filled. The button argument is ignored for a motion.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            e.motion.x = x;
            e.motion.y = y;
        }
        else
        {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // The size travels in data1 and data2, which matter for a size change; the other window events
    // here leave them 0.
    static SDL_Event Window(Uint8 what, int w = 0, int h = 0)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }

    std::unique_ptr<engine::SdlPlatform> platform;
};

TEST_F(SdlOffscreen, AFrameOfQuadsIsDrawnAtTheLogicalSizeAndWrittenAsAPng)
{
    // The quads and probes below are written for this size: half of it is 360 x 640, so each quad
    // fills one quarter of the frame.
    ASSERT_EQ(platform->GetLogicalSize(), (engine::PixelSize{720, 1280}));
    engine::Texture2D checker(2, 2);
    const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Blue lies on one diagonal and white on the other, so a picture mirrored along one axis would
    // swap the colours at the texture probes.
    checker.SetPixel(0, 0, blue);
    checker.SetPixel(1, 0, white);
    checker.SetPixel(0, 1, white);
    checker.SetPixel(1, 1, blue);
    const engine::TextureId texture = platform->CreateTexture(checker);
    ASSERT_NE(texture, engine::NoTexture);

    engine::DrawList list;
    list.SetClearColor({10, 20, 30, 255});
    list.Quad({0, 0, 360, 640}, {255, 0, 0, 255});
    // The 2 x 2 texels are stretched to 360 x 640, so each covers 180 x 320. The probe at (450,
    // 800) is (90, 160) inside the quad, the middle of the top left texel, well away from the
    // borders where a filter could mix colours.
    list.Quad({360, 640, 360, 640}, {255, 255, 255, 255}, texture);
    list.Quad({0, 640, 360, 640}, {0, 255, 0, 128}); // half over the clear colour
    platform->Render(list);
    auto frame = platform->Capture();
    ASSERT_TRUE(frame.ok()) << frame.error().ToString();
    ASSERT_EQ(frame->GetWidth(), 720);
    ASSERT_EQ(frame->GetHeight(), 1280);

    struct Probe
    {
        int x, y;
        Color32 expected;
        const char* what;
    };
    // The top right quarter gets no quad, which is why (600, 100) must show the clear colour.
    // Alpha is not compared, just the three colour channels.
    const Probe probes[] = {
        {100, 100, {255, 0, 0, 255}, "the red quad"},
        {600, 100, {10, 20, 30, 255}, "the clear colour"},
        {450, 800, blue, "the texture's top left"},
        {630, 800, white, "the texture's top right"},
        {630, 1200, blue, "the texture's bottom right"},
    };
    for (const Probe& p : probes)
    {
        SCOPED_TRACE(p.what);
        const Color32 got = frame->GetPixel(p.x, p.y);
        EXPECT_EQ(got.r, p.expected.r);
        EXPECT_EQ(got.g, p.expected.g);
        EXPECT_EQ(got.b, p.expected.b);
    }
    // The point lies in the half-transparent green quad. Alpha 128 gives 255 * 128 / 255 = 128 of
    // green plus about half of the clear colour's 20, so 138, and about half of its 30 for blue,
    // so 15. The tolerance of 3 leaves room for the blender's rounding.
    const Color32 blended = frame->GetPixel(100, 900);
    EXPECT_NEAR(blended.g, 128 + 20 / 2, 3) << "alpha blends over what is under it";
    EXPECT_NEAR(blended.b, 30 / 2, 3);

    // The PNG reads back as the same frame.
    const std::vector<uint8_t> png = frame->EncodeToPng();
    const auto file = std::filesystem::temp_directory_path() / "zk-sdl-frame.png";
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before it is opened for reading.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as the
    // declaration of a function.
    const std::vector<uint8_t> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    // The 1 x 1 size is just a start: the pixels can equal the frame's only if LoadImage takes the
    // size from the PNG.
    engine::Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(back));
    EXPECT_EQ(decoded.GetPixels(), frame->GetPixels());
    platform->ReleaseTexture(texture);
}

TEST_F(SdlOffscreen, ARenderTargetAskedClearStartsSeeThroughEachFrame)
{
    // What a frame draws into a target is gone the next frame when the
    // target is cleared: a moving picture leaves no trail.
    const engine::TextureId target = platform->CreateRenderTarget(100, 100);
    ASSERT_NE(target, engine::NoTexture);
    const Color32 grey{10, 20, 30, 255}, red{255, 0, 0, 255};
    // Draws one red rectangle into the target, shows the target 1:1 in the screen's top left
    // corner over grey, and returns what the screen holds. The check inside is an EXPECT because
    // an ASSERT returns without a value, which a lambda returning a texture cannot do.
    const auto frame = [&](engine::Rect drawn)
    {
        engine::DrawList list;
        list.SetClearColor(grey);
        list.SetTarget(target, true);
        list.Quad(drawn, red);
        // Drawing must go back to the screen before the target is used as a picture, or the next
        // quad would draw the target into itself.
        list.SetTarget(engine::NoTexture);
        list.Quad({0, 0, 100, 100}, {255, 255, 255, 255}, target);
        platform->Render(list);
        auto shot = platform->Capture();
        EXPECT_TRUE(shot.ok());
        return std::move(shot).value();
    };
    // The two squares do not overlap: (25, 25) is covered in the first frame alone and (75, 75) in
    // the second alone. A target that kept its contents would still show red at (25, 25).
    frame({0, 0, 50, 50});
    const engine::Texture2D second = frame({50, 50, 50, 50});
    EXPECT_EQ(second.GetPixel(75, 75), red);
    EXPECT_EQ(second.GetPixel(25, 25), grey) << "last frame's picture is cleared away";
}

TEST(SdlTargetInk, ATargetClearedShowsWhatTheSameFillingOfANewOneShows)
{
    // A new target is see-through as a cleared one is, but the back end
    // cannot know it: it is shown whole, the cleared one only where it was
    // drawn into. The two frames must not differ.
    using Fill = std::function<void(engine::DrawList&)>;
    struct Case
    {
        const char* what;
        Fill fill;
    };
    const Color32 white{255, 255, 255, 255}, red{230, 20, 20, 200};
    // The shapes differ in how their extent is found. A quad states it, a triangle has to be
    // bounded by its corners, and a clip cuts the 200 x 200 square down to the 40 x 40 between 60
    // and 100. An extent taken too small would cut off part of the cleared target's picture.
    const Case cases[] = {
        {"squares",
         [&](engine::DrawList& l) {
             l.Quad({30, 40, 50, 60}, red);
         }},
        {"a text in its box",
         [&](engine::DrawList& l) {
             // All five letters reach below the baseline, so an extent that stopped at the
             // baseline would lose their tails.
             l.Text("gyjpq", {20, 100, 300, 50}, 40, white);
         }},
        {"a text with no box height",
         [&](engine::DrawList& l) {
             // With a height of 0 the box says nothing about how far down the glyphs reach, yet
             // they must still be shown whole.
             l.Text("gyjpq", {20, 100, 300, 0}, 40, white);
         }},
        {"a turned triangle",
         [&](engine::DrawList& l) {
             l.Geometry({{{10, 300}, red, {0, 0}}, {{200, 250}, red, {1, 0}}, {{90, 390}, red, {0, 1}}});
         }},
        {"a clipped square",
         [&](engine::DrawList& l)
         {
             l.PushClip({0, 0, 100, 100});
             l.Quad({60, 60, 200, 200}, red);
             l.PopClip();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<Color32> shots[2];
        for (int cleared = 0; cleared < 2; ++cleared)
        {
            // A platform of its own for each pass, so that the target in pass 0 is really new and
            // holds nothing from the pass before.
            auto platform = MakeOffscreenPlatform();
            ASSERT_TRUE(platform);
            ASSERT_TRUE(platform->SetFont(kTestFont, 0));
            const engine::TextureId target = platform->CreateRenderTarget(400, 400);
            engine::DrawList list;
            list.SetClearColor({10, 20, 30, 255});
            // The gradient puts different colours under the target from row to row, so the
            // blending is compared over many backgrounds and not just one.
            list.VerticalGradient({0, 0, 720, 1280}, {10, 60, 90, 255}, {90, 30, 10, 255});
            list.SetTarget(target, cleared == 1);
            c.fill(list);
            list.SetTarget(engine::NoTexture);
            list.Quad({100, 100, 400, 400}, white, target);
            platform->Render(list);
            auto shot = platform->Capture();
            ASSERT_TRUE(shot.ok());
            shots[cleared] = shot->GetPixels();
        }
        ASSERT_EQ(shots[0].size(), shots[1].size());
        // The differences are counted, so a bad case reports one number and not a failure for each
        // of the 720 * 1280 = 921600 pixels.
        size_t differ = 0;
        for (size_t i = 0; i < shots[0].size(); ++i)
            differ += shots[0][i] == shots[1][i] ? 0 : 1;
        EXPECT_EQ(differ, 0u);
    }
}

TEST_F(SdlOffscreen, ATargetShownOneForOneShowsAllItHoldsAndBlendsOnlyThat)
{
    // The second frame draws a square at (250, 250) into the 400 x 400
    // target, cleared or not; the first drew one at (20, 20). The target is
    // shown at (100, 100), 1:1 or stretched.
    struct Case
    {
        const char* what;
        bool clearFirst, clearSecond, stretched;
        bool firstShows;
        double mostPixels; // covered by the frame's commands
    };
    // The limits follow from the areas. One square is 20 * 20 = 400 pixels, so 2000 has room to
    // draw and show it but not to blend the whole target, 400 * 400 = 160000. A box round both
    // squares runs from 20 to 270, 250 * 250 = 62500, and fits under 70000. A target that was
    // never cleared may be shown whole, just under 170000. The stretched case has in effect no
    // limit.
    const Case cases[] = {
        {"cleared each frame", true, true, false, false, 2000},
        {"cleared once, then drawn over", true, false, false, true, 70000},
        {"never cleared", false, false, false, true, 170000},
        {"cleared each frame, shown stretched", true, true, true, false, 1e9},
    };
    const Color32 grey{10, 20, 30, 255}, red{255, 0, 0, 255}, green{0, 200, 0, 255};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const engine::TextureId target = platform->CreateRenderTarget(400, 400);
        ASSERT_NE(target, engine::NoTexture);
        const auto frame = [&](bool clear, engine::Rect square, Color32 colour)
        {
            engine::DrawList list;
            list.SetClearColor(grey);
            list.SetTarget(target, clear);
            list.Quad(square, colour);
            list.SetTarget(engine::NoTexture);
            // One pixel more in width is enough to make this a stretched blit and no longer 1:1.
            list.Quad({100, 100, c.stretched ? 401.0f : 400.0f, 400}, {255, 255, 255, 255}, target);
            platform->Render(list);
            auto shot = platform->Capture();
            EXPECT_TRUE(shot.ok());
            return std::move(shot).value();
        };
        frame(c.clearFirst, {20, 20, 20, 20}, green);
        const engine::Texture2D shot = frame(c.clearSecond, {250, 250, 20, 20}, red);
        // Target positions move by 100 on the screen. The second square, 250 to 270, appears at
        // 350 to 370, and the first, 20 to 40, at 120 to 140. Screen (300, 300) is target (200,
        // 200), which neither frame drew, so the grey must show through.
        EXPECT_EQ(shot.GetPixel(360, 360), red);
        EXPECT_EQ(shot.GetPixel(130, 130), c.firstShows ? green : grey);
        EXPECT_EQ(shot.GetPixel(300, 300), grey);
        EXPECT_LT(platform->GetDrawStats().pixels, c.mostPixels)
            << "a target's see-through rest is not blended over the screen";
        platform->ReleaseTexture(target);
    }
}

TEST_F(SdlOffscreen, MouseAndTouchAreOnePointerStream)
{
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Mouse(SDL_MOUSEMOTION, 110, 220));
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 240));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)); // not a pointer press
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    Push(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // The mouse is pointer 0, so a finger's id is moved up by one and finger 3 arrives as pointer
    // 4. SDL gives finger positions as fractions of the window: 0.5 * 720 = 360 and 0.25 * 1280 =
    // 320.
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    finger.type = SDL_FINGERUP;
    Push(finger);

    struct Expected
    {
        K kind;
        int pointer;
        float x, y;
    };
    const Expected expected[] = {
        {K::PointerDown, 0, 100, 200}, {K::PointerMove, 0, 110, 220}, {K::PointerUp, 0, 120, 240},
        {K::Wheel, 0, 0, 0},           {K::PointerDown, 4, 360, 320}, {K::PointerUp, 4, 360, 320},
    };
    const std::vector<InputEvent> got = Poll();
    // Seven events went in and six must come out, as the right button leaves no trace. The count
    // is asserted first because the loop and the wheel check index by position.
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].pointer, expected[i].pointer);
        EXPECT_FLOAT_EQ(got[i].position.x, expected[i].x);
        EXPECT_FLOAT_EQ(got[i].position.y, expected[i].y);
    }
    EXPECT_FLOAT_EQ(got[3].wheel, 2.0f);
}

TEST_F(SdlOffscreen, EscapeFocusAndResizeBecomeTheGamesEvents)
{
    Push(Key(SDLK_ESCAPE));
    Push(Key(SDLK_AC_BACK));
    Push(Key(SDLK_a)); // an ordinary key is no back key
    // Only a hidden window pauses the game: a window left in the background
    // plays on, its music included.
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const std::vector<InputEvent> got = Poll();
    // The kinds are gathered first, so a mismatch prints the whole sequence. Nine events give six:
    // the letter key and the two focus changes have no counterpart.
    std::vector<K> kinds;
    for (const InputEvent& e : got)
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Back, K::Back, K::Pause, K::Resume, K::Resize, K::Quit}));
    ASSERT_EQ(got.size(), 6u);
    // The event pushed said 1080 x 1920, but the game is told the logical size.
    EXPECT_EQ(got[4].width, 720) << "the logical size the pointer and drawing use";
    EXPECT_EQ(got[4].height, 1280);
    // A scripted press takes the keyboard's way.
    ASSERT_TRUE(platform->PressEscape());
    const std::vector<InputEvent> pressed = Poll();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].kind, K::Back);
}

// The renderer keeps its logical size whatever the window's: pointer positions
// and drawing stay in it, so the UI must too.
TEST_F(SdlOffscreen, AResizedWindowLeavesTheUIInTheLogicalSpaceThePointerUses)
{
    engine::World world;
    world.MakeCurrent();
    engine::PlatformLoop loop(world, *platform);
    engine::Object* rootObject = world.CreateObject("UI Root");
    auto* uiRoot = rootObject->AddComponent<engine::ui::UIRoot>();
    world.CreateObject("Camera", rootObject)->AddComponent<engine::ui::UICamera>();
    engine::Object* panel = world.CreateObject("Panel", rootObject);
    panel->AddComponent<engine::ui::Panel>();
    auto* button = world.CreateObject("Button", panel)->AddComponent<engine::ui::Widget>();
    button->SetDimensions(100, 100);
    button->SetHitTarget(true);

    // Taken by SDL's window id, which works while the platform's window is the first one SDL has
    // made.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window);
    // The size is changed through SDL and not through the platform, so the platform has to find
    // out for itself while the frames below run.
    SDL_SetWindowSize(window, 1080, 1920);
    for (int i = 0; i < 3; ++i)
        world.RunFrame(0.1);
    // Shows that the window really changed; without this the checks below could pass because
    // nothing had happened.
    ASSERT_EQ(platform->GetWindowSize(), (engine::PixelSize{1080, 1920}));

    const engine::PixelSize logical = platform->GetLogicalSize();
    EXPECT_EQ(uiRoot->GetScreenWidth(), logical.width);
    EXPECT_EQ(uiRoot->GetScreenHeight(), logical.height);
    // This is (360, 640), where the button is expected and reaches 50 to each side. A UI laid out
    // for 1080 x 1920 would have its middle at (540, 960), and this point would miss the button.
    const engine::Vector2 centre{static_cast<float>(logical.width) / 2, static_cast<float>(logical.height) / 2};
    EXPECT_EQ(engine::ui::HitTest(*rootObject, *uiRoot, centre).widget, button);
}

TEST_F(SdlOffscreen, TheWindowsPlaceIsReportedForTheNextStart)
{
    const engine::WindowPlacement placed = platform->GetPlacement();
    EXPECT_EQ(placed.size, (engine::PixelSize{720, 1280}));
    EXPECT_TRUE(placed.position.has_value());
    EXPECT_FALSE(placed.fullscreen);
    platform->ToggleFullscreen();
    // Read while the full screen is on: the flag must change but the size must not, since a later
    // start would otherwise open a window as large as the screen.
    const engine::WindowPlacement full = platform->GetPlacement();
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.size, placed.size) << "the windowed size is kept under the full screen";
    platform->ToggleFullscreen();
    EXPECT_FALSE(platform->GetPlacement().fullscreen);
}
} // namespace

// A still screen is not drawn again; any change, or the window's own event
// (shown again, exposed, resized), draws it.
TEST(SdlUnchangedFrames, AFrameLikeTheOneShownIsSkippedUntilItOrTheWindowChanges)
{
    engine::SdlPlatform::Options options;
    options.offscreen = true;
    options.skipUnchangedFrames = true;
    auto created = engine::SdlPlatform::Create(options);
    ASSERT_TRUE(created.ok()) << created.error().ToString();
    // The first star opens the result and the second the pointer in it. The reference is good as
    // long as created lives, which is to the end of the test.
    engine::SdlPlatform& platform = **created;
    std::vector<InputEvent> events;
    platform.PollEvents(events);

    // Renders one frame and tells whether it was really drawn, read from the statistics straight
    // after the Render they belong to.
    const auto draw = [&](Color32 c, const char* text)
    {
        engine::DrawList list;
        list.Quad({10, 10, 100, 100}, c);
        list.Text(text, {10, 200, 300, 40}, 24, {255, 255, 255, 255});
        platform.Render(list);
        return !platform.GetDrawStats().unchanged;
    };
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // The order of the steps matters, since each frame is judged against the one before. A window
    // event forces a single draw: after the exposed step the same frame is skipped again.
    struct Step
    {
        const char* what;
        Color32 colour;
        const char* text;
        Uint8 windowEvent; // 0: none before the frame
        bool drawn;
    } steps[] = {
        {"the first frame", red, "12", 0, true},
        {"the same frame again", red, "12", 0, false},
        {"and again", red, "12", 0, false},
        {"another colour", green, "12", 0, true},
        {"another text", green, "13", 0, true},
        {"the same after the window was exposed", green, "13", SDL_WINDOWEVENT_EXPOSED, true},
        {"the same after that", green, "13", 0, false},
        {"the same after the window was resized", green, "13", SDL_WINDOWEVENT_SIZE_CHANGED, true},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.what);
        if (s.windowEvent)
        {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = s.windowEvent;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            events.clear();
            // The platform learns of the window event here, so this has to come before the draw
            // that the event is to force.
            platform.PollEvents(events);
        }
        EXPECT_EQ(draw(s.colour, s.text), s.drawn);
    }
    auto shot = platform.Capture();
    ASSERT_TRUE(shot.ok()) << shot.error().ToString();
    EXPECT_EQ(shot->GetPixel(50, 50), green) << "the window still shows the last frame drawn";
}
