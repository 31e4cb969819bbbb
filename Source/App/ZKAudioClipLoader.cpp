/*
 * Turns a resource path into a .wav file under the root folder and loads it as an audio clip. A
 * missing file gives null silently, while one that fails to load is also logged.
 */
#include "ZKAudioClipLoader.h"

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/ResourceLibrary.h"

std::shared_ptr<void> ZKAudioClipLoader::Load(std::string_view path, std::type_index kind)
{
    if (kind != typeid(engine::AudioClip) || m_root.empty() || !engine::ResourceLibrary::IsSafePath(path))
        return nullptr;
    const std::filesystem::path file = m_root / (std::string(path) + ".wav");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return nullptr;
    auto clip = engine::AudioClip::LoadWav(file, std::string(path));
    if (!clip.ok())
    {
        engine::Log::Warning("ZKAudioClipLoader: " + clip.error().ToString());
        return nullptr;
    }
    // A shared_ptr<void> cannot be made from a pointer to const; the cast shares ownership with
    // the loaded clip.
    return std::const_pointer_cast<engine::AudioClip>(std::shared_ptr<const engine::AudioClip>(*clip));
}
