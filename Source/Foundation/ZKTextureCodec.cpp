/*
 * Turns Base64 text into a texture the caller owns, and a 2D texture into the Base64 of its PNG.
 * Failures come back as null or empty text.
 */
#include "ZKTextureCodec.h"

#include "ZKBase64.h"

#include "engine/Log.h"

#include <vector>

std::unique_ptr<engine::Texture2D> ZKTextureCodec::TextureFromBase64(std::string_view text)
{
    if (text.empty())
        return nullptr;
    // Every failure on the way reads as no picture: callers only test for one.
    engine::Result<std::vector<uint8_t>> bytes = ZKBase64::Decode(text);
    if (!bytes.ok())
        return nullptr;
    // Handed out only after LoadImage succeeds; on failure the unique_ptr frees it.
    auto texture = std::make_unique<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes.value()))
        return nullptr;
    return texture;
}

std::string ZKTextureCodec::TextureToBase64Png(const engine::Texture* texture)
{
    if (!texture)
        return {};
    // The parameter is the base type, so the cast picks out 2D pictures.
    const auto* picture = dynamic_cast<const engine::Texture2D*>(texture);
    if (!picture)
    {
        engine::Log::Error("ZKTextureCodec: only 2D textures can be encoded");
        return {};
    }
    const std::vector<uint8_t> png = picture->EncodeToPng();
    // An encoding that yields no bytes gives the same empty text as an absent texture.
    if (png.empty())
        return {};
    return ZKBase64::Encode(png);
}

std::unique_ptr<engine::Texture2D> ZKTextureCodec::CopyTexture(const engine::Texture2D* texture)
{
    return texture ? std::make_unique<engine::Texture2D>(*texture) : nullptr;
}
