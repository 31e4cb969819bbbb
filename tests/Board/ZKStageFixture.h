/*
 * Turns the small text stage files into a ZKBoardSetup for the board tests. Load opens a file and
 * hands the stream to Parse, which takes the first word of a line as its directive and adds the
 * rest to one setup; ColorOf and Item translate letters and supply entries on the way. Order
 * counts: size has to come before visible, generators-row and grid, because they rely on the
 * dimensions it sets or would be overwritten by it.
 */
#pragma once

#include "ZKBoardSetup.h"
#include "ZKColorLetters.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// Small stage files of the board tests (tests/fixtures/board/*.stage), one
// directive per line:
//   size W H | visible N | pvp | fill MODE | fixed-seed | one-more-swap
//   supply C WEIGHT [PHASE] | queue C | cell-supply X Y [C WEIGHT]
//   generators-row Y | generator X Y [reverse] | portal X1 Y1 X2 Y2
//   wall X Y SETTING | floor X Y KIND | link X Y DIR [start]
//   walk X,Y X,Y! ... (one moving walk per line, ! hidden) | grid, then H rows
// Colours are letters (R G P Y S O, J joker); in the grid B is a brick and
// # an unusable cell.
namespace zkstage
{

inline ZKBlockColor ColorOf(char c)
{
    if (const std::optional<ZKBlockColor> color = ZKColorOfLetter(c))
        return *color;
    switch (c)
    {
    case 'J':
        return ZKBlockColor::Joker;
    case '#':
        return ZKBlockColor::Unusable;
    default:
        // None also means "no block here": the grid adds nothing for such a character.
        return ZKBlockColor::None;
    }
}

inline ZKBoardSetup::SupplyItem Item(char color, float weight, int phase = 0)
{
    ZKBoardSetup::SupplyItem i;
    i.BlockType = ColorOf(color);
    i.Rate = weight;
    // The number is cast as it stands, without a range check; a line that gives no phase ends up
    // with 0.
    i.GenUseType = static_cast<ZKSupplyPhase>(phase);
    return i;
}

inline ZKBoardSetup Parse(std::istream& in)
{
    ZKBoardSetup s;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream l(line);
        std::string word;
        // Skips blank lines and comments. Searching backwards from position 0 can match only at
        // the very start of the word.
        if (!(l >> word) || word.rfind("//", 0) == 0)
            continue;
        // The comma keeps both statements under the one if. All rows start out visible, so "size 9
        // 12" gives 12 visible rows until a later "visible 9" lowers that to 9.
        if (word == "size")
            l >> s.Settings.Width >> s.Settings.Height, s.Settings.VisibleRows = s.Settings.Height;
        else if (word == "visible")
            l >> s.Settings.VisibleRows;
        else if (word == "pvp")
            s.IsPvp = true;
        else if (word == "fill")
        {
            int m = 0;
            l >> m;
            s.BlockFillType = static_cast<ZKBlockFillMode>(m);
        }
        else if (word == "fixed-seed")
            s.HasFixedRandomSeed = true;
        else if (word == "one-more-swap")
            s.ReplacementOnemoreSwapMatch = true;
        else if (word == "supply" || word == "queue")
        {
            char c = 0;
            float w = 1.0f;
            int phase = 0;
            // Fields left off keep their defaults, as the stream ends before it touches them:
            // "queue R" gives weight 1 and phase 0, "supply R 30" weight 30 and phase 0.
            l >> c >> w >> phase;
            (word == "supply" ? s.GlobalSupply : s.SupplyQueue).push_back(Item(c, w, phase));
        }
        else if (word == "cell-supply")
        {
            ZKBoardSetup::CellSupply cs;
            char c = 0;
            float w = 0.0f;
            l >> cs.X >> cs.Y;
            // Colour and weight count only as a pair. With neither, the cell is still recorded,
            // with an empty GenList.
            if (l >> c >> w)
                cs.GenList.push_back(Item(c, w));
            s.SupplyList.push_back(cs);
        }
        else if (word == "generators-row")
        {
            int y = 0;
            l >> y;
            // One generator per column, so the width has to be known by now.
            for (int x = 0; x < s.Settings.Width; ++x)
                s.Generators.push_back({x, y, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None});
        }
        else if (word == "generator")
        {
            ZKBoardSetup::Generator g;
            std::string kind;
            l >> g.X >> g.Y >> kind;
            g.Kind = kind == "reverse" ? ZKCellGeneratorKind::Reverse : ZKCellGeneratorKind::Normal;
            s.Generators.push_back(g);
        }
        else if (word == "portal")
        {
            ZKBoardSetup::Portal p;
            l >> p.First.x >> p.First.y >> p.Second.x >> p.Second.y;
            s.Portals.push_back(p);
        }
        else if (word == "wall")
        {
            ZKBoardSetup::Wall w;
            l >> w.X >> w.Y >> w.Setting;
            s.Walls.push_back(w);
        }
        else if (word == "floor")
        {
            ZKBoardSetup::Floor f;
            // The kind is read as a plain int first, since a stream cannot extract into the enum.
            int k = 0;
            l >> f.X >> f.Y >> k;
            f.Kind = static_cast<ZKCellFloor>(k);
            s.Floors.push_back(f);
        }
        else if (word == "link")
        {
            ZKBoardSetup::FallLink k;
            int d = 0;
            std::string start;
            l >> k.X >> k.Y >> d >> start;
            k.FullstepDownDirType = static_cast<ZKBoardDirection>(d);
            // The flag is optional: with the word missing, start stays empty and the node is None.
            k.FullstepDownNodeType = start == "start" ? ZKCellStart::Start : ZKCellStart::None;
            s.FulldownDirInfoList.push_back(k);
        }
        else if (word == "walk")
        {
            // Cells as x,y; a trailing ! marks a hidden cell.
            std::vector<ZKBoardSetup::MovingWalkCell> walk;
            std::string token;
            while (l >> token)
            {
                ZKBoardSetup::MovingWalkCell c;
                const size_t comma = token.find(',');
                c.X = std::stoi(token.substr(0, comma));
                // The "!" may stay in the text, as stoi stops at the first character that is no
                // digit: "3,4!" gives X 3 and Y 4. A token without a number throws.
                c.Y = std::stoi(token.substr(comma + 1));
                if (token.back() == '!')
                    c.MovingwalkType = ZKMovingWalkType::NotFill;
                walk.push_back(c);
            }
            s.MovingwalkInfoList.push_back(walk);
        }
        else if (word == "grid")
            for (int y = 0; y < s.Settings.Height && std::getline(in, line); ++y)
                for (int x = 0; x < static_cast<int>(line.size()) && x < s.Settings.Width; ++x)
                {
                    // Rows come from the same stream as the directives, top row first as y 0, so
                    // reading resumes after the last row. Characters past the width are ignored
                    // and a short row leaves its remaining cells without a block. Inside the grid
                    // a blank line counts as a row.
                    const char c = line[static_cast<size_t>(x)];
                    ZKBlockPlacementData b;
                    b.X = x;
                    b.Y = y;
                    if (c == 'B')
                    {
                        // A brick is handled before ColorOf because it needs a type and Hp besides
                        // its colour.
                        b.Color = ZKBlockColor::Gimmick;
                        b.Type = ZKBlockType::G_Brick;
                        b.Hp = 1;
                    }
                    else if ((b.Color = ColorOf(c)) == ZKBlockColor::None)
                        continue;
                    else
                        b.Type = ZKBlockType::Normal;
                    // Characters that map to None have already gone on to the next cell, so they
                    // have no entry here. J and # do get one, with type Normal and their special
                    // colour.
                    s.Blocks.push_back(b);
                }
    }
    return s;
}

inline ZKBoardSetup Load(const std::string& name)
{
    // If the file cannot be opened, getline fails at once and Parse returns a default setup
    // without an error.
    std::ifstream in(std::string(ZK_FIXTURE_DIR) + "/board/" + name);
    return Parse(in);
}

} // namespace zkstage
