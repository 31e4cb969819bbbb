#pragma once

#include "engine/FileStore.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine
{

// Names for unreadable files kept beside where they were found, so that no
// kept copy is ever replaced by a later one: "<file>.<tag>-<UTC stamp>",
// then "-2", "-3" and on within the same second.
class KeptAside final
{
public:
    // Renames `file` to a name no file holds yet and flushes the folder;
    // `aside` is that name. On failure the file stays where it is.
    static std::error_code Move(FileStore& store, const std::filesystem::path& file, std::string_view tag,
                                int64_t unixSeconds, std::filesystem::path& aside);
    // UTC seconds since 1970.
    static int64_t UnixNow();
};

} // namespace engine
