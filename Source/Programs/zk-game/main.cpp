// The game in a window: the SDL2 back end, the app frame's entry and boot,
// the intro, the field and the in-game scene. Without a display it draws off-screen, and
// --screenshot writes the last frame as a PNG.

#include "ZKGameBoot.h"
#include "ZKGameRequestBoot.h"
#include "ZKLocalPush.h"
#include "ZKPvpDriverMain.h"
#include "ZKPvpNetworkManager.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"

#include "engine-sdl/SdlAudioDevice.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/FramePacer.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace
{
// Printed with fputs through data(), which needs the closing zero of a string literal; a view cut
// from a longer text would not do here.
constexpr std::string_view kHelp = R"(zk-game: the match-3 game.

Opens a 720x1280 window (resizable, letterboxed; F11 toggles full screen,
Escape is the back key; its size and place are kept for the next start), boots the game behind its loading screen, passes the
intro and login and arrives in the lobby's home (a new player goes straight
into level 1, and a play cut off goes on at the next start): Start opens the
next level's popup, where Play spends a heart and starts it; a clear comes
back home with the next level and its rewards (or, with --stage, go straight
into that stage). Drag a block
onto its neighbour to swap them; Escape pauses; a numbered stage ends in
the clear or the failed popup. `zk-sim STAGE` lets the bot play a stage
headless.

Without a display (no DISPLAY or WAYLAND_DISPLAY) the game draws off-screen.
Where OpenGL rasterises on the CPU (Mesa's llvmpipe, as under Xvfb) the
window draws with SDL's software renderer, which redraws only what changed;
SDL_RENDER_DRIVER (opengl, software, ...) chooses the renderer instead.
Sound goes to the sound card; SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE
writes it to FILE instead (44.1 kHz, 16-bit stereo).

Usage: zk-game [--screenshot FILE] [--frames N] [--content DIR] [--stage N] [--escape-at N]
               [--backend HOST:PORT] [--room-server HOST:PORT] [--list-reminders] [--help]
  --screenshot FILE  run off-screen and write the last frame to FILE (PNG)
  --frames N         stop after N frames (default: run until the window closes;
                     with --screenshot, 600)
  --content DIR      fetch downloadable stages from DIR
  --stage N          after the login, go straight into stage N (a stage uid, or
                     else a level of the normal field) instead of the field
  --escape-at N      press Escape (the back key) before frame N, as the keyboard
                     would: with --stage and --screenshot it shows the pause menu
  --backend HOST:PORT  keep the save's copy on this zk-backend (default: the
                     setting Backend.Address of preferences.txt, else the
                     store in the data folder)
  --room-server HOST:PORT  look for a person to play PvP against on this
                     zk-room-server (default: the setting Pvp.RoomServer of
                     preferences.txt; none: PvP plays bots and AI players)
  --list-reminders   print the reminders the game left in its data folder when
                     it last went to the background or quit, and exit
  --pvp-driver ...   play one PvP match over zk-room-server without a window
                     (zk-game --pvp-driver --help tells how)
  --help             this text
)";
} // namespace

// Reads the options, sets up the world, the platform and the sound, hands them to the boot and
// runs frames until a quit is asked for or the frame count is reached. The screenshot, the
// window's place and the shutdown follow in that order. Answers 2 for a bad argument, and 1 when
// the platform cannot be made or the screenshot cannot be written; a missing sound card or unsaved
// preferences only print a message.
int main(int argc, char** argv)
{
    // Negative stands for no limit. 0 is a limit like another one: the loop then runs no frame at
    // all.
    int frames = -1;
    std::string screenshot;
    std::string content;
    // 0 means that no stage was asked for, which is why the option below refuses it.
    uint32_t stage = 0;
    // Frames count up from 0, so -1 matches none of them and Escape is not pressed.
    int escapeAt = -1;
    // A pass of its own, ahead of the real parsing: the driver has options this main does not
    // know, such as --credential, and the loop below would refuse them. The word may stand
    // anywhere, and the driver gets the arguments unchanged, so "--pvp-driver --help" prints the
    // driver's help.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--pvp-driver")
            return ZKPvpDriverMain(argc, argv);
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kHelp.data(), stdout);
            return 0;
        }
        // Needs a world just to learn where the data folder is, so it answers before a window or a
        // sound device is opened.
        if (arg == "--list-reminders")
        {
            engine::World world;
            const auto folder = world.GetDataFolder().GetPath();
            std::fputs(ZKFileLocalPush::Describe(ZKFileLocalPush::Read(folder)).c_str(), stdout);
            return 0;
        }
        // The options that check their value share one pattern: a good value continues with the
        // next argument, a bad one falls out of the chain to the message at the end. By then i
        // stands on the value, so "--frames abc" reports 'abc', while a closing "--frames" with
        // nothing after it reports itself.
        if (arg == "--frames" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec == std::errc() && end == value.data() + value.size() && frames >= 0 && frames <= 1'000'000)
                continue;
        }
        else if (arg == "--screenshot" && i + 1 < argc)
        {
            screenshot = argv[++i];
            continue;
        }
        else if (arg == "--stage" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            // stage is unsigned, and from_chars takes no minus sign for such a type, so "-3" fails
            // here instead of wrapping to a huge uid.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), stage);
            if (ec == std::errc() && end == value.data() + value.size() && stage > 0)
                continue;
        }
        else if (arg == "--escape-at" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), escapeAt);
            if (ec == std::errc() && end == value.data() + value.size() && escapeAt >= 0)
                continue;
        }
        else if (arg == "--backend" && i + 1 < argc)
        {
            ZKGameRequestBoot::SetBackendAddress(argv[++i]);
            continue;
        }
        else if (arg == "--room-server" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            // Checked while parsing, so that a malformed address ends the start with a message
            // rather than failing later when a match is sought.
            if (ZKPvpNetworkManager::ParseAddress(value))
            {
                ZKPvpNetworkManager::SetRoomServer(std::string(value));
                continue;
            }
        }
        else if (arg == "--content" && i + 1 < argc)
        {
            content = argv[++i];
            continue;
        }
        std::fprintf(stderr, "zk-game: bad argument '%s' (try --help)\n", argv[i]);
        return 2;
    }
    // 600 frames at the fixed step of 1/60 second make ten seconds of game time. An explicit
    // --frames, even 0, is kept.
    if (!screenshot.empty() && frames < 0)
        frames = 600;

    // Declared ahead of the platform and the boot, and so destroyed after both. The sound device
    // is moved into this world, which is why it is taken out by hand at the end: otherwise it
    // would outlast the platform.
    engine::World world;
    world.MakeCurrent();
    world.GetResources().SetRoot(ZK_ASSETS_DIR);
    // Has to come before the window's placement is loaded from these preferences further down.
    // When the folder cannot be made, the game still starts, with preferences bound to no file.
    if (const auto ensured = world.GetDataFolder().Ensure(); ensured.ok())
        (void)world.GetPreferences().BindFile(world.GetDataFolder().GetPath() / "preferences.txt");

    engine::SdlPlatform::Options options;
    // A screenshot run goes off-screen even where a display exists. The flag also decides below
    // about the fixed time step, the pacing and whether the window's place is read and written.
    options.offscreen = !screenshot.empty() || engine::SdlPlatform::NoDisplay();
    options.skipUnchangedFrames = !options.offscreen;
    // Off-screen frames keep the default size, so screenshots are the same everywhere.
    if (!options.offscreen)
    {
        const auto placed = engine::WindowPlacement::Load(world.GetPreferences(), options.window);
        options.window = placed.size;
        options.position = placed.position;
        options.fullscreen = placed.fullscreen;
    }
    auto platform = engine::SdlPlatform::Create(options);
    if (!platform.ok())
    {
        std::fprintf(stderr, "zk-game: %s\n", platform.error().ToString().c_str());
        return 1;
    }
    // Without a sound card the game runs silent (SDL_AUDIODRIVER=disk writes a file).
    if (auto audio = engine::SdlAudioDevice::Create(); audio.ok())
        world.SetAudioDevice(std::move(*audio));
    else
        std::fprintf(stderr, "zk-game: no sound: %s\n", audio.error().ToString().c_str());
    // An absent --content arrives as an empty path and an absent --stage as 0.
    ZKGameBoot boot(world, **platform, {ZK_ASSETS_DIR, ZK_SOUND_DIR, ZK_ART_DIR, content}, stage);
    engine::PlatformLoop& loop = boot.GetLoop();

    auto last = std::chrono::steady_clock::now();
    // The placement keeper is given seconds since this moment, while last moves on with the
    // frames.
    const auto started = last;
    engine::FramePacer pacer;
    engine::WindowPlacementKeeper placement((*platform)->GetPlacement());
    for (int frame = 0; frames < 0 || frame < frames; ++frame)
    {
        const auto now = std::chrono::steady_clock::now();
        // Off-screen runs step a fixed 60 per second, so a screenshot is the same every time.
        const double delta =
            options.offscreen ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
        last = now;
        // Through SDL's own queue, so the key takes the keyboard's way in.
        if (frame == escapeAt && !(*platform)->PressEscape())
            std::fprintf(stderr, "zk-game: Escape was not pressed\n");
        world.RunFrame(delta);
        // A quit can come from the platform's loop or from the game's own request. Leaving here
        // skips the pacing, so the exit does not wait out a frame, and also the placement check,
        // which the store after the loop makes up for.
        if (loop.IsQuitRequested() || ZKGameRequestBoot::IsQuitRequested())
            break;
        // Sixty frames a second at most: without a display's vsync (or with a
        // frame left undrawn) the loop would spin a core for frames nobody
        // sees. A vertical sync of every second refresh shows thirty.
        if (!options.offscreen)
            pacer.AfterFrame(ZKGameBoot::MayRunNextFrameAtOnce(), (*platform)->GetVSyncCount() == 2 ? 2 : 1);
        // Kept as soon as the player has moved or sized the window: a game
        // that is killed opens where it was left.
        if (!options.offscreen && placement.Update((*platform)->GetPlacement(),
                                                   std::chrono::duration<double>(now - started).count()))
        {
            // Store puts the placement into the preferences in memory; Save then writes them to
            // disk. A failed save is reported and the game plays on.
            placement.GetStored().Store(world.GetPreferences());
            if (const auto saved = world.GetPreferences().Save(); !saved.ok())
                std::fprintf(stderr, "zk-game: the window's place was not kept: %s\n",
                             saved.error().ToString().c_str());
        }
    }

    // A failed screenshot sets the status without returning, so the quit message and the teardown
    // below still run.
    int rc = 0;
    if (!screenshot.empty())
    {
        auto picture = (*platform)->Capture();
        // Turns both ways to fail, no picture and no file, into one status for the check below.
        // The picture is encoded only if there is one, since the conditional evaluates just the
        // chosen side.
        const auto written = picture.ok() ? engine::AtomicFile::Write(screenshot, picture->EncodeToPng())
                                          : engine::Status(picture.error());
        if (!written.ok())
        {
            std::fprintf(stderr, "zk-game: no screenshot: %s\n", written.error().ToString().c_str());
            rc = 1;
        }
        else
            std::printf(
                "zk-game: wrote %s after %d frames (scene %s)\n", screenshot.c_str(),
                world.GetClock().GetFrameCount() > 0 ? static_cast<int>(world.GetClock().GetFrameCount()) : 0,
                ZKSingleton<ZKSceneFrameworkManager>::Instance()
                    ? std::string(ZKSceneTypeName(
                                      ZKSingleton<ZKSceneFrameworkManager>::Instance()->CurrentSceneType()))
                          .c_str()
                    : "None");
    }
    // Written once more because the last frame's move or resize may not have reached the keeper in
    // the loop. Off-screen runs leave the stored place alone, so a screenshot does not disturb
    // where the next window opens.
    if (!options.offscreen)
    {
        (*platform)->GetPlacement().Store(world.GetPreferences());
        if (const auto saved = world.GetPreferences().Save(); !saved.ok())
            std::fprintf(stderr, "zk-game: the window's place was not kept: %s\n",
                         saved.error().ToString().c_str());
    }
    world.SendApplicationQuit();
    // The mixer closes before the platform quits SDL.
    world.SetAudioDevice(nullptr);
    // A singleton does not end with main's locals, so it is destroyed by hand while the world, the
    // platform and the boot still exist.
    ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
    return rc;
}
