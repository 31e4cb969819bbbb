// The game's program. Until the window and the boot exist it starts the
// headless core the game stands on, runs it for a short while, and says what
// it saw, so `./zk play` already shows something true.

#include "ZKFoundationStartup.h"
#include "ZKMessageBus.h"
#include "ZKMessageReceiver.h"
#include "ZKMessageSender.h"
#include "ZKTimeUtil.h"

#include "engine/World.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>

// The scene framework manager proper comes with the app frame; this one only
// counts frames so the run can show that the kept-alive manager is updated.
class ZKSceneFrameworkManager final : public engine::Component
{
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

namespace
{
constexpr std::string_view kHelp = R"(zk-game: the match-3 game, early build.

What it can do so far: the headless engine core (objects in a tree, components
and their life cycle, transforms, the frame loop and clock, step routines,
scenes, object templates, resources, stored preferences, the data folder) and
the foundation helpers (single-instance managers, the message bus, time, files,
paths, ciphers, scene-object helpers). The board, its obstacles, the bot and
whole plays run headless today: `zk-sim STAGE` lets the bot play a stage.
There is no window or menu yet.

A run starts that core, makes the start-up managers, runs some frames at
60 per second and prints what happened. Nothing is written to disk.

Usage: zk-game [--frames N] [--help]
  --frames N   frames to run (default 120)
  --help       this text
)";

class SecondsReceiver final : public ZKMessageReceiver
{
public:
    void OnMessageProc(const ZKUIMessage&) override { ++got; }
    int got = 0;
};

engine::Routine CountSeconds(int* seconds)
{
    for (;;)
    {
        co_await engine::Seconds(1.0);
        ++*seconds;
        ZKMessageSender::Send(std::make_shared<ZKUIMessage>(1));
    }
}
} // namespace

int main(int argc, char** argv)
{
    int frames = 120;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
        {
            std::fputs(kHelp.data(), stdout);
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc)
        {
            const std::string_view value = argv[++i];
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec == std::errc() && end == value.data() + value.size() && frames >= 0 && frames <= 1'000'000)
                continue;
        }
        std::fprintf(stderr, "zk-game: bad argument '%s' (try --help)\n", argv[i]);
        return 2;
    }

    engine::World world;
    world.MakeCurrent();
    ZKFoundationStartup::Connect();
    ZKMessageBus* bus = ZKFoundationStartup::CreateMessageBus();
    auto* manager = ZKFoundationStartup::CreateSceneFrameworkManager<ZKSceneFrameworkManager>(world);
    SecondsReceiver receiver;
    receiver.RegistReceiver(1);
    int seconds = 0;
    manager->StartRoutine(CountSeconds(&seconds));

    for (int i = 0; i < frames; ++i)
    {
        world.RunFrame(1.0 / 60.0);
        bus->Flush();
    }

    std::printf(
        "zk-game: early build, headless core only (no window or menu yet; zk-sim plays stages; --help says more).\n");
    std::printf("  frames run:            %d (game time %.2f s)\n", ZKTimeUtil::GetFrameCount(),
                ZKTimeUtil::GetTime());
    std::printf("  start-up manager:      \"%s\", updated %d times\n", manager->GetObject().GetName().c_str(),
                manager->updates);
    std::printf("  step routine seconds:  %d, messages delivered on the bus: %d\n", seconds, receiver.got);

    receiver.UnregistReceiver(1);
    ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
    ZKFoundationStartup::Disconnect();
    ZKSingleton<ZKMessageBus>::DestroyInstance();
    return 0;
}
