#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <string_view>

namespace engine
{

// Writes a whole file so that a crash leaves either the old or the new
// content: a temporary beside it, flushed to disk, then renamed over it.
class AtomicFile final
{
public:
    static Status Write(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace engine
