// The album rooms' pieces: every piece of both sample albums is drawn whole
// inside its box, and each album's set wears its own colours.
// Pictures in <build>/contact-sheets/album-*.png.

#include "ZKArtDrawnPixels.h"
#include "ZKSpriteRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The order is the rule: a piece's uid minus one is its index here, so uid 3 must be drawn with
// the code "lamp". Reordering the list breaks the check below.
const char* const kKinds[] = {"floor", "sofa", "lamp", "cushion", "window", "plant", "picture"};

struct Drawing
{
    // The pixels lie row by row from the top, so x and y must stay inside the box; nothing here
    // checks them.
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // The top byte is alpha. Only values from 129 up count, so the faint rim that smoothing leaves
    // around a shape is not taken for part of it.
    bool Opaque(int x, int y) const { return (pixels[static_cast<size_t>(y * width + x)] >> 24) > 128u; }
    // Its opaque pixels, and those of them on the box's edge.
    std::pair<size_t, size_t> Coverage() const
    {
        size_t opaque = 0, edge = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Opaque(x, y))
                {
                    // A corner pixel lies on two sides of the box but adds one to the edge count,
                    // since the whole test is a single true or false.
                    ++opaque;
                    edge += x == 0 || y == 0 || x == width - 1 || y == height - 1;
                }
        return {opaque, edge};
    }
};

Drawing Draw(const ZKSpriteEntry& e)
{
    return {e.width, e.height, ZKArtDrawnPixels(e, "album-")};
}

const ZKSpriteEntry* Piece(int album, int uid)
{
    return ZKSpriteRegistry::Get().Find("Atlas/Album",
                                        "deco_" + std::to_string(album) + "_" + std::to_string(uid));
}
} // namespace

TEST(AlbumPieceArt, EveryPieceIsDrawnWholeInsideItsBox)
{
    for (int album : {7501, 7502})
        for (int uid = 1; uid <= 7; ++uid)
        {
            const ZKSpriteEntry* e = Piece(album, uid);
            ASSERT_NE(e, nullptr) << album << " " << uid << " has a picture the room finds";
            EXPECT_EQ(e->drawing.code, kKinds[uid - 1]) << e->name;
            const Drawing d = Draw(*e);
            const auto [opaque, edge] = d.Coverage();
            // Together the two limits hold a piece between a quarter and 95 hundredths of its box:
            // in a box of 100 by 100 the count must lie from 2501 to 9499.
            EXPECT_GT(opaque, d.pixels.size() / 4) << e->name << " is a piece, not a speck";
            EXPECT_LT(opaque, d.pixels.size() * 95 / 100) << e->name << " has a shape of its own, not a card";
            EXPECT_EQ(edge, 0u) << e->name << " is cut by its box";
        }
}

TEST(AlbumPieceArt, EachAlbumFurnishesItsRoomInItsOwnColours)
{
    for (int uid = 1; uid <= 7; ++uid)
    {
        const ZKSpriteEntry* a = Piece(7501, uid);
        const ZKSpriteEntry* b = Piece(7502, uid);
        ASSERT_TRUE(a && b) << uid;
        // The loop below walks both pictures with one index, so a difference in size has to end
        // the test here.
        ASSERT_EQ(a->width, b->width) << "a kind keeps its size across albums";
        ASSERT_EQ(a->height, b->height);
        const Drawing da = Draw(*a), db = Draw(*b);
        size_t differ = 0;
        for (size_t i = 0; i < da.pixels.size(); ++i)
            differ += da.pixels[i] != db.pixels[i];
        EXPECT_GT(differ, da.pixels.size() / 5) << a->name << " and " << b->name;
    }
}

// The album list's card icons: a picture of each room, filling its rounded
// card inside the box, and the two rooms told apart by their colours.
TEST(AlbumPieceArt, EachAlbumHasACardIconOfItsRoom)
{
    std::vector<Drawing> icons;
    for (int album : {7501, 7502})
    {
        const ZKSpriteEntry* e =
            ZKSpriteRegistry::Get().Find("Atlas/Album", "album_" + std::to_string(album));
        ASSERT_NE(e, nullptr) << album << " has the icon its card asks for";
        const Drawing d = Draw(*e);
        const auto [opaque, edge] = d.Coverage();
        EXPECT_GT(opaque, d.pixels.size() * 8 / 10) << e->name << " is a whole picture";
        EXPECT_EQ(edge, 0u) << e->name << " is cut by its box";
        icons.push_back(d);
    }
    // A missing icon ends the test inside the loop, so both albums' drawings are in the list by
    // now, 7501 first.
    size_t differ = 0;
    for (size_t i = 0; i < icons[0].pixels.size(); ++i)
        differ += icons[0].pixels[i] != icons[1].pixels[i];
    EXPECT_GT(differ, icons[0].pixels.size() / 5);
}
