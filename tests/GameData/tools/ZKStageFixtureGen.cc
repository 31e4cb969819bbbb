// Writes the stage fixture files of the GameData tests:
//   GameDataFixtureGen <fixture folder>/gamedata
// The tests check that the committed files still equal what this writes.

#include "ZKFileUtil.h"
#include "ZKStageSamples.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const auto& f : ZKStageSamples::MakeFixtureSet())
    {
        if (f.bytes.empty())
        {
            std::fprintf(stderr, "could not write the stage for %s\n", f.path.c_str());
            return 1;
        }
        const auto path = out / f.path;
        std::filesystem::create_directories(path.parent_path());
        if (auto s = ZKFileUtil::WriteFileAtomic(path, f.bytes); !s.ok())
        {
            std::fprintf(stderr, "%s\n", s.error().ToString().c_str());
            return 1;
        }
        std::printf("%s (%zu bytes)\n", f.path.c_str(), f.bytes.size());
    }
    return 0;
}
