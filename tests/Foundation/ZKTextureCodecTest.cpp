/*
 * Sends a small picture through Base64 PNG text and back, and checks what the codec returns for
 * bad text, absent textures and other texture kinds. Failure shows as a null picture when decoding
 * and as empty text when encoding.
 */
#include "ZKTextureCodec.h"
#include "ZKBase64.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Width and height differ, so swapping them would show. Red steps 0, 40, 80 and alpha 255, 254,
// 253 along a row, and green is 0 or 100 by row, so no two pixels are equal.
engine::Texture2D Picture()
{
    engine::Texture2D t(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            t.SetPixel(x, y,
                       {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(100 * y), 7,
                        static_cast<uint8_t>(255 - x)});
    return t;
}

// A texture kind that is not a 2D picture.
class RenderTarget final : public engine::Texture
{
public:
    int GetWidth() const override { return 4; }
    int GetHeight() const override { return 4; }
};
} // namespace

TEST(ZKTextureCodec, PngTextRoundTripsEveryPixel)
{
    const engine::Texture2D original = Picture();
    const std::string text = ZKTextureCodec::TextureToBase64Png(&original);
    ASSERT_FALSE(text.empty());
    auto back = ZKTextureCodec::TextureFromBase64(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetWidth(), 3) << "takes the picture's size, not the 1x1 it starts as";
    EXPECT_EQ(back->GetHeight(), 2);
    EXPECT_EQ(back->GetPixels(), original.GetPixels());
}

TEST(ZKTextureCodec, EveryBadInputGivesNoPicture)
{
    const std::string notPng = ZKBase64::Encode(std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    const engine::Texture2D picture = Picture();
    const std::string png = ZKTextureCodec::TextureToBase64Png(&picture);
    // The cut picture keeps whole groups of four characters: a length of 100 gives 100 / 2 / 4 * 4
    // = 48. The text therefore stays valid Base64, and the failure has to come from the picture
    // data.
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not Base64", "@@@@"},
        {"bad length", "QUJD="},
        {"Base64 of no picture", notPng},
        {"a cut picture", png.substr(0, png.size() / 2 / 4 * 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKTextureCodec::TextureFromBase64(c.text), nullptr) << c.what;
}

TEST(ZKTextureCodec, AbsentAndOtherTextureKinds)
{
    EXPECT_EQ(ZKTextureCodec::TextureToBase64Png(nullptr), "");
    RenderTarget target;
    auto old = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    EXPECT_EQ(ZKTextureCodec::TextureToBase64Png(&target), "");
    engine::Log::SetSink(old);

    EXPECT_EQ(ZKTextureCodec::CopyTexture(nullptr), nullptr);
    engine::Texture2D original = Picture();
    auto copy = ZKTextureCodec::CopyTexture(&original);
    ASSERT_NE(copy, nullptr);
    // Writes to the copy only; shared pixels would change the original too and make the two equal.
    copy->SetPixel(0, 0, {1, 2, 3, 4});
    EXPECT_NE(original.GetPixel(0, 0), copy->GetPixel(0, 0)) << "a copy, not a view";
}
