// zk-sim: the bot plays a stage many times and says how hard it is
// (./zk sim --help). The work is in Source/Sim; this only wires it.
#include "ZKSimContent.h"
#include "ZKSimGame.h"
#include "ZKSimTool.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
std::filesystem::path TagFolder()
{
    if (const char* folder = std::getenv("ZK_TAG_FOLDER"); folder != nullptr && *folder != '\0')
        return folder;
    return std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag";
}

// The content and the game that plays from it, kept together.
struct Opened
{
    std::unique_ptr<ZKSimContent> Content;
    std::unique_ptr<ZKSimGame> Game;
};
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    ZKSimTool::Environment env;
    env.Cores = std::max(1u, std::thread::hardware_concurrency());
    env.ShowProgress = ::isatty(STDERR_FILENO) == 1;
    std::shared_ptr<Opened> opened;
    const ZKSimTool::GameOpener open = [&]() -> engine::Result<std::shared_ptr<const ZKISimGame>>
    {
        auto content = ZKSimContent::LoadText(TagFolder());
        if (!content.ok())
            return content.error();
        opened = std::make_shared<Opened>();
        opened->Content = std::move(*content);
        opened->Game = std::make_unique<ZKSimGame>(*opened->Content);
        return std::shared_ptr<const ZKISimGame>(opened, opened->Game.get());
    };
    return ZKSimTool::Run(args, open, std::cout, std::cerr, env);
}
