#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchKeyGrid.h"
#include "ZKSwapJoinMask.h"

#include <vector>

class ZKBlock;
class ZKBoardModel;
class ZKIngameInfoData;
class ZKMatchResult;
class ZKMatchedBlock;

// One family of matches: its shapes (offsets from an origin cell, the origin
// itself never listed), the shapes present at rest, the results a swap would
// give, and the block a shape turns into. The seven geometric patterns only
// list shapes; the four special ones match special blocks and pairs.
class ZKMatchPattern
{
public:
    using Shape = std::vector<ZKGridPoint>;
    using ResultList = std::vector<ZKMatchResult*>;

    explicit ZKMatchPattern(ZKMatchPatternKind kind);
    virtual ~ZKMatchPattern() = default;
    ZKMatchPattern(const ZKMatchPattern&) = delete;
    ZKMatchPattern& operator=(const ZKMatchPattern&) = delete;

    bool Init(ZKBoardModel* board, const ZKIngameInfoData* info, const ZKIPlayAreaProvider* playArea);
    void Release();
    ZKMatchPatternKind GetKind() const { return m_kind; }
    const std::vector<Shape>& GetShapes() const { return m_shapes; }
    int GetShapeCount() const { return static_cast<int>(m_shapes.size()); }

    bool IsSpecialMaking() const;
    bool IsShapeMatch() const;
    bool IsBasicShape() const;
    bool IsMoveSearch() const;
    // Only the shape patterns complete something by a swap: the special ones
    // match bombs and pairs alone, and their MatchBySwap finds nothing.
    bool MatchesBySwap() const { return IsShapeMatch(); }

    // The first shape whose cells all hold the colour at rest (jokers join
    // any colour, but jokers alone are no match); none when none fits.
    virtual const Shape* FindShapeAt(ZKGridPoint origin, ZKBlockColor color) const;
    // The same answer read from keys built of the board as it stands; only
    // for the shape patterns, whose FindShapeAt this is.
    const Shape* FindShapeAt(ZKGridPoint origin, ZKBlockColor color, const ZKMatchKeyGrid& keys) const
    {
        // About a cell of the window every cell a shape reads lies within the keys' border.
        if (m_reach <= ZKMatchKeyGrid::Border && keys.Covers(origin))
            return FindShapeWith(origin, color, [&keys](ZKGridPoint p) { return keys.AtNear(p); });
        return FindShapeWith(origin, color, [&keys](ZKGridPoint p) { return keys.At(p); });
    }
    // The same answer for an origin of a real colour, with its key and the
    // cells about it that join the colour (ZKRestJoinMask); false where this
    // pattern's shapes reach beyond the joins' offsets, answer left alone.
    bool FindShapeIn(ZKMatchKey originKey, const ZKOffsetBits& joins, const Shape*& answer) const
    {
        if (m_shapeBits.size() != m_shapes.size())
            return false;
        answer = nullptr;
        if (!(originKey.Flags & ZKMatchKey::Origin))
            return true;
        for (size_t i = 0; i < m_shapeBits.size(); ++i)
            if (m_shapeBits[i].Within(joins))
            {
                answer = &m_shapes[i];
                break;
            }
        return true;
    }
    virtual bool MatchColorlessBomb(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color,
                                    ZKBlockType type, ResultList& results) const;
    virtual bool MatchSpecialPair(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color,
                                  ZKBlockType type, ResultList& results) const;
    virtual bool IsMergePair(ZKGridPoint a, ZKGridPoint b) const;
    // The shapes the moving block at origin would complete at target after
    // swapping with the target's block; one result per shape.
    virtual bool MatchBySwap(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                             const ZKBlock* movingBlock, ResultList& results) const;
    // Whether MatchBySwap of a shape pattern would find a shape, making no result.
    bool HasSwapShape(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                      const ZKBlock* movingBlock) const;
    // Every shape of this pattern holds a whole shape of other about the same origin.
    bool HoldsShapesOf(const ZKMatchPattern& other) const;
    // False (out untouched) when the shape makes no block.
    virtual bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                           ZKMatchedBlock& out) const;
    virtual bool IsSwapPair(ZKGridPoint a, ZKGridPoint b) const;

    bool MatchesShape(ZKGridPoint target, ZKGridPoint excluded, const Shape& shape, ZKBlockColor color,
                      bool strict) const;
    // While set, the swap tests read these keys instead of the blocks: the
    // finder sets them for one search over a board that only its marks change.
    // With joins, built over a footprint holding every offset of this
    // pattern's shapes, the shape tests read the cells that join a swap from it.
    void UseSwapKeys(const ZKMatchKeyGrid* keys, ZKSwapJoinMask* joins = nullptr)
    {
        m_swapKeys = keys;
        m_swapJoins = keys ? joins : nullptr;
    }
    // Updates the running colour: a joker block fits any colour, a joker
    // running colour takes the first real one.
    static bool IsColorMatch(const ZKBlock* block, ZKBlockColor& running, bool strict);

protected:
    // Every cell of the shape placed at target, none of them excluded, holds
    // a key with need that joins the colour; jokers alone are no match.
    template <class KeyAt>
    static bool FitsWith(ZKGridPoint target, ZKGridPoint excluded, const Shape& shape, ZKBlockColor color,
                         uint8_t need, KeyAt keyAt)
    {
        ZKBlockColor running = color;
        bool allJokers = color == ZKBlockColor::Joker;
        for (const ZKGridPoint& o : shape)
        {
            const ZKGridPoint p = target + o;
            if (p == excluded || !keyAt(p).Joins(running, need))
                return false;
            allJokers = allJokers && running == ZKBlockColor::Joker;
        }
        return !allJokers;
    }

    // False when no side neighbour of target but excluded could join the
    // colour; every shape that holds a side neighbour then fails.
    template <class KeyAt>
    static bool MayFitAround(ZKGridPoint target, ZKGridPoint excluded, ZKBlockColor color, uint8_t need,
                             KeyAt keyAt)
    {
        for (const ZKGridPoint d :
             {ZKGridPoint{1, 0}, ZKGridPoint{-1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{0, -1}})
        {
            const ZKGridPoint p = target + d;
            if (p == excluded)
                continue;
            const ZKMatchKey k = keyAt(p);
            if ((k.Flags & need) &&
                (color == ZKBlockColor::Joker || (k.Flags & ZKMatchKey::JokerBlock) || k.Color == color))
                return true;
        }
        return false;
    }

    template <class KeyAt>
    const Shape* FindShapeWith(ZKGridPoint origin, ZKBlockColor color, KeyAt keyAt) const
    {
        if (!(keyAt(origin).Flags & ZKMatchKey::Origin))
            return nullptr;
        if (m_shapesHoldSideNeighbour &&
            !MayFitAround(origin, ZKGridPoint::None(), color, ZKMatchKey::Member, keyAt))
            return nullptr;
        for (const Shape& shape : m_shapes)
            if (FitsWith(origin, ZKGridPoint::None(), shape, color, ZKMatchKey::Member, keyAt))
                return &shape;
        return nullptr;
    }

    void AddShape(std::initializer_list<ZKGridPoint> offsets) { m_shapes.emplace_back(offsets); }
    // Appends the 90, 180 and 270 degree turns of every shape listed so far.
    void AddRotations();
    // Merge Match answers one merge block of the level raised by step;
    // otherwise the special block of the type in the colour.
    bool MakeSpecialBlock(ZKBlockColor color, ZKBlockType type, int level, int step,
                          ZKMatchedBlock& out) const;
    bool MakeMergeBlock(int level, int step, ZKMatchedBlock& out) const;
    bool IsMergeMode() const;
    ZKBlockColor BombColor(ZKBlockColor matchColor) const;
    void AppendResult(ResultList& results, const ZKMatchedBlock* made, ZKGridPoint first, ZKGridPoint second,
                      const Shape& shape) const;
    bool InPlayArea(ZKGridPoint p) const;

    ZKBoardModel* m_board = nullptr;
    const ZKIngameInfoData* m_info = nullptr;
    const ZKIPlayAreaProvider* m_playArea = nullptr;

private:
    // Calls onKeys(keyAt) when the two cells may swap, with the keys to read.
    template <class OnKeys>
    bool WithSwapKeys(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* targetBlock,
                      const ZKBlock* movingBlock, OnKeys onKeys) const;
    // Calls onShape(shape) for each shape the swap completes until it answers true.
    template <class KeyAt, class OnShape>
    bool ForEachSwapShape(ZKGridPoint target, ZKGridPoint origin, ZKBlockColor color, KeyAt keyAt,
                          OnShape onShape) const;
    template <class KeyAt>
    bool MatchBySwapWith(ZKGridPoint target, ZKGridPoint origin, const ZKBlock* movingBlock,
                         ResultList& results, KeyAt keyAt) const;

    const ZKMatchKeyGrid* m_swapKeys = nullptr;
    ZKSwapJoinMask* m_swapJoins = nullptr;
    // Each shape's offsets, where every shape lies within their reach.
    std::vector<ZKOffsetBits> m_shapeBits;
    // Every shape holds a cell beside its origin (true of every connected
    // shape), so a search may first look at the four side neighbours.
    bool m_shapesHoldSideNeighbour = false;
    // The farthest a shape reaches from its origin along either axis; at
    // least 1, the side neighbours.
    int m_reach = 1;
    ZKMatchPatternKind m_kind;
    std::vector<Shape> m_shapes;
};
