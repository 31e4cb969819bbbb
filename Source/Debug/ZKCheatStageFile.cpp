/*
 * Checks where a stage file lies, and separately reads it and reports the outcome as text.
 * ResolveTyped looks at the typed words first and then hands over to Contain, which looks at the
 * real file system. LoadMessage does no such check, so its path has to come from one of those two.
 */
#include "ZKCheatStageFile.h"

#include "ZKFileUtil.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTextFormat.h"

#include <system_error>

namespace fs = std::filesystem;

engine::Result<fs::path> ZKCheatStageFile::ResolveTyped(const fs::path& dataFolder, std::string_view typed)
{
    if (typed.empty())
        return engine::MakeError("no path");
    const fs::path asked(typed);
    if (asked.is_absolute() || asked.has_root_name() || asked.has_root_directory())
        return engine::MakeError("an absolute path");
    // Whole parts are compared, so "a..b" is a fine name, while "a/../b" is refused even though it
    // would end inside the folder.
    for (const fs::path& part : asked)
        if (part == "..")
            return engine::MakeError("a path that climbs out");
    return Contain(dataFolder, dataFolder / asked);
}

engine::Result<fs::path> ZKCheatStageFile::Contain(const fs::path& dataFolder, const fs::path& path)
{
    std::error_code ec;
    // canonical needs the folder to exist and resolves its links, so both sides of the comparison
    // below are real paths.
    const fs::path root = fs::canonical(dataFolder, ec);
    if (ec)
        return engine::MakeError("no data folder: " + ec.message());
    // Links are followed as far as the path exists, so one that points out shows where it goes.
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec)
        return engine::MakeError(ec.message());
    // Compares part by part, not as text: with the root /data/game, the path /data/game2/x differs
    // at "game2", though its text starts the same. The root itself is refused too, as no part is
    // left after it.
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end() || realAt == real.end())
        return engine::MakeError("outside the data folder");
    return real;
}

std::string ZKCheatStageFile::LoadMessage(const fs::path& path, const std::string& name)
{
    std::error_code ec;
    // With the error code overload a failed lookup does not throw; it reads as missing, and so
    // does a directory.
    if (!fs::is_regular_file(path, ec))
        return ZKTextFormat::Format(Missing, name);
    const auto bytes = ZKFileUtil::ReadFile(path.string());
    if (!bytes.ok())
        return ZKTextFormat::Format(Failed, name, bytes.error().ToString());
    // A local stage, so whatever was built goes away on return.
    ZKStageData stage;
    if (const engine::Status built = ZKStageCategory::CreateByMemoryStream(stage, *bytes); !built.ok())
        return ZKTextFormat::Format(Failed, name, built.error().ToString());
    return ZKTextFormat::Format(Loaded, name, stage.Version);
}
