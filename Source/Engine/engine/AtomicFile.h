#pragma once

#include "engine/FileStore.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine
{

// Writes a whole file so that a crash leaves either the old or the new
// content: a temporary beside it (unique per process and call), flushed to
// disk, renamed over it, and the folder flushed so the rename holds too.
// This is the game's one atomic write; saves and preferences go through it.
class AtomicFile final
{
public:
    enum class MissingFolder
    {
        Create, // make the file's folders first
        Fail,   // report an error and write nothing
    };

    static Status Write(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        MissingFolder missing = MissingFolder::Create);
    static Status Write(const std::filesystem::path& file, std::string_view bytes,
                        MissingFolder missing = MissingFolder::Create);
    // The same through the given store. A full storage gives a message that
    // holds "Disk full", so callers can tell it from other failures.
    static Status Write(FileStore& store, const std::filesystem::path& file, std::span<const uint8_t> bytes,
                        MissingFolder missing = MissingFolder::Create);
    // Removes the temporary files of `file` that writes cut short by a crash
    // left behind. Only for a file no other running process writes.
    static void RemoveLeftovers(FileStore& store, const std::filesystem::path& file);
};

} // namespace engine
