#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whole-file reads and writes for the table files. A write goes to a
// temporary file that is renamed over the target, so a failed write never
// leaves half a table behind.
class ZKTagFile final
{
public:
    static engine::Result<std::vector<uint8_t>> ReadAll(const std::string& path);
    static engine::Status WriteAll(const std::string& path, std::span<const uint8_t> bytes);

    // Companion file names beside a root file: folder / root name + suffix + extension.
    static std::string Companion(const std::string& rootPath, const std::string& suffix);
};
