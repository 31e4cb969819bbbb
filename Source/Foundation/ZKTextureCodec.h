#pragma once

#include "engine/Texture.h"
#include "engine/Texture2D.h"

#include <memory>
#include <string>
#include <string_view>

// Pictures to and from Base64 text (profile pictures, shared screenshots).
class ZKTextureCodec final
{
public:
    // Null for empty text, malformed Base64 or bytes that are no picture.
    static std::unique_ptr<engine::Texture2D> TextureFromBase64(std::string_view text);
    // Standard Base64 of the PNG; empty for an absent texture, and for a
    // texture that is not a 2D picture (logged).
    static std::string TextureToBase64Png(const engine::Texture* texture);
    static std::unique_ptr<engine::Texture2D> CopyTexture(const engine::Texture2D* texture);
};
