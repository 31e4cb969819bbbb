#pragma once

#include "engine/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace engine
{

// What a renderer draws with: a name, its main colour and where each named
// texture sits on it (offset and scale in texture units).
struct Material
{
    static constexpr const char* MainTexture = "_MainTex";
    struct TextureTransform
    {
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
    };

    static constexpr const char* DefaultName = "Default-Material";
    // Transparent things draw from low queue to high: the UI's draw calls
    // number theirs from 3000 up, and effects set theirs against them.
    static constexpr int TransparentQueue = 3000;

    std::string name;
    Color color = Color::White();
    int renderQueue = TransparentQueue;
    std::map<std::string, TextureTransform, std::less<>> textures;

    // A texture never set sits at offset 0, scale 1.
    TextureTransform GetTexture(std::string_view texture) const
    {
        const auto it = textures.find(texture);
        return it == textures.end() ? TextureTransform{} : it->second;
    }
    void SetTextureOffset(std::string_view texture, Vector2 offset) { Slot(texture).offset = offset; }
    void SetTextureScale(std::string_view texture, Vector2 scale) { Slot(texture).scale = scale; }

private:
    TextureTransform& Slot(std::string_view texture)
    {
        auto it = textures.find(texture);
        if (it == textures.end())
            it = textures.emplace(std::string(texture), TextureTransform{}).first;
        return it->second;
    }
};

} // namespace engine
