#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <string>

// The secret that signs this device in to its backend account: random, made
// once and kept in a file of the data folder that only its owner can read.
// It is never logged; the backend keeps only its digest.
class ZKDeviceCredential final
{
public:
    static engine::Result<std::string> LoadOrCreate(const std::filesystem::path& file);
};
