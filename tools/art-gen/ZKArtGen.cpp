// zk-art-gen <assets folder>: draws every atlas of the sprite registry into
// <assets>/Atlas/<Name>.png with its index beside it.
#include "ZKAtlasBuilder.h"
#include "ZKSpriteRegistry.h"

#include <cstdio>

// Checks the sprite registry, builds the atlases in memory and writes them under the folder given
// as the one argument. All registry problems are printed before the run stops, and nothing is
// written while one stands. Exit code 2 means wrong arguments, 1 a registry or write failure.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zk-art-gen <assets folder>\n");
        return 2;
    }
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    const auto problems = ZKSpriteRegistry::Check(registry.GetEntries());
    for (const std::string& p : problems)
        std::fprintf(stderr, "zk-art-gen: %s\n", p.c_str());
    if (!problems.empty())
        return 1;
    const auto atlases = ZKAtlasBuilder::BuildAll(registry);
    if (auto s = ZKAtlasBuilder::Write(atlases, argv[1]); !s)
    {
        std::fprintf(stderr, "zk-art-gen: %s\n", s.error().ToString().c_str());
        return 1;
    }
    std::printf("zk-art-gen: %zu atlases, %zu sprites\n", atlases.size(), registry.GetEntries().size());
    return 0;
}
