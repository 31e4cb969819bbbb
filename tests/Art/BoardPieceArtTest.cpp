// The board's pieces and the mission icons are pictures a player knows at a
// glance: none leans on letters, and the pieces that share a board or a
// mission bar look apart even in grey. Pictures in
// <build>/contact-sheets/board-*.png.

#include "ZKArtDrawnPixels.h"
#include "ZKSpriteRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace
{
const std::string kBoardAtlases[] = {"Atlas/IngameAtlas", "Atlas/IngameBlockAtlas1",
                                     "Atlas/IngameBlockAtlas1_Light", "Atlas/IngameBlockAtlas2",
                                     "Atlas/IngameBlockAtlas3"};

// The letters that are the reading itself: a merge flower's grade, its
// number and level tags, a link brick's level and the big cake's count.
bool LettersAreInformation(const std::string& name)
{
    return name.rfind("G_MergeMatch", 0) == 0 || name.rfind("G_LinkBrick", 0) == 0 ||
           name == "bigcakeMissionIcon2";
}

// Grey (Rec. 601) of a premultiplied pixel over white, so colour alone tells nothing.
double Grey(uint32_t p)
{
    const double a = (p >> 24) / 255.0;
    const auto over = [&](int shift) { return ((p >> shift) & 0xFF) + 255.0 * (1 - a); };
    return 0.299 * over(16) + 0.587 * over(8) + 0.114 * over(0);
}

const ZKSpriteEntry& Named(const std::string& name)
{
    for (const ZKSpriteEntry& e : ZKSpriteRegistry::Get().GetEntries())
        if (e.name == name && std::string(e.atlas).rfind("Atlas/Ingame", 0) == 0)
            return e;
    ADD_FAILURE() << "no board sprite " << name;
    return ZKSpriteRegistry::Get().GetEntries().front();
}
} // namespace

TEST(BoardPieceArt, NoBoardPieceOrMissionIconIsToldByLetters)
{
    std::set<std::string> lettered;
    int looked = 0;
    for (const ZKSpriteEntry& e : ZKSpriteRegistry::Get().GetEntries())
    {
        bool board = false;
        for (const std::string& atlas : kBoardAtlases)
            board = board || e.atlas == atlas;
        if (!board || LettersAreInformation(e.name))
            continue;
        ++looked;
        // A dryer's gauge is a bar whose pips are its reading.
        const bool gauge = e.name.size() > 6 && e.name.compare(e.name.size() - 6, 6, "_gauge") == 0;
        if (!e.drawing.code.empty() || (e.drawing.figure == ZKArtFigure::Badge && !gauge))
            lettered.insert(e.atlas + " " + e.name + " \"" + e.drawing.code + "\"");
    }
    EXPECT_GT(looked, 500);
    std::string list;
    for (const std::string& s : lettered)
        list += s + "\n";
    EXPECT_TRUE(lettered.empty()) << "told by letters or a plain badge:\n" << list;
}

// Pieces that meet on one board or one mission bar, and what each could be
// taken for: drawn at the same size, they differ over a good part of their
// pictures in grey.
TEST(BoardPieceArt, NeighboursLookApartInGrey)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"G_LineDecreaser_Red", "item_Red_StripeY"}, // the drain is no striped special
        {"G_LineDecreaserBase", "G_LineDecreaser_Green"},
        {"CandyIcon", "item_CandyBombExt"}, // the rainbow candy is no rainbow ball
        {"CandyIcon", "G_RabbitCandyBox_HP"},
        {"Portal_In", "Portal_Out"},
        {"G_CookieBox2x2", "G_LockBox2x2"},
        {"G_CookieBox2x2", "G_IceBrickBox2x2"},
        {"G_LockBox2x2", "G_IceBrickBox2x2"},
        {"G_CookieBox2x2mission", "G_CookieBox2x2"}, // the icon shows its cookies
        {"G_CookieBox2x2mission", "G_Clock"},        // a tin with a doily, not a dial
        {"G_RabbitCandyBox", "G_RabbitCandy"},
        {"G_RabbitCandyBox", "G_GiftBox"},
        {"g_LightBottle_mission", "item_HpPotion"},
        {"Ice_MissionIcon", "Oil_MissionIcon"},
        {"Ice_MissionIcon", "Grass_MissionIcon"},
        {"Oil_MissionIcon", "Grass_MissionIcon"},
        {"Ice_MissionIcon", "G_CarpetTile_mission"},
        {"G_FloorCooKie00", "G_FloorCooKie01"}, // two layers look thicker than one
        {"G_Grass", "G_FloorCooKie00"},
        {"G_Flowerpot01", "flower"},
        {"basketball_back", "basketball"},
        {"PowerOutlet", "G_Clock"},
        {"G_MergeMatch_s", "G_Chocolate"},
        {"item_SPHeart", "item_Heart"},
        {"G_SPCannon", "G_Cannon"},
    };
    for (const auto& [a, b] : pairs)
    {
        ZKSpriteEntry ea = Named(a), eb = Named(b);
        // Compare at one size: the smaller box's, both drawn into it.
        eb.width = ea.width = std::min(ea.width, eb.width);
        eb.height = ea.height = std::min(ea.height, eb.height);
        const std::vector<uint32_t> pa = ZKArtDrawnPixels(ea, "board-"), pb = ZKArtDrawnPixels(eb, "board-");
        size_t apart = 0;
        for (size_t i = 0; i < pa.size(); ++i)
            apart += std::abs(Grey(pa[i]) - Grey(pb[i])) > 40;
        EXPECT_GT(apart * 100, pa.size() * 4)
            << a << " and " << b << " differ in " << apart << " of " << pa.size() << " pixels";
    }
}
