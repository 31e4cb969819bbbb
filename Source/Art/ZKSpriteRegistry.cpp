#include "ZKSpriteRegistry.h"

#include "ZKCharacterArt.h"

#include "ZKUIGoodsInfo.h"
#include "ZKUIUtilText.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace
{

using F = ZKArtFigure;
using M = ZKArtMark;

const std::string kIngame = "Atlas/IngameAtlas";
const std::string kAtlas1 = "Atlas/IngameBlockAtlas1";
const std::string kAtlas1Light = "Atlas/IngameBlockAtlas1_Light";
const std::string kAtlas2 = "Atlas/IngameBlockAtlas2";
const std::string kAtlas3 = "Atlas/IngameBlockAtlas3";
const std::string kCommonUI = "Atlas/CommonUIAtlas";
const std::string kEffects = "Atlas/IngameEffectAtlas";
const std::string kItems = "Atlas/Item";
const std::string kAlbum = "Atlas/Album";

constexpr int kCell = 78;

// The six match colours with their shape and a palette that stays apart for
// the common colour blindnesses; the shape carries the difference anyway.
struct MatchColor
{
    const char* word;
    uint32_t rgb;
    F shape;
};
constexpr std::array<MatchColor, 6> kSix{{
    {"Red", 0xE53935, F::Circle},
    {"Green", 0x43A047, F::RoundSquare},
    {"Purple", 0x8E44AD, F::Diamond},
    {"Yellow", 0xFDD835, F::Star},
    {"Sky", 0x29B6F6, F::Drop},
    {"Orange", 0xFB8C00, F::Hexagon},
}};

struct BlockWord
{
    const char* word;
    uint32_t rgb;
    F shape;
};

std::vector<BlockWord> BombWords()
{
    std::vector<BlockWord> words{{"Heart", 0xEC407A, F::Heart}};
    for (const MatchColor& c : kSix)
        words.push_back({c.word, c.rgb, c.shape});
    words.push_back({"SPHeart", 0xFFB300, F::Heart});
    return words;
}

// A pale tint of a colour, for the large backgrounds of popups.
uint32_t Tint(uint32_t rgb)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const uint32_t c = (rgb >> shift) & 0xFF;
        out |= (c + (255 - c) * 3 / 4) << shift;
    }
    return out;
}

std::string Two(int n)
{
    std::string two = n < 10 ? "0" : "";
    two += std::to_string(n);
    return two;
}

class Builder
{
public:
    std::vector<ZKSpriteEntry> entries;

    ZKSpriteEntry& Add(const std::string& atlas, std::string name, ZKSpriteDrawing d, int w = kCell,
                       int h = kCell)
    {
        ZKSpriteEntry e;
        e.atlas = atlas;
        e.name = std::move(name);
        e.width = w;
        e.height = h;
        e.drawing = std::move(d);
        entries.push_back(std::move(e));
        return entries.back();
    }

    void Badge(const std::string& atlas, std::string name, uint32_t rgb, std::string code, int pips = 0,
               int w = kCell, int h = kCell)
    {
        Add(atlas, std::move(name), {F::Badge, rgb, M::None, 0, 0, false, pips, std::move(code)}, w, h);
    }

    void Picture(const std::string& atlas, std::string name, F figure, uint32_t rgb, int pips = 0,
                 std::string code = {}, int w = kCell, int h = kCell)
    {
        Add(atlas, std::move(name), {figure, rgb, M::None, 0, 0, false, pips, std::move(code)}, w, h);
    }

    void Masked(const std::string& atlas, std::string name, F figure, uint32_t rgb, int mask, int lit = 0,
                bool arrow = false)
    {
        Add(atlas, std::move(name), {figure, rgb, M::None, mask, lit, arrow, 0, {}});
    }
};

void Blocks(Builder& b)
{
    // Plain blocks and the specials their templates lay over them.
    for (const MatchColor& c : kSix)
    {
        b.Picture(kAtlas1Light, std::string("item_") + c.word, c.shape, c.rgb);
        const std::pair<const char*, M> specials[] = {{"_Fish", M::Wings},
                                                      {"_StripeX", M::StripeH},
                                                      {"_StripeY", M::StripeV},
                                                      {"_Diagonal", M::Diagonal},
                                                      {"_CandyBomb", M::Wrapper}};
        for (const auto& [suffix, mark] : specials)
            b.Add(kAtlas1Light, std::string("item_") + c.word + suffix, {c.shape, c.rgb, mark});
    }
    b.Add(kAtlas1Light, "item_CandyBombExt", {F::Rainbow, 0xFFFFFF, M::Rainbow});
    b.Picture(kAtlas1Light, "item_Heart", F::Heart, 0xEC407A);
    b.Add(kAtlas1Light, "item_SPHeart", {F::Heart, 0xFFB300, M::None, 0, 0, false, 0, {}, F::Star});
    b.Picture(kAtlas1Light, "item_Black", F::Dark, 0x263238);
    b.Picture(kAtlas1Light, "item_HpPotion", F::Potion, 0xD81B60);
    b.Picture(kAtlas1Light, "NoneBlockType", F::NoBlock, 0x9E9E9E);
    b.Picture(kAtlas1Light, "UnusableCell_LTRB", F::Unusable, 0x455A64);

    // The colour bombs: the block's own shape with the bomb's mark.
    const std::pair<const char*, M> bombs[] = {{"_G_WingBomb", M::Wings},
                                               {"_G_StripeBomb", M::StripeH},
                                               {"_G_BigBomb", M::Cross},
                                               {"_G_DiamondBomb", M::Gem}};
    for (const BlockWord& w : BombWords())
        for (const auto& [suffix, mark] : bombs)
            b.Add(kAtlas1, std::string("item_") + w.word + suffix, {w.shape, w.rgb, mark});
    for (const auto& [suffix, mark] : bombs)
        b.Add(kAtlas1, std::string(suffix + 1), {F::Bomb, 0x607D8B, mark});

    // The wing group's wings, 04 and 01 the large upper pair: the bomb's
    // colours, white for the uncoloured ones, grey for the colourless bomb.
    std::vector<BlockWord> wings = BombWords();
    wings.push_back({"B", 0xF5F5F5, F::Badge});
    wings.push_back({"N", 0xB0BEC5, F::Badge});
    for (const BlockWord& w : wings)
        for (int i = 1; i <= 4; ++i)
            b.Add(kAtlas1, std::string("G_WingBorm") + w.word + Two(i),
                  {F::Wing, w.rgb, M::None, i == 1 || i == 4 ? 1 : 0, 0, false, 0, {}, w.shape},
                  i == 1 || i == 4 ? 40 : 30, i == 1 || i == 4 ? 30 : 22);
    b.Picture(kAtlas1, "G_FireFlyGlow", F::Glow, 0xFFF176, 0, {}, 16, 16);
    // The rims a block view pulses over a highlighted or a warning block.
    b.Masked(kAtlas1, "G_BlockHighlight", F::Glow, 0xFFC400, 1);
    b.Masked(kAtlas1, "G_BlockWarning", F::Glow, 0xFF1744, 1);
    // The glows a block object flashes on a hit, a show and a hide, and the
    // dark wash its damage looks stack after hits.
    b.Picture(kAtlas1, "G_BlockHitFlash", F::Glow, 0xFFFFFF);
    b.Picture(kAtlas1, "G_BlockShowFlash", F::Glow, 0xFFE082);
    b.Picture(kAtlas1, "G_BlockHideFlash", F::Glow, 0xB3E5FC);
    b.Picture(kAtlas1, "G_BlockDamage", F::Glow, 0x3E2723);
    // The twinkle the specials and jewels wear while they wait.
    b.Add(kAtlas1, "G_BlockSparkle", {F::Glow, 0xFFC400, M::None, 2}, 32, 32);
}

void Gimmicks(Builder& b)
{
    for (int i = 1; i <= 5; ++i)
        b.Picture(kAtlas1, "G_Brick" + Two(i), F::Brick, 0xB5651D, i);
    // The rainbow candy: a lollipop swirled in every colour, never the rainbow ball.
    b.Masked(kAtlas1, "CandyIcon", F::Candy, 0xCE93D8, 1);
    b.Picture(kAtlas1, "G_GiftBox", F::GiftBox, 0xE91E63);
    b.Picture(kAtlas1, "G_Chocolate", F::Chocolate, 0x6D4C41);
    b.Picture(kAtlas1, "G_harmoniaBody", F::LadyBug, 0xE53935);
    b.Picture(kAtlas1, "G_Gingerbread", F::Gingerbread, 0xA1663A);
    b.Picture(kAtlas1, "flower", F::Flower, 0xF06292);
    b.Picture(kAtlas1, "G_BeeBody", F::Bee, 0xFBC02D);
    b.Picture(kAtlas1, "G_Firecracker", F::Firecracker, 0xD32F2F);
    b.Picture(kAtlas1, "G_LineDecreaserBase", F::LineDecreaser, 0x78909C);
    for (int i = 0; i <= 3; ++i)
        b.Picture(kAtlas1, "G_HeartRingBox" + Two(i), F::RingBox, 0xC2185B, i);
    b.Picture(kAtlas1, "G_Duck1x1", F::Duck, 0xFFEB3B);
    b.Picture(kAtlas1, "basketball", F::Ball, 0xEF6C00);
    b.Picture(kAtlas1, "basketball_back", F::Hoop, 0xFF6D00);
    b.Picture(kAtlas1, "G_Clock", F::Clock, 0x5C6BC0);
    b.Picture(kAtlas1, "G_MushroomNormal", F::Mushroom, 0xE53935);
    b.Picture(kAtlas1, "G_OvenOff", F::Oven, 0x9E9E9E);
    b.Picture(kAtlas1, "G_OvenOn", F::Oven, 0xFF7043, 1);
    b.Picture(kAtlas1, "G_CandyBox05", F::ButterflyBox, 0xBA68C8);
    // The box shut, its butterfly inside.
    b.Masked(kAtlas1, "G_CandyBox05_Hide", F::ButterflyBox, 0xBA68C8, 1);
    b.Picture(kAtlas1, "G_IceBrickBox2x2", F::IceBrickBox, 0x81D4FA, 0, {}, 2 * kCell, 2 * kCell);
    b.Picture(kAtlas1, "G_RabbitCandyBox", F::CandyBox, 0xF8BBD0);
    b.Picture(kAtlas1, "G_Harp", F::Harp, 0xFFCA28);
    b.Picture(kAtlas1, "pudding01", F::Car, 0xFF7043);
    b.Picture(kAtlas1, "pudding03", F::CarGoal, 0x8D6E63);
    b.Picture(kAtlas1, "G_CookieBox2x2", F::CookieTin, 0x2F5597, 0, {}, 2 * kCell, 2 * kCell);
    b.Picture(kAtlas1, "G_LockBox2x2", F::StrongBox, 0x546E7A, 0, {}, 2 * kCell, 2 * kCell);
    b.Picture(kAtlas1, "g_LightBottle_mission", F::LightBottle, 0xFFEE58);
    b.Picture(kAtlas1, "G_MergeMatch_s", F::GardenPlot, 0x5D4037);
    for (int g = 1; g <= 12; ++g)
    {
        // The garden's pieces: a flower of its grade's colour with the grade on it.
        const uint32_t rgb = 0x26A69A + static_cast<uint32_t>(g) * 0x0A0400;
        b.Picture(kAtlas1, "G_MergeMatch" + Two(g), F::Flower, rgb, 0, std::to_string(g));
        b.Badge(kAtlas1, "G_MergeMatch" + Two(g) + "_num", 0xFFFFFF, std::to_string(g));
        b.Badge(kAtlas1, "G_MergeMatch" + Two(g) + "_e", 0x37474F, "L" + std::to_string(g));
    }
    // Colour-carrying gimmicks: the Light atlas holds the coloured ones, the
    // gimmick atlas the default a colourless gimmick shows.
    for (const MatchColor& c : kSix)
    {
        b.Add(kAtlas1Light, std::string("G_RainbowBomb_") + c.word,
              {F::Rainbow, c.rgb, M::Rainbow, 0, 0, false, 0, {}, c.shape});
        b.Add(kAtlas1Light, std::string("G_LineDecreaser_") + c.word,
              {F::LineDecreaser, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
        b.Add(kAtlas1, std::string("G_LockKey_") + c.word,
              {F::Key, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
    }
    b.Add(kAtlas1, "G_RainbowBomb_Red",
          {F::Rainbow, kSix[0].rgb, M::Rainbow, 0, 0, false, 0, {}, kSix[0].shape});
    b.Add(kAtlas1, "G_LineDecreaser_Green",
          {F::LineDecreaser, kSix[1].rgb, M::None, 0, 0, false, 0, {}, kSix[1].shape});

    for (int level = 0; level < 3; ++level)
        for (int i = 1; i <= 5; ++i)
        {
            const std::string stem = level == 0 ? "G_LinkBrick" : "G_LinkBrick" + std::to_string(level + 1);
            b.Picture(kAtlas2, stem + Two(i), F::Brick, 0x8D6E63 + static_cast<uint32_t>(level) * 0x101020, i,
                      "L" + std::to_string(level + 1));
        }
    for (const MatchColor& c : kSix)
        b.Add(kAtlas2, std::string("G_Balloon_") + c.word,
              {F::Balloon, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
    b.Picture(kAtlas2, "G_RabbitCandy", F::RabbitCandy, 0xF48FB1);
    b.Picture(kAtlas2, "bigcakeMissionIcon", F::Cake, 0xF48FB1, 0, {}, 2 * kCell, 2 * kCell);
    b.Picture(kAtlas2, "bigcakeMissionIcon2", F::Cake, 0xF48FB1, 0, "5", 2 * kCell, 2 * kCell);
    b.Picture(kAtlas2, "G_CuckooOn", F::Cuckoo, 0x8BC34A);
    // The bird back in its house, the door shut.
    b.Masked(kAtlas2, "G_CuckooOff", F::Cuckoo, 0x8BC34A, 1);
    b.Picture(kAtlas2, "G_catmirror01", F::Mirror, 0xB0BEC5);
    b.Picture(kAtlas2, "G_catmirror01_Top", F::Crown, 0xFFC107, 0, {}, 34, 26);
    for (int i = 1; i <= 3; ++i)
    {
        b.Picture(kAtlas2, "G_Sweater" + Two(i), F::Sweater, 0x7E57C2, i);
        b.Picture(kAtlas2, "G_Gargoyle" + Two(i), F::Gargoyle, 0x78909C, i);
        b.Picture(kAtlas2, "G_Pig" + Two(i), F::Pig, 0xF48FB1, i);
        b.Picture(kAtlas2, "G_Flowerpot" + Two(i), F::Flowerpot, 0xD8794A, i);
    }
    b.Picture(kAtlas2, "G_CarpetBundle", F::CarpetRoll, 0xAD1457);
    b.Picture(kAtlas2, "G_Ruler", F::Ruler, 0xFFD54F);
    for (int i = 1; i <= 2; ++i)
    {
        b.Picture(kAtlas2, "G_Ticket2x1_" + Two(i), F::Ticket, 0x26C6DA, i, {}, 2 * kCell, kCell);
        b.Picture(kAtlas2, "G_Ticket1x2_" + Two(i), F::Ticket, 0x26C6DA, i, {}, kCell, 2 * kCell);
    }
    b.Picture(kAtlas2, "pudding11", F::Key, 0xFFD600);
    for (int i = 1; i <= 6; ++i)
    {
        b.Picture(kAtlas2, "G_Dryer_" + Two(i), F::Dryer, 0x4FC3F7, i);
        b.Badge(kAtlas2, "G_Dryer_" + Two(i) + "_gauge", 0x4DD0E1, "", i);
    }

    b.Picture(kAtlas3, "G_Duck2x2", F::Duck, 0xFFEB3B, 0, {}, 2 * kCell, 2 * kCell);
    b.Picture(kAtlas3, "G_PhoneOn", F::Phone, 0x42A5F5);
    // The phone gone quiet: its screen dark, no ring.
    b.Masked(kAtlas3, "G_PhoneOff", F::Phone, 0x42A5F5, 1);
    for (const MatchColor& c : kSix)
    {
        b.Add(kAtlas3, std::string("jewel_") + c.word,
              {F::Jewel, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
        // Tied over the plain block of the colour, so a jewel is never
        // taken for that block.
        b.Add(kAtlas3, std::string("G_JewelRibbon_") + c.word, {F::Ribbon, c.rgb});
    }
    b.Picture(kAtlas3, "G_Cannon", F::Cannon, 0x546E7A);
    b.Add(kAtlas3, "G_SPCannon", {F::Cannon, 0xAB47BC, M::None, 0, 0, false, 0, {}, F::Star});
    b.Picture(kAtlas3, "G_Tambourine", F::Tambourine, 0xFFB300);
    b.Picture(kAtlas3, "G_Tambourine01", F::Tambourine, 0xFFB300, 1);
    b.Picture(kAtlas3, "PowerOutlet", F::Outlet, 0xFFB300);
    b.Picture(kIngame, "G_Light3x3", F::Lamp, 0xFFF176, 0, {}, 3 * kCell, 3 * kCell);
    // The pieces the multi-cell gimmicks draw over their picture.
    b.Picture(kAtlas1, "G_CookieBox2x2_Cookie", F::Cookie, 0xC68B59, 0, {}, 52, 52);
    b.Picture(kAtlas1, "G_LockBox2x2_Lock", F::Padlock, 0xFFB300, 0, {}, 44, 44);
    b.Picture(kAtlas1, "g_LightBottle_HP", F::Glow, 0xFFEB3B, 0, {}, 22, 22);
    b.Picture(kAtlas1, "G_RabbitCandyBox_HP", F::Candy, 0xEC407A, 0, {}, 26, 26);
    b.Picture(kAtlas1, "G_IceBrickBox2x2_Brick", F::IceBrick, 0x4FC3F7, 0, {}, 60, 20);
    b.Picture(kAtlas2, "G_SweaterMouse", F::Mouse, 0x9E9E9E, 0, {}, 34, 34);
    for (const auto& [suffix, mask] : {std::pair{"Start", 1}, {"Center", 0}, {"End", 2}})
    {
        b.Add(kAtlas2, std::string("G_Ruler") + suffix, {F::RulerBar, 0xFFD54F, M::None, mask}, 53, 40);
        b.Add(kAtlas2, std::string("G_Ruler") + suffix + "V", {F::RulerBar, 0xFFD54F, M::None, mask}, 40, 53);
    }
}

void Covers(Builder& b)
{
    b.Picture(kAtlas1, "G_SpiderWeb", F::Web, 0xECEFF1, 1);
    b.Picture(kAtlas1, "G_SpiderWeb02", F::Web, 0xECEFF1, 2);
    for (int i = 1; i <= 5; ++i)
    {
        b.Picture(kAtlas1, "G_Jelly" + Two(i), F::Jelly, 0xF06292, i);
        // Freeze and bubble covers sit in their block's own atlas, coloured or not.
        for (const std::string* atlas : {&kAtlas1, &kAtlas1Light})
        {
            b.Picture(*atlas, "G_Freeze" + Two(i), F::Freeze, 0xB3E5FC, i);
            b.Picture(*atlas, "G_Bubble" + Two(i), F::Bubble, 0x80DEEA, i);
        }
    }
    for (const MatchColor& c : kSix)
        for (int i = 0; i <= 2; ++i)
            b.Add(kAtlas2, std::string("G_ColorBox_") + c.word + Two(i),
                  {F::ColorBox, c.rgb, M::None, 0, 0, false, 3 - i, {}, c.shape});
    b.Picture(kAtlas2, "G_IceBrick", F::IceBrick, 0x81D4FA, 1);
    b.Picture(kAtlas2, "G_IceBrick02", F::IceBrick, 0x81D4FA, 2);
    b.Picture(kAtlas2, "G_Cement", F::Cement, 0x9E9E9E);
}

constexpr std::array<const char*, 16> kCornerNames{"All",  "LT",     "RT",     "LTRT", "LB",   "LTLB",
                                                   "RTLB", "RTLTLB", "RB",     "LTRB", "RTRB", "LTRTRB",
                                                   "LBRB", "LTLBRB", "RTRBLB", "All"};
constexpr std::array<const char*, 16> kSideSuffixes{"0",  "1L",  "1R",  "2RL", "1U",  "2LT", "2RT", "3D",
                                                    "1D", "2LB", "2RB", "3U",  "2UD", "3R",  "3L",  "4"};

void CellPieces(Builder& b)
{
    // A family whose names list the open corners (the quadrants around the
    // corner point its cover does not reach) is drawn over the others, so
    // each piece of cover sits over its own cell.
    const std::tuple<const char*, uint32_t, const std::string*, bool> cornerFamilies[] = {
        {"Cement_", 0x9E9E9E, &kAtlas2, true},    {"Cement2_", 0x757575, &kAtlas2, false},
        {"Oil_", 0x37474F, &kIngame, true},       {"Jam_", 0xC2185B, &kIngame, true},
        {"White_", 0xFAFAFA, &kIngame, false},    {"Grass_", 0x7CB342, &kIngame, true},
        {"LinkBrick_", 0x8D6E63, &kIngame, true}, {"Brick_", 0xB5651D, &kIngame, true},
        {"Chocolate_", 0x6D4C41, &kIngame, true},
    };
    // Masks 0 and 15 share the "All" piece, a whole cover.
    for (const auto& [prefix, rgb, atlas, namesOpen] : cornerFamilies)
        for (int mask = 1; mask <= 15; ++mask)
            b.Masked(*atlas, std::string(prefix) + kCornerNames[static_cast<size_t>(mask)], F::Corners, rgb,
                     namesOpen && mask != 15 ? ~mask & 15 : mask);
    // The tutorial locker's dimming pieces, named by the focus cells they
    // leave open; flat and edge to edge, so the pieces join without seams
    // (the board's own White_ pieces are its rounded floors).
    for (int mask = 1; mask <= 15; ++mask)
        b.Masked(kCommonUI, std::string("White_") + kCornerNames[static_cast<size_t>(mask)], F::Corners, 0xFFFFFF,
                 mask != 15 ? ~mask & 15 : mask, 1);
    for (int mask = 1; mask <= 14; ++mask)
        b.Masked(kIngame, std::string("CellDeco_") + kCornerNames[static_cast<size_t>(mask)], F::Corners,
                 0xFFE082, mask);
    for (int mask = 0; mask <= 15; ++mask)
    {
        b.Masked(kAtlas1, std::string("G_MushroomBG_") + kSideSuffixes[static_cast<size_t>(mask)], F::Arms,
                 0xE57373, mask);
        b.Masked(kAtlas1, std::string("G_BlackBoom_") + kSideSuffixes[static_cast<size_t>(mask)], F::Arms,
                 0x263238, mask);
    }
    b.Picture(kIngame, "G_FloorCooKie00", F::CookieFloor, 0xD7A86E, 1);
    b.Picture(kIngame, "G_FloorCooKie01", F::CookieFloor, 0xD7A86E, 2);
    b.Picture(kIngame, "G_Grass", F::GrassFloor, 0x7CB342);
    // Pipe ends: the mask says which end is open (1 top, 2 bottom).
    b.Masked(kIngame, "Pipe", F::Arms, 0x78909C, 0);
    b.Masked(kIngame, "Pipe_T", F::Arms, 0x78909C, 4);
    b.Masked(kIngame, "Pipe_B", F::Arms, 0x78909C, 8);
    b.Masked(kIngame, "Pipe_TB", F::Arms, 0x78909C, 12);
    // Carpet tiles: the two digits say whether the left and right ends continue.
    const std::pair<const char*, int> carpets[] = {
        {"G_CarpetTile00", 0}, {"G_CarpetTile01", 2}, {"G_CarpetTile10", 1}, {"G_CarpetTile11", 3}};
    for (const auto& [name, mask] : carpets)
        b.Masked(kIngame, name, F::Rug, 0xAD1457, mask);
    b.Picture(kIngame, "Wall_H", F::Wall, 0x5D4037, 0, {}, kCell, 12);
    b.Picture(kIngame, "Wall_V", F::Wall, 0x5D4037, 0, {}, 12, kCell);
    // The way in points its chevrons into the hole, the way out (lit 1) out of it.
    b.Masked(kIngame, "Portal_In", F::Portal, 0x7E57C2, 0);
    b.Masked(kIngame, "Portal_Out", F::Portal, 0x26A69A, 0, 1);
    // A sideways fall's portals stand along the left or right edge: the same
    // pill stood up (the mask: 1 left, 2 right), since sprites draw upright.
    for (const auto& [side, mask] : {std::pair{"L", 1}, std::pair{"R", 2}})
    {
        b.Add(kIngame, std::string("Portal_In_") + side, {F::Portal, 0x7E57C2, M::None, mask});
        b.Add(kIngame, std::string("Portal_Out_") + side, {F::Portal, 0x26A69A, M::None, mask, 1});
    }
    // One picture per side the blocks come from (the mask, as the exits
    // count: 1 left, 2 right, 4 top, 8 bottom), since sprites draw upright:
    // the fan a strip along that edge, the river flowing away from it.
    const std::pair<const char*, int> sources[] = {{"T", 4}, {"B", 8}, {"L", 1}, {"R", 2}};
    for (const auto& [side, mask] : sources)
    {
        const bool across = mask >= 4;
        b.Add(kIngame, std::string("G_Fan_") + side, {F::Fan, 0x546E7A, M::None, mask}, across ? 70 : 26,
              across ? 26 : 70);
        b.Masked(kIngame, std::string("G_River_") + side, F::River, 0x29B6F6, mask);
    }
    b.Masked(kIngame, "farrowforward", F::Walk, 0x90A4AE, 12);
    b.Masked(kIngame, "farrowturn", F::Walk, 0x90A4AE, 6);
    // The fall arrows as the player sees them, one picture per way through
    // the cell: the side the blocks come in by, then the side they leave by
    // (the only one with a chevron).
    const std::pair<char, int> ends[] = {{'T', 4}, {'B', 8}, {'L', 1}, {'R', 2}};
    for (const auto& [in, inBit] : ends)
        for (const auto& [out, outBit] : ends)
            if (in != out)
            {
                const bool straight = (inBit | outBit) == 3 || (inBit | outBit) == 12;
                const std::string way = std::string(straight ? "farrowforward_" : "farrowturn_") + in + out;
                b.Masked(kIngame, way, F::Walk, 0x90A4AE, inBit | outBit, outBit);
                for (int frame = 1; frame <= kFallArrowFrames; ++frame)
                    b.Add(kIngame, way + "_" + std::to_string(frame),
                          {F::Walk, 0x90A4AE, ZKArtMark::None, inBit | outBit, outBit, false, frame});
            }
    // The curtain's cloth; its counter shows the colour it waits for.
    b.Picture(kIngame, "curtain_Cloth", F::Curtain, 0x8E2F3C);
    b.Picture(kIngame, "blackout_Night", F::Night, 0x283593, 0, {}, 3 * kCell, 3 * kCell);
    for (const MatchColor& c : kSix)
    {
        b.Add(kIngame, std::string("curtain_") + c.word,
              {F::Curtain, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
        b.Add(kIngame, std::string("colorplate_") + c.word,
              {F::Plate, c.rgb, M::None, 0, 0, false, 0, {}, c.shape});
    }
}

void Roads(Builder& b)
{
    // Directions as the rules count them: 1 left, 2 right, 4 top, 8 bottom.
    const std::pair<const char*, int> walks[] = {{"H", 3},  {"V", 12}, {"TL", 5},
                                                 {"TR", 6}, {"BL", 9}, {"BR", 10}};
    for (const auto& [suffix, mask] : walks)
    {
        b.Masked(kIngame, std::string("Movingwalk_") + suffix, F::Walk, 0x90A4AE, mask);
        b.Masked(kIngame, std::string("MovingwalkT_") + suffix, F::Walk, 0xCFD8DC, mask);
    }
    const std::tuple<const char*, int, bool> rails[] = {
        {"C_Railroad_H", 3, false},  {"C_Railroad_V", 12, false}, {"C_Railroad_TL", 5, false},
        {"C_Railroad_TR", 6, false}, {"C_Railroad_BL", 9, false}, {"C_Railroad_BR", 10, false},
        {"C_Railroad_AL", 1, true},  {"C_Railroad_AR", 2, true},  {"C_Railroad_AT", 4, true},
        {"C_Railroad_AB", 8, true},
    };
    for (const auto& [name, mask, arrow] : rails)
        b.Masked(kIngame, name, F::Rail, 0x8D6E63, mask, 0, arrow);
    // Lit rails: each shape with no, either or both of its sides lit.
    struct LitShape
    {
        const char* stem;
        int mask;
        const char* sa;
        int a;
        const char* sb;
        int bSide;
        const char* sboth;
    };
    const LitShape lit[] = {
        {"C_Railroad_H_On", 3, "_l", 1, "_r", 2, "_lr"},  {"C_Railroad_V_On", 12, "_t", 4, "_d", 8, "_td"},
        {"C_Railroad_TL_On", 5, "_l", 1, "_t", 4, "_tl"}, {"C_Railroad_TR_On", 6, "_r", 2, "_t", 4, "_tr"},
        {"C_Railroad_BL_On", 9, "_l", 1, "_d", 8, "_ld"}, {"C_Railroad_BR_On", 10, "_r", 2, "_d", 8, "_rd"},
    };
    for (const LitShape& s : lit)
    {
        b.Masked(kIngame, s.stem, F::Rail, 0x8D6E63, s.mask, 0);
        b.Masked(kIngame, std::string(s.stem) + s.sa, F::Rail, 0x8D6E63, s.mask, s.a);
        b.Masked(kIngame, std::string(s.stem) + s.sb, F::Rail, 0x8D6E63, s.mask, s.bSide);
        b.Masked(kIngame, std::string(s.stem) + s.sboth, F::Rail, 0x8D6E63, s.mask, s.mask);
    }
    const std::pair<const char*, int> goals[] = {{"L", 1}, {"R", 2}, {"T", 4}, {"B", 8}};
    for (const auto& [side, mask] : goals)
        b.Masked(kIngame, std::string("C_Railroad_Goal_") + side + "_On", F::Rail, 0xFFC107, mask, mask,
                 true);
}

void MissionIcons(Builder& b)
{
    const std::pair<const char*, int> animals[] = {
        {"F_Animal02", 0}, {"F_Animal03", 1}, {"F_Animal05", 2}, {"F_Animal06", 3}};
    const std::pair<int, int> sizes[] = {
        {kCell, 2 * kCell}, {2 * kCell, kCell}, {2 * kCell, 4 * kCell}, {4 * kCell, 2 * kCell}};
    for (const auto& [name, i] : animals)
    {
        const auto [w, h] = sizes[static_cast<size_t>(i)];
        b.Picture(kIngame, name, F::Animal, 0xA1887F, 0, {}, w, h);
        b.Picture(kIngame, std::string(name) + "_Ice", F::Animal, 0x81D4FA, 1, {}, w, h);
    }
    // Each floor's icon is the floor itself.
    const std::tuple<const char*, F, uint32_t> floors[] = {{"Ice_MissionIcon", F::CookieFloor, 0xD7A86E},
                                                           {"Oil_MissionIcon", F::OilFloor, 0x37474F},
                                                           {"G_CarpetTile_mission", F::Rug, 0xAD1457}};
    for (const auto& [name, figure, rgb] : floors)
    {
        b.Picture(kIngame, name, figure, rgb);
        // A floor mission has no block colour: its icon looks in the light atlas.
        b.Picture(kAtlas1Light, name, figure, rgb);
    }
    b.Picture(kIngame, "Grass_MissionIcon", F::GrassFloor, 0x7CB342);
    // Where the cookie box's own pictures are, as its icon looks for it; the
    // icon has no pieces laid over it, so it shows its cookies itself.
    b.Masked(kAtlas1, "G_CookieBox2x2mission", F::CookieTin, 0x2F5597, 1);
    b.Picture(kIngame, "G_CandyBox_mission", F::ButterflyBox, 0xBA68C8);
    b.Picture(kIngame, "G_Harp_mission", F::Harp, 0xFFCA28);
    b.Picture(kIngame, "Light3x3MissionIcon", F::Lamp, 0xFFF176);
    b.Masked(kIngame, "G_LockBox2x2MissionIcon", F::StrongBox, 0x546E7A, 1);
}

void CommonUI(Builder& b)
{
    auto sliced = [&](std::string name, ZKSpriteDrawing d, int w, int h, int border)
    {
        ZKSpriteEntry& e = b.Add(kCommonUI, std::move(name), std::move(d), w, h);
        e.left = e.right = e.top = e.bottom = border;
    };
    sliced("UI_Panel", {F::Panel, 0xFFF8E1}, 96, 96, 32);
    sliced("UI_Frame", {F::Frame, 0x8D6E63}, 64, 64, 20);
    sliced("UI_Button_Green", {F::Button, 0x43A047}, 120, 60, 24);
    sliced("UI_Button_Blue", {F::Button, 0x1E88E5}, 120, 60, 24);
    sliced("UI_Button_Red", {F::Button, 0xE53935}, 120, 60, 24);
    sliced("UI_Button_Grey", {F::Button, 0x9E9E9E}, 120, 60, 24);
    sliced("btn_common", {F::Button, 0x43A047}, 120, 60, 24);
    sliced("UI_Bar_BG", {F::Bar, 0x4E342E}, 64, 24, 12);
    sliced("UI_Bar_Fill", {F::Bar, 0x7CB342}, 64, 24, 12);
    // Icons: a disc in the kind's colour with its pictogram in white.
    const std::tuple<const char*, uint32_t, F> pictures[] = {
        {"Icon_Heart", 0xE91E63, F::Heart},
        {"Icon_Booster", 0x7E57C2, F::Bolt},     {"Icon_Ticket", 0x26C6DA, F::Ticket},
        {"Icon_Settings", 0x78909C, F::Gear},    {"Icon_Mission", 0x43A047, F::Checklist},
        {"Icon_PiggyBank", 0xF06292, F::Pig},
    };
    for (const auto& [name, rgb, picture] : pictures)
        b.Add(kCommonUI, name, {F::Icon, rgb, M::None, 0, 0, false, 0, "", picture}, 64, 64);
    b.Add(kCommonUI, "Icon_Close", {F::Icon, 0xE53935, M::None, 0, 0, false, 0, "X"}, 64, 64);
    // Stars stand on their own, so they never read as a coin.
    b.Add(kCommonUI, "Icon_Star", {F::GoldStar, 0xFFC107}, 64, 64);
    const auto icon = [&](std::string name, uint32_t rgb, std::string code) {
        b.Add(kCommonUI, std::move(name), {F::Icon, rgb, M::None, 0, 0, false, 0, std::move(code)}, 64, 64);
    };
    b.Add(kCommonUI, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {F::Coin, 0xFFC107}, 64, 64);
    // The lobby's side buttons, each with a picture of its own.
    const std::tuple<const char*, uint32_t, F> lobby[] = {
        {"lobby_TriPeaks", 0x3949AB, F::Cards},         {"lobby_Puzzle", 0x8E24AA, F::PuzzlePiece},
        {"lobby_MergeMatch", 0x00897B, F::Diamond},     {"lobby_Mail", 0x1E88E5, F::Envelope},
        {"lobby_Music", 0x7E57C2, F::Note},             {"lobby_Songs", 0x5E35B1, F::Note},
        {"lobby_EventShop", 0x2E7D32, F::Bag},          {"lobby_EventGift", 0x43A047, F::GiftBox},
        {"lobby_Sale", 0xE53935, F::SaleTag},           {"lobby_PiggyBank", 0xF06292, F::Pig},
        {"lobby_StarChest", 0xFFA000, F::Chest},        {"lobby_Premium", 0xAB47BC, F::Crown},
        {"lobby_Missions", 0x43A047, F::Checklist},     {"lobby_Collection", 0x8D6E63, F::Book},
        {"lobby_Ladder", 0x6D4C41, F::Ladder},          {"lobby_Shop", 0xE91E63, F::Bag},
        {"lobby_MoreGames", 0x00ACC1, F::Star},         {"lobby_StarterPack", 0xFB8C00, F::GiftBox},
    };
    for (const auto& [name, rgb, picture] : lobby)
        b.Add(kCommonUI, name, {F::Icon, rgb, M::None, 0, 0, false, 0, "", picture}, 64, 64);

    // The in-game HUD: the moves box, a mission's check, the item lock, the
    // PvP portraits and weapon, and the fills of the hit-point and skill bars.
    sliced("hud_moves", {F::Panel, 0xE3F2FD}, 96, 96, 32);
    icon("hud_check", 0x43A047, "OK");
    b.Add(kCommonUI, "hud_lock", {F::Padlock, 0x90A4AE}, 64, 64);
    // A face in the side's colour, and the weapon's button: the HUD writes
    // their words over them in the player's language.
    b.Add(kCommonUI, "hud_portrait", {F::Character, 0x1E88E5}, 64, 64);
    b.Add(kCommonUI, "hud_portrait_enemy", {F::Character, 0xE53935}, 64, 64);
    icon("hud_weapon", 0x7E57C2, "");
    // The album's stand-in character, plain and smiling, and the hint's arrow.
    b.Add(kCommonUI, "hud_character", {F::Character, 0xF48FB1}, 150, 200);
    b.Add(kCommonUI, "hud_character_smile", {F::Character, 0xF48FB1, M::None, 1}, 150, 200);
    const char* facings[] = {"right", "up", "left", "down"};
    for (int quarter = 0; quarter < 4; ++quarter)
        b.Add(kCommonUI, std::string("hud_hint_arrow_") + facings[quarter],
              {F::HintArrow, 0xFFEB3B, M::None, quarter}, 60, 60);
    sliced("hud_hint_glow", {F::Frame, 0xFFF176}, 64, 64, 20);
    // An upright chart bar and its fill.
    sliced("hud_chart_bg", {F::Bar, 0x4E342E}, 32, 64, 12);
    sliced("hud_chart_fill", {F::Bar, 0x7CB342}, 32, 64, 12);
    sliced("hud_hp_fill", {F::Bar, 0xE53935}, 64, 24, 12);
    sliced("hud_skill_fill", {F::Bar, 0xFFB300}, 64, 24, 12);
    b.Add(kCommonUI, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate), {F::Chocolate, 0x6D4C41}, 64,
          64);
    // The goods bar's event counter: the summer's watermelon, Halloween's candy.
    b.Add(kCommonUI, std::string(ZKUIGoodsInfo::GetEventCounterSpriteName(1)), {F::Watermelon, 0x2E7D32}, 64, 64);
    b.Add(kCommonUI, std::string(ZKUIGoodsInfo::GetEventCounterSpriteName(2)), {F::Candy, 0xEF6C00}, 64, 64);
    // The clear popup's event row (summer, Halloween) and its piggy bank row.
    b.Add(kCommonUI, "victory_Watermelone", {F::Watermelon, 0x2E7D32}, 64, 64);
    b.Add(kCommonUI, "victory_HalloweenCandy", {F::Candy, 0xEF6C00}, 64, 64);

    // Rank grades from the top tier down; the last is "no tier".
    const uint32_t grades[] = {0xE040FB, 0x29B6F6, 0x26A69A, 0xFFD54F, 0xB0BEC5, 0xBF8040, 0x8D6E63};
    for (int tier = 0; tier < 7; ++tier)
        icon(ZKUIUtilText::RankGradeSpriteOfTier(tier), grades[tier], std::to_string(tier + 1));
    icon(ZKUIUtilText::RankGradeSpriteOfTier(-1), 0x757575, "-");

    // Combo lamps, lit and unlit, one to six.
    for (int i = 0; i < 6; ++i)
    {
        icon(ZKUIUtilText::GetComboSpriteName(i + 1, 1), 0xFFB300, std::to_string(i + 1));
        icon(ZKUIUtilText::GetComboOffSpriteName(i + 1, 1), 0x616161, std::to_string(i + 1));
    }

    // Stage popups, titles and play buttons in the stage type's colour.
    struct StageLook
    {
        bool infinite;
        ZKStageType type;
        uint32_t rgb;
        const char* word;
        const char* letter;
    };
    const StageLook stages[] = {{false, ZKStageType::Normal, 0x43A047, "NORMAL", "N"},
                                {false, ZKStageType::Hard, 0xE53935, "HARD", "H"},
                                {false, ZKStageType::Super, 0x8E24AA, "SUPER", "S"},
                                {true, ZKStageType::Normal, 0x1E88E5, "INFINITE", "I"}};
    for (const StageLook& s : stages)
    {
        using T = ZKUIUtilText;
        b.Add(kCommonUI, T::GetMissionTitleName(s.infinite, s.type),
              {F::Button, s.rgb, M::None, 0, 0, false, 0, s.word}, 240, 60);
        sliced(T::GetMissionStartBGSpriteName(s.infinite, s.type), {F::Panel, Tint(s.rgb)}, 96, 96, 32);
        sliced(T::GetPopupBGSpriteName(s.infinite, s.type), {F::Panel, Tint(s.rgb)}, 96, 96, 32);
        // The play button's face; its caption is the button's own label.
        sliced(T::GetPlayButtonBGSpriteName(s.infinite, s.type), {F::Button, s.rgb}, 160, 60, 24);
        icon(T::GetNoteIconName(s.infinite, s.type), s.rgb, s.letter);
        icon(T::GetPlayButtonCircleSpriteName(s.infinite, s.type), s.rgb, "GO");
    }

    // The mail rows' senders: a face in each sender's colour, the premium
    // ticket's mail a ticket.
    b.Add(kCommonUI, "icon_cha_miso", {F::Character, 0xFF8A65, M::None, 1}, 64, 64);
    b.Add(kCommonUI, "icon_cha_elder", {F::Character, 0x8D6E63}, 64, 64);
    b.Add(kCommonUI, "icon_cha_moa", {F::Character, 0x4DB6AC, M::None, 1}, 64, 64);
    icon("icon_premium", 0xAB47BC, "P");

    // The theme cards of the puzzle and TriPeaks tabs and of their feed posts.
    b.Add(kCommonUI, "messengeralbum_001", {F::ThemePicture, 0x81D4FA, M::None, 1}, 220, 160);
    b.Add(kCommonUI, "messengeralbum_003", {F::ThemePicture, 0x66BB6A, M::None, 3}, 220, 160);

    // The ladder game: the board, the wood (nine-sliced along its length),
    // the walk's trail and turning studs, the bird's two hop frames and the
    // prize not shown yet.
    const auto ladder = [&b](const char* name, const char* piece, uint32_t rgb, int w, int h, int mask = 0) {
        return &b.Add(kCommonUI, name, {F::LadderPart, rgb, M::None, mask, 0, false, 0, piece}, w, h);
    };
    ZKSpriteEntry* board = ladder("ladder_board", "board", 0x81D4FA, 120, 120);
    board->left = board->right = board->top = 24;
    board->bottom = 44;
    ZKSpriteEntry* pole = ladder("ladder_pole", "pole", 0xA1683A, 22, 64);
    pole->top = pole->bottom = 12;
    ZKSpriteEntry* rung = ladder("ladder_rung", "rung", 0xB9804B, 64, 20);
    rung->left = rung->right = 12;
    ladder("ladder_trail", "trail", 0xFFC928, 64, 14);
    ladder("ladder_spot", "spot", 0xFFC928, 40, 40);
    ladder("ladder_bird_1", "bird", 0xFFD54F, 84, 84, 1);
    ladder("ladder_bird_2", "bird", 0xFFD54F, 84, 84, 2);
    ladder("ladder_mystery", "mystery", 0x7E57C2, 72, 72);
    // A combo's particle, white so that each reward's colour tints it.
    b.Add(kCommonUI, "tps_combo_spark", {F::Glow, 0xFFFFFF, M::None, 2}, 48, 48);
}

// The card game: a back, the 52 faces (rank and suit sign) and the gimmick marks.
void Cards(Builder& b)
{
    using T = ZKUIUtilText;
    b.Add(kCommonUI, T::GetCardSpriteName(ZKCardNumber::Random, ZKCardSuit::Random),
          {F::Card, 0x3949AB, M::Diagonal}, 100, 140);
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const std::pair<F, uint32_t> suits[] = {
        {F::Spade, 0x212121}, {F::Diamond, 0xD32F2F}, {F::Heart, 0xD32F2F}, {F::Club, 0x212121}};
    for (int suit = 1; suit <= 4; ++suit)
        for (int number = 1; number <= 13; ++number)
        {
            const auto [sign, rgb] = suits[suit - 1];
            b.Add(kCommonUI,
                  T::GetCardSpriteName(static_cast<ZKCardNumber>(number), static_cast<ZKCardSuit>(suit)),
                  {F::Card, rgb, M::None, 0, 0, false, 0, ranks[number - 1], sign}, 100, 140);
        }
    const std::tuple<ZKCardGimmick, F, uint32_t, const char*> gimmicks[] = {
        {ZKCardGimmick::Gold, F::Icon, 0xFFC107, "G"},
        {ZKCardGimmick::Jewel, F::Jewel, 0x00ACC1, ""},
        {ZKCardGimmick::Ice, F::Freeze, 0x81D4FA, ""},
        {ZKCardGimmick::Twins1, F::Icon, 0xF06292, "T1"},
        {ZKCardGimmick::Twins2, F::Icon, 0xBA68C8, "T2"},
        {ZKCardGimmick::Cat, F::Icon, 0xFF8A65, "CAT"},
        {ZKCardGimmick::Up, F::Icon, 0x66BB6A, "UP"},
        {ZKCardGimmick::Down, F::Icon, 0xEF5350, "DN"},
        {ZKCardGimmick::SlotCard1, F::Icon, 0x5C6BC0, "+1"},
        {ZKCardGimmick::SlotCard2, F::Icon, 0x5C6BC0, "+2"},
        {ZKCardGimmick::SlotCard3, F::Icon, 0x5C6BC0, "+3"},
        {ZKCardGimmick::Wild, F::Rainbow, 0xFFFFFF, ""},
        {ZKCardGimmick::MagicHat, F::Icon, 0x37474F, "HAT"},
        {ZKCardGimmick::JokerRed, F::Icon, 0xD32F2F, "JK"},
        {ZKCardGimmick::JokerBlack, F::Icon, 0x212121, "JK"},
    };
    for (const auto& [gimmick, figure, rgb, code] : gimmicks)
        b.Add(kCommonUI, T::GetCardGimmickSpriteName(gimmick),
              {figure, rgb, figure == F::Rainbow ? M::Rainbow : M::None, 0, 0, false, 0, code}, 64, 64);
}

// A flag for every country the profile table names: three bands picked from
// the name, with the country's code across them.
void Flags(Builder& b)
{
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
        {
            const std::string code{first, second};
            std::string name = ZKUIUtilText::GetCountryName(code);
            if (name.empty())
                continue;
            uint32_t hash = 2166136261u;
            for (const char ch : name)
                hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
            std::string upper{static_cast<char>(first - 'a' + 'A'), static_cast<char>(second - 'a' + 'A')};
            b.Add(kCommonUI, std::move(name),
                  {F::Flag, hash & 0xFFFFFF, M::None, static_cast<int>(hash >> 24), 0, false, 0,
                   std::move(upper)},
                  72, 48);
        }
}

// The in-game effects' pictures: white or pale, since each play tints its
// effect with the block's colour; long ones are drawn at their length.
void Effects(Builder& b)
{
    b.Picture(kEffects, "fx_burst", F::Star, 0xFFF3C4, 0, {}, 120, 120);
    b.Picture(kEffects, "fx_spark", F::Star, 0xFFFFFF, 0, {}, 48, 48);
    b.Picture(kEffects, "fx_ring", F::Bubble, 0xE3F2FD);
    b.Picture(kEffects, "fx_sphere", F::Rainbow, 0xFFFFFF, 0, {}, 156, 156);
    b.Picture(kEffects, "fx_flight", F::Ball, 0xFFFFFF, 0, {}, 40, 40);
    b.Picture(kEffects, "fx_smoke", F::Bubble, 0xB0BEC5);
    b.Picture(kEffects, "fx_grass", F::Flower, 0x66BB6A);
    b.Picture(kEffects, "fx_web_1", F::Web, 0xECEFF1);
    b.Picture(kEffects, "fx_web_2", F::Web, 0xCFD8DC, 2);
    b.Picture(kEffects, "fx_finger", F::Icon, 0xFFE0B2, 0, "TAP");
    // A beam across a row and a bolt between two cells, both drawn upright.
    b.Picture(kEffects, "fx_stripe", F::Bar, 0xFFFFFF, 0, {}, 40, 702);
    b.Picture(kEffects, "fx_bolt", F::Bar, 0xFFF9C4, 0, {}, 16, 156);
    // The sheets the looks run through (their frames "<name>_0" ..): the
    // lightning's jags, the line light's pulse, the flocks' wing beats.
    for (int f = 0; f < 4; ++f)
    {
        b.Add(kEffects, "fx_bolt_" + std::to_string(f), {F::Lightning, 0xFFF9C4, M::None, f}, 32, 156);
        b.Add(kEffects, "fx_linelight_" + std::to_string(f), {F::LineLight, 0xFFF176, M::None, f}, 702, 48);
    }
    b.Picture(kEffects, "fx_linelight", F::LineLight, 0xFFF176, 0, {}, 702, 48);
    // Drawn white: the play tints the fish in its block's colour.
    b.Picture(kEffects, "fx_fish", F::FlyingFish, 0xF5F5F5, 0, {}, 96, 96);
    b.Add(kEffects, "fx_fish_trail", {F::FlyingFish, 0xF5F5F5, M::None, 0, 1}, 96, 96);
    b.Picture(kEffects, "fx_bees", F::Swarm, 0xFFCA28, 0, {}, 96, 96);
    for (int f = 0; f < 2; ++f)
    {
        b.Add(kEffects, "fx_fish_" + std::to_string(f), {F::FlyingFish, 0xF5F5F5, M::None, f}, 96, 96);
        b.Add(kEffects, "fx_fish_trail_" + std::to_string(f), {F::FlyingFish, 0xF5F5F5, M::None, f, 1}, 96,
              96);
        b.Add(kEffects, "fx_bees_" + std::to_string(f), {F::Swarm, 0xFFCA28, M::None, f}, 96, 96);
    }
    b.Badge(kEffects, "fx_combo", 0xFFCA28, "C+");
    b.Badge(kEffects, "fx_combo_big", 0xFF7043, "C++");
    b.Badge(kEffects, "fx_banner", 0x5C6BC0, "!", 0, 312, 96);
}

// Item pictures by the sample item table's names ("item_" + uid): the three
// emotions the PvP panel's picker offers, the three consume items of the
// item buttons (hammer, shuffle, five more moves), the three start boosters
// as the specials they put on the board, the three PvP weapons, and the
// three portraits players and PvP rivals wear.
void Items(Builder& b)
{
    const std::pair<uint32_t, uint32_t> portraits[] = {{2001, 0x81C784}, {2002, 0x64B5F6}, {2003, 0xFFB74D}};
    for (const auto& [uid, rgb] : portraits)
        b.Add(kItems, "item_" + std::to_string(uid), {F::Character, rgb}, 64, 64);
    const std::tuple<uint32_t, uint32_t, const char*> pictures[] = {
        {2101, 0xFFB300, ":)"},  {2102, 0x42A5F5, ":("},  {2103, 0xEF5350, "!!"},
        {1701, 0xE65100, "HIT"}, {1702, 0x00897B, "MIX"}, {1703, 0x7B1FA2, "+5"},
        // The three PvP weapons of the weapon cards and their info.
        {1501, 0xC62828, "W1"},  {1502, 0x1565C0, "W2"},  {1503, 0x2E7D32, "W3"}};
    for (const auto& [uid, rgb, code] : pictures)
        b.Add(kItems, "item_" + std::to_string(uid), {F::Icon, rgb, M::None, 0, 0, false, 0, code}, 64, 64);
    // The start boosters of the enter popup: the bomb, the striped block and
    // the rainbow ball a level starts with.
    b.Add(kItems, "item_1601", {F::Bomb, 0x546E7A}, 64, 64);
    b.Add(kItems, "item_1602", {F::RoundSquare, 0x00897B, M::StripeH}, 64, 64);
    b.Add(kItems, "item_1603", {F::Rainbow, 0xFFFFFF, M::Rainbow}, 64, 64);
    // The avatars the star chest, the calendars and the shops hand out: the
    // four costumes as the character in their colours, guitars and accessories
    // as marked badges.
    const uint32_t looks[] = {0xF48FB1, 0x4FC3F7, 0xAED581, 0xFFB74D};
    for (uint32_t i = 0; i < 4; ++i)
    {
        b.Add(kItems, "item_" + std::to_string(1101 + i), {F::Character, looks[i]}, 64, 64);
        b.Add(kItems, "item_" + std::to_string(1201 + i),
              {F::Icon, looks[i], M::None, 0, 0, false, 0, "G" + std::to_string(i + 1)}, 64, 64);
        b.Add(kItems, "item_" + std::to_string(1301 + i),
              {F::Icon, looks[i], M::None, 0, 0, false, 0, "A" + std::to_string(i + 1)}, 64, 64);
    }
}

// The skeleton character's pieces under the names its part templates use
// (ZKCharacterArt.h): every costume's body, arm and leg and every guitar and
// accessory in both skins, the head, stool, hands, face and sparkle.
void Character(Builder& b)
{
    namespace Art = ZKCharacterArt;
    const auto add = [&b](std::string name, std::string piece, uint32_t rgb, int look)
    {
        const Art::Size size = Art::PieceSize(piece);
        b.Add(Art::Atlas, std::move(name), {F::CharacterPart, rgb, M::None, look, 0, false, 0, std::move(piece)},
              size.width, size.height);
    };
    for (int look = 1; look <= Art::LookCount; ++look)
        for (bool twist : {false, true})
        {
            const auto pick = [twist](const Art::Look& l) { return twist ? l.twist : l.normal; };
            for (const char* piece : Art::CostumePieces)
                add(Art::CostumeSprite(look, twist, piece), piece, pick(Art::Costumes[static_cast<size_t>(look - 1)]), look);
            add(Art::GuitarSprite(look, twist), "guitar", pick(Art::Guitars[static_cast<size_t>(look - 1)]), look);
            add(Art::AccessorySprite(look, twist), "accessory", pick(Art::Accessories[static_cast<size_t>(look - 1)]),
                look);
        }
    for (const char* piece : Art::SharedPieces)
        add(Art::SharedSprite(piece), piece, 0xFFE0CC, 1);
}

// The sample albums' room pieces under the names the deco objects ask for,
// "deco_<album>_<piece>", each album in its colourway. Each kind has its own
// size: a wide rug, a sofa wider than the lamp, which is tall.
void AlbumPieces(Builder& b)
{
    const struct
    {
        int uid;
        const char* kind;
        int w, h;
    } pieces[] = {{1, "floor", 460, 130},   {2, "sofa", 280, 170},  {3, "lamp", 100, 280},
                  {4, "cushion", 76, 64},   {5, "window", 230, 220}, {6, "plant", 140, 190},
                  {7, "picture", 124, 104}};
    for (int look = 1; look <= 2; ++look)
    {
        for (const auto& p : pieces)
            b.Add(kAlbum, "deco_" + std::to_string(7500 + look) + "_" + std::to_string(p.uid),
                  {F::AlbumPiece, 0xFFFFFF, M::None, look, 0, false, 0, p.kind}, p.w, p.h);
        // The album list's card icon, "album_<album>".
        b.Add(kAlbum, "album_" + std::to_string(7500 + look),
              {F::AlbumPiece, 0xFFFFFF, M::None, look, 0, false, 0, "room"}, 120, 120);
    }
}

} // namespace

ZKSpriteRegistry::ZKSpriteRegistry()
{
    Builder b;
    Blocks(b);
    Gimmicks(b);
    Covers(b);
    CellPieces(b);
    Roads(b);
    MissionIcons(b);
    CommonUI(b);
    Cards(b);
    Flags(b);
    Effects(b);
    Items(b);
    Character(b);
    AlbumPieces(b);
    m_entries = std::move(b.entries);
}

const ZKSpriteRegistry& ZKSpriteRegistry::Get()
{
    static const ZKSpriteRegistry registry;
    return registry;
}

std::vector<std::string> ZKSpriteRegistry::GetAtlasPaths() const
{
    std::set<std::string> paths;
    for (const ZKSpriteEntry& e : m_entries)
        paths.insert(e.atlas);
    return {paths.begin(), paths.end()};
}

const ZKSpriteEntry* ZKSpriteRegistry::Find(std::string_view atlas, std::string_view name) const
{
    for (const ZKSpriteEntry& e : m_entries)
        if (e.atlas == atlas && e.name == name)
            return &e;
    return nullptr;
}

bool ZKSpriteRegistry::HasName(std::string_view name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const ZKSpriteEntry& e) { return e.name == name; });
}

std::vector<std::string> ZKSpriteRegistry::Check(const std::vector<ZKSpriteEntry>& entries)
{
    std::vector<std::string> problems;
    std::set<std::pair<std::string, std::string>> seen;
    for (const ZKSpriteEntry& e : entries)
    {
        const std::string where = e.atlas + ":" + e.name;
        // Flag names are country names: words with single spaces between.
        if (e.name.empty() || e.name.find_first_of("\t\r\n") != std::string::npos || e.name.front() == ' ' ||
            e.name.back() == ' ' || e.name.find("  ") != std::string::npos)
            problems.push_back(where + ": a name is words with single spaces between");
        if (!seen.insert({e.atlas, e.name}).second)
            problems.push_back(where + ": listed twice");
        if (e.width < 1 || e.height < 1 || e.width > 1024 || e.height > 1024)
            problems.push_back(where + ": size out of range");
        if (e.left < 0 || e.right < 0 || e.top < 0 || e.bottom < 0 || e.left + e.right > e.width ||
            e.top + e.bottom > e.height)
            problems.push_back(where + ": borders wider than the sprite");
    }
    return problems;
}
