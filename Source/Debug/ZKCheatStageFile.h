#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

// The console's stage-file load: a stage's runtime file read and built as a
// stage, shown, then dropped (the stage tables stay as they are). Only files
// inside the data folder are read: a path that climbs out of it, an absolute
// one, or a link that points out is refused before anything is opened.
class ZKCheatStageFile final
{
public:
    // The typed path (relative to the data folder) as the file to read.
    static engine::Result<std::filesystem::path> ResolveTyped(const std::filesystem::path& dataFolder,
                                                              std::string_view typed);
    // A path the game built itself, kept only when it lies inside the folder
    // once every link is followed.
    static engine::Result<std::filesystem::path> Contain(const std::filesystem::path& dataFolder,
                                                         const std::filesystem::path& path);

    // The message the console shows for loading `path`, named by `name` (the
    // stage map uid, or the typed path): loaded with its version, missing,
    // or failed with the failure.
    static std::string LoadMessage(const std::filesystem::path& path, const std::string& name);

    static constexpr const char* Title = "에셋번들";
    static constexpr const char* Loaded = "로드성공 : {0} v{1}";
    static constexpr const char* Missing = "파일없다. : {0}";
    static constexpr const char* Failed = "로드실패 : {0} {1}";
    static constexpr const char* Outside = "데이터 폴더 밖의 파일은 읽지 않습니다 : {0}";
};
