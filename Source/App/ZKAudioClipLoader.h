#pragma once

#include "ZKResourceCache.h"

#include <filesystem>

// Clips by resource path from a folder of sound files ("Sound/UI/Click" is
// <folder>/Sound/UI/Click.wav): the build's generated sounds, or authored
// ones put in their place.
class ZKAudioClipLoader final : public ZKResourceLoader
{
public:
    explicit ZKAudioClipLoader(std::filesystem::path root) : m_root(std::move(root)) {}
    std::shared_ptr<void> Load(std::string_view path, std::type_index kind) override;

private:
    std::filesystem::path m_root;
};
