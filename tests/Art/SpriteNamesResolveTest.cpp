/*
 * Proves that the sprite names the game's rules produce are names the registry draws. The naming
 * rules are called over ranges of their arguments, and a collector keeps the names that have no
 * drawing, so a single failure can list them together. Other tests feed the registry's own checker
 * sound and spoiled entries, hold certain gimmicks to real pictures, and look a block's sprite up
 * in the exact atlas its state selects. The last test takes its names from the sample item table,
 * not from code, and reads that file line by line.
 */
#include "ZKSpriteRegistry.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIUtil.h"
#include "ZKUIUtilText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace
{

using C = ZKBlockColor;
using T = ZKBlockType;
using O = ZKBlockOverlay;
using U = ZKUIUtil;

// Both are counts, so the loops run to one below them: colours 0 to 36 and types 0 to 66. A value
// added to either enum past these goes untested until the count grows.
constexpr int kColors = 37;
constexpr int kTypes = 67;

// Walks the rules over their value ranges (and a step past them) and gathers
// every name that the registry does not draw.
class Missing
{
public:
    // An empty name is a rule's way of saying there is no picture, so it passes. Tests that need a
    // name to exist must count the names themselves, as the event and country loops do.
    void Want(const std::string& name, const char* rule)
    {
        // HasName takes no atlas, so this does not show that a name is in the atlas a view will
        // use. The set folds repeats: a name missing for hundreds of argument pairs is listed once
        // per rule.
        if (!name.empty() && !ZKSpriteRegistry::Get().HasName(name))
            m_missing.insert(std::string(rule) + " -> " + name);
    }
    // Some rules return an optional instead of an empty string; no value means the same, no
    // picture.
    void Want(const std::optional<std::string>& name, const char* rule)
    {
        if (name)
            Want(*name, rule);
    }
    std::string List() const
    {
        // The set is sorted and each entry starts with its rule, so the missing names come out
        // grouped by rule.
        std::string out;
        for (const std::string& m : m_missing)
            out += "  " + m + "\n";
        return out;
    }
    bool Empty() const { return m_missing.empty(); }

private:
    std::set<std::string> m_missing;
};

TEST(SpriteRegistry, EntriesAreSound)
{
    const auto problems = ZKSpriteRegistry::Check(ZKSpriteRegistry::Get().GetEntries());
    // Each problem is its own failure and the loop goes on, so one run shows them all.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
}

TEST(SpriteRegistry, CheckFindsBadEntries)
{
    // Only the atlas and the name are filled in. The defaults of the other fields must pass the
    // check, or every case below would report more than its own fault.
    ZKSpriteEntry good;
    good.atlas = "Atlas/A";
    good.name = "a";
    struct Case
    {
        const char* what;
        // Each case changes one thing on a fresh copy of the good entry, so the cases cannot
        // affect each other.
        std::function<void(ZKSpriteEntry&)> spoil;
    };
    const Case cases[] = {
        {"two spaces in the name", [](ZKSpriteEntry& e) { e.name = "a  b"; }},
        {"leading space", [](ZKSpriteEntry& e) { e.name = " a"; }},
        {"tab in the name", [](ZKSpriteEntry& e) { e.name = "a\tb"; }},
        {"empty name", [](ZKSpriteEntry& e) { e.name.clear(); }},
        {"no width", [](ZKSpriteEntry& e) { e.width = 0; }},
        {"borders too wide", [](ZKSpriteEntry& e) { e.left = e.right = 40; }},
        {"negative border", [](ZKSpriteEntry& e) { e.top = -1; }},
        {"listed twice", [](ZKSpriteEntry&) {}},
    };
    for (const Case& c : cases)
    {
        ZKSpriteEntry bad = good;
        c.spoil(bad);
        // This case spoils nothing: its fault is the pair of equal entries. The description
        // doubles as the switch, so rewording it in the table alone would hand over one sound
        // entry and the case would fail with no problem found.
        const std::string what = c.what;
        const auto entries =
            what == "listed twice" ? std::vector<ZKSpriteEntry>{good, bad} : std::vector<ZKSpriteEntry>{bad};
        // Exactly one problem: none means the fault was missed, and two means that one fault is
        // reported twice or sets off another rule.
        EXPECT_EQ(ZKSpriteRegistry::Check(entries).size(), 1u) << c.what;
    }
    EXPECT_TRUE(ZKSpriteRegistry::Check({good}).empty());
    // Full stops and single spaces inside a name are allowed; the name rules must not grow so
    // strict that they reject this one.
    ZKSpriteEntry flag = good;
    flag.name = "Hong Kong S.A.R.";
    EXPECT_TRUE(ZKSpriteRegistry::Check({flag}).empty()) << "a flag is named by its country";
}

TEST(SpriteRegistry, EveryNameABoardRuleGivesIsDrawn)
{
    Missing m;
    for (int c = 0; c < kColors; ++c)
    {
        const auto color = static_cast<C>(c);
        // Every colour meets every type, 37 × 67 = 2479 pairs, whether or not the board ever makes
        // them. A rule must therefore give a drawn name or none even for odd pairs.
        for (int t = 0; t < kTypes; ++t)
        {
            const auto type = static_cast<T>(t);
            m.Want(U::GetColorBlockSpriteName(color, type), "ColorBlock");
            m.Want(U::GetBlockIconSpriteName(color, type, O::None), "BlockIcon");
            m.Want(U::GetBombIconSpriteName(color, type), "BombIcon");
            m.Want(U::GetMissionIconSpriteName(color, type, O::None, ZKBlockCover::None, ZKCellFloor::None,
                                               ZKAnimalSize::None),
                   "MissionIcon");
        }
        m.Want(U::GetBalloonSpriteName(color), "Balloon");
        m.Want(U::GetJewelSpriteName(color), "Jewel");
        m.Want(U::GetJewelRibbonSpriteName(color), "JewelRibbon");
        m.Want(U::GetLineDecreaserSpriteName(color), "LineDecreaser");
        m.Want(U::GetLockKeySpriteName(color), "LockKey");
        m.Want(U::GetRainbowBombSpriteName(color), "RainbowBomb");
        m.Want(U::GetCurtainSpriteName(color), "Curtain");
        // Starts below zero and runs past the usual counts, so a rule has to clamp or give no name
        // rather than build one from the raw number.
        for (int hp = -1; hp <= 7; ++hp)
            m.Want(U::GetColorBoxSpriteName(color, hp), "ColorBox");
    }
    // The covers, cements, floors and animal sizes are crossed in full, but with just two blocks,
    // a plain purple one and a pig: 8 × 3 × 9 × 8 × 2 = 3456 calls. The loop above covers the
    // other blocks with all of these set to none.
    for (int o = 0; o <= 7; ++o)
        for (int ce = 0; ce <= 2; ++ce)
            for (int f = 0; f <= 8; ++f)
                for (int a = 0; a <= 7; ++a)
                    for (const auto& [c, t] :
                         {std::pair{C::Purple, T::Normal}, std::pair{C::Gimmick, T::G_Pig}})
                        m.Want(U::GetMissionIconSpriteName(
                                   c, t, static_cast<O>(o), static_cast<ZKBlockCover>(ce),
                                   static_cast<ZKCellFloor>(f), static_cast<ZKAnimalSize>(a)),
                               "MissionIcon");
    for (int p = -1; p <= 8; ++p)
        m.Want(U::GetColorPlateSpriteName(static_cast<ZKPlateColor>(p)), "ColorPlate");
    for (int n = -2; n <= 14; ++n)
    {
        // The first element spells out std::pair and fixes the type for the rest, so every rule in
        // this list must have the same parameter and return type. A rule with another signature
        // needs a call of its own, as the link brick has below.
        for (auto [rule, name] : {std::pair{&U::GetCementSpriteName, "Cement"},
                                  {&U::GetSpiderWebSpriteName, "SpiderWeb"},
                                  {&U::GetIceBrickSpriteName, "IceBrick"},
                                  {&U::GetTicket2x1SpriteName, "Ticket2x1"},
                                  {&U::GetTicket1x2SpriteName, "Ticket1x2"},
                                  {&U::GetHeartRingBoxSpriteName, "HeartRingBox"},
                                  {&U::GetPigSpriteName, "Pig"},
                                  {&U::GetGargoyleSpriteName, "Gargoyle"},
                                  {&U::GetFlowerpotSpriteName, "Flowerpot"},
                                  {&U::GetBubbleSpriteName, "Bubble"},
                                  {&U::GetBrickSpriteName, "Brick"},
                                  {&U::GetJellySpriteName, "Jelly"},
                                  {&U::GetFreezeSpriteName, "Freeze"},
                                  {&U::GetSweaterSpriteName, "Sweater"},
                                  {&U::GetTambourineSpriteName, "Tambourine"},
                                  {&U::GetDryerSpriteName, "Dryer"},
                                  {&U::GetDryerGaugeSpriteName, "DryerGauge"},
                                  {&U::GetMergeMatchBlockSpriteName, "MergeMatch"},
                                  {&U::GetGradeSpriteName, "Grade"},
                                  {&U::GetGradeNumberSpriteName, "GradeNumber"},
                                  {&U::GetGradeLabelName, "GradeLabel"}})
            m.Want(rule(n), name);
        for (int level = -1; level <= 3; ++level)
            m.Want(U::GetLinkBrickSpriteName(level, n), "LinkBrick");
    }
    // Four bits make 0 to 15; -1 and 16 are one step outside on each side. The same number is then
    // read as a corner mask, a side mask and a road shape in turn.
    for (int mask = -1; mask <= 16; ++mask)
    {
        const auto corner = static_cast<ZKCornerMask>(mask);
        for (auto [rule, name] : {std::pair{&U::GetCementCornerSpriteName, "CementCorner"},
                                  {&U::GetCement2CornerSpriteName, "Cement2Corner"},
                                  {&U::GetOilCornerSpriteName, "OilCorner"},
                                  {&U::GetJamCornerSpriteName, "JamCorner"},
                                  {&U::GetWhiteCornerSpriteName, "WhiteCorner"},
                                  {&U::GetGrassCornerSpriteName, "GrassCorner"},
                                  {&U::GetLinkBrickCornerSpriteName, "LinkBrickCorner"},
                                  {&U::GetBrickCornerSpriteName, "BrickCorner"},
                                  {&U::GetChocolateCornerSpriteName, "ChocolateCorner"},
                                  {&U::GetCellDecoCornerSpriteName, "CellDecoCorner"}})
            m.Want(rule(corner), name);
        m.Want(U::GetMushroomBGSpriteName(static_cast<ZKSideMask>(mask)), "MushroomBG");
        m.Want(U::GetBlackBoomSpriteName(static_cast<ZKSideMask>(mask)), "BlackBoom");
        const auto shape = static_cast<ZKRoadDirection>(mask);
        m.Want(U::GetMovingWalkSpriteName(shape), "MovingWalk");
        m.Want(U::GetMovingWalkTopSpriteName(shape), "MovingWalkTop");
        m.Want(U::GetRailGoalSpriteName(shape), "RailGoal");
        for (bool arrow : {false, true})
            m.Want(U::GetRailroadSpriteName(shape, arrow), "Railroad");
        // Every shape is tried with every lit value, 18 × 18 = 324 pairs, so the lit part need not
        // fit the shape for the name to be checked.
        for (int lit = -1; lit <= 16; ++lit)
            m.Want(U::GetFrogRailOnSpriteName(shape, static_cast<ZKRoadDirection>(lit)), "RailOn");
    }
    for (int f = -1; f <= 8; ++f)
        for (int hp = 0; hp <= 3; ++hp)
            m.Want(U::GetFloorSpriteName(static_cast<ZKCellFloor>(f), hp), "Floor");
    // The same number serves as the carpet's ends and the pipe's ends, so the range has to cover
    // whichever of the two has more values.
    for (int e = 0; e <= 4; ++e)
    {
        for (bool flag : {false, true})
            m.Want(U::GetCarpetSpriteName(static_cast<ZKCarpetEnds>(e), flag), "Carpet");
        for (int side = 0; side <= 4; ++side)
            m.Want(U::GetPipeSpriteName(static_cast<ZKPipeEnds>(e), static_cast<ZKBoardSide>(side)), "Pipe");
    }
    for (int a = -1; a <= 7; ++a)
    {
        m.Want(U::GetAnimalSpriteName(static_cast<ZKAnimalSize>(a)), "Animal");
        m.Want(U::GetAnimalIceSpriteName(static_cast<ZKAnimalSize>(a)), "AnimalIce");
    }
    for (int k = 0; k <= 3; ++k)
        m.Want(U::GetBigCakeIconSpriteName(static_cast<ZKBigCakeColorCount>(k)), "BigCake");
    // Checked once after all the loops, so one failure lists the missing names of every rule.
    EXPECT_TRUE(m.Empty()) << "names no atlas draws:\n" << m.List();
}

TEST(SpriteRegistry, EveryNameAMenuRuleGivesIsDrawn)
{
    using X = ZKUIUtilText;
    // A collector of its own, so a missing menu name does not show up among the board's names.
    Missing m;
    for (int c = -1; c <= 3; ++c)
        m.Want(X::GetCurrencySpriteName(static_cast<ZKCurrencyType>(c)), "Currency");
    for (int n = -2; n <= 14; ++n)
        for (int suit = -1; suit <= 5; ++suit)
            m.Want(X::GetCardSpriteName(static_cast<ZKCardNumber>(n), static_cast<ZKCardSuit>(suit)), "Card");
    for (int g = -1; g <= 16; ++g)
        m.Want(X::GetCardGimmickSpriteName(static_cast<ZKCardGimmick>(g)), "CardGimmick");
    // Counts and steps are crossed, 44 × 9 = 396 pairs, with negative ones and a step of zero
    // among them, so a rule that divides by the step has to handle zero.
    for (int count = -3; count <= 40; ++count)
        for (int step = -2; step <= 6; ++step)
        {
            m.Want(X::GetComboSpriteName(count, step), "Combo");
            m.Want(X::GetComboOffSpriteName(count, step), "ComboOff");
        }
    for (int tier = -2; tier <= 9; ++tier)
        m.Want(X::RankGradeSpriteOfTier(tier), "RankGrade");
    for (bool infinite : {false, true})
        for (int t = -1; t <= 3; ++t)
        {
            const auto type = static_cast<ZKStageType>(t);
            m.Want(X::GetMissionTitleName(infinite, type), "MissionTitle");
            m.Want(X::GetMissionStartBGSpriteName(infinite, type), "MissionStartBG");
            m.Want(X::GetNoteIconName(infinite, type), "NoteIcon");
            m.Want(X::GetPopupBGSpriteName(infinite, type), "PopupBG");
            m.Want(X::GetPlayButtonBGSpriteName(infinite, type), "PlayButtonBG");
            m.Want(X::GetPlayButtonCircleSpriteName(infinite, type), "PlayButtonCircle");
        }
    // The goods bar's event counter, for every summer event type.
    int eventIcons = 0;
    for (int t = -1; t <= 3; ++t)
    {
        const std::string name(ZKUIGoodsInfo::GetEventCounterSpriteName(t));
        // The collector accepts empty names, so without this count a rule that gave no icon for
        // any type would pass.
        eventIcons += name.empty() ? 0 : 1;
        m.Want(name, "GoodsBarEvent");
    }
    // Of the five values tried, two have an icon; giving another event type one means raising this
    // number.
    EXPECT_EQ(eventIcons, 2);
    int flags = 0;
    // Tries all 26 × 26 = 676 pairs of lower-case letters. Pairs that are no known country must
    // give an empty name, not a made-up one.
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
        {
            const std::string name = X::GetCountryName(std::string{first, second});
            flags += name.empty() ? 0 : 1;
            m.Want(name, "Country");
        }
    // 217 of the 676 pairs name a country and the other 459 give nothing. Adding or dropping a
    // country changes this number, and a new one also needs its flag in the registry.
    EXPECT_EQ(flags, 217);
    EXPECT_TRUE(m.Empty()) << "names no atlas draws:\n" << m.List();
}

// Things with an obvious picture are drawn as that thing, not as a lettered
// badge a player has to read.
TEST(SpriteRegistry, GimmicksThatAreThingsAreDrawnAsThings)
{
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    // clang-format off
    const char* things[] = {
        "G_harmoniaBody", "G_Gingerbread", "G_OvenOff",       "G_OvenOn",       "G_CandyBox05",
        "G_Harp",         "pudding01",     "pudding03",       "G_PhoneOn",      "G_Tambourine",
        "G_CuckooOn",     "G_catmirror01", "G_Sweater01",     "G_Gargoyle01",   "G_Ruler",
        "G_Ticket2x1_01", "G_Ticket1x2_01", "G_Dryer_01",     "G_RabbitCandy",  "bigcakeMissionIcon",
        "G_CarpetBundle", "G_Light3x3",    "G_HeartRingBox00", "G_CandyBox_mission", "G_Harp_mission",
        "Light3x3MissionIcon", "t_Watermelone", "t_HalloweenCandy",
        "G_LineDecreaserBase", "G_IceBrickBox2x2", "G_RabbitCandyBox", "G_CookieBox2x2",
        "G_CookieBox2x2mission", "G_LockBox2x2", "G_LockBox2x2MissionIcon", "g_LightBottle_mission",
        "G_FloorCooKie00", "Ice_MissionIcon", "Oil_MissionIcon", "G_Grass", "PowerOutlet",
        "basketball_back", "G_Flowerpot01", "G_MergeMatch_s"};
    // clang-format on
    std::set<ZKArtFigure> figures;
    for (const char* name : things)
    {
        const auto& entries = registry.GetEntries();
        // Looks by name alone and takes the first entry in registry order, whichever atlas it is
        // in.
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const ZKSpriteEntry& e) { return e.name == name; });
        // Must stop the test, because the entry is dereferenced right after.
        ASSERT_NE(it, entries.end()) << name;
        EXPECT_NE(it->drawing.figure, ZKArtFigure::Badge) << name;
        figures.insert(it->drawing.figure);
    }
    // The list has 44 names, so at most 11 of them may reuse a figure that another one already
    // has. Adding a name that shares its figure does not raise the count.
    EXPECT_GE(figures.size(), 33u) << "each thing has a picture of its own";
    // The carpet bundle is a rolled carpet, never mistaken for the carpet floor it lays.
    const ZKSpriteEntry* bundle = registry.Find("Atlas/IngameBlockAtlas2", "G_CarpetBundle");
    const ZKSpriteEntry* tile = registry.Find("Atlas/IngameAtlas", "G_CarpetTile_mission");
    // These three are looked up in named atlases, so moving one to another atlas fails here even
    // if its drawing is unchanged.
    ASSERT_TRUE(bundle && tile);
    EXPECT_NE(bundle->drawing.figure, tile->drawing.figure);
    // The carpet mission's icon is the very rug the bundle lays.
    const ZKSpriteEntry* laid = registry.Find("Atlas/IngameAtlas", "G_CarpetTile00");
    ASSERT_TRUE(laid);
    EXPECT_EQ(tile->drawing.figure, laid->drawing.figure);
}

// A block view sets its sprite's atlas by the block and then its name: the
// name must be in that very atlas, for every block the board makes.
TEST(SpriteRegistry, BlockSpritesLiveInTheAtlasTheirBlockPicks)
{
    const ZKSpriteRegistry& registry = ZKSpriteRegistry::Get();
    std::set<std::string> misplaced;
    // Asks the atlas rule with the block's whole state, then looks for the name in that one atlas.
    // A name drawn only in another atlas counts as misplaced, which the collector above would let
    // through.
    auto want = [&](C color, T type, O cover, ZKBlockCover cement, ZKCellFloor floor, const std::string& name)
    {
        // A block without a sprite of its own has nothing to misplace.
        if (name.empty())
            return;
        const std::string atlas = U::GetBlockAtlasPath(color, type, cover, cement, floor);
        if (!registry.Find(atlas, name))
            misplaced.insert(atlas + " lacks " + name);
    };
    const C plain[] = {C::Red,    C::Green,   C::Purple,  C::Yellow, C::Sky,
                       C::Orange, C::HpHeart, C::SpHeart, C::Black,  C::HpPotion};
    for (C color : plain)
    {
        for (int t = ZKToInt(T::None); t <= ZKToInt(T::G_DiamondBomb); ++t)
        {
            const auto type = static_cast<T>(t);
            // Skips the types strictly between these two, which are not paired with the plain
            // colours here. Both ends are still checked, and the test depends on the order of the
            // enum's values.
            if (t > ZKToInt(T::CandyBombExt) && t < ZKToInt(T::G_WingBomb))
                continue;
            want(color, type, O::None, ZKBlockCover::None, ZKCellFloor::None,
                 U::GetBlockIconSpriteName(color, type, O::None));
        }
    }
    // Colourless gimmicks carry the Gimmick colour on the board.
    for (int t = ZKToInt(T::G_Brick); t <= ZKToInt(T::G_Tambourine); ++t)
        want(C::Gimmick, static_cast<T>(t), O::None, ZKBlockCover::None, ZKCellFloor::None,
             U::GetBlockIconSpriteName(C::Gimmick, static_cast<T>(t), O::None));
    // Coloured gimmicks show the sprite of their colour.
    for (C color : {C::Red, C::Green, C::Purple, C::Yellow, C::Sky, C::Orange})
    {
        want(color, T::G_Balloon, O::None, ZKBlockCover::None, ZKCellFloor::None,
             U::GetBalloonSpriteName(color));
        want(color, T::G_Jewel, O::None, ZKBlockCover::None, ZKCellFloor::None, U::GetJewelSpriteName(color));
        want(color, T::G_LockKey, O::None, ZKBlockCover::None, ZKCellFloor::None,
             U::GetLockKeySpriteName(color));
        // Both types show the same sprite, so the atlas rule has to send both to an atlas that
        // holds it. Changing the rule for one of them alone is what this catches.
        for (T t : {T::G_RainbowBomb, T::G_RainbowBombMatch})
            want(color, t, O::None, ZKBlockCover::None, ZKCellFloor::None,
                 U::GetRainbowBombSpriteName(color));
        for (T t : {T::G_LineDecreaser, T::G_LineDecreaserMatch})
            want(color, t, O::None, ZKBlockCover::None, ZKCellFloor::None,
                 U::GetLineDecreaserSpriteName(color));
    }
    // Covers and cement over a coloured block and over a gimmick.
    for (C color : {C::Red, C::Gimmick})
    {
        // The colour and the type must agree: a block of the Gimmick colour needs a gimmick type,
        // and a red one is an ordinary block.
        const T type = color == C::Gimmick ? T::G_Chocolate : T::Normal;
        for (int hp = 1; hp <= 5; ++hp)
        {
            // The name belongs to the cover and not to the block, so the atlas must follow the
            // cover whichever block lies beneath it.
            want(color, type, O::SpiderWeb, ZKBlockCover::None, ZKCellFloor::None,
                 U::GetSpiderWebSpriteName(hp));
            want(color, type, O::Jelly, ZKBlockCover::None, ZKCellFloor::None, U::GetJellySpriteName(hp));
            want(color, type, O::Freeze, ZKBlockCover::None, ZKCellFloor::None, U::GetFreezeSpriteName(hp));
            want(color, type, O::Bubble, ZKBlockCover::None, ZKCellFloor::None, U::GetBubbleSpriteName(hp));
            want(color, type, O::IceBrick, ZKBlockCover::None, ZKCellFloor::None,
                 U::GetIceBrickSpriteName(hp));
            want(color, type, O::None, ZKBlockCover::Cement, ZKCellFloor::None, U::GetCementSpriteName(hp));
        }
        // The box brings its own colour, so Sky is passed to both calls and only the type under it
        // changes between the two rounds.
        want(C::Sky, type, O::ColorBox, ZKBlockCover::None, ZKCellFloor::None,
             U::GetColorBoxSpriteName(C::Sky, 2));
        // Here the floor decides: the block has no cover or cement, yet the atlas must be the one
        // that holds the floor's sprite.
        want(color, type, O::None, ZKBlockCover::None, ZKCellFloor::Grass,
             U::GetFloorSpriteName(ZKCellFloor::Grass, 1));
        want(color, type, O::None, ZKBlockCover::None, ZKCellFloor::PowerOutlet,
             U::GetFloorSpriteName(ZKCellFloor::PowerOutlet, 1));
    }
    std::string list;
    for (const std::string& m : misplaced)
        list += "  " + m + "\n";
    EXPECT_TRUE(misplaced.empty()) << list;
}

} // namespace

// The sample item table's boosters and consume items (the enter popup's
// slots and the HUD's item buttons) name pictures the item atlas draws.
TEST(SpriteRegistry, EveryBoosterAndConsumeItemOfTheItemTableIsDrawn)
{
    // The folder name is spelled this way on disk, so the path has to keep it.
    std::ifstream table(std::string(ZK_ASSETS_DIR) + "/Exteral Resources/Tag/TagRoot_ItemCategory.txt");
    ASSERT_TRUE(table) << "the sample item table";
    Missing m;
    int named = 0;
    // The reader keeps two things between lines: the latest item header, which tells what kind of
    // item the lines belong to, and whether the line before opened an icon field.
    std::string line, kind;
    bool sprite = false;
    while (std::getline(table, line))
    {
        if (line.find("<ItemData_") != std::string::npos)
            kind = line;
        // Tested before the flag is renewed at the loop's end, so the name is taken from the line
        // after the tag and not from the tag's own line.
        if (sprite)
        {
            // The name stands between {" and "}. In a line of two spaces and {"abc"}, open is 2
            // and close is 7, so three characters are taken from position 4.
            const size_t open = line.find("{\"");
            const size_t close = line.rfind("\"}");
            // The $ ends the kind's name, so a kind whose name merely begins with Boost or Consume
            // is not matched.
            const bool wanted = kind.find("ItemData_Boost$") != std::string::npos ||
                                kind.find("ItemData_Consume$") != std::string::npos;
            if (wanted && open != std::string::npos && close > open)
            {
                m.Want(line.substr(open + 2, close - open - 2), "ItemIcon");
                ++named;
            }
        }
        // Must stay last in the loop: set any earlier, it would make the tag's own line be read as
        // the value.
        sprite = line.find("<IconSprite$") != std::string::npos;
    }
    // If the table's layout changed, no names would be found and the collector would have nothing
    // to complain about; this count makes that fail. A new booster or consume item in the table
    // raises it.
    EXPECT_EQ(named, 6) << "three boosters and three consume items";
    EXPECT_TRUE(m.Empty()) << "names no atlas draws:\n" << m.List();
}
