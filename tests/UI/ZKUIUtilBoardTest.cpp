/*
 * Pins down the lookup rules that turn board state, such as colour, type, overlay, floor, hit
 * points and direction, into sprite names, atlas paths, icon kinds and view kinds. The rules are
 * static functions of their arguments, so the tests are mainly tables of inputs and expected
 * results walked by a loop. The road test differs: it asks about a path and a vehicle kept in a
 * fixture, and moves the vehicle midway. Results for values outside a table are checked too, and
 * they vary by function: an empty string, std::nullopt, a None kind or the first name of a family.
 */
#include "ZKUIUtil.h"

#include "ZKBlock.h"
#include "ZKCarRoadInfo.h"
#include "ZKFrogRoadInfo.h"
#include "ZKIngameInfoData.h"
#include "ZKMissionTarget.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using C = ZKBlockColor;
using T = ZKBlockType;
using O = ZKBlockOverlay;
using U = ZKUIUtil;
using D = ZKRoadDirection;

// One row of a name table. The call is stored as a function and run later, so functions with
// different argument lists can share a table.
struct NameCase
{
    const char* what;
    std::function<std::string()> call;
    const char* expected;
};

void ExpectNames(const std::vector<NameCase>& cases)
{
    // EXPECT_EQ does not stop at a failure, so one run reports each wrong row, and `what` tells
    // them apart.
    for (const NameCase& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
}

TEST(UIUtilBoard, BlockSprites)
{
    // The colour gives the stem and a bomb type the suffix: Sky with G_StripeBomb_X is "item_Sky"
    // + "_G_StripeBomb", while the Y stripe is named BigBomb. Some colours lack bomb sprites of
    // their own. HpPotion has its own plain sprite but borrows Red for the big bomb, and Black
    // with a wing bomb takes the gimmick name without a colour. Red with Fish gives an empty name
    // from GetColorBlockSpriteName, yet GetBlockIconSpriteName answers "item_Red", so the two are
    // not interchangeable. Grades are padded to two digits, 3 becoming "03", and 0 and 13 give an
    // empty name.
    ExpectNames({
        {"red normal", [] { return U::GetColorBlockSpriteName(C::Red, T::Normal); }, "item_Red"},
        {"none type", [] { return U::GetColorBlockSpriteName(C::Orange, T::None); }, "item_Orange"},
        {"heart wing", [] { return U::GetColorBlockSpriteName(C::HpHeart, T::G_WingBomb); },
         "item_Heart_G_WingBomb"},
        {"heart big", [] { return U::GetColorBlockSpriteName(C::HpHeart, T::G_StripeBomb_Y); },
         "item_Heart_G_BigBomb"},
        {"sp heart", [] { return U::GetColorBlockSpriteName(C::SpHeart, T::Normal); }, "item_SPHeart"},
        {"sky stripe", [] { return U::GetColorBlockSpriteName(C::Sky, T::G_StripeBomb_X); },
         "item_Sky_G_StripeBomb"},
        {"green diamond", [] { return U::GetColorBlockSpriteName(C::Green, T::G_DiamondBomb); },
         "item_Green_G_DiamondBomb"},
        {"none colour", [] { return U::GetColorBlockSpriteName(C::None, T::Normal); }, "NoneBlockType"},
        {"only prop ext", [] { return U::GetColorBlockSpriteName(C::OnlyPropExt, T::G_Brick); },
         "NoneBlockType"},
        {"unusable", [] { return U::GetColorBlockSpriteName(C::Unusable, T::Normal); }, "UnusableCell_LTRB"},
        {"red fish falls through to nothing", [] { return U::GetColorBlockSpriteName(C::Red, T::Fish); }, ""},
        {"red fish icon", [] { return U::GetBlockIconSpriteName(C::Red, T::Fish, O::None); }, "item_Red"},
        {"potion big bomb is red", [] { return U::GetColorBlockSpriteName(C::HpPotion, T::G_StripeBomb_Y); },
         "item_Red_G_BigBomb"},
        {"potion", [] { return U::GetColorBlockSpriteName(C::HpPotion, T::Normal); }, "item_HpPotion"},
        {"potion brick", [] { return U::GetColorBlockSpriteName(C::HpPotion, T::G_Brick); }, "G_Brick01"},
        {"black wing falls to gimmick", [] { return U::GetColorBlockSpriteName(C::Black, T::G_WingBomb); },
         "G_WingBomb"},
        {"black", [] { return U::GetColorBlockSpriteName(C::Black, T::None); }, "item_Black"},
        {"gimmick jewel", [] { return U::GetColorBlockSpriteName(C::Gimmick, T::G_Jewel); }, "jewel_Green"},
        {"joker", [] { return U::GetColorBlockSpriteName(C::Joker, T::Normal); }, ""},
        {"gimmick icon", [] { return U::GetBlockIconSpriteName(C::Gimmick, T::G_Pig, O::Jelly); }, "G_Pig01"},
        {"gimmick colour stripe", [] { return U::GetBlockIconSpriteName(C::Gimmick, T::StripeX, O::None); },
         ""},
        {"bomb icon of a non-bomb", [] { return U::GetBombIconSpriteName(C::Red, T::Normal); }, "G_WingBomb"},
        {"bomb icon", [] { return U::GetBombIconSpriteName(C::Yellow, T::G_DiamondBomb); },
         "item_Yellow_G_DiamondBomb"},
        {"merge shadow", [] { return U::GetMergeMatchBlockSpriteName(7); }, "G_MergeMatch_s"},
        {"grade 3", [] { return U::GetGradeSpriteName(3); }, "G_MergeMatch03"},
        {"grade 12 number", [] { return U::GetGradeNumberSpriteName(12); }, "G_MergeMatch12_num"},
        {"grade 3 label", [] { return U::GetGradeLabelName(3); }, "G_MergeMatch03_e"},
        {"grade 0", [] { return U::GetGradeSpriteName(0); }, ""},
        {"grade 13 label", [] { return U::GetGradeLabelName(13); }, ""},
    });
}

TEST(UIUtilBoard, GimmickTableCoversItsRangeOnly)
{
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_Brick), "G_Brick01");
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_LadyBug), "G_harmoniaBody");
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_Key), "pudding11");
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_LightBottle), "g_LightBottle_mission");
    // Merge Match sits inside the range but has no entry here; names with its prefix come from the
    // grade functions instead.
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_MergeMatch), "");
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_Tambourine), "G_Tambourine");
    // Values on either side of the range, and a negative one, must give an empty name and not
    // index outside the table.
    EXPECT_EQ(U::GetGimmickSpriteName(T::CandyBombExt), "");
    EXPECT_EQ(U::GetGimmickSpriteName(T::G_End), "");
    EXPECT_EQ(U::GetGimmickSpriteName(static_cast<T>(-3)), "");
    // Every gimmick but Merge Match has a name.
    for (int t = ZKToInt(T::G_Brick); t <= ZKToInt(T::G_Tambourine); ++t)
    {
        // The walk goes by integer value, so it relies on the gimmick types being numbered without
        // gaps. A type added after G_Tambourine is not visited until the upper bound moves.
        if (static_cast<T>(t) != T::G_MergeMatch)
        {
            EXPECT_FALSE(U::GetGimmickSpriteName(static_cast<T>(t)).empty()) << t;
        }
    }
}

TEST(UIUtilBoard, ColourFamilies)
{
    // The two arrays run in parallel: words[i] is the name part of six[i]. Their order also has to
    // match ZKPlateColor, which is reached by number below.
    const C six[] = {C::Red, C::Green, C::Purple, C::Yellow, C::Sky, C::Orange};
    const char* words[] = {"Red", "Green", "Purple", "Yellow", "Sky", "Orange"};
    for (int i = 0; i < 6; ++i)
    {
        const std::string w = words[i];
        EXPECT_EQ(U::GetBalloonSpriteName(six[i]), "G_Balloon_" + w);
        EXPECT_EQ(U::GetJewelSpriteName(six[i]), "jewel_" + w);
        EXPECT_EQ(U::GetLineDecreaserSpriteName(six[i]), "G_LineDecreaser_" + w);
        EXPECT_EQ(U::GetLockKeySpriteName(six[i]), "G_LockKey_" + w);
        EXPECT_EQ(U::GetRainbowBombSpriteName(six[i]), "G_RainbowBomb_" + w);
        EXPECT_EQ(U::GetCurtainSpriteName(six[i]), "curtain_" + w);
        // Plate colours count from 1 where the index counts from 0: i = 2 gives plate colour 3,
        // "colorplate_Purple". This is why 0 and 7 are the first values outside the range.
        EXPECT_EQ(U::GetColorPlateSpriteName(static_cast<ZKPlateColor>(i + 1)), "colorplate_" + w);
        // The number in a colour box name is one less than the level, so level 3 ends in "02".
        EXPECT_EQ(U::GetColorBoxSpriteName(six[i], 3), "G_ColorBox_" + w + "02");
    }
    // Colours outside the six have no sprite in these families. They must give an empty name, not
    // borrow one of the six.
    for (C other : {C::None, C::HpHeart, C::Black, C::Gimmick, C::MatchMerge0})
    {
        EXPECT_EQ(U::GetBalloonSpriteName(other), "");
        EXPECT_EQ(U::GetCurtainSpriteName(other), "");
        EXPECT_EQ(U::GetColorBoxSpriteName(other, 1), "");
    }
    // The rainbow bomb makes an exception for HpPotion, which shares the Red sprite; Black still
    // has none.
    EXPECT_EQ(U::GetRainbowBombSpriteName(C::HpPotion), "G_RainbowBomb_Red");
    EXPECT_EQ(U::GetRainbowBombSpriteName(C::Black), "");
    EXPECT_EQ(U::GetColorPlateSpriteName(static_cast<ZKPlateColor>(0)), "");
    EXPECT_EQ(U::GetColorPlateSpriteName(static_cast<ZKPlateColor>(7)), "");
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 1), "G_ColorBox_Sky00");
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 2), "G_ColorBox_Sky01");
    // Levels outside 1 to 3 do not all act alike: 4 and 5 give an empty name, while 0 and 9 fall
    // back to the first sprite. A change that merges these cases alters the result.
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 4), "");
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 5), "");
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 0), "G_ColorBox_Sky00");
    EXPECT_EQ(U::GetColorBoxSpriteName(C::Sky, 9), "G_ColorBox_Sky00");
    // The name without a number belongs to six colours, and the one ending in 2 to five.
    EXPECT_EQ(U::GetBigCakeIconSpriteName(ZKBigCakeColorCount::Color_5), "bigcakeMissionIcon2");
    EXPECT_EQ(U::GetBigCakeIconSpriteName(ZKBigCakeColorCount::Color_6), "bigcakeMissionIcon");
}

// Each stepped family over the hit points -1 .. 7: the table of the names.
TEST(UIUtilBoard, SteppedFamilies)
{
    struct Row
    {
        const char* family;
        // A plain function pointer is enough here, because each rule is a static function taking
        // one int.
        std::string (*rule)(int);
        // The index is n + 1, so that n = -1 lands on element 0. With the array size fixed at
        // nine, a row given too few names would be filled with null pointers.
        std::array<const char*, 9> names; // for n = -1, 0, 1, .., 7
    };
    // The usual pattern has three parts. Pig names its levels 1 to 3 "G_Pig01" to "G_Pig03",
    // leaves 4 and 5 empty, and returns to "G_Pig01" for -1, 0, 6 and 7. Families with five
    // sprites, such as brick, have no empty part. The exceptions need care: heart ring falls back
    // to its own "00" sprite, tambourine to a name without a number, sweater is empty at -1 but
    // not at 0, and both dryer families name 1 to 6 and are empty elsewhere.
    const Row rows[] = {
        {"cement",
         U::GetCementSpriteName,
         {"G_Cement", "G_Cement", "G_Cement", "", "", "", "", "G_Cement", "G_Cement"}},
        {"web",
         U::GetSpiderWebSpriteName,
         {"G_SpiderWeb", "G_SpiderWeb", "G_SpiderWeb", "G_SpiderWeb02", "", "", "", "G_SpiderWeb",
          "G_SpiderWeb"}},
        {"ice brick",
         U::GetIceBrickSpriteName,
         {"G_IceBrick", "G_IceBrick", "G_IceBrick", "G_IceBrick02", "", "", "", "G_IceBrick", "G_IceBrick"}},
        {"ticket 2x1",
         U::GetTicket2x1SpriteName,
         {"G_Ticket2x1_01", "G_Ticket2x1_01", "G_Ticket2x1_01", "G_Ticket2x1_02", "", "", "",
          "G_Ticket2x1_01", "G_Ticket2x1_01"}},
        {"ticket 1x2",
         U::GetTicket1x2SpriteName,
         {"G_Ticket1x2_01", "G_Ticket1x2_01", "G_Ticket1x2_01", "G_Ticket1x2_02", "", "", "",
          "G_Ticket1x2_01", "G_Ticket1x2_01"}},
        {"heart ring",
         U::GetHeartRingBoxSpriteName,
         {"G_HeartRingBox00", "G_HeartRingBox00", "G_HeartRingBox01", "G_HeartRingBox02", "G_HeartRingBox03",
          "", "", "G_HeartRingBox00", "G_HeartRingBox00"}},
        {"pig",
         U::GetPigSpriteName,
         {"G_Pig01", "G_Pig01", "G_Pig01", "G_Pig02", "G_Pig03", "", "", "G_Pig01", "G_Pig01"}},
        {"gargoyle",
         U::GetGargoyleSpriteName,
         {"G_Gargoyle01", "G_Gargoyle01", "G_Gargoyle01", "G_Gargoyle02", "G_Gargoyle03", "", "",
          "G_Gargoyle01", "G_Gargoyle01"}},
        {"flowerpot",
         U::GetFlowerpotSpriteName,
         {"G_Flowerpot01", "G_Flowerpot01", "G_Flowerpot01", "G_Flowerpot02", "G_Flowerpot03", "", "",
          "G_Flowerpot01", "G_Flowerpot01"}},
        {"bubble",
         U::GetBubbleSpriteName,
         {"G_Bubble01", "G_Bubble01", "G_Bubble01", "G_Bubble02", "G_Bubble03", "G_Bubble04", "G_Bubble05",
          "G_Bubble01", "G_Bubble01"}},
        {"brick",
         U::GetBrickSpriteName,
         {"G_Brick01", "G_Brick01", "G_Brick01", "G_Brick02", "G_Brick03", "G_Brick04", "G_Brick05",
          "G_Brick01", "G_Brick01"}},
        {"jelly",
         U::GetJellySpriteName,
         {"G_Jelly01", "G_Jelly01", "G_Jelly01", "G_Jelly02", "G_Jelly03", "G_Jelly04", "G_Jelly05",
          "G_Jelly01", "G_Jelly01"}},
        {"freeze",
         U::GetFreezeSpriteName,
         {"G_Freeze01", "G_Freeze01", "G_Freeze01", "G_Freeze02", "G_Freeze03", "G_Freeze04", "G_Freeze05",
          "G_Freeze01", "G_Freeze01"}},
        {"sweater",
         U::GetSweaterSpriteName,
         {"", "G_Sweater01", "G_Sweater01", "G_Sweater02", "G_Sweater03", "", "", "G_Sweater01",
          "G_Sweater01"}},
        {"tambourine",
         U::GetTambourineSpriteName,
         {"G_Tambourine", "G_Tambourine", "G_Tambourine01", "", "", "", "", "G_Tambourine", "G_Tambourine"}},
        {"dryer",
         U::GetDryerSpriteName,
         {"", "", "G_Dryer_01", "G_Dryer_02", "G_Dryer_03", "G_Dryer_04", "G_Dryer_05", "G_Dryer_06", ""}},
        {"dryer gauge",
         U::GetDryerGaugeSpriteName,
         {"", "", "G_Dryer_01_gauge", "G_Dryer_02_gauge", "G_Dryer_03_gauge", "G_Dryer_04_gauge",
          "G_Dryer_05_gauge", "G_Dryer_06_gauge", ""}},
    };
    for (const Row& row : rows)
        for (int n = -1; n <= 7; ++n)
            EXPECT_EQ(row.rule(n), row.names[static_cast<size_t>(n + 1)]) << row.family << " " << n;
}

TEST(UIUtilBoard, LinkBrickLevels)
{
    // The first argument picks the stem and the second the level: 1 and 5 make "G_LinkBrick2" +
    // "05". A level outside the range (9, 0 or -4) falls back to level 1, but an unknown first
    // argument (3 or -1) gives an empty name, so the two arguments fail in different ways.
    EXPECT_EQ(U::GetLinkBrickSpriteName(0, 3), "G_LinkBrick03");
    EXPECT_EQ(U::GetLinkBrickSpriteName(0, 9), "G_LinkBrick01");
    EXPECT_EQ(U::GetLinkBrickSpriteName(1, 5), "G_LinkBrick205");
    EXPECT_EQ(U::GetLinkBrickSpriteName(1, 0), "G_LinkBrick201");
    EXPECT_EQ(U::GetLinkBrickSpriteName(2, 1), "G_LinkBrick301");
    EXPECT_EQ(U::GetLinkBrickSpriteName(2, -4), "G_LinkBrick301");
    EXPECT_EQ(U::GetLinkBrickSpriteName(3, 1), "");
    EXPECT_EQ(U::GetLinkBrickSpriteName(-1, 1), "");
}

TEST(UIUtilBoard, CornerAndSideFamilies)
{
    EXPECT_EQ(U::GetOilCornerSpriteName(ZKCornerMask::LT), "Oil_LT");
    EXPECT_EQ(U::GetOilCornerSpriteName(ZKCornerMask::RTLTLB), "Oil_RTLTLB");
    EXPECT_EQ(U::GetOilCornerSpriteName(ZKCornerMask::LTRTRB), "Oil_LTRTRB");
    EXPECT_EQ(U::GetOilCornerSpriteName(ZKCornerMask::LTRTLBRB), "Oil_All");
    // No corner and all four corners share the "All" sprite, so a cell with an empty mask still
    // gets a picture.
    EXPECT_EQ(U::GetOilCornerSpriteName(ZKCornerMask::None), "Oil_All");
    EXPECT_EQ(U::GetCement2CornerSpriteName(ZKCornerMask::RTRBLB), "Cement2_RTRBLB");
    EXPECT_EQ(U::GetChocolateCornerSpriteName(ZKCornerMask::LBRB), "Chocolate_LBRB");
    // Here a value outside the masks yields std::nullopt, not an empty string. A caller can thus
    // tell "no name for this" from a name, and has to test the result before using it.
    EXPECT_EQ(U::GetBrickCornerSpriteName(static_cast<ZKCornerMask>(16)), std::nullopt);
    EXPECT_EQ(U::GetGrassCornerSpriteName(static_cast<ZKCornerMask>(-1)), std::nullopt);
    // Cell decoration has no "All" sprite: the empty and the full mask, which both name one for
    // oil, have no answer here.
    EXPECT_EQ(U::GetCellDecoCornerSpriteName(ZKCornerMask::None), std::nullopt);
    EXPECT_EQ(U::GetCellDecoCornerSpriteName(ZKCornerMask::LTRTLBRB), std::nullopt);
    EXPECT_EQ(U::GetCellDecoCornerSpriteName(ZKCornerMask::RB), "CellDeco_RB");

    // The mask adds 1 for left, 2 for right, 4 for up and 8 for down, and the digit in the suffix
    // counts the sides set. With three sides the letter names the missing one: 7 is left + right +
    // up, so "3D", and 13 is left + up + down, so "3R". Pairs with a vertical and a horizontal
    // side write T and B where single sides write U and D: 4 is "1U" but 5 is "2LT". The suffix
    // therefore cannot be put together from the set bits by one simple rule.
    const std::pair<int, const char*> sides[] = {
        {0, "0"},  {1, "1L"},  {2, "1R"},   {3, "2RL"}, {4, "1U"},   {5, "2LT"}, {6, "2RT"}, {7, "3D"},
        {8, "1D"}, {9, "2LB"}, {10, "2RB"}, {11, "3U"}, {12, "2UD"}, {13, "3R"}, {14, "3L"}, {15, "4"}};
    for (const auto& [mask, suffix] : sides)
    {
        // Both families share the suffixes, so one table covers them; only the stem differs.
        EXPECT_EQ(U::GetMushroomBGSpriteName(static_cast<ZKSideMask>(mask)),
                  std::string("G_MushroomBG_") + suffix);
        EXPECT_EQ(U::GetBlackBoomSpriteName(static_cast<ZKSideMask>(mask)),
                  std::string("G_BlackBoom_") + suffix);
    }
    EXPECT_EQ(U::GetBlackBoomSpriteName(static_cast<ZKSideMask>(16)), std::nullopt);
}

TEST(UIUtilBoard, FloorsCarpetsPipesAndEdges)
{
    using Fl = ZKCellFloor;
    // For ice the second argument selects the sprite, one less than its value: 2 gives "01". The
    // carpet flag turns the R end from "10" into "01", and LR is "00" even with the flag set. Pipe
    // ends depend on the board side: T stays T at Top but becomes B at Bottom and Left, while B
    // stays B at Right and becomes T at Left. A pipe with both ends, TB, has nothing to swap.
    ExpectNames({
        {"ice", [] { return U::GetFloorSpriteName(Fl::Ice, 1); }, "G_FloorCooKie00"},
        {"ice 2", [] { return U::GetFloorSpriteName(Fl::Ice, 2); }, "G_FloorCooKie01"},
        {"pipe", [] { return U::GetFloorSpriteName(Fl::Pipe, 0); }, "Pipe"},
        {"jam", [] { return U::GetFloorSpriteName(Fl::Jam, 0); }, "Jam_All"},
        {"oil", [] { return U::GetFloorSpriteName(Fl::Oil, 0); }, "Oil_All"},
        {"carpet", [] { return U::GetFloorSpriteName(Fl::Carpet, 0); }, "G_CarpetTile11"},
        {"grass", [] { return U::GetFloorSpriteName(Fl::Grass, 0); }, "G_Grass"},
        {"outlet", [] { return U::GetFloorSpriteName(Fl::PowerOutlet, 0); }, "PowerOutlet"},
        {"none", [] { return U::GetFloorSpriteName(Fl::None, 0); }, ""},
        {"carpet none", [] { return U::GetCarpetSpriteName(ZKCarpetEnds::None, false); }, "G_CarpetTile11"},
        {"carpet L", [] { return U::GetCarpetSpriteName(ZKCarpetEnds::L, false); }, "G_CarpetTile01"},
        {"carpet R", [] { return U::GetCarpetSpriteName(ZKCarpetEnds::R, false); }, "G_CarpetTile10"},
        {"carpet R flag", [] { return U::GetCarpetSpriteName(ZKCarpetEnds::R, true); }, "G_CarpetTile01"},
        {"carpet LR", [] { return U::GetCarpetSpriteName(ZKCarpetEnds::LR, true); }, "G_CarpetTile00"},
        {"pipe T top", [] { return U::GetPipeSpriteName(ZKPipeEnds::T, ZKBoardSide::Top); }, "Pipe_T"},
        {"pipe T bottom", [] { return U::GetPipeSpriteName(ZKPipeEnds::T, ZKBoardSide::Bottom); }, "Pipe_B"},
        {"pipe T left", [] { return U::GetPipeSpriteName(ZKPipeEnds::T, ZKBoardSide::Left); }, "Pipe_B"},
        {"pipe B right", [] { return U::GetPipeSpriteName(ZKPipeEnds::B, ZKBoardSide::Right); }, "Pipe_B"},
        {"pipe B left", [] { return U::GetPipeSpriteName(ZKPipeEnds::B, ZKBoardSide::Left); }, "Pipe_T"},
        {"pipe TB", [] { return U::GetPipeSpriteName(ZKPipeEnds::TB, ZKBoardSide::Left); }, "Pipe_TB"},
        {"pipe none", [] { return U::GetPipeSpriteName(ZKPipeEnds::None, ZKBoardSide::Top); }, "Pipe"},
    });
    using E = ZKBoardEdgeFlags;
    using S = ZKBoardSide;
    // Each row pairs the outward flag of a side with the inward flag of the side facing it: Top
    // goes with Top_Out and Bottom_In. The value 9 names no side, and both functions must then
    // answer NONE, so that combining the flag with others changes nothing.
    const std::tuple<S, E, E> edges[] = {{S::Top, E::Top_Out, E::Bottom_In},
                                         {S::Bottom, E::Bottom_Out, E::Top_In},
                                         {S::Left, E::Left_Out, E::Right_In},
                                         {S::Right, E::Right_Out, E::Left_In},
                                         {static_cast<S>(9), E::NONE, E::NONE}};
    for (const auto& [side, out, in] : edges)
    {
        EXPECT_EQ(U::GetSideOutFlag(side), out);
        EXPECT_EQ(U::GetOppositeSideInFlag(side), in);
    }
}

TEST(UIUtilBoard, ConveyorsAndDirections)
{
    // The neighbour to the left (x - 1) is reached through the LEFT side.
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {2, 3}), D::LEFT);
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {4, 3}), D::Right);
    // Rows count downwards, so y - 1 is Top and y + 1 is Bottom.
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {3, 2}), D::Top);
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {3, 4}), D::Bottom);
    // Only a step of one cell along one axis counts. A diagonal neighbour and a cell two columns
    // away both give None.
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {2, 2}), D::None);
    EXPECT_EQ(U::GetNeighbourDirection({3, 3}, {1, 3}), D::None);
    // The directions to the two cells are joined into one shape: left and top make TL. The second
    // case passes bottom before top and still gets TB.
    EXPECT_EQ(U::GetNeighbourDirections({3, 3}, {2, 3}, {3, 2}), D::TL);
    EXPECT_EQ(U::GetNeighbourDirections({3, 3}, {3, 4}, {3, 2}), D::TB);

    // A straight piece needs no ends in its name: LEFT, Right and LR all end in "H", and the
    // vertical ones in "V". Only bends name both sides.
    const std::pair<D, const char*> walks[] = {
        {D::LEFT, "H"}, {D::Right, "H"}, {D::LR, "H"},  {D::Top, "V"}, {D::Bottom, "V"},
        {D::TB, "V"},   {D::TL, "TL"},   {D::TR, "TR"}, {D::BL, "BL"}, {D::BR, "BR"}};
    for (const auto& [shape, suffix] : walks)
    {
        EXPECT_EQ(U::GetMovingWalkSpriteName(shape), std::string("Movingwalk_") + suffix);
        EXPECT_EQ(U::GetMovingWalkTopSpriteName(shape), std::string("MovingwalkT_") + suffix);
    }
    // These values match no shape, so they must give an empty name and not a sprite that does not
    // exist.
    for (int odd : {0, 7, 11, 15})
        EXPECT_EQ(U::GetMovingWalkSpriteName(static_cast<D>(odd)), "") << odd;

    // Vectors read the other way round from cell steps: x = 1 gives LEFT here, while the neighbour
    // at x + 1 is Right. In the same way y = 1 is Top and y = -1 is Bottom. Swapping one kind of
    // function for the other would mirror the result.
    EXPECT_EQ(U::GetRoadDirectionOfVector({1.0f, 0.0f}), D::LEFT);
    // Both components match a direction here, and x decides: -1 gives Right before y = 1 could
    // give Top.
    EXPECT_EQ(U::GetRoadDirectionOfVectorAlt({-1.0f, 1.0f}), D::Right);
    EXPECT_EQ(U::GetRoadDirectionOfVector({0.0f, -1.0f}), D::Bottom);
    // The component is not rounded, so a vector has to be of unit length along its axis before it
    // is passed in.
    EXPECT_EQ(U::GetRoadDirectionOfVector({0.999f, 0.0f}), D::None);
    EXPECT_EQ(U::GetRoadDirectionOfPoint({0, 1}), D::Top);
    EXPECT_EQ(U::GetRoadDirectionOfPointAlt({2, 0}), D::None);
}

TEST(UIUtilBoard, RailNames)
{
    // The flag asks for the arrow sprite and matters only to a shape with a single side: LEFT is
    // "AL" with it and "H" without. Straight pairs and bends keep the same name either way, and
    // values that are no shape give an empty name.
    const std::tuple<D, bool, const char*> rails[] = {
        {D::LEFT, true, "C_Railroad_AL"},
        {D::LEFT, false, "C_Railroad_H"},
        {D::Right, true, "C_Railroad_AR"},
        {D::LR, true, "C_Railroad_H"},
        {D::Top, true, "C_Railroad_AT"},
        {D::Bottom, false, "C_Railroad_V"},
        {D::Bottom, true, "C_Railroad_AB"},
        {D::TB, true, "C_Railroad_V"},
        {D::TL, true, "C_Railroad_TL"},
        {D::TR, false, "C_Railroad_TR"},
        {D::BL, false, "C_Railroad_BL"},
        {D::BR, true, "C_Railroad_BR"},
        {D::None, true, ""},
        {static_cast<D>(7), false, ""},
    };
    // Frog and car rails have separate functions but the same names, so each row checks both and
    // keeps them in step.
    for (const auto& [shape, arrow, name] : rails)
    {
        EXPECT_EQ(U::GetRailroadSpriteName(shape, arrow), name);
        EXPECT_EQ(U::GetCarRailSpriteName(shape, arrow), name);
    }
    // The name is the shape, then "_On", then the lit sides in small letters, with d standing for
    // the bottom. Lit sides that do not fit leave only "_On", as for LR with Top or TL with Right.
    // The shape is first reduced to H or V, so a Bottom end lit with TB gets "V_On_td" although it
    // has one side. Without a shape the name is empty, whatever is lit.
    const std::tuple<D, D, const char*> lit[] = {
        {D::LEFT, D::LEFT, "C_Railroad_H_On_l"},  {D::Right, D::Right, "C_Railroad_H_On_r"},
        {D::LR, D::LR, "C_Railroad_H_On_lr"},     {D::LR, D::Top, "C_Railroad_H_On"},
        {D::Top, D::Top, "C_Railroad_V_On_t"},    {D::TB, D::Bottom, "C_Railroad_V_On_d"},
        {D::Bottom, D::TB, "C_Railroad_V_On_td"}, {D::TB, D::None, "C_Railroad_V_On"},
        {D::TL, D::LEFT, "C_Railroad_TL_On_l"},   {D::TL, D::Top, "C_Railroad_TL_On_t"},
        {D::TL, D::TL, "C_Railroad_TL_On_tl"},    {D::TL, D::Right, "C_Railroad_TL_On"},
        {D::TR, D::Right, "C_Railroad_TR_On_r"},  {D::TR, D::TR, "C_Railroad_TR_On_tr"},
        {D::BL, D::Bottom, "C_Railroad_BL_On_d"}, {D::BL, D::BL, "C_Railroad_BL_On_ld"},
        {D::BR, D::Right, "C_Railroad_BR_On_r"},  {D::BR, D::BR, "C_Railroad_BR_On_rd"},
        {D::BR, D::LEFT, "C_Railroad_BR_On"},     {D::None, D::LEFT, ""},
    };
    for (const auto& [shape, on, name] : lit)
    {
        EXPECT_EQ(U::GetFrogRailOnSpriteName(shape, on), name);
        EXPECT_EQ(U::GetCarRailOnSpriteName(shape, on), name);
    }
    // A goal has a single direction; a pair such as LR has no sprite.
    const std::pair<D, const char*> goals[] = {{D::LEFT, "C_Railroad_Goal_L_On"},
                                               {D::Right, "C_Railroad_Goal_R_On"},
                                               {D::Top, "C_Railroad_Goal_T_On"},
                                               {D::Bottom, "C_Railroad_Goal_B_On"},
                                               {D::LR, ""}};
    for (const auto& [direction, name] : goals)
    {
        EXPECT_EQ(U::GetRailGoalSpriteName(direction), name);
        EXPECT_EQ(U::GetRailGoalSpriteNameAlt(direction), name);
    }
}

// A road from (0, 0) right to (2, 0), then down to (2, 2); the frog stands on its first cell.
class UIUtilRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The position decides which cell counts as First, so it is set here to match the start of
        // the path.
        m_frog.SetPosition(0, 0);
        m_road.Init(nullptr, &m_frog);
        m_road.SetPath({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    }
    // Declared before the road, so it is destroyed after it. The road is given its address, and
    // later answers follow the frog when it moves.
    ZKBlock m_frog;
    ZKFrogRoadInfo m_road;
};

TEST_F(UIUtilRoad, ShapesPointKindsAndNames)
{
    // A cell's shape joins the directions to the path points before and after it. The first cell
    // has only a next point, so Right. The cell (1, 0) has left and right, so LR; the corner (2,
    // 0) has left and bottom, so BL. The last cell looks back up, so Top, and a cell off the path
    // has no shape.
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 0, 0), D::Right);
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 1, 0), D::LR);
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 2, 0), D::BL);
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 2, 1), D::TB);
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 2, 2), D::Top);
    EXPECT_EQ(U::GetFrogRoadShape(m_road, 5, 5), D::None);
    // The last argument is an index into the path. Five points make 0 to 4 valid, so -1 and 5
    // check both edges just outside; they give None, which lets the ends of the path need no
    // special case.
    EXPECT_EQ(U::GetFrogRoadNeighbourDirection(m_road, 1, 0, -1), D::None);
    EXPECT_EQ(U::GetFrogRoadNeighbourDirection(m_road, 1, 0, 5), D::None);
    // A path point two cells away is no neighbour.
    EXPECT_EQ(U::GetCarRoadNeighbourDirection(m_road, 0, 0, 2), D::None);

    // First means the cell under the vehicle, not the start of the path. The two agree here only
    // because the frog stands at (0, 0).
    EXPECT_EQ(U::GetFrogRoadPointKind(m_road, 0, 0), ZKRoadPointKind::First);
    EXPECT_EQ(U::GetFrogRoadPointKind(m_road, 1, 0), ZKRoadPointKind::Normal);
    EXPECT_EQ(U::GetFrogRoadPointKind(m_road, 2, 2), ZKRoadPointKind::Last);
    // The two ends get the arrow sprite, and cells between get the plain one: (0, 0) has the shape
    // Right and becomes "AR", (1, 0) is LR and becomes "H".
    EXPECT_EQ(U::GetFrogRoadSpriteName(m_road, 0, 0), "C_Railroad_AR");
    EXPECT_EQ(U::GetFrogRoadSpriteName(m_road, 1, 0), "C_Railroad_H");
    EXPECT_EQ(U::GetCarRoadSpriteName(m_road, 2, 0), "C_Railroad_BL");
    EXPECT_EQ(U::GetCarRoadSpriteName(m_road, 2, 2), "C_Railroad_AT");
    // The direction passed in is the lit part, while the shape still comes from the path: BL at
    // (2, 0), lit at the bottom, ends in "_On_d".
    EXPECT_EQ(U::GetFrogRoadLitSpriteName(m_road, D::Bottom, 2, 0), "C_Railroad_BL_On_d");
    EXPECT_EQ(U::GetCarRoadLitSpriteName(m_road, D::TB, 2, 1), "C_Railroad_V_On_td");

    // The vehicle on the last cell: First wins.
    m_frog.SetPosition(2, 2);
    EXPECT_EQ(U::GetCarRoadPointKind(m_road, 2, 2), ZKRoadPointKind::First);
    // With the frog gone, the start of the path is an ordinary cell.
    EXPECT_EQ(U::GetFrogRoadPointKind(m_road, 0, 0), ZKRoadPointKind::Normal);
}

TEST(UIUtilBoard, MissionIconSprites)
{
    using Fl = ZKCellFloor;
    using Ce = ZKBlockCover;
    using A = ZKAnimalSize;
    auto icon = [](C c, T t, O o, Ce ce, Fl f, A a)
    { return U::GetMissionIconSpriteName(c, t, o, ce, f, a); };
    // The first rows fix the order of choice by setting several fields at once. An ice floor beats
    // the overlay, cement and animal; a spider web beats cement; cement beats the block. Freeze
    // names no icon, so the choice goes on to cement or the block below it. Animals beat the type,
    // and a 2x2 animal gives an empty name where one might expect a fall back to the pig. Families
    // with levels use one fixed picture here, such as "G_IceBrick02" and "G_LinkBrick205". The
    // lambdas hold `icon` by reference, which is sound because they run before this call returns.
    ExpectNames({
        {"ice floor wins",
         [&] { return icon(C::Red, T::G_Pig, O::Jelly, Ce::Cement, Fl::Ice, A::Animal_1x2); },
         "Ice_MissionIcon"},
        {"oil", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::Oil, A::None); },
         "Oil_MissionIcon"},
        {"carpet", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::Carpet, A::None); },
         "G_CarpetTile_mission"},
        {"grass", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::Grass, A::None); },
         "Grass_MissionIcon"},
        {"jam", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::Jam, A::None); }, "Jam_All"},
        {"pipe", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::Pipe, A::None); }, "Pipe"},
        {"web", [&] { return icon(C::Red, T::Normal, O::SpiderWeb, Ce::Cement, Fl::None, A::None); },
         "G_SpiderWeb"},
        {"colour box", [&] { return icon(C::Purple, T::Normal, O::ColorBox, Ce::None, Fl::None, A::None); },
         "G_ColorBox_Purple00"},
        {"ice brick", [&] { return icon(C::Red, T::Normal, O::IceBrick, Ce::None, Fl::None, A::None); },
         "G_IceBrick02"},
        {"freeze falls to the block",
         [&] { return icon(C::Green, T::Normal, O::Freeze, Ce::None, Fl::None, A::None); }, "item_Green"},
        {"cement", [&] { return icon(C::Red, T::G_Pig, O::Freeze, Ce::Cement, Fl::None, A::None); },
         "G_Cement"},
        {"animal", [&] { return icon(C::Red, T::G_Pig, O::None, Ce::None, Fl::None, A::Animal_2x4); },
         "F_Animal06"},
        {"animal 2x2 is empty",
         [&] { return icon(C::Red, T::G_Pig, O::None, Ce::None, Fl::None, A::Animal_2x2); }, ""},
        {"link brick", [&] { return icon(C::Gimmick, T::G_LinkBrick, O::None, Ce::None, Fl::None, A::None); },
         "G_LinkBrick205"},
        {"balloon", [&] { return icon(C::Sky, T::G_Balloon, O::None, Ce::None, Fl::None, A::None); },
         "G_Balloon_Sky"},
        {"lock key", [&] { return icon(C::Orange, T::G_LockKey, O::None, Ce::None, Fl::None, A::None); },
         "G_LockKey_Orange"},
        {"car", [&] { return icon(C::Gimmick, T::G_Car, O::None, Ce::None, Fl::None, A::None); },
         "pudding03"},
        {"light", [&] { return icon(C::Gimmick, T::G_Light3x3, O::None, Ce::None, Fl::None, A::None); },
         "Light3x3MissionIcon"},
        {"pig by block", [&] { return icon(C::Gimmick, T::G_Pig, O::None, Ce::None, Fl::None, A::None); },
         "G_Pig01"},
        {"red", [&] { return icon(C::Red, T::Normal, O::None, Ce::None, Fl::None, A::None); }, "item_Red"},
    });
    EXPECT_EQ(U::GetAnimalIceSpriteName(ZKAnimalSize::Animal_1x2), "F_Animal03_Ice");
    EXPECT_EQ(U::GetAnimalIceSpriteName(ZKAnimalSize::Animal_1x1), "");
    EXPECT_EQ(U::GetAnimalOffset(ZKAnimalSize::Animal_4x2).y, -117.0f);
    EXPECT_EQ(U::GetAnimalOffset(ZKAnimalSize::Animal_1x1).x, 0.0f);
    // This size has a scale although its mission icon name is empty, so an empty name does not
    // mean the size is unknown.
    EXPECT_EQ(U::GetAnimalScale(ZKAnimalSize::Animal_2x2), 1.2f);
    EXPECT_EQ(U::GetAnimalScale(ZKAnimalSize::Animal_2x4), 2.0f);
    // Without an animal the scale is 1, not 0, so multiplying by it changes nothing.
    EXPECT_EQ(U::GetAnimalScale(ZKAnimalSize::None), 1.0f);
}

TEST(UIUtilBoard, MissionIconKinds)
{
    using K = ZKMissionIconKind;
    // Builds a target with only the fields a case cares about. The last flag defaults to false, so
    // only the puzzle cases have to name it.
    auto kind = [](C c, T t, O o, ZKBlockCover ce, ZKCellFloor f, bool animal, bool any = false)
    {
        ZKMissionTarget target;
        target.Init(1, c, t, o, ce, f, animal, any);
        return U::GetMissionIconKind(target);
    };
    using Fl = ZKCellFloor;
    using Ce = ZKBlockCover;
    EXPECT_EQ(kind(C::Red, T::G_Pig, O::None, Ce::None, Fl::None, true), K::Animal);
    // A puzzle stage's one target counts any block: the puzzle icon, whatever else it carries.
    EXPECT_EQ(kind(C::None, T::None, O::None, Ce::None, Fl::None, false, true), K::PuzzleContents);
    EXPECT_EQ(kind(C::Red, T::G_Brick, O::Jelly, Ce::Cement, Fl::Ice, false, true),
              K::PuzzleContents);
    // The animal flag is the one thing that goes before the any-block flag.
    EXPECT_EQ(kind(C::Red, T::G_Pig, O::None, Ce::None, Fl::None, true, true), K::Animal);
    EXPECT_EQ(kind(C::Gimmick, T::G_StripeBomb_Y, O::None, Ce::None, Fl::None, false), K::StripeBomb);
    EXPECT_EQ(kind(C::Gimmick, T::G_CandyRainbow, O::None, Ce::None, Fl::None, false), K::RabbitCandy);
    // Here the type beats the overlay and the floor, unlike in the icon sprite names, where an ice
    // floor wins over the type. The two orders must be kept apart.
    EXPECT_EQ(kind(C::Red, T::G_LightBottle, O::Jelly, Ce::None, Fl::Ice, false), K::LightBottle);
    // The colour also goes before the floor: a heart on ice is still a heart.
    EXPECT_EQ(kind(C::HpHeart, T::Normal, O::None, Ce::None, Fl::Ice, false), K::Heart);
    EXPECT_EQ(kind(C::Black, T::Normal, O::None, Ce::None, Fl::None, false), K::Black);
    // Floors do not rank alike against an overlay. Jam beats jelly, but with a pipe the jelly is
    // chosen, so the floor cannot be tested as one step before the overlay.
    EXPECT_EQ(kind(C::None, T::Normal, O::Jelly, Ce::None, Fl::Jam, false), K::Jam);
    EXPECT_EQ(kind(C::None, T::Normal, O::Jelly, Ce::None, Fl::Pipe, false), K::Jelly);
    EXPECT_EQ(kind(C::None, T::Normal, O::Freeze, Ce::Cement, Fl::None, false), K::Cement);
    // No rule picks a kind for this type, and the answer is General, not an empty value.
    EXPECT_EQ(kind(C::None, T::G_Bee, O::None, Ce::None, Fl::None, false), K::General);

    using S = ZKSpecialIconKind;
    // Duck1x1 is also the default: None and the unlisted value 40 both end there.
    const std::pair<S, K> specials[] = {
        {S::Bubble, K::Bubble},          {S::SpecialBomb, K::DiamondBomb},
        {S::SpecialFish, K::WingBomb},   {S::SpecialCandyRainbow, K::CandyRainbow},
        {S::FlowerPot, K::Flowerpot},    {S::G_Pig, K::Pig},
        {S::None, K::Duck1x1},           {S::Duck, K::Duck1x1},
        {static_cast<S>(40), K::Duck1x1}};
    for (const auto& [special, expected] : specials)
        EXPECT_EQ(U::GetMissionIconKindOfSpecial(special), expected);

    EXPECT_EQ(U::GetSpecialIconKind(C::Red, T::G_WingBomb, O::None, false), S::SpecialFish);
    // The type is looked at before the overlay, so a duck inside a bubble is still a duck.
    EXPECT_EQ(U::GetSpecialIconKind(C::Red, T::G_Duck2x2, O::Bubble, false), S::Duck);
    EXPECT_EQ(U::GetSpecialIconKind(C::Red, T::Normal, O::Bubble, false), S::Bubble);
    // The flag switches the bubble off; with no special type beneath it, nothing is left to show.
    EXPECT_EQ(U::GetSpecialIconKind(C::Red, T::Normal, O::Bubble, true), S::None);
    EXPECT_EQ(U::GetSpecialIconKind(C::Red, T::Normal, O::Jelly, false), S::None);

    ZKIngameInfoData info;
    // Outside Pvp the second argument has no effect: true still gives Mission. Only once the mode
    // is Pvp does it choose between enemy and own side.
    EXPECT_EQ(U::GetMissionIconOwner(info, true), ZKMissionIconOwner::Mission);
    info.StageMode = ZKStageMode::Pvp;
    EXPECT_EQ(U::GetMissionIconOwner(info, true), ZKMissionIconOwner::PvpEnemy);
    EXPECT_EQ(U::GetMissionIconOwner(info, false), ZKMissionIconOwner::PvpMe);
}

TEST(UIUtilBoard, ViewKinds)
{
    using K = ZKUIBlockKind;
    // The type decides first, whatever the colour, so a red fish is a Fish and not a Normal block.
    EXPECT_EQ(U::GetUIBlockKind(C::Red, T::Fish), K::Fish);
    EXPECT_EQ(U::GetUIBlockKind(C::Red, T::StripeY), K::Stripe);
    EXPECT_EQ(U::GetUIBlockKind(C::Red, T::CandyBombExt), K::CandyBomb);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_Brick), K::Brick);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_Firecracker), K::FireCracker);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_Butterfly), K::ButterFly);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_LightBottle), K::LightBottle);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_Tambourine), K::Tambourine);
    // The gift box has no view of its own, so the colour decides: Red makes it Normal.
    EXPECT_EQ(U::GetUIBlockKind(C::Red, T::G_GiftBox), K::Normal);
    // With a plain type the colour has to be one that is drawn as a block. Dummy is not, while
    // MatchMerge3 counts as Normal even without a type.
    EXPECT_EQ(U::GetUIBlockKind(C::Dummy, T::Normal), K::None);
    EXPECT_EQ(U::GetUIBlockKind(C::Gimmick, T::G_End), K::None);
    EXPECT_EQ(U::GetUIBlockKind(C::MatchMerge3, T::None), K::Normal);
    // Every type from Fish to the last gimmick but the gift box names a view of its own.
    for (int t = ZKToInt(T::Fish); t <= ZKToInt(T::G_Tambourine); ++t)
        if (static_cast<T>(t) != T::G_GiftBox)
        {
            const K k = U::GetUIBlockKind(C::None, static_cast<T>(t));
            // Both fallbacks are ruled out, because a type without a view shows up as Normal or
            // None depending on its colour. A new type in this range therefore needs a view kind,
            // or this loop fails.
            EXPECT_NE(k, K::None) << t;
            EXPECT_NE(k, K::Normal) << t;
        }
    EXPECT_EQ(U::GetCoverUIBlockKind(O::SpiderWeb), K::SpiderWeb);
    EXPECT_EQ(U::GetCoverUIBlockKind(O::IceBrick), K::IceBrick);
    EXPECT_EQ(U::GetCoverUIBlockKind(O::None), K::None);
    // A value that matches no overlay has to give None, the same as having no cover.
    EXPECT_EQ(U::GetCoverUIBlockKind(static_cast<O>(7)), K::None);
    EXPECT_EQ(U::GetCementUIBlockKind(ZKBlockCover::Cement), K::Cement);
    EXPECT_EQ(U::GetCementUIBlockKind(ZKBlockCover::None), K::None);
}

TEST(UIUtilBoard, BlockAtlases)
{
    using Fl = ZKCellFloor;
    using Ce = ZKBlockCover;
    // Each row sets the fields that compete for the atlas. A jewel under jelly uses the first
    // block atlas and under freeze the third, so the overlay can move a block away from the atlas
    // of its type. The car appears twice because its colour matters: Red leads to the "_Light"
    // atlas and Gimmick to the plain one. A name and its atlas come from separate functions, so a
    // sprite that moves to another atlas needs a matching change here.
    const std::tuple<C, T, O, Ce, Fl, const char*> rows[] = {
        {C::Red, T::G_Light3x3, O::ColorBox, Ce::Cement, Fl::Grass, "Atlas/IngameAtlas"},
        {C::Red, T::Normal, O::None, Ce::Cement, Fl::PowerOutlet, "Atlas/IngameBlockAtlas3"},
        {C::Red, T::Normal, O::SpiderWeb, Ce::Cement, Fl::Ice, "Atlas/IngameBlockAtlas2"},
        {C::Red, T::G_Jewel, O::Jelly, Ce::None, Fl::None, "Atlas/IngameBlockAtlas1"},
        {C::Red, T::Normal, O::IceBrick, Ce::None, Fl::None, "Atlas/IngameBlockAtlas2"},
        {C::Red, T::G_Jewel, O::Freeze, Ce::None, Fl::None, "Atlas/IngameBlockAtlas3"},
        {C::Red, T::G_WingBomb, O::None, Ce::None, Fl::None, "Atlas/IngameBlockAtlas1"},
        {C::Red, T::G_Cuckoo, O::None, Ce::None, Fl::None, "Atlas/IngameBlockAtlas2"},
        {C::Red, T::G_Key, O::None, Ce::None, Fl::None, "Atlas/IngameBlockAtlas2"},
        {C::Red, T::G_Car, O::None, Ce::None, Fl::None, "Atlas/IngameBlockAtlas1_Light"},
        {C::Gimmick, T::G_Car, O::None, Ce::None, Fl::None, "Atlas/IngameBlockAtlas1"},
        {C::Red, T::G_Light3x3, O::None, Ce::None, Fl::None, "Atlas/IngameAtlas"},
        {C::Orange, T::Normal, O::Bubble, Ce::None, Fl::Pipe, "Atlas/IngameBlockAtlas1_Light"},
    };
    // The message prints only the type number, and several rows share T::Normal, so use the
    // expected path as well to find the row that failed.
    for (const auto& [c, t, o, ce, f, path] : rows)
        EXPECT_EQ(U::GetBlockAtlasPath(c, t, o, ce, f), path) << ZKToInt(t);

    engine::ui::Sprite sprite;
    // Starts on a different atlas, so the check below proves that the call changed it.
    sprite.SetAtlas("Atlas/IngameBlockAtlas1");
    U::SetBlockAtlas(&sprite, C::Gimmick, T::G_Phone, O::None, Ce::None, Fl::None);
    EXPECT_EQ(sprite.GetAtlas(), "Atlas/IngameBlockAtlas3");
    // A null sprite is accepted. There is nothing to compare, so this step passes simply by
    // returning.
    U::SetBlockAtlas(nullptr, C::Gimmick, T::G_Phone, O::None, Ce::None, Fl::None);
}

} // namespace
