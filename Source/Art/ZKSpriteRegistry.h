#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a sprite looks like, in the few words its name's grammar gives: a
// figure, the kind colour, a special's mark, a mask of corners, sides or exits,
// a lit mask, hit-point pips and a short code for badges.
enum class ZKArtFigure
{
    // Block shapes: each colour has its own, so colour is never the only clue.
    Circle,
    RoundSquare,
    Diamond,
    Star,
    Drop,
    Hexagon,
    Heart,
    // Card suits (hearts and diamonds use the shapes above).
    Spade,
    Club,
    Potion,
    Dark,
    NoBlock,
    Unusable,
    // Pictures of their own.
    Brick,
    Balloon,
    Jewel,
    Clock,
    Chocolate,
    GiftBox,
    Bomb,
    Rainbow,
    Key,
    Flower,
    Ball,
    Cannon,
    Duck,
    Bee,
    Pig,
    Mushroom,
    Firecracker,
    LadyBug,
    Gingerbread,
    Oven,
    ButterflyBox,
    Harp,
    Car,
    CarGoal, // a chequered flag
    Phone,
    Tambourine,
    Cuckoo,
    Mirror,
    Sweater,
    Gargoyle,
    Ruler,
    Ticket,
    Dryer,
    RabbitCandy,
    Cake,
    CarpetRoll,
    Lamp,
    RingBox,
    // Drawn by ZKArtPainterBoard.cpp.
    LineDecreaser, // a spark coil on its stand; the emblem's colour lights its orb, none: the bare stand
    IceBrickBox,   // a frosted crate the ice bricks stack in
    CandyBox,      // the rabbit candy's carton, ears on its lid
    CookieTin,     // a round biscuit tin; mask 1 with its cookies in
    StrongBox,     // a riveted chest; mask 1 a padlock hung on it
    LightBottle,   // a stoppered bottle glowing inside
    CookieFloor,   // a crimped biscuit over the cell; two pips show a second layer under it
    OilFloor,      // a puddle of oil with a sheen and a drop
    GrassFloor,    // tufts of grass over the cell
    Outlet,        // a power socket
    Hoop,          // a backboard, ring and net
    Flowerpot,     // a clay pot with a flower
    GardenPlot,    // a soil bed in a wooden frame, the ground a merge flower stands on
    // The pieces multi-cell gimmicks draw over their picture.
    Cookie,
    Padlock,
    RulerBar, // a strip with ticks along its long side; mask 1 a rounded start, 2 a rounded end
    Mouse,
    Watermelon, // a slice
    Candy,      // a wrapped sweet
    Wing,       // one feathered wing, pointing left; mask 1 the large upper one
    Glow,       // a firefly's light
    // The effects' sheet frames; mask the frame (0 ..).
    Lightning,  // a bolt down the sprite's length, its jags moving with the frame
    LineLight,  // a glowing line across, its light swelling and falling with the frame
    FlyingFish, // a fish on two wings, wings up on even frames; lit 1 its trail streams below
    Swarm,      // three bees, their wings up on even frames
    Ribbon,     // a gift ribbon crossing the block with a bow on top
    Crown,      // a small crown, the mirror's top icon
    Character,  // the album's stand-in character, head and shoulders; mask 1 smiling
    HintArrow,  // a fat arrow pointing right, turned a quarter anticlockwise per mask step
    CharacterPart, // a piece of the skeleton character: code names the piece, mask the look (1 ..)
    ThemePicture,  // a mode's theme card: mask 1 the puzzle's album photo, 3 the card game's peaks
    // A piece of the ladder game: code names it (board, pole, rung, trail, spot, bird, mystery).
    LadderPart,
    // A piece of an album's room: code names it (floor, sofa, lamp, cushion,
    // window, plant, picture), mask the album's colourway (1, 2).
    AlbumPiece,
    // Covers.
    Web,
    Jelly,
    Freeze,
    Bubble,
    ColorBox,
    IceBrick,
    Cement,
    // Cell pieces.
    Corners, // the masked corners of a cell filled
    Arms,    // arms from the centre to the masked sides
    Rail,    // a rail through the masked exits; arrow and lit sides
    Walk,    // a conveyor through the masked exits
    Rug,     // a woven rug over the cell; mask 1 and 2: it runs on into the left and right cell
    Wall,
    Portal,
    Curtain,
    Fan,   // two rotors in a strip, blowing towards the bottom edge
    River, // water flowing towards the bottom edge
    Plate,
    Animal,
    Night, // a night sky over the cells, with a moon and stars: the dark that hides them
    // Lobby and popup pieces (nine-sliced where they stretch).
    Panel,
    Button,
    Bar,
    Frame,
    Card, // a back (Diagonal mark) or a face: the rank as code, the suit as emblem
    Icon,
    Flag, // three bands in colour, mask and colour's shade, with the code across
    Coin,     // a gold coin seen a little from below: its edge, rim and a raised centre
    GoldStar, // a star on its own, glossy, in the colour
    // Pictograms an Icon shows in white on its disc, given as its emblem
    // (the shapes above serve too: Heart, Star, GiftBox, Pig, Ticket, Crown).
    Note,
    Envelope,
    Checklist,
    Book,
    Bag,
    Chest,
    Gear,
    Cards,
    Ladder,
    Bolt,
    PuzzlePiece,
    SaleTag,
    // Where nothing fits: a rounded square in the kind colour with its code and pips.
    Badge,
};

enum class ZKArtMark
{
    None,
    StripeH,
    StripeV,
    Diagonal,
    Wrapper,
    Wings,
    Cross,
    Gem,
    Rainbow,
};

struct ZKSpriteDrawing
{
    ZKSpriteDrawing() = default;
    ZKSpriteDrawing(ZKArtFigure f, uint32_t rgb, ZKArtMark m = ZKArtMark::None, int maskBits = 0,
                    int litBits = 0, bool withArrow = false, int pipCount = 0, std::string letters = {},
                    ZKArtFigure emblemShape = ZKArtFigure::Badge)
        : figure(f), color(rgb), mark(m), mask(maskBits), lit(litBits), arrow(withArrow), pips(pipCount),
          code(std::move(letters)), emblem(emblemShape)
    {
    }

    ZKArtFigure figure = ZKArtFigure::Badge;
    uint32_t color = 0xFFFFFF; // 0xRRGGBB
    ZKArtMark mark = ZKArtMark::None;
    int mask = 0;
    int lit = 0;
    bool arrow = false;
    int pips = 0;
    std::string code;
    // The colour's own shape as an emblem, so a coloured gimmick never tells
    // its colour by hue alone (Badge: none).
    ZKArtFigure emblem = ZKArtFigure::Badge;
};

// The fall arrows' run: each way through a cell has this many frames
// ("farrowforward_TB_1" ..), a bright chevron travelling along the way;
// the drawing's pips give the frame (1 ..).
inline constexpr int kFallArrowFrames = 6;

struct ZKSpriteEntry
{
    std::string atlas; // resource path, "Atlas/IngameBlockAtlas1"
    std::string name;
    int width = 78;
    int height = 78;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    ZKSpriteDrawing drawing;
};

// Every sprite the game's own art draws, atlas by atlas.
class ZKSpriteRegistry final
{
public:
    static const ZKSpriteRegistry& Get();

    const std::vector<ZKSpriteEntry>& GetEntries() const { return m_entries; }
    // The atlases in name order.
    std::vector<std::string> GetAtlasPaths() const;
    const ZKSpriteEntry* Find(std::string_view atlas, std::string_view name) const;
    bool HasName(std::string_view name) const;

    // Checks an entry list: no name twice in one atlas, sizes and borders sane.
    static std::vector<std::string> Check(const std::vector<ZKSpriteEntry>& entries);

private:
    ZKSpriteRegistry();
    std::vector<ZKSpriteEntry> m_entries;
};
