// The theme pictures of the puzzle and TriPeaks tabs (and of their themes'
// feed posts): each is drawn, fills its card, and the two tell apart.
// Pictures in <build>/contact-sheets/theme-*.png.

#include "ZKArtDrawnPixels.h"
#include "ZKSpriteRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ThemePictureArt, ThePuzzleAndTriPeaksThemesAreDrawnFullAndApart)
{
    std::vector<std::vector<uint32_t>> pictures;
    for (const char* name : {"messengeralbum_001", "messengeralbum_003"})
    {
        const ZKSpriteEntry* e = ZKSpriteRegistry::Get().Find("Atlas/CommonUIAtlas", name);
        ASSERT_NE(e, nullptr) << name << " is drawn in the atlas the tabs read";
        const std::vector<uint32_t> pixels = ZKArtDrawnPixels(*e, "theme-");
        size_t opaque = 0;
        for (uint32_t p : pixels)
            opaque += (p >> 24) == 255u;
        EXPECT_GT(opaque, pixels.size() * 8 / 10) << name << " fills its card";
        pictures.push_back(pixels);
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    size_t differ = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i)
        differ += pictures[0][i] != pictures[1][i];
    EXPECT_GT(differ, pictures[0].size() / 2) << "the two themes look apart";
}
