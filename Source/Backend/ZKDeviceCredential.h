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
    // A new random credential (64 hex digits), and its keeping in place of the old one.
    static engine::Result<std::string> Make();
    static engine::Status Replace(const std::filesystem::path& file, const std::string& credential);
};
