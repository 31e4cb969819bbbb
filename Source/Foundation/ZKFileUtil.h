#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// File operations that never throw: a failure comes back as an error naming
// the path. Whatever replaces a file does it atomically (temporary file in the
// same folder, flushed to disk, then renamed over the target), so a crash
// leaves either the old file or the new one, never half of one.
class ZKFileUtil final
{
public:
    using Path = std::filesystem::path;

    // Copies when the source file exists; a missing source is not an error.
    // An existing destination is an error unless overwrite is set.
    static engine::Status CopyIfExists(const Path& source, const Path& destination, bool overwrite);
    // Moves when the source file exists; an existing destination is an error.
    static engine::Status MoveIfExists(const Path& source, const Path& destination);
    static engine::Status DeleteIfExists(const Path& path);
    // The length in bytes, 0 when no file is there.
    static engine::Result<int64_t> GetFileSize(const Path& path);

    // Files whose names match the pattern ('*' any run, '?' one character) in
    // the folder and all its subfolders, sorted so that callers see one order.
    // Linked folders are not followed.
    static engine::Result<std::vector<Path>> GetFilesRecursive(const Path& folder, std::string_view pattern);
    // The direct subfolders, sorted.
    static engine::Result<std::vector<Path>> GetDirectories(const Path& folder);

    // "a\b\old.txt" renamed to "new" gives "a/b/new.txt".
    static std::string RenameKeepExtension(std::string_view path, std::string_view newName);

    // Writes the bytes as the whole content of the file, atomically.
    static engine::Status WriteFileAtomic(const Path& path, std::span<const uint8_t> bytes);
    static engine::Result<std::vector<uint8_t>> ReadFile(const Path& path);

    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};
